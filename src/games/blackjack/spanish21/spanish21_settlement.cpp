// The end of a round: the dealer plays out, and every hand and the bets that wait for the dealer
// are settled before the table hears of it.
#include <algorithm>
#include <utility>

#include "cards/card_lists.h"
#include "games/blackjack/shared/aces_jackpot.h"
#include "games/blackjack/spanish21/spanish21_server.h"

namespace quenby {
namespace {

using enum BlackjackVariant;
using enum BlackjackResult;
using enum Spanish21BetingPhase;

constexpr int BEST_TOTAL = 21;
constexpr int DEALER_STANDS = 17;
constexpr int DOUBLE_UP_STANDS = 16;
constexpr int BONUS_16 = 16;
constexpr int PUSH_22 = 22;
// One above the push: a busted second chance still loses to a dealer 22.
constexpr int SECOND_CHANCE_WINS = 23;
constexpr Decimal SUPER_BONUS_PAYS = 200;
constexpr Decimal SUPER_BONUS_LEAST = 1000;
constexpr Decimal SUITED_NATURAL_PAYS = 2;
constexpr Decimal CARIBBEAN_21_PAYS = 1.5_m;
constexpr Decimal CARIBBEAN_21_INSURANCE_PAYS = 9;

bool IsBust(const BlackjackHandRank& hand) {
  return hand.point > BEST_TOTAL;
}

bool IsThreeSevens(const CardIds& cards) {
  return cards.size() == 3 && CardUtils::CountRank(cards, CardRankNumber::Seven) == 3;
}

}  // namespace

void Spanish21Server::PlayDealer() {
  const auto isDrawing = [this] {
    const int point = _dealerHand.point;
    if (IsBust(_dealerHand)) return false;
    // Tested before the limit of 17, which would draw again on 16.
    if (GetVariant() == DoubleUp && point == DOUBLE_UP_STANDS) return false;
    return point < DEALER_STANDS ||
           (_settings.enableHit17 && BlackjackHandRanker::IsSoft17(_listDealerCard));
  };
  while (isDrawing()) {
    _listDealerCard.push_back(DrawCard());
    _dealerHand = CalculateRank(_listDealerCard, false, 0);
  }
}

// Settles a hand's own spots so that they return `returned` between them. Winnings lie beside each
// stake in its share of the hand's; a hand that gets back less than it staked keeps its bet and
// loses its doubles, after a double up, and otherwise keeps its doubles, the house having staked
// the bet of a free split.
void Spanish21Server::Pay(int pot, Decimal returned) {
  const SpotId bet = Spanish21Spot::BetOf(pot);
  const SpotId doubles = Spanish21Spot::DoubleOf(pot);
  const Decimal staked = _round.StakeOn(bet) + _round.StakeOn(doubles);
  // Both stakes must be above 0 here, which also keeps the division from a zero total. A bet of 10
  // with 10 in doubles that returns 40 has won 20, so each spot gets 10 of winnings.
  if (returned > staked && _round.StakeOn(bet) > 0 && _round.StakeOn(doubles) > 0) {
    const Decimal onDoubles = (returned - staked) * _round.StakeOn(doubles) / staked;
    _round.Settle(doubles, onDoubles);
    _round.Settle(bet, returned - staked - onDoubles);
    return;
  }
  // The first spot gets its stake back before the second sees anything. A return of 10 on 10 and
  // 10 saves the bet after a double up, and the doubles otherwise. Wins with one spot empty pass
  // here too: 30 on a bet of 10 alone settles 0 on the doubles and 20 on the bet.
  const auto [first, second] =
      _pots[pot].isDoubledUp ? std::pair(bet, doubles) : std::pair(doubles, bet);
  const Decimal onFirst = std::min(returned, _round.StakeOn(first));
  _round.Settle(first, onFirst - _round.StakeOn(first));
  _round.Settle(second, returned - onFirst - _round.StakeOn(second));
}

void Spanish21Server::EndGame() {
  _stage = Stage::Over;
  _listAction.clear();
  const std::vector<int> pots = GetListPlayingPot();
  for (const int pot : pots) DecideJackpot(GetJackpotType(_pots[pot].cards), _pots[pot].cards);
  // The dealer plays in every case, even against busted hands, as Push 22, Bonus 16 and Bet the
  // Bust depend on the finished hand; no hand may be settled before it.
  PlayDealer();

  _result.listDealerCard = _listDealerCard;
  _result.dealerHand = _dealerHand;
  for (const int pot : pots) _result.pots.push_back(SettlePot(pot));
  // Hand 2 is played after the hands that hand 1 splits into, so its result goes to the end.
  if (_pots[2].isPlaying && _pots[3].isPlaying) {
    // Results for hands 2, 3 and 4 come out as 3, 4, 2. The search finds its hand, since the test
    // above requires hand 2 to be playing.
    const auto second = std::ranges::find(_result.pots, 2, &BlackjackPotResult::pot);
    std::rotate(second, std::next(second), _result.pots.end());
  }

  // Double Madness deals the player one card, so there is no `_dealtCards[1]` to compare.
  if (GetVariant() != DoubleMadness) {
    _result.matchDealerDown =
        GetMatchDealerResult(_dealtCards[0], _dealtCards[1], _listDealerCard[1], false);
  }
  _result.betTheBust = CalculateBetTheBustResult(UpCard(), IsBust(_dealerHand));
  _result.push22 = CalculatePush22Result(_listDealerCard);
  if (_round.StakeOn(Bonus16) > 0) {
    // Only a final 16 pays, by the number of cards in the dealer's hand; any other total settles
    // the bet at 0.
    const Decimal pays =
        _dealerHand.point == BONUS_16 ? _payTables.GetPayOutBonus16(_listDealerCard.size()) : 0;
    static_cast<SideBetResult&>(_result.bonus16) = _round.SettleAt(Bonus16, pays);
    if (pays > 0) _result.bonus16.dealerCardCount = static_cast<int>(_listDealerCard.size());
  }
  if (_round.StakeOn(Caribbean21Insurance) > 0) {
    _result.caribbean21Insurance = _round.SettleAt(
        Caribbean21Insurance, _dealerHand.isCaribbean21 ? CARIBBEAN_21_INSURANCE_PAYS : 0);
  }
  _round.Finish();
}

BlackjackPotResult Spanish21Server::SettlePot(int pot) {
  const Pot& hand = _pots[pot];
  const BlackjackHandRank rank = RankOf(pot);
  BlackjackPotResult result{.potBetMoney = hand.betMoney, .pot = pot, .handPoint = rank.point};
  // A surrendered hand leaves without Pay, so no money is settled for it here.
  if (hand.isSurrendered) {
    result.isSurrender = true;
    return result;
  }
  BlackjackResult compare = DRAW;
  const Decimal returned = PayFor(hand, compare, result);
  result.compareResult = compare;
  Pay(pot, returned);
  if (hand.isSecondChance) _result.secondChance[pot] = compare == WIN;
  return result;
}

// What the hand returns, stake included, with its result and marks.
Decimal Spanish21Server::PayFor(const Pot& hand, BlackjackResult& compare,
                                BlackjackPotResult& result) {
  const BlackjackVariant variant = GetVariant();
  const int pot = result.pot;
  const Decimal stake = hand.betMoney;
  const BlackjackHandRank rank = RankOf(pot);
  const BlackjackHandRank& dealer = _dealerHand;

  if (rank.isBlackjack) {
    // In the Standard variant a blackjack wins even against the dealer's. Elsewhere two blackjacks
    // give the stake back, also in Double Exposure and Caribbean 21, whose other ties lose.
    if (dealer.isBlackjack && variant != Standard) return stake;
    Decimal pays = IsOneOf(variant, {DoubleExposure, BlackjackSwitch})
                       ? Decimal(1)
                       : _payTables.GetPayOutBlackjack();
    if (variant == DoubleMadness && CardUtils::IsSameSuit(hand.cards)) pays = SUITED_NATURAL_PAYS;
    compare = WIN;
    result.isBlackjack = true;
    result.potWinMoney = stake * pays;
    return stake + result.potWinMoney;
  }
  // Player blackjacks have left above, so a 21 from three cards loses here too, and its doubles
  // with it.
  if (dealer.isBlackjack) {
    compare = LOSE;
    return 0;
  }
  // A Standard 21 is not compared with the dealer's total: it wins against a dealer 21 as well.
  if (variant == Standard && rank.point == BEST_TOTAL) {
    compare = WIN;
    result.is21 = true;
    const bool isDoubled = hand.isDoubled || hand.isFreeDoubled;
    if (pot == 0 && !isDoubled && IsThreeSevens(hand.cards) &&
        Card(UpCard()).Rank() == Card(hand.cards[0]).Rank()) {
      result.bonus21Type = Spanish21BonusType::Suited777Dealer7;
      result.superBonusMoney = std::max(stake * SUPER_BONUS_PAYS, SUPER_BONUS_LEAST);
      result.potWinMoney = result.superBonusMoney;
      return stake + result.superBonusMoney;
    }
    const Spanish21Hands::Bonus21 bonus =
        isDoubled ? Spanish21Hands::Bonus21{} : Spanish21Hands::GetBonus21(hand.cards);
    result.bonus21Type = bonus.type;
    result.potWinMoney = stake * bonus.factor;
    return stake + result.potWinMoney;
  }

  compare = BlackjackHandRanker::CompareHand(rank, dealer);
  // Bust is tested before the push, so a busted hand loses even when the dealer has 22.
  if (IsBust(rank)) {
    result.isBust = true;
    compare = hand.isSecondChance && dealer.point >= SECOND_CHANCE_WINS ? WIN : LOSE;
  } else if (dealer.point == PUSH_22 &&
             IsOneOf(variant, {FreeBetBlackjack, Burn20, SecondChanceBlackjack, BlackjackSwitch,
                               DoubleMadness})) {
    compare = DRAW;
    _result.isDealerPush22 = true;
  } else if (variant == DoubleUp && dealer.point == DOUBLE_UP_STANDS && rank.point != BEST_TOTAL) {
    compare = DRAW;
    _result.isDealerPush16 = true;
  }
  if (compare == WIN) {
    // The house staked a free split and a free double: of those only the winnings come back.
    if (hand.isFreeSplit) {
      if (hand.isFreeDoubled) {
        result.potWinMoney = 2 * stake;
        return 2 * stake;
      }
      if (hand.isDoubled) {
        result.potWinMoney = 2 * stake;
        return 3 * stake;
      }
      result.potWinMoney = stake;
      result.potBetMoney = 0;
      return stake;
    }
    // The free stake wins but is not handed back: a bet of 10 wins 20 and returns 30.
    if (hand.isFreeDoubled) {
      result.potWinMoney = 2 * stake;
      return 3 * stake;
    }
    const bool isCaribbean21 = pot == 0 && rank.isCaribbean21 && variant == Caribbean21;
    result.isCaribbean21 = isCaribbean21;
    result.potWinMoney = isCaribbean21 ? stake * CARIBBEAN_21_PAYS : stake;
    return stake + result.potWinMoney;
  }
  if (compare == DRAW) {
    if (IsOneOf(variant, {DoubleExposure, Caribbean21})) {
      compare = LOSE;
      return 0;
    }
    // Only a double that the player paid for comes back, as the bet itself was the house's; the
    // result still reads as a draw.
    if (hand.isFreeSplit) return hand.isDoubled && !hand.isFreeDoubled ? stake : 0;
    const bool isPush = _result.isDealerPush22 || _result.isDealerPush16;
    // A plain tie after a double up costs half: of 20 at stake 10 come back, which Pay puts on the
    // bet. A push on the dealer's total returns the whole stake.
    if (hand.isDoubledUp && !isPush) return stake / 2;
    return stake;
  }
  return 0;
}

}  // namespace quenby
