// Writes the Blackjack Trainer's 72 strategy charts into a folder.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "solver.h"

namespace quenby::strategy {
namespace {

using Chart = BlackjackTrainerCorrectAction;

Chart SolveChart(const BlackjackTrainerRules& rules) {
  Chart chart;
  for (int dealerKey = Chart::FIRST_DEALER_KEY; dealerKey <= Chart::ACE_KEY; ++dealerKey) {
    // One solver serves the whole column, since its constructor already settles when to hit
    // against this up card. Keys other than the ace's are the card's points.
    Solver solver(rules, dealerKey == Chart::ACE_KEY ? ACE : dealerKey);
    for (const Chart::Section& section : Chart::SECTIONS) {
      for (int key = section.firstKey; key <= section.lastKey; ++key) {
        chart.SetAction(section.kind, key, dealerKey, solver.Solve(section.kind, key));
      }
    }
  }
  return chart;
}

bool WriteCharts(const std::filesystem::path& folder) {
  for (const BlackjackTrainerRules& rules : BlackjackTrainerRules::All()) {
    const std::string name = rules.GetFileName();
    const std::string text = SolveChart(rules).ToText(name + ", written by tools/strategy");
    const std::filesystem::path path = folder / (name + ".txt");
    // The folder must exist, as the stream does not create it. The flush makes a failed write show
    // up here, and the first failure ends the run, leaving the charts already written.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
      std::cerr << "Cannot write " << path << "\n";
      return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace quenby::strategy

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage, and 1 a chart that could not be written.
  if (argc != 2) {
    std::cerr << "Usage: quenby-strategy FOLDER\n";
    return 2;
  }
  return quenby::strategy::WriteCharts(argv[1]) ? 0 : 1;
}
