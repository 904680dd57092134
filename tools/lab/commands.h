// The commands of quenby-lab. Each takes the words after its name and gives the exit status.
#pragma once

#include <string>
#include <vector>

namespace quenby::lab {

using Words = std::vector<std::string>;

int DriveCommand(const Words& words);
int RoundCommand(const Words& words);
int OddsCommand(const Words& words);
int SoakCommand(const Words& words);
int BenchCommand(const Words& words);
int RankCommand(const Words& words);

}  // namespace quenby::lab
