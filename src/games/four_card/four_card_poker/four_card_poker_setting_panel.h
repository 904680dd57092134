// The options of Four Card Poker. Each side bet is offered in its own variant alone, and the Six
// Card Bonus everywhere but at No Flop Pineapple.
#pragma once

#include "games/four_card/four_card_pay_tables.h"
#include "table/settings/base_setting_poker_panel.h"

namespace quenby {

// Pairs the options that belong to certain variants with a condition on the stored variant number,
// adds the rest without one, and answers which side bets are switched on. Variant() is where that
// number becomes an enum value, and the conditions go through it, so an odd number means the same
// to them as to other callers.
class FourCardPokerSettingPanel : public BaseSettingUltimatePoker {
 public:
  FourCardPokerSettingPanel() {
    // The conditions hold a pointer to this panel and work out the variant at each call, so they
    // follow a change of variant but must not outlive the panel.
    const Condition inStandard = [this] { return Variant() == FourCardPokerVariant::Standard; };
    const Condition inPrime = [this] { return Variant() == FourCardPokerVariant::Prime; };
    const Condition inPineapple = [this] { return IsNoFlopPineapple(); };
    const Condition outsidePineapple = [this] { return !IsNoFlopPineapple(); };
    Add(FourCardOptions::AceUpBet(), inStandard);
    Add(FourCardOptions::AceBabyBet(), inPrime);
    Add(FourCardOptions::PrimeBet(), inPrime);
    Add(FourCardOptions::PocketPairBet(), inPineapple);
    Add(SharedOptions::SixCardBet(), outsidePineapple);
    Add(SharedOptions::Jackpot());
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowHandRank());
    Add(SharedOptions::ShowCardAfterFold());
    Add(FourCardOptions::AceUpPays(), inStandard);
    Add(FourCardOptions::AceBabyPays(), inPrime);
    Add(SharedOptions::SixCardPays(), outsidePineapple);
  }

  // Any other stored number plays Standard.
  FourCardPokerVariant Variant() const {
    const int variant = GameVariant();
    // The check comes before the cast: a stored 2 is cast, while 7 or -1 gives Standard.
    return variant == 1 || variant == 2 ? static_cast<FourCardPokerVariant>(variant)
                                        : FourCardPokerVariant::Standard;
  }
  bool IsNoFlopPineapple() const { return Variant() == FourCardPokerVariant::NoFlopPineapple; }
  bool EnableAceUp() const { return IsOn(FourCardOptions::AceUpBet()); }
  bool EnableAceBaby() const { return IsOn(FourCardOptions::AceBabyBet()); }
  bool EnablePrime() const { return IsOn(FourCardOptions::PrimeBet()); }
  bool EnablePocketPair() const { return IsOn(FourCardOptions::PocketPairBet()); }
};

}  // namespace quenby
