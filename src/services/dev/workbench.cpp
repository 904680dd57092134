/*
 * Holds the pure calculations of the workbench: a draw simulation, two building yields, a dilution
 * sum and an image trimmer. Both yields share Sum and BuffPercent and differ in their tables and
 * base factors. Nothing is kept between calls.
 */
#include "services/dev/workbench.h"

#include <QImage>
#include <QRect>
#include <bitset>

#include "engine/core/random.h"

namespace quenby::Workbench {
namespace {

// By kind of building, then by tier.
using Table = float[3][3];
constexpr Table GOLD = {{3750, 7500, 39000}, {7500, 15000, 78000}, {12500, 25000, 130000}};
constexpr Table GOLD_TILES = {{6, 6, 6}, {6, 6, 6}, {6, 6, 6}};
constexpr Table SUPPLY = {{4800, 9600, 24000}, {7200, 14400, 36000}, {12000, 24000, 60000}};
constexpr Table SUPPLY_TILES = {{9, 9, 12}, {20, 6, 12}, {9, 9, 12}};

// Adds count times the table's figure for that kind and tier. The tier is not checked, so callers
// must keep it from 0 to 2.
float Sum(const Buildings& buildings, const Table& perUnit) {
  float sum = 0;
  for (size_t kind = 0; kind < buildings.size(); ++kind) {
    sum += buildings[kind].count * perUnit[kind][buildings[kind].tier];
  }
  return sum;
}

float BuffPercent(const Buildings& buildings) {
  return 20 * buildings[0].count + 10 * buildings[1].count;
}

}  // namespace

DrawCounts SimulateDraws(int rounds, int perRound) {
  constexpr int NUMBERS = 200;
  DrawCounts counts;
  for (int round = 0; round < rounds; ++round) {
    const int target = Random::Range(0, NUMBERS);
    std::array<int, 6> others;
    for (int& other : others) {
      do other = Random::Range(0, NUMBERS);
      while (other == target);
    }
    // One bit for each number, so a number drawn twice in a round counts once. The target adds at
    // most 1 a round and the others at most 6; an equal pair among the others is counted twice.
    std::bitset<NUMBERS> drawn;
    for (int draw = 0; draw < perRound; ++draw) drawn.set(Random::Range(0, NUMBERS));
    for (const int other : others) counts.others += drawn[other];
    counts.target += drawn[target];
  }
  return counts;
}

Yield GoldYield(const Buildings& buildings) {
  const float buff = BuffPercent(buildings);
  return {buff, Sum(buildings, GOLD) * (1 + buff / 100), Sum(buildings, GOLD_TILES)};
}

Yield SupplyYield(const Buildings& buildings) {
  // A flat 16 points are added to the buildings' buff, and the base factor is 1.5 where gold has
  // 1. One building of kind 0 and tier 0 gives a buff of 36 and 4800 * 1.86 = 8928.
  const float buff = BuffPercent(buildings) + 16;
  return {buff, Sum(buildings, SUPPLY) * (1.5f + buff / 100), Sum(buildings, SUPPLY_TILES)};
}

double DirtAfterWaterChange(double mlPerSecond, int seconds) {
  constexpr double TANK_ML = 250'000;
  double dirt = 1000;
  // Each second removes a share of the dirt still left, so the loss slows down. At 2.5 ml a
  // second, the first step takes 1000 / 250000 * 2.5 = 0.01.
  for (int second = 0; second < seconds; ++second) dirt -= dirt / TANK_ML * mlPerSecond;
  return dirt;
}

bool TrimImage(const std::string& source, const std::string& target) {
  const QImage image(QString::fromStdString(source));
  // Grows to the smallest rectangle around all pixels that are not opaque white: pixels at (2, 3)
  // and (5, 4) give 4 by 2 from (2, 3). An unreadable picture has no pixels, so this stays empty
  // and the result is false.
  QRect content;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != 0xFFFFFFFF) content |= QRect(x, y, 1, 1);
    }
  }
  return !content.isEmpty() && image.copy(content).save(QString::fromStdString(target), "PNG");
}

}  // namespace quenby::Workbench
