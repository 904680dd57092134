// A table's chips (QML: ChipLayer): its bet spots, and the ways between them, the player, the
// dealer and the jackpot. It moves pictures only; the money is in the round.
#pragma once

#include <map>
#include <string_view>

#include "table/chips/bet_spot.h"
#include "table/rules/jackpot_hand.h"
#include "table/rules/stakes.h"

namespace quenby {

using Spots = std::vector<SpotId>;

class BaseChipController : public ChipMover {
 public:
  // Each bet with the name of its BetSpot in the scene.
  using SpotNames = std::vector<std::pair<SpotId, std::string_view>>;

  // How many stacks fit on the open part of the felt.
  static constexpr int WIN_PLACES = 20;

  // The spots whose chips leave as one pile, at a tenth of a second a chip, where the others are
  // swept off one by one: on their way to the dealer, back to the player, and when the player takes
  // the bet back.
  struct PileMoves {
    Spots toDealer;
    Spots toPlayer;
    Spots clears;
    // The chips of these spots leave as a count runs (ChipMover::CountOffTo), over the seconds
    // given for each way.
    struct Count {
      double toPlayer = 1;
      double toDealer = 1;
    };
    std::map<SpotId, Count> counted;
    // A few chips that leave together as one pile are heard once, not chip by chip.
    bool heardOnce = false;
    // Whether the sounds of those piles are thinned out; where not, every chip of a pile that
    // leaves one by one is heard, and rings as it lands.
    bool throttled = true;
    // The chips of these spots leave at a pace of their own (ChipMover::LeaveAtPace), those of
    // spots at one pace together, on their way back to the player or to the dealer.
    std::map<SpotId, FlightPace> ownToPlayer;
    std::map<SpotId, FlightPace> ownToDealer;
  };

  BaseChipController(Node scene, SpotNames spots);
  void SetPileMoves(PileMoves moves) { _pileMoves = std::move(moves); }

  BetSpot& operator[](SpotId spot) { return _spots.at(spot); }
  // Where the player's chips and the dealer's come from and go to.
  Vec2 StartPos() const { return PositionOf(_startPos); }
  Vec2 DealerPos() const { return PositionOf(_dealerPos); }

  void AddChipBet(SpotId spot, Decimal money);
  void AddChipStacks(SpotId spot, Decimal moneyEach, int count, Decimal rest = 0, int places = 0);
  // Brings a spot to an amount: adds what is missing, or returns its chips and lays it anew.
  void SetBet(SpotId spot, Decimal money);
  // Slides a stake to another spot.
  void MoveBet(SpotId from, SpotId to);

  // Pays beside the bet, heard unless `sounds` is false. Returns the seconds until the winnings
  // have landed.
  double AddChipWin(SpotId spot, Decimal winMoney, bool sounds = true);
  // Pays one more of the stacks that a win is laid in, each standing apart. Returns the seconds
  // until it has landed.
  double AddChipWinStack(SpotId spot, Decimal money);

  // Returns the seconds, at normal speed, by which a large pile outlasts the usual pause.
  double MoveChipToUser(const Spots& spots, bool isWinChip);
  // The same for chips that lie on no spot, paced over `time` where they are many.
  double MoveListChipToUser(const ChipList& chips, bool isWinChip, double time);
  void MoveChipToDealer(const Spots& spots);
  // Gives the chips of these spots back as a board is cleared of all its bets.
  void ClearBets(const Spots& spots);
  // Sends the chips of these spots to the player or to the dealer as one pile. Returns the seconds
  // until they are gone.
  double MoveListChipTo(const Spots& spots, bool isUser, bool isWinMoney);
  void MoveAllChipToUser(bool isWinChip);
  void MoveAllChipToDealer();
  // Every chip on the table flies to the dealer at the same moment, in `flight` seconds whatever
  // the table's pace.
  void MoveAllChipToDealerTogether(double flight);
  // Clears the table at once. Chips that are on their way off fly on.
  void Reset() override;

  void BetJackPot();
  Sequence AddChipJackPot(JackpotHand hand, Decimal money);
  // Sends the jackpot's chips to the player, and waits for as long as a large pile outlasts `time`.
  Sequence MoveJackpotChip(double time);

 protected:
  std::map<SpotId, BetSpot>& AllSpots() { return _spots; }
  // Empties these spots, as their chips leave the table, and hands over the chips.
  virtual ChipList Take(const Spots& spots);

 private:
  ChipList TakeAll();
  // Those of `spots` that are in `piled`, or those that are not.
  static Spots Piled(const Spots& spots, const Spots& piled, bool wanted);
  // Counts off the chips of those of `spots` that leave so, and returns the others.
  Spots CountOff(const Spots& spots, bool isUser, bool isWinChip);
  // Sends off those of `spots` that leave at a pace of their own, and returns the others.
  Spots LeaveAtOwnPace(const Spots& spots, bool isUser, bool isWinChip);
  std::vector<Vec2> WinPositions() const;

  std::map<SpotId, BetSpot> _spots;
  Node _startPos = Find("playerChips");
  Node _dealerPos = Find("dealerChips");
  Node _jackPotPos = Find("jackpotChips");
  Node _winArea = Find("winChips");
  ChipList _listChipJackPot;
  PileMoves _pileMoves;
};

}  // namespace quenby
