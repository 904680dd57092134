/*
 * Runs one hand of Pai Gow Poker from deal to payout. RequestStartGame deals, settles the bets
 * that depend only on the player's dealt seven, and opens the setting phase by raising _isSetting.
 * While it is up, the set, arrange, swap and house way requests move cards between _front and
 * _back, which together always hold the dealt seven. RequestEndGame closes the phase, and Settle
 * pays the rest from Judge's comparison. The client is told only after the money has moved.
 */
#include "games/pai_gow/pai_gow_poker_server.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "cards/card_lists.h"
#include "cards/card_utils.h"
#include "cards/joker.h"
#include "games/pai_gow/pai_gow_pay_tables.h"
#include "games/pai_gow/pai_gow_side_bets.h"

namespace quenby {
namespace {

using enum PaiGowSpot;
using enum PaiGowPokerVariant;
using PaiGowSideBets::SevenStraightFlush;
constexpr int SEVEN = 7;
constexpr int FRONT = 2;

CardIds Part(const CardIds& seven, size_t from, size_t to) {
  return CardIds(seven.begin() + from, seven.begin() + to);
}

// A draw counts as a loss, since the dealer wins equal hands; only Win scores 1.
int Score(CardHandCompareResult result) {
  return result == CardHandCompareResult::Win ? 1 : -1;
}

}  // namespace

// A draw between the two is enough to qualify. No wheel order is passed, so the Face Up rule for
// A-2-3-4-5 plays no part here.
bool PaiGowPokerServer::IsQualified(const CardIds& front, const CardIds& back) {
  return CardHandComparer::ComparePokerRank(Joker::Rank(back), Joker::Rank(front)) !=
         CardHandCompareResult::Lose;
}

void PaiGowPokerServer::RequestStartGame(const Stakes& stakes, PaiGowOptions options) {
  // The ante is checked first, so a hand without one is turned away before ResetStartGame is
  // called.
  if (stakes[Ante] <= 0 || !ResetStartGame(stakes)) return;
  _options = std::move(options);
  CardIds deck(Card::DECK_SIZE + 1);
  // The loop includes DECK_SIZE itself, which gives the shoe one id more than a plain deck.
  for (int id = 0; id <= Card::DECK_SIZE; ++id) deck[id] = id;
  _shoe.Fill(deck);
  // Clears the last hand's optional side bet results and puts the No Push cards back to -1.
  _deal = {};
  for (int i = 0; i < SEVEN; ++i) {
    _deal.listUserCard.push_back(GetCardFromList());
    _deal.listDealerCard.push_back(GetCardFromList());
  }
  const CardIds& user = _deal.listUserCard;
  const CardIds& dealer = _deal.listDealerCard;
  _deal.dealerSetting =
      SetHouseWay(_options.houseWay, Part(dealer, 0, FRONT), Part(dealer, FRONT, SEVEN));
  _userWay = _options.houseWay;
  _deal.userHouseWay = SetHouseWay(_userWay, Part(user, 0, FRONT), Part(user, FRONT, SEVEN));
  // Drawn after the fourteen cards, so the variant does not alter the order in which the sevens
  // are dealt.
  if (_options.variant == NoPush) {
    _deal.userNoPushCard = GetCardFromList();
    _deal.dealerNoPushCard = GetCardFromList();
  }
  // Must come before SettleDealBets, which judges by this rank.
  _deal.userSeven = RankSeven(user);
  SettleDealBets();
  _front = Part(user, 0, FRONT);
  _back = Part(user, FRONT, SEVEN);
  _isSetting = true;
  _client.AnimStartGame(_deal);
}

// A bet without a stake leaves its optional in _deal empty, which differs from a losing bet, whose
// result is present.
void PaiGowPokerServer::SettleDealBets() {
  const CardIds& seven = _deal.listUserCard;
  const SevenRank& rank = _deal.userSeven;
  const SevenStraightFlush run = PaiGowSideBets::FindSevenStraightFlush(seven);
  if (_round.StakeOn(EmperorChallenge) > 0) {
    const auto type = PaiGowSideBets::Emperor(rank, run);
    _deal.emperor = {{_round.SettleAt(EmperorChallenge, PaiGowEmperorPays().Pay(type))}, type};
  }
  if (_round.StakeOn(Lucky8s) > 0) {
    const auto type = PaiGowSideBets::Lucky8s(rank, run, CardUtils::HasJokerRank(seven));
    _deal.lucky8s = {{_round.SettleAt(Lucky8s, PaiGowLucky8sPays().Pay(type))}, type};
  }
  if (_round.StakeOn(Jokolo) > 0) {
    const auto type = PaiGowSideBets::Jokolo(seven).first;
    _deal.jokolo = {{_round.SettleAt(Jokolo, PaiGowJokoloPays().Pay(type))}, type};
  }
  if (_round.StakeOn(Insurance) > 0) {
    const auto type = PaiGowSideBets::Insurance(rank);
    _deal.insurance = {{_round.SettleAt(Insurance, PaiGowInsurancePays().Pay(type))}, type};
  }
}

std::optional<HouseWaySetting> PaiGowPokerServer::RequestHouseWay() {
  if (!_isSetting) return std::nullopt;
  HouseWaySetting setting = SetHouseWay(_userWay, _front, _back);
  // The moves were worked out from the arrangement before the first swap, so they have to be
  // played in order.
  for (const PaiGowMove& move : setting.moves) RequestSwap(move.originCard, move.destinationCard);
  // Moves that do not reach the setting would leave a hand that the house way never chose.
  if (!std::ranges::is_permutation(_front, setting.front)) {
    _front = setting.front;
    _back = setting.back;
  }
  return setting;
}

bool PaiGowPokerServer::OnHouseWayChange(PaiGowAiType way) {
  if (!_isSetting) return false;
  _userWay = way;
  const CardIds& user = _deal.listUserCard;
  // Starts from the seven as dealt, not from _front and _back, so the player's present arrangement
  // is left alone. JudgeTraining later measures lost antes against this setting.
  _deal.userHouseWay = SetHouseWay(way, Part(user, 0, FRONT), Part(user, FRONT, SEVEN));
  return true;
}

bool PaiGowPokerServer::RequestSet(const CardIds& front) {
  const CardIds& seven = _deal.listUserCard;
  if (!_isSetting || front.size() != FRONT || front[0] == front[1] ||
      !std::ranges::all_of(front, [&](int id) { return CardUtils::HasCardID(id, seven); })) {
    return false;
  }
  _front = front;
  // The back is rebuilt in deal order: from 10 11 12 13 14 15 16, a front of 12 and 15 leaves 10
  // 11 13 14 16.
  _back.clear();
  for (const int id : seven) {
    if (!CardUtils::HasCardID(id, front)) _back.push_back(id);
  }
  return true;
}

bool PaiGowPokerServer::RequestArrange(const CardIds& front, const CardIds& back) {
  if (!_isSetting || !RequestSet(front)) return false;
  // RequestSet has just filled _back with the five remaining cards, so this one test catches a
  // wrong count, a duplicate and a card from elsewhere.
  if (!std::ranges::is_permutation(back, _back)) return false;
  _back = back;
  return true;
}

bool PaiGowPokerServer::RequestSwap(int card, int other) {
  // Points into the hand that holds the card, or is null when neither does. Swapping through the
  // pointers works within a hand as well as across the two, and neither vector changes size.
  const auto place = [this](int id) -> int* {
    for (CardIds* hand : {&_front, &_back}) {
      if (const auto found = std::ranges::find(*hand, id); found != hand->end()) return &*found;
    }
    return nullptr;
  };
  int* const first = place(card);
  int* const second = place(other);
  if (!_isSetting || !first || !second || first == second) return false;
  std::swap(*first, *second);
  return true;
}

bool PaiGowPokerServer::MustTakeHouseWay() const {
  return _options.variant == HiLo && _options.houseWayTips &&
         _round.StakeOn(HighHand) != _round.StakeOn(LowHand);
}

bool PaiGowPokerServer::RequestEndGame() {
  if (!_isSetting) return false;
  if (!IsQualified(_front, _back) && !_options.trainMode) return false;
  // Lowered before any money moves, so a second request for the same hand is refused.
  _isSetting = false;
  const PaiGowResult result = Settle(_front, _back);
  _round.Finish();
  _client.AnimEndGame(result);
  return true;
}

int PaiGowPokerServer::MainTotal(PaiGowResult& result) const {
  const int dealerBack = result.dealerBack.HandRank();
  // Both variant pushes are tested before the halves are compared, so they also take away a win
  // the player would have had.
  if ((_options.variant == ComissionFree && dealerBack == CardRankNumber::Nine) ||
      (_options.variant == FaceUp && dealerBack == CardRankNumber::Ace)) {
    result.isVariantPush = true;
    return 0;
  }
  // Each half gives 1 or -1, so the sum is 2, 0 or -2. Under No Push a split goes to the extra
  // cards, where equal ranks lose.
  const int total = Score(result.resultHighHand) + Score(result.resultLowHand);
  if (total != 0 || _options.variant != NoPush) return total;
  result.useTieBreak = true;
  const int user = CardUtils::GetCardRankNumber(_deal.userNoPushCard, true, true);
  const int dealer = CardUtils::GetCardRankNumber(_deal.dealerNoPushCard, true, true);
  return user > dealer ? 2 : -2;
}

// Moves no money and changes no member, so JudgeTraining can also run it on a setting that was not
// played.
std::pair<PaiGowResult, int> PaiGowPokerServer::Judge(const CardIds& front,
                                                      const CardIds& back) const {
  PaiGowResult result;
  result.userBack = Joker::Rank(back);
  result.userFront = Joker::Rank(front);
  result.dealerBack = Joker::Rank(_deal.dealerSetting.back);
  result.dealerFront = Joker::Rank(_deal.dealerSetting.front);
  result.isUserQualified = IsQualified(front, back);
  const WheelOrder wheel =
      _options.WheelRanksSecond() ? WheelOrder::SecondHighest : WheelOrder::Lowest;
  // A foul skips the comparison and keeps the default Lose on both halves.
  if (result.isUserQualified) {
    result.resultHighHand =
        CardHandComparer::ComparePokerRank(result.userBack, result.dealerBack, wheel);
    result.resultLowHand = CardHandComparer::ComparePokerRank(result.userFront, result.dealerFront);
  }
  const int total = MainTotal(result);
  return {result, total};
}

PaiGowResult PaiGowPokerServer::Settle(const CardIds& front, const CardIds& back) {
  auto [result, total] = Judge(front, back);
  const Decimal ante = _round.StakeOn(Ante);
  const bool paysCommission = _options.variant == Standard || _options.variant == HiLo;
  const Decimal factor =
      paysCommission ? Decimal(1) - Decimal(_options.commission) / Decimal(100) : Decimal(1);
  // Commission comes off wins only: at 5 percent an ante of 100 wins 95, while a loss costs the
  // full 100.
  result.winMoney = total > 0 ? (ante * factor).Round(0) : total < 0 ? -ante : Decimal(0);
  _round.Settle(Ante, result.winMoney);

  const CardIds& seven = _deal.listUserCard;
  if (_round.StakeOn(Fortune) > 0) {
    const auto type = PaiGowSideBets::Fortune(seven, _deal.userSeven,
                                              PaiGowSideBets::FindSevenStraightFlush(seven));
    result.fortune = {{_round.SettleAt(Fortune, _options.fortunePays.Pay(type))}, type};
  }
  if (_round.StakeOn(PushAceHigh) > 0) {
    const auto type = PaiGowSideBets::PushAceHigh(RankSeven(_deal.listDealerCard), _deal.userSeven,
                                                  CardUtils::HasJokerRank(_deal.listDealerCard));
    result.pushAceHigh = {{_round.SettleAt(PushAceHigh, PaiGowPushAceHighPays().Pay(type))}, type};
  }
  // The hand bets pay even money on their own half, whatever the ante did.
  for (const auto& [spot, half] :
       {std::pair(HighHand, result.resultHighHand), std::pair(LowHand, result.resultLowHand)}) {
    // A drawn half loses its stake here too, through Score.
    if (_round.StakeOn(spot) > 0) _round.Settle(spot, Score(half) * _round.StakeOn(spot));
  }
  // Comes last because the verdict needs the ante's net.
  if (_options.trainMode && !MustTakeHouseWay()) {
    result.train = JudgeTraining(front, back, result.winMoney);
    result.train->chipsLost = ante * result.train->antesLost;
  }
  return result;
}

PaiGowTrainVerdict PaiGowPokerServer::JudgeTraining(const CardIds& front, const CardIds& back,
                                                    Decimal winMoney) const {
  PaiGowTrainVerdict verdict;
  verdict.rule = SetHouseWay(_options.trainRule, front, back);
  verdict.category = TrainCategory(_deal.listUserCard, verdict.rule.highest);
  verdict.isFoul = !IsQualified(front, back);
  const auto draws = [](const CardIds& mine, const CardIds& rules) {
    return CardHandComparer::ComparePokerRank(Joker::Rank(mine), Joker::Rank(rules)) ==
           CardHandCompareResult::Draw;
  };
  // The player need not hold the rule's very cards: halves that rank equal to the rule's also
  // count as correct.
  verdict.isCorrect =
      !verdict.isFoul && (verdict.rule.moves.empty() ||
                          (draws(front, verdict.rule.front) && draws(back, verdict.rule.back)));
  if (winMoney > 0) return verdict;
  const bool isLost = winMoney < 0;
  const int total = Judge(_deal.userHouseWay.front, _deal.userHouseWay.back).second;
  if (total > 0) {
    // The cost is the distance between the two outcomes: two antes from a loss to a win, one from
    // a push to a win or from a loss to a push.
    verdict.antesLost = isLost ? 2 : 1;
    verdict.supposedResult = CardHandCompareResult::Win;
  } else if (total == 0 && isLost) {
    verdict.antesLost = 1;
    verdict.supposedResult = CardHandCompareResult::Draw;
  }
  return verdict;
}

PaiGowPokerHandType TrainCategory(const CardIds& seven, const CardHand& best) {
  using enum PaiGowPokerHandType;
  // Counts are taken with the joker turned into the card it plays as, so it can complete a pair or
  // a triple.
  const CardIds played = Joker::Transform(seven);
  switch (CardHandRanker::FindHandTypeFromHand(best)) {
    case PokerHandType::FiveAce:
    case PokerHandType::RoyalFlush:
    case PokerHandType::FourOfKind:
      return FourOfKind;
    case PokerHandType::StraightFlush:
      return StraightFlush;
    case PokerHandType::FullHouse:
      // The best five cannot show a second triple, so the whole seven is counted: K K K Q Q Q 5 is
      // DoubleThreeOfKind.
      return CardUtils::CountThreeOfKind(played) == 2 ? DoubleThreeOfKind : FulHouse;
    case PokerHandType::Flush:
      return Flush;
    case PokerHandType::Straight:
      return Straight;
    case PokerHandType::ThreeOfKind:
      return ThreeOfKind;
    case PokerHandType::TwoPair:
      // Likewise A A K K Q Q 7 has a two pair best five but counts as ThreePair.
      return CardUtils::CountPair(played) == 3 ? ThreePair : TwoPair;
    case PokerHandType::OnePair:
      return Pair;
    default:
      return NoPair;
  }
}

}  // namespace quenby
