/*
 * Runs the betting of a poker hand between one human and computer players, from seating and antes
 * to side pots and payout. Control alternates between engine and table: the engine records in
 * `_awaiting` what it waits for, tells the listener, and moves on when `Continue` is called. A
 * turn is offered, a request is checked against that offer, chips move into the round's bets, and
 * `Report` hands the result over. When a round ends, its bets are layered into `_listPot`, which
 * the end of the hand pays out. The human's chip changes are mirrored in the open wallet round
 * `_round`, so chip changes in play go through `ChangeMoneyLeft`.
 */
#include "games/poker_players/shared/computer_poker_server.h"

#include <algorithm>

#include "app/constants/game_setting.h"
#include "app/wallet/user_controller.h"
#include "cards/card_hand_comparer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/poker_players/shared/computer_routine.h"
#include "games/poker_players/shared/stud5_ai.h"

namespace quenby {
namespace {

using enum Stud5Action;
using ComputerRoutine::Offers;

// The human's chips at the table are one bet of the hand's ledger.
constexpr SpotId HUMAN_CHIPS{0};

}  // namespace

const Stud5Player& ComputerPokerServer::GetPlayer(int id) const {
  if (id < 0 || id >= std::ssize(_listPlayer)) {
    Log::Error("get player null " + std::to_string(id));
    return _listPlayer.front();
  }
  return _listPlayer[id];
}

std::vector<Stud5Player> ComputerPokerServer::GetListPlayingPlayer() const {
  std::vector<Stud5Player> playing;
  for (const Stud5Player& player : _listPlayer) {
    if (!player.HasFolded()) playing.push_back(player);
  }
  return playing;
}

int ComputerPokerServer::CountPlayingPlayer() const {
  return static_cast<int>(std::ranges::count_if(
      _listPlayer, [](const Stud5Player& player) { return !player.HasFolded(); }));
}

// Counts the others who can still answer a bet: a player who is all-in has not folded, but has no
// chips to respond with and is left out.
int ComputerPokerServer::CountPlayerHaveMoneyLeftExceptMe(int myID) const {
  return static_cast<int>(std::ranges::count_if(_listPlayer, [&](const Stud5Player& player) {
    return !player.HasFolded() && player.id != myID && player.moneyLeft > 0;
  }));
}

Decimal ComputerPokerServer::GetCurrentRoundBettingMoney() const {
  Decimal total;
  for (const auto& [id, amount] : _listBetMoneyOfEachUserInRound) total += amount;
  return total;
}

// `_potMoney` holds the antes and the finished rounds; the bets of the running round join it only
// in `CalculatePotEndRound`, so they are added here.
Decimal ComputerPokerServer::GetCurrentPotMoney() const {
  return _potMoney + GetCurrentRoundBettingMoney();
}

// Looks the seat up without inserting it, so a seat with no entry counts as having bet nothing and
// the ledger stays as it was.
Decimal ComputerPokerServer::GetBetOf(int seat) const {
  const auto found = _listBetMoneyOfEachUserInRound.find(seat);
  return found == _listBetMoneyOfEachUserInRound.end() ? Decimal() : found->second;
}

// What each seat may do.

Decimal ComputerPokerServer::GetOwedBy(int seat) const {
  // With the level at 60 and 20 already in, a seat owes 40; the floor at zero covers a seat whose
  // bet is above the level.
  return std::max(Decimal(), _roundCurrentRaise - GetBetOf(seat));
}

bool ComputerPokerServer::CanCall(int seat) const {
  const Stud5Action round = _currentRoundAction;
  // What he has in the round already counts: he calls what is missing, and a call that would
  // take every chip he has is an all-in.
  return GetPlayer(seat).moneyLeft > GetOwedBy(seat) &&
         (round == CALL || round == RAISE || round == BET);
}

bool ComputerPokerServer::CanCheck(int /*seat*/) const {
  // Both levels at zero mean that nobody has opened the round. The test is the same for every
  // seat, whatever it has put in.
  return _roundCurrentRaise == 0 && _roundLastRaise == 0;
}

bool ComputerPokerServer::CanBet(int seat) const {
  const Stud5Action round = _currentRoundAction;
  const Decimal money = GetPlayer(seat).moneyLeft;
  // A seat short of the stake bets what he has.
  return RoundAllowsBet() && money > _roundLastRaise + _roundCurrentRaise &&
         (round == CHECK || round == FOLD || round == NONE);
}

bool ComputerPokerServer::CanRaise(int seat) const {
  // The least raise is a round total; what he has in it already goes towards it.
  return RoundAllowsRaise() &&
         GetBetOf(seat) + GetPlayer(seat).moneyLeft >= _roundLastRaise + _roundCurrentRaise &&
         CountPlayerHaveMoneyLeftExceptMe(seat) > 0;
}

bool ComputerPokerServer::CanAllIn(int seat) const {
  // A seat that can call gets the all-in only as an extra beside a raise, where the table wants
  // it. One that can neither call nor check has no other way to stay in the hand.
  if (CanCall(seat)) return CanRaise(seat) && OffersAllInBesideRaise();
  return !CanCheck(seat);
}

// Fold is on every list built here, and a bet excludes both raise and all-in. The table's
// adjustment runs last and so has the final word. The result becomes `_offered`, which `Takes`
// holds each request against.
Stud5Actions ComputerPokerServer::GetListPossibleAction(int seat) const {
  Stud5Actions actions{FOLD};
  if (CanCall(seat)) actions.push_back(CALL);
  if (CanCheck(seat)) actions.push_back(CHECK);
  if (CanBet(seat)) {
    actions.push_back(BET);
  } else {
    if (CanRaise(seat)) actions.push_back(RAISE);
    if (CanAllIn(seat)) actions.push_back(ALL_IN);
  }
  AdjustPossibleActions(seat, actions);
  return actions;
}

Decimal ComputerPokerServer::MaxRaiseTotal(int seat) const {
  return GetBetOf(seat) + GetPlayer(seat).moneyLeft;
}

ComputerPokerServer::RaiseBounds ComputerPokerServer::GetRaiseBounds(int seat) const {
  const bool opening = _roundCurrentRaise == 0 && _roundLastRaise == 0;
  // The limit from `MaxRaiseTotal` is capped again at what the seat really has, so a larger limit
  // cannot make a seat bet chips it lacks.
  const Decimal most = std::min(MaxRaiseTotal(seat), GetBetOf(seat) + GetPlayer(seat).moneyLeft);
  const Decimal least = opening ? _currentStake : _roundLastRaise + _roundCurrentRaise;
  // Both bounds are round totals, not chips to add. A short seat lowers the minimum: with a least
  // raise of 60 and only 45 to reach, both bounds are 45, which keeps min no greater than max for
  // the clamp in `RaiseTo`.
  return {std::min(least, most), most};
}

// The requests.

bool ComputerPokerServer::Takes(int seat, Stud5Action action) {
  // Refuses a request that comes late, out of turn or for an action not on offer, without changing
  // anything. Callers rely on the false to try another action, as `CarryOut` does.
  if (_awaiting != Awaiting::Action || seat != _currentTurnIndex || !Offers(_offered, action)) {
    return false;
  }
  // The wallet may have shrunk since the turn was offered, so the human's chips are fitted once
  // more before any of them move.
  if (seat == HUMAN) FitHumanToWallet();
  return true;
}

void ComputerPokerServer::FitHumanToWallet() {
  Stud5Player& human = PlayerAt(HUMAN);
  const Decimal wallet = std::max(Decimal(), UserController::GetInstance().BankRoll());
  // Lowers the chips at the table to the wallet but never raises them, and leaves them alone while
  // no wallet round is open.
  if (_round.IsOpen() && human.moneyLeft > wallet) human.moneyLeft = wallet;
}

bool ComputerPokerServer::RequestCheck(int seat) {
  if (!Takes(seat, CHECK)) return false;
  PlayerAt(seat).lastAction = CHECK;
  _currentRoundAction = CHECK;
  Report(seat, 0, CHECK);
  return true;
}

bool ComputerPokerServer::RequestFold(int seat) {
  if (!Takes(seat, FOLD)) return false;
  Stud5Player& player = PlayerAt(seat);
  player.lastAction = FOLD;
  // Numbers the folds from 1 within the hand; `Award` uses the order to find the last to give up.
  // `_currentRoundAction` is left as it was, so the next seat still faces the last check, bet,
  // call or raise.
  player.foldOrder = ++_foldCount;
  Report(seat, 0, FOLD);
  return true;
}

bool ComputerPokerServer::RequestBet(int seat, Decimal money) {
  if (!Takes(seat, BET)) return false;
  RaiseTo(seat, money, BET);
  return true;
}

bool ComputerPokerServer::RequestCall(int seat, Decimal /*money*/) {
  if (!Takes(seat, CALL)) return false;
  const Decimal owed = GetOwedBy(seat);
  Decimal& entry = _listBetMoneyOfEachUserInRound[seat];
  // An offered call can have become too dear when `Takes` cut the human's chips to the wallet. It
  // then turns into an all-in instead of driving his money below zero.
  if (owed >= PlayerAt(seat).moneyLeft) {
    GoAllIn(seat);
    return true;
  }
  ChangeMoneyLeft(seat, -owed);
  entry += owed;
  PlayerAt(seat).lastAction = CALL;
  _currentRoundAction = CALL;
  // Reports the seat's whole stake in the round, not just the chips this call added.
  Report(seat, entry, CALL);
  return true;
}

bool ComputerPokerServer::RequestRaise(int seat, Decimal money) {
  if (!Takes(seat, RAISE)) return false;
  RaiseTo(seat, money, RAISE);
  return true;
}

void ComputerPokerServer::RaiseTo(int seat, Decimal money, Stud5Action action) {
  const RaiseBounds bounds = GetRaiseBounds(seat);
  // Any amount asked for is pulled into the bounds, so a computer's estimate or a slider value
  // need not be exact.
  const Decimal total = std::max(bounds.min, std::min(money, bounds.max));
  Decimal& entry = _listBetMoneyOfEachUserInRound[seat];
  // A bet or raise of every chip he has stays what he asked for; only All In says all in.
  ChangeMoneyLeft(seat, entry - total);
  entry = total;
  PlayerAt(seat).lastAction = action;
  _currentRoundAction = action;
  // A bet opens the round at the stake; a raise lifts the level it found.
  _roundLastRaise = action == BET ? _currentStake : _roundCurrentRaise;
  _roundCurrentRaise = total;
  if (action == RAISE) ++_raiseCount;
  Report(seat, total, action);
}

bool ComputerPokerServer::RequestAllIn(int seat, Decimal /*ignored*/) {
  if (!Takes(seat, ALL_IN)) return false;
  GoAllIn(seat);
  return true;
}

void ComputerPokerServer::GoAllIn(int seat) {
  Stud5Player& player = PlayerAt(seat);
  const Decimal allIn = player.moneyLeft;
  ChangeMoneyLeft(seat, -allIn);
  Decimal& entry = _listBetMoneyOfEachUserInRound[seat];
  entry += allIn;
  // The levels follow all that he has in the round, the chips he had in before it too, so that
  // the others owe what he put in.
  Stud5Action stored = RAISE;
  if (_roundCurrentRaise == 0 && _roundLastRaise == 0) {
    // Opening the round, it is a bet: the next raise must go a stake over it.
    _roundLastRaise = _currentStake;
    _roundCurrentRaise = entry;
  } else if (entry >= _roundCurrentRaise + _roundLastRaise) {
    _roundLastRaise = _roundCurrentRaise;
    _roundCurrentRaise = entry;
  } else if (entry > _roundCurrentRaise) {
    _roundCurrentRaise = entry;
    stored = CALL;
  }
  player.lastAction = stored;
  _currentRoundAction = stored;
  Report(seat, entry, ALL_IN);
}

// Every accepted action ends here. The timer, the offer and the step number are dealt with before
// the listener is told, so a turn's timeout can no longer act and a listener that continues at
// once finds the engine ready for the next turn.
void ComputerPokerServer::Report(int seat, Decimal stackAmount, Stud5Action action) {
  _timer.Stop();
  _offered.clear();
  ++_steps;
  Await(Awaiting::NextTurn);
  _listener.HandleActionResponse(seat, stackAmount, GetPlayer(seat).moneyLeft, action);
}

void ComputerPokerServer::ChangeMoneyLeft(int seat, Decimal change) {
  PlayerAt(seat).moneyLeft += change;
  if (seat != HUMAN || !_round.IsOpen()) return;
  // The ledger takes positive amounts either way: chips leaving the human's stack are staked,
  // chips coming back are credited.
  change < 0 ? _round.Stake(HUMAN_CHIPS, -change) : _round.Credit(change);
}

// The turns.

bool ComputerPokerServer::IsEndOfRound() const {
  if (CountPlayingPlayer() <= 1) {
    // The one left still takes his turn if he has not acted and may check; facing chips that
    // nobody contests any more, as a big blind whom all have left, he has nothing to decide.
    return std::ranges::none_of(_listPlayer, [&](const Stud5Player& player) {
      return !player.HasFolded() && player.moneyLeft > 0 && player.lastAction == NONE &&
             CanCheck(player.id);
    });
  }
  for (const Stud5Player& player : _listPlayer) {
    if (player.HasFolded() || player.moneyLeft <= 0) continue;
    // A raise reopens the round by itself: seats that acted earlier are now below the level and
    // must answer.
    if (GetBetOf(player.id) < _roundCurrentRaise) return false;
    // Nobody left to bet against leaves nothing to decide.
    if (player.lastAction == NONE && CountPlayerHaveMoneyLeftExceptMe(player.id) > 0) return false;
  }
  return true;
}

void ComputerPokerServer::HandleNextTurn() {
  if (_awaiting != Awaiting::NextTurn) return;
  const int count = std::ssize(_listPlayer);
  // One pass more than there are seats, so the search can come back round to the seat it started
  // from.
  for (int passed = 0; passed <= count; ++passed) {
    if (IsEndOfRound()) break;
    // The search begins after the current index, so `RoundFirstTurnIndex` names the seat before
    // the first to act. With five seats, both 4 and -1 lead to seat 0.
    const int seat = _currentTurnIndex + 1 >= count ? 0 : std::max(0, _currentTurnIndex + 1);
    _currentTurnIndex = seat;
    const Stud5Player& player = _listPlayer[seat];
    if (player.HasFolded() || player.moneyLeft <= 0) continue;
    Offer(seat);
    return;
  }
  Expect(IsEndOfRound(), "a betting round found nobody to act");
  CheckAndBroadCastEndOfRound();
}

void ComputerPokerServer::Offer(int seat) {
  if (seat == HUMAN) FitHumanToWallet();
  _offered = GetListPossibleAction(seat);
  _currentTurnIndex = seat;
  Await(Awaiting::Action);
  _listener.HandleNextTurn(seat, _offered, _roundLastRaise, _roundCurrentRaise, _turnDuration);
  if (seat == HUMAN) {
    // The human's time runs on the table's clock. The round and step are captured so that a call
    // left over from an earlier turn does nothing.
    _timer.Start(_turnDuration, false, [this, round = _currentRound, step = _steps] {
      if (_currentRound == round && _steps == step) TimeOutPlayerAction(round);
    });
    return;
  }
  DecideComputerTurn(seat);
}

void ComputerPokerServer::StartComputerMove(int seat, ComputerMove move) {
  // Thinking time runs on real time, unlike the human's turn. The move is copied into the call
  // because it is carried out after this function has returned.
  _timer.Start(move.thinkTime, true, [this, seat, move] { CarryOut(seat, move); });
}

void ComputerPokerServer::TimeOutPlayerAction(int round) {
  if (_awaiting != Awaiting::Action || _currentTurnIndex != HUMAN || _currentRound != round) return;
  // A check costs nothing, so it is tried first; the fold follows only when checking was not on
  // offer.
  if (!RequestCheck(HUMAN)) RequestFold(HUMAN);
}

void ComputerPokerServer::CarryOut(int seat, ComputerMove move) {
  if (!_isGamePlaying) return;
  const bool taken = [&] {
    switch (move.action) {
      case CHECK:
        return RequestCheck(seat);
      case CALL:
        return RequestCall(seat);
      case RAISE:
        return RequestRaise(seat, move.amount);
      case ALL_IN:
        return RequestAllIn(seat);
      case BET:
        return RequestBet(seat, move.amount);
      default:
        return RequestFold(seat);
    }
  }();
  // A refused move must not stall the hand: the seat checks if it may, else folds. If it is no
  // longer this seat's turn, `Takes` refuses those too.
  if (!taken && !RequestCheck(seat)) RequestFold(seat);
}

// Gives the first player still in the hand other than `seat`. Passing -1 excludes nobody, which is
// how `HandleAllFold` finds the survivor.
int ComputerPokerServer::OpponentOf(int seat) const {
  for (const Stud5Player& player : _listPlayer) {
    if (!player.HasFolded() && player.id != seat) return player.id;
  }
  return HUMAN;
}

// The hand.

void ComputerPokerServer::BeginHand(std::vector<Stud5Player> players, Decimal stake,
                                    double turnDuration) {
  _timer.Stop();
  _listPlayer = std::move(players);
  // Ids must equal positions in the list, since `GetPlayer` uses the id as an index.
  for (int seat = 0; seat < std::ssize(_listPlayer); ++seat) _listPlayer[seat].id = seat;
  _currentStake = stake;
  _turnDuration = turnDuration;
  _listPot.clear();
  _potMoney = 0;
  _foldCount = 0;
  _currentRound = 0;
  _offered.clear();
  _isGamePlaying = true;
  ++_steps;
  // Comes after the players are seated, because it opens a ledger entry for each of them and asks
  // the table for the first turn.
  ResetDataNextRound();
}

// Must run before `BeginHand` replaces `_listPlayer`, from which computers keep their names and
// chips between hands. One with less than `leastStakes` stakes gets a new random stack: at a stake
// of 20 and a least of 10, anything under 200 is replaced.
void ComputerPokerServer::SeatComputers(std::vector<Stud5Player>& players, Decimal stake,
                                        int leastStakes, int lowStakes, int highStakes,
                                        const std::function<void(int seat)>& thenEach) const {
  for (int seat = 1; seat < std::ssize(players); ++seat) {
    Stud5Player& computer = players[seat];
    if (seat < std::ssize(_listPlayer)) {
      computer.name = _listPlayer[seat].name;
      computer.moneyLeft = _listPlayer[seat].moneyLeft;
    } else {
      computer.name = GameSetting::LIST_PLAYER_NAME[seat];
    }
    if (computer.moneyLeft < stake * leastStakes) {
      computer.moneyLeft = stake * Random::Range(lowStakes, highStakes);
    }
    thenEach(seat);
  }
}

void ComputerPokerServer::OpenFirstPot(Decimal stackEach) {
  Stud5Pot pot;
  for (Stud5Player& player : _listPlayer) {
    // A player short of the ante pays what he has, and one with nothing still joins the pot with a
    // zero stack.
    const Decimal ante = std::min(stackEach, std::max(Decimal(), player.moneyLeft));
    ChangeMoneyLeft(player.id, -ante);
    pot.players.push_back({player.id, ante});
    _potMoney += ante;
  }
  _listPot = {pot};
}

// Posts a forced bet, cut to what the seat has. It sets neither the levels nor `lastAction`, so
// the poster still counts as not having acted.
void ComputerPokerServer::PostBet(int seat, Decimal amount) {
  const Decimal posted = std::min(amount, std::max(Decimal(), GetPlayer(seat).moneyLeft));
  ChangeMoneyLeft(seat, -posted);
  _listBetMoneyOfEachUserInRound[seat] += posted;
}

void ComputerPokerServer::ResetDataNextRound() {
  _currentRoundAction = NONE;
  _raiseCount = 0;
  _roundCurrentRaise = 0;
  _roundLastRaise = 0;
  _listBetMoneyOfEachUserInRound.clear();
  for (Stud5Player& player : _listPlayer) {
    _listBetMoneyOfEachUserInRound[player.id] = 0;
    // A fold lasts for the whole hand, so only those still in it are cleared to act again.
    if (!player.HasFolded()) player.lastAction = NONE;
  }
  _currentTurnIndex = RoundFirstTurnIndex();
}

void ComputerPokerServer::CheckAndBroadCastEndOfRound() {
  std::vector<int> playing;
  for (const Stud5Player& player : _listPlayer) {
    if (!player.HasFolded()) playing.push_back(player.id);
  }
  // Must come before the listener is told: it moves the bets into `_potMoney` and takes the
  // unmatched part out again.
  const Stud5PotPlayer returned = CalculatePotEndRound();
  Await(Awaiting::NextRound);
  _listener.HandleConcludeRound(returned, _potMoney, playing);
}

// Cuts the bets into layers by the smallest one left. Bets of 30, 100 and 160 give 90 to a pot of
// three and 140 to a pot of two, and the last 60 goes back, leaving 230. Folded players' bets
// count too. When nothing is unmatched, the id returned is -1.
Stud5PotPlayer ComputerPokerServer::CalculatePotEndRound() {
  Stud5PotPlayer returned{-1, 0};
  auto& bets = _listBetMoneyOfEachUserInRound;
  for (const auto& [id, amount] : bets) _potMoney += amount;
  std::erase_if(bets, [](const auto& entry) { return entry.second <= 0; });
  while (!bets.empty()) {
    if (bets.size() == 1) {
      // What nobody matched goes back.
      const auto [id, amount] = *bets.begin();
      returned = {id, amount};
      ChangeMoneyLeft(id, amount);
      _potMoney -= amount;
      bets.clear();
      break;
    }
    const Decimal layer =
        std::ranges::min_element(bets, {}, [](const auto& entry) { return entry.second; })->second;
    // The layer belongs to the pot of exactly these bettors, or to a new one.
    const auto same = std::ranges::find_if(_listPot, [&](const Stud5Pot& pot) {
      // Equal size plus every member among the bettors means exactly the same set, so a player
      // never joins a pot he did not pay into.
      return pot.players.size() == bets.size() &&
             std::ranges::all_of(pot.players, [&](const Stud5PotPlayer& member) {
               return bets.contains(member.id);
             });
    });
    if (same == _listPot.end()) {
      Stud5Pot pot;
      for (const auto& [id, amount] : bets) pot.players.push_back({id, layer});
      _listPot.push_back(pot);
    } else {
      for (Stud5PotPlayer& member : same->players) member.stack += layer;
    }
    for (auto& [id, amount] : bets) amount -= layer;
    // The smallest bet has just dropped to zero, so at least one bettor leaves on each pass and
    // the loop ends.
    std::erase_if(bets, [](const auto& entry) { return entry.second <= 0; });
  }
  return returned;
}

// Finds the best hand among those who have not folded, then collects all that tie with it. An
// empty result means that everybody in the pot has folded, which `Award` settles.
std::vector<int> ComputerPokerServer::PotWinners(const Stud5Pot& pot) const {
  std::vector<const Stud5Player*> live;
  for (const Stud5PotPlayer& member : pot.players) {
    if (!GetPlayer(member.id).HasFolded()) live.push_back(&GetPlayer(member.id));
  }
  if (live.empty()) return {};
  const auto versus = [](const Stud5Player* a, const Stud5Player* b) {
    if (a->hand.HandRank() != b->hand.HandRank()) {
      return CardHandComparer::CompareValues(a->hand.HandRank(), b->hand.HandRank());
    }
    return CardHandComparer::ComparePokerRank(a->hand, b->hand);
  };
  const Stud5Player* best = live.front();
  for (const Stud5Player* candidate : live) {
    if (versus(candidate, best) == CardHandCompareResult::Win) best = candidate;
  }
  std::vector<int> winners;
  for (const Stud5Player* candidate : live) {
    if (versus(candidate, best) == CardHandCompareResult::Draw) winners.push_back(candidate->id);
  }
  return winners;
}

namespace {

// Equal parts of `total` in cents, the first taking what is left over.
std::vector<Decimal> SplitInCents(Decimal total, int count) {
  // Rounds down to whole cents, so the parts always add up to the total: 10.00 among three gives
  // 3.34, 3.33 and 3.33. `count` must not be zero.
  const Decimal share = (total * 100 / count).Floor() / 100;
  std::vector<Decimal> parts(count, share);
  parts.front() = total - share * (count - 1);
  return parts;
}

}  // namespace

void ComputerPokerServer::Award(Stud5Pot& pot, Decimal amount, const std::vector<int>& winners,
                                std::vector<Stud5Pot>& awards, int part) {
  std::vector<int> takers = winners;
  if (takers.empty()) {
    // Everybody in this pot has folded: it stays with the last of them to give up.
    takers = {std::ranges::max_element(pot.players, {}, [&](const Stud5PotPlayer& member) {
                return GetPlayer(member.id).foldOrder;
              })->id};
  }
  const std::vector<Decimal> shares = SplitInCents(amount, std::ssize(takers));
  for (size_t i = 0; i < takers.size(); ++i) {
    // Each taker gets his own copy of the pot, in which his stack is replaced by his winnings
    // while the other members keep what they paid in.
    Stud5Pot award = pot;
    award.winPlayerID = takers[i];
    award.part = part;
    for (Stud5PotPlayer& member : award.players) {
      if (member.id == takers[i]) member.stack = shares[i];
    }
    ChangeMoneyLeft(takers[i], shares[i]);
    awards.push_back(award);
  }
  pot.winPlayerID = takers.front();
}

void ComputerPokerServer::HandleAllFold() {
  // When the last one left has folded too, each pot stays with the last of them to give up.
  const int survivor = CountPlayingPlayer() > 0 ? OpponentOf(-1) : -1;
  std::vector<Stud5Pot> awards;
  for (Stud5Pot& pot : _listPot) {
    if (pot.Total() <= 0) continue;
    // A pot that the survivor has no share in has only folded members, so `PotWinners` comes back
    // empty and `Award` picks the last to fold.
    Award(pot, pot.Total(), pot.HasMember(survivor) ? std::vector<int>{survivor} : PotWinners(pot),
          awards);
  }
  FinishHand(awards, true);
}

void ComputerPokerServer::HandleEndGame() {
  if (_awaiting != Awaiting::EndGame) return;
  std::vector<Stud5Pot> awards;
  int paidPots = 0;
  for (Stud5Pot& pot : _listPot) {
    if (pot.Total() <= 0) continue;
    ++paidPots;
    const std::vector<std::vector<int>> parts = PotParts(pot);
    // The pot is divided twice: first among its parts, then each part among its winners. A pot of
    // 10.01 in two parts pays 5.01 and 5.00.
    const std::vector<Decimal> amounts = SplitInCents(pot.Total(), std::ssize(parts));
    for (size_t part = 0; part < parts.size(); ++part) {
      Award(pot, amounts[part], parts[part], awards, static_cast<int>(part));
    }
  }
  // The shares are already credited here; what remains is closing the hand. The call owns the
  // awards, so it does not depend on this function's locals.
  FinishSettlement(paidPots, [this, awards = std::move(awards)] { FinishHand(awards, false); });
}

void ComputerPokerServer::FinishHand(std::vector<Stud5Pot> awards, bool isAllFold) {
  _timer.Stop();
  _potMoney = 0;
  _listPot = MergePotEndGame(awards);
  _isGamePlaying = false;
  Await(Awaiting::Nothing);
  ++_steps;
  // The wallet round closes after the shares are credited, since `ChangeMoneyLeft` passes nothing
  // on once it is shut, and before the listener hears of the result.
  if (_round.IsOpen()) _round.Finish();
  _listener.HandleEndGame(_listPot, isAllFold);
}

// Breaks the hand off without awarding the pots or telling the listener. The new step number and
// empty offer leave nothing for a late request to act on.
void ComputerPokerServer::RequestStopGame() {
  _timer.Stop();
  _isGamePlaying = false;
  Await(Awaiting::Nothing);
  _offered.clear();
  ++_steps;
  if (_round.IsOpen()) _round.Finish();
}

// The table calls this when it has finished showing a step. While a player's action is awaited or
// no hand runs, it does nothing.
void ComputerPokerServer::Continue() {
  switch (_awaiting) {
    case Awaiting::NextTurn:
      return HandleNextTurn();
    case Awaiting::NextRound:
      return RequestNextRound();
    case Awaiting::DealtCard:
      return ContinueRunOut();
    case Awaiting::EndGame:
      return HandleEndGame();
    case Awaiting::Ranking:
      return ContinueRanking();
    default:
      return;
  }
}

// The emoticons.

void ComputerPokerServer::RequestEmoticonPreComAction(int seat) {
  _listener.HandleOnEmoticon(seat, EmoticonType::COM_PRE_ACTION);
}

void ComputerPokerServer::RequestComEmoticonPostPlayerAction(Stud5Action action) {
  for (int seat = 1; seat < std::ssize(_listPlayer); ++seat) {
    _listener.HandleOnEmoticon(seat, Stud5AI::GetEmoTypePostActionComForPlayer(action));
  }
}

void ComputerPokerServer::RequestEmoticonPosComAction(int seatAction, Stud5Action action) {
  if (RollsStickerForEachComputer()) {
    for (int seat = 1; seat < std::ssize(_listPlayer); ++seat) {
      // The acting seat shows the sticker each time, one roll per other computer. With five seats
      // and seat 2 acting, seats 1, 3 and 4 give three rolls before the last one below.
      if (seat == seatAction) continue;
      _listener.HandleOnEmoticon(seatAction,
                                 Stud5AI::GetEmoTypePostActionComForOtherCom(action, false));
    }
  }
  _listener.HandleOnEmoticon(seatAction, Stud5AI::GetEmoTypePostActionComForOtherCom(action, true));
}

std::vector<Stud5Pot> MergePotEndGame(const std::vector<Stud5Pot>& list) {
  std::vector<Stud5Pot> merged;
  for (const Stud5Pot& pot : list) {
    // A player often wins several pots because side pots split the money. Winning 90 and 140 in
    // the same part becomes one award of 230; different parts stay apart.
    const auto earlier = std::ranges::find_if(merged, [&](const Stud5Pot& other) {
      return other.winPlayerID == pot.winPlayerID && other.part == pot.part;
    });
    if (earlier == merged.end()) {
      merged.push_back(pot);
      continue;
    }
    for (Stud5PotPlayer& member : earlier->players) {
      // Only the winner's stack grows, as it carries the winnings; the other members keep the
      // stacks of the first pot merged.
      if (member.id == pot.winPlayerID) member.stack += pot.GetWinPlayer().stack;
    }
  }
  return merged;
}

}  // namespace quenby
