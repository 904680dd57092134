/*
 * Turns the rules in play into the words and pay rows shown on the felt. The ribbon takes its
 * blackjack odds from the settings' pay tables for some variants and fixed words for others. The
 * two pay sections are built once, then switched on or off by Update() as the variant changes. Bet
 * the Bust has fewer rows than up cards, so its pays and its highlight both go through the same
 * table of first cards.
 */
#include "games/blackjack/spanish21/spanish21_felt.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "cards/blackjack/three_card_blackjack_ranker.h"
#include "games/blackjack/spanish21/spanish21_hands.h"
#include "games/blackjack/spanish21/spanish21_server.h"
#include "table/rules/blackjack_bonuses.h"

namespace quenby {
namespace {

using enum BlackjackVariant;

constexpr int LARGEST_DENOMINATOR = 10;

// The names are looked up with at(), which throws for a kind without an entry, so a new paying
// kind needs one here. A hand with no ace is named separately where the section is built.
const std::map<ThreeCardBlackjackAcePlusWinType, std::string> ACE_PLUS_NAMES{
    {ThreeCardBlackjackAcePlusWinType::AAA, "Three aces"},
    {ThreeCardBlackjackAcePlusWinType::AAT, "Two aces and a ten"},
    {ThreeCardBlackjackAcePlusWinType::AAx, "Two aces"},
    {ThreeCardBlackjackAcePlusWinType::ATT, "Ace and two tens"},
    {ThreeCardBlackjackAcePlusWinType::ATx, "Ace and a ten"},
    {ThreeCardBlackjackAcePlusWinType::Axx, "One ace"}};

// Bet the Bust's rows gather the up cards that pay alike: the ace; 2 or 3; 4, 5 or 6; 7; 8, 9 or a
// ten. Each is named under the bet's own heading by its up cards alone, on one line.
constexpr int BUST_ROW_FIRST_CARDS[] = {0, 1, 3, 6, 7};
// Runs parallel to BUST_ROW_FIRST_CARDS: the same length and the same order.
constexpr const char* BUST_ROW_NAMES[] = {"Ace up", "2 or 3 up", "4, 5 or 6 up", "7 up",
                                          "8, 9 or ten up"};

PayTable<int> BustRows() {
  std::vector<PayTable<int>::Row> rows;
  for (int row = 0; row < static_cast<int>(std::size(BUST_ROW_FIRST_CARDS)); ++row) {
    // The first up card of a row stands for the whole row, which holds only while the cards
    // gathered in it pay alike.
    rows.push_back({row, BlackjackPayTables::BET_THE_BUST.Pay(BUST_ROW_FIRST_CARDS[row])});
  }
  return PayTable<int>(std::move(rows));
}

// Finds the last row whose first card is not above the up card. A six is up card 5: rows 1 and 2
// start at 1 and 3, row 3 starts at 6, so the answer is row 2, "4, 5 or 6 up". The length check
// stops the search at the last row for an 8, 9 or ten.
int BustRowOf(int upCard) {
  int row = 0;
  while (row + 1 < static_cast<int>(std::size(BUST_ROW_FIRST_CARDS)) &&
         BUST_ROW_FIRST_CARDS[row + 1] <= upCard) {
    ++row;
  }
  return row;
}

}  // namespace

std::string RatioText(Decimal pays) {
  for (int denominator = 1; denominator <= LARGEST_DENOMINATOR; ++denominator) {
    const Decimal numerator = pays * denominator;
    if (numerator == numerator.Floor()) {
      return numerator.Trimmed().ToString() + " to " + std::to_string(denominator);
    }
  }
  return pays.Trimmed().ToString() + " to 1";
}

RibbonTexts RibbonOf(const BlackjackSettings& settings) {
  std::string blackjack = "BLACKJACK PAYS " + RatioText(settings.payTables.GetPayOutBlackjack());
  // RatioText() writes a small "to", which has to match the capitals of the fixed texts.
  std::ranges::transform(blackjack, blackjack.begin(), [](char c) { return std::toupper(c); });
  switch (settings.gameVariant) {
    case Standard:
      return {"PLAYER 21 ALWAYS WINS", blackjack};
    case FreeBetBlackjack:
      return {"DEALER 22 PUSHES", blackjack};
    case ThreeCardBlackjack:
      return {"DEALER QUALIFIES WITH 17", "ACE PLUS PAYS 100 TO 1"};
    case Burn20:
      return {"DEALER 20 IS BURNED", blackjack};
    case DoubleUp:
      return {"DEALER STANDS ON 16", blackjack};
    case DoubleExposure:
      return {"ALL TIES LOSE", "BLACKJACK PAYS 1 TO 1"};
    case Caribbean21:
      return {"EVERY ACE COUNTS ONE", "CARIBBEAN 21 PAYS 3 TO 2"};
    case SecondChanceBlackjack:
      return {"A BUST GETS A SECOND CHANCE", blackjack};
    case BlackjackSwitch:
      return {"DEALER 22 PUSHES", "BLACKJACK PAYS 1 TO 1"};
    default:
      return {"DOUBLE UP TO 99 TIMES", "SUITED BLACKJACK PAYS 2 TO 1"};
  }
}

Spanish21PayRows::Spanish21PayRows(PayoutPanelController& panel)
    : _acePlus(
          panel, "Ace Plus", ACE_PLUS_PAYS,
          [](ThreeCardBlackjackAcePlusWinType kind) { return ACE_PLUS_NAMES.at(kind); }, "No ace"),
      _betTheBust(
          panel, "Bet the Bust", BustRows(), [](int row) { return BUST_ROW_NAMES[row]; }, "") {}

void Spanish21PayRows::Update(const BlackjackSettings& settings) {
  const BlackjackVariant variant = settings.gameVariant;
  _acePlus.SetActive(variant == BlackjackVariant::ThreeCardBlackjack);
  _betTheBust.SetActive(HaveBetTheBustSideBet(variant));
}

void Spanish21PayRows::ShowHightLightSideBet(Spanish21BetingPhase bet, int row, bool won) {
  using Bet = Spanish21BetingPhase;
  // Ace Plus ignores `won`, as `row` already names the kind of hand; a bet other than these two
  // lights nothing here.
  if (bet == Bet::AcePlus) {
    _acePlus.ShowHightLight(static_cast<ThreeCardBlackjackAcePlusWinType>(row), false);
  }
  if (bet == Bet::BetTheBust) _betTheBust.ShowHightLightAs(BustRowOf(row), won, false);
}

}  // namespace quenby
