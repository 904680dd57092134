#include "games/simple/hi_lo/hi_lo_views.h"

#include <array>

#include "app/sound/sound_manager.h"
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

// The winnings of a guess come up on the dealer's side and slide over to the player's, where the
// whole won so far then stands in their place.
Sequence HiLoChipController::AnimAddChipWin(Decimal winMoney, Decimal newWinMoneyOfUser) {
  const Vec2 dealerSide = PositionOf(_dealerWinPos);
  const Vec2 userSide = PositionOf(_userWinPos);
  // The winnings stand within the ring of what has been won, as any bet's chips do.
  const double room = _wonSpot.Size().x;
  const ChipList fresh = GetListChipFromMoney(winMoney);
  co_await Reveal(fresh, LayPile(dealerSide, fresh.size(), room));
  const double slide = _timeMoveChipBetweenDealerAndUser * _speed;
  for (ChipItem* chip : fresh) {
    Move(chip->GetNode(), chip->GetNode().Position() + (userSide - dealerSide), slide);
  }
  co_await Wait(slide);
  Remove(fresh);
  Remove(_listChipUserWin);
  _listChipUserWin = GetListChipFromMoney(newWinMoneyOfUser);
  co_await Reveal(_listChipUserWin, LayPile(userSide, _listChipUserWin.size(), room));
}

// A frame after the chips are set out of sight in their places: a long row shows one after
// another over a second, a chip's sound at most every tenth of a second, and a few show at once
// with one sound.
Sequence HiLoChipController::Reveal(ChipList chips, std::vector<ChipPose> poses) {
  SetTo(chips, poses);
  for (ChipItem* chip : chips) chip->GetNode().SetAlpha(0);
  co_await NextFrame();
  if (chips.empty()) co_return;
  if (chips.size() <= REVEALED_AT_ONCE) {
    SoundManager::GetInstance().PlayChipMove();
    for (ChipItem* chip : chips) chip->GetNode().SetAlpha(1);
    co_return;
  }
  const double time = _timeAnimShowChipListTrans * _speed;
  double lastSound = -_intervalPlaySoundChipList;
  for (size_t i = 0; i < chips.size(); ++i) {
    const double at = time * static_cast<double>(i) / static_cast<double>(chips.size());
    // A tween, so that a chip taken for something else meanwhile is left alone.
    Fade(chips[i]->GetNode(), 1, 0).Delay(at);
    if (at - lastSound < _intervalPlaySoundChipList) continue;
    lastSound = at;
    After(at, [] { SoundManager::GetInstance().PlayChipMove(); });
  }
  co_await Wait(time);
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
