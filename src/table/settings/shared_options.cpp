/*
 * Builds the switches and pay-table choices that several tables offer, each a new value pairing a
 * store key with the texts to show. Most keys come from the PerGame helpers, which append the
 * current game's name, so a result belongs to the game that is current when the function is
 * called. The same option therefore keeps a separate value per game, except where a fixed key is
 * chosen instead.
 */
#include "table/settings/shared_options.h"

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"

namespace quenby::SharedOptions {
namespace {

namespace Key = PlayerPrefKey;

std::string PerGame(const char* key) {
  return key + Utility::GetGameName();
}

// One table keeps this option under a key of its own.
std::string PerGame(const char* key, GameType exception, const char* itsKey) {
  // The exception's key is used whole, without the game's name after it.
  return Utility::GetCurrentGameType() == exception ? itsKey : PerGame(key);
}

}  // namespace

SwitchOption ShowHandRank() {
  return {PerGame(Key::ShowHandOption, GameType::ULTIMATE_TEXAS_HOLDEM,
                  Key::UltimateTexasHoldemShowHandOption),
          "Show hand rank", "Names your hand as the cards come"};
}

SwitchOption ShowCardAfterFold() {
  return {PerGame(Key::ShowCardAfterFoldOption), "Show cards after fold",
          "See how the hand would have ended"};
}

SwitchOption Jackpot() {
  return {PerGame(Key::EnableJackPotOption), "Jackpot", "Takes part for 2 chips a hand"};
}

SwitchOption AutoRebet() {
  // The bare key makes the value common to all tables of that app; elsewhere each game has its
  // own.
  return {Utility::IsQuenbyApp() ? Key::AutoStartGameOption : PerGame(Key::AutoStartGameOption),
          "Auto rebet", "Deals the next hand with the same bets", false};
}

SwitchOption Trainer() {
  return {PerGame(Key::ShowHintOption, GameType::ULTIMATE_TEXAS_HOLDEM,
                  Key::UltimateTexasHoldemTrainModeOption),
          "Hints", "Advises you on each decision"};
}

SwitchOption SixCardBet() {
  // The name stands before the option here, the reverse of PerGame, so the helper would produce a
  // different key.
  return {Utility::GetGameName() + Key::SixCardOption, "Six Card bet",
          "Pays on the best five of six cards"};
}

SwitchOption ThreeCardBet() {
  return {PerGame(Key::ThreeCardSideBetOption, GameType::MIS_STUD, Key::MisStudThreeCardOption),
          "Three Card bet", "Pays on a pair or better in three cards"};
}

SwitchOption SideBetOnly() {
  return {PerGame(Key::SideBetOnly), "Side bets only", "Play without the main bet", false};
}

PayTableOption<int> SixCardPays() {
  // Each row gives a category base, a name and the pay in four columns: base 600, Full House, pays
  // 20 in the first and 25 in the others.
  return {PerGame(Key::SixCardPayTable),
          "Six Card pays",
          {{1900, "Super Royal", {10000, 10000, 20000, 10000}},
           {900, "Royal Flush", {1000, 2000, 1000, 1000}},
           {800, "Straight Flush", {200, 200, 200, 200}},
           {700, "Four of Kind", {100, 50, 50, 50}},
           {600, "Full House", {20, 25, 25, 25}},
           {500, "Flush", {15, 15, 15, 20}},
           {400, "Straight", {10, 10, 10, 10}},
           {300, "Three of Kind", {7, 5, 5, 5}}},
          2};
}

PayTableOption<int> ThreeCardPays() {
  // Straight and flush change places against SixCardPays: 500 is the straight here but the flush
  // there, so bases must come from a three-card ranking.
  return {PerGame(Key::ThreeCardTableOption),
          "Three Card pays",
          {{900, "Mini Royal", {80, 50, 50, 200, 100}},
           {800, "Straight Flush", {40, 40, 40, 40, 50}},
           {700, "Three of Kind", {25, 30, 25, 30, 30}},
           {500, "Straight", {6, 6, 5, 6, 6}},
           {400, "Flush", {3, 3, 4, 3, 3}},
           {100, "Pair", {1, 1, 1, 1, 1}}},
          2};
}

}  // namespace quenby::SharedOptions
