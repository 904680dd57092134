#include "games/pai_gow/pai_gow_highlights.h"

#include <algorithm>
#include <optional>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "cards/joker.h"

namespace quenby::PaiGowHighlights {
namespace {

constexpr int JOKER = Card::JOKER_CARD_ID;

CardIds Where(const CardIds& cards, auto test) {
  CardIds chosen;
  std::ranges::copy_if(cards, std::back_inserter(chosen), test);
  return chosen;
}

CardIds AcesAndJoker(const CardIds& cards) {
  return Where(cards, [](int id) { return id == JOKER || CardUtils::IsAce(id); });
}

// The cards that decide the player's best five (of a high card, that card alone); the joker
// among them when the card it plays as is.
CardIds WinningCards(const PaiGowDeal& deal) {
  const SevenRank& seven = deal.userSeven;
  CardIds ids = CardHandRanker::GetHighestCards(Joker::Transform(deal.listUserCard), seven.highest);
  if (seven.jokerPlayAsID >= 0) std::ranges::replace(ids, seven.jokerPlayAsID, JOKER);
  return ids;
}

int HandValue(const PaiGowDeal& deal) {
  return deal.userSeven.highest.HandRank();
}

// A seven-card straight flush lights all seven, five aces the aces and the joker.
std::optional<SideBetHighlight> RareSeven(const PaiGowDeal& deal, bool isSevenCard,
                                          bool isFiveAces) {
  if (isSevenCard) return SideBetHighlight{deal.listUserCard};
  if (isFiveAces) return SideBetHighlight{AcesAndJoker(deal.listUserCard)};
  return std::nullopt;
}

}  // namespace

SideBetHighlight Of(const PaiGowDeal& deal, PaigowFortuneWinType winType) {
  using enum PaigowFortuneWinType;
  const bool isSevenCard = winType == NaturalSF || winType == RoyalRM || winType == WildSF;
  if (auto rare = RareSeven(deal, isSevenCard, winType == FiveAce)) return *rare;
  return {WinningCards(deal), {}, winType != None};
}

SideBetHighlight Of(const PaiGowDeal& deal, PaigowEmperorChallengeWinType winType) {
  using enum PaigowEmperorChallengeWinType;
  const bool isSevenCard = winType == Natural7StraightFlush || winType == Wild7SF;
  if (auto rare = RareSeven(deal, isSevenCard, winType == FiveAce)) return *rare;
  const int value = HandValue(deal);
  if (winType == None || (value >= 100 && value < 300)) return {};
  return {WinningCards(deal)};
}

SideBetHighlight Of(const PaiGowDeal& deal, PaigowInsurranceWinType winType) {
  if (winType == PaigowInsurranceWinType::None || HandValue(deal) >= 100) return {};
  return {WinningCards(deal)};
}

SideBetHighlight Of(const PaiGowDeal& deal, PaigowLucky8sWinType winType) {
  using enum PaigowLucky8sWinType;
  const bool isSevenCard = winType == Natural7StraightFlush || winType == Wild7SF;
  if (auto rare = RareSeven(deal, isSevenCard, winType == FiveAce)) return *rare;
  if (winType == Four8Joker || winType == Four8) {
    return {Where(deal.listUserCard,
                  [](int id) { return id == JOKER || CardUtils::GetCardRankNumber(id) == 8; })};
  }
  if (winType == None || HandValue(deal) < 300) return {};
  return {WinningCards(deal)};
}

SideBetHighlight Of(const PaiGowDeal& deal, PaigowJokoloWinType winType) {
  using enum PaigowJokoloWinType;
  switch (winType) {
    case SixCardPlusJoker:
    case SevenCards:
      return {deal.listUserCard};
    case AnyWithJoker:
      return {Where(deal.listUserCard, [](int id) { return id == JOKER; })};
    default:
      return {};
  }
}

SideBetHighlight Of(const PaiGowDeal& deal, PaigowPushAceHighWinType winType) {
  using enum PaigowPushAceHighWinType;
  switch (winType) {
    case BothAceHigh:
      return {AcesAndJoker(deal.listUserCard), AcesAndJoker(deal.listDealerCard)};
    case DealerAceHighJoker:
      return {{}, Where(deal.listDealerCard, [](int id) { return id == JOKER; })};
    case DealerAceHighNoJoker:
      return {{}, Where(deal.listDealerCard, [](int id) {
                return id != JOKER && CardUtils::IsAce(id);
              })};
    default:
      return {};
  }
}

}  // namespace quenby::PaiGowHighlights
