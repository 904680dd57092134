#include <gmock/gmock.h>

#include <map>

#include "games/pai_gow/pai_gow_highlights.h"
#include "games/pai_gow/pai_gow_texts.h"

namespace quenby {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

PaiGowDeal Dealt(CardIds user, CardIds dealer = {}) {
  PaiGowDeal deal;
  deal.userSeven = RankSeven(user);
  deal.listUserCard = std::move(user);
  deal.listDealerCard = std::move(dealer);
  return deal;
}

TEST(PaiGowSideBetTexts, NameTheWinningHandUnderTheBetOrStandAlone) {
  EXPECT_EQ(PaiGowTexts::Result(PaigowEmperorChallengeWinType::FourKind),
            "Emperor challenge:\nFour of kind");
  EXPECT_EQ(PaiGowTexts::Result(PaigowFortuneWinType::RoyalRM),
            "Fortune:\nRoyal Flush + Royal Match");
  EXPECT_EQ(PaiGowTexts::Result(PaigowInsurranceWinType::None), "No Insurrance win");
  EXPECT_EQ(PaiGowTexts::Result(PaigowPushAceHighWinType::Loss), "No Push Ace High");
  // A win type past the list is no win.
  EXPECT_EQ(PaiGowTexts::Result(static_cast<PaigowJokoloWinType>(9)), "No Jokolo win");
}

// The last look that the script leaves on each card of a side, by id.
std::map<int, CardLook> Looks(const HighlightScript& script, bool isDealer = false) {
  std::map<int, CardLook> looks;
  for (const HighlightStep& step : script) {
    if (step.isDealer == isDealer && step.look != CardLook::Keep) looks[step.card] = step.look;
  }
  return looks;
}

CardIds With(const HighlightScript& script, CardLook look, bool isDealer = false) {
  CardIds ids;
  for (const auto& [id, last] : Looks(script, isDealer)) {
    if (last == look) ids.push_back(id);
  }
  return ids;
}

TEST(PaiGowSideBetHighlights, LightTheCardsThatWon) {
  using PaiGowHighlights::Duration;
  // Four aces and the joker beside a 6 and a king: at Fortune, card by card 0.2 apart, the two
  // others greyed.
  const PaiGowDeal fiveAces = Dealt({0, 20, 1, 2, 52, 3, 48});
  const HighlightScript fortuneAces = PaiGowHighlights::Of(fiveAces, PaigowFortuneWinType::FiveAce);
  EXPECT_THAT(With(fortuneAces, CardLook::Light), UnorderedElementsAreArray({0, 1, 2, 3, 52}));
  EXPECT_THAT(With(fortuneAces, CardLook::Grey), UnorderedElementsAreArray({20, 48}));
  EXPECT_EQ(fortuneAces.size(), 7U);
  EXPECT_DOUBLE_EQ(Duration(fortuneAces), 1.4);

  // The joker fills 5-6-7-8 as a nine, so it is lit though its own id is not in the hand.
  const PaiGowDeal straight = Dealt({52, 16, 21, 26, 31, 48, 5});
  EXPECT_THAT(With(PaiGowHighlights::Of(straight, PaigowFortuneWinType::Straight), CardLook::Light),
              UnorderedElementsAreArray({52, 16, 21, 26, 31}));

  // No win at Fortune still shows what decides the hand, here its ace, in the dealer's frame,
  // after two walks over the seven, 0.1 after every card.
  const PaiGowDeal aceHigh = Dealt({0, 9, 18, 27, 36, 45, 50});
  const HighlightScript none = PaiGowHighlights::Of(aceHigh, PaigowFortuneWinType::None);
  EXPECT_THAT(With(none, CardLook::DealerFrame), UnorderedElementsAreArray({0}));
  EXPECT_THAT(With(none, CardLook::Grey), SizeIs(6));
  EXPECT_EQ(none.size(), 14U);
  EXPECT_NEAR(Duration(none), 1.4, 1e-9);
  EXPECT_THAT(
      With(PaiGowHighlights::Of(aceHigh, PaigowInsurranceWinType::AceHigh), CardLook::Light),
      UnorderedElementsAreArray({0}));

  // Three eights and the joker; a pair leaves Insurance and Emperor's Challenge grey after the
  // grey-out's pause.
  const PaiGowDeal eights = Dealt({28, 4, 29, 13, 30, 52, 46});
  EXPECT_THAT(With(PaiGowHighlights::Of(eights, PaigowLucky8sWinType::Four8Joker), CardLook::Light),
              UnorderedElementsAreArray({28, 29, 30, 52}));
  const PaiGowDeal pair = Dealt({28, 29, 4, 13, 18, 40, 46});
  for (const HighlightScript& dark :
       {PaiGowHighlights::Of(pair, PaigowInsurranceWinType::NineHigh),
        PaiGowHighlights::Of(pair, PaigowEmperorChallengeWinType::NineHigh),
        PaiGowHighlights::Of(pair, PaigowEmperorChallengeWinType::None)}) {
    EXPECT_THAT(With(dark, CardLook::Light), IsEmpty());
    EXPECT_THAT(With(dark, CardLook::Grey), SizeIs(7));
    EXPECT_DOUBLE_EQ(Duration(dark), 0.75);
  }
  EXPECT_DOUBLE_EQ(Duration(PaiGowHighlights::Of(pair, PaigowJokoloWinType::None)), 0.5);
  // No Push's extra card of the player's, open beside his seven, greys with them.
  PaiGowDeal extra = pair;
  extra.userNoPushCard = 51;
  for (const HighlightScript& dark :
       {PaiGowHighlights::Of(extra, PaigowInsurranceWinType::None),
        PaiGowHighlights::Of(extra, PaigowEmperorChallengeWinType::None),
        PaiGowHighlights::Of(extra, PaigowLucky8sWinType::None),
        PaiGowHighlights::Of(extra, PaigowJokoloWinType::None),
        PaiGowHighlights::Of(extra, PaigowPushAceHighWinType::Loss)}) {
    EXPECT_THAT(With(dark, CardLook::Grey), testing::Contains(51));
    EXPECT_THAT(With(dark, CardLook::Grey), SizeIs(8));
  }

  // The dealer's aces alone for his ace high without the joker; the player's cards all grey.
  const PaiGowDeal pushed = Dealt({4, 9, 14, 19, 24, 29, 34}, {0, 1, 52, 10, 20, 30, 40});
  const HighlightScript dealer =
      PaiGowHighlights::Of(pushed, PaigowPushAceHighWinType::DealerAceHighNoJoker);
  EXPECT_THAT(With(dealer, CardLook::Light), IsEmpty());
  EXPECT_THAT(With(dealer, CardLook::Grey), SizeIs(7));
  EXPECT_THAT(With(dealer, CardLook::Light, true), UnorderedElementsAreArray({0, 1}));
  EXPECT_THAT(With(PaiGowHighlights::Of(pushed, PaigowPushAceHighWinType::BothAceHigh),
                   CardLook::Light, true),
              UnorderedElementsAreArray({0, 1, 52}));
}

}  // namespace
}  // namespace quenby
