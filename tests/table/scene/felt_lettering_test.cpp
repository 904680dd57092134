// No card or hand's name lies on the words printed on the felt, no hand's name on a card, no card
// on a bet's stake or by the shoe and the discard tray, no chip on a card, a seat or another pile,
// no spot's name or stake on another spot, and no bet spot's words on the rail, at any point of a
// hand, at any screen shape.
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/catalogue/game_catalogue.h"
#include "app/store/player_pref_key.h"
#include "lab/screen.h"
#include "support/app_test.h"

namespace quenby {
namespace {

struct Staging {
  std::string table;
  // Low cards make long rows: a blackjack pair splits into hands that take many hits, and the
  // dealer then draws a long row of its own.
  std::vector<int> cards;
  // The rule set to open the table in, if not its first.
  int variant = 0;
  std::string name = table;
  // Stakes every side bet that is offered, so that every spot shows its stake.
  bool sideBets = false;
};

void PrintTo(const Staging& staging, std::ostream* out) {
  *out << staging.name;
}

// What each table offers, in the order a player who wants to see every card would take it.
const std::vector<std::string> TAKEN = {
    "dialogOk", "ok",        "noBet", "nobust",        "split",          "hit",        "check",
    "bet",      "play",      "call",  "startPractice", "nextHand",       "showResult", "raise",
    "raise1",   "revealAll", "play1", "ride",          "discardConfirm", "deal",       "finish"};
// Asked whether to stake a side bet, the player stakes his last one.
const std::vector<std::string> SIDE_BETS_TAKEN = {"enterBet", "lastBet"};

const std::vector<int> LOW_CARDS = {24, 27, 4, 8, 5, 9, 0, 1, 4, 5,  2,  3, 6,  7,
                                    0,  1,  8, 9, 2, 3, 4, 6, 0, 12, 13, 1, 10, 2};
// Spanish 21 deals the dealer first. Twos split twice, into four hands of long rows.
const std::vector<int> SPANISH_CARDS = {12, 16, 4, 5,  6,  7,  8,  9,  10, 11, 0,  1,  13,
                                        14, 2,  3, 15, 17, 6,  7,  8,  9,  10, 11, 0,  1,
                                        2,  3,  4, 5,  12, 13, 14, 15, 16, 17, 18, 19, 20};

// Each rule set takes its own side bets, so each shows its own row of staked spots.
const Staging PAI_GOW[] = {{"PaiGowPoker", {}, 0, "PaiGowPoker", true},
                           {"PaiGowPoker", {}, 1, "PaiGowFaceUp", true},
                           {"PaiGowPoker", {}, 2, "PaiGowHiLo", true},
                           {"PaiGowPoker", {}, 3, "PaiGowNoPush", true},
                           {"PaiGowPoker", {}, 4, "PaiGowCommissionFree", true}};

std::vector<std::string> Overlaps() {
  auto [found, chips] = lab::FindFeltFaults();
  for (std::string& chip : chips) found.push_back(std::move(chip));
  for (std::string& card : lab::CardsOnStakes()) found.push_back(std::move(card));
  for (std::string& caption : lab::CaptionsOnSpots()) found.push_back(std::move(caption));
  for (std::string& card : lab::CardsOnSpots()) found.push_back(std::move(card));
  for (std::string& card : lab::CardsOnTrays()) found.push_back(std::move(card));
  for (std::string& name : lab::NamesOnCards()) found.push_back(std::move(name));
  for (std::string& words : lab::WordsOnTheTable()) found.push_back(std::move(words));
  for (std::string& chip : lab::ChipsOffTheirSpots()) found.push_back(std::move(chip));
  for (std::string& words : lab::SpotWordsUnderPays()) found.push_back(std::move(words));
  return found;
}

std::vector<std::string> StillThere(const std::vector<std::string>& before) {
  std::vector<std::string> still;
  for (const std::string& found : Overlaps()) {
    if (std::ranges::find(before, found) != before.end()) still.push_back(found);
  }
  return still;
}

// What lies where it should not twice, a moment apart, lies there at rest, not in flight. Chips
// streaming along one path at an even gap can put other chips in the same places a moment later,
// so what is found twice is looked at once more, at a gap of another length.
std::vector<std::string> AtRestOnLettering(lab::Driver& app) {
  const std::vector<std::string> before = Overlaps();
  app.Wait(0.15);
  std::vector<std::string> still = StillThere(before);
  if (still.empty()) return still;
  app.Wait(0.04);
  return StillThere(still);
}

// Stores the rule set that a table opens with.
void ChooseVariant(const lab::TempFolder& data, const std::string& table, int variant) {
  PrepareStore(data, [&](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption, variant);
    // A table whose rule sets are its own alone keeps its choice under its name.
    const auto type = Utility::GetGameTypeFromSceneName(table);
    store.SetInt(PlayerPrefKey::GameVariantOption + Utility::GetGameNameFromGameType(*type),
                 variant);
  });
}

// Plays a hand of `staging` at three screen shapes, taking the first of `taken` on offer each beat,
// and fails on the first beat at which `found` reports anything.
void PlayEveryShape(const Staging& staging, const std::vector<std::string>& taken,
                    std::vector<std::string> (*found)(lab::Driver&)) {
  for (const auto& [width, height] : {std::pair(1920, 1080), {2340, 1080}, {1440, 1080}}) {
    const lab::TempFolder data;
    ChooseVariant(data, staging.table, staging.variant);
    const lab::DriveOptions options{
        .table = staging.table, .dataFolder = data.Path(), .width = width, .height = height};
    RunApp(options, [&](lab::Driver& app) {
      app.Cards(staging.cards);
      if (app.CanTap("chip3")) app.Tap("chip3");
      bool dealt = false;
      for (int beat = 0; beat < 120 && !(dealt && app.CanTap("chipStrip")); ++beat) {
        app.Wait(0.35);
        // A side bet's question hides the chips too; a hand is under way when neither shows.
        dealt |= !app.CanTap("chipStrip") && !app.CanTap("noBet");
        if (const auto wrong = found(app); !wrong.empty()) {
          ADD_FAILURE() << width << "x" << height << ": " << testing::PrintToString(wrong);
          return;
        }
        const auto offers = [&](const std::string& name) { return app.CanTap(name); };
        if (const auto side = std::ranges::find_if(SIDE_BETS_TAKEN, offers);
            staging.sideBets && side != SIDE_BETS_TAKEN.end()) {
          app.Tap(*side);
        } else if (const auto offered = std::ranges::find_if(taken, offers);
                   offered != taken.end()) {
          app.Tap(*offered);
        }
      }
      EXPECT_TRUE(dealt) << "no hand was played";
    });
  }
}

// A hand played to its result by the lab's commands, one a line: "settle", "wait S", "cards ID...",
// "tap NAME", and "tap? NAME" for a tap that may not be on offer.
struct ResultRound {
  std::string name;
  std::string table;
  std::vector<std::string> commands;
  // How long the result is watched once the last command is given.
  double watch;
  int variant = 0;
};

void PrintTo(const ResultRound& round, std::ostream* out) {
  *out << round.name;
}

void Play(lab::Driver& app, const std::string& command) {
  std::istringstream words(command);
  std::string verb, rest;
  words >> verb;
  std::getline(words >> std::ws, rest);
  if (verb == "settle") {
    app.Settle();
  } else if (verb == "wait") {
    app.Wait(std::stod(rest));
  } else if (verb == "cards") {
    std::vector<int> ids;
    for (std::istringstream list(rest); list >> ids.emplace_back();) {
    }
    ids.pop_back();
    app.Cards(ids);
  } else if (verb == "tap" || (verb == "tap?" && app.CanTap(rest))) {
    app.Tap(rest);
  }
}

// Four aces against the dealer's pair at Caribbean Stud, dealt with the six card and the Power
// Play.
const std::vector<std::string> CARIBBEAN_SIDE_BETS = {
    "settle",       "cards 0 1 2 3 48 44 45 20 24 28",
    "tap chip2",    "tap ok",
    "settle",       "tap enterBet",
    "settle",       "tap chip1",
    "tap ok",       "settle",
    "tap enterBet", "settle",
    "tap chip1",    "tap deal"};

// A flush with ace-king suited at Ultimate, the trips, six card and hole card staked, the play bet
// made: the trips and six card pay, then the jackpot's news waits to be read, then the hole card.
const std::vector<std::string> ULTIMATE_FLUSH_AK = {
    "settle",       "cards 0 48 40 20 28 9 13 45 50",
    "tap chip2",    "tap ok",
    "settle",       "tap enterBet",
    "settle",       "tap chip1",
    "tap ok",       "settle",
    "tap noBet",    "settle",
    "tap enterBet", "settle",
    "tap chip1",    "tap ok",
    "settle",       "tap enterBet",
    "settle",       "tap chip1",
    "tap deal",     "settle",
    "tap bet4"};

// Ultimate dealt these cards with no side bet, the play bet made at four times the ante.
std::vector<std::string> UltimateBetsFourOn(const std::string& cards) {
  return {"settle",    "cards " + cards, "tap chip2", "tap ok",  "settle",
          "tap noBet", "settle",         "tap noBet", "settle",  "tap noBet",
          "settle",    "tap noBet",      "settle",    "tap bet4"};
}

std::vector<std::string> ThenPlay(std::vector<std::string> commands,
                                  const std::vector<std::string>& more) {
  commands.insert(commands.end(), more.begin(), more.end());
  return commands;
}

// The rounds in which a dealer's message, a tie's win, a raise's payout or a jackpot's heading once
// lay where it hid or strayed.
const ResultRound ROUNDS[] = {
    {"HighCardFlushUnqualified",
     "HighCardFlush",
     {"settle", "tap chip2", "tap ok", "settle", "tap noBet", "settle",
      "cards 7 4 19 20 31 24 43 33 51 38 8 45 13 14", "tap noBet", "settle", "tap raise2"},
     10},
    {"SecondChanceWins",
     "HighCardFlush",
     {"settle", "cards 3 4 7 20 11 24 15 33 19 38 23 45 27 14 40 41 42", "tap chip2", "tap ok",
      "settle", "tap enterBet", "settle", "tap chip1", "tap? ok", "settle", "tap enterBet",
      "settle", "tap chip1", "tap deal", "settle", "tap raise1"},
     16,
     3},
    {"ThreeCardRummyUnqualified",
     "ThreeCardRummy",
     {"settle", "cards 0 4 8 35 50 17", "tap chip2", "tap ok", "settle", "tap noBet", "settle",
      "tap noBet", "settle", "tap noBet", "settle", "tap raise"},
     10},
    // The jackpot's heading stands over its plate, below the stakes of the spots above.
    {"ThreeCardRummyJackpot",
     "ThreeCardRummy",
     {"settle", "cards 0 1 2 3 48 49", "tap chip2", "tap ok", "settle", "tap enterBet", "settle",
      "tap chip1", "tap ok", "settle", "tap noBet", "settle", "tap noBet", "settle", "tap raise"},
     5},
    {"LetItRideRides",
     "LetItRide",
     {"settle", "cards 0 1 2 48 20 30", "tap chip2", "tap ok", "settle", "tap enterBet", "settle",
      "tap chip1", "tap ok", "settle", "tap noBet", "settle", "tap noBet", "settle", "tap ride",
      "settle", "tap ride"},
     8},
    // A stack of each bet for each time it pays, in a row beside it.
    {"RedDogRaisedSpreadOfOne",
     "RedDog",
     {"settle", "cards 8 17 14", "tap chip2", "tap chip2", "tap deal", "settle", "tap raise"},
     8},
    {"RedDogThreeOfAKind", "RedDog", {"settle", "cards 44 45 46", "tap chip2", "tap deal"}, 14},
    // A Perfect Match's first stack beside its stake, the rest in the row above it.
    {"PokerWarMatchesBoth",
     "PokerWar",
     {"settle", "cards 35 33 32", "tap chip2", "tap ok", "settle", "tap enterBet", "settle",
      "tap chip1", "tap deal", "settle", "tap stand"},
     8},
    {"BaccaratTie", "Baccarat", {"settle", "cards 8 9 10 11 20 21", "tap tieBet", "tap deal"}, 11},
    // What three guesses have won stands in two stacks once the next guess is asked for. Each win
    // stops on the dealer's side on its way.
    {"HiLoWinsThrice",
     "HiLo",
     {"settle", "cards 13 40 44 4", "tap chip1", "tap chip2", "tap chip1", "tap chip1", "tap deal",
      "settle", "tap higher", "settle", "tap higher", "settle", "tap lower", "settle"},
     0.25},
    {"CrazyFourPlaysThree",
     "CrazyFourPoker",
     {"settle", "cards 0 1 2 3 4 17 22 27 33 46", "tap chip2", "tap ok", "settle", "tap noBet",
      "settle", "tap noBet", "settle", "tap play3"},
     12},
    {"CrissCrossRaisesEveryLine",
     "CrissCrossPoker",
     {"settle", "cards 0 1 2 3 48 49 44", "tap chip2", "tap ok", "settle", "tap enterBet", "settle",
      "tap chip1", "tap deal", "settle", "tap raise3", "settle", "tap raise3", "settle",
      "tap raise3"},
     12},
    {"ThreeCardBlackjackUnqualified",
     "ThreeCardBlackjack",
     {"settle", "cards 36 24 16 4 8 12", "tap chip2", "tap ok", "settle", "tap noBet", "settle",
      "tap play"},
     10},
    // The house's token of a free split stands on the second hand's spot, shown for it.
    {"FreeBetSplitsFree",
     "Spanish21",
     {"settle",    "cards 12 16 4 5 20 24",
      "tap chip2", "tap ok",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap? noBet",
      "settle",    "tap nobust",
      "settle",    "tap freesplit"},
     3,
     1},
    // A royal's six-card bonus stands in as many stacks of its stake as the open felt holds.
    {"MorvaneSixCardRoyal",
     "Morvane",
     {"settle",        "cards 0 48 5 9 44 40 36 13 17",
      "tap chip1",     "tap ok",
      "settle",        "tap noBet",
      "settle",        "tap enterBet",
      "settle",        "tap chip1",
      "tap ok",        "settle",
      "tap noBet",     "settle",
      "tap bet",       "settle",
      "tap? dialogOk", "settle",
      "tap check",     "settle",
      "tap check"},
     30},
    // A flopped flush: the flop bet's two piles of winnings beside its two stacks.
    {"MorvaneFlopWins",
     "Morvane",
     {"settle", "cards 3 51 46 33 47 35 7 37 12", "tap chip3", "tap ok", "settle", "tap noBet",
      "settle", "tap noBet", "settle", "tap noBet", "settle", "tap bet", "settle", "tap? dialogOk",
      "settle", "tap check", "settle", "tap check"},
     12},
    // Side bets that win in one hand each stand in a row of their own, clear of the cards, the
    // names and the lettering.
    {"ThreeCardPokerPairPlusAndAnteBonus",
     "ThreeCardPoker",
     {"settle", "cards 0 48 44 40 36 32", "tap chip2", "tap ok", "settle", "tap enterBet", "settle",
      "tap chip1", "tap ok", "settle", "tap enterBet", "settle", "tap chip1", "tap deal"},
     14},
    {"UltimateThreeCardBlind",
     "ThreeCardPoker",
     {"settle", "cards 0 48 44 45 42 11", "tap chip2", "tap ok", "settle", "tap noBet", "settle",
      "tap noBet", "settle", "tap raise3"},
     20,
     2},
    {"ThreeCardRummyPairPlusAndBonus",
     "ThreeCardRummy",
     {"settle", "cards 0 4 8 49 45 41", "tap chip2", "tap ok", "settle", "tap enterBet", "settle",
      "tap chip1", "tap ok", "settle", "tap enterBet", "settle", "tap chip1", "tap ok", "settle",
      "tap noBet"},
     20},
    {"CrazyFourQueenUpAndSuperBonus",
     "CrazyFourPoker",
     {"settle", "cards 48 5 49 10 50 19 12 25 29 34", "tap chip2", "tap ok", "settle",
      "tap enterBet", "settle", "tap chip1", "tap ok", "settle", "tap noBet", "settle",
      "tap play1"},
     18},
    // Three sevens win the Ace Up at the deal, then the bonus paid on the ante at the showdown.
    {"FourCardPokerAceUp",
     "FourCardPoker",
     {"settle", "cards 24 44 26 43 25 30 7 21 32 4 15", "tap chip2", "tap ok", "settle",
      "tap enterBet", "settle", "tap chip1", "tap ok", "settle", "tap noBet"},
     10},
    {"FourCardPokerBonus",
     "FourCardPoker",
     {"settle", "cards 24 44 26 43 25 30 7 21 32 4 15", "tap chip2", "tap ok", "settle",
      "tap noBet", "settle", "tap noBet", "settle", "tap raise1"},
     16},
    // No Flop Pineapple's straight flush pays the pocket pair's bet and the ante bonus.
    {"NoFlopPineappleAnteBonus",
     "FourCardPoker",
     {"settle", "cards 40 2 44 43 33 48 14 7 36", "tap chip2", "tap ok", "settle", "tap enterBet",
      "settle", "tap chip1", "tap deal", "settle", "tap discardCard2", "tap discardCard2",
      "tap discardConfirm"},
     14,
     2},
    // Trips and six card both win, then the hole card once the jackpot's news is read: each
    // bonus's stacks stand in open felt of their own.
    {"UltimateTripsAndSixCardWin", "UltimateTexasHoldem", ULTIMATE_FLUSH_AK, 80},
    {"UltimateHoleCardWins", "UltimateTexasHoldem",
     ThenPlay(ULTIMATE_FLUSH_AK, {"settle", "tap dialogOk"}), 30},
    // The six card and the Power Play both win, each in a row of its own; at Oasis Poker too, whose
    // fee spots stand in the open felt.
    {"CaribbeanPowerPlayWins", "StudPoker",
     ThenPlay(CARIBBEAN_SIDE_BETS, {"settle", "tap? dialogOk", "settle", "tap bet"}), 50},
    {"OasisSixCardWins", "StudPoker", CARIBBEAN_SIDE_BETS, 14, 1},
    // Flush Rush's All Or Nothing pays on four cards of one suit, in a row apart from the others'.
    {"FlushRushAllOrNothingWins",
     "MisStud",
     {"settle", "cards 0 4 8 12 17 22 27", "tap chip2", "tap ok", "settle", "tap enterBet",
      "settle", "tap chip1", "tap ok", "settle", "tap noBet", "settle", "tap noBet"},
     30,
     1},
    // A flush on three raises of three antes: even money by each stake, the rest right of the
    // cards; and seven hearts at Flush Rush, whose winnings fill that felt.
    {"MisStudFlushOnThreeRaises",
     "MisStud",
     {"settle", "cards 4 16 28 40 48", "tap chip3", "tap ok", "settle", "tap noBet", "settle",
      "tap noBet", "settle", "tap raise3", "settle", "tap raise3", "settle", "tap raise3", "settle",
      "tap? dialogOk"},
     40},
    {"FlushRushSevenHearts",
     "MisStud",
     {"settle", "cards 3 11 15 19 23 35 47", "tap chip3", "tap ok", "settle", "tap noBet", "settle",
      "tap noBet", "settle", "tap noBet", "settle", "tap raise", "settle", "tap raise", "settle",
      "tap? dialogOk"},
     40,
     1},
    // A royal's jackpot lies in its heap for a while before it goes to the player.
    {"UltimateRoyalJackpot", "UltimateTexasHoldem",
     ThenPlay(UltimateBetsFourOn("3 51 47 43 39 5 10 46 33"), {"settle", "tap dialogOk"}), 6},
    // The blind's three stacks of a full house, in the felt between the board and the trips.
    {"UltimateBlindFullHouse", "UltimateTexasHoldem",
     ThenPlay(UltimateBetsFourOn("3 50 1 2 48 5 10 46 33"), {"settle", "tap dialogOk"}), 20},
    // A full house beaten by four kings: the bad beat's stacks stand above its spot.
    {"UltimateBadBeatWins",
     "UltimateTexasHoldem",
     {"settle", "cards 35 34 33 48 50 51 5 49 10", "tap chip2", "tap ok", "settle", "tap noBet",
      "settle", "tap enterBet", "settle", "tap chip1", "tap ok", "settle", "tap noBet", "settle",
      "tap noBet", "settle", "tap bet4", "settle", "tap dialogOk"},
     30},
    // Four aces at DJ Wild: the trips are told at the deal, their stacks at the right of the bets.
    {"DjWildTripsWin",
     "UltimateTexasHoldem",
     {"settle", "cards 3 49 2 46 1 27 0 16 30 9", "tap chip2", "tap ok", "settle", "tap enterBet",
      "settle", "tap chip1", "settle", "tap deal"},
     14,
     6},
    // Ace-king of hearts and the queen on the board: Straight Up's stacks above its spot.
    {"ThreeCardHoldemStraightUpWins",
     "ThreeCardPoker",
     {"settle", "cards 3 51 4 9 47 17 34", "tap chip2", "tap ok", "settle", "tap noBet", "settle",
      "tap enterBet", "settle", "tap chip1", "tap ok", "settle", "tap noBet", "settle", "tap raise",
      "settle", "tap raise"},
     25,
     3},
    // Nine Card Fortune Flush's side bets, each won in nine cards of the colour played: the First 3
    // in black stands in a row above its spot, and in red the Player's 6 above its spot and the
    // bonus in two rows on the felt under the last six cards.
    {"NineCardFirst3WinsInBlack",
     "NineCardFortuneFlush",
     {"settle", "cards 0 48 44 40 36 32 28 24 20", "tap black", "settle", "tap chip2", "tap ok",
      "settle", "tap enterBet", "settle", "tap enterBet", "settle", "tap enterBet"},
     8},
    {"NineCardPlayers6AndBonusWinInRed",
     "NineCardFortuneFlush",
     {"settle", "cards 3 51 47 43 39 35 31 27 23", "tap red", "settle", "tap chip2", "tap ok",
      "settle", "tap enterBet", "settle", "tap enterBet", "settle", "tap enterBet", "settle",
      "tap raise"},
     26},
    {"UltimateBetsFour", "UltimateTexasHoldem", UltimateBetsFourOn("0 1 36 41 4 17 22 27 46"), 17},
    // A six-card Flush at High Card Flush, and All Or Nothing at Flush Rush: their stacks stand two
    // by two at the right of the raise.
    {"HighCardFlushFlushWins",
     "HighCardFlush",
     {"settle", "cards 7 8 15 17 23 26 31 32 39 41 47 50 0 4", "tap chip2", "tap ok", "settle",
      "tap enterBet", "settle", "tap chip1", "tap ok", "settle", "tap noBet"},
     14},
    {"HighCardFlushAllOrNothingWins",
     "HighCardFlush",
     {"settle", "cards 3 51 47 43 39 35 31 4 8 12 16", "tap chip2", "tap ok", "settle",
      "tap enterBet", "settle", "tap chip2", "tap ok", "settle", "tap noBet", "settle",
      "tap noBet"},
     10,
     2},
    // Four aces at DJ Wild, played: the play bet's winnings stand over it.
    {"DjWildPlayWins",
     "UltimateTexasHoldem",
     {"settle", "cards 3 49 2 46 1 27 0 16 30 9", "tap chip2", "tap ok", "settle", "tap? noBet",
      "settle", "tap? noBet", "settle", "tap play"},
     20,
     6},
};

class ResultLayout : public testing::TestWithParam<ResultRound> {};

TEST_P(ResultLayout, KeepsItsWordsAndChipsInTheirPlacesAtEveryShape) {
  const ResultRound& round = GetParam();
  for (const auto& [width, height] : {std::pair(1920, 1080), {2340, 1080}, {1440, 1080}}) {
    const lab::TempFolder data;
    ChooseVariant(data, round.table, round.variant);
    const lab::DriveOptions options{
        .table = round.table, .dataFolder = data.Path(), .width = width, .height = height};
    RunApp(options, [&](lab::Driver& app) {
      for (const std::string& command : round.commands) Play(app, command);
      for (double watched = 0; watched < round.watch; watched += 0.25) {
        app.Wait(0.1);
        if (const auto wrong = AtRestOnLettering(app); !wrong.empty()) {
          ADD_FAILURE() << width << "x" << height << " at " << watched
                        << " s: " << testing::PrintToString(wrong);
          return;
        }
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(, ResultLayout, testing::ValuesIn(ROUNDS),
                         [](const auto& info) { return info.param.name; });

class FeltLettering : public testing::TestWithParam<Staging> {};

TEST_P(FeltLettering, LiesUnderNoCardAtAnyShape) {
  PlayEveryShape(GetParam(), TAKEN, AtRestOnLettering);
}

INSTANTIATE_TEST_SUITE_P(
    , FeltLettering,
    testing::Values(
        Staging{"BlackJack", LOW_CARDS}, Staging{"LuckyLadyBlackjack", LOW_CARDS},
        Staging{"BlackjackTrainer", LOW_CARDS}, Staging{"CaribbeanBlackjack", LOW_CARDS},
        Staging{"Morvane", {}}, Staging{"UltimateTexasHoldem", {}},
        Staging{"UltimateTexasHoldem", {}, 5, "Holdem88", true},
        Staging{"UltimateTexasHoldem", {}, 6, "DjWild", true}, Staging{"ThreeCardHoldem", {}},
        Staging{"ThreeCardBlackjack", {}}, Staging{"ThreeCardPoker", {}},
        Staging{"ThreeCardPoker", {}, 1, "ThreeCardPokerFaceUp"},
        Staging{"ThreeCardPoker", {}, 2, "ThreeCardPokerUltimate"},
        Staging{"ThreeCardPoker", {}, 3, "ThreeCardPokerHoldem", true},
        Staging{"ThreeCardRummy", {}, 0, "ThreeCardRummy", true},
        Staging{"Boston5", {}, 0, "Boston5", true}, Staging{"BonusSix", {}, 0, "BonusSix", true},
        Staging{"StudPoker", {}, 0, "StudPoker", true}, Staging{"MisStud", {}, 0, "MisStud", true},
        Staging{"MisStud", {}, 1, "FlushRush", true},
        Staging{"MisStud", {}, 2, "BigRaiseStud", true},
        Staging{"LetItRide", {}, 0, "LetItRide", true},
        Staging{"CrazyFourPoker", {}, 0, "CrazyFourPoker", true},
        Staging{"FourCardPoker", {}, 0, "FourCardPoker", true},
        Staging{"FourCardPoker", {}, 1, "FourCardPrime", true},
        Staging{"FourCardPoker", {}, 2, "NoFlopPineapple", true},
        Staging{"CrissCrossPoker", {}, 0, "CrissCrossPoker", true},
        Staging{"HighCardFlush", {}, 0, "HighCardFlush", true},
        Staging{"HighCardFlush", {}, 4, "ChaseTheFlush", true},
        Staging{"NineCardFortuneFlush", {}, 0, "NineCardFortuneFlush", true},
        Staging{"Spanish21", SPANISH_CARDS},
        Staging{"Spanish21", SPANISH_CARDS, 8, "BlackjackSwitch"},
        Staging{"Spanish21", SPANISH_CARDS, 7, "SecondChanceBlackjack"},
        Staging{"Spanish21", {}, 2, "ThreeCardVariant"}, Staging{"BanLuck", {}, 9},
        Staging{"TexasHoldem", {}}, Staging{"OmahaPoker", {}}, Staging{"Stud5", {}}, PAI_GOW[0],
        PAI_GOW[1], PAI_GOW[2], PAI_GOW[3], PAI_GOW[4]),
    [](const auto& info) { return info.param.name; });

// A stake is written under its spot, so a spot near the rail shows the fault only once bet.
class FeltEdge : public testing::TestWithParam<Staging> {};

TEST_P(FeltEdge, KeepsEverySpotsWordsOnTheFelt) {
  std::vector<std::string> taken = TAKEN;
  taken.insert(taken.end(), {"deal", "higher", "draw", "stand"});
  PlayEveryShape(GetParam(), taken, [](lab::Driver&) { return lab::OffTheFelt(); });
}

INSTANTIATE_TEST_SUITE_P(, FeltEdge,
                         testing::Values(Staging{"CasinoWar", {}}, Staging{"PokerWar", {}},
                                         Staging{"RedDog", {}}, Staging{"HiLo", {}},
                                         Staging{"Baccarat", {}},
                                         Staging{"CaribbeanBlackjack", LOW_CARDS},
                                         Staging{"Boston5", {}, 0, "Boston5", true},
                                         Staging{"StudPoker", {}, 0, "StudPoker", true},
                                         Staging{"FourCardPoker", {}, 0, "FourCardPoker", true},
                                         Staging{"FourCardPoker", {}, 1, "FourCardPrime", true},
                                         Staging{"FourCardPoker", {}, 2, "NoFlopPineapple", true},
                                         Staging{"CrissCrossPoker", {}, 0, "CrissCrossPoker", true},
                                         PAI_GOW[0], PAI_GOW[1], PAI_GOW[2], PAI_GOW[3],
                                         PAI_GOW[4]),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quenby
