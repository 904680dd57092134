// quenby-lab, the project's test and measuring tool. docs/lab.md describes it.
#include <algorithm>
#include <cstdio>

#include "lab/commands.h"
#include "launch/launch.h"

namespace {

using namespace quenby::lab;

struct Command {
  std::string_view name;
  int (*run)(const Words&);
  const char* usage;
};

constexpr Command COMMANDS[] = {
    {"drive", DriveCommand, "[--table SCENE | --game SCENE] [--size WxH] [--cloud URL] [--dev]"},
    {"round", RoundCommand,
     "SCENE [--variant N] [--set KEY=VALUE]... --stake NAME=AMOUNT... --cards ID,... "
     "[--play A,B,...]"},
    {"odds", OddsCommand,
     "SCENE [--variant N] [--set KEY=VALUE]... --stake NAME=AMOUNT... --play A,B,...|STRATEGY "
     "--rounds N"},
    {"soak", SoakCommand, "SCENE|all --rounds N [--edition multi|single] [--jobs N] [--shot FILE]"},
    {"bench", BenchCommand, ""},
    {"rank", RankCommand, "< lines of ID ID ... | ID ID ..."},
};

void PrintUsage(std::FILE* out) {
  std::fputs("Usage: quenby-lab COMMAND [--data DIR] [--seed N]\n", out);
  for (const Command& command : COMMANDS) {
    // "%s" needs a terminated string, which a string_view does not promise; these names are
    // literals, so data() is terminated. Keep it so for new commands.
    std::fprintf(out, "  %s %s\n", command.name.data(), command.usage);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view name = argc > 1 ? argv[1] : "";
  if (name == "--help") {
    PrintUsage(stdout);
    return 0;
  }
  const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
  // Without arguments the name is empty and matches no command, so only the usage is printed, with
  // no complaint about an unknown one.
  if (command == std::end(COMMANDS)) {
    if (argc > 1) std::fprintf(stderr, "quenby-lab: unknown command \"%s\"\n", argv[1]);
    PrintUsage(stderr);
    return 2;
  }
  try {
    // A match means that argv[1] exists, so argv + 2 is at most the end, and a command without
    // arguments gets an empty list.
    return command->run(Words(argv + 2, argv + argc));
  } catch (const quenby::UsageError& error) {
    std::fprintf(stderr, "quenby-lab: %s\nUsage: quenby-lab %s %s\n", error.what(), argv[1],
                 command->usage);
    return 2;
  } catch (const std::runtime_error& error) {
    // Failure derives from runtime_error and ends here: status 1 is for work that could not be
    // done, 2 for a wrong command line.
    std::fprintf(stderr, "quenby-lab: %s\n", error.what());
    return 1;
  }
}
