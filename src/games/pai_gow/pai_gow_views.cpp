/*
 * Moves and marks the cards on the table, and names the side bets' pay lines and the hands. The
 * card controller keeps three lists, the player's cards, the dealer's and the extra ones; the deal
 * fills them, the sweep empties them, and the methods between look cards up there or among all
 * cards on the table. Longer actions are coroutines whose waits are multiplied by the table's
 * speed. House way moves are played as swaps between front and back, and cards slid aside have
 * their homes remembered until they are sent back.
 */
#include "games/pai_gow/pai_gow_views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "app/sound/audio_name.h"
#include "app/sound/sound_manager.h"
#include "cards/card_hand_comparer.h"
#include "engine/core/random.h"
#include "games/pai_gow/pai_gow_pay_tables.h"

namespace quenby {
namespace {

using enum PaiGowSpot;
// Between two cards of a deal; each glides for a card's move and turns face up as it lands. The
// cards glide in silence: a deal is heard by its flips, a trade of places by its slide.
constexpr double DEAL_GAP = 0.02;
// Between two cards of a sweep to the holder, and after the last.
constexpr double SWEEP_GAP = 0.1;
constexpr double AFTER_SWEEP = 0.05;
// The dealer turns his cards one after another, each row from its left.
constexpr double DEALER_FLIP_GAP = 0.1;
// One card's glide, in a deal and in a house way's move.
constexpr double CARD_MOVE = 1;
// Between the player's moves, and after his last; the dealer's vary about their base, and are
// slower while the player reads them during his own setting.
constexpr double USER_MOVE_PAUSE = CARD_MOVE / 2;
constexpr double AFTER_USER_MOVES = 0.55 * CARD_MOVE;
constexpr double DEALER_MOVE_PAUSE = 0.69;
constexpr double IN_THE_OPEN = 1.5;

// In the order of each enumeration.
constexpr const char* EMPEROR_NAMES[]{"7-Card Straight Flush",
                                      "7-Card Straight Flush with Joker",
                                      "Five Aces",
                                      "Royal Flush",
                                      "Straight Flush",
                                      "Four of a Kind",
                                      "Full House",
                                      "Flush",
                                      "Three of a Kind",
                                      "Straight",
                                      "Nine High",
                                      "Ten High",
                                      "Jack High"};
constexpr const char* LUCKY_8S_NAMES[]{"7-Card Straight Flush",
                                       "7-Card Straight Flush with Joker",
                                       "Four 8s with the Joker",
                                       "Five Aces",
                                       "Four 8s",
                                       "Royal Flush",
                                       "Straight Flush",
                                       "Four of a Kind",
                                       "Full House",
                                       "Flush",
                                       "Three of a Kind"};
constexpr const char* INSURANCE_NAMES[]{"Nine High",  "Ten High",  "Jack High",
                                        "Queen High", "King High", "Ace High"};
constexpr const char* JOKOLO_NAMES[]{"Six of a Colour and the Joker", "Seven of a Colour",
                                     "Any with the Joker"};
constexpr const char* PUSH_ACE_HIGH_NAMES[]{"Both Ace High", "Dealer Ace High with the Joker",
                                            "Dealer Ace High"};

// The names are captured by reference, so the array must live as long as the function made here,
// as the constants above do.
template <class Key, size_t N>
std::function<std::string(Key)> Names(const char* const (&names)[N]) {
  // The key is an index with no check, so it must be below N: a win type for no win has no name in
  // these lists.
  return [&names](Key key) { return std::string(names[static_cast<size_t>(key)]); };
}

// The names come from PaiGowFortunePays() even when the panel is given another table of pays. A
// type with no line there gets an empty name.
std::string FortuneName(PaigowFortuneWinType type) {
  for (const auto& line : PaiGowFortunePays().lines) {
    if (line.key == type) return line.name;
  }
  return {};
}

}  // namespace

// Only Fortune's pays are chosen by the caller; the other five bets take theirs from their own pay
// table functions.
PaiGowPayoutTable::PaiGowPayoutTable(PayoutPanelController& panel,
                                     const PayTable<PaigowFortuneWinType>& fortunePays)
    : fortune(panel, "Fortune", fortunePays, FortuneName),
      pushAceHigh(panel, "Push Ace High", PaiGowPushAceHighPays(),
                  Names<PaigowPushAceHighWinType>(PUSH_ACE_HIGH_NAMES)),
      emperor(panel, "Emperor's Challenge", PaiGowEmperorPays(),
              Names<PaigowEmperorChallengeWinType>(EMPEROR_NAMES)),
      insurance(panel, "Insurance", PaiGowInsurancePays(),
                Names<PaigowInsurranceWinType>(INSURANCE_NAMES), "A pair or better"),
      lucky8s(panel, "Lucky 8s", PaiGowLucky8sPays(), Names<PaigowLucky8sWinType>(LUCKY_8S_NAMES)),
      jokolo(panel, "Jokolo", PaiGowJokoloPays(), Names<PaigowJokoloWinType>(JOKOLO_NAMES)) {}

PaiGowChipController::PaiGowChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {Fortune, "fortuneSpot"},
                                 {PushAceHigh, "aceHighSpot"},
                                 {HighHand, "highSpot"},
                                 {LowHand, "lowSpot"},
                                 {EmperorChallenge, "emperorSpot"},
                                 {Insurance, "insuranceSpot"},
                                 {Lucky8s, "lucky8sSpot"},
                                 {Jokolo, "jokoloSpot"}}) {}

PaiGowCardController::PaiGowCardController(Node scene)
    : BaseCardController(scene),
      _userFront(scene.Find("userFront")),
      _userBack(scene.Find("userBack")),
      _dealerFront(scene.Find("dealerFront")),
      _dealerBack(scene.Find("dealerBack")),
      _userExtra(scene.Find("userExtra")),
      _dealerExtra(scene.Find("dealerExtra")) {
  // Kept as a share of _timeCardMove, not as a time of its own.
  _sweepGap = SWEEP_GAP / _timeCardMove;
  _flatCards = true;
}

// Deals the ids one by one into a row. The next place is the size of the list, so a new row needs
// an empty list, and places.at throws if there are more cards than places. The list is held by
// reference, so the caller must keep it until the sequence ends.
Sequence PaiGowCardController::DealOpen(CardViews& list, CardIds ids, Node row, bool shown) {
  const std::vector<Node> places = PlacesOf(row);
  for (const int id : ids) {
    CardView& card = GetCard(id);
    card.SlideToPos(places.at(list.size()), CARD_MOVE * _speed);
    if (shown) card.AnimFlipCard(CARD_MOVE * _speed);
    list.push_back(&card);
    // The gap is far shorter than a glide, so several cards are in the air at once and the
    // sequence ends before the last has landed: five cards take 0.1 of waiting against a glide of
    // 1, both before speed.
    co_await Wait(DEAL_GAP * _speed);
  }
}

Sequence PaiGowCardController::AnimateStartGame(PaiGowDeal deal, bool willShowDealerCard) {
  // The first two of the seven are the front and the other five the back, so the deal must list
  // them in that order.
  const auto split = [](const CardIds& seven, bool front) {
    return front ? CardIds(seven.begin(), seven.begin() + 2)
                 : CardIds(seven.begin() + 2, seven.end());
  };
  _homes.clear();
  _dropTarget = nullptr;
  // Without this, ShowDealer would take the new hand's dealer for one already shown and end at
  // once.
  _dealerIsSet = false;
  _userIsGrey = false;
  _extraCards.clear();
  // A negative id stands for a hand without extra cards.
  const bool hasExtraCards = deal.userNoPushCard >= 0;
  // Named before the co_awaits, where GCC 12 mishandles a braced list.
  const CardIds userExtra(1, deal.userNoPushCard);
  const CardIds dealerExtraId(1, deal.dealerNoPushCard);
  // Each row is dealt from its own first place: the player's seven and his extra card, the
  // dealer's front, and a card's glide later the dealer's back and his extra card, face down.
  std::array<CardViews, 4> rows;
  // The first card leaves a frame after the deal is asked for.
  co_await NextFrame();
  co_await DealOpen(rows[0], split(deal.listUserCard, true), _userFront, true);
  co_await DealOpen(rows[1], split(deal.listUserCard, false), _userBack, true);
  // The rows are joined only after both are dealt. Dealt into one list, the back's first card
  // would be sent to place 2 of its row, since the front's two would already be counted.
  _listUserCard = rows[0] + rows[1];
  if (hasExtraCards) co_await DealOpen(_extraCards, userExtra, _userExtra, true);
  co_await DealOpen(rows[2], split(deal.listDealerCard, true), _dealerFront, willShowDealerCard);
  co_await Wait(CARD_MOVE * _speed);
  co_await DealOpen(rows[3], split(deal.listDealerCard, false), _dealerBack, willShowDealerCard);
  _listDealerCard = rows[2] + rows[3];
  if (hasExtraCards) {
    // The dealer's row has one place of its own, which DealOpen counts from this list.
    CardViews dealerExtra;
    co_await DealOpen(dealerExtra, dealerExtraId, _dealerExtra, false);
    // The player's extra card now stands at 0 and the dealer's at 1, which the sweep,
    // ShowDealerExtraCard and MarkExtraCards rely on.
    _extraCards = _extraCards + dealerExtra;
  }
}

Sequence PaiGowCardController::SweepToHolder() {
  // The player's cards go first, his extra card after them, then the dealer's, also after the
  // player's have been dealt again.
  CardViews order = _listUserCard;
  if (!_extraCards.empty()) order.push_back(_extraCards.front());
  order = order + _listDealerCard;
  if (_extraCards.size() > 1) order.push_back(_extraCards[1]);
  // Any card on the table that is in none of the lists goes last, so none stays behind; the count
  // keeps a card from being swept twice.
  for (CardView* card : CardsOnTable()) {
    if (std::ranges::count(order, card) == 0) order.push_back(card);
  }
  // The lists are emptied before the cards leave, so a call made during the sweep finds no cards
  // in them to mark or move.
  _listUserCard.clear();
  _listDealerCard.clear();
  _extraCards.clear();
  co_await MoveListCardToPot(std::move(order), CARD_MOVE * _speed, Swept::OnLanding);
  co_await Wait(AFTER_SWEEP * _speed);
}

void PaiGowCardController::Place(const CardViews& cards, const CardIds& ids, Node row) {
  const std::vector<Node> places = PlacesOf(row);
  // Ids past the row's last place are passed over, and so are ids not among the cards.
  for (size_t i = 0; i < ids.size() && i < places.size(); ++i) {
    const auto card = std::ranges::find(cards, ids[i], &CardView::ID);
    // A dropped card glides at the same pace whatever the table's speed.
    if (card != cards.end()) (*card)->SlideToPos(places[i], CARD_MOVE);
  }
}

// Returns the length of the glide, for a caller that has to wait for it. Like the glide in Place,
// it is not multiplied by _speed.
double PaiGowCardController::ArrangeUser(const CardIds& front, const CardIds& back) {
  Place(_listUserCard, front, _userFront);
  Place(_listUserCard, back, _userBack);
  return CARD_MOVE;
}

Sequence PaiGowCardController::RedealUser(CardIds front, CardIds back) {
  // The old cards are released before DealOpen asks for the new ones. The drop target is cleared
  // along with them, as it may point to one of the cards just released.
  for (CardView* card : _listUserCard) Release(*card);
  _listUserCard.clear();
  _dropTarget = nullptr;
  _userIsGrey = false;
  // The shuffled seven are dealt a frame after a short pause.
  co_await Wait(0.05);
  co_await NextFrame();
  CardViews frontCards;
  CardViews backCards;
  co_await DealOpen(frontCards, std::move(front), _userFront, true);
  co_await DealOpen(backCards, std::move(back), _userBack, true);
  _listUserCard = frontCards + backCards;
}

// Plays each move as a trade: a front card goes to the place of a back card, which then comes to
// the front. The parameters are copies, so they last through the waits, and front and back are
// updated with each move so that a later one finds its cards where the earlier ones put them.
Sequence PaiGowCardController::PlayMoves(Rows rows, std::vector<PaiGowMove> moves, CardIds front,
                                         CardIds back, std::function<double()> pause) {
  const std::vector<Node> frontPlaces = PlacesOf(rows.front);
  const std::vector<Node> backPlaces = PlacesOf(rows.back);
  const auto view = [&rows](int id) {
    const auto card = std::ranges::find(rows.cards, id, &CardView::ID);
    return card == rows.cards.end() ? nullptr : *card;
  };
  for (const PaiGowMove& move : moves) {
    const auto leaving = std::ranges::find(front, move.originCard);
    const auto coming = std::ranges::find(back, move.destinationCard);
    CardView* const leaver = view(move.originCard);
    CardView* const comer = view(move.destinationCard);
    // A move whose cards are not in the expected rows, or have no view, is skipped whole and costs
    // no time.
    if (leaving == front.end() || coming == back.end() || !leaver || !comer) continue;
    const size_t from = leaving - front.begin();
    const size_t to = coming - back.begin();
    if (from >= frontPlaces.size() || to >= backPlaces.size()) continue;
    // With front {1, 2} and back {3, 4, 5, 6, 7}, trading 2 for 5 has from = 1 and to = 2, and
    // leaves {1, 5} and {3, 4, 2, 6, 7}. The indexes name places, so they still hold after the
    // swap.
    std::swap(*leaving, *coming);
    leaver->GetNode().BringToFront();
    leaver->SlideToPos(backPlaces[to], CARD_MOVE * _speed);
    if (rows.slides) SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE);
    // The leaving card lands before the other starts, so the two do not cross.
    co_await Wait(CARD_MOVE * _speed);
    comer->SlideToPos(frontPlaces[from], CARD_MOVE * _speed);
    // Half a glide, then the pause. The player's pause is the other half, so the second card lands
    // just as the next move begins; the dealer's is at least 0.552, a little longer than that
    // half.
    co_await Wait(CARD_MOVE / 2 * _speed);
    co_await Wait(pause() * _speed);
  }
}

Sequence PaiGowCardController::AnimUserHouseWay(std::vector<PaiGowMove> moves, CardIds front,
                                                CardIds back) {
  // Named before the co_await, where GCC 12 mishandles a braced list.
  const Rows rows{_listUserCard, _userFront, _userBack, true};
  const std::function<double()> pause = [] { return USER_MOVE_PAUSE; };
  co_await PlayMoves(rows, std::move(moves), std::move(front), std::move(back), pause);
  // This wait comes even when there were no moves to play.
  co_await Wait(AFTER_USER_MOVES * _speed);
}

// The views come in the order of the ids, not of the dealer's list. An id not in that list is left
// out, so the result can be shorter.
CardViews PaiGowCardController::DealerViews(const CardIds& ids) const {
  CardViews cards;
  for (const int id : ids) {
    const auto card = std::ranges::find(_listDealerCard, id, &CardView::ID);
    if (card != _listDealerCard.end()) cards.push_back(*card);
  }
  return cards;
}

Sequence PaiGowCardController::TurnDealer(CardIds dealtFront, CardIds dealtBack) {
  // The back's cards stand first, so they turn before the front's.
  const CardViews faceDown = DealerViews(dealtBack) + DealerViews(dealtFront);
  // One card still face down is enough to start the flips. When none is, as after a deal with the
  // dealer's cards shown, this takes no time.
  if (std::ranges::any_of(faceDown, &CardView::IsCardBack)) {
    co_await FlipCards(faceDown, DEALER_FLIP_GAP);
    co_await Wait(DEALER_FLIP_GAP * _speed);
  }
}

Sequence PaiGowCardController::ShowDealer(HouseWaySetting dealer, CardIds dealtFront,
                                          CardIds dealtBack, bool inTheOpen) {
  // The flag is set by the first call, so a later call in the same hand ends here and the moves
  // are not played twice on cards that have already changed places.
  if (std::exchange(_dealerIsSet, true)) co_return;
  // Both are passed as copies, because PlayMoves still needs them to follow the moves.
  co_await TurnDealer(dealtFront, dealtBack);
  const double slower = inTheOpen ? IN_THE_OPEN : 1;
  const Rows rows{_listDealerCard, _dealerFront, _dealerBack};
  const std::function<double()> pause = [slower] {
    // The factor runs from 0.8 to 1.5, so the pause lies between 0.552 and 1.035, or between 0.828
    // and 1.5525 in the open, before speed.
    return DEALER_MOVE_PAUSE * (1 + Random::Range(-0.2, 0.5)) * slower;
  };
  co_await PlayMoves(rows, dealer.moves, std::move(dealtFront), std::move(dealtBack), pause);
}

// Taking back a foul that was not shown touches no card, so other marks stay as they are.
void PaiGowCardController::ShowFoul(bool isFoul) {
  if (isFoul) {
    // Already grey, the cards stay so without fading in again.
    for (CardView* card : _listUserCard) card->DoBlackoutEffect(!_userIsGrey, true);
  } else if (_userIsGrey) {
    for (CardView* card : _listUserCard) card->DoNormalEffect(true);
  }
  _userIsGrey = isFoul;
}

// Returns each card to the look of the whole hand, so a highlight goes but the grey of a foul
// stays.
void PaiGowCardController::ClearUserMarks() {
  for (CardView* card : _listUserCard) {
    _userIsGrey ? card->DoBlackoutEffect(false, true) : card->DoNormalEffect(true);
  }
}

void PaiGowCardController::ResetLooks() {
  ResetHightLight();
  // Left set, the flag would make the next ClearUserMarks turn the cards grey again.
  _userIsGrey = false;
}

namespace {

// A card's world position is its centre.
Vec2 Centre(const CardView& card) {
  return card.GetNode().WorldPosition();
}

}  // namespace

CardView* PaiGowCardController::UserCardAt(Vec2 point) const {
  // Where cards overlap, the first in the list is taken.
  for (CardView* card : _listUserCard) {
    const Vec2 offset = point - Centre(*card);
    const Vec2 size = card->GetNode().Size();
    // The doubled offset against the full size is a test of half the size on either side: a card
    // 100 wide is hit up to 50 from its centre, the edge included.
    if (std::abs(offset.x) * 2 <= size.x && std::abs(offset.y) * 2 <= size.y) return card;
  }
  return nullptr;
}

CardView* PaiGowCardController::UserCardUnder(const CardView& dragged) const {
  const Vec2 centre = Centre(dragged);
  const Vec2 size = dragged.GetNode().Size();
  CardView* nearest = nullptr;
  double nearestDistance = 0;
  for (CardView* card : _listUserCard) {
    if (card == &dragged) continue;
    const Vec2 offset = Centre(*card) - centre;
    // Cards of one size overlap when their centres are less than a full width and a full height
    // apart. Cards that only touch do not count.
    if (std::abs(offset.x) >= size.x || std::abs(offset.y) >= size.y) continue;
    // The square orders the cards as the distance itself would, so no root is needed. With equal
    // distances the first one found stays.
    const double distance = offset.x * offset.x + offset.y * offset.y;
    if (!nearest || distance < nearestDistance)
      std::tie(nearest, nearestDistance) = std::pair(card, distance);
  }
  return nearest;
}

void PaiGowCardController::MarkDropTarget(CardView* target) {
  // The same target again changes nothing, so its highlight is not started anew.
  if (target == _dropTarget) return;
  // The old target may have left the player's hand since it was marked; only a card still in the
  // list gets its look back.
  const bool isOurs = std::ranges::find(_listUserCard, _dropTarget) != _listUserCard.end();
  if (_dropTarget && isOurs) {
    _userIsGrey ? _dropTarget->DoBlackoutEffect(false, true) : _dropTarget->DoNormalEffect(true);
  }
  _dropTarget = target;
  if (target) target->DoHightLightEffect(true);
}

Sequence PaiGowCardController::ShowDealerExtraCard() {
  // The dealer's extra card is the second of the two; without it the sequence ends with no wait.
  if (_extraCards.size() < 2) co_return;
  CardViews dealerExtra;
  dealerExtra.push_back(_extraCards[1]);
  co_await FlipCards(dealerExtra, 0);
  co_await Wait(0.7 * _speed);
}

void PaiGowCardController::MarkHands(const CardIds& ids, bool isUser) {
  MarkCards(isUser ? _listUserCard : _listDealerCard, ids, isUser);
}

void PaiGowCardController::DimAll() {
  for (CardView* card : CardsOnTable()) card->DoBlackoutEffect(true);
}

void PaiGowCardController::Brighten(const CardIds& ids) {
  for (CardView* card : CardsOnTable()) {
    if (std::ranges::find(ids, card->ID()) == ids.end()) continue;
    card->DoNormalEffect(true);
    // Raised so that its neighbours, which may still be dim, do not cover it.
    card->GetNode().BringToFront();
  }
}

void PaiGowCardController::Darken(const CardIds& ids) {
  for (CardView* card : CardsOnTable()) {
    if (std::ranges::find(ids, card->ID()) != ids.end()) card->DoBlackoutEffect(true);
  }
}

// Moves cards aside by an offset, or home when the offset is zero. The offset counts from the home
// kept at a card's first slide, not from where the card now lies.
void PaiGowCardController::Slide(const CardIds& ids, Vec2 offset, double seconds) {
  const bool home = offset == Vec2{};
  for (CardView* card : CardsOnTable()) {
    if (std::ranges::find(ids, card->ID()) == ids.end()) continue;
    const Node& node = card->GetNode();
    const auto kept = std::ranges::find(_homes, card, &std::pair<const CardView*, Vec2>::first);
    if (kept == _homes.end()) {
      // A card with no kept home has not been slid, so a zero offset leaves it alone.
      if (!home) {
        _homes.emplace_back(card, node.Position());
        Move(node, node.Position() + offset, seconds);
      }
      continue;
    }
    // With a home at x = 100, an offset of 20 sends the card to 120 and a later one of 50 to 150,
    // not 170. Zero sends it back to 100, and its home is then forgotten.
    Move(node, kept->second + offset, seconds);
    if (home) _homes.erase(kept);
  }
}

namespace {

// The share of a two-legged slide that its leg aside takes.
constexpr double ASIDE_SHARE = 1.0 / 3;

}  // namespace

// Slides one card onto another node's place, straight or by way of a point beside its home. Its
// home is kept for SlideBack, or for Slide with a zero offset.
void PaiGowCardController::SlideOnto(int id, const Node& place, double seconds, Vec2 aside) {
  const auto card = std::ranges::find(CardsOnTable(), id, &CardView::ID);
  if (card == CardsOnTable().end()) return;
  const Node node = (*card)->GetNode();
  auto kept = std::ranges::find(_homes, *card, &std::pair<const CardView*, Vec2>::first);
  // A home already kept is not replaced, or a card slid twice would take its place away from home
  // for its home.
  if (kept == _homes.end()) kept = _homes.emplace(_homes.end(), *card, node.Position());
  const Vec2 target = node.PositionOf(place);
  if (aside == Vec2{}) {
    Move(node, target, seconds);
    return;
  }
  // The first leg has a third of the time: of 0.6 seconds, 0.2 go to the point aside and 0.4 to
  // the target. The second starts when the first is done.
  Move(node, kept->second + aside, seconds * ASIDE_SHARE).Then([this, node, target, seconds] {
    Move(node, target, seconds * (1 - ASIDE_SHARE));
  });
}

void PaiGowCardController::SlideBack(int id, double seconds, Vec2 aside) {
  const auto card = std::ranges::find(CardsOnTable(), id, &CardView::ID);
  if (card == CardsOnTable().end()) return;
  const auto kept = std::ranges::find(_homes, *card, &std::pair<const CardView*, Vec2>::first);
  // With no home kept there is nowhere to return to, so the card stays.
  if (kept == _homes.end()) return;
  const Node node = (*card)->GetNode();
  const Vec2 home = kept->second;
  // The home is copied first, because the erase ends the use of kept. From here on the card counts
  // as being at home, though it is still on its way.
  _homes.erase(kept);
  if (aside == Vec2{}) {
    Move(node, home, seconds);
    return;
  }
  // SlideOnto's path in reverse, with the shares turned round: of 0.6 seconds, 0.4 go to the point
  // beside the home and 0.2 to the last leg.
  Move(node, home + aside, seconds * (1 - ASIDE_SHARE)).Then([this, node, home, seconds] {
    Move(node, home, seconds * ASIDE_SHARE);
  });
}

void PaiGowCardController::MarkExtraCards(bool isUserWin) {
  // The player's extra card is dealt first.
  if (_extraCards.size() < 2) return;
  CardView& winner = *_extraCards[isUserWin ? 0 : 1];
  // True gives the look that AnimSideBetResult calls Light, false the one it calls DealerFrame, so
  // the frame tells whose card won.
  winner.DoHightLightEffect(isUserWin);
  _extraCards[isUserWin ? 1 : 0]->DoBlackoutEffect(true);
}

namespace {

CardView* FindById(const CardViews& cards, int id) {
  const auto card = std::ranges::find(cards, id, &CardView::ID);
  return card == cards.end() ? nullptr : *card;
}

}  // namespace

// Plays the steps in order, each look first and then its pause. The script is taken by value, so
// it lasts through the waits.
Sequence PaiGowCardController::AnimSideBetResult(HighlightScript script) {
  for (const HighlightStep& step : script) {
    // No Push's extra cards lie apart from the seven.
    CardView* card = FindById(step.isDealer ? _listDealerCard : _listUserCard, step.card);
    if (!card) card = FindById(_extraCards, step.card);
    if (card) {
      switch (step.look) {
        case CardLook::Grey:
          card->DoBlackoutEffect(true);
          break;
        case CardLook::Light:
          card->DoHightLightEffect(true);
          break;
        case CardLook::DealerFrame:
          card->DoHightLightEffect(false);
          break;
        case CardLook::Keep:
          break;
      }
    }
    // The pause is kept even when the card was not found or its look is Keep, so a missing card
    // does not shift the timing of the steps after it.
    if (step.pause > 0) co_await Wait(step.pause * _speed);
  }
}

void PaiGowHandName::ShowRank(const CardHand& hand, bool isWheelSecond, bool isGold) {
  // How long a new colour takes.
  constexpr double COLOR_FADE = 0.5;
  // Set before the colour, so the new length is in place when the colour changes.
  GetNode().Set("colorFade", COLOR_FADE * _speed);
  GetNode().Set("textColor", isGold ? "#FFD36B" : "#FF8A8A");
  // The special name needs both the caller's flag and a hand that is that straight; any other hand
  // gets its usual rank.
  const bool isWheel = isWheelSecond && CardHandComparer::Is1234SecondHighestStraight(hand);
  isWheel ? ShowCustom("The Wheel") : ShowPokerHandRank(hand);
}

}  // namespace quenby
