/*
 * Lends out a table's cards from a pool and flies them from shoe to place to tray. GetCard takes a
 * hidden card of _listCard, or makes one, and enters it in _onTable; MoveListCardToPot moves it to
 * _inTray as it sets off; Sweep hides it, which frees it for the next GetCard. The player's and
 * the dealer's lists only point at the same cards, so a pointer kept after a sweep may soon show
 * another card. Times are multiplied by _speed, so a larger value is slower.
 */
#include "table/cards/base_card_controller.h"

#include <algorithm>
#include <utility>

#include "app/constants/messenger_define.h"
#include "app/widgets/card_sprites.h"

namespace quenby {
namespace {

// How much higher each swept card lies in the tray than the one before it, up to the highest step
// that keeps a card within the tray's picture; a long sweep piles its last cards on that one.
constexpr double TRAY_STEP = 2.5;
// Eleven steps of 2.5 make 27.5, so the twelfth card of a sweep and those after it lie at the same
// height.
constexpr double TRAY_TOP_STEP = 11 * TRAY_STEP;

// Each id marks one card only, since a shoe of several decks repeats them.
void Mark(CardView& card, CardIds& ids, bool isWin) {
  // A match uses its id up: with an id listed once and two cards that bear it, the first is framed
  // and the second dimmed.
  const auto id = std::ranges::find(ids, card.ID());
  if (id == ids.end()) return card.DoBlackoutEffect(true);
  ids.erase(id);
  card.DoHightLightEffect(isWin);
}

}  // namespace

CardViews operator+(CardViews first, const CardViews& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

CardViews Slice(const CardViews& cards, size_t first, size_t count) {
  return {cards.begin() + std::min(first, cards.size()),
          cards.begin() + std::min(first + count, cards.size())};
}

std::vector<Node> PlacesOf(Node row) {
  std::vector<Node> places = row.Children();
  std::erase_if(places, [](const Node& child) { return child.Name() != "place"; });
  return places;
}

BaseCardController::BaseCardController(Node scene) : BaseUiController(scene.Find("cardLayer")) {
  const auto fillShoe = [back = Find<Image>("shoeBack")] {
    back.SetPicture(CardsSpriteHolder::GetCardSprite(-1, true));
  };
  fillShoe();
  Listen(MessengerDefine::OnChangeCardBack, fillShoe);
}

void BaseCardController::SetSpeed(double speed) {
  BaseUiController::SetSpeed(speed);
  for (CardView* card : _listCard) card->SetSpeed(CardSpeed());
}

Sequence BaseCardController::AnimMoveAllCardToPot() {
  _listUserCard.clear();
  _listDealerCard.clear();
  CardViews shown;
  // Picked from the pool, so the cards leave in the order they were made, not the order dealt, and
  // those already in the tray set off again with the rest.
  for (CardView* card : _listCard) {
    if (std::ranges::count(_onTable, card) + std::ranges::count(_inTray, card) != 0) {
      shown.push_back(card);
    }
  }
  co_await MoveListCardToPot(shown, _sweepsAtPace ? _timeCardMove * _speed : _timeCardMove,
                             Swept::Stay);
  // By default, at speed 1, the last card's gap of 0.175 and this 0.25 make 0.425 seconds, so its
  // move of 0.35 ends before the tray is emptied.
  co_await Wait(_sweepLinger * _speed);
  EmptyTray();
}

Sequence BaseCardController::MoveListCardToPot(CardViews listCard, double timeMove, double gap,
                                               Swept swept, Node to) {
  // Takes the whole list off the books before the first wait, and drops cards already swept or
  // listed twice. A card waiting its turn is then on neither list, so a second sweep started
  // meanwhile passes over it.
  std::erase_if(listCard, [this](CardView* card) {
    return !std::erase(_onTable, card) && !std::erase(_inTray, card);
  });
  double rise = 0;
  for (CardView* card : listCard) {
    _inTray.push_back(card);
    const Node node = card->GetNode();
    node.BringToFront();
    // A card keeps its frame or its shade on the way, and lands face down to fade back to normal.
    auto landed = [this, card, swept] {
      card->SetID(card->ID());
      card->DoNormalEffect(true);
      if (swept == Swept::OnLanding) Sweep(*card);
    };
    if (to) {
      card->MoveToPos(to, timeMove, std::move(landed));
    } else {
      // In the tray each card lies a step above the one before, so the pile shows its edges.
      card->MoveToPos(node.PositionOf(_trapPos) - Vec2{0, rise}, timeMove, _trapPos,
                      std::move(landed));
      rise = std::min(rise + TRAY_STEP, TRAY_TOP_STEP);
    }
    co_await Wait(gap);
  }
  if (swept != Swept::Together) co_return;
  for (CardView* card : listCard) {
    // The waits let other calls in: a card that EmptyTray or Reset took away meanwhile may already
    // be dealt again, and must not be hidden here.
    if (std::ranges::count(_inTray, card) != 0) Sweep(*card);
  }
}

void BaseCardController::EmptyTray() {
  for (CardView* card : CardViews(_inTray)) Sweep(*card);
}

void BaseCardController::Sweep(CardView& card) {
  card.StopAll();
  card.SetActive(false);
  std::erase(_inTray, &card);
}

void BaseCardController::ResetHightLight() {
  for (CardView* card : _onTable) card->DoNormalEffect(true);
}

void BaseCardController::FadeOutUserCard(bool doAnim) {
  for (CardView* card : _listUserCard) card->DoBlackoutEffect(doAnim);
}

void BaseCardController::Reset() {
  StopAll();
  for (CardView* card : _listCard) card->SetActive(false);
  _onTable.clear();
  _inTray.clear();
  _listUserCard.clear();
  _listDealerCard.clear();
}

CardView& BaseCardController::GetCard(int id) {
  // A reused card still has its last look, so its alpha, speed, shade and position are set anew
  // below. The pool holds pointers, so growing it leaves those in the other lists valid.
  const auto free = std::ranges::find_if_not(_listCard, &CardView::IsActive);
  CardView& card =
      free != _listCard.end() ? **free : *_listCard.emplace_back(&CardView::Create(GetNode()));
  card.SetActive(true);
  card.GetNode().SetAlpha(1);
  card.SetSpeed(CardSpeed());
  card.SetFlat(_flatCards);
  card.SetID(id);
  card.DoNormalEffect(!_flatCards);
  card.GetNode().PlaceAt(_holePos);
  card.GetNode().BringToFront();
  _onTable.push_back(&card);
  return card;
}

void BaseCardController::MoveCardToPos(CardView& card, Node place, bool atPace) {
  const double time = atPace ? _timeCardMove * _speed : _timeCardMove;
  card.MoveToPos(place, time);
  // The card still turns and takes the place's size on the usual curve.
  if (_dealsEvenly) {
    card.Move(card.GetNode(), card.GetNode().PositionOf(place), time).SetEase(Ease::Linear);
  }
}

// Leaves the player's and the dealer's lists alone: the caller must drop its own pointer, or it
// will follow the card into its next deal.
void BaseCardController::Release(CardView& card) {
  card.SetActive(false);
  std::erase(_onTable, &card);
}

CardView& BaseCardController::DealCard(int id, Node place, bool atPace) {
  CardView& card = GetCard(id);
  MoveCardToPos(card, place, atPace);
  return card;
}

Sequence BaseCardController::DealRow(CardViews& list, CardIds ids, Node row, double gap,
                                     bool atPace) {
  const std::vector<Node> places = PlacesOf(row);
  for (const int id : ids) {
    // The list's length picks the place, so a row with two cards goes on at the third, and at()
    // throws when the places run out. The list is held by reference across the waits and must
    // outlive the deal.
    list.push_back(&DealCard(id, places.at(list.size()), atPace));
    co_await Wait(gap * _speed);
  }
}

Sequence BaseCardController::FlipCards(CardViews cards, double gap) {
  // Filtering first means that cards already face up cost no gap, and that back() is the last one
  // to turn.
  std::erase_if(cards, [](const CardView* card) { return !card->IsCardBack(); });
  for (CardView* card : cards) {
    card->AnimFlipCard();
    if (card != cards.back()) co_await Wait(gap * _speed);
  }
}

Sequence BaseCardController::DealBothRows(CardIds listUserCard, Node userRow,
                                          CardIds listDealerCard, Node dealerRow) {
  constexpr double DEAL_GAP = 0.1, ROW_GAP = 0.3, FLIP_GAP = 0.2;
  co_await DealRow(_listUserCard, std::move(listUserCard), userRow, DEAL_GAP);
  co_await Wait(ROW_GAP * _speed);
  co_await DealRow(_listDealerCard, std::move(listDealerCard), dealerRow, DEAL_GAP);
  co_await Wait(ROW_GAP * _speed);
  co_await FlipCards(_listUserCard, FLIP_GAP);
}

// No ids at all counts as shown, while AreTurning says no to the same; an id given twice is met by
// a single card.
bool BaseCardController::AreShown(const CardIds& ids) const {
  return std::ranges::all_of(ids, [this](int id) {
    return std::ranges::any_of(
        _onTable, [id](const CardView* card) { return card->ID() == id && card->IsFaceShown(); });
  });
}

bool BaseCardController::AreTurning(const CardIds& ids) const {
  return std::ranges::any_of(_onTable, [&ids](const CardView* card) {
    return card->IsTurning() && std::ranges::find(ids, card->ID()) != ids.end();
  });
}

void BaseCardController::MarkCards(const CardViews& cards, CardIds ids, bool isWin) {
  for (CardView* card : cards) Mark(*card, ids, isWin);
}

Sequence BaseCardController::AnimShowHighestCardFromListID(CardIds listHighestID, bool isWin,
                                                           CardViews listCard,
                                                           bool willResetHightLight,
                                                           double interval) {
  if (willResetHightLight) {
    for (CardView* card : listCard) card->DoNormalEffect(true);
    co_await Wait(0.2 * _speed);
  }
  for (CardView* card : listCard) {
    Mark(*card, listHighestID, isWin);
    co_await Wait(interval * _speed);
  }
}

Sequence BaseCardController::DimThenFrame(CardViews cards, CardIds ids, bool isWin, double gap,
                                          double pause, std::optional<double> frameGap) {
  for (CardView* card : cards) {
    card->DoBlackoutEffect(true);
    if (gap > 0) co_await Wait(gap * _speed);
  }
  if (pause > 0) co_await Wait(pause * _speed);
  for (CardView* card : cards) {
    // Unlike Mark, this does not use the ids up, so two cards of one id are both framed.
    if (std::ranges::count(ids, card->ID()) == 0) continue;
    card->DoHightLightEffect(isWin);
    co_await Wait(frameGap.value_or(gap) * _speed);
  }
}

}  // namespace quenby
