#include "games/pai_gow/pai_gow_highlights.h"

#include <algorithm>
#include <numeric>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "cards/joker.h"

namespace quenby::PaiGowHighlights {
namespace {

constexpr int JOKER = Card::JOKER_CARD_ID;
// After every card of Fortune's walk; the slower for the rare hands that light all they touch.
constexpr double FORTUNE_GAP = 0.1;
constexpr double FORTUNE_RARE_GAP = 0.2;
// After the cards are greyed, before the winners light; Jokolo's is shorter.
constexpr double GREY_PAUSE = 0.75;
constexpr double JOKOLO_GREY_PAUSE = 0.5;
constexpr double PUSH_ACE_HIGH_GREY_PAUSE = 0.5;
constexpr double AFTER_WINNERS = 0.1;

bool IsAceOrJoker(int id) {
  return id == JOKER || CardUtils::IsAce(id);
}

bool Has(const CardIds& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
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

class Script {
 public:
  // Every card of a side greyed at once; the pause after the last.
  Script& GreyAll(const CardIds& cards, bool isDealer, double pause = 0) {
    for (const int id : cards) _steps.push_back({id, isDealer, CardLook::Grey});
    return Pause(pause);
  }
  // These of a side's cards lit, in deal order, at once.
  Script& Light(const CardIds& cards, auto test, bool isDealer = false) {
    for (const int id : cards) {
      if (test(id)) _steps.push_back({id, isDealer, CardLook::Light});
    }
    return *this;
  }
  Script& Add(HighlightStep step) {
    _steps.push_back(step);
    return *this;
  }
  Script& Pause(double seconds) {
    if (!_steps.empty()) _steps.back().pause += seconds;
    return *this;
  }
  HighlightScript Take() { return std::move(_steps); }

 private:
  HighlightScript _steps;
};

constexpr auto EVERY = [](int) { return true; };

// The grey-out that opens a deal bet's showing: the player's seven, and No Push's extra card of
// his, which lies open beside them; then the pause.
Script& GreyOut(Script& script, const PaiGowDeal& deal, double pause) {
  CardIds cards = deal.listUserCard;
  if (deal.userNoPushCard >= 0) cards.push_back(deal.userNoPushCard);
  return script.GreyAll(cards, false, pause);
}

// The winning cards lit after the grey-out, then a short pause.
HighlightScript LightWinners(Script& script, const PaiGowDeal& deal) {
  const CardIds winners = WinningCards(deal);
  return script.Light(deal.listUserCard, [&](int id) { return Has(winners, id); })
      .Pause(AFTER_WINNERS)
      .Take();
}

}  // namespace

HighlightScript Of(const PaiGowDeal& deal, PaigowFortuneWinType winType) {
  using enum PaigowFortuneWinType;
  const CardIds& cards = deal.listUserCard;
  Script script;
  if (winType == NaturalSF || winType == RoyalRM || winType == WildSF || winType == FiveAce) {
    for (const int id : cards) {
      const bool lit = winType != FiveAce || IsAceOrJoker(id);
      script.Add({id, false, lit ? CardLook::Light : CardLook::Grey, FORTUNE_RARE_GAP});
    }
    return script.Take();
  }
  // Greyed one by one, then walked again lighting the winners; a hand that won nothing shows
  // what decided it in the dealer's frame.
  for (const int id : cards) script.Add({id, false, CardLook::Grey, FORTUNE_GAP});
  const CardIds winners = WinningCards(deal);
  const CardLook shown = winType == None ? CardLook::DealerFrame : CardLook::Light;
  for (const int id : cards) {
    script.Add({id, false, Has(winners, id) ? shown : CardLook::Keep, FORTUNE_GAP});
  }
  return script.Take();
}

HighlightScript Of(const PaiGowDeal& deal, PaigowEmperorChallengeWinType winType) {
  using enum PaigowEmperorChallengeWinType;
  const CardIds& cards = deal.listUserCard;
  Script script;
  GreyOut(script, deal, GREY_PAUSE);
  if (winType == Natural7StraightFlush || winType == Wild7SF) {
    return script.Light(cards, EVERY).Take();
  }
  if (winType == FiveAce) return script.Light(cards, IsAceOrJoker).Take();
  const int value = HandValue(deal);
  if (winType == None || (value >= 100 && value < 300)) return script.Take();
  return LightWinners(script, deal);
}

HighlightScript Of(const PaiGowDeal& deal, PaigowInsurranceWinType winType) {
  Script script;
  GreyOut(script, deal, GREY_PAUSE);
  if (winType == PaigowInsurranceWinType::None || HandValue(deal) >= 100) return script.Take();
  return LightWinners(script, deal);
}

HighlightScript Of(const PaiGowDeal& deal, PaigowLucky8sWinType winType) {
  using enum PaigowLucky8sWinType;
  const CardIds& cards = deal.listUserCard;
  Script script;
  GreyOut(script, deal, GREY_PAUSE);
  if (winType == Natural7StraightFlush || winType == Wild7SF) {
    return script.Light(cards, EVERY).Take();
  }
  if (winType == FiveAce) return script.Light(cards, IsAceOrJoker).Take();
  if (winType == Four8Joker || winType == Four8) {
    return script
        .Light(cards, [](int id) { return id == JOKER || CardUtils::GetCardRankNumber(id) == 8; })
        .Take();
  }
  if (winType == None || HandValue(deal) < 300) return script.Take();
  return LightWinners(script, deal);
}

HighlightScript Of(const PaiGowDeal& deal, PaigowJokoloWinType winType) {
  using enum PaigowJokoloWinType;
  const CardIds& cards = deal.listUserCard;
  Script script;
  GreyOut(script, deal, JOKOLO_GREY_PAUSE);
  if (winType == SixCardPlusJoker || winType == SevenCards) script.Light(cards, EVERY);
  if (winType == AnyWithJoker) script.Light(cards, [](int id) { return id == JOKER; });
  return script.Take();
}

HighlightScript Of(const PaiGowDeal& deal, PaigowPushAceHighWinType winType) {
  using enum PaigowPushAceHighWinType;
  const CardIds& dealer = deal.listDealerCard;
  Script script;
  script.GreyAll(dealer, true);
  GreyOut(script, deal, PUSH_ACE_HIGH_GREY_PAUSE);
  switch (winType) {
    case BothAceHigh:
      return script.Light(deal.listUserCard, IsAceOrJoker).Light(dealer, IsAceOrJoker, true).Take();
    case DealerAceHighJoker:
      return script
          .Light(
              dealer, [](int id) { return id == JOKER; }, true)
          .Take();
    case DealerAceHighNoJoker:
      return script
          .Light(
              dealer, [](int id) { return id != JOKER && CardUtils::IsAce(id); }, true)
          .Take();
    default:
      return script.Take();
  }
}

double Duration(const HighlightScript& script) {
  return std::accumulate(script.begin(), script.end(), 0.0,
                         [](double sum, const HighlightStep& step) { return sum + step.pause; });
}

}  // namespace quenby::PaiGowHighlights
