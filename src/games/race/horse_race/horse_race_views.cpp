/*
 * Animates the table from results that the server has already decided; nothing here changes an
 * outcome. The suit's index ties the parts together, since horses, lanes and payout texts are all
 * arrays in that order. The horses are set out once, then each round deals the start cards, flies
 * the suit signs off them, sweeps them away, runs the race and sends the horses home. The card
 * controller keeps the start cards in deal order, and the icon animator dims them by that same
 * position. Most times are multiplied by _speed, so a larger _speed means a slower table.
 */
#include "games/race/horse_race/horse_race_views.h"

#include "app/sound/sound_manager.h"
#include "engine/core/random.h"
#include "games/race/horse_race/horse_race_server.h"

namespace quenby {
namespace {

// The lanes, the bets and the texts go from the top in this order.
constexpr std::array<const char*, HORSE_COUNT> SPOT_NAMES{"spadesBet", "clubsBet", "diamondsBet",
                                                          "heartsBet"};
// The horses come out in this order.
constexpr std::array<CardSuit, HORSE_COUNT> HORSE_ENTRY{CardSuit::Spades, CardSuit::Clubs,
                                                        CardSuit::Diamonds, CardSuit::Hearts};
// They wait on the deck in a pile laid in this order, the clubs on top.
constexpr std::array<CardSuit, HORSE_COUNT> HORSE_PILE{CardSuit::Spades, CardSuit::Hearts,
                                                       CardSuit::Diamonds, CardSuit::Clubs};
constexpr double TIME_SHOW_CARD = 0.3;
// Between two start cards on their way to the discards.
constexpr double START_CARD_SWEEP_GAP = 0.1;

// The suit's enum value is its place in the lane, text and horse arrays, and also the card id of
// its ace, which AnimFirstStart relies on.
int Index(CardSuit suit) {
  return static_cast<int>(suit);
}

// Finds the N nodes called name0, name1 and so on, so element i of the array is the node that ends
// in i.
template <size_t N>
std::array<Node, N> Numbered(const View& view, const std::string& name) {
  std::array<Node, N> nodes;
  for (size_t i = 0; i < N; ++i) nodes[i] = view.Find(name + std::to_string(i));
  return nodes;
}

BaseChipController::SpotNames HorseSpots() {
  BaseChipController::SpotNames spots;
  for (const CardSuit suit : HORSE_SUITS) spots.emplace_back(suit, SPOT_NAMES[Index(suit)]);
  return spots;
}

}  // namespace

HorseRaceCardController::HorseRaceCardController(Node scene)
    : BaseCardController(scene),
      _transOrigin(Numbered<HORSE_COUNT>(*this, "horseRest")),
      _transRace(Numbered<HORSE_COUNT>(*this, "laneStart")),
      _transWin(Numbered<HORSE_COUNT>(*this, "laneFinish")) {
  const auto places = Numbered<HORSE_RACE_START_CARDS>(*this, "startPlace");
  _listCardDealStartGameTrans.assign(places.begin(), places.end());
  // One step length serves all four lanes, and it is read from the start node of lane 1.
  _raceSpacingX = _transRace[1].Get("step").AsDouble();
  // The start cards leave for the discards a tenth of a second apart.
  _sweepGap = START_CARD_SWEEP_GAP / _timeCardMove;
  _flatCards = true;
  // A start card or a beaten horse dims in 0.3 s at any speed.
  _cardsAtPace = false;
}

CardView& HorseRaceCardController::TakeCard(int id) {
  CardView& card = GetCard(id);
  card.ShareHold(*this);
  return card;
}

// Every card of the race turns over in the same short time, at the table's pace.
void HorseRaceCardController::TurnUp(CardView& card, bool willPlaySound) const {
  card.SetTimeFlipCard(TIME_SHOW_CARD * _speed);
  card.ShowCard(true, willPlaySound);
}

Sequence HorseRaceCardController::AnimFirstStart() {
  _currentCardCountCardSuit = {};
  _listCardStartGame.clear();
  for (const CardSuit suit : HORSE_PILE) {
    CardView& horse = TakeCard(Index(suit));
    // Horse() and AnimEndGame follow these pointers without a check, so this opening has to run
    // before any race card is dealt.
    _horses[Index(suit)] = &horse;
  }
  // Each horse turns face up as the one after the next comes out.
  const size_t steps = HORSE_ENTRY.size() + 2;
  for (size_t step = 0; step < steps; ++step) {
    if (step >= 2) TurnUp(Horse(HORSE_ENTRY[step - 2]), false);
    if (step < HORSE_ENTRY.size()) {
      Horse(HORSE_ENTRY[step]).MoveToPos(_transOrigin[Index(HORSE_ENTRY[step])], _timeCardMove);
    }
    if (step + 1 < steps) co_await Wait(_timeCardMove * _speed * 0.5);
  }
}

Sequence HorseRaceCardController::AnimStartGame(CardIds listCardID) {
  _listCardStartGame.clear();
  for (const int id : listCardID) {
    CardView& card = TakeCard(id);
    // The list's size before the card is added is the card's position in the deal, so the first
    // card takes place 0. An eighth card would make at() throw.
    const Node place = _listCardDealStartGameTrans.at(_listCardStartGame.size());
    _listCardStartGame.push_back(&card);
    card.MoveToPos(place, _timeCardMove * _speed, [this, &card] { TurnUp(card); });
    // Waits for the gap between cards and not for the landing, so cards can be in the air
    // together. Each one turns up from its own callback.
    co_await Wait(0.15 * _speed);
  }
}

void HorseRaceCardController::BlackoutStartGameCard(int index) {
  // Once the start cards have been swept the list is empty, and a late call does nothing.
  if (index < std::ssize(_listCardStartGame)) _listCardStartGame[index]->DoBlackoutEffect(true);
}

// The start cards pile up on the discards and go together once the last has landed.
Sequence HorseRaceCardController::AnimMoveStartCardToTrap() {
  // All on the one spot, each over the one before.
  const Node discards = Find("discardCard");
  // _sweepGap was stored as a share of the move time, so this product comes back to 0.1 s times
  // _speed. The exchange empties the list before the wait, so the sweep alone holds these cards
  // from here on.
  co_await MoveListCardToPot(std::exchange(_listCardStartGame, {}), _timeCardMove * _speed,
                             _timeCardMove * _sweepGap * _speed, Swept::Stay, discards);
  co_await Wait(_timeCardMove * _speed);
  EmptyTray();
}

Sequence HorseRaceCardController::AnimDealCardRace(int cardId, bool isCardwin) {
  const CardSuit suit = Card(cardId).Suit();
  const int lane = Index(suit);
  CardView& card = TakeCard(cardId);
  // The number of race cards this suit already has sets the target. The first card (0) lands on
  // the lane's start; with a step of 40 the third (2) lands 80 along from it; the eighth (7) goes
  // to the finish node, wherever that stands.
  const int shown = _currentCardCountCardSuit[lane];
  const Node& start = _transRace[lane];
  const Vec2 target = shown >= HORSE_RACE_FINISH - 1
                          ? card.GetNode().PositionOf(_transWin[lane])
                          : card.GetNode().PositionOf(start) + Vec2{_raceSpacingX * shown, 0};
  // It leaves the docker face down and turns over as it lands on its step.
  card.GetNode().PlaceAt(_dockerRaceTrans);
  card.MoveToPos(target, _timeCardMove * _speed, start, [this, &card] { TurnUp(card); });
  co_await Wait(_timeCardMove * _speed);

  CardView& horse = Horse(suit);
  // The horse is raised first, so that it comes to rest over the card already lying on that step.
  horse.GetNode().BringToFront();
  horse.MoveToPos(target, _timeCardMove * _speed, start);
  co_await Wait(_timeCardMove * _speed);
  Release(card);
  // Counted after the horse has arrived. The next card's target depends on it, so the race cards
  // must be awaited one after another, as PlayRound does.
  ++_currentCardCountCardSuit[lane];
  // The winner stays on the upper layer until AnimEndGame puts it back on layer 0.
  if (isCardwin) horse.GetNode().SetLayer(1);
}

void HorseRaceCardController::ShowWinLose(CardSuit suitWin) {
  for (const CardSuit suit : HORSE_SUITS) {
    // The losers stay dimmed until AnimEndGame restores all four horses.
    if (suit != suitWin) Horse(suit).DoBlackoutEffect(true);
  }
}

Sequence HorseRaceCardController::AnimEndGame() {
  // As the table clears, the cards fly at their own pace; only the gaps between them follow the
  // table's speed.
  co_await MoveListCardToPot(std::exchange(_listCardStartGame, {}), _timeCardMove,
                             Swept::OnLanding);
  co_await Wait(_timeCardMove);
  // Without this the next race would start its cards from the steps reached in this one.
  _currentCardCountCardSuit = {};
  for (CardView* horse : _horses) {
    horse->GetNode().SetLayer(0);
    horse->DoNormalEffect();
  }
  for (const CardSuit suit : HORSE_ENTRY) {
    Horse(suit).MoveToPos(_transOrigin[Index(suit)], _timeCardMove);
    co_await Wait(_timeCardMove * _speed * 0.5);
  }
}

HorseRaceChipController::HorseRaceChipController(Node scene)
    : BaseChipController(scene, HorseSpots()) {
  SetPace(Pace::WinsAsOnePile());
  // A bet's three stacks fly in together, each stack's chips in turn.
  for (const CardSuit suit : HORSE_ENTRY) (*this)[suit].SetPace({.stacksTogether = true});
}

void HorseRaceChipController::AddChipBet(CardSuit suit, Decimal betMoney) {
  // Below 3 chips a third would truncate to 0, so the bet goes down as one stack. A bet of 100
  // makes three stacks of 33 and passes on the 1 left over.
  if (betMoney >= 3) {
    // What three equal stacks leave over shows in the stake written under the spot alone.
    const Decimal each = (betMoney / 3).Truncate();
    AddChipStacks(suit, each, 3, betMoney - 3 * each);
  } else {
    BaseChipController::AddChipBet(suit, betMoney);
  }
}

Sequence HorseRaceChipController::AddChipWinAtSuit(CardSuit suit, int winMultiplier,
                                                   Decimal winMoney) {
  constexpr double BETWEEN_STACKS = 0.3;
  // A lost bet carries rate 0, so this also keeps the division below from dividing by zero.
  if (winMultiplier < 1) co_return;
  // The win is the stake times the rate, so each stack is worth the stake again: 500 at 5 to one
  // gives five stacks of 100.
  const Decimal each = (winMoney / winMultiplier).Truncate();
  for (int stack = 1; stack < winMultiplier; ++stack) {
    AddChipWinStack(suit, each);
    co_await Wait(BETWEEN_STACKS * _speed);
  }
  // The last stack is laid outside the loop because its own flight time is waited for, not the
  // gap. At rate 1 the loop is skipped and this is the one stack.
  co_await Wait(AddChipWinStack(suit, each));
}

HorseRaceMiscController::HorseRaceMiscController(Node scene)
    : BaseUiController(scene.Find("lanes")) {
  for (int i = 0; i < HORSE_COUNT; ++i) {
    const std::string number = std::to_string(i);
    _lanes[i] = {Find("laneBlackout" + number), Find("laneTrack" + number),
                 Find("laneWin" + number)};
  }
}

// Clears the lanes and the finish line at once, with no fade, for use before the table is first
// seen. Reset is the faded counterpart between rounds.
void HorseRaceMiscController::ResetFirstStart() {
  for (const Lane& lane : _lanes) {
    for (const Node& image : {lane.blackout, lane.track, lane.win}) image.SetAlpha(0);
  }
  _finishLine.SetAlpha(0);
}

void HorseRaceMiscController::AnimShowLine() {
  for (int i = 0; i < HORSE_COUNT; ++i) {
    const Lane& lane = _lanes[i];
    lane.blackout.SetAlpha(0);
    lane.win.SetAlpha(0);
    lane.track.SetStretch({0, 1});
    // Lanes open in a stagger. At _speed 1, lane 2 starts to fade in at 0.5 s, starts to stretch
    // at 0.7 s and is at full length at 1.1 s.
    const double delay = 0.25 * i * _speed;
    Fade(lane.track, 1, FADE_TIME * _speed).Delay(delay);
    Stretch(lane.track, {1, 1}, FADE_TIME * _speed).Delay(delay + FADE_TIME * _speed / 2);
  }
  // At _speed 1 this runs from 0.25 s to 2.55 s, outlasting the lanes, the last of which is done
  // at 1.35 s.
  Fade(_finishLine, 1, 2.3 * _speed).Delay(0.25 * _speed);
}

void HorseRaceMiscController::ShowWinnerHorse(CardSuit suit) {
  for (int i = 0; i < HORSE_COUNT; ++i) {
    const Lane& lane = _lanes[i];
    // The winner's track is not touched, so it stays lit under its win image while the other three
    // fade out.
    if (i == Index(suit)) {
      Fade(lane.win, 1, FADE_TIME * _speed);
    } else {
      Fade(lane.blackout, 1, FADE_TIME * _speed);
      Fade(lane.track, 0, FADE_TIME * _speed);
    }
  }
}

void HorseRaceMiscController::Reset() {
  for (const Lane& lane : _lanes) {
    for (const Node& image : {lane.blackout, lane.track, lane.win}) {
      Fade(image, 0, FADE_TIME * _speed);
    }
  }
}

// Keeps a reference to the card controller, which must therefore outlive this object; the client
// declares it earlier for that reason to hold.
HorseRaceIconAnimator::HorseRaceIconAnimator(Node scene, HorseRaceCardController& cards)
    : BaseUiController(scene.Find("payoutIcons")),
      _cards(cards),
      _listIcon(Numbered<HORSE_RACE_START_CARDS>(*this, "payoutIcon")),
      _listCardPos(Numbered<HORSE_RACE_START_CARDS>(*this, "iconPlace")),
      _suitTrans(Numbered<HORSE_COUNT>(*this, "payoutSign")) {
  for (int i = 0; i < HORSE_COUNT; ++i) {
    _texts[i] = Find<Text>("payoutText" + std::to_string(i));
    _texts[i].SetActive(false);
  }
  for (const Node& icon : _listIcon) icon.SetActive(false);
}

std::string HorseRaceIconAnimator::PayoutText(int count, int rate) {
  return "Suit appear : " + std::to_string(count) + "\nPayout: " + std::to_string(rate) + ":1";
}

void HorseRaceIconAnimator::SetText(CardSuit suit, int count) {
  // The rate comes from the server's own table, so the text agrees with what RequestResult pays: 3
  // start cards read 5:1.
  _texts[Index(suit)].SetText(PayoutText(count, HorseRaceServer::GetPayoutOfCount(count)));
}

Sequence HorseRaceIconAnimator::AnimStartGame(CardIds listCard, HorsePayouts payoutRate) {
  _suitCount = {};
  // All cards are counted before the first sign flies, so ShowPayoutInfo has the final numbers
  // even when the player skips at once.
  for (const int id : listCard) ++_suitCount[Index(Card(id).Suit())];
  _payoutRate = std::move(payoutRate);
  for (const CardSuit suit : HORSE_SUITS) {
    const Text& text = _texts[Index(suit)];
    text.SetText(PayoutText(0, 1));
    text.SetActive(true);
    text.SetAlpha(0);
    Fade(text, 1, TIME_FADE * _speed);
  }
  co_await NextFrame();
  // The signs fly one at a time. Each takes 0.76 + 0.5 + 0.3 = 1.56 s at _speed 1, so seven take
  // about 11 s unless skipped.
  for (int i = 0; i < std::ssize(listCard); ++i) co_await FlyIcon(i, Card(listCard[i]).Suit());
}

Sequence HorseRaceIconAnimator::FlyIcon(int index, CardSuit suit) {
  const Node& icon = _listIcon.at(index);
  icon.Set("suit", Index(suit));
  icon.SetActive(true);
  icon.SetAlpha(1);
  icon.PlaceAt(_listCardPos.at(index));
  // It rises off its card before it flies.
  Move(icon, icon.Position() + Vec2{0, -50}, 0.5 * _speed);
  _cards.BlackoutStartGameCard(index);
  // The rise takes 0.5 of this, and the sign then hangs for 0.26 before it flies. A wait under 0.5
  // would start the flight during the rise.
  co_await Wait(0.76 * _speed);
  MoveTo(icon, _suitTrans[Index(suit)], 0.5 * _speed);
  co_await Wait(0.5 * _speed);
  Fade(icon, 0, 0.3 * _speed);
  co_await Wait(0.3 * _speed);
  icon.SetActive(false);
  // Alpha goes back to full after the sign is switched off, so it does not flash over the text.
  icon.SetAlpha(1);
  // Writes the suit's full count, so a later sign of the same suit leaves the text as it is.
  SetText(suit, _suitCount[Index(suit)]);
}

// Runs on Skip and again when betting opens, so it must also work with no sign in flight. The
// client calls ShowPayoutInfo straight after it to fill in the texts.
void HorseRaceIconAnimator::StopAnimStartGame() {
  StopAll();
  for (const Node& icon : _listIcon) icon.SetActive(false);
}

void HorseRaceIconAnimator::ShowPayoutInfo() {
  for (const CardSuit suit : HORSE_SUITS) {
    const Text& text = _texts[Index(suit)];
    text.SetActive(true);
    // Set outright, because a text stopped during its fade could be left half clear.
    text.SetAlpha(1);
    SetText(suit, _suitCount[Index(suit)]);
  }
}

void HorseRaceIconAnimator::HideListPayout() {
  // The texts stay active at alpha 0, and the next AnimStartGame rewrites them and fades them in
  // again.
  for (const Text& text : _texts) Fade(text, 0, TIME_FADE * _speed);
}

}  // namespace quenby
