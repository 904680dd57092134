#include "games/blackjack/shared/blackjack_card_controller.h"

#include <algorithm>
#include <utility>

namespace quenby {
namespace {

constexpr double TIME_PEEK = 0.85;
// Burn 20 holds the card up a little longer.
constexpr double TIME_BURN20_LOOK = 0.35;
constexpr Vec2 PEEK_LIFT{0, 30};
// A card stood on its near edge: foreshortened, and closer to the eye.
constexpr Vec2 TILTED{1.12, 0.3};
constexpr Vec2 EDGE_ON{1.12, 0};
constexpr Vec2 FLAT{1, 1};
// Darker than a card that merely does not count, and warm, so that a hand that is out reads as such
// beside one that is dimmed.
constexpr Color BUSTED{0.62, 0.47, 0.49};
// The tint comes at its own pace, whatever the table's speed, unless the table sets it to its own.
constexpr double TIME_BUSTED = 0.5;
constexpr double TIME_BETWEEN_MARKS = 0.2;
constexpr double TIME_FRAMES_AFTER_DIM = 0.65;
constexpr int BEST_TOTAL = 21;
// A row closing up after a card is added to it, and the new card turning after it sets off.
constexpr double CLOSE_UP = 0.1;
constexpr double TIME_BETWEEN_REVEALS = 0.2;
// A hole card laid late turns this many card moves after it sets off.
constexpr double HOLE_CARD_TURNS_AFTER = 1.1;
// A switched card rises clear of the other on its way across; the other passes just under.
constexpr Vec2 SWAP_LIFT{0, -10};
constexpr Vec2 SWAP_DIP{0, -1};

}  // namespace

BlackjackCardController::BlackjackCardController(Node scene,
                                                 std::initializer_list<std::string_view> handNames)
    : BaseCardController(scene), _dealer{scene.Find("dealerCards")} {
  for (const std::string_view name : handNames) _hands.push_back({scene.Find(name)});
}

Sequence BlackjackCardController::AnimStartGame(CardIds userCards, CardIds dealerCards) {
  Clear(_dealer);
  for (Hand& hand : _hands) Clear(hand);

  const double gap = _timeCardMove / 2 * _speed;
  for (const int id : userCards) {
    Deal(_hands[0], id, userCards.size());
    co_await Wait(gap);
  }
  Deal(_dealer, dealerCards[0], 2);
  co_await Wait(gap);
  Deal(_dealer, dealerCards[1], 2);
  co_await Wait(0.5 * _speed);
  co_await FlipCards(_hands[0].cards + Slice(_dealer.cards, 0, 1), 0.2);
}

Sequence BlackjackCardController::AnimDeal(std::vector<std::pair<int, CardIds>> pots,
                                           CardIds dealerCards, size_t dealerFaceUp, bool inTurn) {
  Clear(_dealer);
  for (Hand& hand : _hands) Clear(hand);
  const double gap = _timeCardMove / 2 * _speed;
  // Pot by pot, each card's place in its pot.
  std::vector<std::pair<size_t, size_t>> order;
  size_t longest = 0;
  for (const auto& [pot, ids] : pots) longest = std::max(longest, ids.size());
  for (size_t i = 0; i < longest; ++i) {
    for (size_t hand = 0; hand < pots.size(); ++hand) {
      if (i < pots[hand].second.size()) order.emplace_back(hand, i);
    }
  }
  if (!inTurn) std::ranges::stable_sort(order, {}, &std::pair<size_t, size_t>::first);
  // Dealt in turn, each card turns as it lands, and the next follows once it has landed.
  std::vector<Sequence> landing;
  std::vector<CardViews> turned(pots.size());
  for (const auto& [hand, i] : order) {
    const auto& [pot, ids] = pots[hand];
    if (inTurn) {
      landing.push_back(AddCardToPot(_hands.at(pot), ids[i]));
      co_await Wait(_timeCardMove * _speed);
    } else {
      turned[hand].push_back(&Deal(_hands.at(pot), ids[i], ids.size()));
      co_await Wait(gap);
    }
  }
  CardViews faceUp;
  for (const CardViews& cards : turned) faceUp.insert(faceUp.end(), cards.begin(), cards.end());
  for (const int id : dealerCards) {
    CardView& card = Deal(_dealer, id, dealerCards.size());
    if (_dealer.cards.size() <= dealerFaceUp) faceUp.push_back(&card);
    co_await Wait(gap);
  }
  co_await FlipCards(faceUp, 0.2);
  for (Sequence& card : landing) co_await card;
}

Sequence BlackjackCardController::ReplaceDealerCards(CardIds dealerCards) {
  const CardViews burned = _dealer.cards;
  Clear(_dealer);
  co_await MoveListCardToPot(burned);
  co_await Wait(0.2 * _speed);
  for (const int id : dealerCards) {
    Deal(_dealer, id, dealerCards.size());
    co_await Wait(_timeCardMove / 2 * _speed);
  }
  // The new up card turns a moment after it lands, and stands a moment before the look.
  co_await Wait(0.25 * _speed);
  co_await FlipCards(Slice(_dealer.cards, 0, 1), 0.2);
  co_await Wait(0.25 * _speed);
}

Sequence BlackjackCardController::AnimSwapLastCards(int pot, int otherPot) {
  CardViews& first = _hands.at(pot).cards;
  CardViews& second = _hands.at(otherPot).cards;
  const Node lifted = first.back()->GetNode();
  const Node dropped = second.back()->GetNode();
  const Vec2 from = PlaceIn(_hands.at(pot), first.size() - 1, first.size());
  const Vec2 to = PlaceIn(_hands.at(otherPot), second.size() - 1, second.size());
  std::swap(first.back(), second.back());
  const double time = _timeCardMove * _speed;
  const std::pair<Vec2, Vec2> steps[] = {
      {from + SWAP_LIFT, to - SWAP_LIFT}, {to + SWAP_LIFT, from - SWAP_DIP}, {to, from}};
  for (const auto& [liftedTo, droppedTo] : steps) {
    Move(lifted, liftedTo, time);
    Move(dropped, droppedTo, time);
    co_await Wait(time);
  }
}

void BlackjackCardController::AnimSplitCard(int pot, int firstPot, int secondPot,
                                            double secondAfter, bool isHeard) {
  const CardViews pair = std::exchange(_hands.at(pot).cards, {});
  _hands.at(pot).place.Set("count", 0);
  for (const auto& [card, to] : {std::pair(pair.at(0), firstPot), {pair.at(1), secondPot}}) {
    Hand& hand = _hands.at(to);
    hand.cards = {card};
    hand.place.Set("count", 1);
    hand.place.Set("drawnTo", false);
    const auto move = [this, card, place = hand.place, isHeard] {
      isHeard ? card->MoveToPos(place, _timeCardMove * _speed)
              : card->SlideToPos(place, _timeCardMove * _speed);
    };
    if (to == secondPot && secondAfter > 0) {
      After(secondAfter, move);
    } else {
      move();
    }
  }
}

Sequence BlackjackCardController::AnimShowDealerCard() {
  co_await NextFrame();
  for (size_t i = 1; i < _dealer.cards.size(); ++i) {
    CardView& card = *_dealer.cards[i];
    if (card.IsCardBack() && !card.IsTurning()) card.AnimFlipCard();
    co_await Wait(TIME_BETWEEN_REVEALS * _speed);
  }
}

void BlackjackCardController::ShowDealer2ndCard() {
  if (!HasHoleCard()) return;
  CardView& card = *_dealer.cards[1];
  if (card.IsCardBack() && !card.IsTurning()) card.AnimFlipCard();
}

Sequence BlackjackCardController::AnimateCheckBjDealer(bool isBlackjack, bool isBurn20) {
  CardView& card = *_dealer.cards.at(1);
  const Node node = card.GetNode();
  const Vec2 home = PlaceIn(_dealer, 1, 2);
  const double time = TIME_PEEK * _speed;

  co_await NextFrame();
  Move(node, home + PEEK_LIFT, time);
  co_await Wait(time / 4);
  Stretch(node, TILTED, time);
  co_await Wait(2 * time);
  if (isBurn20) co_await Wait(TIME_BURN20_LOOK * _speed);
  // The last movement goes on after the look is over: a blackjack is face up within a sixth of
  // the look's time, a hand without one is back in its place a whole one later.
  if (isBlackjack) {
    Move(node, home, time / 3);
    co_await Stretch(node, EDGE_ON, time / 6);
    card.ShowNoAnim();
    Stretch(node, FLAT, time / 6);
  } else {
    Stretch(node, FLAT, time / 2);
    co_await Wait(time / 6);
    Move(node, home, time);
  }
}

Sequence BlackjackCardController::HighLightCard(int pot) {
  for (CardView* card : CardsOnTable()) card->DoBlackoutEffect(true);
  co_await Wait(0.5);
  for (CardView* card : _hands.at(pot).cards) {
    if (BlackjackHandRanker::IsAceCard(card->ID())) card->DoHightLightEffect(true);
  }
}

Sequence BlackjackCardController::ShowHighestCards(int pot, CardIds ids) {
  return AnimShowHighestCardFromListID(std::move(ids), true, _hands.at(pot).cards, false,
                                       TIME_BETWEEN_MARKS);
}

Sequence BlackjackCardController::ShowHighestDealerCards(CardIds ids) {
  return AnimShowHighestCardFromListID(std::move(ids), false, _dealer.cards, false,
                                       TIME_BETWEEN_MARKS);
}

CardView* BlackjackCardController::FindOnTable(int id) const {
  const auto card = std::ranges::find(CardsOnTable(), id, &CardView::ID);
  return card == CardsOnTable().end() ? nullptr : *card;
}

Sequence BlackjackCardController::AnimShowHandOnTable(CardIds cards, CardIds framed, bool isWin) {
  for (const int id : cards) {
    if (CardView* card = FindOnTable(id)) card->DoBlackoutEffect(true);
    co_await Wait(TIME_BETWEEN_MARKS / 2 * _speed);
  }
  co_await Wait(TIME_FRAMES_AFTER_DIM * _speed);
  for (const int id : framed) {
    if (CardView* card = FindOnTable(id)) card->DoHightLightEffect(isWin);
    co_await Wait(TIME_BETWEEN_MARKS / 2 * _speed);
  }
}

Sequence BlackjackCardController::AnimDismissHandOnTable(CardIds cards) {
  for (const int id : cards) {
    if (CardView* card = FindOnTable(id)) card->DoNormalEffect(true);
    co_await Wait(TIME_BETWEEN_MARKS / 2 * _speed);
  }
}

void BlackjackCardController::ShowBustedSurrenderCard(int pot) {
  const double time = TIME_BUSTED * (_bustedTintAtTablePace ? _speed : 1);
  for (CardView* card : _hands.at(pot).cards) card->SetRestingTint(BUSTED, time);
}

void BlackjackCardController::ShowIfBusted(int pot, const BlackjackHandRank& rank) {
  if (rank.handRank == BJHandRank::Burst || rank.point > BEST_TOTAL) ShowBustedSurrenderCard(pot);
}

void BlackjackCardController::Clear(Hand& hand) {
  hand.cards.clear();
  hand.place.Set("count", 0);
  hand.place.Set("drawnTo", false);
}

// A drawn card lands half a step right of its place, beside the cards that lie still; then the
// whole row closes up by half a step, which keeps it centred, and the new card turns. A row laid
// from its left end takes half its pitch once a card is drawn to it: the card lands a pitch's half
// right of its place, and the row closes up to it.
Sequence BlackjackCardController::AddCardToPot(Hand& hand, int id, bool turns) {
  const size_t count = hand.cards.size() + 1;
  hand.place.Set("count", count);
  hand.place.Set("drawnTo", true);
  CardView& card = GetCard(id);
  const bool landsInPlace = &hand == &_dealer && _dealerCardLandsInPlace;
  const double step = hand.place.Get("step").AsDouble();
  const bool fromLeft = hand.place.Get("fromLeft").AsBool();
  const Vec2 out{landsInPlace ? 0 : fromLeft ? step : step / 2, 0};
  card.MoveToPos(PlaceIn(hand, count - 1, count) + out, _timeCardMove * _speed, hand.place);
  hand.cards.push_back(&card);
  co_await Wait(_timeCardMove * _speed);
  const double closeUp = _closesUpAtCardPace ? _timeCardMove : CLOSE_UP;
  for (size_t i = 0; i < count; ++i) {
    Move(hand.cards[i]->GetNode(), PlaceIn(hand, i, count), closeUp * _speed);
  }
  co_await Wait(CLOSE_UP * _speed);
  // Until the face turns up: what a table then says of the hand follows the card it names.
  if (turns) co_await card.AnimFlipCard();
}

Sequence BlackjackCardController::LayHoleCard(int id) {
  AddCardToPot(_dealer, id, false);
  co_await Wait(HOLE_CARD_TURNS_AFTER * _timeCardMove * _speed);
  _dealer.cards.back()->AnimFlipCard();
}

CardView& BlackjackCardController::Deal(Hand& hand, int id, size_t count) {
  hand.place.Set("count", count);
  CardView& card = GetCard(id);
  card.MoveToPos(PlaceIn(hand, hand.cards.size(), count), _timeCardMove * _speed, hand.place);
  hand.cards.push_back(&card);
  return card;
}

Vec2 BlackjackCardController::PlaceIn(const Hand& hand, size_t index, size_t count) const {
  const double first = hand.place.Get("fromLeft").AsBool() ? 0 : (count - 1.0) / 2;
  const double pitch = hand.place.Get("step").AsDouble();
  const Vec2 at = hand.place.WorldPosition() - GetNode().WorldPosition();
  return at + Vec2{pitch * (index - first), 0};
}

}  // namespace quenby
