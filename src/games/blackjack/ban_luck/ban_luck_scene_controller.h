// The Ban Luck table, where the player banks against five computer seats: the wager, the seats'
// betting and turns replayed from the hands the engine drew, the banker's turn, and each seat's
// settlement as the engine decided it.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "app/widgets/custom_slider.h"
#include "app/widgets/payout_section.h"
#include "games/blackjack/ban_luck/ban_luck_server.h"
#include "games/blackjack/ban_luck/ban_luck_views.h"
#include "games/blackjack/shared/spanish21_setting_panel.h"
#include "table/betting/button_group.h"
#include "table/scene/base_game_scene.h"

namespace quenby {

class BanLuckSceneController : public BaseGameScene, private BanLuckServer::Client {
 public:
  explicit BanLuckSceneController(Node node);

 private:
  void OnOpened() override;
  bool OffersJackpot() const override { return false; }

  // Only between rounds, so a refill never starts one over cards that lie on the table.
  void OpenWagerWhenIdle(bool isAfterAdvert = false);
  // After an advert's chips the selection opens afresh, in the middle of the new range.
  void OpenWager(bool isAfterAdvert = false);
  void StartRound(Decimal wager);
  Sequence AnimOpenWager(bool isAfterAdvert);
  // A developer's check of the seats' card rows: the ids 0 to 4 to each seat in turn.
  Sequence TestDeal();

  Sequence AnimStartGame(BanLuckStart start) override;
  Sequence AnimHandleHit(BanLuckHit hit) override;
  Sequence AnimCheckResponse(BanLuckComResult result, bool isFinish) override;
  Sequence AnimCheckAllResponse(BanLuckResults results) override;
  Sequence AnimEscape() override;

  Sequence AnimSeatsIn();
  Sequence AnimBettingStartGame();
  Sequence AnimComTurnStartGame();
  // The seats that were settled as the cards fell, then the banker's turn.
  Sequence AnimUserDontHaveBlackjackStartGame(BanLuckResults results);
  Sequence AnimPlayerSpecialHand(BanLuckResults results);
  // One seat revealed, or one of several settled in a row, with or without pauses between them.
  enum class SeatReveal { Alone, InARow, InARowWithPauses };
  Sequence AnimResultOfSeat(BanLuckComResult result, SeatReveal reveal);
  Sequence AnimShowResultOfAllCom(BanLuckResults results, bool hasPauses);
  Sequence CleanUpAndShowUIAfterGame();

  void OfferDecision();
  void Decide(const std::function<void()>& request);
  void ShowRevealButtons(bool willShow);
  // Every seat still to be settled lit, the others dimmed.
  void LightOpenSeats();
  void BlackoutAllSeat();
  void ReportSeatResult(BanLuckHandCompareResult result) const;

  Spanish21SettingPanel _settingPanel{BlackjackKeySet::Spanish21};
  BanLuckServer _server{*this};
  BanLuckCardController _cardController{GetNode()};
  BanLuckChipController _chipController{GetNode()};
  // Views do not move, so they stand in a deque.
  std::deque<BanLuckComputerSeat> _seats;
  HandRankItem _userHandRank{Find("userHand")};
  RichTextItem _indicator{Find("indicator")};
  BanLuckComTurnTextAnimation _computerTextTurnAnim{Find("waitingText")};
  ButtonGroup _buttons;
  CustomSlider _wagerSlider{Find("wagerSlider")};
  Node _wagerPanel = Find("wagerPanel");
  RichTextItem _wagerPrompt{Find("wagerPrompt")};
  Task _openingWager;
  Node _testDealButton = Find("testDeal");
  Task _testDeal;
  bool _hasTestCards = false;
  PayoutPanelController _payoutPanel{Find("payoutPanel")};
  PayoutSection<std::string> _pays;

  Decimal _lastBetMoney;
  // How fast the seats take their turns, from the stored setting.
  int _computerPlaySpeed = 2;
  // Where the player last moved the slider, as a share of the most that could be wagered then.
  std::optional<Decimal> _lastWagerShare;
  // A twelfth of the bankroll as the wager was opened, to the cent and beyond.
  Decimal _mostWager = 1;
  // While the table itself sets the slider.
  bool _isSettingWager = false;
  // From the opening of the wager selection until a round starts.
  bool _isIdle = false;
  bool _isWaitingStartHand = false;
  // Chosen in the pause between hands; cleared as every round is cleared away.
  bool _isRebetting = false;
};

}  // namespace quenby
