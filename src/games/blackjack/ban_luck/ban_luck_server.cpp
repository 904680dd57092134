/*
 * Each request runs in the same order: check that the action is on offer, change the hands, settle
 * in `_round` whatever that decides, and only then call the client. The seats' hands are complete
 * once the start request is done, so later requests draw for the banker alone and compare. A
 * seat's `canBeChecked` links the steps: settling clears it, which keeps the seat from being paid
 * twice, and the round finishes once no seat has it set.
 */
#include "games/blackjack/ban_luck/ban_luck_server.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/wallet/user_controller.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

using enum BLHandRank;
using namespace BanLuckHandRanker;

constexpr int BEST_TOTAL = 21;
constexpr int FREE_HAND = 15;
constexpr size_t MAX_CARDS = 5;

bool IsBanLuckBanBan(const BanLuckHandInfo& hand) {
  return hand.handRank == BanLuck || hand.handRank == BanBan;
}

// Settled as soon as the seats are dealt.
bool IsSettledAtOnce(const BanLuckHandInfo& hand) {
  return hand.handRank == FreeHand || IsBanLuckBanBan(hand);
}

// Reaching exactly 21 with fewer than five cards does not end the turn by itself; going over 21 or
// holding a fifth card does.
bool EndsBankerTurn(const BanLuckHandInfo& hand) {
  return hand.handRank == FiveDragon || IsBanLuckBanBan(hand) || hand.point > BEST_TOTAL ||
         hand.cards.size() >= MAX_CARDS;
}

}  // namespace

// The product is worked in single precision and read back to seven significant digits, so a large
// wager's seats bet in round hundreds or thousands.
Decimal BanLuckServer::GetSeatBet(Decimal wager, double factor) {
  const float product = static_cast<float>(wager.ToDouble()) * static_cast<float>(factor);
  // The logarithm below needs a positive, finite product.
  if (product <= 0 || !std::isfinite(product)) return 0;
  const int exponent = static_cast<int>(std::floor(std::log10(product)));
  char text[64];
  // Wager 15 at factor 1.25 gives 18.75, exponent 1, so five decimals are printed and the bet
  // rounds to 19.
  std::snprintf(text, sizeof text, "%.*f", std::max(0, 6 - exponent), static_cast<double>(product));
  Decimal bet = Decimal::Parse(text).value_or(Decimal());
  // Above seven digits the surplus ones are rounded away: 12345678 has exponent 7 and unit 10, and
  // becomes 12345680.
  if (exponent > 6) {
    const Decimal unit = Decimal::Pow10(exponent - 6);
    bet = (bet / unit).Round(0) * unit;
  }
  return bet.Round(0);
}

bool BanLuckServer::CanStart(Decimal wager) {
  const Decimal bankroll = UserController::GetInstance().BankRoll();
  // A bankroll of 240 allows wagers up to 20; at the minimum of 20 the limit is about 1.67, so a
  // wager of 1 still fits.
  return bankroll >= MIN_BANKROLL && wager >= 1 && wager <= GetMaxWager(bankroll);
}

int BanLuckServer::GetMultiplier(const BanLuckHandInfo& hand) {
  if (hand.handRank == FiveDragon) return hand.point == BEST_TOTAL ? 3 : 2;
  if (hand.handRank == BanLuck) return 2;
  if (hand.handRank == BanBan) return 3;
  return 1;
}

BanLuckHandInfo BanLuckServer::DrawComCard(const std::function<int()>& draw,
                                           bool isDealerBanLuckBanBan) {
  const size_t limit = isDealerBanLuckBanBan ? 2 : MAX_CARDS;
  CardIds cards;
  BanLuckHandInfo hand;
  while (cards.size() < limit) {
    cards.push_back(draw());
    hand = GetHandInfo(cards);
    // A total over 21 leaves here too, being above 15.
    if (hand.handRank == FiveDragon || IsBanLuckBanBan(hand) || hand.point > FREE_HAND) break;
    // An ace might still make more of fifteen.
    if (hand.handRank == FreeHand && !IsHaveAce(cards) && Random::Range(0, 100) % 2 == 0) break;
  }
  return hand;
}

void BanLuckServer::RequestStartGame(Decimal wager, const SeatBets& seatBets) {
  // The wager is checked first, so a refused one never reaches the reset.
  if (!CanStart(wager) || !ResetStartGame()) return;
  GenerateCard(1);
  // The banker draws before the seats because his hand decides how many cards they may take.
  _userHandInfo = GetHandInfo(DrawCards(2));
  const bool isBankerSpecial = IsBanLuckBanBan(_userHandInfo);
  _listComHandInfo.clear();
  for (int seat = 0; seat < BAN_LUCK_MAX_COM; ++seat) {
    // The random factor is drawn even when a bet is given, since the argument of `value_or` is
    // evaluated regardless.
    const Decimal bet = seatBets[seat].value_or(GetSeatBet(wager, Random::Range(1.0, 2.0)));
    const BanLuckHandInfo hand = DrawComCard([this] { return GetCardFromList(); }, isBankerSpecial);
    // `comID` must equal the position in the list, because reveals index by it.
    _listComHandInfo.push_back({.betMoney = bet, .handInfo = hand, .comID = seat});
  }

  BanLuckResults results;
  if (isBankerSpecial) {
    results = EndGame();
  } else {
    for (BLComHandInfo& seat : _listComHandInfo) {
      if (IsSettledAtOnce(seat.handInfo)) results.push_back(Settle(seat));
    }
    // If every seat is already settled, the round closes before the client is told, so it finds no
    // banker's turn.
    FinishIfSettled();
  }
  _client.AnimStartGame({results, _userHandInfo, _listComHandInfo});
}

void BanLuckServer::RequestHit() {
  if (!IsOffered(BanLuckAction::Hit)) return;
  const int card = GetCardFromList();
  CardIds cards = _userHandInfo.cards;
  cards.push_back(card);
  _userHandInfo = GetHandInfo(cards);
  BanLuckHit hit{.newCardID = card, .userHandInfo = _userHandInfo};
  // Without results the client knows that the turn goes on.
  if (EndsBankerTurn(_userHandInfo)) hit.listComResult = EndGame();
  _client.AnimHandleHit(hit);
}

void BanLuckServer::RequestReveal(int comID) {
  if (!CanReveal(comID)) return;
  const BanLuckComResult result = Settle(_listComHandInfo[comID]);
  // This must come before `IsOpen` is read, or the last seat's reveal would be reported as
  // unfinished.
  FinishIfSettled();
  _client.AnimCheckResponse(result, !_round.IsOpen());
}

void BanLuckServer::RevealAll() {
  if (!IsOffered(BanLuckAction::RevealAll)) return;
  _client.AnimCheckAllResponse(EndGame());
}

void BanLuckServer::RequestEscape() {
  if (!IsOffered(BanLuckAction::Escape)) return;
  _round.Finish();
  _client.AnimEscape();
}

bool BanLuckServer::IsOffered(BanLuckAction action) const {
  if (!IsBankerTurn()) return false;
  switch (action) {
    case BanLuckAction::Hit:
      return true;
    case BanLuckAction::Reveal:
    case BanLuckAction::RevealAll:
      return _userHandInfo.point >= REVEAL_POINT;
    case BanLuckAction::Escape:
      return _userHandInfo.handRank == FreeHand;
  }
  return false;
}

bool BanLuckServer::CanReveal(int comID) const {
  // The range is tested before the list is indexed.
  return IsOffered(BanLuckAction::Reveal) && comID >= 0 && comID < std::ssize(_listComHandInfo) &&
         _listComHandInfo[comID].canBeChecked;
}

// The banker's special hand multiplies what he wins, the seat's what it wins. A seat that stood on
// fifteen always takes its bet back.
BanLuckComResult BanLuckServer::Settle(BLComHandInfo& seat) {
  const BanLuckHandCompareResult result = CompareHand(_userHandInfo, seat.handInfo);
  Decimal moneyChanged;
  if (result == BanLuckHandCompareResult::WIN) {
    // Money is signed from the seat's side: a bet of 30 lost to a Ban Ban is -90, and the ledger
    // receives 90.
    moneyChanged = -seat.betMoney * GetMultiplier(_userHandInfo);
  } else if (result == BanLuckHandCompareResult::LOSE) {
    moneyChanged = seat.betMoney * GetMultiplier(seat.handInfo);
  }
  // This overrides the comparison, even against a banker's special hand.
  if (seat.handInfo.handRank == FreeHand) moneyChanged = 0;
  seat.canBeChecked = false;

  // The banker lays nothing down: what a seat wins is charged to him.
  const SpotId spot(seat.comID);
  if (moneyChanged > 0) {
    _round.Charge(spot, moneyChanged);
  } else {
    _round.Settle(spot, -moneyChanged);
  }
  return {.comID = seat.comID, .handInfo = seat.handInfo, .moneyChanged = moneyChanged};
}

BanLuckResults BanLuckServer::EndGame() {
  BanLuckResults results;
  for (BLComHandInfo& seat : _listComHandInfo) {
    // Seats settled earlier are left out, so the results may hold fewer than five.
    if (seat.canBeChecked) results.push_back(Settle(seat));
  }
  _round.Finish();
  return results;
}

void BanLuckServer::FinishIfSettled() {
  if (std::ranges::none_of(_listComHandInfo, &BLComHandInfo::canBeChecked)) _round.Finish();
}

}  // namespace quenby
