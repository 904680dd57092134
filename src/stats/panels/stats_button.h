// The statistics of an open table: its button in the top bar, which opens whichever layout serves
// the game, and what the statistics do as a table starts.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/view.h"

namespace quenby {

class StatsButton : public View {
 public:
  StatsButton(Node button, std::vector<std::string> variantNames);

 private:
  void Open();

  std::vector<std::string> _variantNames;
};

}  // namespace quenby
