#include "games/flush/high_card_flush/hcf_views.h"

#include <algorithm>
#include <utility>

#include "games/flush/high_card_flush/hcf_pay_tables.h"

namespace quenby {
namespace {

using enum HighCardFlushBettingPhase;
using enum HighCardflushVariant;
using enum MisStudFlushRushWinType;

// Seconds at normal speed: between two cards dealt to a row, after a row, between two cards turned.
constexpr double DEAL_GAP = 0.1;
constexpr double ROW_GAP = 0.3;
constexpr double FLIP_GAP = 0.2;

// The pays of the Flush Rush rows, in the order of their types.
PayTable<MisStudFlushRushWinType> RowsOf(FlushRushPayList straightFlush, FlushRushPayList flush) {
  return {{StraightFlush7, straightFlush[0]},
          {StraightFlush6, straightFlush[1]},
          {StraightFlush5, straightFlush[2]},
          {StraightFlush4, straightFlush[3]},
          {Flush7, flush[0]},
          {Flush6, flush[1]},
          {Flush5, flush[2]},
          {Flush4, flush[3]}};
}

}  // namespace

HighCardFlushChipController::HighCardFlushChipController(Node scene)
    : BaseChipController(scene, {{Ante, "anteSpot"},
                                 {XTra, "xtraSpot"},
                                 {FlushBet, "flushSpot"},
                                 {StraightFlushBet, "straightFlushSpot"},
                                 {AllOrNothing, "allOrNothingSpot"},
                                 {SecondChance, "secondChanceSpot"},
                                 {SameSuit, "sameSuitSpot"},
                                 {Raise, "raiseSpot"},
                                 {FlushRushRaise1, "rush1Spot"},
                                 {FlushRushRaise2, "rush2Spot"}}) {}

HighCardFlushCardController::HighCardFlushCardController(Node scene)
    : BaseCardController(scene),
      _userRow(scene.Find("userCards")),
      _dealerRow(scene.Find("dealerCards")),
      _boardRow(scene.Find("boardCards")) {}

Sequence HighCardFlushCardController::DealRound(CardIds user, CardIds dealer, CardIds board,
                                                int shownCount, bool waitsForStreets) {
  _board.clear();  // the last round's went to the pot with the rest
  _boardToCome.clear();
  if (waitsForStreets) {
    // Three cards each, a card's half move apart.
    const double gap = 0.5 * _timeCardMove;
    co_await DealRow(_listUserCard, std::move(user), _userRow, gap);
    co_await DealRow(_listDealerCard, std::move(dealer), _dealerRow, gap);
    co_await Wait(0.5 * _speed);
    _boardToCome = std::move(board);
  } else {
    co_await DealRow(_listUserCard, std::move(user), _userRow, DEAL_GAP);
    co_await Wait(ROW_GAP * _speed);
    if (!dealer.empty()) {
      co_await DealRow(_listDealerCard, std::move(dealer), _dealerRow, DEAL_GAP);
      co_await Wait(ROW_GAP * _speed);
    }
    if (!board.empty()) {
      co_await DealRow(_board, std::move(board), _boardRow, DEAL_GAP);
      co_await Wait(ROW_GAP * _speed);
    }
  }
  co_await ShowUserCards(shownCount, FLIP_GAP);
  // The last card turned at the deal is given its moment too.
  co_await Wait(FLIP_GAP * _speed);
}

Sequence HighCardFlushCardController::ShowUserCards(int count, double gap) {
  bool isFirst = true;
  for (CardView* card : Slice(_listUserCard, 0, static_cast<size_t>(count))) {
    if (!card->IsCardBack()) continue;
    if (!isFirst) co_await Wait(gap * _speed);
    isFirst = false;
    card->AnimFlipCard();
  }
}

Sequence HighCardFlushCardController::ShowBoard(int count) {
  const size_t first = _board.size();
  const size_t toCome = std::min(_boardToCome.size(), static_cast<size_t>(count));
  if (toCome > first) {
    CardIds ids(_boardToCome.begin() + static_cast<long>(first),
                _boardToCome.begin() + static_cast<long>(toCome));
    co_await DealRow(_board, std::move(ids), _boardRow, 0.5 * _timeCardMove);
    co_await Wait(0.25 * _speed);
  }
  for (CardView* card : Slice(_board, 0, static_cast<size_t>(count))) {
    if (!card->IsCardBack()) continue;
    card->AnimFlipCard();
    co_await Wait(FLIP_GAP * _speed);
  }
}

Sequence HighCardFlushCardController::ShowDealerCards() {
  for (CardView* card : _listDealerCard) {
    if (!card->IsCardBack()) continue;
    card->AnimFlipCard();
    co_await Wait(FLIP_GAP * _speed);
  }
}

Sequence HighCardFlushCardController::ClearDealerCards() {
  co_await MoveListCardToPot(std::exchange(_listDealerCard, {}), Swept::Stay);
}

// The board joins a hand's marks once it is turned: the Straight variant's lies face down aside
// until the second chance.
CardViews HighCardFlushCardController::TurnedBoard() const {
  CardViews turned;
  for (CardView* card : _board) {
    if (!card->IsCardBack()) turned.push_back(card);
  }
  return turned;
}

void HighCardFlushCardController::MarkUser(const CardIds& ids, bool isWin) {
  MarkCards(_listUserCard + TurnedBoard(), ids, isWin);
}

Sequence HighCardFlushCardController::AnimMarkUser(CardIds ids, bool isWin) {
  constexpr double MARK_GAP = 0.15;
  co_await AnimShowHighestCardFromListID(std::move(ids), isWin, _listUserCard + TurnedBoard(),
                                         false, MARK_GAP);
  // The marks run on over the board's cards that are still to come, as if they lay there.
  const size_t toCome =
      _boardToCome.size() > _board.size() ? _boardToCome.size() - _board.size() : 0;
  co_await Wait(MARK_GAP * static_cast<double>(toCome) * _speed);
}

Sequence HighCardFlushCardController::AnimMarkDealer(CardIds ids) {
  return AnimShowHighestCardFromListID(std::move(ids), false, _listDealerCard + TurnedBoard());
}

Sequence HighCardFlushCardController::AnimShowAllOrNothing(bool isWin) {
  CardIds firstFour;
  if (isWin) {
    for (const CardView* card : Slice(_listUserCard, 0, 4)) firstFour.push_back(card->ID());
  }
  return DimThenFrame(_listUserCard, std::move(firstFour), true);
}

namespace {

// The Flush and Straight Flush rows run from the shortest hand up, under the row of the hands too
// short to be paid.
constexpr int SHORTEST_PAID_FLUSH = 4;
constexpr int SHORTEST_PAID_STRAIGHT_FLUSH = 3;
PayTable<int> ShortestFirst(const PayTable<int>& pays) {
  std::vector<PayTable<int>::Row> rows(pays.begin(), pays.end());
  std::ranges::sort(rows, {}, &PayTable<int>::Row::key);
  return PayTable<int>(std::move(rows));
}

}  // namespace

HighCardFlushPayoutTable::HighCardFlushPayoutTable(PayoutPanelController& panel)
    : flush(panel, "Flush", ShortestFirst(HighCardFlushOptions::FlushPays().Chosen()), FlushName,
            "Other", SHORTEST_PAID_FLUSH),
      straightFlush(panel, "Straight Flush", ShortestFirst(HCF_STRAIGHT_FLUSH_PAYS),
                    StraightFlushName, "Other", SHORTEST_PAID_STRAIGHT_FLUSH),
      secondChance(panel, "Second Chance", HCF_SECOND_CHANCE_PAYS,
                   [](int length) {
                     return length == 7 ? "7+ card straight flush" : StraightFlushName(length);
                   }),
      flushRush(panel, "Flush Rush",
                RowsOf(HCF_FLUSH_RUSH_STRAIGHT_FLUSH_PAYS, HCF_FLUSH_RUSH_FLUSH_PAYS),
                FlushRushRowName, "Other"),
      allOrNothing(
          panel, "All Or Nothing",
          {{MisStudAllOrNothingWinType::All, 30}, {MisStudAllOrNothingWinType::Nothing, 5}},
          [](MisStudAllOrNothingWinType type) {
            return type == MisStudAllOrNothingWinType::All ? "All one suit" : "Four suits";
          }),
      sameSuit(panel, "Same Suit",
               RowsOf(HCF_SAME_SUIT_STRAIGHT_FLUSH_PAYS, HCF_SAME_SUIT_FLUSH_PAYS),
               FlushRushRowName),
      xtra(panel, "X-Tra", HCF_XTRA_PAYS, FlushName) {
  xtra.LostItem().SetPayText("Push");
}

void HighCardFlushPayoutTable::SetFlushPays(const PayTable<int>& pays) {
  flush.SetPays(ShortestFirst(pays));
}

void HighCardFlushPayoutTable::SetVariant(HighCardflushVariant variant) {
  flushRush.SetActive(variant == FLUSH_RUSH);
  allOrNothing.SetActive(variant == FLUSH_RUSH);
  secondChance.SetActive(variant == KEEP_IT_STRAIGHT);
  flush.SetActive(variant != KEEP_IT_STRAIGHT);
  sameSuit.SetActive(variant == CHASE_THE_FLUSH);
  xtra.SetActive(variant == CHASE_THE_FLUSH);
  straightFlush.SetActive(variant != CHASE_THE_FLUSH);
  // A lit straight flush takes the list to its foot in Flush Rush, where the rush's rows stand
  // below it, and leaves it at its head in the other variants; a row the place would hide is
  // brought into view instead.
  straightFlush.SetScrollPlace(variant == FLUSH_RUSH ? 1 : 0);
}

std::string FlushName(int length) {
  return std::to_string(length) + " card flush";
}

std::string StraightFlushName(int length) {
  return std::to_string(length) + " card straight flush";
}

std::string FlushRushRowName(MisStudFlushRushWinType winType) {
  const int index = static_cast<int>(winType);
  constexpr int FLUSHES = static_cast<int>(Flush7);
  if (winType == Lose) return "Other";
  return index < FLUSHES ? StraightFlushName(7 - index) : FlushName(7 - (index - FLUSHES));
}

}  // namespace quenby
