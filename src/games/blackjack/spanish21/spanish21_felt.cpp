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
// A key that no row has, for a bet's losing row.
constexpr int NO_ROW = -1;

const std::map<ThreeCardBlackjackAcePlusWinType, std::string> ACE_PLUS_NAMES{
    {ThreeCardBlackjackAcePlusWinType::AAA, "Three aces"},
    {ThreeCardBlackjackAcePlusWinType::AAT, "Two aces and a ten"},
    {ThreeCardBlackjackAcePlusWinType::AAx, "Two aces"},
    {ThreeCardBlackjackAcePlusWinType::ATT, "Ace and two tens"},
    {ThreeCardBlackjackAcePlusWinType::ATx, "Ace and a ten"},
    {ThreeCardBlackjackAcePlusWinType::Axx, "One ace"}};

// Under the bet's own heading the up card says enough, and a row keeps to one line.
std::string BustName(int upCard) {
  if (upCard == 0) return "Ace up";
  if (upCard == 9) return "Ten up";
  return std::to_string(upCard + 1) + " up";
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
      _betTheBust(panel, "Bet the Bust", BlackjackPayTables::BET_THE_BUST, BustName,
                  "Dealer stands") {}

void Spanish21PayRows::Update(const BlackjackSettings& settings) {
  const BlackjackVariant variant = settings.gameVariant;
  _acePlus.SetActive(variant == BlackjackVariant::ThreeCardBlackjack);
  _betTheBust.SetActive(HaveBetTheBustSideBet(variant));
}

void Spanish21PayRows::ShowHightLightSideBet(Spanish21BetingPhase bet, int row, bool won) {
  using Bet = Spanish21BetingPhase;
  if (bet == Bet::AcePlus) {
    _acePlus.ShowHightLight(static_cast<ThreeCardBlackjackAcePlusWinType>(row), false);
  }
  if (bet == Bet::BetTheBust) _betTheBust.ShowHightLight(won ? row : NO_ROW, false);
}

}  // namespace quenby
