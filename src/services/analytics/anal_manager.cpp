/*
 * Turns moments of play into analytics events made of an event name, a parameter and a value. All
 * of them leave through Send, which drops them while there is no client. Session and round lengths
 * need a pair of calls: the start only stores the game time, and the end sends the whole seconds
 * since. Most reports about a table are filed under the fixed names in GAME_NAMES, so changing a
 * name splits its history.
 */
#include "services/analytics/anal_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/text/money_text.h"
#include "app/wallet/user_controller.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"

namespace quenby {
namespace {

using enum GameType;

// Reports are grouped by these names, so they keep their odd spellings.
constexpr std::pair<GameType, std::string_view> GAME_NAMES[] = {
    {MORVANE, "Morvane"},
    {BLACKJACK, "Blackjack"},
    {BAN_LUCK, "BanLuck"},
    {TEXAS_HOLDEM, "TexasHoldem"},
    {SICBO, "Sicbo"},
    {BACCARAT, "Baccarat"},
    {PAI_GOW_POKER, "PaiGow"},
    {THREE_CARD_POKER, "ThreeCardPoker"},
    {THREE_CARD_HOLDEM, "ThreeCardHoldem"},
    {HIGH_LOW, "HighLow"},
    {HORSE_RACE, "HorseRace"},
    {LET_IT_RIDE, "LetItRide"},
    {WAR, "CasinoWar"},
    {MIS_STUD, "MississippiStud"},
    {SPANISH21, "Spanish21"},
    {CARIBBEAN_BLACKJACK, "CaribbeanBlackjack"},
    {BONUS_SIX, "BonusSix"},
    {STUD5, "Stud5"},
    {OMAHA_POKER, "OmahaPoker"},
    {RED_DOG, "RedDog"},
    {VIDEO_POKER, "VideoPoker"},
    {ULTIMATE_TEXAS_HOLDEM, "ultimateTexasHoldem"},
    {HIGH_CARD_FLUSH, "highCardFlush"},
    {LUCKY_LADY_BLACKJACK, "LuckyLadyBlackjack"},
    {BLACKJACK_TRAINER, "BlackjackTrainer"},
    {CRAZY_FOUR, "CrazyFour"},
    {POKER_WAR, "PokerWar"},
    {POKER_Bo, "PokerBo"},
    {CRISS_CROSS_POKER, "CrissCrossPoker"},
    {FOUR_CARD_POKER, "FourCardPoker"},
};

// Indexed by the number of PokerJackpotType, so the order here must follow that enum.
constexpr std::string_view POKER_JACKPOT_NAMES[] = {
    "Flush", "FullHouse", "FourOfKind", "StraightFlush", "RoyalFlush", "None", "SuperRoyal"};
// Follows the order of BlackjackJackPot in the same way.
constexpr std::string_view BLACKJACK_JACKPOT_NAMES[] = {"TWO_UNSUITED_A",
                                                        "TWO_SUITED_A",
                                                        "THREE_A_DIFF_SUIT",
                                                        "FOUR_A_DIFF_SUIT",
                                                        "THREE_A_SAME_SUIT",
                                                        "FOUR_RED_BLACK_A",
                                                        "NONE"};

// The default argument is evaluated at each call, so it follows the player from table to table. A
// game without a row is reported as CaribbeanStud, so a new game needs its own row to be told
// apart.
std::string_view GetNameName(GameType game = Utility::GetCurrentGameType()) {
  const auto* row = std::ranges::find(GAME_NAMES, game, [](const auto& row) { return row.first; });
  return row == std::end(GAME_NAMES) ? "CaribbeanStud" : row->second;
}

// The prefix keeps jackpots won in the Quenby app apart from those won in an edition of a single
// game.
std::string EditionAndGame() {
  return (Utility::IsQuenbyApp() ? "QUENBY-" : "Isolate-") + Utility::GetGameName();
}

// The fraction is cut off, not rounded: 59.9 seconds are sent as 59. This is game time, so it
// follows the game's time scale.
std::string WholeSecondsSince(double start) {
  return std::to_string(static_cast<int64_t>(Clock::Time() - start));
}

}  // namespace

AnalManager& AnalManager::GetInstance() {
  return Lasting<AnalManager>();
}

// The one place that touches the client, so the callers need no check of their own.
void AnalManager::Send(std::string_view event, std::string_view parameter, std::string_view value) {
  if (_client) _client->LogEvent(event, parameter, value);
}

void AnalManager::LogOpenGame() {
  Send("Misc", "OpenGame", GetNameName());
}

void AnalManager::LogOpenIsolateGame() {
  Send("Misc", "OpenGameIso", GetNameName());
}

void AnalManager::LogChatRequest() {
  Send("Misc", "Chat request", "StartGame");
}

// Sends nothing. It must come before LogSessionEnd, which measures from this time.
void AnalManager::LogSessionStart() {
  _startTimePlay = Clock::Time();
}

void AnalManager::LogSessionEnd() {
  const Decimal bankRoll = UserController::GetInstance().BankRoll();
  // Joins two facts in one value: a session of 125 seconds is sent as 125, a dash and the
  // shortened bankroll.
  Send(GetNameName(), "Session",
       WholeSecondsSince(_startTimePlay) + "-" + Utility::ConvertToKM(bankRoll));
}

void AnalManager::LogStartGame(std::string_view note) {
  // An empty note is replaced by the parameter's own name, so the value is not left blank.
  Send(GetNameName(), "StartGame", note.empty() ? "StartGame" : note);
}

void AnalManager::LogRoundStart() {
  _currentRoundStartTime = Clock::Time();
}

void AnalManager::LogRoundEnd() {
  Send(GetNameName(), "RoundTime", WholeSecondsSince(_currentRoundStartTime));
  // Restarts the clock, so rounds that follow one another need no new start call. Time spent
  // between rounds then counts towards the next one, unless LogRoundStart is called again.
  LogRoundStart();
}

void AnalManager::LogJackPotWin(PokerJackpotType type) {
  // The type is used as an index without a range check, so each enum value needs an entry in the
  // table.
  Send("PokerJackPot", EditionAndGame(), POKER_JACKPOT_NAMES[static_cast<int>(type)]);
}

void AnalManager::LogJackPotWin(BlackjackJackPot type) {
  Send("BlackjackJackPot", EditionAndGame(), BLACKJACK_JACKPOT_NAMES[static_cast<int>(type)]);
}

void AnalManager::LogOpenSlotMachine() {
  Send("Misc", "SlotMachine", "Open");
}

// Spins have an event of their own with the winnings as the value, while opening the machine and
// watching an advert for a spin are filed under Misc.
void AnalManager::LogSpinSlotMachine(Decimal winMoney) {
  Send("SlotMachine", "StartGame", winMoney.ToString());
}

void AnalManager::LogWatchAdsReceiveSpinSlotMachine() {
  Send("Misc", "SlotMachine", "Watch ads");
}

void AnalManager::LogOpenStatPanel() {
  Send("StatPanel", "Open");
}

void AnalManager::LogOpenStatPanelOverAll() {
  Send("StatPanel", "OverAll");
}

// Uses the catalogue's name for the game, where LogOpenStatPanelByName uses the one from
// GAME_NAMES. The same game can therefore appear under two spellings in this event.
void AnalManager::LogOpenStatPanel(GameType game) {
  Send("StatPanel", Utility::GetGameNameFromGameType(game));
}

void AnalManager::LogOpenStatPanelByName(GameType game) {
  Send("StatPanel", GetNameName(game));
}

void AnalManager::LogShowRatePanel() {
  Send("RatePanel", "Show");
}

void AnalManager::LogClickRatePanel() {
  Send("RatePanel", "Click");
}

void AnalManager::LogClickRefuseRatePanel() {
  Send("RatePanel", "Cancel");
}

}  // namespace quenby
