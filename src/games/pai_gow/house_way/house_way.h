// The house way: how the house sets seven Pai Gow cards into a back hand of five and a front hand
// of two, by one of ten rule books, or by the simple strategy. A pure function: the cards and the
// way go in, the setting, the swaps that reach it from the dealt arrangement and the rules that
// decided it come out.
#pragma once

#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"

namespace quenby {

enum class PaiGowAiType {
  Canterbury,
  Foxwoods,
  BritishColumbia,
  GreatBritain,
  SantaAna,
  TrumpPlaza,
  FourQueens,
  GoldenNugget,
  MgmGrand,
  FlamingoHilton,
  // The player's plain guide, which sets the cards as the first way does.
  SimpleStrategy,
};
// The casinos' ways, which the cloud may name and the table may pick at random.
inline constexpr int HOUSE_WAY_COUNT = 10;
// Every way that the player can choose, the simple strategy last.
inline constexpr int WAY_CHOICE_COUNT = HOUSE_WAY_COUNT + 1;

// The way's name as the table shows it, such as "Great Britain".
std::string HouseWayName(PaiGowAiType way);

// One card of the dealt front trading places with one of the dealt back.
struct PaiGowMove {
  int originCard;       // leaves the front
  int destinationCard;  // leaves the back
  bool operator==(const PaiGowMove&) const = default;
};

struct HouseWaySetting {
  // Ids of the dealt cards, the joker as 52: two and five, together the seven dealt.
  CardIds front;
  CardIds back;
  int jokerPlayAsID = -1;  // -1 without a joker
  CardHand highest;        // the best five of the seven, the joker played
  std::vector<PaiGowMove> moves;
  // The rules that set the hand: a heading for each sentence, the main rule first.
  std::vector<std::string> headings;
  std::vector<std::string> sentences;
  // The frames the house takes over it: its searches and most of its ways pause between steps so
  // that the table keeps moving, and the caller waits them out before it uses the setting.
  int frames = 0;

  // The first two rules as rich text, each heading over its sentence.
  std::string ProcessRule() const;
};

// `front` and `back` are the dealt two and five (or the player's current arrangement).
HouseWaySetting SetHouseWay(PaiGowAiType way, const CardIds& front, const CardIds& back);

// The best five of seven and the joker's card, without setting them.
struct SevenRank {
  CardHand highest;
  int jokerPlayAsID = -1;
};
SevenRank RankSeven(const CardIds& seven);

}  // namespace quenby
