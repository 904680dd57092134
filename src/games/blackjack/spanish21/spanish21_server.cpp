/*
 * Deals a round and carries it through the side bets, insurance and Bet the Bust to the first
 * decision on a hand. RequestDeal stakes the bets, draws the cards, settles what the deal alone
 * decides, and then lets the opening either end the round or leave `_stage` on the question that
 * the player has to answer. The requests that answer check that stage first, so one that comes at
 * the wrong time changes nothing, and then resume the same chain. The variant in the settings
 * picks the branches, and the hands in `_pots` and the dealer's cards are what EndGame settles.
 */
#include "games/blackjack/spanish21/spanish21_server.h"

#include <algorithm>

#include "games/blackjack/shared/three_card_settlement.h"

namespace quenby {
namespace {

using enum BlackjackVariant;
using enum Spanish21BetingPhase;
using namespace BlackjackHandRanker;

constexpr int TEN_RANK = 9;
// Two to one on half the ante: with an ante of 10 the insurance stakes 5 and wins 10, as much as
// the ante that a dealer blackjack takes.
constexpr Decimal INSURANCE_PAYS = 2;

// A bet that the rule set offers, by its switch in the settings.
struct OfferedBet {
  Spanish21BetingPhase spot;
  bool BlackjackSettings::*isOn;
};

// A spot without a row counts as offered in IsBetOffered but is not carried over by OfferedStakes,
// so a new side bet needs a row here and, if some variant lacks it, a case in IsOfferedIn.
constexpr OfferedBet SIDE_BETS[] = {
    {MatchDealerUp, &BlackjackSettings::enableMatchDealerUp},
    {MatchDealerDown, &BlackjackSettings::enableMatchDealerDown},
    {SideBet213, &BlackjackSettings::enable213},
    {SideBetAnyPair, &BlackjackSettings::enableAnyPair},
    {Hot3, &BlackjackSettings::enableHot3},
    {AcePlus, &BlackjackSettings::enableAcePlus},
    {Bonus16, &BlackjackSettings::enableBonus16},
    {Push22, &BlackjackSettings::enablePush22},
};

// Which rule set offers each side bet at all, whatever the settings say.
bool IsOfferedIn(Spanish21BetingPhase spot, BlackjackVariant variant) {
  switch (spot) {
    case MatchDealerUp:
    case MatchDealerDown:
      return !IsOneOf(variant, {ThreeCardBlackjack, DoubleMadness});
    case SideBet213:
    case SideBetAnyPair:
    case Hot3:
      return variant != DoubleMadness;
    case AcePlus:
      return variant == ThreeCardBlackjack;
    case Bonus16:
      return variant == DoubleUp;
    case Push22:
      return variant != ThreeCardBlackjack;
    default:
      return true;
  }
}

}  // namespace

// The comparison has to come before the assignment. `|=` keeps an earlier mark, so a change from 6
// to 8 decks stays due even if the same settings are set again.
void Spanish21Server::SetSettings(const BlackjackSettings& settings) {
  _isShoeStale |= settings.gameVariant != _settings.gameVariant ||
                  settings.deckCount != _settings.deckCount ||
                  settings.shuffleMode != _settings.shuffleMode;
  _settings = settings;
  SetPayTables(settings.payTables);
}

BlackjackHandRank Spanish21Server::CalculateRank(const CardIds& listCard, bool isSplitCard,
                                                 int pot) const {
  return Spanish21Hands::CalculateRank(
      listCard,
      {.variant = GetVariant(), .isSplitCard = isSplitCard, .pot = pot, .didSwitch = _didSwitch});
}

BlackjackHandRank Spanish21Server::RankOf(int pot) const {
  // The Three Card variant's hand is the best of its three cards.
  if (GetVariant() == ThreeCardBlackjack && _pots[pot].cards.size() == 3) {
    return ThreeCardBlackjackRanker::GetHandRank(_pots[pot].cards);
  }
  return CalculateRank(_pots[pot].cards, pot != 0, pot);
}

// The shoe

bool Spanish21Server::IsShuffleDue() const {
  return _isShoeStale || _shoe.Count() == 0 || _settings.shuffleMode == 0 ||
         GetVariant() == ThreeCardBlackjack || _gauge.IsShuffleDue();
}

void Spanish21Server::ShuffleIfDue() {
  if (IsShuffleDue()) GenerateCard();
}

CardIds Spanish21Server::BuildShoe() const {
  CardIds cards;
  for (int deck = 0; deck < _settings.deckCount; ++deck) {
    for (int id = 0; id < Card::DECK_SIZE; ++id) {
      // Spanish decks have no tens: faces are the only ten-valued cards.
      if (GetVariant() == Standard && Card(id).Rank() == TEN_RANK) continue;
      cards.push_back(id);
    }
  }
  return cards;
}

void Spanish21Server::GenerateCard() {
  _shoe.Fill(BuildShoe());
  const bool hasCutCard = GetVariant() != ThreeCardBlackjack;
  _gauge.Refill(_shoe.Count(), _settings.shuffleMode, hasCutCard);
  // A new shoe for other rules or another number of decks is announced like one at the cut card.
  _isShoeStale = false;
  // `_handCount` is still 0 until the first deal has drawn its cards, so the very first shoe is
  // not announced.
  if (_settings.shuffleMode != 0 && hasCutCard && _handCount > 0) _client.OnDeckShuffle();
}

// An empty shoe is replaced before the draw, even in the middle of a round.
int Spanish21Server::DrawCard() {
  if (_shoe.Count() == 0) GenerateCard();
  _gauge.OnDrawCard();
  return GetCardFromList(_settings.deckCount);
}

int Spanish21Server::DrawPush22Card() {
  return DrawCard();
}

// The opening

bool Spanish21Server::IsBetOffered(Spanish21BetingPhase spot, const BlackjackSettings& settings) {
  const auto row = std::ranges::find(SIDE_BETS, spot, &OfferedBet::spot);
  return row == std::end(SIDE_BETS) ||
         (settings.*(row->isOn) && IsOfferedIn(spot, settings.gameVariant));
}

bool Spanish21Server::IsBetPlayedIn(Spanish21BetingPhase spot, BlackjackVariant variant) {
  return IsOfferedIn(spot, variant);
}

// Builds the stakes anew, so only the ante and the offered side bets reach the round; a stake on a
// later spot such as Bet the Bust is dropped here.
Stakes Spanish21Server::OfferedStakes(const Stakes& stakes) const {
  Stakes offered{{Ante, stakes[Ante]}};
  for (const auto& [spot, isOn] : SIDE_BETS) {
    if (IsBetOffered(spot, _settings)) offered.Set(spot, stakes[spot]);
  }
  return offered;
}

void Spanish21Server::RequestDeal(const Stakes& stakes) {
  if (!ResetStartGame(OfferedStakes(stakes))) return;
  ShuffleIfDue();
  _pots = {};
  _currentPot = 0;
  _listAction.clear();
  _result = {};
  _threeCardShowdown = {};
  _didSwitch = _didAct = _isBetTheBustOffered = false;

  Pot& hand = _pots[0];
  hand.isPlaying = true;
  hand.betMoney = stakes[Ante];
  // A braced list is evaluated left to right, so the first card drawn is the one that UpCard()
  // returns.
  _listDealerCard = {DrawCard(), DrawCard()};
  hand.cards = {DrawCard()};
  if (GetVariant() != DoubleMadness) hand.cards.push_back(DrawCard());
  // Kept apart because the third card, a switch deal and play all change the hand, while the
  // dealer's second card is compared with these at the end.
  _dealtCards = hand.cards;
  _dealerHand = CalculateRank(_listDealerCard, false, 0);
  const bool isThreeCard = GetVariant() == ThreeCardBlackjack;
  if (isThreeCard) {
    hand.cards.push_back(DrawCard());
    _listDealerCard.push_back(DrawCard());
  }
  ++_handCount;

  Spanish21DealResponse response{
      .deal = {.listUserCard = hand.cards,
               .listDealerCard = _listDealerCard,
               .userHandRank =
                   isThreeCard ? ThreeCardBlackjackRanker::GetHandRank(hand.cards) : RankOf(0),
               .dealerHandRank = _dealerHand,
               .isDealerHaveAce = IsAceCard(UpCard()),
               .isDealerHaveTen = IsTenCard(UpCard()),
               .anteMoney = stakes[Ante]}};
  // Has to run before DealSwitchHands, which empties hand 0, the hand that these bets read.
  SettleDealSideBets(response.sideBets);
  _dealSideBets = response.sideBets;
  if (GetVariant() == BlackjackSwitch) DealSwitchHands();
  response.deal.listUserCard = _pots[_currentPot].cards;

  const bool isBurnChecked =
      IsTenCard(UpCard()) && GetVariant() == Burn20 && !response.deal.userHandRank.isBlackjack;
  if (isBurnChecked) response.burn20Hands = CalculateDealerBurn20();
  PlayOpening();
  _client.AnimStartGame(response);
}

void Spanish21Server::SettleDealSideBets(Spanish21DealSideBets& sideBets) {
  // The hand holds one card in this variant, so cards[1] would read past its end.
  if (GetVariant() == DoubleMadness) return;
  const CardIds& cards = _pots[0].cards;
  sideBets.anyPair = CalculateAnyPairResult(cards[0], cards[1]);
  // The Three Card variant's poker bets are on the player's own three cards.
  const bool isThreeCard = GetVariant() == ThreeCardBlackjack;
  const int third = isThreeCard ? cards[2] : UpCard();
  sideBets.sideBet213 = Calculate213Result(cards[0], cards[1], third);
  sideBets.hot3 = CalculateHot3Result(cards[0], cards[1], third);
  if (isThreeCard) {
    sideBets.acePlus = SettleAcePlus(_round, AcePlus, cards);
    return;
  }
  sideBets.matchDealerUp = GetMatchDealerResult(cards[0], cards[1], UpCard(), true);
}

// Ends the round without EndGame: all six cards are already out, so the dealer has nothing to
// draw.
void Spanish21Server::RequestThreeCardDecision(bool isRaise) {
  if (_stage != Stage::ThreeCard) return;
  _stage = Stage::Over;
  _threeCardShowdown = SettleThreeCardShowdown(_round, {Ante, Spanish21Spot::DoubleOf(0)},
                                               _pots[0].cards, _listDealerCard, isRaise);
  _round.Finish();
}

// Hand 0 is split at once into two hands, each with a card of its own and an ante of its own.
void Spanish21Server::DealSwitchHands() {
  // A copy, because hand 0 is cleared before its two cards are handed out, the first to hand 1 and
  // the second to hand 2.
  const Pot dealt = _pots[0];
  _pots[0] = {};
  for (const int pot : {1, 2}) {
    _pots[pot] = {.cards = {dealt.cards[pot - 1], DrawCard()}, .betMoney = dealt.betMoney};
    _pots[pot].isPlaying = true;
  }
  // The ante on hand 0 goes back as a push and each new hand stakes its own: an ante of 10 becomes
  // 10 on hand 1 and 10 on hand 2, 20 in all.
  _round.Push(Spanish21Spot::BetOf(0));
  for (const int pot : {1, 2}) _round.Stake(Spanish21Spot::BetOf(pot), dealt.betMoney);
  _currentPot = 1;
}

// Everything between the deal and the first decision that the cards decide by themselves.
void Spanish21Server::PlayOpening() {
  const BlackjackVariant variant = GetVariant();
  if (variant == ThreeCardBlackjack) {
    _stage = Stage::ThreeCard;
    return;
  }
  // Blackjack Switch asks for Bet the Bust before its hands and the dealer's are looked at.
  if (variant == BlackjackSwitch && OfferBetTheBust()) return;
  CheckOpening();
}

// The order matters: a finished player ends the round before insurance is asked, and an ace asks
// for insurance before a dealer blackjack is acted on, while one under a ten ends the round at
// once. Caribbean 21 skips both steps, so its dealer's hand counts only at the end.
void Spanish21Server::CheckOpening() {
  const BlackjackVariant variant = GetVariant();
  const bool isPlayerDone =
      variant == BlackjackSwitch ? IsFinished(1) && IsFinished(2) : RankOf(0).isBlackjack;
  if (isPlayerDone) return EndGame();
  if (variant == DoubleExposure && _dealerHand.isBlackjack) return EndGame();
  if (IsAceCard(UpCard()) && !IsOneOf(variant, {Caribbean21, DoubleExposure})) {
    _stage = Stage::Insurrance;
    return;
  }
  // After Burn 20's check the only blackjack left is an unsuited one, which stands.
  const bool isPeeked = IsTenCard(UpCard()) && !IsOneOf(variant, {Caribbean21, DoubleExposure});
  if (isPeeked && _dealerHand.isBlackjack) return EndGame();
  if (!OfferBetTheBust()) StartPlay();
}

void Spanish21Server::RequestInsurranceBet(bool isBet) {
  if (_stage != Stage::Insurrance) return;
  BlackjackInsurranceResponse response{.isDealerHaveBlackjack = _dealerHand.isBlackjack,
                                       .isBetInsurrance = isBet,
                                       .dealerHand = _dealerHand};
  // Insurance is settled before EndGame, because EndGame finishes the round's money.
  if (isBet) {
    _round.Stake(Spanish21Spot::Insurrance, GetInsurranceMoney());
    const Decimal pays = response.isDealerHaveBlackjack ? INSURANCE_PAYS : 0;
    response.winMoneyInsurrance = _round.SettleAt(Spanish21Spot::Insurrance, pays).winMoney;
    if (!response.isDealerHaveBlackjack) response.winMoneyInsurrance = -GetInsurranceMoney();
  }
  if (response.isDealerHaveBlackjack) {
    EndGame();
  } else if (!OfferBetTheBust()) {
    StartPlay();
  }
  response.canSplit = IsOffered(Spanish21Action::Split);
  response.canFreeDouble = IsOffered(Spanish21Action::FreeDouble);
  response.canFreeSplit = IsOffered(Spanish21Action::FreeSplit);
  _client.AnimInsurrance(response);
}

// Half of the ante; of both antes in Blackjack Switch.
Decimal Spanish21Server::GetInsurranceMoney() const {
  // Each hand carries a full ante, so half of both together is the bet of hand 1: two antes of 10
  // make an insurance of 10.
  if (GetVariant() == BlackjackSwitch) return _pots[1].betMoney;
  return _pots[0].betMoney / 2;
}

// A dealer 20 or suited blackjack under a ten is burned and dealt again; so is every redealt hand
// of tens and aces alone.
std::vector<CardIds> Spanish21Server::CalculateDealerBurn20() {
  // The first hand burns with king and queen, or with king and ace of one suit; king and ace of
  // two suits stays. From the second hand on the suit no longer matters and an ace may also come
  // first, so two aces burn too. The last hand in the list is the one that stands, and a list of
  // one means that nothing was burned.
  std::vector<CardIds> hands;
  CardIds cards = _listDealerCard;
  for (int round = 0;; ++round) {
    hands.push_back(cards);
    const bool isFirstBurned = IsTenCard(cards[0]) || (IsAceCard(cards[0]) && round > 0);
    const bool isSecondBurned =
        IsTenCard(cards[1]) ||
        (IsAceCard(cards[1]) && (round > 0 || Card(cards[0]).Suit() == Card(cards[1]).Suit()));
    if (!isFirstBurned || !isSecondBurned) break;
    cards = {DrawCard(), DrawCard()};
  }
  // The redealt up card may be an ace, so the opening that follows can still ask for insurance.
  _listDealerCard = cards;
  _dealerHand = CalculateRank(cards, false, 0);
  return hands;
}

// Once a round, whatever way the opening went.
bool Spanish21Server::OfferBetTheBust() {
  // A yes also moves the stage, and the caller must stop there until the answer comes; on a no the
  // caller goes on to play. The mark keeps CheckOpening from asking again when Blackjack Switch
  // comes back to it.
  if (!_settings.enableBetTheBust || _isBetTheBustOffered) return false;
  _isBetTheBustOffered = true;
  _stage = Stage::BetTheBust;
  return true;
}

void Spanish21Server::RequestBetTheBust(Decimal betMoney) {
  if (_stage != Stage::BetTheBust) return;
  if (betMoney > 0) _round.Stake(BetTheBust, betMoney);
  // Blackjack Switch was asked before its opening check and still has that to do; the other
  // variants have already passed it.
  GetVariant() == BlackjackSwitch ? CheckOpening() : StartPlay();
}

bool Spanish21Server::CanInsureCaribbean21() const {
  return GetVariant() == Caribbean21 && IsAceCard(UpCard()) && _stage == Stage::Playing;
}

void Spanish21Server::AddCaribbean21Insurance(Decimal chip) {
  if (CanInsureCaribbean21() && chip > 0) _round.Stake(Caribbean21Insurance, chip);
}

void Spanish21Server::WithdrawCaribbean21Insurance() {
  if (CanInsureCaribbean21()) _round.Withdraw(Caribbean21Insurance);
}

void Spanish21Server::StartPlay() {
  EnterPot(_currentPot);
}

std::vector<int> Spanish21Server::GetListPlayingPot() const {
  std::vector<int> pots;
  for (int pot = 0; pot < static_cast<int>(std::size(_pots)); ++pot) {
    if (_pots[pot].isPlaying) pots.push_back(pot);
  }
  return pots;
}

bool Spanish21Server::IsThisPotDoubled(int pot) const {
  return _pots[pot].isDoubled || _pots[pot].isDoubledUp;
}

}  // namespace quenby
