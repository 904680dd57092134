// A round of classic blackjack on a ClassicBlackjackTable, from the deal to the clean-up. The two
// tables that play it add their side bets, and their own pace.
#pragma once

#include <array>
#include <optional>

#include "engine/core/clock.h"
#include "games/blackjack/classic/blackjack_server.h"
#include "games/blackjack/shared/base_blackjack_scene.h"
#include "games/blackjack/shared/blackjack_button_controller.h"

namespace quenby {

class ClassicBlackjackScene : public BaseBlackjackScene, protected BlackjackServer::Client {
 protected:
  // Times are seconds at normal speed.
  struct Style {
    const char* jackpotKey;
    double shuffleNotice;
    double beforeBlackjack;
    // Whether the table waits for the dealer's cards to turn before it goes on.
    bool waitsForReveal = false;
    double blackjackShown;
    // From the start of a look under a ten to what follows it.
    double blackjackChecked;
    double noBlackjackChecked;
    double beforeDoubleCard;
    double doubleCardShown;
    // From the doubled hand's value to the next step, by the hand that was doubled: the one hand,
    // the first split hand (to the light moving on to the second, whose buttons follow), the
    // second.
    double afterDouble;
    double afterDoubleSplit0;
    double afterDoubleSplit1;
    // Whether a double that leaves the hand at 21 or more goes on at once: on the first split hand
    // the light moves on with its value, and the second hand's buttons follow this much later.
    bool endsDoubleAtOnce;
    double afterDoubleSplit0Over = 0;
    // Where the second split hand's double settles the round this long after its card, before
    // the hand's value shows; 0 where the round waits for the value and afterDoubleSplit1.
    double settlesSplitDoubleAfter = 0;
    double resultShown;
    bool announcesNoBlackjack;  // Also after a look under a ten.
    bool bannerCountsStake;     // Of one hand that wins without a blackjack.
    // Whether the speed control goes before the cards are collected, not with the round's end.
    bool speedGoesBeforeCards = false;
    // Whether the lit pay rows stay through the clean-up and the next bets, to go out a frame into
    // the next deal.
    bool keepsPayRowsToDeal = false;
  };

  ClassicBlackjackScene(Node node, const Style& style, BaseChipController::SpotNames sideBets);

  virtual BlackjackServer& Server() = 0;
  // From the first card's flight to the first decision: the side bets, the hand's value and
  // AnimDealerCheck, in the table's order.
  virtual Sequence AnimOpening(BlackjackDealCardResponse deal) = 0;
  // Whether the speed control, which every hand brings, stays through this one; asked as it is
  // dealt.
  virtual bool KeepsSpeedThroughHand() { return true; }
  // Whether a hole card that the round did not need is turned all the same.
  virtual bool AlwaysShowsDealerCard() { return false; }
  virtual bool NeedsDealerCard() { return AlwaysShowsDealerCard(); }
  // After the result, with the cards still on the table.
  virtual Sequence AnimLateSideBets() { return {}; }
  void ApplyOptions() override { Server().SetSettings(_settingPanel.Load()); }

  // The table's own moves hear every chip as it sets off, where the usual chip sound is thinned
  // out: a stack flies in a frame after it is asked for, a chip every 0.07 s, each at an even
  // speed.
  static constexpr FlightPace STACK_MOVE{
      .before = Clock::FRAME_TIME, .throttled = false, .linear = true};
  // Chips that leave all together on one long flight, heard once.
  static constexpr FlightPace AT_ONCE{
      .before = 0, .between = 0, .after = 0.6, .sounds = false, .throttled = false};
  // How the table's chips leave, with the hands' own ways on top: a lost split hand and lost
  // insurance go to the dealer at once, won insurance comes home a chip at a time, each heard and
  // ringing as it sets off, and a split hand that stays a chip at a time, each heard as it sets off
  // and, where the hand won, ringing as it lands.
  void SetPileMoves(BaseChipController::PileMoves moves);

  // Insurance under an ace, and the look under an ace or a ten. A player's blackjack needs neither.
  Sequence AnimDealerCheck(BlackjackDealCardResponse deal);
  void ShowUserRank(BlackjackPot pot, const BlackjackHandRank& rank);

 private:
  void RequestStartGame(const Stakes& stakes) final;
  void OnAction(BlackjackAction action);

  Sequence AnimStartGame(BlackjackDealCardResponse deal) final;
  void OnInsurranceBetResponse(BlackjackInsurranceResponse answer) final { _insurrance = answer; }
  Sequence AnimHit(BlackjackHitResponse hit) final;
  Sequence AnimDouble(BlackjackHitResponse hit) final;
  Sequence AnimSplit(BlackjackSplitResponse split) final;
  Sequence AnimStand() final;
  Sequence AnimNextSplitHand();
  Sequence AnimSurrender() final;
  void OnDeckShuffle() final;

  Sequence AnimInsurrance();
  // Offers the next decision, or else shows how the round ended.
  void Proceed();

  Sequence AnimPlayerBlackjack();
  void PayBlackjack();
  Sequence AnimGameResult();
  Sequence AnimateDealerDrawCard();
  // The pauses around the dealer's value, as the hole card turns.
  Sequence AnimShowDealerCard(double beforeRank = 1, double afterRank = 1);
  Spots HandSpots();
  Sequence CleanUpAndShowUIAfterGame();

  const Style _style;
  BlackjackButtonController _buttonController{_buttons,
                                              [this](BlackjackAction action) { OnAction(action); }};
  std::array<HandRankItem, 3> _userHandRank{HandRankItem(Find("userHand")),
                                            HandRankItem(Find("splitHand0")),
                                            HandRankItem(Find("splitHand1"))};
  std::optional<BlackjackInsurranceResponse> _insurrance;
  // The look under a ten, which may still be turning the hole card.
  Sequence _look;
};

}  // namespace quenby
