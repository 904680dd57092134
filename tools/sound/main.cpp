// quenby-soundgen OUTDIR: writes every effect and music loop below OUTDIR/Sounds.

#include <cstdio>
#include <future>
#include <string>

#include "effects.h"
#include "songs.h"

int main(int argc, char** argv) {
  using namespace quenby::soundgen;
  if (argc != 2) {
    std::fputs("usage: quenby-soundgen OUTDIR\n", stderr);
    return 2;
  }
  try {
    std::vector<std::future<void>> jobs;
    const auto record = [&](const std::string& name, const auto& recipe) {
      const auto file = std::filesystem::path(argv[1]) / "Sounds" / (name + ".wav");
      std::filesystem::create_directories(file.parent_path());
      // The thread keeps a reference to `recipe`, so it must be an entry of the static tables and
      // not a temporary.
      jobs.push_back(
          std::async(std::launch::async, [file, &recipe] { Record(recipe).Save(file); }));
    };
    for (const Effect& effect : Effects()) record(effect.name, effect);
    for (size_t i = 0; i < Songs().size(); ++i)
      record("Music/track" + std::to_string(i), Songs()[i]);
    // Rethrows what a job threw. The futures still in the vector then wait for their threads as it
    // is destroyed, so the message appears only after the other jobs have ended.
    for (auto& job : jobs) job.get();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quenby-soundgen: %s\n", error.what());
    return 1;
  }
}
