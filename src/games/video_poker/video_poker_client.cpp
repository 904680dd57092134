#include "games/video_poker/video_poker_client.h"

#include <algorithm>
#include <array>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "cards/card_hand_ranker.h"
#include "games/video_poker/video_poker_pay_table.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum PokerHandType;

// More hands than this end with a dialog that sums up their wins.
constexpr int HANDS_WITHOUT_RESULTS = 3;
constexpr int RESULTS_FONT_SIZE = 45;
// The machine and its buttons come up from clear as the table opens; the buttons come up again,
// more quickly, each time they change for the next step of a round.
constexpr double OPENING_FADE = 1.5;
constexpr double BUTTON_FADE = 0.3;
// The win counter stands from a round's first winning hand until the next deal.
constexpr double WIN_PANEL_FADE = 0.5;

// The paying hands, best first, with their lines in the results dialog.
struct ResultLine {
  PokerHandType handType;
  const char* text;
};
constexpr std::array<ResultLine, 9> RESULT_LINES{{{RoyalFlush, "Royal Flush: "},
                                                  {StraightFlush, "Straight Flush: "},
                                                  {FourOfKind, "Four of a Kind: "},
                                                  {FullHouse, "Full House: "},
                                                  {Flush, "Flush: "},
                                                  {Straight, "Straight: "},
                                                  {ThreeOfKind, "Three of a Kind: "},
                                                  {TwoPair, "Two Pair: "},
                                                  {OnePair, "Jacks or Better: "}}};

void ReportHandType(PokerHandType handType) {
  StatReporterVideoPoker& stats = StatController::VideoPoker();
  switch (handType) {
    case RoyalFlush:
      return stats.ReportRoyalFlush(0);
    case StraightFlush:
      return stats.ReportStraightFlush();
    case FourOfKind:
      return stats.ReportFourOfKind();
    case FullHouse:
      return stats.ReportFullHouse();
    case Flush:
      return stats.ReportFlush();
    case Straight:
      return stats.ReportStraight();
    case ThreeOfKind:
      return stats.ReportThreeOfKind();
    case TwoPair:
      return stats.ReportTwoPair();
    case OnePair:
      return stats.ReportJacksOrBetter();
    default:
      return;
  }
}

int StoredHandCountIndex() {
  const int index = MyPlayerDataSaver::GetInt(PlayerPrefKey::VideoPokerHandIndex, 0);
  return std::clamp(index, 0, static_cast<int>(VIDEO_POKER_HAND_COUNTS.size()) - 1);
}

int StoredBetCount() {
  const int count = MyPlayerDataSaver::GetInt(PlayerPrefKey::VideoPokerBetCount, 1);
  return std::clamp(count, 1, VIDEO_POKER_MAX_CREDITS);
}

Decimal Bankroll() {
  return UserController::GetInstance().BankRoll();
}

}  // namespace

VideoPokerClient::VideoPokerClient(Node node)
    : BaseGameScene(node),
      _isQuenby(Utility::IsQuenbyApp()),
      _rebuyPanel(Find("rebuyPanel"),
                  [this](Decimal price, Decimal count) { OnBuy(price, count); }),
      _buttons(Find("actionBar"), [this](Decimal cost) { return CanAfford(cost); }) {
  SetController(_server, _settings);
  // The buttons, fading in, and the rebuy panel come a fifth of a second into the table.
  _opening = {.beforeChips = 0.2, .beforeMoney = 0, .beforeOpen = 0};
  Pace({&_cards, &_payTables});
  _cards.GetNode().SetAlpha(0);
  Fade(_cards.GetNode(), 1, OPENING_FADE);
  _cards.OnTap([this](int position) { OnClickCard(position); });
  // Chips that arrive between rounds, from a refill, an advert or the slot machine.
  using namespace MessengerDefine;
  for (const Event<> event :
       {OnUserMoneyChange, OnChangeBankroll, MessengerDefine::RequestGetMoneyAfterWatchAds}) {
    Listen(event, [this] { SyncCredits(); });
  }
  _currentHandCountIndex = StoredHandCountIndex();
  _currentHandCount = VIDEO_POKER_HAND_COUNTS[_currentHandCountIndex];
  _currentBetCreditCount = StoredBetCount();
  // A single-game edition plays the bankroll itself, a chip a credit. Elsewhere the credits bought
  // are held apart, and the wallet names the chips left beside them.
  if (_isQuenby) {
    GetNode().Set("walletCaption", std::string("Chips left"));
  } else {
    _server.SetCredits(Bankroll(), 1);
  }
  ApplyHandCount();
  ApplyCreditCount();
  ShowCredits();
  _moneyWinText.SetMoney(0);
  _moneyWinPanel.SetActive(false);
  _buttons.HideAll();
}

void VideoPokerClient::OnOpened() {
  _chipBetPanel.Dissmiss();
  // The pace of the machine can be set at any time, between rounds too.
  KeepSpeedInReach();
  SyncCredits();
  ShowEntryButtons();
  // They are the last of the machine to come up, with the rest of its fade.
  _buttons.FadeIn(OPENING_FADE - _opening.beforeChips);
  if (_isQuenby && AvailableCredits() == 0) _rebuyPanel.Show(0);
}

Decimal VideoPokerClient::AdvertReward() const {
  const Decimal gift = GameSetting::DEFAULT_ADS_MONEY;
  return AvailableCredits() == 0 || _isQuenby ? 2 * gift : gift;
}

void VideoPokerClient::RequestGetMoneyAfterWatchAds() {
  UserController& user = UserController::GetInstance();
  const bool isEmpty = AvailableCredits() == 0;
  const Decimal amount = AdvertReward();
  user.Credit(amount);
  // The rebuy panel, or the dialog below, tells the player of these chips, so the wallet does not.
  if (isEmpty) user.IncChipFromFreeBankroll(amount);
  StatController::ReportChipFromAds(_gameType, GetGameVariant(), amount);
  Messenger::Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
  if (!_isQuenby) {
    DialogManager::Show("You have received " + amount.ToString() + " credits", 0,
                        [this] { SyncCredits(); });
  }
}

void VideoPokerClient::SyncCredits() {
  if (IsGamePlaying() || _server.GetCurrentRound() != VideoPokerServer::Moment::Entry) return;
  if (!_isQuenby) {
    _server.SetCredits(Bankroll(), 1);
  } else {
    const Decimal price = _server.GetCreditPrice();
    const Decimal most = VideoPokerCreditsWithin(Bankroll(), price);
    if (AvailableCredits() > most) _server.SetCredits(most, price);
  }
  if (!_isSummaryOpen) ShowCredits();
}

Decimal VideoPokerClient::GetLaidBet() const {
  return _isQuenby ? AvailableCredits() * _server.GetCreditPrice() : Decimal();
}

void VideoPokerClient::ShowCredits(bool isWin) {
  _userCreditPanel.UpdateMoneyValue(AvailableCredits(), isWin);
}

bool VideoPokerClient::CanBet(int needed) {
  if (needed <= AvailableCredits()) return true;
  if (_isQuenby) {
    DialogManager::Show(
        "Not enough credit, please rebuy!", 0, [this] { _rebuyPanel.Show(AvailableCredits()); },
        true);
  } else {
    DialogManager::ShowNotEnoughMoneyIsolateVideoPoker();
  }
  return false;
}

void VideoPokerClient::ShowEntryButtons() {
  _isHolding = false;
  static const ButtonSlots SLOTS{"rebuy", "hands", "betOne", "betMax", "seePays", "deal draw"};
  std::vector<Choice> choices;
  // Credits are bought only between rounds: a purchase replaces the balance a round pays into.
  if (_isQuenby) {
    choices.push_back(
        {.name = "rebuy", .caption = "Rebuy", .action = [this] { OnClickShowRebuyButton(); }});
  }
  choices.push_back({.name = "hands",
                     .caption = "HAND: " + std::to_string(_currentHandCount),
                     .action = [this] { OnClickBetHandCount(); }});
  choices.push_back(
      {.name = "betOne", .caption = "Bet One", .action = [this] { OnClickBetCreditCount(); }});
  choices.push_back(
      {.name = "betMax", .caption = "Bet Max", .action = [this] { OnClickBetMax(); }});
  if (_currentHandCount > 1) {
    choices.push_back(
        {.name = "seePays", .caption = "See Pays", .action = [this] { OnClickSeePay(); }});
  }
  choices.push_back(Choice::Main("deal", "Deal", [this] { OnDealClick(); }));
  _buttons.Show(SLOTS, std::move(choices));
}

void VideoPokerClient::ShowHoldButtons() {
  _isHolding = true;
  ShowDrawButtons(true);
}

void VideoPokerClient::ShowDrawButtons(bool canDraw) {
  static const ButtonSlots SLOTS{"rebuy", "hands", "betOne", "betMax", "seePays", "deal draw"};
  std::vector<Choice> choices;
  if (_currentHandCount > 1) {
    choices.push_back(
        {.name = "seePays", .caption = "See Pays", .action = [this] { OnClickSeePay(); }});
  }
  if (canDraw) {
    // The draw takes the buttons away itself, a moment after its tap.
    Choice draw = Choice::Main("draw", "Draw", [this] { OnClickStartGame(); });
    draw.staysAtTap = true;
    choices.push_back(std::move(draw));
  }
  _buttons.Show(SLOTS, std::move(choices));
}

void VideoPokerClient::ApplyHandCount() {
  _cards.SetHandController(_currentHandCount);
  _cards.Current().Reset();
  _payTables.Update(_currentBetCreditCount, _currentHandCount);
}

void VideoPokerClient::ApplyCreditCount() {
  _currentCreditCountPanel.SetMoney(_currentBetCreditCount);
  _payTables.Update(_currentBetCreditCount, _currentHandCount);
}

void VideoPokerClient::OnClickBetHandCount() {
  const int next = (_currentHandCountIndex + 1) % static_cast<int>(VIDEO_POKER_HAND_COUNTS.size());
  if (CanBet(VIDEO_POKER_HAND_COUNTS[next] * _currentBetCreditCount)) {
    _currentHandCountIndex = next;
    _currentHandCount = VIDEO_POKER_HAND_COUNTS[next];
    ApplyHandCount();
    MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerHandIndex, next);
  }
  ShowEntryButtons();
}

void VideoPokerClient::OnClickBetCreditCount() {
  const bool wraps = _currentBetCreditCount == VIDEO_POKER_MAX_CREDITS;
  // Going back to one credit needs nothing.
  if (wraps || CanBet((_currentBetCreditCount + 1) * _currentHandCount)) {
    _currentBetCreditCount = wraps ? 1 : _currentBetCreditCount + 1;
    ApplyCreditCount();
    MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerBetCount, _currentBetCreditCount);
  }
  ShowEntryButtons();
}

void VideoPokerClient::OnClickBetMax() {
  if (CanBet(_currentHandCount * VIDEO_POKER_MAX_CREDITS)) {
    _currentBetCreditCount = VIDEO_POKER_MAX_CREDITS;
    ApplyCreditCount();
    MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerBetCount, _currentBetCreditCount);
  }
  ShowEntryButtons();
}

void VideoPokerClient::OnDealClick() {
  if (!CanBet(_currentHandCount * _currentBetCreditCount) ||
      !_server.CanDeal(_currentBetCreditCount, _currentHandCount)) {
    return ShowEntryButtons();
  }
  _server.RequestStartGame(_currentBetCreditCount, _currentHandCount);
  if (!IsGamePlaying()) ShowEntryButtons();
}

Sequence VideoPokerClient::AnimStartGame(CardIds listCard) {
  _isSummaryOpen = false;
  _buttons.HideAll();
  _gameResultPanel.HideAll();
  _cards.Current().Reset();
  _moneyWinText.SetMoney(0);
  _moneyWinPanel.SetActive(false);
  // The machine is cleared first; the stake leaves the credits as the new cards come.
  co_await Wait(0.15);
  co_await NextFrame();
  ShowCredits();
  co_await _cards.Current().ResetStartGame(listCard);
  co_await Beat(0.7);
  ShowHoldButtons();
  _buttons.FadeIn(BUTTON_FADE);
}

// A card takes taps from the moment it is dealt until the draw.
void VideoPokerClient::OnClickCard(int position) {
  if (_server.GetCurrentRound() != VideoPokerServer::Moment::Hold) return;
  SoundManager::PlayButtonTapSound();
  VideoPokerHandsController& hands = _cards.Current();
  const bool hold = !hands.Main().IsHeld(position);
  hands.Main().SetHeld(position, hold);
  hands.TriggerShowCardAtIndex(position, _server.GetListOriginCard().at(position), hold);
}

void VideoPokerClient::OnClickStartGame() {
  if (!_isHolding) return;
  _isHolding = false;
  std::vector<int> held = _cards.Current().Main().HeldPositions();
  _server.RequestHold(held);
  _step = AnimGamePlay(std::move(held));
}

Sequence VideoPokerClient::AnimGamePlay(std::vector<int> held) {
  VideoPokerHandsController& hands = _cards.Current();
  co_await NextFrame();
  hands.Main().SetEnableTouch(false);
  co_await Wait(0.1);
  // The pays stay in reach while the hands are drawn.
  _isDrawing = true;
  ShowDrawButtons();
  hands.Main().FoldUnheld();
  co_await Wait(0.2);

  std::array<int, RESULT_LINES.size()> counts{};
  int totalWin = 0;
  for (int index = 0; index < hands.HandCount(); ++index) {
    VideoPokerCardHand& hand = hands.Hand(index);
    const CardIds cards = _server.GetListCardOfHand();
    for (int position = 0; position < VideoPokerCardHand::CARDS; ++position) {
      if (std::ranges::count(held, position)) continue;
      hand.ShowCard(position, cards.at(position));
      co_await Beat(0.1);
    }
    co_await Beat(0.25);

    const VideoPokerHandResult result = _server.GetHandResult(cards);
    StatController::VideoPoker().ReportRound(0);
    if (result.winCredit == 0) {
      StatController::VideoPoker().ReportLose(0);
      co_await hand.ShowLose();
      co_await Beat(0.25);
      continue;
    }
    StatController::VideoPoker().ReportWin(0);
    ReportHandType(result.handType);
    const auto line = std::ranges::find(RESULT_LINES, result.handType, &ResultLine::handType);
    if (line != RESULT_LINES.end()) ++counts[line - RESULT_LINES.begin()];
    totalWin += result.winCredit;
    co_await hand.ShowWin(CardHandRanker::GetHighestCards(cards, result.hand));
    co_await Beat(0.75);
    hand.ShowResult(VideoPokerHandName(result.handType), result.handType, result.winCredit);
    co_await Beat(0.25);
    if (!_moneyWinPanel.IsActive()) {
      _moneyWinPanel.SetActive(true);
      _moneyWinPanel.SetAlpha(0);
      Fade(_moneyWinPanel, 1, WIN_PANEL_FADE * _speed);
    }
    _moneyWinText.UpdateMoneyValue(totalWin);
    co_await Beat(0.25);
  }
  co_await Beat(1);

  // The engine has paid the round: the chips it won or lost are in the bankroll now.
  for (const SpotId spot : GetRound().Spots()) MarkShown(spot);
  if (_currentHandCount > HANDS_WITHOUT_RESULTS && totalWin > 0) {
    std::string text;
    for (size_t line = 0; line < RESULT_LINES.size(); ++line) {
      if (counts[line] > 0) text += RESULT_LINES[line].text + std::to_string(counts[line]) + "\n";
    }
    text += "Total Win: " + std::to_string(totalWin);
    _isSummaryOpen = true;
    DialogManager::Show(
        text, 0,
        [this] {
          _isSummaryOpen = false;
          ShowCredits(true);
        },
        false, {}, RESULTS_FONT_SIZE);
    co_await Beat(1);
  } else {
    ShowCredits();
  }
  MyPlayerDataSaver::Save();
  // Settled, the round counts towards the rate prompt, and a won one asks for it; its close counts
  // it once more.
  RequestShowRatePanel(totalWin > 0);
  co_await AnimEndGame();
}

// The hands' own labels and the win counter tell the round; no banner follows them. The round
// closes as the entry buttons return, so that they take taps; its advert and rate prompt wait a
// moment after them.
Sequence VideoPokerClient::AnimEndGame() {
  co_await Beat(0.1);
  EndRound(false, true, false);
  const Decimal net = GetRound().Net();
  SyncCredits();
  _isDrawing = false;
  ShowEntryButtons();
  _buttons.FadeIn(BUTTON_FADE);
  co_await Beat(0.5);
  ShowAdsAfter(net);
  AnalManager::GetInstance().LogRoundEnd();
}

void VideoPokerClient::OnClickSeePay() {
  _payTables.ShowOverlay(!_payTables.IsOverlayShown());
  if (_isHolding) return ShowHoldButtons();
  _isDrawing ? ShowDrawButtons() : ShowEntryButtons();
}

void VideoPokerClient::OnClickShowRebuyButton() {
  if (!IsGamePlaying()) _rebuyPanel.Show(AvailableCredits());
  ShowEntryButtons();
}

void VideoPokerClient::OnBuy(Decimal price, Decimal count) {
  // Never from the deal to the round's end, when the credits are the round's own.
  if (IsGamePlaying() || _server.GetCurrentRound() != VideoPokerServer::Moment::Entry) return;
  _server.SetCredits(count, price);
  ShowCredits();
  UpdateBettingUI();
}

}  // namespace quenby
