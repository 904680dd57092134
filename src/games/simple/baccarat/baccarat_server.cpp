/*
 * Plays a whole coup in one call: RequestStartGame takes the stakes, tops up the shoe, draws by
 * the third-card rules, settles the bets and only then hands the finished BaccaratCoup to the
 * client. The table therefore animates a result that is already fixed, and calls RequestEndgame
 * once it has shown it. The shoe is kept between coups.
 */
#include "games/simple/baccarat/baccarat_server.h"

#include "cards/card_utils.h"

namespace quenby {
namespace {

using enum BaccaratBettingPhase;

constexpr int NATURAL = 8;
constexpr int PLAYER_STANDS = 6;

}  // namespace

int BaccaratServer::GetPointOfCard(int cardID) {
  const int rank = CardUtils::GetCardRankNumber(cardID, false);
  return rank >= 10 ? 0 : rank;
}

int BaccaratServer::GetPointOfHand(const CardIds& cards) {
  int sum = 0;
  for (const int id : cards) sum += GetPointOfCard(id);
  // Only the last digit counts: a 7 and an 8 make 15, which is 5 points.
  return sum % 10;
}

bool BaccaratServer::DoesBankerDraw(int bankerPoint, int thirdCardPoint) {
  // Has to come before the switch, where -1 would be read as a card's points and a Banker on 4
  // would stand instead of drawing.
  if (thirdCardPoint < 0) return bankerPoint < PLAYER_STANDS;
  const int t = thirdCardPoint;
  switch (bankerPoint) {
    case 0:
    case 1:
    case 2:
      return true;
    case 3:
      return t != 8;
    case 4:
      return t >= 2 && t <= 7;
    case 5:
      return t >= 4 && t <= 7;
    case 6:
      return t == 6 || t == 7;
    default:
      return false;
  }
}

void BaccaratServer::RequestStartGame(Decimal betMoney, bool isTieBet) {
  const Stakes stakes{{Player, betMoney}, {Tie, isTieBet ? betMoney : Decimal()}};
  // ResetStartGame is tested last, so a wager that fails the first two checks never reaches it.
  if (betMoney < 1 || !CanAfford(stakes.Total()) || !ResetStartGame(stakes)) return;
  if (_shoe.Count() <= REFILL_AT) {
    // What is left stays in, under a fresh six decks.
    CardIds cards = _shoe.Cards();
    cards.reserve(cards.size() + SHOE_CARDS);
    for (int i = 0; i < SHOE_CARDS; ++i) cards.push_back(i % Card::DECK_SIZE);
    _shoe.Fill(std::move(cards));
  }

  BaccaratCoup coup{.ante = betMoney, .isTieBet = isTieBet};
  coup.userCards = DrawCards(2, DECKS);
  coup.bankerCards = DrawCards(2, DECKS);
  coup.userPoint2Card = GetPointOfHand(coup.userCards);
  coup.dealerPoint2Card = GetPointOfHand(coup.bankerCards);
  const bool isNatural = coup.userPoint2Card >= NATURAL || coup.dealerPoint2Card >= NATURAL;
  if (!isNatural) {
    // Stays -1 when the Player stands on 6 or 7.
    int thirdCardPoint = -1;
    if (coup.userPoint2Card < PLAYER_STANDS) {
      coup.userCards.push_back(GetCardFromList(DECKS));
      thirdCardPoint = GetPointOfCard(coup.userCards.back());
    }
    if (DoesBankerDraw(coup.dealerPoint2Card, thirdCardPoint)) {
      coup.bankerCards.push_back(GetCardFromList(DECKS));
    }
  }
  coup.userPoint3Card = GetPointOfHand(coup.userCards);
  coup.dealerPoint3Card = GetPointOfHand(coup.bankerCards);

  using enum BaccaratOutcome;
  coup.outcome = coup.userPoint3Card > coup.dealerPoint3Card   ? PlayerWins
                 : coup.userPoint3Card < coup.dealerPoint3Card ? BankerWins
                                                               : Tie;
  coup.isTie = coup.outcome == Tie;
  coup.isTieWin = coup.isTie && isTieBet;
  if (const auto pays = BACCARAT_PLAYER_PAYS.Find(coup.outcome)) {
    _round.Settle(Player, betMoney * *pays);
  }
  if (isTieBet) {
    const auto pays = BACCARAT_TIE_PAYS.Find(coup.outcome);
    pays ? _round.Settle(Tie, betMoney * *pays) : _round.Lose(Tie);
  }
  // With 10 on each bet, a tie nets 70 and the 20 staked makes it 90. A Player win gives 10 even
  // if a Tie bet was lost beside it.
  coup.winMoney = coup.outcome == BankerWins ? -betMoney
                  : coup.isTieWin            ? _round.Net() + stakes.Total()
                                             : betMoney;
  _client.HandleStartGame(std::move(coup));
}

}  // namespace quenby
