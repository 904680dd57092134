// The sums and the image tool behind the developer's workbench.
#pragma once

#include <array>
#include <string>

namespace quenby::Workbench {

// Draws `perRound` of 200 numbers in each round, and counts how often one target came up and how
// many of six others did.
struct DrawCounts {
  int target = 0;
  int others = 0;
};
DrawCounts SimulateDraws(int rounds, int perRound);

// Buildings that give a bonus of 20%, 10% and nothing: how many of each, and of which tier (0 to
// 2).
struct Building {
  float count = 0;
  int tier = 0;
};
using Buildings = std::array<Building, 3>;

struct Yield {
  float buffPercent;
  float total;
  float tiles;
};
Yield GoldYield(const Buildings& buildings);
Yield SupplyYield(const Buildings& buildings);

// What is left of 1000 parts of dirt in a 250-litre tank, when water is changed at this rate.
double DirtAfterWaterChange(double mlPerSecond, int seconds);

// Writes the picture as a PNG without its margin of opaque white. False if it cannot be read or
// written, or is all margin.
bool TrimImage(const std::string& source, const std::string& target);

}  // namespace quenby::Workbench
