// `soak`: each table gets a process of its own, and several run side by side.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "lab/arguments.h"
#include "lab/commands.h"
#include "lab/json.h"
#include "lab/soak.h"

namespace quenby::lab {
namespace {

// A child that ends with this status has already printed its own line, so the parent adds none.
constexpr int FAULTS_FOUND = 3;  // a child's status, apart from the 1 of a sanitizer's report

// Seconds above 0 are rounded to tenths, so 12.34 is printed as 12.3; a crashed table's line has
// none. The seed is printed only along with faults.
void Report(const std::string& table, const SoakResult& result, uint64_t seed, double seconds = 0) {
  Value::Map line{{"table", table}, {"rounds", result.rounds}, {"faults", result.faults}};
  if (seconds > 0) line.emplace_back("seconds", std::round(seconds * 10) / 10);
  if (!result.faults.empty()) line.emplace_back("seed", seed);
  PrintLine(line);
}

// Runs in the child process. What the Driver or the soak throws as a std::exception becomes a
// fault in the report, so the child still ends with FAULTS_FOUND and not as a crash.
int SoakTable(const Arguments& arguments, const std::string& table, int rounds) {
  DriveOptions options{.dataFolder = arguments.Get("data"), .seed = arguments.Seed()};
  (arguments.Get("edition") == "single" ? options.game : options.table) = table;
  const auto start = std::chrono::steady_clock::now();
  SoakResult result;
  try {
    Driver app(options);
    result = Soak(app, table, rounds, options.seed);
    // The shot has to be taken inside the try block, as the Driver is gone once the block is left.
    if (!result.faults.empty() && arguments.Has("shot")) app.Shot(arguments.Get("shot"));
  } catch (const std::exception& error) {
    result.faults.push_back(error.what());
  }
  // The Driver's scope has closed by now, so its start and its teardown count as well.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  Report(table, result, options.seed, took.count());
  return result.faults.empty() ? 0 : FAULTS_FOUND;
}

}  // namespace

int SoakCommand(const Words& words) {
  const Arguments arguments(words, 1, {"rounds", "edition", "shot", "jobs"});
  const auto rounds = static_cast<int>(ToInteger(arguments.Require("rounds"), 1, INT_MAX));
  if (const auto edition = arguments.Get("edition", "multi");
      edition != "multi" && edition != "single") {
    throw UsageError("--edition is multi or single");
  }
  const std::string& scene = arguments.Positional(0);
  if (scene != "all") RequireTable(scene);

  // One data folder serves one app at a time.
  const auto cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  // With --data this is 1, and --jobs is not even parsed.
  const auto atOnce =
      arguments.Has("data")
          ? size_t{1}
          : static_cast<size_t>(ToInteger(arguments.Get("jobs", std::to_string(cores)), 1, 256));
  std::map<pid_t, std::string> running;
  bool clean = true;
  const auto reap = [&] {
    int status = 0;
    // Blocks until some child ends. Taking its entry out of the map is what makes room for the
    // next table.
    const std::string table = running.extract(wait(&status)).mapped();
    clean = clean && status == 0;
    // These children reported for themselves. One killed by a signal, or ended with another
    // status, gets its line from the parent below.
    if (status == 0 || (WIFEXITED(status) && WEXITSTATUS(status) == FAULTS_FOUND)) return;
    const std::string cause = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see above";
    Report(table, {.faults = {"the app crashed: " + cause}}, arguments.Seed());
  };
  for (const std::string& table : scene == "all" ? TableNames() : Words{scene}) {
    // With --jobs 4, the fifth table starts only when one of the first four has ended.
    if (running.size() == atOnce) reap();
    const pid_t child = fork();
    if (child < 0) throw Failure("cannot start a process");
    // The child must leave here: if it went on with the loop, it would fork the remaining tables
    // itself.
    if (child == 0) std::exit(SoakTable(arguments, table, rounds));
    running[child] = table;
  }
  while (!running.empty()) reap();
  return clean ? 0 : 1;
}

}  // namespace quenby::lab
