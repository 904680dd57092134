// The Ultimate Texas Hold'em table in all its variants: decisions in, timed sequences out. The
// sequences that end a hand are in ultimate_texas_holdem_results.cpp.
#pragma once

#include <optional>

#include "app/widgets/rich_text_item.h"
#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_server.h"
#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_setting_panel.h"
#include "games/holdem_dealer/ultimate/ultimate_texts.h"
#include "games/holdem_dealer/ultimate/ultimate_views.h"
#include "table/scene/dealer_poker_scene.h"

namespace quenby {

class UltimateTexasHoldemClient : public BaseGameSceneUltimatePoker,
                                  private UltimateTexasHoldemServer::Client {
 public:
  explicit UltimateTexasHoldemClient(Node node);

 private:
  BettingPlan GetBettingPlan() const override;
  // With side bets alone the trips come first.
  void MarkOpeningSpot() override;
  void ExecuteChangeVariant() override;
  void ApplyOptions() override;
  void ShowVariantLook() override;
  bool HoldsOptions() const override;
  bool OffersJackpot() const override;
  void RequestStartGame(const Stakes& stakes) override;

  Sequence HandleStartGame(PokerVMStartGameModel model) override;
  Sequence HandleStartGameDjWild(WildCardHandRankInfos userHand, CardIds listDealerCard) override;
  Sequence HandleNextRound(CardHand userHand, int boardCount) override;
  void OfferDecision();
  Choice BetChoice(std::string name, const std::string& caption, int betCount);
  void ShowHint();

  Sequence HandleEndGame(UltimateGameResult game) override;
  Sequence HandleEndGameDjWild(DjWildGameResult game) override;
  Sequence AnimLastDecision();
  Sequence AnimUserHand(CardHand hand);
  Sequence AnimDealerHand(UltimateGameResult game);
  Sequence AnimShowdown(UltimateGameResult game);
  // After the ante's push, a loss comes without a pause of its own. A hand that pays losing odds
  // names them.
  Sequence AnimMainBets(CardHandCompareResult result, bool afterPush = false,
                        std::optional<CardHand> losingOdds = std::nullopt);
  Sequence AnimLosingOdds(CardHand hand);
  Sequence PayMainWins();
  Sequence AnimAntePush(CardHandCompareResult result);
  Sequence AnimBlind();
  Sequence AnimTrips();
  Sequence AnimBadBeat(CardHand beatenHand);
  Sequence AnimSixCardResult(UltimateGameResult game);
  Sequence AnimHoleCardBonus(HoleCardWinType winType);
  Sequence AnimBonus88(UltimateTexasHoldemBonus88WinType winType);
  void LightRow(HandPayoutSection& section, SpotId spot, const CardHand& hand);
  void ShowFold();
  Sequence AnimCleanUp(BaseCardController& cards);

  UltimateTexasHoldemVariant Variant() const { return _settingPanel.Variant(); }
  const UltimateVariantTexts& Texts() const { return GetVariantTexts(Variant()); }
  bool IsStaked(SpotId spot) const { return GetRound().StakeOn(spot) > 0; }
  bool HasWon(SpotId spot) const { return GetRound()[spot].Net() > 0; }
  // Of the hand as it was dealt, whatever the option says by now.
  bool IsSideBetOnlyHand() const { return !IsStaked(UltimateTexasHoldemBettingPhase::Ante); }

  UltimateTexasHoldemSettingPanel _settingPanel;
  UltimateTexasHoldemServer _server{*this};
  UltimateTexasHoldemChipController _chipController{GetNode()};
  UltimateTexasHoldemCardController _cardController{GetNode()};
  DjWildCardControllerInUltimateTexasHoldem _djWildCardController{GetNode()};
  RichTextItem _notQualifiedText{Find("notQualified")};
  UltimateTexasHoldemPayout _payoutTable{_payoutPanel};

  // From the deal until the first decision is due.
  bool _isDealing = false;
  bool _didShowRiverCard = false;
};

}  // namespace quenby
