/*
 * Plays a hand of hold'em from the deal to the showdown on a board drawn whole at the start, so
 * that the streets only uncover cards already fixed. StartHand deals, posts the blinds and opens
 * the first turn. After a betting round RequestNextRound moves _round on and opens a street, ends
 * the hand, or passes to ContinueRunOut when too few players have money left to bet. The engine
 * sets what it waits for before it tells the client of a deal, a street or a showdown, so a client
 * that answers at once finds it ready.
 */
#include "games/poker_players/texas_holdem/texas_holdem_server.h"

#include <algorithm>

#include "app/constants/game_setting.h"
#include "app/wallet/user_controller.h"
#include "cards/card_hand_ranker.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

using enum Stud5Action;
using enum TexasHoldemRound;

}  // namespace

bool TexasHoldemServer::StartHand(int playerCount, Decimal stake, double turnDuration,
                                  int maxRaise) {
  UserController& wallet = UserController::GetInstance();
  playerCount = std::clamp(playerCount, 2, MAX_PLAYER);
  // ResetStartGame stands last so that it runs only when the other tests have passed. At a stake
  // of 10 the bankroll must hold at least 20.
  if (_isGamePlaying || stake < 1 || wallet.BankRoll() < 2 * stake || !ResetStartGame()) {
    return false;
  }
  if (_currentDealerPosition == -2) {
    _currentDealerPosition = Random::Range(-1, FirstDealerDrawTop(playerCount));
  }
  GenerateCard(1);
  _maxRaise = maxRaise;
  std::vector<Stud5Player> players(playerCount);
  players[HUMAN].moneyLeft = wallet.BankRoll();
  players[HUMAN].hand = CardHand(DrawCards(HoleCardCount()));
  const std::vector<Stud5AiCharacter> characters = DrawCharacters(playerCount);
  const ComputerStacks stacks = GetComputerStacks();
  // Each computer's money, where drawn, comes before his cards.
  SeatComputers(players, stake, stacks.least, stacks.low, stacks.high, [&](int seat) {
    if (stacks.wholeUnits) players[seat].moneyLeft = players[seat].moneyLeft.Round(0);
    // Characters are looked up by seat, so DrawCharacters must return an entry for each computer's
    // seat; at() throws otherwise.
    players[seat].comCharacterInfo = std::make_shared<Stud5AiCharacter>(characters.at(seat));
    players[seat].hand = CardHand(DrawCards(HoleCardCount()));
  });
  for (Stud5Player& player : players) player.hand = CardHandRanker::CalculateHandRank(player.hand);
  _listCommunityCards = DrawCards(5);
  _round = PRE_FLOP;
  // The button moves on one seat, and back to the first when that seat is not at the table.
  _currentDealerPosition = std::max(-1, _currentDealerPosition) + 1;
  // With three players and the button on seat 2, the next seat, 3, wraps to 0 and the blinds fall
  // on seats 1 and 2. The same test catches a button left beyond a table that has since shrunk.
  if (_currentDealerPosition >= playerCount) _currentDealerPosition = 0;
  _currentSB = (_currentDealerPosition + 1) % playerCount;
  _currentBB = (_currentDealerPosition + 2) % playerCount;
  BeginHand(std::move(players), stake, turnDuration);
  OpenFirstPot(0);
  PostBet(_currentSB, stake);
  PostBet(_currentBB, 2 * stake);
  // The blinds count as a raise already made. At a stake of 10 the current raise is 20 and the
  // last raise is 10, the step from the small blind to the big one.
  _roundCurrentRaise = 2 * stake;
  _roundLastRaise = stake;
  _currentRoundAction = RAISE;
  _currentTurnIndex = _currentBB;
  AwaitTurn();
  _client.HandleStartGame(GetListPlayer(), stake, _currentSB, _currentBB, _currentDealerPosition);
  return true;
}

bool TexasHoldemServer::RoundAllowsRaise() const {
  return _raiseCount < _maxRaise || _round == RIVER;
}

void TexasHoldemServer::AdjustPossibleActions(int seat, Stud5Actions& actions) const {
  if (_round != PRE_FLOP || seat != _currentBB) return;
  // At a stake of 10 each entry must be 20; a single one at another amount leaves the offered
  // actions as they were.
  const bool allCalled =
      std::ranges::all_of(_listBetMoneyOfEachUserInRound,
                          [&](const auto& entry) { return entry.second == 2 * _currentStake; });
  if (!allCalled) return;
  // The big blind's option: check, or raise with what he has.
  actions = {CHECK, CanRaise(seat) ? RAISE : ALL_IN};
}

// Gives the button's seat, or the next one round that has not folded: with five seats, the button
// on 3, and 3 and 4 folded, it tries 4 and then returns 0. An empty table returns before any
// player is read.
int TexasHoldemServer::RoundFirstTurnIndex() const {
  const int count = std::ssize(GetListPlayer());
  int dealer =
      _currentDealerPosition < 0 || _currentDealerPosition >= count ? 0 : _currentDealerPosition;
  if (count == 0 || !GetPlayer(dealer).HasFolded()) return dealer;
  for (int step = 1; step < count; ++step) {
    const int seat = (dealer + step) % count;
    if (!GetPlayer(seat).HasFolded()) return seat;
  }
  return dealer;
}

CardIds TexasHoldemServer::StreetCards(TexasHoldemRound round) const {
  const auto& board = _listCommunityCards;
  switch (round) {
    case FLOP:
      return {board.begin(), board.begin() + 3};
    case TURN:
      return {board[3]};
    default:
      return {board[4]};
  }
}

void TexasHoldemServer::RequestNextRound() {
  if (GetAwaiting() != Awaiting::NextRound) return;
  if (_round == RIVER || _round == END) {
    _round = END;
    return CountPlayingPlayer() > 1 ? HandleShowDown() : HandleAllFold();
  }
  Advance();
  _currentRound = static_cast<int>(_round);
  if (CountPlayingPlayer() <= 1) return HandleAllFold();
  // _round has already moved on to the street that is due, which is the one ContinueRunOut deals
  // first.
  if (CountPlayerHaveMoneyLeftExceptMe(-1) < 2) return ContinueRunOut();
  ResetDataNextRound();
  AnnounceStreet(_round == FLOP ? 3 : _round == TURN ? 4 : 5);
}

void TexasHoldemServer::SendStreet(int myHandRank) {
  AwaitTurn();
  _client.AnimNextRound(StreetCards(_round), myHandRank);
}

// Deals the street _round names and then advances, so during a run-out _round is one street ahead
// of the board. All in before the flop, successive calls deal the flop, the turn and the river,
// and the fourth finds END and shows down. The cards must therefore be read before Advance.
void TexasHoldemServer::ContinueRunOut() {
  if (_round == END) return HandleShowDown();
  const CardIds cards = StreetCards(_round);
  Advance();
  _currentRound = static_cast<int>(_round);
  Await(Awaiting::DealtCard);
  _client.AnimDealCard(cards);
}

void TexasHoldemServer::HandleShowDown() {
  for (const Stud5Player& player : GetListPlayer()) {
    // This overwrites the hole cards that BestHand reads, so a seat is ranked once a hand; a
    // second pass would mix the board into a hand already made from it.
    if (!player.HasFolded()) RankShowdownHand(player.id);
  }
  ShowDown();
}

void TexasHoldemServer::ShowDown() {
  AwaitShowdown();
  _client.AnimShowdown(GetListPlayingPlayer(), _listCommunityCards);
}

CardHand TexasHoldemServer::BestHand(int seat, int boardCount) const {
  CardIds cards = GetPlayer(seat).hand.GetListCardID();
  cards.insert(cards.end(), _listCommunityCards.begin(), _listCommunityCards.begin() + boardCount);
  return CardHandRanker::CalculateHandRankFromListCardID(cards);
}

ComputerPokerServer::ComputerMove TexasHoldemServer::DecideComputerMove(int seat) {
  const Stud5Player& com = GetPlayer(seat);
  const Stud5Action action = TexasHoldemAI::CalculateAction(
      GetPlayer(OpponentOf(seat)), com, _listCommunityCards, GetOfferedActions(), _round);
  const Decimal amount = TexasHoldemAI::CalculateActionMoney(com, action, _roundCurrentRaise,
                                                             _roundLastRaise, _currentStake, _round)
                             .Round(0);
  const double think = TexasHoldemAI::CalculateTimeComThink(GetCurrentRoundAction(), action, _round,
                                                            HumanHasFolded(), _currentSpeed);
  return {action, amount, think};
}

Decimal TexasHoldemServer::AdvertReward(int targetStake) {
  // A stake of 50 gives 5000 and a stake below 1 gives 2000, each before the default amount is
  // added.
  return (targetStake < 1 ? Decimal(2000) : Decimal(targetStake) * 100) +
         GameSetting::DEFAULT_ADS_MONEY;
}

void TexasHoldemServer::RequestGetMoneyAfterWatchAds(int targetStake) {
  const Decimal amount = AdvertReward(targetStake);
  UserController& wallet = UserController::GetInstance();
  wallet.Credit(amount);
  wallet.SetChipFromFreeBankroll(wallet.ChipFromFreeBankroll() + amount);
  _client.OnRequestGetMoneyAfterWatchAds();
}

}  // namespace quenby
