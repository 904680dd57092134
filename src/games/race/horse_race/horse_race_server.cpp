/*
 * Decides a whole race at the deal and settles it later from the same state. RequestStartGame
 * draws the start cards, then the race from what is left in the shoe, and sends both to the client
 * with the rates. RequestBet and RequestResult follow in that order, and do nothing unless a round
 * is open. The start counts and the winning suit stay in members between the calls.
 */
#include "games/race/horse_race/horse_race_server.h"

#include <algorithm>
#include <numeric>

namespace quenby {
namespace {

// Every card but the aces, which are the horses.
CardIds RaceDeck() {
  // Card ids 0 to 3 are the aces, so the deck begins at id HORSE_COUNT and holds twelve cards of
  // each suit.
  CardIds deck(Card::DECK_SIZE - HORSE_COUNT);
  std::iota(deck.begin(), deck.end(), HORSE_COUNT);
  return deck;
}

constexpr int PAYOUT_OF_COUNT[] = {1, 2, 3, 5, 7};

}  // namespace

int HorseRaceServer::GetPayoutOfCount(int count) {
  // A count outside 1 to 4 pays 1 to one, so a horse with no start card still has a rate.
  return count >= 1 && count <= HORSE_RACE_MOST_START_CARDS ? PAYOUT_OF_COUNT[count] : 1;
}

int HorseRaceServer::GetPayoutOfSuit(CardSuit suit) const {
  const auto found = _countCardSuitStartGame.find(suit);
  return GetPayoutOfCount(found == _countCardSuitStartGame.end() ? 0 : found->second);
}

CardIds HorseRaceServer::DealStartCards() {
  for (;;) {
    _shoe.Fill(RaceDeck());
    for (const CardSuit suit : HORSE_SUITS) _countCardSuitStartGame[suit] = 0;
    _currentWinningSuit = CardSuit::Clubs;
    CardIds cards;
    for (int i = 0; i < HORSE_RACE_START_CARDS; ++i) {
      cards.push_back(GetCardFromList());
      ++_countCardSuitStartGame[Card(cards.back()).Suit()];
    }
    // Twelve cards less 4 leave the 8 that a suit needs to finish. With 5 gone it would have 7, so
    // the whole deal is dropped and dealt again from a full shoe.
    if (std::ranges::none_of(_countCardSuitStartGame, [](const auto& entry) {
          return entry.second > HORSE_RACE_MOST_START_CARDS;
        })) {
      return cards;
    }
  }
}

CardIds HorseRaceServer::DrawRace() {
  std::map<CardSuit, int> counts;
  CardIds cards;
  // At most 4 times 7 cards can fall without a winner, so the 29th draw ends this at the latest,
  // within the 41 cards left.
  for (;;) {
    cards.push_back(GetCardFromList());
    const CardSuit suit = Card(cards.back()).Suit();
    if (++counts[suit] == HORSE_RACE_FINISH) {
      _currentWinningSuit = suit;
      return cards;
    }
  }
}

void HorseRaceServer::RequestStartGame() {
  if (!ResetStartGame()) return;
  _tookBets = false;
  HorseRaceDeal deal;
  deal.startCards = DealStartCards();
  deal.raceCards = DrawRace();
  for (const CardSuit suit : HORSE_SUITS) deal.payouts[suit] = GetPayoutOfSuit(suit);
  _client.AnimStartGame(std::move(deal));
}

void HorseRaceServer::RequestBet(const Stakes& bets) {
  if (!_round.IsOpen() || _tookBets) return;
  _tookBets = true;
  for (const CardSuit suit : HORSE_BET_ORDER) {
    if (bets[suit] > 0) _round.Stake(suit, bets[suit]);
  }
}

void HorseRaceServer::RequestResult() {
  if (!_round.IsOpen()) return;
  std::vector<HorseRaceResult> results;
  for (const CardSuit suit : HORSE_BET_ORDER) {
    const SpotId spot(suit);
    if (_round.StakeOn(spot) <= 0) continue;
    if (suit != _currentWinningSuit) {
      _round.Lose(spot);
      results.push_back({.suitCard = suit});
      continue;
    }
    const int rate = GetPayoutOfSuit(suit);
    // With 3 start cards the rate is 5, so a stake of 100 wins 500.
    const Decimal win = _round.StakeOn(spot) * rate;
    _round.Settle(spot, win);
    results.push_back({.suitCard = suit, .payoutRate = rate, .winMoney = win});
  }
  _round.Finish();
  _client.AnimEndGame(std::move(results), _currentWinningSuit);
}

}  // namespace quenby
