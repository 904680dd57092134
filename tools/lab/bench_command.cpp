// `bench`: every figure comes from a new process of this program, pinned to one core, which is
// started with --probe and answers with numbers on one line.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "lab/arguments.h"
#include "lab/bare_window.h"
#include "lab/bench_ranking.h"
#include "lab/commands.h"
#include "lab/json.h"
#include "lab/restless_player.h"

namespace quenby::lab {
namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int REPEATS = 7;
constexpr int TIMED_ROUNDS_A_TABLE = 10;
constexpr int ROUNDS_IN_ALL = 1000;
constexpr int FRAMES_FOR_EACH_DRAWN = 30;  // of the rounds that are played only for their memory

double Milliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(fraction * static_cast<double>(values.size() - 1)));
}

void Answer(std::initializer_list<double> numbers) {
  for (const double number : numbers) std::printf("%s ", ToJson(number).c_str());
  std::puts("");
  std::fflush(stdout);
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> kilobytes;
  }
  return kilobytes / 1024;
}

// The first visit to each table, which is the slowest.
double SlowestSwitch(Driver& app) {
  double slowest = 0;
  Words tables = TableNames();
  std::ranges::rotate(tables, tables.begin() + 1);
  for (const std::string& table : tables) {
    app.Settle();
    app.Draw();
    const double start = Milliseconds();
    app.Open(table);
    app.Draw();
    slowest = std::max(slowest, Milliseconds() - start);
  }
  return slowest;
}

void MeasurePlay(Driver& app, uint64_t seed) {
  std::vector<double> frames;
  for (const std::string& table : TableNames()) {
    app.Open(table);
    app.Draw();
    bool timed = true;
    int skipped = 0;
    const auto onFrame = [&] {
      if (!timed && ++skipped % FRAMES_FOR_EACH_DRAWN != 0) return;
      const double start = Milliseconds();
      app.Draw();
      if (timed) frames.push_back(app.LastStepMilliseconds() + Milliseconds() - start);
    };
    RestlessPlayer player(app, table, seed, {.restless = false, .onFrame = onFrame});
    for (size_t round = 0; round * TableNames().size() < ROUNDS_IN_ALL; ++round) {
      timed = round < TIMED_ROUNDS_A_TABLE;
      player.PlayRound(false);
    }
  }
  Answer({Percentile(frames, 0.99), ResidentMegabytes()});
}

void RunProbe(const std::string& probe, uint64_t seed) {
  if (probe == "bare-start")
    return DrawBareFirstFrame(WIDTH, HEIGHT, [] { Answer({Milliseconds()}); });
  if (probe == "bare-frame") return Answer({MeasureBareFrame(WIDTH, HEIGHT)});
  if (probe != "start" && probe != "play") throw UsageError("unknown probe " + probe);
  Driver app({.width = WIDTH, .height = HEIGHT, .seed = seed});
  app.Draw();
  if (probe == "play") return MeasurePlay(app, seed);
  const double drawn = Milliseconds();
  Answer({drawn, SlowestSwitch(app)});
}

// The two numbers that a probe answers; the second may be absent.
std::pair<double, double> Ask(const std::string& probe, uint64_t seed) {
  const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe bench --probe " +
                              probe + " --seed " + std::to_string(seed);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::pair<double, double> numbers;
  if (!pipe || std::fscanf(pipe.get(), "%lf %lf", &numbers.first, &numbers.second) < 1) {
    throw Failure("the probe " + probe + " failed");
  }
  return numbers;
}

void PinToOneCore() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(sched_getcpu(), &cores);
  sched_setaffinity(0, sizeof cores, &cores);
}

}  // namespace

int BenchCommand(const Words& words) {
  const Arguments arguments(words, 0, {"probe"});
  const uint64_t seed = arguments.Seed();
  if (arguments.Has("probe")) {
    RunProbe(arguments.Get("probe"), seed);
    return 0;
  }

  PinToOneCore();
  std::vector<double> bareStarts, starts, switches;
  for (int i = 0; i < REPEATS; ++i) {
    double launched = Milliseconds();
    bareStarts.push_back(Ask("bare-start", seed).first - launched);
    launched = Milliseconds();
    const auto [drawn, slowestSwitch] = Ask("start", seed);
    starts.push_back(drawn - launched);
    switches.push_back(slowestSwitch);
  }
  const double bareFrame = Ask("bare-frame", seed).first;
  const auto [frameP99, megabytes] = Ask("play", seed);

  const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
  PrintLine({{"bare_start_ms", hundredths(Percentile(bareStarts, 0.5))},
             {"start_ms", hundredths(Percentile(starts, 0.5))},
             {"switch_ms", hundredths(Percentile(switches, 0.5))},
             {"bare_frame_ms", hundredths(bareFrame)},
             {"frame_p99_ms", hundredths(frameP99)},
             {"rss_mb", hundredths(megabytes)},
             {"rank5_per_s", std::round(MeasureRank5PerSecond())},
             {"rank7_per_s", std::round(MeasureRank7PerSecond())},
             {"best7_per_s", std::round(MeasureBest7PerSecond())}});
  return 0;
}

}  // namespace quenby::lab
