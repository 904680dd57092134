// How fast hands are ranked, on one core.
#pragma once

namespace quenby::lab {

// Five-card values of random hands a second.
double MeasureRank5PerSecond();
// Values of the best five of seven random cards a second, without the five.
double MeasureRank7PerSecond();
// Best fives of seven random cards a second, each with its cards.
double MeasureBest7PerSecond();

}  // namespace quenby::lab
