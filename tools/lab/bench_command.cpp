// `bench`: every figure comes from a new process of this program, pinned to one core, which is
// started with --probe and answers with numbers on one line.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

#include "lab/arguments.h"
#include "lab/bare_window.h"
#include "lab/bench_ranking.h"
#include "lab/commands.h"
#include "lab/json.h"
#include "lab/restless_player.h"

namespace quenby::lab {
namespace {

// Each figure's target; the times are against the bare ones.
constexpr double START_TARGET = 2.5;
// Held against a bare start, as there is no bare switch: if that takes 100 ms, a switch may take
// 150 ms.
constexpr double SWITCH_TARGET = 1.5;
constexpr double FRAME_TARGET = 1.5;
constexpr double RSS_TARGET_MB = 120;
// From here on the targets are the least hands a second that pass, where those above are the most
// that pass.
constexpr double RANK5_TARGET = 300e6;
constexpr double RANK7_TARGET = 100e6;
constexpr double BEST7_TARGET = 3e6;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int REPEATS = 7;
constexpr int TIMED_ROUNDS_A_TABLE = 10;
constexpr int ROUNDS_IN_ALL = 1000;
constexpr int FRAMES_FOR_EACH_DRAWN = 30;  // of the rounds that are played only for their memory
// The top bar's panels, and long enough for one to fade in or out.
constexpr std::array PANELS{"stats", "rules", "settings"};
constexpr int FADE_FRAMES = 30;

// On Linux the steady clock counts from the same point in every process, so BenchCommand can
// subtract its own reading from one that a probe answers.
double Milliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

// Sorts its own copy, and rounds the position down: of 7 values the fraction 0.5 takes index 3,
// the median, and of 1000 values 0.99 takes index 989.
double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(fraction * static_cast<double>(values.size() - 1)));
}

void Answer(std::initializer_list<double> numbers) {
  for (const double number : numbers) std::printf("%s ", ToJson(number).c_str());
  std::puts("");
  // Output into a pipe is otherwise held back until the buffer fills or the process ends.
  std::fflush(stdout);
}

// The kernel gives the figure in kB, so 122880 there becomes 120. Without such a line the result
// is 0.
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
  // Tables A, B, C are visited as B, C, A. The step past begin needs at least one table.
  std::ranges::rotate(tables, tables.begin() + 1);
  for (const std::string& table : tables) {
    // Settling and drawing come before the clock is read, so that their time stays out of the
    // switch.
    app.Settle();
    app.Draw();
    const double start = Milliseconds();
    app.Open(table);
    app.Draw();
    slowest = std::max(slowest, Milliseconds() - start);
  }
  return slowest;
}

// Opens each panel of the top bar and closes it again, through both fades.
void VisitPanels(Driver& app, const std::function<void()>& onFrame) {
  const auto fade = [&] {
    for (int frame = 0; frame < FADE_FRAMES; ++frame) {
      app.Step();
      onFrame();
    }
  };
  for (const char* panel : PANELS) {
    app.Settle();
    // A panel that cannot be tapped at this table is passed over, whereas one that opens and
    // offers no way out is a failure.
    if (!app.CanTap(panel)) continue;
    app.Tap(panel);
    fade();
    // Read only after the fade in, so that the list is that of the open panel.
    const std::vector<Control> controls = app.Controls();
    const auto out = std::ranges::find_if(controls, IsWayOut);
    if (out == controls.end()) throw Failure(std::string("no way out of the panel ") + panel);
    app.Tap(*out);
    fade();
  }
}

// Plays every table in one app. The first rounds at each table are drawn and timed frame by frame;
// the rest are drawn only now and then, to let memory grow as in long play. The answer is the slow
// end of the frame times and the memory held at the end.
void MeasurePlay(Driver& app, uint64_t seed) {
  std::vector<double> frames;
  for (const std::string& table : TableNames()) {
    app.Open(table);
    app.Draw();
    bool timed = true;
    int skipped = 0;
    const auto onFrame = [&] {
      // Only untimed frames are counted here, and the 30th, 60th and so on are drawn.
      if (!timed && ++skipped % FRAMES_FOR_EACH_DRAWN != 0) return;
      const double start = Milliseconds();
      app.Draw();
      // A frame's cost is the app's last step together with the drawing that follows it.
      if (timed) frames.push_back(app.LastStepMilliseconds() + Milliseconds() - start);
    };
    RestlessPlayer player(app, table, seed, {.restless = false, .onFrame = onFrame});
    // Shares the rounds out evenly, rounding up: 8 tables get 125 each, and 7 get 143 each, which
    // makes 1001.
    for (size_t round = 0; round * TableNames().size() < ROUNDS_IN_ALL; ++round) {
      // onFrame reads this by reference, so it must be set before the round is played. The panels
      // are visited in round 0, and their fades therefore count among the timed frames.
      timed = round < TIMED_ROUNDS_A_TABLE;
      player.PlayRound(false);
      if (round == 0) VisitPanels(app, onFrame);
    }
  }
  Answer({Percentile(frames, 0.99), ResidentMegabytes()});
}

void RunProbe(const std::string& probe, uint64_t seed) {
  if (probe == "bare-start")
    return DrawBareFirstFrame(WIDTH, HEIGHT, [] { Answer({Milliseconds()}); });
  // The bare probes return before a Driver is made, so its cost is in neither of them.
  if (probe == "bare-frame") return Answer({MeasureBareFrame(WIDTH, HEIGHT)});
  if (probe != "start" && probe != "play") throw UsageError("unknown probe " + probe);
  Driver app({.width = WIDTH, .height = HEIGHT, .seed = seed});
  app.Draw();
  if (probe == "play") return MeasurePlay(app, seed);
  // Read before the tour of the tables, although both numbers go out on one line.
  const double drawn = Milliseconds();
  Answer({drawn, SlowestSwitch(app)});
}

// The two numbers that a probe answers; the second may be absent.
std::pair<double, double> Ask(const std::string& probe, uint64_t seed) {
  // The path names this process by its number, because /proc/self would be the shell that popen
  // starts. With exec the program takes that shell's place.
  const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe bench --probe " +
                              probe + " --seed " + std::to_string(seed);
  // Closing the pipe waits for the probe to end, so no two probes run at once.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::pair<double, double> numbers;
  // One number is enough; the pair starts as zeros, so an absent second stays 0.
  if (!pipe || std::fscanf(pipe.get(), "%lf %lf", &numbers.first, &numbers.second) < 1) {
    throw Failure("the probe " + probe + " failed");
  }
  return numbers;
}

// Child processes inherit the affinity, so calling this before the first Ask pins the probes too.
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
  // Bare and full starts take turns, so that a slow spell of the machine tends to fall on both.
  for (int i = 0; i < REPEATS; ++i) {
    // Read before the probe is launched, so a start includes creating the process.
    double launched = Milliseconds();
    bareStarts.push_back(Ask("bare-start", seed).first - launched);
    launched = Milliseconds();
    const auto [drawn, slowestSwitch] = Ask("start", seed);
    starts.push_back(drawn - launched);
    switches.push_back(slowestSwitch);
  }
  const double bareFrame = Ask("bare-frame", seed).first;
  const auto [frameP99, megabytes] = Ask("play", seed);

  // Start and switch times are rounded before they are compared, frame times and memory only for
  // printing: 120.004 MB prints as 120 and still misses a target of 120.
  const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
  const double bareStart = hundredths(Percentile(bareStarts, 0.5));
  const double start = hundredths(Percentile(starts, 0.5));
  const double slowestSwitch = hundredths(Percentile(switches, 0.5));
  // The ranking rates are measured in this process, which is itself pinned by now.
  const double rank5 = std::round(MeasureRank5PerSecond());
  const double rank7 = std::round(MeasureRank7PerSecond());
  const double best7 = std::round(MeasureBest7PerSecond());
  const std::pair<std::string, bool> targets[]{
      {"start_ms", start <= START_TARGET * bareStart},
      {"switch_ms", slowestSwitch <= SWITCH_TARGET * bareStart},
      {"frame_p99_ms", frameP99 <= FRAME_TARGET * bareFrame},
      {"rss_mb", megabytes <= RSS_TARGET_MB},
      {"rank5_per_s", rank5 >= RANK5_TARGET},
      {"rank7_per_s", rank7 >= RANK7_TARGET},
      {"best7_per_s", best7 >= BEST7_TARGET}};
  std::vector<std::string> missed;
  for (const auto& [name, isMet] : targets) {
    if (!isMet) missed.push_back(name);
  }
  PrintLine({{"bare_start_ms", bareStart},
             {"start_ms", start},
             {"switch_ms", slowestSwitch},
             {"bare_frame_ms", hundredths(bareFrame)},
             {"frame_p99_ms", hundredths(frameP99)},
             {"rss_mb", hundredths(megabytes)},
             {"rank5_per_s", rank5},
             {"rank7_per_s", rank7},
             {"best7_per_s", best7},
             {"missed", missed}});
  return missed.empty() ? 0 : 1;
}

}  // namespace quenby::lab
