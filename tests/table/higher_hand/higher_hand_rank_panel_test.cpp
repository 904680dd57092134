/*
 * Checks which held cards count toward a poker hand, then drives the shared rank panel through a
 * running app. The panel tests fill it with SetInfo, show it, let the app settle, and only then
 * play taps by node name and read back text or properties.
 */
#include "table/higher_hand/higher_hand_rank_panel.h"

#include <algorithm>

#include "app/constants/messenger_define.h"
#include "cards/card_text.h"
#include "support/app_test.h"
#include "table/higher_hand/higher_hand_rank_detail_item.h"

namespace quenby {
namespace {

using enum PokerHandType;

TEST(HigherHand, LightsTheCardsThatAlreadyCount) {
  const CardIds hand = Ids("7s 2s 7c 9s 2c Ks");
  // Compared in exact order, pairs grouped and 9s and Ks dropped; the flush check below accepts
  // any order.
  EXPECT_EQ(HigherHandRankDetailItem::CardsThatCount(FullHouse, hand), Ids("7s 7c 2s 2c"));
  EXPECT_TRUE(std::ranges::is_permutation(
      HigherHandRankDetailItem::CardsThatCount(FlushSpade, hand), Ids("7s 2s 9s Ks")));
}

TEST(HigherHand, ShowsTheChancesAndYesIsNoCancellation) {
  RunApp({}, [](lab::Driver& app) {
    HigherHandRankPanel& panel = HigherHandRankPanel::GetInstance();
    std::vector<bool> answers;
    panel.Listen(MessengerDefine::HigherHandRankPanelWatchResult,
                 [&](bool yes) { answers.push_back(yes); });
    // Four listed cards out of 47 give 4 / 47 = 8.5%, while FourOfKind has no cards and must not
    // appear.
    panel.SetInfo({{FullHouse, Ids("7d 7h 2d 2h")}, {FourOfKind, {}}}, 500, 0,
                  Ids("7s 7c 2s 2c 9s"), CardIds(47));
    panel.Show();
    app.Settle();
    app.Play({"higherDetail", "showPossible"});
    EXPECT_TRUE(panel.Find("possibleCards").Get("centred").AsBool()) << "a few stand in the middle";
    app.Play({"closePossible"});
    EXPECT_TRUE(app.Shows("to win +500 ?"));
    EXPECT_TRUE(app.Shows("You have 8.5% to have a\nFull House"));
    EXPECT_FALSE(app.Shows("Four Of Kind"));

    app.Play({"higherYes"});
    // Equality with a one-element vector also fails if the listener fires twice.
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_FALSE(app.Shows("You canceled"));
    EXPECT_TRUE(app.Shows("to win +500 ?")) << "Yes leaves the panel to its Close";
  });
}

TEST(HigherHand, ALongRunOfPossibleCardsStartsAtTheLeft) {
  RunApp({}, [](lab::Driver& app) {
    HigherHandRankPanel& panel = HigherHandRankPanel::GetInstance();
    // These ten are every spade not already held, against four cards in the centred case.
    panel.SetInfo({{Flush, Ids("3s 4s 5s 6s 8s Ts Js Qs Ks As")}}, 500, 0, Ids("7s 2s 9s Kc 2c"),
                  CardIds(47));
    panel.Show();
    app.Settle();
    app.Play({"higherDetail", "showPossible"});
    EXPECT_FALSE(panel.Find("possibleCards").Get("centred").AsBool());
  });
}

}  // namespace
}  // namespace quenby
