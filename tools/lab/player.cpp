#include "lab/player.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>

#include "app/catalogue/game_catalogue.h"
#include "app/wallet/user_controller.h"
#include "engine/core/file_store.h"
#include "engine/core/lasting.h"
#include "engine/core/random.h"
#include "lab/stored_options.h"
#include "launch/launch.h"

namespace quenby::lab {
namespace {

using Description = PlayerEntry::Description;
using Descriptions = std::map<std::string, Description>;

// A known name such as "set=ID+ID" stands for every name that begins "set=".
bool Matches(const std::string& name, const std::string& known) {
  const size_t equals = known.find('=');
  if (equals == std::string::npos) return name == known;
  return name.size() > equals + 1 && name.compare(0, equals + 1, known, 0, equals + 1) == 0;
}

void RequireAmong(const std::string& name, const std::vector<std::string>& known,
                  const char* kind) {
  if (std::ranges::any_of(known, [&](const std::string& entry) { return Matches(name, entry); })) {
    return;
  }
  std::string message = std::string("unknown ") + kind + " \"" + name + "\"; known:";
  for (const std::string& entry : known) message += " " + entry;
  throw UsageError(message);
}

const Description& Check(const Plan& plan) {
  std::vector<std::string> scenes;
  for (const auto& [scene, description] : Lasting<Descriptions>()) scenes.push_back(scene);
  RequireAmong(plan.scene, scenes, "scene");
  const Description& description = Lasting<Descriptions>().at(plan.scene);
  for (const auto& [name, amount] : plan.stakes) {
    RequireAmong(name, description.stakes, "stake");
    if (amount < 0) throw UsageError("the stake " + name + " is negative");
  }
  for (const std::string& name : plan.play) {
    // A decision such as "bet=N" takes an amount after its sign.
    const size_t sign = name.find('=');
    if (sign != std::string::npos && Decimal::Parse(name.substr(sign + 1))) {
      RequireAmong(name.substr(0, sign + 1) + "N", description.decisions, "decision");
    } else {
      RequireAmong(name, description.decisions, "decision");
    }
  }
  if (plan.variant < 0 || plan.variant >= description.variants) {
    throw UsageError(plan.scene + " has no variant " + std::to_string(plan.variant));
  }
  return description;
}

void InstallSettings(const Plan& plan, const std::string& dataFolder) {
  auto store = dataFolder.empty() ? std::make_unique<Store>() : FileStore(dataFolder).Snapshot();
  for (const auto& [key, written] : plan.settings) StoreGuessed(*store, key, written);
  Store::Install(std::move(store));
  UserController::Reload();
}

[[noreturn]] void RefuseCard(const std::string& scene, int id) {
  throw UsageError("the card " + std::to_string(id) + " is given more often than " + scene +
                   "'s decks hold");
}

// A player at a table, with a bankroll that covers any raise.
class Seat {
 public:
  Seat(const Plan& plan, const std::string& dataFolder)
      : _scene(plan.scene), _options(plan.settings) {
    const Description& description = Check(plan);
    InstallSettings(plan, dataFolder);
    Utility::SetCurrentGameType(Utility::GetGameTypeFromSceneName(plan.scene));
    for (const auto& [name, amount] : plan.stakes) _bankroll += amount * COVER;
    if (_bankroll > UserController::CAP) {
      throw UsageError("the stakes pass what a wallet can cover: at most " +
                       (UserController::CAP / COVER).Trimmed().ToString() + " in all");
    }
    Random::RefuseMissingForcedCards([scene = plan.scene](int id) { RefuseCard(scene, id); });
    _player = description.make(plan);
  }

  Decimal PlayRound() {
    UserController& wallet = UserController::GetInstance();
    wallet.SetBankRoll(_bankroll);
    _player->PlayRound();
    // Cards that the round never reached are refused too, when its shoe could not have dealt them.
    if (const auto id = Random::ShortForcedCard()) RefuseCard(_scene, *id);
    if (!_options.unread.empty()) {
      throw UsageError(_scene + " reads no stored option \"" + _options.unread.begin()->first +
                       "\"");
    }
    // The wallet stops at its cap, and a net cut short there would pass for the true one.
    if (wallet.BankRoll() == UserController::CAP) {
      throw UsageError("the round's winnings pass the most that a wallet holds");
    }
    return wallet.BankRoll() - _bankroll;
  }

 private:
  // Undoes what a seat sets up, also when its table refuses the plan half way through making it.
  struct Cleanup {
    Cleanup() = default;
    Cleanup(const Cleanup&) = delete;
    Cleanup& operator=(const Cleanup&) = delete;
    ~Cleanup() {
      Random::ForceCards({});
      Random::RefuseMissingForcedCards({});
      Utility::SetCurrentGameType(std::nullopt);
    }
  };

  // The bankroll holds this many times the stakes.
  static constexpr int COVER = 100;

  Cleanup _cleanup;
  std::string _scene;
  StoredOptions _options;
  Decimal _bankroll = 10'000;
  std::unique_ptr<Player> _player;
};

}  // namespace

Decimal Plan::Stake(std::string_view name) const {
  const auto found = stakes.find(name);
  return found == stakes.end() ? 0 : found->second;
}

PlayerEntry::PlayerEntry(Description description) {
  Lasting<Descriptions>()[description.scene] = description;
}

Decimal PlayRound(const Plan& plan, std::vector<int> cards, const std::string& dataFolder) {
  Seat seat(plan, dataFolder);
  Random::ForceCards(std::move(cards));
  return seat.PlayRound().Trimmed();
}

Odds MeasureOdds(const Plan& plan, int64_t rounds, const std::string& dataFolder) {
  Seat seat(plan, dataFolder);
  const auto start = std::chrono::steady_clock::now();
  double mean = 0, spread = 0;  // Welford's running mean and sum of squared deviations
  const uint64_t drawn = Random::DrawCount();
  for (int64_t played = 1; played <= rounds; ++played) {
    const double net = seat.PlayRound().ToDouble();
    // An engine that refuses the stakes deals nothing, and a mean of 0 would pass for a fair bet.
    if (played == 1 && Random::DrawCount() == drawn) {
      throw UsageError("the table deals no round on these stakes");
    }
    const double deviation = net - mean;
    mean += deviation / played;
    spread += deviation * (net - mean);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {mean, rounds > 1 ? std::sqrt(spread / (rounds - 1) / rounds) : 0, rounds / took.count()};
}

}  // namespace quenby::lab
