#include "games/pai_gow/pai_gow_scene_controller.h"

#include <utility>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_utils.h"
#include "cards/joker.h"

namespace quenby {
namespace {

using enum PaiGowSpot;
using enum RevealStep;

const Spots MAIN_BETS{Ante, HighHand, LowHand};
const ButtonSlots SETTING_SLOTS{"houseWay", "finish"};

// clang-format off
const RevealScript SIDE_BET_REVEAL{
    .won = {{ShowText, 1.15}, {PayStakes}, {HideText}, {ShowWinPanel, 2}, {Sweep},
            {HideWinPanel, 0.5}},
    .lost = {{ShowText, 1.2}, {Sweep}, {HideText, 0.5}}};
// clang-format on

CardHandCompareResult MainResult(Decimal winMoney) {
  if (winMoney > 0) return CardHandCompareResult::Win;
  return winMoney < 0 ? CardHandCompareResult::Lose : CardHandCompareResult::Draw;
}

// Lights the bet's pay row, and tells whether it won.
template <class Key>
bool Light(PayoutSection<Key>& rows, const PaiGowSideBet<Key>& bet) {
  rows.ShowHightLight(bet.winType);
  return bet.result.payOut > 0;
}

std::string HandName(const CardHand& hand) {
  return CardHandRanker::FindHandTypeFromHand(hand) == PokerHandType::Highcard
             ? CardUtils::GetCardNameFromRank(hand.HandRank()) + " high"
             : CardUtils::GetCardNameFromRank(CardUtils::GetBareRank(hand.HandRank()));
}

}  // namespace

PaiGowSceneController::PaiGowSceneController(Node node) : SpotTableScene(node) {
  SetController(_server, _settingPanel, &_chipController, nullptr, &_cardController);
  Pace({&_cardController, &_userFrontHand, &_userBackHand, &_dealerFrontHand, &_dealerBackHand,
        &_foulText});
  ShowOfferedPays();
  _cardsArea.SetActive(false);
  _cardsArea.OnPress(*this, [this](Vec2 finger) { OnCardPress(finger); });
  _cardsArea.OnDrag(*this, [this](Vec2 finger) { OnCardDrag(finger); });
  _cardsArea.OnRelease(*this, [this](Vec2) { OnCardRelease(); });
}

void PaiGowSceneController::ShowOfferedPays() {
  _payoutTable.fortune.SetPays(PaiGowFortunePays().Chosen());
  _payoutTable.fortune.SetActive(_settingPanel.Takes(Fortune));
  _payoutTable.pushAceHigh.SetActive(_settingPanel.Takes(PushAceHigh));
  _payoutTable.emperor.SetActive(_settingPanel.Takes(EmperorChallenge));
  _payoutTable.insurance.SetActive(_settingPanel.Takes(Insurance));
  _payoutTable.lucky8s.SetActive(_settingPanel.Takes(Lucky8s));
  _payoutTable.jokolo.SetActive(_settingPanel.Takes(Jokolo));
}

BettingPlan PaiGowSceneController::GetBettingPlan() const {
  const auto phase = [this](PaiGowSpot spot, const char* name, int slot) {
    return BetPhase{.spot = spot,
                    .name = name,
                    .lastBetSlot = slot,
                    .enabled = _settingPanel.Takes(spot),
                    .lastBetFollowsAnte = spot != Ante};
  };
  return {.phases = {phase(Ante, "Ante", 0), phase(Fortune, "Fortune", 1),
                     phase(PushAceHigh, "Push Ace High", 2), phase(HighHand, "High Hand", 3),
                     phase(LowHand, "Low Hand", 4),
                     phase(EmperorChallenge, "Emperor's Challenge", 5),
                     phase(Insurance, "Insurance", 6), phase(Lucky8s, "Lucky 8s", 7),
                     phase(Jokolo, "Jokolo", 8)}};
}

void PaiGowSceneController::RequestStartGame(const Stakes& stakes) {
  ShowOfferedPays();
  _server.RequestStartGame(stakes, PaiGowSettings::Current(_settingPanel.Variant()));
}

Sequence PaiGowSceneController::AnimStartGame(PaiGowDeal deal) {
  co_await _cardController.AnimateStartGame(deal);
  if (_server.Options().variant == PaiGowPokerVariant::FaceUp) {
    co_await _cardController.ShowDealer(deal.dealerSetting.front, deal.dealerSetting.back);
  }
  co_await Beat(0.4);
  co_await AnimDealBets(deal);
  ShowUserHands();
  // The tip frames the two cards that the house way puts in front.
  if (_settingPanel.IsOn(PaiGowSettings::HouseWayTips())) {
    _cardController.MarkHands(deal.userHouseWay.front, true);
  }
  OfferSetting();
}

Sequence PaiGowSceneController::AnimDealBets(PaiGowDeal deal) {
  PaiGowPayoutTable& rows = _payoutTable;
  if (deal.emperor) {
    co_await RevealSideBet(EmperorChallenge, Light(rows.emperor, *deal.emperor),
                           "Emperor's Challenge");
  }
  if (deal.lucky8s) co_await RevealSideBet(Lucky8s, Light(rows.lucky8s, *deal.lucky8s), "Lucky 8s");
  if (deal.jokolo) co_await RevealSideBet(Jokolo, Light(rows.jokolo, *deal.jokolo), "Jokolo");
  if (deal.insurance) {
    co_await RevealSideBet(Insurance, Light(rows.insurance, *deal.insurance), "Insurance");
  }
}

Sequence PaiGowSceneController::RevealSideBet(PaiGowSpot spot, bool won, std::string name) {
  const SideBetReveal texts{spot, won ? name + " wins" : "", name + " loses"};
  co_await SpotTableScene::RevealSideBet(texts, SIDE_BET_REVEAL);
}

void PaiGowSceneController::OfferSetting() {
  _cardsArea.SetActive(true);
  _buttons.Show(SETTING_SLOTS, {Choice::Main("houseWay", "House Way", [this] { TakeHouseWay(); }),
                                Choice::Main("finish", "Finish", [this] { Finish(); })});
}

void PaiGowSceneController::OnCardPress(Vec2 finger) {
  _cardController.ResetHightLight();
  _dragged = _server.IsSetting() ? _cardController.UserCardAt(finger) : nullptr;
  if (_dragged) _grab = _dragged->GetNode().WorldPosition() - finger;
}

void PaiGowSceneController::OnCardDrag(Vec2 finger) {
  if (_dragged) _dragged->GetNode().SetWorldPosition(finger + _grab);
}

void PaiGowSceneController::OnCardRelease() {
  CardView* dragged = std::exchange(_dragged, nullptr);
  if (!dragged || !_server.IsSetting()) return;
  if (const CardView* target = _cardController.UserCardUnder(*dragged)) {
    const bool fromFront = CardUtils::HasCardID(dragged->ID(), _server.UserFront());
    const int front = fromFront ? dragged->ID() : target->ID();
    const int back = fromFront ? target->ID() : dragged->ID();
    if (_server.RequestSwap(front, back)) {
      _foulText.Dissmiss();
      ShowUserHands();
    }
  }
  _cardController.ArrangeUser(_server.UserFront(), _server.UserBack());
}

void PaiGowSceneController::TakeHouseWay() {
  _cardController.ResetHightLight();
  _foulText.Dissmiss();
  if (_server.RequestHouseWay()) {
    _cardController.ArrangeUser(_server.UserFront(), _server.UserBack());
    ShowUserHands();
  }
  OfferSetting();
}

void PaiGowSceneController::Finish() {
  _cardController.ResetHightLight();
  _dragged = nullptr;
  if (_server.RequestEndGame()) return _cardsArea.SetActive(false);
  _foulText.ShowCustom("Foul: the back hand must beat the front");
  OfferSetting();
}

void PaiGowSceneController::ShowUserHands() {
  _userFrontHand.ShowCustom(HandName(Joker::Rank(_server.UserFront())));
  _userBackHand.ShowCustom(HandName(Joker::Rank(_server.UserBack())));
}

void PaiGowSceneController::HideHands() {
  for (HandRankItem* item :
       {&_userFrontHand, &_userBackHand, &_dealerFrontHand, &_dealerBackHand}) {
    item->Dissmiss();
  }
  _foulText.Dissmiss();
  _rulePanel.SetActive(false);
}

void PaiGowSceneController::ShowRules(const PaiGowResult& result) {
  const PaiGowOptions& options = _server.Options();
  std::string text = "<b>Dealer: " + HouseWayName(options.houseWay) + "</b><br>" +
                     _server.Deal().dealerSetting.ProcessRule();
  if (const std::optional<PaiGowTrainVerdict>& train = result.train) {
    const char* verdict = train->isFoul ? "Foul" : train->isCorrect ? "Correct" : "Wrong";
    text += "<br><br><b>Your setting: " + std::string(verdict) + "</b> by " +
            HouseWayName(options.trainRule) + "<br>" + train->rule.ProcessRule();
    if (train->antesLost > 0) {
      text += "<br>The house way would have saved " + std::to_string(train->antesLost) +
              (train->antesLost == 1 ? " ante." : " antes.");
    }
  }
  _ruleText.SetText(text);
  _rulePanel.SetActive(true);
}

Sequence PaiGowSceneController::AnimEndGame(PaiGowResult result) {
  _foulText.Dissmiss();
  const HouseWaySetting& dealer = _server.Deal().dealerSetting;
  co_await _cardController.ShowDealer(dealer.front, dealer.back);
  if (result.useTieBreak) co_await _cardController.ShowExtraCards();
  _dealerFrontHand.ShowCustom(HandName(result.dealerFront));
  _dealerBackHand.ShowCustom(HandName(result.dealerBack));
  ShowRules(result);
  co_await Beat(1.5);
  if (!result.isUserQualified && !result.isVariantPush) {
    _foulText.ShowCustom("Foul hand");
    co_await Beat(1.2);
  }
  co_await ShowOutcome(MainResult(result.winMoney), MAIN_BETS);
  co_await Beat(1.5);
  Collect(MAIN_BETS);
  if (result.fortune) {
    co_await RevealSideBet(Fortune, Light(_payoutTable.fortune, *result.fortune), "Fortune");
  }
  if (result.pushAceHigh) {
    co_await RevealSideBet(PushAceHigh, Light(_payoutTable.pushAceHigh, *result.pushAceHigh),
                           "Push Ace High");
  }
  HideHands();
  co_await _cardController.AnimMoveAllCardToPot();
  CloseRound();
}

}  // namespace quenby
