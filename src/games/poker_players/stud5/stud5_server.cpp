/*
 * Runs a hand of Five Card Stud from the ante to the showdown. Five cards are drawn for each seat
 * at the start, and later rounds pick from those hands the card to show next. Control passes back
 * and forth: a step sets what the server awaits, calls the client, and the hand goes on when the
 * client asks for more. The round index decides the card shown, the raise limit and when the hand
 * ends; a separate counter takes over for the run-out.
 */
#include "games/poker_players/stud5/stud5_server.h"

#include <algorithm>

#include "app/constants/game_setting.h"
#include "app/wallet/user_controller.h"
#include "cards/card_hand_ranker.h"
#include "engine/core/random.h"
#include "games/poker_players/shared/stud5_ai.h"

namespace quenby {
namespace {

using enum Stud5Action;

// A computer below this many antes is given a fresh stack before the hand.
constexpr int LEAST_ANTES = 50;

}  // namespace

bool Stud5Server::RequestStartGame(int playerCount, Decimal stake, double turnDuration,
                                   Stud5Variants gameVarriant) {
  UserController& wallet = UserController::GetInstance();
  playerCount = std::clamp(playerCount, 2, GameSetting::STUD5_MAX_PLAYER);
  // ResetStartGame stands last so that a refusal by the earlier tests leaves it uncalled.
  if (_isGamePlaying || stake < 1 || wallet.BankRoll() < stake || !ResetStartGame()) return false;
  GenerateCard(1);
  std::vector<Stud5Player> players(playerCount);
  players[HUMAN].moneyLeft = wallet.BankRoll();
  players[HUMAN].hand = CardHand(DrawCards(MAX_CARD));
  const std::vector<Stud5AiCharacter> characters =
      Stud5AI::GetRandomCharacter(playerCount, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN);
  // Each computer's money, where drawn, comes before his cards.
  SeatComputers(players, stake, LEAST_ANTES, 70, 174, [&](int seat) {
    players[seat].comCharacterInfo = std::make_shared<Stud5AiCharacter>(characters.at(seat));
    players[seat].hand = CardHand(DrawCards(MAX_CARD));
  });
  for (Stud5Player& player : players) player.hand = CardHandRanker::CalculateHandRank(player.hand);
  _currentGameVariants = gameVarriant;
  _didRevealCard = false;
  _openedCard = -1;
  BeginHand(std::move(players), stake, turnDuration);
  // The antes must go in before the client is called, since the pot it receives is read at that
  // moment.
  OpenFirstPot(stake);
  Await(Awaiting::OpenCard);
  _client.HandleStartGame(GetListPlayer(), GetPotMoney(), stake);
  return true;
}

// The flag and the awaited state change before the client is called, so a second choice made from
// inside the callback is ignored.
void Stud5Server::RequestOpenCard(int cardID) {
  if (GetAwaiting() != Awaiting::OpenCard || _didRevealCard) return;
  const CardIds cards = GetPlayer(HUMAN).hand.GetListCardID();
  _didRevealCard = true;
  _openedCard = cardID == cards.at(1) ? cards[1] : cards[0];
  AwaitTurn();
  _client.HandleRevealCard(_openedCard);
}

bool Stud5Server::RoundAllowsRaise() const {
  // Below round index 3 one raise closes the raising; at index 3 the count no longer matters.
  return _raiseCount < 1 || _currentRound >= LAST_ROUND_INDEX;
}

std::map<int, int> Stud5Server::CardsAt(int index) const {
  std::map<int, int> cards;
  for (const Stud5Player& player : GetListPlayer()) {
    // Folded seats get no entry, so a client must not expect a card for every seat.
    if (!player.HasFolded()) cards[player.id] = player.hand.GetCardAtIndex(index).ID();
  }
  return cards;
}

void Stud5Server::RequestNextRound() {
  if (GetAwaiting() != Awaiting::NextRound) return;
  // The index moves first and everything below uses the new value. At 1 the card at index 2 is
  // dealt and the human's hand is ranked on three cards; at 3 it is index 4 and all five; 4 goes
  // to the showdown.
  ++_currentRound;
  if (CountPlayingPlayer() <= 1) return HandleAllFold();
  if (_currentRound > LAST_ROUND_INDEX) return HandleShowDown();
  if (CountPlayerHaveMoneyLeftExceptMe(-1) < 2) {
    _runOutRound = _currentRound;
    return ContinueRunOut();
  }
  const std::map<int, int> cards = CardsAt(_currentRound + 1);
  ResetDataNextRound();
  CardIds shown = GetPlayer(HUMAN).hand.GetListCardID();
  shown.resize(_currentRound + 2);
  AwaitTurn();
  _client.HandleNextRound(cards, CardHandRanker::CalculateHandRank(CardHand(shown)).HandRank(),
                          _currentRound);
}

// Deals one round per call. A run-out begun at round 2 shows the cards at index 3, then index 4,
// and the third call goes to the showdown.
void Stud5Server::ContinueRunOut() {
  if (_runOutRound > LAST_ROUND_INDEX) return HandleShowDown();
  const int round = _runOutRound++;
  Await(Awaiting::DealtCard);
  _client.HandleDealCard(CardsAt(round + 1), round);
}

void Stud5Server::HandleShowDown() {
  // Every hand was ranked on its five cards as it was dealt.
  AwaitShowdown();
  _client.HandleShowdown(GetListPlayingPlayer());
}

std::vector<int> Stud5Server::PotWinners(const Stud5Pot& pot) const {
  // Among exact equals the lowest seat takes the pot whole.
  std::vector<int> winners = ComputerPokerServer::PotWinners(pot);
  if (winners.size() > 1) winners.resize(1);
  return winners;
}

// The action is chosen first because both the amount and the thinking time depend on it.
ComputerPokerServer::ComputerMove Stud5Server::DecideComputerMove(int seat) {
  const Stud5Player& com = GetPlayer(seat);
  Stud5Action action = Stud5AI::CalculateAction(
      GetPlayer(OpponentOf(seat)), com, GetOfferedActions(), _currentRound, _currentGameVariants);
  const Decimal amount =
      Stud5AI::CalculateActionMoney(com, action, _roundCurrentRaise, _roundLastRaise, _currentStake,
                                    _currentRound)
          .Round(0);
  const double think = Stud5AI::CalculateTimeComThink(GetCurrentRoundAction(), action,
                                                      _currentRound, HumanHasFolded());
  return {action, amount, think};
}

Decimal Stud5Server::AdvertReward(int targetStake) {
  // A stake of 0 counts as 20 and so brings 2000 plus the fixed sum; a stake of 5 brings 500 plus
  // it.
  if (targetStake < 1) targetStake = 20;
  return Decimal(targetStake) * 100 + GameSetting::DEFAULT_ADS_MONEY;
}

void Stud5Server::RequestGetMoneyAfterWatchAds(int targetStake) {
  const Decimal amount = AdvertReward(targetStake);
  UserController& wallet = UserController::GetInstance();
  wallet.Credit(amount);
  // The reward is also added to the count of free chips, so both figures must rise by the same
  // amount.
  wallet.SetChipFromFreeBankroll(wallet.ChipFromFreeBankroll() + amount);
  _client.OnRequestGetMoneyAfterWatchAds();
}

}  // namespace quenby
