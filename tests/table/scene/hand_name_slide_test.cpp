// A hand's name slides in from the open felt towards its cards, so that no frame of its slide lies
// on a card that stands still. Cards that fly past a name on their way to the discards are another
// matter: those move from frame to frame.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/store/player_pref_key.h"
#include "engine/core/store.h"
#include "lab/screen.h"
#include "support/app_test.h"

namespace quenby {
namespace {

struct NameOnCard {
  std::string nameAt;
  std::string cardAt;
};

// "Pair of 3" at 1310,480 200x56 on the card at 1198,410 140x196
std::vector<NameOnCard> NamesOnCards() {
  static const std::regex SHAPE(R"re(^("[^"]*") at (\S+ \S+) on the card at (\S+ \S+)$)re");
  std::vector<NameOnCard> found;
  for (const std::string& line : lab::NamesOnCards()) {
    std::smatch parts;
    if (!std::regex_match(line, parts, SHAPE)) {
      ADD_FAILURE() << "unread: " << line;
      continue;
    }
    found.push_back({parts[1].str() + " at " + parts[2].str(), parts[1].str() + parts[3].str()});
  }
  return found;
}

// What each of these tables offers on the way to its showdown.
const std::vector<std::string> TAKEN = {"ok",  "noBet", "raise", "play",     "raise1",
                                        "bet", "stand", "check", "revealAll"};

// A table, and the rule set stored for it where it is not the first.
struct SlideCase {
  std::string table;
  int variant = 0;
};

class HandNameSlide : public testing::TestWithParam<SlideCase> {};

TEST_P(HandNameSlide, KeepsOffCardsAtRest) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, GetParam().variant);
  });
  RunApp({.table = GetParam().table, .dataFolder = data.Path()}, [&](lab::Driver& app) {
    app.Settle();
    if (app.CanTap("chip3")) app.Tap("chip3");
    // The name's place over the card each frame that it lay on a card, by the card's place.
    std::map<std::string, std::string> before;
    std::set<std::string> slidOver;
    bool dealt = false;
    for (int frame = 0; frame < 2000 && !(dealt && app.CanTap("chipStrip")); ++frame) {
      app.Wait(0.02);
      dealt |= !app.CanTap("chipStrip") && !app.CanTap("noBet");
      std::map<std::string, std::string> now;
      for (const auto& [nameAt, cardAt] : NamesOnCards()) {
        const auto was = before.find(cardAt);
        if (was != before.end() && was->second != nameAt) slidOver.insert(nameAt);
        now[cardAt] = nameAt;
      }
      before = std::move(now);
      const auto offered = std::ranges::find_if(TAKEN, [&](auto& n) { return app.CanTap(n); });
      if (offered != TAKEN.end()) app.Tap(*offered);
    }
    EXPECT_TRUE(dealt) << "no hand was played";
    EXPECT_THAT(slidOver, testing::IsEmpty());
  });
}

// A name on the right of its cards once slid in over them from their side, and a seat's result at
// Ban Luck rose into its panel over the seat's cards.
INSTANTIATE_TEST_SUITE_P(Tables, HandNameSlide,
                         testing::Values(SlideCase{"Boston5"}, SlideCase{"ThreeCardPoker"},
                                         SlideCase{"PokerWar"}, SlideCase{"BanLuck"},
                                         // DJ Wild
                                         SlideCase{"UltimateTexasHoldem", 6}),
                         [](const auto& info) {
                           return info.param.table + std::to_string(info.param.variant);
                         });

}  // namespace
}  // namespace quenby
