// Dice for the tables that roll them. The lab's stacked deck gives the faces in the order rolled.
#pragma once

namespace quenby::Dice {

inline constexpr int FACES = 6;

// A face from 1 to 6.
int Roll();

}  // namespace quenby::Dice
