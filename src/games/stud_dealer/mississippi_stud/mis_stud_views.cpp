#include "games/stud_dealer/mississippi_stud/mis_stud_views.h"

#include <utility>

#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using enum MisStudBettingPhase;
using enum MisStudFlushRushWinType;

constexpr double ALL_OR_NOTHING_SCROLL_PLACE = PayoutPanelController::AtBar(0.55);

CardIds Part(const CardIds& cards, size_t first, size_t count) {
  return {cards.begin() + first, cards.begin() + first + count};
}

// A row for each result, in the order of the kinds.
PayTable<MisStudFlushRushWinType> FlushRushRows() {
  const FlushRushPayList& runs = FLUSH_RUSH_STRAIGHT_FLUSH_PAYS;
  const FlushRushPayList& suits = FLUSH_RUSH_FLUSH_PAYS;
  return {{StraightFlush7, runs[0]}, {StraightFlush6, runs[1]}, {StraightFlush5, runs[2]},
          {StraightFlush4, runs[3]}, {Flush7, suits[0]},        {Flush6, suits[1]},
          {Flush5, suits[2]},        {Flush4, suits[3]}};
}

PayTable<MisStudAllOrNothingWinType> AllOrNothingRows() {
  return {{MisStudAllOrNothingWinType::All, ALL_OR_NOTHING_ONE_SUIT_PAYS},
          {MisStudAllOrNothingWinType::Nothing, ALL_OR_NOTHING_FOUR_SUITS_PAYS}};
}

}  // namespace

MisStudChipController::MisStudChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {ThreeCardBonus, "threeCardSpot"},
                                 {SixCardBonus, "sixCardSpot"},
                                 {AllOrNothing, "allOrNothingSpot"},
                                 {TwoCard, "thirdStreetSpot"},
                                 {ThreeCard, "fourthStreetSpot"},
                                 {FourCard, "fifthStreetSpot"},
                                 {FlushRushRaise1, "firstRaiseSpot"},
                                 {FlushRushRaise2, "secondRaiseSpot"}}) {
  // The ante's chips set off a frame after the tap, a tenth of a second apart, each heard, and
  // give way to one stack of the ante as they land.
  (*this)[Ante].SetPace(BetPace::TenthApart());
}

MisStudCardController::MisStudCardController(Node scene)
    : BaseCardControllerPoker(scene),
      _userRow(scene.Find("userCards")),
      _boardRow(scene.Find("boardCards")),
      _sixthRow(scene.Find("sixthCard")) {}

Sequence MisStudCardController::AnimStartGame(CardIds cards, int ownCount) {
  _sixthCard.clear();  // the last hand's went to the pot with the rest
  const CardIds own = Part(cards, 0, ownCount);
  const CardIds shared = Part(cards, ownCount, cards.size() - ownCount);
  const double gap = 0.5 * _timeCardMove;
  CardViews ownCards;
  co_await DealRow(ownCards, own, _userRow, gap);
  _listUserCard = ownCards;
  // Flush Rush deals all seven before its four turn up; the others turn theirs before the rest
  // come face down.
  const bool turnsLast = cards.size() > 5;
  if (!turnsLast) {
    co_await FlipCards(ownCards, gap);
    co_await Wait((gap + 0.5) * _speed);
  }
  // Each row fills its own places; the hand keeps every card in the order it was dealt.
  CardViews sharedCards;
  for (const int id : shared) {
    const CardIds one(1, id);
    co_await DealRow(sharedCards, one, _boardRow, gap);
    _listUserCard.push_back(sharedCards.back());
  }
  if (turnsLast) {
    co_await Wait(gap * _speed);
    co_await FlipCards(ownCards, gap);
  }
}

Sequence MisStudCardController::ShowCards(int first, int end) {
  for (int i = first; i < end && i < std::ssize(_listUserCard); ++i) {
    const CardViews card(1, _listUserCard[i]);
    co_await FlipCards(card, 0);
    co_await Wait(0.5 * _speed);
  }
}

Sequence MisStudCardController::ShowComCardBigRaiseStud() {
  for (int i = 3; i < 5 && i < std::ssize(_listUserCard); ++i) {
    co_await FlipCards(CardViews(1, _listUserCard[i]), 0);
    co_await Wait(0.5 * _timeCardMove * _speed);
  }
}

Sequence MisStudCardController::DealSixthCard(int cardID) {
  const CardIds card(1, cardID);
  co_await DealRow(_sixthCard, card, _sixthRow, 0);
  co_await FlipCards(_sixthCard, 0);
}

Sequence MisStudCardController::AnimShowSixCardHand(CardHand hand, bool isWin) {
  return ShowHighestCardSixCard(std::move(hand), isWin, _listUserCard + _sixthCard);
}

Sequence MisStudCardController::MoveSixthCardToPot() {
  return MoveListCardToPot(std::exchange(_sixthCard, {}), Swept::OnLanding);
}

// Every card dims, a tenth apart, and then the cards that make the hand light, a tenth apart.
Sequence MisStudCardController::AnimShowHighestCArd(CardHand hand, bool isWin) {
  return DimThenFrame(_listUserCard, MakingCards(hand), isWin);
}

Sequence MisStudCardController::AnimShowHighestThreeCard(CardHand hand, bool isWin, int first) {
  const auto begin = _listUserCard.begin() + std::min<ptrdiff_t>(first, std::ssize(_listUserCard));
  const CardViews three(begin, begin + std::min<ptrdiff_t>(3, _listUserCard.end() - begin));
  return BaseCardControllerPoker::AnimShowHighestThreeCard(std::move(hand), isWin, _listUserCard,
                                                           three);
}

MisStudPayoutTable::MisStudPayoutTable(PayoutPanelController& panel)
    : standard(panel, "Mississippi Stud", MIS_STUD_PAYS),
      bigRaise(panel, "Big Raise Stud", BIG_RAISE_PAYS),
      flushRush(panel, "Flush Rush", FlushRushRows(), GetFlushRushRowName, "Fewer than four"),
      allOrNothing(
          panel, "All Or Nothing", AllOrNothingRows(),
          [](MisStudAllOrNothingWinType type) { return GetAllOrNothingText(type); }, "Other"),
      threeCard(panel, "3 Card Bonus", MIS_STUD_THREE_CARD_PAYS,
                HandPayoutSection::Scale::ThreeCard),
      sixCard(panel, "6 Card Bonus", SharedOptions::SixCardPays().Chosen()) {
  // The hands that push are shown as such, not as paying nothing.
  for (LoneHandPayoutSection* section : {&standard, &bigRaise}) {
    section->Item(CardHandRank::ONE_PAIR_RANK + CardRankNumber::Six).SetPayText("Push");
  }
  // The hand's own rows head the list; All Or Nothing's show a little before its middle, with the
  // foot of Flush Rush above them and the three-card bonus below; the three-card bonus's, with the
  // six-card's below them, toward its end; the six-card table is shown from its head.
  standard.SetScrollPlace(0);
  bigRaise.SetScrollPlace(0);
  flushRush.SetScrollPlace(0);
  allOrNothing.SetScrollPlace(ALL_OR_NOTHING_SCROLL_PLACE);
  threeCard.SetScrollPlace(1);
  sixCard.SetScrollRow();
}

void MisStudPayoutTable::ExecuteChangeVariant(MisStudGameVariant variant) {
  standard.SetActive(variant == MisStudGameVariant::Standard);
  bigRaise.SetActive(variant == MisStudGameVariant::BigRaiseStud);
  flushRush.SetActive(variant == MisStudGameVariant::FlushRush);
  allOrNothing.SetActive(variant == MisStudGameVariant::FlushRush);
}

std::string GetFlushRushRowName(MisStudFlushRushWinType winType) {
  static constexpr const char* NAMES[] = {
      "Straight flush 7", "Straight flush 6", "Straight flush 5", "Straight flush 4", "Flush 7",
      "Flush 6",          "Flush 5",          "Flush 4",          "Fewer than four"};
  return NAMES[static_cast<int>(winType)];
}

std::string GetAllOrNothingText(MisStudAllOrNothingWinType winType) {
  switch (winType) {
    case MisStudAllOrNothingWinType::All:
      return "All same suit";
    case MisStudAllOrNothingWinType::Nothing:
      return "Nothing same suit";
    case MisStudAllOrNothingWinType::Lose:
      break;
  }
  return "Lose All or Nothing bet";
}

}  // namespace quenby
