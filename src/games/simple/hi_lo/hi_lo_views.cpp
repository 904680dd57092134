#include "games/simple/hi_lo/hi_lo_views.h"

#include <array>

#include "cards/card_utils.h"

namespace quenby {
namespace {

// The felt's chips reach a million million, and no further.
std::vector<Decimal> HiLoChipLadder() {
  return {1, 5, 10, 25, 100, 1'000, 1'000'000, Decimal::Pow10(9), Decimal::Pow10(12)};
}

constexpr int LOWEST_FACE_UP = 2;
constexpr int HIGHEST_FACE_UP = 12;

PayTable<int> MultiplierRows() {
  std::vector<PayTable<int>::Row> rows;
  for (int point = LOWEST_FACE_UP; point <= HIGHEST_FACE_UP; ++point) {
    rows.push_back({point, HiLoServer::GetPayOutHigh(point)});
  }
  return PayTable<int>(std::move(rows));
}

}  // namespace

std::string MultiplierText(Decimal multiplier) {
  return "x" + multiplier.Trimmed().ToString();
}

HiLoCardController::HiLoCardController(Node scene)
    : BaseCardController(scene),
      _faceUpCardPos(scene.Find("faceUpCard")),
      _faceDownCardPos(scene.Find("faceDownCard")) {}

Sequence HiLoCardController::ShowAt(int id, Node place, CardView*& holder) {
  holder = &DealCard(id, place);
  co_await Wait(_timeCardMove * _speed);
  holder->AnimFlipCard();
}

Sequence HiLoCardController::Burn(CardView& card) {
  const CardViews burnt{&card};
  MoveListCardToPot(burnt, Swept::OnLanding);
  co_await Wait(_timeCardMove * _speed);
}

Sequence HiLoCardController::AnimStartGame(CardIds listCardFaceUp) {
  co_await AnimNewFaceUpCard(std::move(listCardFaceUp));
  co_await DealCardFaceDown();
}

// Each card is in sight a while from its turn, the face-up card too.
Sequence HiLoCardController::AnimNewFaceUpCard(CardIds listCardFaceUp) {
  for (size_t i = 0; i < listCardFaceUp.size(); ++i) {
    co_await ShowAt(listCardFaceUp[i], _faceUpCardPos, _faceUpCard);
    co_await Wait(_timeSeeCard * _speed);
    if (i + 1 < listCardFaceUp.size()) co_await Burn(*std::exchange(_faceUpCard, nullptr));
  }
}

Sequence HiLoCardController::DealCardFaceDown() {
  // The id is replaced before the card is turned.
  _faceDownCard = &DealCard(0, _faceDownCardPos);
  co_await Wait(_timeCardMove * _speed);
}

// The deciding card is left turning: the table names it while it turns.
Sequence HiLoCardController::AnimDealListCardFaceDown(CardIds listCard) {
  if (listCard.empty() || !_faceDownCard) co_return;
  _faceDownCard->SetID(listCard[0]);
  _faceDownCard->AnimFlipCard();
  co_await Wait(_timeSeeCard * _speed);
  for (size_t i = 1; i < listCard.size(); ++i) {
    co_await Burn(*_faceDownCard);
    co_await ShowAt(listCard[i], _faceDownCardPos, _faceDownCard);
    if (i + 1 < listCard.size()) co_await Wait(_timeSeeCard * _speed);
  }
}

Sequence HiLoCardController::AnimShowFaceDownCard(int id) {
  if (!_faceDownCard) co_return;
  _faceDownCard->SetID(id);
  co_await _faceDownCard->AnimFlipCard();
}

Sequence HiLoCardController::MoveFaceUpCardToTrap() {
  if (!_faceUpCard) co_return;
  const CardViews discarded{std::exchange(_faceUpCard, nullptr)};
  co_await MoveListCardToPot(discarded, Swept::OnLanding);
}

Sequence HiLoCardController::MoveFaceDownCardToFaceUp() {
  if (!_faceDownCard) co_return;
  _faceUpCard = std::exchange(_faceDownCard, nullptr);
  MoveCardToPos(*_faceUpCard, _faceUpCardPos);
  co_await Wait(_timeCardMove * _speed);
}

HiLoChipController::HiLoChipController(Node scene)
    : BaseChipController(scene, {{HiLoBettingPhase::Ante, "anteSpot"}}),
      _dealerWinPos(scene.Find("dealerWinPile")),
      _userWinPos(scene.Find("userWinPile")),
      _wonSpot(scene.Find("wonSpot")) {
  SetLadder(HiLoChipLadder());
  // The ante's chips set off a tenth of a second apart, and give way to one pile as they land.
  (*this)[HiLoBettingPhase::Ante].SetPace(BetPace::TenthApart());
}

Sequence HiLoChipController::AnimAddChipWin(Decimal winMoney, Decimal newWinMoneyOfUser) {
  const Vec2 dealerSide = PositionOf(_dealerWinPos);
  const Vec2 userSide = PositionOf(_userWinPos);
  // The winnings stand within the ring of what has been won, as any bet's chips do.
  const double room = _wonSpot.Size().x;
  if (winMoney >= 1) {
    const ChipList fresh = AddChip(DealerPos(), dealerSide, winMoney, 0, MAX_CHIP_PER_PILE, room);
    co_await Wait(FlightTime(fresh.size()) + 0.3 * _speed);
    const double slide = _timeMoveChipBetweenDealerAndUser * _speed;
    for (ChipItem* chip : fresh) {
      Move(chip->GetNode(), chip->GetNode().Position() + (userSide - dealerSide), slide);
    }
    co_await Wait(slide);
    Remove(fresh);
  }
  Remove(_listChipUserWin);
  _listChipUserWin = GetListChipFromMoney(newWinMoneyOfUser);
  SetTo(_listChipUserWin, LayPile(userSide, _listChipUserWin.size(), room));
}

void HiLoChipController::Reset() {
  _listChipUserWin.clear();
  BaseChipController::Reset();
}

HiLoPayoutTable::HiLoPayoutTable(PayoutPanelController& panel)
    : _rows(panel, "Higher · Lower", MultiplierRows(), CardUtils::GetCardNameFromRank, "") {
  for (int point = LOWEST_FACE_UP; point <= HIGHEST_FACE_UP; ++point) {
    _rows.Item(point).SetPayText(MultiplierText(HiLoServer::GetPayOutHigh(point)) + " · " +
                                 MultiplierText(HiLoServer::GetPayOutLow(point)));
  }
}

}  // namespace quenby
