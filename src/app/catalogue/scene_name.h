// The names of the tables' scenes.
#pragma once

namespace quenby::SceneName {

// A scene is turned back into its game by exact, case-sensitive comparison with these strings.
// Each must stay distinct and not empty: of two alike, only the game listed first in GAMES would
// be found.
inline constexpr char Morvane[] = "Morvane";
// The scene of CARIBEAN_POKER. Constants here don't always follow the enum's spelling, so GAMES is
// what pairs them.
inline constexpr char StudPoker[] = "StudPoker";
inline constexpr char BlackJack[] = "BlackJack";
inline constexpr char BanLuck[] = "BanLuck";
// Also given for types with no scene of their own, so it can't tell which of them was asked for.
inline constexpr char TexasHoldem[] = "TexasHoldem";
inline constexpr char Sicbo[] = "Sicbo";
inline constexpr char Baccarat[] = "Baccarat";
inline constexpr char PaiGowPoker[] = "PaiGowPoker";
inline constexpr char ThreeCardPoker[] = "ThreeCardPoker";
inline constexpr char ThreeCardHoldem[] = "ThreeCardHoldem";
inline constexpr char HiLo[] = "HiLo";
inline constexpr char HorseRace[] = "HorseRace";
inline constexpr char LetItRide[] = "LetItRide";
inline constexpr char CasinoWar[] = "CasinoWar";
inline constexpr char MisStud[] = "MisStud";
inline constexpr char Spanish21[] = "Spanish21";
inline constexpr char CaribbeanBlackjack[] = "CaribbeanBlackjack";
inline constexpr char BonusSix[] = "BonusSix";
inline constexpr char Stud5[] = "Stud5";
inline constexpr char OmahaPoker[] = "OmahaPoker";
inline constexpr char RedDog[] = "RedDog";
inline constexpr char VideoPoker[] = "VideoPoker";
inline constexpr char UltimateTexasHoldem[] = "UltimateTexasHoldem";
inline constexpr char HighCardFlush[] = "HighCardFlush";
inline constexpr char LuckyLadyBlackjack[] = "LuckyLadyBlackjack";
inline constexpr char BlackjackTrainer[] = "BlackjackTrainer";
inline constexpr char ThreeCardBlackjack[] = "ThreeCardBlackjack";
inline constexpr char CrazyFourPoker[] = "CrazyFourPoker";
inline constexpr char PokerWar[] = "PokerWar";
inline constexpr char PokerBo[] = "PokerBo";
inline constexpr char CrissCrossPoker[] = "CrissCrossPoker";
inline constexpr char FourCardPoker[] = "FourCardPoker";
inline constexpr char NineCardFortuneFlush[] = "NineCardFortuneFlush";
inline constexpr char ThreeCardRummy[] = "ThreeCardRummy";
// The order here has no effect, since lookups compare the text and GAMES has its own order.
inline constexpr char Boston5[] = "Boston5";

}  // namespace quenby::SceneName
