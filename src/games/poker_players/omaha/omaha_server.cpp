#include "games/poker_players/omaha/omaha_server.h"

#include <algorithm>

namespace quenby {
namespace {

using OmahaHandRanker::NO_LOW;

CardHand NoLow() {
  CardHand none;
  none.SetHandRankLow(NO_LOW);
  return none;
}

}  // namespace

bool OmahaPokerServer::RequestStartGame(int playerCount, Decimal stake, double turnDuration,
                                        bool isPotLimit, bool isHighLow, int maxRaise) {
  if (IsGamePlaying()) return false;
  const OmahaPokerAI::TableMode before = _mode;
  _mode = {.highLow = isHighLow, .potLimit = isPotLimit};
  if (!StartHand(playerCount, stake, turnDuration, maxRaise)) {
    _mode = before;
    return false;
  }
  _lowHands.assign(GetListPlayer().size(), NoLow());
  return true;
}

int OmahaPokerServer::BoardDealt() const {
  switch (GetCurrentRound()) {
    case TexasHoldemRound::PRE_FLOP:
      return 0;
    case TexasHoldemRound::FLOP:
      return 3;
    case TexasHoldemRound::TURN:
      return 4;
    default:
      return 5;
  }
}

OmahaHandRanker::OmahaHand OmahaPokerServer::GetHumanHand() const {
  const CardIds& board = GetCommunityCards();
  const CardIds dealt(board.begin(), board.begin() + std::min<int>(BoardDealt(), board.size()));
  return OmahaHandRanker::Rank(GetPlayer(HUMAN).hand.GetListCardID(), dealt, _mode.highLow);
}

CardHand OmahaPokerServer::GetLowHand(int seat) const {
  return seat >= 0 && seat < std::ssize(_lowHands) ? _lowHands[seat] : NoLow();
}

CardHand OmahaPokerServer::BestHand(int seat, int boardCount) const {
  const CardIds& board = GetCommunityCards();
  const CardIds dealt(board.begin(), board.begin() + boardCount);
  return OmahaHandRanker::Rank(GetPlayer(seat).hand.GetListCardID(), dealt, false).high;
}

void OmahaPokerServer::HandleShowDown() {
  _showdownSeats.clear();
  for (const Stud5Player& player : GetListPlayer()) {
    if (!player.HasFolded()) _showdownSeats.push_back(player.id);
  }
  _evaluation.reset();
  AwaitRanking();
  StepShowdown();
}

void OmahaPokerServer::ContinueRanking() {
  if (!_showdownSeats.empty()) StepShowdown();
}

void OmahaPokerServer::StepShowdown() {
  for (;;) {
    const int seat = _showdownSeats.front();
    if (!_evaluation) {
      _evaluation.emplace(GetPlayer(seat).hand.GetListCardID(), GetCommunityCards(), _mode.highLow);
    }
    if (!_evaluation->Step()) return;
    PlayerAt(seat).hand = _evaluation->Result().high;
    _lowHands.at(seat) = _evaluation->Result().low;
    _evaluation.reset();
    _showdownSeats.erase(_showdownSeats.begin());
    if (_showdownSeats.empty()) return ShowDown();
  }
}

Decimal OmahaPokerServer::MaxRaiseTotal(int seat) const {
  const Decimal everything = TexasHoldemServer::MaxRaiseTotal(seat);
  if (!_mode.potLimit) return everything;
  return std::min(everything, GetCurrentPotMoney() + _roundCurrentRaise);
}

std::vector<std::vector<int>> OmahaPokerServer::PotParts(const Stud5Pot& pot) const {
  std::vector<int> highs = PotWinners(pot);
  if (!_mode.highLow) return {highs};
  int best = NO_LOW;
  for (const Stud5PotPlayer& member : pot.players) {
    const int low = GetLowHand(member.id).HandRankLow();
    if (GetPlayer(member.id).HasFolded() || low == NO_LOW) continue;
    if (best == NO_LOW || low < best) best = low;
  }
  // Nobody with a low leaves the whole pot to the highs.
  if (best == NO_LOW) return {highs};
  std::vector<int> lows;
  for (const Stud5PotPlayer& member : pot.players) {
    if (!GetPlayer(member.id).HasFolded() && GetLowHand(member.id).HandRankLow() == best) {
      lows.push_back(member.id);
    }
  }
  return {highs, lows};
}

ComputerPokerServer::ComputerMove OmahaPokerServer::DecideComputerMove(int seat) {
  const Stud5Player& com = GetPlayer(seat);
  const TexasHoldemRound round = GetCurrentRound();
  const Stud5Action action = OmahaPokerAI::CalculateAction(
      GetPlayer(OpponentOf(seat)), com, GetCommunityCards(), GetOfferedActions(), round, _mode);
  const Decimal amount = OmahaPokerAI::CalculateActionMoney(
                             com, action, _roundCurrentRaise, _currentStake, round, GetPotMoney(),
                             GetCurrentRoundBettingMoney(), _mode.potLimit)
                             .Round(0);
  const double think = TexasHoldemAI::CalculateTimeComThink(GetCurrentRoundAction(), action, round,
                                                            HumanHasFolded(), GetSpeed());
  return {action, amount, think};
}

}  // namespace quenby
