/*
 * Picks the counter and the info text for a table by its game type. Init searches GAMES for
 * _myGameType and hands the row's key and rule to the base panel, together with the poker prizes
 * whichever row it found.
 */
#include "table/jackpot/morvane_jackpot_controller.h"

#include <algorithm>

#include "app/catalogue/game_type.h"
#include "services/cloud/server_data_key.h"

namespace quenby {
namespace {

struct JackpotGame {
  GameType type;
  const char* key;
  const char* rule;
};

constexpr char HOLE_AND_FLOP[] =
    "Based on “Player’s Two Hole Cards” & “First Three Community Cards (Flop)”";
constexpr char FIVE_CARDS[] = "Based on “Player’s Five Cards”";

// Rows may share a key: MORVANE, THREE_CARD_POKER and THREE_CARD_HOLDEM all name the Morvane
// counter, so a bet at one of them counts towards the same jackpot.
constexpr JackpotGame GAMES[] = {
    {GameType::MORVANE, ServerDataKey::Morvane, HOLE_AND_FLOP},
    {GameType::CARIBEAN_POKER, ServerDataKey::CaribbeanStud, FIVE_CARDS},
    {GameType::THREE_CARD_POKER, ServerDataKey::Morvane,
     "Based on “Player’s Three Cards” & “Dealer's First Two Card”"},
    {GameType::THREE_CARD_HOLDEM, ServerDataKey::Morvane,
     "Based on “Player’s Hole Cards” & “Community Cards”"},
    {GameType::LET_IT_RIDE, ServerDataKey::LetItRide, FIVE_CARDS},
    {GameType::MIS_STUD, ServerDataKey::MisStud,
     "Based on “Player’s Five Cards (Fold doest not count)"},
    {GameType::CARIBBEAN_BLACKJACK, ServerDataKey::CaribbeanBlackjack,
     "Based on first “4 Player’s Cards” & dealer's face up card"},
    {GameType::BONUS_SIX, ServerDataKey::BonusSix, "Based on first 5 cards"},
    {GameType::ULTIMATE_TEXAS_HOLDEM, ServerDataKey::UltimateTexasHoldem, HOLE_AND_FLOP},
    {GameType::CRAZY_FOUR, ServerDataKey::CrazyFour, FIVE_CARDS},
    {GameType::POKER_Bo, ServerDataKey::PokerBo, "Based on player's 5 cards"},
};

}  // namespace

void MorvaneJackpotController::Init() {
  const auto* game = std::ranges::find(GAMES, _myGameType, &JackpotGame::type);
  // A game without a row changes nothing: the panel keeps the previous game's key and rule, or on
  // a first call the empty key and rule it was built with.
  if (game == std::end(GAMES)) return;
  SetJackpotKey(game->key);
  SetRules(POKER_JACKPOT_PRIZES, game->rule);
}

}  // namespace quenby
