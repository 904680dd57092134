// The Red Dog table: the ante in, two cards, and on a spread a raise of up to the ante on a slider
// before the third card falls inside or out.
#pragma once

#include <optional>

#include "app/widgets/custom_slider.h"
#include "app/widgets/hand_rank_item.h"
#include "app/widgets/payout_section.h"
#include "games/simple/red_dog/red_dog_server.h"
#include "table/cards/base_card_controller.h"
#include "table/chips/base_chip_controller.h"
#include "table/scene/spot_table_scene.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

// The three places of the CardRow `cards`: the first two cards on the outside, the third between.
class RedDogCardController : public BaseCardController {
 public:
  explicit RedDogCardController(Node scene);

  // Deals the next card of the row to its right; the row centres itself again as it lands.
  Sequence DealCard(int card);
  // Every place of the row stands ready for a hand.
  void ShowWholeRow();

 private:
  Node _row;
  std::vector<Node> _places;
};

class RedDogSceneController : public SpotTableScene, private RedDogServer::Client {
 public:
  explicit RedDogSceneController(Node node);

  // What the label says of two cards: "Duplicated", "No card spread" or the cards between them.
  static std::string SpreadText(std::optional<int> spread);

 private:
  enum class Ending { Spread, Push, Pair };

  BettingPlan GetBettingPlan() const override {
    // Last Bet lays again what was last laid, also chips taken back before a deal. No deal is told
    // to the analytics as a game started.
    return {
        .phases = {{.spot = _ante, .name = "Ante", .lastBetSlot = 0, .lastBetFollowsLaid = true}},
        .dealDelay = 0,
        .clearPause = 1,
        .lastBetPause = 0.5,
        .offersRebet = false,
        .startLog = BettingPlan::StartLog::Never};
  }
  void RequestStartGame(const Stakes& stakes) override;

  // The engine answers at once; the table plays what it was told once the call returns.
  Sequence HandleStartGame(int card0, int card1, Decimal ante) override;
  Sequence HandlePush() override;
  Sequence HandleDuplicate(RedDogThirdCard third) override;
  Sequence HandleConsecutiveCard(RedDogThirdCard third, int spreadCount) override;

  Sequence AnimDeal();
  Sequence AnimThirdCard();
  Sequence AnimAddChipWin(int factor);
  Sequence AnimPair();
  Sequence AnimPush();
  Sequence AnimRestart();
  void OfferRaise();
  void ShowRaiseChoices(Decimal raise);
  void Decide(Decimal raise);
  void HideRaise();

  static constexpr RedDogBettingPhase _ante = RedDogBettingPhase::Ante;

  BaseSettingPanel _settingPanel;
  RedDogServer _server{*this};
  BaseChipController _chipController;
  RedDogCardController _cardController{GetNode()};
  HandRankItem _outcomeLine{Find("outcomeLine")};
  Node _raisePanel = Find("raisePanel");
  Node _mask = Find("raiseMask");
  CustomSlider _raiseSlider{Find("raiseSlider")};
  PayoutSection<int> _spreadPays;
  int _card0 = 0;
  int _card1 = 0;
  RedDogThirdCard _third;
  Ending _ending = Ending::Spread;
  bool _isDealt = false;
};

}  // namespace quenby
