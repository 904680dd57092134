// Reads the options and starts the app.
#include <QCommandLineParser>
#include <cstdio>
#include <string_view>

#include "launch/launch.h"

namespace {

using namespace quenby;

// This is a printf format whose one %s takes the default data folder, so a literal percent sign
// here must be doubled. It ends without a line break because PrintHelp adds the table names to the
// last line.
constexpr const char* HELP = R"(Usage: quenby [options]
Casino table games for play money.

  --game SCENE  start the single-game edition of one table
  --data DIR    keep chips and settings in DIR (default: %s)
  --cloud URL   share the jackpot and configuration through the etcd server at URL
  --dev         offer the developer scenes and the console
  --help        show this text
  --version     show the version

Tables:)";

void PrintHelp() {
  std::printf(HELP, Display::StandardDataFolder().c_str());
  for (const std::string& name : TableNames()) std::printf(" %s", name.c_str());
  std::puts("");
}

// Nothing when the options asked only for a text, which has then been printed.
std::optional<LaunchOptions> ReadOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  for (const char* name : {"game", "data", "cloud"}) parser.addOption({name, "", "value"});
  for (const char* name : {"dev", "help", "version"}) parser.addOption(QCommandLineOption(name));
  // parse() reports a bad option instead of ending the program, so the error can leave through
  // UsageError like the others.
  if (!parser.parse(arguments)) throw UsageError(parser.errorText().toStdString());
  if (!parser.positionalArguments().empty()) {
    throw UsageError("Unexpected argument '" + parser.positionalArguments()[0].toStdString() +
                     "'.");
  }
  // Help wins when both are given. Option values are not read yet, so an empty --data does not
  // prevent the text.
  if (parser.isSet("help") || parser.isSet("version")) {
    parser.isSet("help") ? PrintHelp() : void(std::puts("Quenby " QUENBY_VERSION));
    return std::nullopt;
  }

  const auto value = [&](const char* name, std::string fallback) {
    if (!parser.isSet(name)) return fallback;
    // An option left out takes its fallback, but one given with an empty value is refused.
    if (parser.value(name).isEmpty()) throw UsageError(std::string("--") + name + " is empty.");
    return parser.value(name).toStdString();
  };
  const LaunchOptions options{.dataFolder = value("data", Display::StandardDataFolder()),
                              .game = value("game", QUENBY_GAME),
                              .cloudUrl = value("cloud", ""),
                              .dev = parser.isSet("dev")};
  if (!options.game.empty()) RequireTable(options.game);
  // In a single-game build the fallback is that game, so this fails only when --game names another
  // table.
  if (!std::string_view(QUENBY_GAME).empty() && options.game != QUENBY_GAME) {
    throw UsageError("This build is the single-game edition of " QUENBY_GAME ".");
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = ReadOptions(QStringList(argv, argv + argc));
    if (!options) return 0;
    // Tested after the options, so help and version also work without a display. The exit status
    // is 1 here or for an unusable store, and 2 for a usage error.
    if (!Display::IsAvailable()) {
      std::fputs("quenby: There is no display to open a window on.\n", stderr);
      return 1;
    }
    return PlayApp(*options);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "quenby: %s\nTry 'quenby --help'.\n", error.what());
    return 2;
  }
}
