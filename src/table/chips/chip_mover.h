// A pool of chips and the flights that they make. Every flight is planned whole when it is asked
// for, so a later order for a chip always wins and no chip is ever stranded.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "app/widgets/chip_item.h"

namespace quenby {

// A stack lists its bottom chip first.
using ChipList = std::vector<ChipItem*>;

// Where one chip of a pile lies, how large it is drawn, and what it covers.
struct ChipPose {
  Vec2 at;
  double scale = 1;
  double layer = 0;

  bool operator==(const ChipPose&) const = default;
};

// How chips set off for their places: a pause before the first, the gap between two, and the
// flight that follows the last, all but the pause at the table's pace.
struct FlightPace {
  double before = 0.05;
  double between = 0.07;
  double after = 0.3;
  // Whether the chips are heard as they set off.
  bool sounds = true;
  // Whether those sounds, and the ring of winnings, are thinned out at uneven gaps so that many
  // chips clatter and do not buzz. A table's own moves may hear every chip instead.
  bool throttled = true;
  // Where chips leave at this pace, whether winnings ring as each lands rather than as it sets off.
  bool ringsAsLands = false;
  // Whether the chips fly at one even speed all the way, where a flight usually eases.
  bool linear = false;
  // Whether chips laid on a spot together are heard once, as the first sets off.
  bool heardOnce = false;
  // How many times the usual flight each chip takes.
  double flightScale = 1;

  bool operator==(const FlightPace&) const = default;
};

// How a bet is laid on its spot: its chips' flight, and whether the spot's pile of its total then
// shows at once or a chip at a time.
struct BetPace {
  FlightPace flight;
  bool restackAtOnce = false;
  // With a count, the chips of each bet stay as they landed until the spot holds more than that
  // many, and only then give way to the pile of its total.
  size_t restackPast = 0;
  // The pile of the total follows the chips' flight after this share of it.
  double restackAfter = 1;
  // Each bet flies to a pile of its own at the spot's foot, over whatever lies there, and gives way
  // to the pile of the spot's whole total as it lands, also on an empty spot and while a later bet
  // is still on its way.
  bool landsApart = false;
  // Where a bet is laid as stacks side by side, as a raise of so many antes, each stack sets off
  // this long after the one before; at 0 the chips of all follow one another as of one bet.
  double stackGap = 0;
  // Where laid as stacks side by side, each stack's chips follow one another on their own and the
  // stacks set off together, as bets of their own laid at once.
  bool stacksTogether = false;
  // How winnings paid to the spot fly in, and how long they wait first, where not at the table's
  // pace.
  std::optional<FlightPace> win;
  std::optional<double> winWait;

  // The chips set off a frame after the tap, a tenth of a second apart, each heard and each to its
  // own height over what lies there, and the pile of the spot's total shows a chip's flight after
  // the last set off.
  static BetPace TenthApart();
  // The chips all set off at once, unheard, and land together, each flight `flightScale` times the
  // usual: a stack sliding over from a spot nearby.
  static BetPace AllTogether(double flightScale);
};

class ChipMover : public BaseUiController {
 public:
  // A stack holds as many chips as stand about one spot high; a larger amount stands as a pile of
  // stacks side by side.
  static constexpr size_t MAX_CHIP_PER_POS = 7;
  static constexpr size_t MAX_STACKS = 3;
  static constexpr size_t MAX_CHIP_PER_PILE = MAX_STACKS * MAX_CHIP_PER_POS;
  // A chip's width on the stage, as ChipItem.qml draws it.
  static constexpr double CHIP_SIZE = 88;
  // How far each chip of a pile stands above the one below it, at full size.
  static constexpr double CHIP_RISE = 5;
  // Room for a pile at full size.
  static constexpr double FULL_ROOM = MAX_STACKS * CHIP_SIZE;

  // A table's own time for its chips, set once; each part left empty keeps the usual. At a pace
  // of its own, only the chips coming in to a spot keep it: those that lie there already shift
  // together. Times are in seconds at the table's pace unless said otherwise.
  struct Pace {
    // How a bet is laid on a spot that has no pace of its own, and how many of its chips fly at
    // most.
    std::optional<BetPace> bet;
    size_t betMost = MAX_CHIP_PER_PILE;
    // Winnings wait `winWait`, then fly at `win`'s pace, at most `winMost` of them.
    std::optional<FlightPace> win;
    double winWait = 0;
    size_t winMost = MAX_CHIP_PER_PILE;
    // Chips leaving spots for the player, or for the dealer, set off evenly within this long in
    // all, each on one flight, however many they are. Each chip for the player is heard as it sets
    // off, and winnings each ring as they land; those for the dealer go unheard.
    std::optional<double> toPlayer;
    std::optional<double> toDealer;
    // A board cleared at once sends its chips off, unheard, the last laid first, evenly within
    // this many seconds whatever the pace, each on a flight twice as long.
    std::optional<double> clearSweep;

    // The usual, but each stack of winnings flies in as one pile, in one chip's flight, as soon as
    // it is paid.
    static Pace WinsAsOnePile() {
      return {.win = FlightPace{.before = 0, .between = 0}, .winWait = 0};
    }
  };

  // Chips are made on `layer`, and every position here is on it.
  explicit ChipMover(Node layer) : BaseUiController(std::move(layer)) {}

  void SetPace(Pace pace) { _pace = pace; }
  const Pace& GetPace() const { return _pace; }

  // The largest chips that an amount covers, largest first. With `most` at most, they need not add
  // up to it.
  static std::vector<Decimal> SplitMoney(Decimal money, size_t most = MAX_CHIP_PER_PILE,
                                         std::span<const Decimal> ladder = LIST_CHIP_BET_AMOUNT);
  // How many chips stand in each stack of a pile of `count`: as few stacks as hold them, as even
  // as can be.
  static std::vector<size_t> PileHeights(size_t count);
  // Stacks of these heights stand side by side, touching, on one baseline, centred on `centre` and
  // no wider than `room`: they shrink where they would not fit. A full stack is centred too. Lists
  // the chips stack by stack, each from the bottom. They are never drawn larger than `largest`.
  // Stacks drawn smaller stand on a full stack's foot, unless `shrinkCentred`: then a row shrunk to
  // fit stands as a full row of its own size would, inside the room of one full stack. Where `gap`
  // is given, the stacks stand that far apart instead of touching.
  static std::vector<ChipPose> LayRow(Vec2 centre, double room, const std::vector<size_t>& heights,
                                      double largest = 1, bool shrinkCentred = false,
                                      double gap = 0);
  // How tall a stack of `count` chips stands at full size, from the foot of its lowest chip to the
  // top of its highest.
  static double StackHeight(size_t count);
  // The poses of a pile of `count` chips.
  static std::vector<ChipPose> LayPile(Vec2 centre, size_t count, double room = FULL_ROOM) {
    return LayRow(centre, room, PileHeights(count));
  }

  // Where any node of the scene stands on this layer.
  Vec2 PositionOf(Node place) const { return place.WorldPosition() - GetNode().WorldPosition(); }

  // These chips count as lying on the table, and are out of sight until something places them.
  ChipItem& GetChip(Decimal money);
  ChipList GetListChipFromMoney(Decimal money, size_t most = MAX_CHIP_PER_PILE);
  // The denominations that amounts are stacked in, ascending: the chip bar's unless a table has
  // its own.
  void SetLadder(std::vector<Decimal> ladder) { _ladder = std::move(ladder); }
  // No amount then stands in more chips than this: a larger one shows the largest that fit.
  void SetMostChips(size_t most) { _mostChips = most; }

  // Flies chips one by one from where they are to their poses, drawn beneath the chips that lie
  // on the table until each lands. Each fades in as it sets off, unless it was laid out: then it
  // is in full sight where it stands from `delay` on, also while it waits its turn. Chips in
  // `unheard` keep their turn but make no sound. Returns the seconds that takes.
  double FlyTo(const ChipList& chips, const std::vector<ChipPose>& poses, double delay = 0,
               const FlightPace& pace = {}, const std::set<const ChipItem*>& unheard = {});
  // Sends a token that rides on a pile to its place there: at once, or as the pile's chips fly at
  // `pace` after `delay`. It is silent and keeps its own fade and layer.
  void Ride(ChipItem& token, const ChipPose& pose, double delay = 0,
            const std::optional<FlightPace>& pace = {});
  // Lays chips out at `from`, as a bet from the player's hand: they are out of sight until they
  // fly, and then stand there in full sight until they set off.
  void LayOut(const ChipList& chips, Vec2 from);
  // Sets chips in their poses at once.
  void SetTo(const ChipList& chips, const std::vector<ChipPose>& poses);
  // Sets chips in their poses and shows them one after another, from the bottom, from the next
  // frame on. Returns the seconds until the last shows.
  double SetOneByOne(const ChipList& chips, const std::vector<ChipPose>& poses);
  // Flies in the pile of an amount, no wider than `room`, at `pace`. `delay` is at normal speed;
  // where piles stand close together, `most` keeps each to one stack.
  ChipList AddChip(Vec2 startPos, Vec2 pos, Decimal money, double delay = 0,
                   size_t most = MAX_CHIP_PER_PILE, double room = FULL_ROOM,
                   const FlightPace& pace = {});
  // Flies in the pile of an amount to a place that keeps it, as the jackpot does its bet: the
  // chips count as off the table at once, and are gone once they have landed.
  void AddChipInto(Vec2 startPos, Vec2 pos, Decimal money);
  // The seconds that AddChip takes for so many chips.
  double FlightTime(size_t chipCount, const FlightPace& pace = {}) const;

  // Takes chips off the table, from the top, and frees each as it reaches `pos`. A pile too large
  // to go one by one leaves within `time` at the table's pace, and is freed as that ends, even a
  // chip still on its way; every other chip of it is heard, or `everyChipHeard`. Winnings ring as
  // they arrive.
  void SweepTo(const ChipList& chips, Vec2 pos, bool isChipWin, double time = 1,
               bool everyChipHeard = false);
  // The same for chips from anywhere on the table: a heap too large to go one by one leaves
  // within one second whatever the table's pace, in the order in which its chips were made, and
  // unheard unless `heapHeard`.
  void MoveHeapTo(const ChipList& chips, Vec2 pos, bool isChipWin, bool heapHeard = true);
  // Sends chips to `pos` as one pile on short flights: a few together, more from the top down
  // within a tenth of a second a chip, at most three and a half, at the table's pace. Once that
  // time is up they are all gone, even those still on their way. Returns that time. Where
  // `heardOnce`, a few that leave together are heard once rather than chip by chip. Where not
  // `throttled`, every sound of the move is heard, each chip's and each ring.
  double MoveChipsToTargetPos(const ChipList& chips, Vec2 pos, bool isChipWin,
                              bool heardOnce = false, bool throttled = true);
  // Takes chips off the table from the top at a pace of their own: `before` seconds, then one
  // `between` after another on flights of `after`, both at the table's pace; each is freed as it
  // lands. Where the pace `sounds`, each is heard as it sets off, and winnings ring then too, or as
  // each lands where the pace says so; where not, the move is heard, and rings, once as it starts.
  void LeaveAtPace(const ChipList& chips, Vec2 pos, bool isChipWin, const FlightPace& pace);
  // Takes chips off the table one by one from the bottom, each `gap` after the one before it, on
  // usual flights, both at the table's pace: the lower half of them, rounded down, go to `lower`,
  // the others to `upper`. Each is freed as it lands, and the move is heard once.
  void ShareOut(const ChipList& chips, Vec2 lower, Vec2 upper, double gap);
  // The same, evenly within `spread` seconds in all, each on a flight of `flights` usual flights
  // at the table's pace. Where `heard`, every chip is heard as it sets off and winnings each ring
  // as they land; where not, the chips go unheard.
  void SpreadTo(const ChipList& chips, Vec2 pos, bool isChipWin, double spread, double flights = 1,
                bool heard = true);
  // Takes chips off the table and flies them all together to `pos`, unheard, in `flight` seconds
  // whatever the table's pace; each is gone as it lands.
  void SendTogether(const ChipList& chips, Vec2 pos, double flight);
  // Takes chips off the table as a count runs: a few leave together, more one by one from the
  // bottom, each as the count, running evenly over `time` at the table's pace, passes its number.
  // Only the chips of a larger pile ring as they arrive. A few that leave together are heard once
  // and stay in sight where they went until half a second (at the table's pace) after they set off;
  // the sounds of more keep even gaps of their own from the count's start: a chip is heard setting
  // off when at least 0.2 s have passed since the last one heard, and rings when more than 0.1 s
  // have passed since the last ring.
  void CountOffTo(const ChipList& chips, Vec2 pos, bool isChipWin, double time);
  // Frees chips at once.
  void Remove(const ChipList& chips);
  virtual void Reset();

  // Every chip that is on the table and not on its way off.
  const ChipList& ChipsOnTable() const { return _onTable; }

 private:
  // Lets a sound through at uneven gaps, so that many chips clatter and do not buzz.
  struct Throttle {
    double gap;
    double spread;
    double lastTime = -1;
    // Whether a sound exactly `gap` after the last passes too.
    bool passesAtGap = false;

    bool Passes();
    // Takes the random draw that Passes would, and lets nothing through.
    void Draw() const;
  };

  // Where not `audible`, nothing is heard.
  void PlayChipMoveSound(double delay, bool throttled = true, bool audible = true);
  // The ring of winnings, thinned out unless every chip is to be heard.
  void PlayCashSound(bool throttled = true);
  // Takes chips off the table, top first.
  ChipList TakeOff(const ChipList& chips);
  // Frees those of these chips that have not been laid on the table again meanwhile.
  void FreeIfOff(const ChipList& chips);
  // One chip's way off the table, freed as it lands unless `freeOnArrival` is false.
  void SendOff(ChipItem* chip, Vec2 pos, double start, double flight, bool rings,
               bool freeOnArrival = true, bool throttled = true);
  void SendOneByOne(const ChipList& leaving, Vec2 pos, bool isChipWin, double flight = 0.6,
                    double gap = 0.06);

  std::vector<Decimal> _ladder{LIST_CHIP_BET_AMOUNT.begin(), LIST_CHIP_BET_AMOUNT.end()};
  size_t _mostChips = MAX_CHIP_PER_PILE;
  ChipList _listChip;
  ChipList _onTable;
  std::set<const ChipItem*> _laidOut;
  Pace _pace;
  Throttle _moveSound{.gap = 0.2, .spread = 0.4};
  Throttle _cashSound{.gap = 0.07, .spread = 0.3};
};

}  // namespace quenby
