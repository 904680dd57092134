// Each table names its hands in its own vocabulary: the three-card scale at the three-card tables,
// the four-card names at the four-card tables (No Flop Pineapple ranking its straights above its
// flushes), the wild-card names at DJ Wild and the five-card texts elsewhere. A table handed the
// wrong ranker's names would still show a name, only the wrong one.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "cards/card_text.h"
#include "engine/core/store.h"
#include "games/pai_gow/pai_gow_records.h"
#include "lab/screen.h"
#include "support/app_test.h"

namespace quenby {
namespace {

// Every hand's name shown from the first tap until the chips are offered again.
std::set<std::string> NamesThroughTheRound(lab::Driver& app, const std::vector<std::string>& taps) {
  constexpr double STEP = 0.05;
  std::set<std::string> seen;
  const auto look = [&] {
    app.Wait(STEP);
    for (const std::string& name : lab::HandNamesShown()) seen.insert(name);
  };
  for (const std::string& tap : taps) {
    for (double waited = 0; waited < 30 && !app.CanTap(tap); waited += STEP) look();
    app.Tap(tap);
    // A question's buttons may stand a moment after it is answered.
    for (double waited = 0; waited < 0.5; waited += STEP) look();
  }
  for (double waited = 0; waited < 60 && !app.CanTap("chip3"); waited += STEP) look();
  return seen;
}

TEST(HandNames, EachTableNamesItsHandsInTheVocabularyOfItsRanker) {
  const struct {
    const char* table;
    int variant;
    const char* cards;  // in the order the table deals them
    std::vector<std::string> taps;
    std::set<std::string> names;
  } cases[] = {
      // The player's three, then the dealer's: three of a kind and the straight flush are named
      // on the three-card scale.
      {"ThreeCardPoker",
       0,
       "Ks Kc Kd  As 2s 3s",
       {"chip3", "ok", "noBet", "noBet", "play"},
       {"Three of King", "Straight flush"}},
      // Dealt one to the player, one to the dealer: three aces and a high card of four cards.
      {"CrazyFourPoker",
       0,
       "As 2c Ac 4d Ad 6h Ks 8s Qs Tc",
       {"chip3", "ok", "noBet", "noBet", "play1"},
       {"Three of Kind", "High card"}},
      // Dealt round the player, the dealer and the board. The player keeps 5-6 to a 7-8 board: a
      // straight, which No Flop Pineapple values where Crazy Four puts three of a kind.
      {"FourCardPoker",
       2,
       "5h 2s 7d 6c 9d 8s Kc Jc Kh",
       {"chip3", "ok", "noBet", "discardCard2", "discardConfirm", "raise2"},
       {"Straight", "High card"}},
      // Dealt one to the player, one to the dealer: the joker and the four deuces.
      {"UltimateTexasHoldem",
       6,
       "Jo 3c 2s 4c 2c 5c 2d 6c 2h 7c",
       {"chip3", "ok", "noBet", "fold"},
       {"Five Wilds", "Straight Flush"}},
      {"UltimateTexasHoldem",
       6,
       "As 3c Ac 4c Ad 5c Ah 6c 2c 7c",
       {"chip3", "ok", "noBet", "fold"},
       {"Five of Ace", "Straight Flush"}},
      // The player's two, the dealer's two, the board: the player's two pair is written as the
      // five-card category, the dealer's pair with its card.
      {"Morvane",
       0,
       "As Ad 7c 8h Ks Kd 2c 9h 4d",
       {"chip3", "ok", "noBet", "noBet", "noBet", "bet", "check", "check"},
       {"Two pair", "Pair of King"}},
      // Dealt one to the player, one to the dealer. The player's 2-4 in front of his sevens, and
      // the dealer's king-ten in front of his two pair, set by the house way.
      {"PaiGowPoker",
       static_cast<int>(PaiGowPokerVariant::HiLo),
       "2d 3s 4h 3c 7s 5d 7c 5h 9s 8s Jd Ts Qc Kc",
       {"chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet",
        "noBet", "finish"},
       {"4 high", "Pair of 7", "King high", "Two pair"}},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    PrepareStore(data,
                 [&](Store& store) { store.SetInt(PlayerPrefKey::GameVariantOption, c.variant); });
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Settle();
      app.Cards(Ids(c.cards));
      EXPECT_EQ(NamesThroughTheRound(app, c.taps), c.names) << c.table << ": " << c.cards;
    });
  }
}

// Where a table offers to name the player's hand, turning that off leaves the hands played
// unnamed; a side bet's hand, and the dealer's at Three Card Poker, are still named.
TEST(HandNames, TurnedOffTheHandsPlayedGoUnnamed) {
  const struct {
    const char* table;
    GameType game;
    int variant;
    const char* cards;
    std::vector<std::string> taps;
    std::set<std::string> names;
  } cases[] = {
      {"ThreeCardPoker",
       GameType::THREE_CARD_POKER,
       0,
       "Ks Kc Kd  As 2s 3s",
       {"chip3", "ok", "noBet", "noBet", "play"},
       {"Straight flush"}},
      {"CrazyFourPoker",
       GameType::CRAZY_FOUR,
       0,
       "As 2c Ac 4d Ad 6h Ks 8s Qs Tc",
       {"chip3", "ok", "noBet", "noBet", "play1"},
       {}},
      {"FourCardPoker",
       GameType::FOUR_CARD_POKER,
       2,
       "5h 2s 7d 6c 9d 8s Kc Jc Kh",
       {"chip3", "ok", "noBet", "discardCard2", "discardConfirm", "raise2"},
       {}},
      // The five cards, then the six-card bonus's card: the two pair that is paid goes unnamed,
      // the six cards' full house is named.
      {"LetItRide",
       GameType::LET_IT_RIDE,
       0,
       "As Ad Ks Kd 2c Ah",
       {"chip3", "ok", "noBet", "noBet", "enterBet", "chip2", "deal", "ride", "ride"},
       {"Full house"}},
      // Neither side's hands are named, while they are set, compared or told beside a hand bet.
      {"PaiGowPoker",
       GameType::PAI_GOW_POKER,
       static_cast<int>(PaiGowPokerVariant::HiLo),
       "2d 3s 4h 3c 7s 5d 7c 5h 9s 8s Jd Ts Qc Kc",
       {"chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet",
        "noBet", "finish"},
       {}},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      store.SetInt(PlayerPrefKey::GameVariantOption, c.variant);
      store.SetInt(PlayerPrefKey::ShowHandOption + Utility::GetGameNameFromGameType(c.game), 0);
    });
    RunApp({.table = c.table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
      app.Settle();
      app.Cards(Ids(c.cards));
      EXPECT_EQ(NamesThroughTheRound(app, c.taps), c.names) << c.table << ": " << c.cards;
    });
  }
}

}  // namespace
}  // namespace quenby
