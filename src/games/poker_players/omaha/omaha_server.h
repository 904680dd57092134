// The rules of Omaha against computer players: hold'em's button, blinds and streets with four hole
// cards, of which a hand plays exactly two with three of the board; at a high-low table each pot
// is halved between the best highs and the best eight-or-better lows, and under a pot limit no
// bet or raise brings a round past the pot, this round's bets and the level together.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "cards/omaha_hand_ranker.h"
#include "games/poker_players/omaha/omaha_ai.h"
#include "games/poker_players/texas_holdem/texas_holdem_server.h"

namespace quenby {

class OmahaPokerServer : public TexasHoldemServer {
 public:
  static constexpr int HOLE_CARDS = 4;

  using TexasHoldemServer::TexasHoldemServer;

  // False, with nothing changed, while a hand is open or when the bankroll cannot cover a big
  // blind.
  bool RequestStartGame(int playerCount, Decimal stake, double turnDuration, bool isPotLimit,
                        bool isHighLow, int maxRaise);

  bool IsPotLimit() const { return _mode.potLimit; }
  bool IsHighLow() const { return _mode.highLow; }
  // The human's best high and low with the board dealt so far, as valued when the street opened.
  const OmahaHandRanker::OmahaHand& GetHumanHand() const { return _humanHand; }
  // A seat's low as shown down; no cards and NO_LOW when he has none.
  CardHand GetLowHand(int seat) const;

 protected:
  int HoleCardCount() const override { return HOLE_CARDS; }
  ComputerStacks GetComputerStacks() const override { return {50, 50, 144, true}; }
  // Every seat is as likely to hold the first button.
  int FirstDealerDrawTop(int playerCount) const override { return playerCount - 1; }
  std::vector<Stud5AiCharacter> DrawCharacters(int playerCount) const override {
    return OmahaPokerAI::GetRandomCharacter(playerCount);
  }
  CardHand BestHand(int seat, int boardCount) const override;
  // The hands still in are valued one after another, each a step a frame, and then shown down.
  void HandleShowDown() override;
  // A street opens once the human's hand is valued with it, a step a frame.
  void AnnounceStreet(int boardCount) override;
  // A computer decides once it has valued its hand and its opponent's on the whole board, one
  // after the other, a step a frame.
  void DecideComputerTurn(int seat) override;
  void ContinueRanking() override;
  // Each pot that held chips takes a frame of its own before the wins are shown.
  void FinishSettlement(int paidPots, std::function<void()> finish) override;
  Decimal MaxRaiseTotal(int seat) const override;
  bool OffersAllInBesideRaise() const override { return !_mode.potLimit; }
  bool RollsStickerForEachComputer() const override { return true; }
  std::vector<std::vector<int>> PotParts(const Stud5Pot& pot) const override;
  ComputerMove DecideComputerMove(int seat) override;

 private:
  struct Valuation {
    int seat;
    CardIds board;
    bool withLow;
    std::function<void(const OmahaHandRanker::OmahaHand&)> done;
  };

  // The move, and through `lingers` whether the computer ends its thinking a frame after it.
  ComputerMove MoveFrom(int seat, const OmahaPokerAI::Comparison& comparison,
                        bool* lingers = nullptr) const;
  // Carries out the computer's decision now, or on the next frame for a kind that lingers.
  void Act(int seat, const OmahaPokerAI::Comparison& comparison);
  // Values the seats' hands one after another, a step a frame, and then goes on with `then`.
  void ValueOverFrames(std::vector<Valuation> valuations, std::function<void()> then);
  // Takes the next step; the next hand's first step follows the last of the one before in the
  // same frame.
  void StepValuations();

  OmahaPokerAI::TableMode _mode;
  std::vector<CardHand> _lowHands;
  OmahaHandRanker::OmahaHand _humanHand;
  // The hands still to be valued, the one under way first, and what follows them, or a decision
  // that waits for the next frame.
  std::vector<Valuation> _valuations;
  std::optional<OmahaHandRanker::Evaluation> _evaluation;
  std::function<void()> _afterValuations;
  // The frames that the settlement still takes before `_afterValuations` follows.
  int _settlementFrames = 0;
};

}  // namespace quenby
