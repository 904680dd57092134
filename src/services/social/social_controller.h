// Where a platform's game service would plug in: sign-in, scores and a leaderboard. The app
// attaches none, so every call does nothing and no callback is called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/lasting.h"

namespace quenby {

class SocialTemplate {
 public:
  using Done = std::function<void(bool success)>;

  virtual ~SocialTemplate() = default;

  virtual void Login(Done) {}
  virtual void ReportScore(int64_t, Done) {}
  virtual void ShowLeaderboard() {}
};

// The base of a service that keeps one board of highest scores.
struct SocialLeaderboard : SocialTemplate {
  std::string leaderBoardID;
};

class SocialController {
 public:
  static SocialController& GetInstance() { return Lasting<SocialController>(); }

  void Attach(std::unique_ptr<SocialTemplate> social) { _social = std::move(social); }

  void DoLogin(SocialTemplate::Done done) {
    if (_social) _social->Login(std::move(done));
  }
  void ReportScore(int64_t score, SocialTemplate::Done done) {
    if (_social) _social->ReportScore(score, std::move(done));
  }
  void ShowLeaderBoard() {
    if (_social) _social->ShowLeaderboard();
  }

 private:
  std::unique_ptr<SocialTemplate> _social;
};

}  // namespace quenby
