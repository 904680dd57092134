/*
 * Keeps the jackpot counters by passing CloudDataConnector::Update the paths and a function that
 * edits their values in place. The decisions are taken inside that function, on the values it is
 * given, and not on figures read earlier. Subscriptions go through Follow, which filters what
 * reaches the caller.
 */
#include "services/jackpot/jackpot_controller.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "engine/core/decimal.h"
#include "engine/core/log.h"
#include "services/cloud/cloud_data_connector.h"
#include "services/cloud/server_data_key.h"

namespace quenby::JackpotController {
namespace {

using Values = CloudClient::Values;

CloudPath Counter(const std::string& key = ServerDataKey::Overall) {
  return {ServerDataKey::Jackpot, ServerDataKey::Current, key};
}

// The overall counter comes first.
std::vector<CloudPath> Counters(const std::string& gameKey) {
  // Callers rely on this order: index 0 is the overall counter, whether or not a game's own
  // follows.
  if (gameKey.empty()) return {Counter()};
  return {Counter(), Counter(gameKey)};
}

// Passes on whole numbers only: a removed counter, or one of another kind, says nothing.
Task Follow(Owner& owner, const CloudPath& counter, std::function<void(int64_t)> callBack) {
  return CloudDataConnector::Subscribe(owner, counter, [callBack](const CloudResult& answer) {
    if (!answer) {
      Log::Error("The live jackpot cannot be read.");
    } else if (const auto* value = answer->As<int64_t>()) {
      callBack(*value);
    }
  });
}

// Writes a real starting value, so that the arithmetic after it has a number to work on. Counters
// that exist are left alone, whatever their kind.
void StartIfAbsent(Values& counters) {
  for (CloudValue& counter : counters) {
    if (!counter.Exists()) counter = START_VALUE;
  }
}

}  // namespace

PokerJackpotType HandTypeToPokerJackpotType(PokerHandType handType) {
  switch (handType) {
    case PokerHandType::SuperRoyal:
      return PokerJackpotType::SuperRoyal;
    case PokerHandType::RoyalFlush:
      return PokerJackpotType::RoyalFlush;
    case PokerHandType::StraightFlush:
      return PokerJackpotType::StraightFlush;
    case PokerHandType::FourOfKind:
      return PokerJackpotType::FourOfKind;
    case PokerHandType::FullHouse:
      return PokerJackpotType::FullHouse;
    case PokerHandType::Flush:
      return PokerJackpotType::Flush;
    // Hands below a flush, and any other value not named above, win nothing from the jackpot.
    default:
      return PokerJackpotType::None;
  }
}

Task RequestSubcribeOverall(Owner& owner, std::function<void(int64_t)> callBack) {
  // Creates the overall counter if need be, so that a new database has a value to report.
  CloudDataConnector::Update({Counter()}, StartIfAbsent);
  return Follow(owner, Counter(), std::move(callBack));
}

// Unlike the overall request, this creates nothing: while the blackjack counter is absent, the
// callback stays silent.
Task RequestSubcribeBlackjack(Owner& owner, std::function<void(int64_t)> callBack) {
  return Follow(owner, Counter(Utility::GetGameNameFromGameType(GameType::BLACKJACK)),
                std::move(callBack));
}

// Takes the same amount from the overall counter and the game's own. There is no floor here: 5002
// less 100 leaves 4902, which RestartIfSpent then sets back to 5002. A negative amount raises the
// counters.
void ReduceBy(int64_t amount, const std::string& gameKey) {
  CloudDataConnector::Update(Counters(gameKey), [amount](Values& counters) {
    StartIfAbsent(counters);
    for (CloudValue& counter : counters) {
      if (const auto* value = counter.As<int64_t>()) counter = (Decimal(*value) - amount).ToInt64();
    }
  });
}

void RestartIfSpent(const std::string& gameKey) {
  CloudDataConnector::Update(Counters(gameKey), [](Values& counters) {
    // The overall counter alone decides, and the game's counter restarts with it whatever it
    // holds. Exactly MIN_VALUE does not yet count as spent.
    if (counters[0].ToLong() < MIN_VALUE) std::ranges::fill(counters, START_VALUE);
  });
}

// Caps the overall counter only; the games' own counters are not touched.
void LimitTo(int64_t maximum) {
  CloudDataConnector::Update({Counter()}, [maximum](Values& counters) {
    if (counters[0].ToLong() > maximum) counters[0] = maximum;
  });
}

}  // namespace quenby::JackpotController
