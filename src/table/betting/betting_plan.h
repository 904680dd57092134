// Which bets a table takes before the deal, in the order in which it asks for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table/rules/stakes.h"

namespace quenby {

struct BetPhase {
  SpotId spot;
  // For its buttons: "Bet Six Card", "No Six Card".
  std::string name;
  // Which of the wallet's ten last bets remembers it.
  int lastBetSlot;
  bool enabled = true;
  // Spots that always hold the same stake, as the blind does the ante.
  std::vector<SpotId> copies = {};
  // After a hand without this bet, Last Bet offers that hand's ante.
  bool lastBetFollowsAnte = false;
  // Last Bet lays the ante that lies on the table now, whatever this bet staked before.
  bool lastBetLaysAnte = false;
  // Until a hand is dealt in a visit, Last Bet offers the ante's last stake. After every hand, with
  // this bet or without, the wallet keeps what Last Bet then offers as this bet's last stake: with
  // the above, a hand without it leaves that hand's ante; else the stake that Last Bet offered.
  bool followsAnteAcrossVisits = false;
  // The wallet keeps its last stake for later visits; otherwise it only reads what others left.
  bool storesLastBet = true;
  // Last Bet offers what was last laid here during the visit, also a stake cleared before a deal.
  bool lastBetFollowsLaid = false;
  // Last Bet, and the wallet, take the stake as soon as it is confirmed, before the hand is dealt.
  bool lastBetFollowsConfirmed = false;
  // The wallet alone takes the stake as soon as it is confirmed, so that a table left before the
  // deal is found with it; Last Bet offers what it did until the hand is dealt.
  bool walletTakesConfirmed = false;
  // After a hand without this bet, Rebet still lays the last stake that it had during this visit.
  bool rebetOutlastsSkip = false;
  // Before the first hand of a visit, Rebet lays the ante's last stake here too.
  bool firstRebetFollowsAnte = false;
  // Not asked for, it is still laid again by Rebet.
  bool rebetsUnasked = false;
  // Switched off, it is not laid by Rebet, but its last stake must still be in the bankroll.
  bool rebetNeedsWhenOff = false;
  // With the ante off, Rebet stands beside its question when it is the first bet asked.
  bool offersRebetWithoutAnte = true;
  // Once its stake is cleared, Rebet stands beside Last Bet. It lays the last hand's bets over what
  // is laid, the ante included, and deals; refused, the table stays as it was.
  bool offersRebetOnceCleared = false;
  // Coming on while the next bet is asked, it takes that bet's turn and returns its chips. Going
  // off in its own turn, it passes the turn on.
  bool swapsWithNext = false;
  // A question rather than a bet of chips: yes lays this share of the ante, and Rebet repeats the
  // answer of the last hand.
  std::optional<Decimal> shareOfAnte = std::nullopt;
  // With the above, a yes is kept in the wallet as its last stake like a bet of chips, and the
  // first Rebet of a visit lays that stored stake.
  bool shareStoresLastBet = false;
  // A yes that the bankroll cannot cover counts as no, and the next bet is asked, rather than the
  // question standing.
  bool refusedShareSkips = false;
  // Chosen on a slider from nothing up to the ante, starting at half of it, rather than with chips.
  bool onSlider = false;
  // Its button reads Deal once its bet is laid, though a question follows.
  bool dealsOnward = false;
  // Passing the turn on, by its No or its OK, makes no tap sound, as the plan's passesOnQuietly
  // does for every side bet.
  bool passesOnQuietly = false;
  // Its question's yes makes no tap sound.
  bool entersQuietly = false;
  // Seconds at normal speed before it is asked, where they differ from the plan's.
  std::optional<double> askDelay = std::nullopt;
  // Seconds at normal speed after its answer, before whatever comes next, on top of that one's own.
  double leaveDelay = 0;
  // The same after its No, where that differs.
  std::optional<double> skipLeaveDelay = std::nullopt;
  // After its answer the light stays on it until the next bet is asked, rather than going on
  // ahead of the question.
  bool trailWaitsForNextQuestion = false;
  // Its No, once its bet is entered, is heard when the turn passes on after the skip's pause, as
  // its own finishing button is, rather than as it is pressed.
  bool skipHeardAsItPassesOn = false;
  // Seconds at normal speed from its answer to the deal, where no bet follows it and they differ
  // from the plan's.
  std::optional<double> dealDelay = std::nullopt;
  // What its button reads once its bet is laid, in place of OK or Deal.
  std::string doneCaption = {};
  // What its question's buttons read, where they differ from "No <name>" and "Bet <name>" (or the
  // name and the share's cost).
  std::string skipCaption = {};
  std::string enterCaption = {};
  // Seconds at normal speed for which Clear and Last Bet take its buttons away, where they differ
  // from the plan's.
  struct Pauses {
    std::optional<double> clear = std::nullopt;
    std::optional<double> lastBet = std::nullopt;
    bool operator==(const Pauses&) const = default;
  } pauses = {};

  bool operator==(const BetPhase&) const = default;
};

struct BettingPlan {
  // The first is the ante, which a hand needs. With that disabled, side bets are played alone.
  std::vector<BetPhase> phases;
  // Seconds at normal speed: before a question, from the last answer to the deal, from Rebet to the
  // deal (none: the tap deals), and from the end of a hand to an automatic rebet.
  double askDelay = 0.25;
  double dealDelay = 0.25;
  double rebetDelay = 0.5;
  double autoRebetDelay = 1;
  // The speed control comes as Rebet lays its chips, rather than when the hand is dealt.
  bool speedAtRebet = false;
  // The chip bar stays up from Rebet to its deal, and a chip tapped meanwhile joins the first bet,
  // tested against the bankroll, and is dealt with it.
  bool chipsUntilRebetDeals = false;
  // The balance keeps what it showed while Rebet's chips lie on the felt, and drops by them as
  // the hand is dealt.
  bool balanceAtRebetDeal = false;
  // Rebet shows the jackpot bet taken as it lays its chips: the balance and the jackpot count it
  // from the tap, and the wallet pays it as the hand is dealt.
  bool jackpotAtRebet = false;
  // The waits from one bet to the next and to the deal are in plain seconds, whatever the speed.
  bool fixedPhaseWaits = false;
  // From the Deal button of the last side bet, or a yes to its share of the ante, to the deal,
  // where it differs from an answer's.
  std::optional<double> dealButtonDelay = std::nullopt;
  // Seconds at normal speed for which Clear and Last Bet take a turn's buttons away.
  double clearPause = 0;
  double lastBetPause = 0;
  // The chip bar goes with the buttons for Clear's pause, and no chip is taken until they are back.
  bool clearHidesChips = false;
  // Last Bet's pause is in plain seconds, whatever the speed.
  bool fixedLastBetPause = false;
  // A tap on Last Bet or Rebet is heard only when the bankroll covers what it lays.
  bool refusedLastBetsQuiet = false;
  // Seconds at normal speed before a bet that was entered and then skipped hands its turn on.
  double skipPause = 0;
  // The same in plain seconds, whatever the speed.
  double fixedSkipPause = 0;
  // Rebet stands beside Last Bet while the first bet is asked for. Tables that take an ante alone
  // may offer Last Bet by itself.
  bool offersRebet = true;
  // Once the ante is cleared, Clear stays beside Last Bet, and does nothing while nothing is laid.
  bool clearStaysAfterClear = false;
  // A side bet that is no longer offered while it is asked for gives its turn to the first side
  // bet that is, rather than back to the ante.
  bool deadSideBetPassesOn = false;
  // Bets taken back with none left to ask, their first one's No stands alone, and dealing waits
  // for its tap, rather than dealing the bets that stay at once.
  bool takenBackAwaitsNo = false;
  // Only the last bet of the list reads Deal once laid. The others read OK, also when no bet that
  // is on follows them, though that OK then deals.
  bool dealReadsLastListed = false;
  // Once chips lie on a side bet, Cancel stands beside Clear: it takes them back and passes the
  // turn on as a skip does.
  bool cancelsLaidSideBet = false;
  // Passing a side bet on to the next, by its No or its OK, makes no tap sound; only one that deals
  // is heard.
  bool passesOnQuietly = false;
  // Betting buttons whose tap makes no sound at this table: Last Bet, Clear, the Deal that ends
  // the betting, with the No of the last question, which deals as well, and the No that stands
  // beside Last Bet once a side bet is entered.
  struct QuietTaps {
    bool lastBet = false;
    bool clear = false;
    bool deal = false;
    bool skipEntered = false;
    bool operator==(const QuietTaps&) const = default;
  } quietTaps = {};
  // An automatic rebet sounds the tap, as Rebet's own tap does, whether or not the bankroll covers
  // it.
  bool autoRebetHeard = false;
  // Played with side bets alone, the table confirms the missing ante for the player as betting
  // opens, or as side bets alone are chosen in the ante's turn, and that OK sounds its tap.
  bool sideBetsAloneOpenWithATap = false;
  // Where the trail waits while a rebet is laid and dealt, where it is not the first bet's spot.
  std::optional<SpotId> rebetSpot = std::nullopt;
  // Which deals the analytics hear of as a game started.
  enum class StartLog { EveryDeal, AskedDealsOnly, Never } startLog = StartLog::EveryDeal;

  bool operator==(const BettingPlan&) const = default;
};

}  // namespace quenby
