// A developer scene that writes configuration into the cloud database.
#pragma once

#include "engine/ui/view.h"

namespace quenby {

class TestCloudRealtime : public View {
 public:
  explicit TestCloudRealtime(Node node);

 private:
  void AdConfig();
};

}  // namespace quenby
