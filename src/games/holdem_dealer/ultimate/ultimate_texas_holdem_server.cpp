/*
 * Deals a hand, takes the player's decisions and settles the bets, then hands each outcome to the
 * client. In hold'em all nine cards are drawn at the deal, so a check only uncovers more of a
 * board already fixed. The phase runs Flop, Turn, River, and falls back to Bet as a bet or fold
 * closes the hand. DJ Wild has no board and stays in Flop until its single decision.
 */
#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_server.h"

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"

namespace quenby {
namespace {

using enum CardHandCompareResult;
using enum UltimateTexasHoldemBettingPhase;
using enum UltimateTexasHoldemPhase;
using enum UltimateTexasHoldemVariant;

// The order of the tests ranks the wins. A pair of eights in the hole with a third on the board
// gives held 2 and total 3, and returns Poket8 before Three8 is reached. A lone eight counts only
// in the hole, while two on the board alone make Two8.
UltimateTexasHoldemBonus88WinType GetBonus88WinType(const CardIds& hole, const CardIds& board) {
  using WinType = UltimateTexasHoldemBonus88WinType;
  const int held = CardUtils::CountRank(hole, CardRankNumber::Eight);
  const int total = held + CardUtils::CountRank(board, CardRankNumber::Eight);
  if (total == 4) return held == 2 ? WinType::Four8Poket8 : WinType::Four8;
  if (held == 2) return WinType::Poket8;
  if (total == 3) return WinType::Three8;
  if (total == 2) return WinType::Two8;
  return held == 1 ? WinType::One8InHole : WinType::Lose;
}

}  // namespace

void UltimateTexasHoldemServer::SetPays(UltimatePays pays) {
  _pays = std::move(pays);
  // Reads the member, since the argument has been moved from by now.
  SetSixCardPays(_pays.sixCard);
}

void UltimateTexasHoldemServer::RequestStartGame(Stakes stakes,
                                                 UltimateTexasHoldemVariant variant) {
  stakes.Set(Blind, stakes[Ante]);
  if (variant != Holdem88) stakes.Set(Bonus88, 0);
  if (variant == DjWild) {
    for (const auto spot : {BadBeat, SixCard, HoleCardBonus}) stakes.Set(spot, 0);
  }
  // A refused start leaves the variant and phase as they were, so they are set only after this.
  if (!ResetStartGame(stakes)) return;
  _gameVariant = variant;
  _phase = Flop;
  variant == DjWild ? DealDjWild() : Deal();
}

void UltimateTexasHoldemServer::Deal() {
  GenerateCard(1);
  _cards.listUserCard = DrawCards(2);
  _cards.listCommunityCard = DrawCards(RIVER_CARDS);
  _cards.listDealerCard = DrawCards(2);
  _client.HandleStartGame(_cards);
}

void UltimateTexasHoldemServer::DealDjWild() {
  CardIds deck = CardUtils::GenerateRandomDeck(1);
  deck.push_back(Card::JOKER_CARD_ID);
  _shoe.Fill(std::move(deck));
  _cards = {};
  for (int i = 0; i < CardHand::HAND_LIMIT; ++i) {
    _cards.listUserCard.push_back(GetCardFromList());
    _cards.listDealerCard.push_back(GetCardFromList());
  }
  const WildCardHandRankInfos hand = DjWildCardHandRanker::CalculateHandRank(_cards.listUserCard);
  const auto& trips = hand.listWildCardID.empty() ? _pays.naturalTrips : _pays.wildTrips;
  // Trips here needs only the player's five cards, so it is settled at the deal and a later fold
  // does not change it.
  _round.SettleAt(Trip, trips.Pay(hand.rankType));
  _client.HandleStartGameDjWild(hand, _cards.listDealerCard);
}

void UltimateTexasHoldemServer::RequestCheck() {
  if (_gameVariant == DjWild || (_phase != Flop && _phase != Turn)) return;
  // Turn means that the flop is out and River that the whole board is, so the second check
  // uncovers the last two cards together.
  _phase = _phase == Flop ? Turn : River;
  const int boardCount = _phase == Turn ? FLOP_CARDS : RIVER_CARDS;
  _client.HandleNextRound(HandOf(_cards.listUserCard, boardCount), boardCount);
}

void UltimateTexasHoldemServer::RequestBet(int betCount) {
  if (_phase == Bet || betCount <= 0) return;
  if (_gameVariant == DjWild && betCount != DJ_WILD_PLAY_ANTES) return;
  // With an ante of 10 and a betCount of 4 the play bet is 40.
  _round.Stake(Raise, _round.StakeOn(Ante) * betCount);
  RequestEndGame(false);
}

void UltimateTexasHoldemServer::RequestEndGame(bool isFold) {
  // Closes the phase and tests the old one in a single step, so a second bet or fold finds Bet and
  // cannot settle the hand twice.
  if (std::exchange(_phase, Bet) == Bet) return;
  if (_gameVariant == DjWild) {
    _client.HandleEndGameDjWild(ShowdownDjWild(isFold));
  } else {
    _client.HandleEndGame(Showdown(isFold));
  }
}

UltimateGameResult UltimateTexasHoldemServer::Showdown(bool isFold) {
  UltimateGameResult game;
  game.userHand = HandOf(_cards.listUserCard, RIVER_CARDS);
  game.dealerHand = HandOf(_cards.listDealerCard, RIVER_CARDS);
  game.isFold = isFold;
  // Compared even after a fold, because Florida's trips still turns on who would have won.
  game.result = CardHandComparer::ComparePokerRank(game.userHand, game.dealerHand);
  if (!isFold) {
    // An unqualified dealer turns the ante into a draw whoever wins, while the play bet follows
    // the real result.
    SettleShowdown(Ante, game.IsDealerQualified() ? game.result : Draw);
    SettleShowdown(Raise, game.result);
    const int category = CategoryOf(game.userHand);
    // In HeadUp a losing hand is paid on the blind by its own category, from a separate table.
    if (_gameVariant == HeadUp && game.result == Lose) {
      _round.SettleAt(Blind, LOSING_ODDS_PAYS.Pay(category));
    } else {
      SettleShowdown(Blind, game.result, BLIND_PAYS.Pay(category));
    }
    DecidePokerJackpot(_cards.WithBoard(_cards.listUserCard, FLOP_CARDS));
  }
  SettleSideBets(game);
  _round.Finish();
  return game;
}

DjWildGameResult UltimateTexasHoldemServer::ShowdownDjWild(bool isFold) {
  DjWildGameResult game{DjWildCardHandRanker::CalculateHandRank(_cards.listUserCard),
                        DjWildCardHandRanker::CalculateHandRank(_cards.listDealerCard), isFold};
  game.result = DjWildCardHandRanker::CompareHandRank(game.userHand, game.dealerHand);
  if (!isFold) {
    SettleShowdown(Ante, game.result);
    SettleShowdown(Raise, game.result);
    SettleShowdown(Blind, game.result, DJ_WILD_BLIND_PAYS.Pay(game.userHand.rankType));
  }
  _round.Finish();
  return game;
}

void UltimateTexasHoldemServer::SettleSideBets(UltimateGameResult& game) {
  const CardIds& hole = _cards.listUserCard;
  const CardIds& board = _cards.listCommunityCard;
  if (_gameVariant != Florida || game.result != Lose) {
    _round.SettleAt(Trip, _pays.trips.Pay(CategoryOf(game.userHand)));
  }
  // A beaten hand exists only when a showdown has a winner.
  if (!game.isFold && game.result != Draw) {
    _round.SettleAt(BadBeat, _pays.badBeat.Pay(CategoryOf(game.BadBeatHand())));
  }
  game.sixCard = GetResultSixCard(_cards.WithBoard(hole, TURN_CARDS), SixCard, false);
  game.holeCardWinType = GetHoleCardWinType(hole, _cards.listDealerCard, _pays.holeCard);
  _round.SettleAt(HoleCardBonus, _pays.holeCard.Pay(game.holeCardWinType));
  game.bonus88WinType = GetBonus88WinType(hole, board);
  _round.SettleAt(Bonus88, BONUS_88_PAYS.Pay(game.bonus88WinType));
}

std::optional<UltimateTexasHoldemAction> UltimateTexasHoldemServer::GetHint() const {
  const CardIds& hole = _cards.listUserCard;
  if (_phase == Bet || _gameVariant == DjWild) return std::nullopt;
  if (_phase == Flop) return GetHintFlop(hole);
  if (_phase == Turn) return GetHintTurn(hole, HandOf(hole, FLOP_CARDS));
  // The advice reads the best five of all seven, whichever way the variant ranks the hands.
  return GetHintRiver(
      hole, CardHandRanker::CalculateHandRankFromListCardID(_cards.WithBoard(hole, RIVER_CARDS)));
}

CardHand UltimateTexasHoldemServer::HandOf(const CardIds& hole, int boardCount) const {
  const CardIds cards = _cards.WithBoard(hole, boardCount);
  return _gameVariant == Auckland ? CardHandRanker::CalculateHandRankAucklandVariant(cards)
                                  : CardHandRanker::CalculateHandRankFromListCardID(cards);
}

}  // namespace quenby
