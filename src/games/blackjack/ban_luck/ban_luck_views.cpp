#include "games/blackjack/ban_luck/ban_luck_views.h"

#include <algorithm>
#include <map>

#include "app/constants/game_setting.h"
#include "app/sound/audio_name.h"
#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

using enum BLHandRank;

std::string RankText(const BanLuckHandInfo& hand) {
  const std::map<BLHandRank, std::string> names{
      {Bust, "Busted"}, {FiveDragon, "Five Dragon"}, {BanLuck, "Ban Luck"}, {BanBan, "Ban Ban"}};
  const auto name = names.find(hand.handRank);
  return name != names.end() ? name->second : "Point: " + std::to_string(hand.point);
}

std::string SeatName(std::string_view prefix, int seat) {
  return std::string(prefix) + std::to_string(seat);
}

}  // namespace

BanLuckComputerSeat::BanLuckComputerSeat(Node node, int comID, std::function<void(int)> onReveal)
    : BaseUiController(std::move(node)), _comID(comID) {
  _revealButton = OnClick(SeatName("reveal", comID), [this, onReveal] { onReveal(_comID); });
  _name.SetText(GameSetting::LIST_PLAYER_NAME.at(comID));
  for (size_t i = 0; i < _listCards.size(); ++i) {
    _images[i] = Find("image" + std::to_string(i));
    _listCards[i] = &CardView::Create(_images[i].Find("cardPlace"));
  }
  Reset();
}

void BanLuckComputerSeat::Reset() {
  _bet = "\nBet: ";
  _point = "\nPoint ";
  _cards = "\nCard: ";
  UpdateData();
  _revealButton.SetActive(false);
  _result.Dissmiss();
  _specialHandItem.Dissmiss();
  // A seat dimmed in the last round brightens again as it comes back.
  DoNormalEffect();
  for (size_t i = 0; i < _listCards.size(); ++i) {
    _images[i].SetActive(false);
    _listCards[i]->SetCardBack();
  }
}

void BanLuckComputerSeat::ShowBet(Decimal money) {
  _bet = "\nBet: " + Utility::ConvertMoneyNormal(money);
  UpdateData();
}

void BanLuckComputerSeat::ShowCards(const BanLuckHandInfo& hand, size_t shown, bool isRevealed) {
  _cards = "\nCard: " + std::to_string(shown);
  for (size_t i = 0; i < std::min(shown, _listCards.size()); ++i) {
    _images[i].SetActive(true);
    _listCards[i]->SetID(hand.cards.at(i));
    if (i == 0 || isRevealed) _listCards[i]->ShowNoAnim();
  }
  // A shown seat's rank stands out in the markup's plain red.
  if (isRevealed) _point = "\n<color=#FF0000>" + RankText(hand) + "</color>";
  UpdateData();
}

void BanLuckComputerSeat::ShowResult(BanLuckHandCompareResult result) {
  constexpr const char* WORDS[] = {"You win", "You lose", "Push"};
  _result.ShowCustom(WORDS[static_cast<int>(result)]);
}

Sequence BanLuckComputerSeat::ShowSpecialHandItem(BanLuckHandInfo hand) {
  std::string text;
  if (hand.handRank == FreeHand) text = "Free Hand";
  if (hand.handRank == FiveDragon) {
    text = hand.point == 21 ? "Five Dragon 21 points x3 bet" : "Five Dragon x2 bet";
  }
  if (hand.handRank == BanLuck) text = "Ban-Luck x2 bet";
  if (hand.handRank == BanBan) text = "Ban-Ban x3 bet";
  if (text.empty()) co_return;
  co_await Wait(0.2 * _speed);
  // The words type themselves in while the seat waits.
  _specialHandItem.ShowCustomTextAnim1(text, 1);
  co_await Wait(1 * _speed);
}

void BanLuckComputerSeat::UpdateData() {
  _infoText.Set("markup", _bet + _point + _cards);
}

void BanLuckComTurnTextAnimation::AnimWaiting() {
  SetActive(true);
  if (!_loop.IsRunning()) _loop = Loop();
}

// A cycle a second at a rate of 1: no dot, then one, two and three.
Sequence BanLuckComTurnTextAnimation::Loop() {
  for (int dots = 0;; dots = (dots + 1) % 4) {
    _text.SetText("Players are drawing" + std::string(dots, '.'));
    co_await Wait(0.25 / _rate);
  }
}

BanLuckCardController::BanLuckCardController(Node scene)
    : BaseCardController(scene), _bankerRow(scene.Find("dealerCards")) {
  _sweepGap = 0.25;
  _dealsEvenly = false;
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    _seatRows.push_back(scene.Find(SeatName("seat", seat) + "Cards"));
  }
}

Sequence BanLuckCardController::AnimateStartGame(std::vector<CardIds> seatCards,
                                                 CardIds bankerCards,
                                                 std::function<void(int)> onSeatDealt) {
  _listUserCard.clear();
  for (CardViews& cards : _listComCard) cards.clear();
  const double gap = _timeCardMove * 0.25;
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    const CardIds firstTwo(seatCards.at(seat).begin(), seatCards.at(seat).begin() + 2);
    co_await DealRow(_listComCard[seat], firstTwo, _seatRows[seat], gap);
    onSeatDealt(seat);
  }
  for (size_t i = 0; i < bankerCards.size(); ++i) {
    CardView& card = GetCard(bankerCards[i]);
    card.MoveToPos(BankerPlace(i, bankerCards.size()), _timeCardMove * _speed, _bankerRow);
    _listUserCard.push_back(&card);
    co_await Wait(_timeCardMove * 0.5 * _speed);
  }
}

Sequence BanLuckCardController::ShowUserCard() {
  co_await NextFrame();
  CardViews faceDown;
  for (CardView* card : _listUserCard) {
    if (card->IsCardBack()) faceDown.push_back(card);
  }
  co_await FlipCards(faceDown, 0.2);
}

// A drawn card lands half a pitch right of its place; then the whole row closes up by half a
// pitch, which keeps it centred, and the new card turns.
Sequence BanLuckCardController::DealUserCard(int id) {
  const size_t count = _listUserCard.size() + 1;
  CardView& card = GetCard(id);
  card.GetNode().BringToFront();
  const Vec2 halfPitch{_bankerRow.Get("pitch").AsDouble() / 2, 0};
  card.MoveToPos(BankerPlace(count - 1, count) + halfPitch, _timeCardMove * _speed, _bankerRow);
  _listUserCard.push_back(&card);
  co_await Wait(_timeCardMove * _speed);
  for (size_t i = 0; i < count; ++i) {
    Move(_listUserCard[i]->GetNode(), BankerPlace(i, count), 0.1 * _speed);
  }
  co_await Wait(0.1 * _speed);
  co_await ShowUserCard();
}

// The banker's row stays centred on its place.
Vec2 BanLuckCardController::BankerPlace(size_t index, size_t count) const {
  const double pitch = _bankerRow.Get("pitch").AsDouble();
  const Vec2 middle = _bankerRow.WorldPosition() - GetNode().WorldPosition();
  return middle + Vec2{pitch * (static_cast<double>(index) - (count - 1.0) / 2), 0};
}

void BanLuckCardController::Reset() {
  BaseCardController::Reset();
  for (CardViews& cards : _listComCard) cards.clear();
}

void BanLuckCardController::DealCardToComputer(int seat, int id) {
  _listComCard.at(seat).push_back(
      &DealCard(id, PlacesOf(_seatRows[seat]).at(_listComCard[seat].size())));
}

// Every card of the pool in turn, whether it lay on the table in this hand or not, and a pause.
Sequence BanLuckCardController::AnimMoveAllCardToPotBanLuck() {
  _listUserCard.clear();
  for (CardViews& cards : _listComCard) cards.clear();
  const CardViews pool = Pool();
  for (CardView* card : pool) {
    if (std::ranges::find(CardsOnTable(), card) != CardsOnTable().end()) {
      CardViews alone(1, card);
      co_await MoveListCardToPot(alone, Swept::Stay);
    } else {
      // A card that is not out this hand is heard going to the tray as well.
      SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_DEAL);
      co_await Wait(_timeCardMove * _sweepGap * _speed);
    }
  }
  co_await Wait(1 * _speed);
  EmptyTray();
}

Sequence BanLuckCardController::AnimShowComputerCard(int seat) {
  co_await FlipCards(_listComCard.at(seat), 0.2);
  co_await Wait(0.2 * _speed);
}

namespace {

constexpr double TIME_SEAT_CHIP_MOVE = 0.3;
constexpr double TIME_SEAT_CHIP_GAP = 0.07;
constexpr size_t SEAT_PILE_CHIPS = 6;

BaseChipController::SpotNames SeatSpots() {
  static const std::array<std::string, BAN_LUCK_MAX_COM> NAMES{"seat0Bet", "seat1Bet", "seat2Bet",
                                                               "seat3Bet", "seat4Bet"};
  BaseChipController::SpotNames spots;
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    spots.emplace_back(static_cast<BanLuckSpot>(seat), NAMES[seat]);
  }
  return spots;
}

}  // namespace

// The seats stack their chips in fewer denominations than the chip bar offers, six at most.
BanLuckChipController::BanLuckChipController(Node scene) : BaseChipController(scene, SeatSpots()) {
  SetLadder({1, 5, 10, 25, 100, 1'000, 1'000'000, Decimal::Pow10(9), Decimal::Pow10(12)});
  SetMostChips(SEAT_PILE_CHIPS);
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    _seatStacks.push_back(scene.Find(SeatName("seat", seat) + "Chips"));
  }
  SetSpeed(1);
}

void BanLuckChipController::SetSpeed(double speed) {
  BaseChipController::SetSpeed(speed);
  _tableSpeed = _speed;
  // The chips' own clock stays at normal speed, so that only these gaps follow the table.
  BaseChipController::SetSpeed(1);
  // Every chip is heard as it sets off.
  const FlightPace pile{.before = Clock::FRAME_TIME,
                        .between = TIME_SEAT_CHIP_GAP * _tableSpeed,
                        .after = TIME_SEAT_CHIP_MOVE,
                        .throttled = false};
  // A multiplied bet's further piles fly in together, each pile's chips one after another.
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    (*this)[static_cast<BanLuckSpot>(seat)].SetPace({.flight = pile, .stacksTogether = true});
  }
  SetPace({.win = pile, .winWait = 0});
}

void BanLuckChipController::AddChipBetComputer(int seat, Decimal money) {
  (*this)[static_cast<BanLuckSpot>(seat)].Add(SeatPos(seat), money);
}

void BanLuckChipController::AddChipBetAdditionalComputer(int seat, Decimal money, int factor) {
  (*this)[static_cast<BanLuckSpot>(seat)].AddStacks(SeatPos(seat), money, factor - 1);
}

void BanLuckChipController::AddChipWinComputer(int seat, Decimal money) {
  (*this)[static_cast<BanLuckSpot>(seat)].Pay(StartPos(), money);
}

// A seat's chips leave from the top, a third of a flight apart, each heard as it sets off and,
// on its way to the banker, ringing as it lands.
void BanLuckChipController::MoveChipOfSeatTo(int seat, Vec2 pos, bool isChipWin) {
  const double flight = TIME_SEAT_CHIP_MOVE * _tableSpeed;
  LeaveAtPace((*this)[static_cast<BanLuckSpot>(seat)].Take(), pos, isChipWin,
              {.before = 0,
               .between = flight / 3,
               .after = flight,
               .throttled = false,
               .ringsAsLands = true});
}

void BanLuckChipController::MoveChipOfSeatToOwner(int seat) {
  MoveChipOfSeatTo(seat, SeatPos(seat), false);
}

void BanLuckChipController::MoveChipOfSeatToUser(int seat) {
  MoveChipOfSeatTo(seat, StartPos(), true);
}

}  // namespace quenby
