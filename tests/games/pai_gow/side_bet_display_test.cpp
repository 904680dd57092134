#include <gmock/gmock.h>

#include "games/pai_gow/pai_gow_highlights.h"
#include "games/pai_gow/pai_gow_texts.h"

namespace quenby {
namespace {

using testing::IsEmpty;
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

TEST(PaiGowSideBetHighlights, FrameTheCardsThatWon) {
  // Four aces and the joker beside a 6 and a king.
  const PaiGowDeal fiveAces = Dealt({0, 20, 1, 2, 52, 3, 48});
  EXPECT_THAT(PaiGowHighlights::Of(fiveAces, PaigowFortuneWinType::FiveAce).user,
              UnorderedElementsAreArray({0, 1, 2, 3, 52}));

  // The joker fills 5-6-7-8 as a nine, so it is framed though its own id is not in the hand.
  const PaiGowDeal straight = Dealt({52, 16, 21, 26, 31, 48, 5});
  EXPECT_THAT(PaiGowHighlights::Of(straight, PaigowFortuneWinType::Straight).user,
              UnorderedElementsAreArray({52, 16, 21, 26, 31}));

  // No win at Fortune still shows what decides the hand, here its ace, in the dealer's frame.
  const PaiGowDeal aceHigh = Dealt({0, 9, 18, 27, 36, 45, 50});
  const SideBetHighlight none = PaiGowHighlights::Of(aceHigh, PaigowFortuneWinType::None);
  EXPECT_FALSE(none.isWin);
  EXPECT_THAT(none.user, UnorderedElementsAreArray({0}));
  EXPECT_THAT(PaiGowHighlights::Of(aceHigh, PaigowInsurranceWinType::AceHigh).user,
              UnorderedElementsAreArray({0}));

  // Three eights and the joker; a pair leaves Insurance and Emperor's Challenge dark.
  const PaiGowDeal eights = Dealt({28, 4, 29, 13, 30, 52, 46});
  EXPECT_THAT(PaiGowHighlights::Of(eights, PaigowLucky8sWinType::Four8Joker).user,
              UnorderedElementsAreArray({28, 29, 30, 52}));
  const PaiGowDeal pair = Dealt({28, 29, 4, 13, 18, 40, 46});
  EXPECT_THAT(PaiGowHighlights::Of(pair, PaigowInsurranceWinType::NineHigh).user, IsEmpty());
  EXPECT_THAT(PaiGowHighlights::Of(pair, PaigowEmperorChallengeWinType::NineHigh).user, IsEmpty());

  // The dealer's aces alone for his ace high without the joker.
  const PaiGowDeal pushed = Dealt({4, 9, 14, 19, 24, 29, 34}, {0, 1, 52, 10, 20, 30, 40});
  const SideBetHighlight dealer =
      PaiGowHighlights::Of(pushed, PaigowPushAceHighWinType::DealerAceHighNoJoker);
  EXPECT_THAT(dealer.user, IsEmpty());
  EXPECT_THAT(dealer.dealer, UnorderedElementsAreArray({0, 1}));
  EXPECT_THAT(PaiGowHighlights::Of(pushed, PaigowPushAceHighWinType::BothAceHigh).dealer,
              UnorderedElementsAreArray({0, 1, 52}));
}

}  // namespace
}  // namespace quenby
