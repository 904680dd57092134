// The words of the cloud database's paths. docs/cloud.md has the layout.
#pragma once

namespace quenby::ServerDataKey {

// The roots.
inline constexpr char Production[] = "Production";
// Changing the text of any of these words points the code at another place in the database, while
// the data stays under the old word.
inline constexpr char Test[] = "Test";

// Games.
inline constexpr char Morvane[] = "Morvane";
inline constexpr char ThreeCardPoker[] = "ThreeCardPoker";
inline constexpr char LetItRide[] = "LetItRide";
inline constexpr char OmahaPoker[] = "OmahaPoker";
inline constexpr char MisStud[] = "MisStud";
inline constexpr char VideoPoker[] = "VideoPoker";
inline constexpr char CaribbeanStud[] = "CaribbeanStud";
inline constexpr char UltimateTexasHoldem[] = "UltimateTexasHoldem";
inline constexpr char ThreeCardHoldem[] = "ThreeCardHoldem";
inline constexpr char BanLuck[] = "BanLuck";
inline constexpr char HighCardFlush[] = "HighCardFlush";
inline constexpr char HighLow[] = "HighLow";
inline constexpr char CrazyFour[] = "CrazyFour";
inline constexpr char Blackjack[] = "Blackjack";
// A word of its own, apart from UltimateTexasHoldem above; the two name different nodes.
inline constexpr char TexasHoldem[] = "TexasHoldem";
// Name and text share this spelling. The text is part of the path, so correcting it here alone
// would lose sight of the data stored under it.
inline constexpr char Spanih21[] = "Spanih21";
inline constexpr char CaribbeanBlackjack[] = "CaribbeanBlackjack";
inline constexpr char LuckyLadyBlackjack[] = "LuckyLadyBlackjack";
inline constexpr char BonusSix[] = "BonusSix";
inline constexpr char PokerBo[] = "PokerBo";
inline constexpr char Baccarat[] = "Baccarat";

// The jackpot.
inline constexpr char Jackpot[] = "Jackpot";
// The words from here to Price are general and carry no parent, so a path has to supply the words
// that go before them.
inline constexpr char Current[] = "Current";
inline constexpr char Overall[] = "Overall";
inline constexpr char Max[] = "Max";
inline constexpr char Min[] = "Min";
inline constexpr char Price[] = "Price";
inline constexpr char EnableLiveJackpot[] = "EnableLiveJackpot";

// Configuration.
inline constexpr char Config[] = "Config";
// RemoteConfig reads this under Config as a whole number and compares it with the stored one only
// for being different.
inline constexpr char ConfigVersion[] = "ConfigVersion";
// AdConfig, AdReward and AdRewardTypeConfig are separate words. All of these constants have much
// the same type, so the compiler does not notice when one is used for another.
inline constexpr char AdConfig[] = "AdConfig";
inline constexpr char AdsInterval[] = "AdsInterval";
inline constexpr char RateShowAdsOnLose[] = "RateShowAdsOnLose";
// RemoteConfig reads this under Config as a whole number, and only 1 turns the switch on.
inline constexpr char QuenbyShowUlti[] = "QuenbyShowUlti";
inline constexpr char TriggerRate[] = "TriggerRate";
// This word and the next two differ only in part of the name, so check which one a path needs.
inline constexpr char IsolateNewGame[] = "IsolateNewGame";
inline constexpr char IsolateNewGameVersion[] = "IsolateNewGameVersion";
inline constexpr char IsolateCurrentNewGame[] = "IsolateCurrentNewGame";
inline constexpr char PaigowPokerConfig[] = "PaigowPokerConfig";
inline constexpr char HousewayName[] = "HousewayName";
inline constexpr char UseOnlineConfig[] = "UseOnlineConfig";
inline constexpr char AdReward[] = "AdReward";
inline constexpr char AdRewardWinInterval[] = "AdRewardWinInterval";
inline constexpr char AdRewardTypeConfig[] = "AdRewardTypeConfig";

// Accounts.
inline constexpr char User[] = "User";
inline constexpr char Count[] = "Count";
inline constexpr char Info[] = "Info";
inline constexpr char Basic[] = "Basic";
inline constexpr char Security[] = "Security";
inline constexpr char Mapper[] = "Mapper";
inline constexpr char UserID[] = "UserID";
inline constexpr char UserName[] = "UserName";
// Written with a capital W, in the text as well as in the name.
inline constexpr char PassWord[] = "PassWord";
inline constexpr char Email[] = "Email";
inline constexpr char NickName[] = "NickName";
inline constexpr char Money[] = "Money";
inline constexpr char HighestMoney[] = "HighestMoney";
inline constexpr char LastSeen[] = "LastSeen";
inline constexpr char JoinDate[] = "JoinDate";
inline constexpr char PhotoID[] = "PhotoID";
inline constexpr char UserPhoto[] = "UserPhoto";
// Not the same word as ConfigVersion, which is the one that the version check reads.
inline constexpr char Version[] = "Version";

}  // namespace quenby::ServerDataKey
