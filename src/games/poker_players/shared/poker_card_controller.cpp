#include "games/poker_players/shared/poker_card_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quenby {

PokerCardController::PokerCardController(Node scene, PokerSeatController& seats)
    : BaseCardController(scene),
      _seats(seats),
      _pot(scene.Find("pot")),
      _boardRow(scene.FindOptional("boardCards")),
      _shoe(Find("shoeCard")) {
  _flatCards = true;
}

void PokerCardController::SetTimeConstant(double timeCardMove, double timeCardShow,
                                          double timeBetweenSweptCards) {
  _timeCardMove = timeCardMove;
  _timeCardShow = timeCardShow;
  // The sweep spaces its cards by a share of a card's flight.
  _sweepGap = timeBetweenSweptCards / timeCardMove;
  for (CardView* card : CardsOnTable()) card->SetTimeFlipCard(timeCardShow);
}

CardView& PokerCardController::Take(int cardID) {
  CardView& card = GetCard(cardID);
  if (_flipTimesSpeed) card.SetTimeFlipCard(_timeCardShow * std::pow(_speed, *_flipTimesSpeed));
  return card;
}

void PokerCardController::DealCardToSeat(int seat, int cardID, int cardIndex, bool faceUp,
                                         Node from) {
  Stud5Seat& view = _seats[seat];
  CardViews& cards = _seatCards[seat];
  if (view.Respaces()) view.SetDealtCards(std::max<int>(cardIndex + 1, cards.size()));
  const Node place = view.GetCardInCardGroupTrans(cardIndex);
  CardView& card = Take(cardID);
  if (from) card.GetNode().PlaceAt(from);
  if (cardIndex < static_cast<int>(cards.size())) {
    cards[cardIndex] = &card;
  } else {
    cards.push_back(&card);
  }
  // The cards that lie there already close up round the new one once it lands.
  auto landed = [this, seat, &card] {
    if (!_seats[seat].Respaces()) return;
    const CardViews& held = _seatCards[seat];
    for (size_t i = 0; i < held.size() && held[i] != &card; ++i) {
      MoveTo(held[i]->GetNode(), _seats[seat].GetCardInCardGroupTrans(static_cast<int>(i)),
             0.5 * _timeCardMove * _speed);
    }
  };
  _deals.push_back(FlyToSeat(card, place, faceUp, std::move(landed)));
}

Sequence PokerCardController::FlyToSeat(CardView& card, Node place, bool faceUp,
                                        std::function<void()> landed) {
  // The seat's cards settle into their places before the new one sets off.
  co_await NextFrame();
  co_await NextFrame();
  if (_dealsHoleCardsSilently) {
    card.SlideToPos(place, Paced(_timeCardMove), [&card, faceUp, landed] {
      if (faceUp) card.ShowCard(true);
      landed();
    });
  } else if (faceUp) {
    card.MoveToPosAndFlip(place, Paced(_timeCardMove), landed);
  } else {
    card.MoveToPos(place, Paced(_timeCardMove), landed);
  }
}

void PokerCardController::DealCommunityCard(int cardID, Node from) {
  const std::vector<Node> places = PlacesOf(_boardRow);
  if (_board.size() >= places.size()) return;
  CardView& card = Take(cardID);
  if (from) card.GetNode().PlaceAt(from);
  // It flies in silence, and sounds as it turns over.
  card.SlideToPos(places[_board.size()], Paced(_timeCardMove), [&card] { card.ShowCard(true); });
  _board.push_back(&card);
}

void PokerCardController::RevealCard(int seat, int cardIndex, bool flips) {
  const CardViews& cards = _seatCards[seat];
  if (cardIndex >= static_cast<int>(cards.size())) return;
  CardView& card = *cards[cardIndex];
  if (!card.IsCardBack()) return;
  if (flips && _flipTimesSpeed) {
    card.ShowCard(true);
  } else if (flips) {
    card.AnimFlipCard();
  } else {
    card.ShowNoAnim();
  }
}

void PokerCardController::SwapSeatCards(int seat, int first, int second) {
  CardViews& cards = _seatCards[seat];
  const int count = static_cast<int>(cards.size());
  if (first == second || first >= count || second >= count) return;
  std::swap(cards[first], cards[second]);
  // The faces trade places at once, each card on the one to its left as dealt.
  for (const int index : {std::min(first, second), std::max(first, second)}) {
    cards[index]->GetNode().PlaceAt(_seats[seat].GetCardInCardGroupTrans(index));
    cards[index]->GetNode().BringToFront();
  }
}

void PokerCardController::UpdatePlayerCard(int seat, const CardIds& ids) {
  const CardViews& cards = _seatCards[seat];
  for (size_t i = 0; i < cards.size() && i < ids.size(); ++i) {
    if (!cards[i]->IsCardBack()) continue;
    cards[i]->SetID(ids[i]);
    cards[i]->AnimFlipCard();
  }
}

void PokerCardController::DoBlackoutCardAtSeat(int seat, int cardID) {
  for (CardView* card : _seatCards[seat]) {
    if (card->ID() == cardID) card->DoBlackoutEffect(true, true);
  }
}

Sequence PokerCardController::AnimFoldCardAtSeat(int seat) {
  constexpr double FLIGHT = 0.5, BETWEEN_FLIGHTS = 0.2;
  const CardViews cards = _seatCards[seat];
  for (CardView* card : cards) {
    if (_foldsAtSeat && !card->IsCardBack()) {
      card->FoldCard([card] { card->DoBlackoutEffect(true, true); });
    } else {
      card->DoBlackoutEffect(true, true);
    }
    co_await Wait(Paced(_timeCardShow) / 3);
  }
  if (_foldsAtSeat || seat == 0) co_return;
  // Gone from the seat, a card that is still in flight is not swept again.
  std::erase_if(_seatCards[seat],
                [&cards](CardView* card) { return std::ranges::find(cards, card) != cards.end(); });
  for (CardView* card : cards) {
    card->GetNode().BringToFront();
    Move(card->GetNode(), card->GetNode().PositionOf(_pot), FLIGHT * _speed).Then([this, card] {
      Release(*card);
    });
    co_await Wait(BETWEEN_FLIGHTS * _speed);
  }
}

Sequence PokerCardController::MoveCardGroupToMiddle(int seat) {
  constexpr double GATHER = 0.25, SPREAD = 0.5, BETWEEN = 0.25;
  if (seat == 0) co_return;
  const CardViews cards = _seatCards[seat];
  // Each card lies over the one on its left, so that every corner index stays readable however
  // the seat fans its hand.
  std::vector<std::pair<double, CardView*>> leftToRight;
  for (size_t i = 0; i < cards.size(); ++i) {
    const double x = _seats[seat].GetShowdownPlace(static_cast<int>(i)).WorldPosition().x;
    leftToRight.emplace_back(x, cards[i]);
  }
  std::ranges::stable_sort(leftToRight, {}, &std::pair<double, CardView*>::first);
  for (const auto& [x, card] : leftToRight) card->GetNode().BringToFront();
  // They take the size of a hand shown down at once, and gather at it.
  const Node gathered = _seats[seat].GetShowdownPlace(0);
  for (CardView* card : cards) {
    card->GetNode().SetScale(gathered.Scale());
    MoveTo(card->GetNode(), gathered, GATHER * _speed);
  }
  co_await Wait(GATHER * _speed);
  // The first card stays where they gathered, and each of the others follows a moment after the
  // one before it.
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) {
      MoveTo(cards[i]->GetNode(), _seats[seat].GetShowdownPlace(static_cast<int>(i)),
             SPREAD * _speed);
    }
    co_await Wait(BETWEEN * _speed);
  }
}

void PokerCardController::GrowSeatCards(int seat, double growth, double seconds) {
  RestoreGrownCards();
  const CardViews& cards = _seatCards[seat];
  if (cards.empty()) return;
  // The cards grow away from the portrait: their edge on its side stays where it is, so the
  // portrait and the name under it stay as clear as before. Upward and downward they grow alike.
  const Vec2 portrait = cards.front()->GetNode().PositionOf(_seats[seat].GetNode());
  double left = INFINITY, right = -INFINITY, middleY = 0;
  for (CardView* card : cards) {
    const Node node = card->GetNode();
    const double half = node.Size().x * node.Scale() / 2;
    left = std::min(left, node.Position().x - half);
    right = std::max(right, node.Position().x + half);
    middleY += node.Position().y / static_cast<double>(cards.size());
  }
  const Vec2 pivot{(left + right) / 2 > portrait.x ? left : right, middleY};
  for (CardView* card : cards) {
    const Node node = card->GetNode();
    _grown.push_back({card, node.Position(), node.Scale(),
                      Move(node, pivot + (node.Position() - pivot) * growth, seconds),
                      Scale(node, node.Scale() * growth, seconds)});
  }
}

void PokerCardController::RestoreGrownCards() {
  for (const Grown& grown : _grown) {
    grown.move.Stop();
    grown.grow.Stop();
    const Node node = grown.card->GetNode();
    // A card swept off the table meanwhile has gone back to the pool.
    if (!node.IsActive()) continue;
    node.SetPosition(grown.position);
    node.SetScale(grown.scale);
  }
  _grown.clear();
}

void PokerCardController::ResetLook() {
  for (CardView* card : CardsOnTable()) card->DoNormalEffect(false);
}

void PokerCardController::ShowBadges(int seat, const CardIds& high) {
  // A seat's cards overlap, each over the one on its left, so their badges keep to the edge that
  // shows: the human's where they were dealt, another seat's where it shows them down.
  const Stud5Seat& view = _seats[seat];
  const double room = std::abs(seat == 0 ? view.CardPitch() : view.ShowdownPitch());
  const CardViews& held = _seatCards[seat];
  for (CardView* card : held + _board) {
    const bool overlapped = std::ranges::find(held, card) != held.end() &&
                            room < card->GetNode().Size().x * card->GetNode().Scale();
    card->HideBadge();
    if (std::ranges::find(high, card->ID()) != high.end())
      card->ShowBadge("HIGH", false, overlapped ? room : 0);
  }
}

Sequence PokerCardController::AnimShowcase(int seat, CardIds best, ShowcasePace pace) {
  CardViews cards = _seatCards[seat] + _board;
  for (CardView* card : cards) {
    card->DoBlackoutEffect(pace.fades, true);
    co_await Wait(pace.dimGap * _speed);
  }
  co_await Wait(pace.pauseFollowsSpeed ? pace.pause * _speed : pace.pause);
  for (const int id : best) {
    // Each id lights one card; one that is on none of these places costs no wait.
    const auto card = std::ranges::find(cards, id, &CardView::ID);
    if (card == cards.end()) continue;
    (*card)->DoHightLightEffect(seat == 0);
    cards.erase(card);
    co_await Wait(pace.lightGap * _speed);
  }
}

// Seat by seat, each seat's cards as they were dealt, and then the board.
Sequence PokerCardController::MoveAllCardToPot() {
  _grown.clear();
  CardViews cards;
  for (const auto& [seat, held] : _seatCards) cards = cards + held;
  cards = cards + _board;
  _seatCards.clear();
  _board.clear();
  std::erase_if(cards, [](CardView* card) { return !card->IsActive(); });
  const double flight = _timeCardMove * _speed;
  const double gap = Paced(_timeCardMove * _sweepGap);
  // Chosen before the wait: a temporary of a choice inside it would be destroyed twice. Into the
  // tray, every card goes to the one spot.
  const Node to = _sweepsIntoTray ? Find("discardCard") : _shoe;
  co_await MoveListCardToPot(cards, flight, gap, Swept::OnLanding, to);
  if (!cards.empty()) co_await Wait(std::max(0.0, flight - gap));
}

void PokerCardController::ResetTable() {
  for (Sequence& deal : _deals) deal.Stop();
  _deals.clear();
  _grown.clear();
  _seatCards.clear();
  _board.clear();
  Reset();
}

}  // namespace quenby
