// The busy indicator, above everything else.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class LoadingSpinner : public View {
 public:
  explicit LoadingSpinner(Node node);

  static void Show();
  static void Hide();

 private:
  Node _spinner = Find("spinner");
};

}  // namespace quenby
