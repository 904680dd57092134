// The side bet on the player's two hole cards. Its pay table decides which outcomes there are.
#pragma once

#include <string>

#include "cards/card.h"
#include "cards/pay_table.h"

namespace quenby {

enum class HoleCardWinType {
  PlayerAA_DealerAA,
  AA,
  AkSuited,
  AqAjSuited,
  AkUnsuited,
  KKQQJJ,
  AqAjUnsuited,
  Pair221010,  // Any pair that has no row of its own.
  RedAces,
  PairAces,
  AceFaceSuited,
  AceFaceUnsuited,
  Loss,
};

// The first row of `pays` that the cards make.
HoleCardWinType GetHoleCardWinType(const CardIds& hole, const CardIds& dealerHole,
                                   const PayTable<HoleCardWinType>& pays);

std::string GetHoleCardRowName(HoleCardWinType kind);
// What the table announces; empty for a loss.
std::string GetHoleCardWinText(HoleCardWinType kind, const CardIds& hole);

}  // namespace quenby
