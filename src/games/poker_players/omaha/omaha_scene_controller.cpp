#include "games/poker_players/omaha/omaha_scene_controller.h"

#include <algorithm>

#include "app/constants/game_setting.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_sprites.h"
#include "cards/card_utils.h"
#include "engine/core/log.h"
#include "stats/stat_controller.h"
#include "table/cards/base_card_controller_poker.h"

namespace quenby {
namespace {

// The ace counts as one in a low.
int LowRank(int cardID) {
  const int rank = CardUtils::GetCardRankNumber(cardID, true);
  return rank == 14 ? 1 : rank;
}

}  // namespace

OmahaPokerGameController::OmahaPokerGameController(Node node)
    : TexasHoldemGameController(node, std::make_unique<OmahaPokerSettingPanel>(),
                                [](TexasHoldemServer::Client& client, TurnTimer& timer) {
                                  return std::make_unique<OmahaPokerServer>(client, timer);
                                }) {
  ShowLowPanel({});
  GetNode().Set("highLow", OmahaSettings().GetHighLow());
  // The settings open two frames into the table, and the money a frame and a moment after them.
  _opening = {.framesFirst = 2,
              .framesAfterOpening = 1,
              .beforeChips = 0,
              .beforeMoney = 0.2,
              .beforeOpen = 2,
              .buildsChips = false,
              .opensFirst = true};
  _cards.FollowSpeedTwice();
  // Its cards turn over in the flip time at its pace, once.
  _cards.FlipAtPace(1);
}

std::string OmahaPokerGameController::LowHandLabel(const CardHand& low) {
  return "Low Hand " + OmahaHandRanker::LowText(low);
}

CardIds OmahaPokerGameController::SortLowHand(CardIds cards) {
  std::ranges::stable_sort(cards, {}, LowRank);
  return cards;
}

CardIds OmahaPokerGameController::BadgedCards(const OmahaHandRanker::OmahaHand& hand) {
  if (hand.high.GetListCardID().empty()) return {};
  return MakingCards(hand.high);
}

bool OmahaPokerGameController::RequestStart() {
  ShowLowPanel({});
  _namedLows.clear();
  const int playerCount = PrepareStart();
  const OmahaPokerSettingPanel& settings = OmahaSettings();
  GetNode().Set("highLow", settings.GetHighLow());
  return Omaha().RequestStartGame(playerCount, settings.GetStake(), settings.GetTurnDuration(),
                                  settings.GetPotLimit(), settings.GetHighLow(),
                                  settings.GetMaxRaise());
}

BaseStatReporterPoker& OmahaPokerGameController::Reporter() const {
  return StatController::OmahaPoker();
}

PokerRaisePanel::Steps OmahaPokerGameController::RaiseSteps() const {
  // Without the pot's limit the slider runs further, so each step is a smaller part of it.
  int parts = 20;
  if (!Omaha().IsPotLimit()) {
    parts = UserController::GetInstance().BankRoll() > GameSetting::OneMillion ? 50 : 40;
  }
  return {.parts = parts, .roundedStart = true, .stepInTens = true};
}

void OmahaPokerGameController::ShowHumanHand(int myHandRank) {
  TexasHoldemGameController::ShowHumanHand(myHandRank);
  const OmahaHandRanker::OmahaHand hand = Omaha().GetHumanHand();
  // His best high is badged on his cards; his low is told on its own panel.
  _cards.ShowBadges(HUMAN, BadgedCards(hand));
  ShowLowPanel(hand.low);
}

void OmahaPokerGameController::KeepLowOnRecord(const CardHand& low) const {
  if (low.HandRankLow() == OmahaHandRanker::NO_LOW) return;
  // As the hand was made: his two cards, then the board's three.
  UserController::GetInstance().LogLowestHand(low.GetListCardID(), low.HandRankLow(), _gameType);
}

void OmahaPokerGameController::OnRaisePanelShown(bool shown) {
  _lowPanel.SetActive(_hasLow && !shown);
  if (shown) {
    Log::Info("_roundLastRaise " + _roundLastRaise.ToString() + " _roundCurrentRaise " +
              _roundCurrentRaise.ToString());
  }
}

void OmahaPokerGameController::ShowLowPanel(const CardHand& low) {
  Value::List faces;
  if (low.HandRankLow() != OmahaHandRanker::NO_LOW) {
    for (const int id : SortLowHand(low.GetListCardID()))
      faces.emplace_back(CardsSpriteHolder::GetCardSprite(id, false));
  }
  _hasLow = !faces.empty();
  _lowPanel.Set("cards", faces);
  _lowPanel.SetActive(_hasLow);
}

Sequence OmahaPokerGameController::AnimShowPotWinner(Stud5Pot pot) {
  const int winner = pot.winPlayerID;
  const bool isLow = pot.part == 1;
  _seats.ResetWinPlayer();
  _cards.RestoreGrownCards();
  // A low named for the last pot gives way to the hand that was shown down; the other hands keep
  // their names through the payout.
  for (const int seat : _namedLows)
    _seats[seat].ShowHandRank(Omaha().GetPlayer(seat).hand.HandRank());
  _namedLows.clear();
  // The last pot's winner is let go for a frame before this pot's is lit.
  co_await NextFrame();
  // Every card looks as it was dealt again, the last pot's showcase gone, before this one's.
  LiftWinner(winner);
  _cards.ResetLook();
  co_await Beat(0.5);
  const CardHand hand = isLow ? Omaha().GetLowHand(winner) : Omaha().GetPlayer(winner).hand;
  // A low is made of all five of its cards; a high only of those that give it its name.
  const CardIds lit = isLow ? hand.GetListCardID() : MakingCards(hand);
  // The cards dim, which takes the street's badges off them, and light bare; the hand is named
  // while they still light.
  // His low half is counted, and kept on record, as its showcase begins.
  if (isLow && winner == HUMAN) {
    StatController::OmahaPoker().ReportLowHand();
    KeepLowOnRecord(hand);
  }
  _cards.AnimShowcase(winner, lit, Showcase());
  co_await Beat(1.55);
  if (isLow) {
    _seats[winner].PopInHandText(LowHandLabel(hand));
    _namedLows.push_back(winner);
  } else {
    _seats[winner].ShowHandRank(hand.HandRank());
  }
  co_await Beat((isLow ? 1.25 : 0.55) + 0.35);
}

}  // namespace quenby
