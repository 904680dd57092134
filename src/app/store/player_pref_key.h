// The names under which everything is stored. Players' devices hold these strings, misspellings
// included, so none may change. Many are joined with a game's name or an index to make a key.
#pragma once

namespace quenby::PlayerPrefKey {

// Adverts and sound.
inline constexpr char AdsInterval[] = "AdsInterval";
// ID is in capitals here, as in UserID and IsolateNewGameItemID. A spelling that differs only in
// case is another string.
inline constexpr char AdsPriorityProviderID[] = "AdsPriorityProviderID";
inline constexpr char RateShowAdsOnLose[] = "RateShowAdsOnLose";
inline constexpr char BgmList[] = "BgmList";
// This name, IsBackgroundSoundPlaying and IsOverallSoundPlaying are three entries. Writing one
// leaves the others as they were, so code that needs them to agree has to write each.
inline constexpr char IsSoundPlaying[] = "IsSoundPlaying";
inline constexpr char IsBackgroundSoundPlaying[] = "IsBackgroundSoundPlaying";
inline constexpr char IsOverallSoundPlaying[] = "IsOverallSoundPlaying";
inline constexpr char PlayerLanguage[] = "PlayerLanguage";

// The wallet.
inline constexpr char UserMoney[] = "UserMoney";
inline constexpr char UserBankRoll[] = "UserBankRoll";
// The store draws no link between names: a larger UserMoney does not raise this entry, which has
// to be written as a value of its own.
inline constexpr char HighestUserMoney[] = "HighestUserMoney";
inline constexpr char UserChipFromFree[] = "UserChipFromFree";
// The bare name is an entry beside the numbered ones, which run from 1 to 9 with no 0. Joining it
// with the index 1 gives UserLastBet1, the same string as the next constant, so a joined key and a
// constant can reach one entry.
inline constexpr char UserLastBet[] = "UserLastBet";
inline constexpr char UserLastBet1[] = "UserLastBet1";
inline constexpr char UserLastBet2[] = "UserLastBet2";
inline constexpr char UserLastBet3[] = "UserLastBet3";
inline constexpr char UserLastBet4[] = "UserLastBet4";
inline constexpr char UserLastBet5[] = "UserLastBet5";
inline constexpr char UserLastBet6[] = "UserLastBet6";
inline constexpr char UserLastBet7[] = "UserLastBet7";
inline constexpr char UserLastBet8[] = "UserLastBet8";
inline constexpr char UserLastBet9[] = "UserLastBet9";
inline constexpr char UserRefillMoneyCount[] = "UserRefillMoneyCount";
inline constexpr char CustomCardBackName[] = "CustomCardBackName";
// UserLastBet joined with PaiGow gives exactly this string, while Paigow with a small g gives a
// different one.
inline constexpr char UserLastBetPaiGow[] = "UserLastBetPaiGow";

// Versions, notices and best hands.
inline constexpr char BanLuckComputerSpeed[] = "BanLuckComputerSpeed";
inline constexpr char AppVersionCode[] = "AppVersionCode";
inline constexpr char ConfigVersion[] = "ConfigVersion";
// The capital G in the middle belongs to the stored name. IsBackgroundSoundPlaying has a small
// one, so neither can be built from the other by adding words.
inline constexpr char BackGroundSound[] = "BackGroundSound";
// The constant says Update but the string says Open, so a search of saved data has to look for
// FirstTimeOpenGame. Renaming the constant leaves saved data readable; changing the string to
// match it would make existing entries read as absent.
inline constexpr char FirstTimeUpdateGame[] = "FirstTimeOpenGame";
inline constexpr char DidShowMoreGameGuide[] = "DidShowMoreGameGuide";
inline constexpr char DidPlayNewGame[] = "DidPlayNewGame";
inline constexpr char DidPlayOtherGame[] = "DidPlayOtherGame";
inline constexpr char LastTimeShowMoreGame[] = "LastTimeShowMoreGame";
inline constexpr char ReportHighestHandRank[] = "ReportHighestHandRank";
// Rank and card have separate names, here without a number and below with 1, 2 and 3. Storing both
// takes two writes with the same suffix, or the rank of one entry would be paired with the card of
// another.
inline constexpr char PokerHighestHandRank[] = "PokerHighestHandRank";
inline constexpr char PokerHighestHandCard[] = "PokerHighestHandCard";
inline constexpr char PokerHighestHandRank1[] = "PokerHighestHandRank1";
inline constexpr char PokerHighestHandCard1[] = "PokerHighestHandCard1";
inline constexpr char PokerHighestHandRank2[] = "PokerHighestHandRank2";
inline constexpr char PokerHighestHandCard2[] = "PokerHighestHandCard2";
inline constexpr char PokerHighestHandRank3[] = "PokerHighestHandRank3";
inline constexpr char PokerHighestHandCard3[] = "PokerHighestHandCard3";
// The lowest hand has no numbered names like those of the highest. Read with GetInt, an absent
// entry gives 0 unless the caller names another default, and 0 is below every positive rank, so a
// search for a minimum has to tell no entry from a real one.
inline constexpr char PokerLowestHandRank[] = "PokerLowestHandRank";
inline constexpr char PokerLowestHandCard[] = "PokerLowestHandCard";
// A separate entry from DidPlayNewGame above, which differs only by its prefix.
inline constexpr char PlayNewGame[] = "PlayNewGame";

// Poker against the computer.
inline constexpr char Stud5Stake[] = "Stud5Stake";
inline constexpr char Stud5PlayerCount[] = "Stud5PlayerCount";
inline constexpr char Stud5TimeDuration[] = "Stud5TimeDuration";
inline constexpr char Stud5Variants[] = "Stud5Variants";
// The prefix keeps the stake, player count and time of each poker game apart. The sets do not
// match in full: there is no MaxRaise for Stud5, and AiLevel appears for TexasHoldem alone, so a
// key put together from a prefix and an ending may have no constant here.
inline constexpr char OmahaPokerPlayerCount[] = "OmahaPokerPlayerCount";
inline constexpr char OmahaPokerTimeDuration[] = "OmahaPokerTimeDuration";
inline constexpr char OmahaPokerStake[] = "OmahaPokerStake";
inline constexpr char OmahaPokerMaxRaise[] = "OmahaPokerMaxRaise";
inline constexpr char TexasHoldemStake[] = "TexasHoldemStake";
inline constexpr char TexasHoldemPlayerCount[] = "TexasHoldemPlayerCount";
inline constexpr char TexasHoldemTimeDuration[] = "TexasHoldemTimeDuration";
inline constexpr char TexasHoldemAiLevel[] = "TexasHoldemAiLevel";
inline constexpr char TexasHoldemMaxRaise[] = "TexasHoldemMaxRaise";

// The blackjack trainer.
inline constexpr char BlackjackTrainerDecksSetting[] = "BlackjackTrainerDecksSetting";
// The trainer's rules are stored apart from the table's. This and BlackjackHit17 are two entries,
// so changing one leaves the other alone.
inline constexpr char BlackjackTrainerHit17Setting[] = "BlackjackTrainerHit17Setting";
inline constexpr char BlackjackTrainerDoubleSetting[] = "BlackjackTrainerDoubleSetting";
inline constexpr char BlackjackTrainerSurrenderSetting[] = "BlackjackTrainerSurrenderSetting";
inline constexpr char BlackjackTrainerPeekSetting[] = "BlackjackTrainerPeekSetting";
// A stored index can outlast the list it points into, so its reader has to bound it.
// MyPlayerDataSaver::GetIndex does so when given the length of the list.
inline constexpr char BlackjackTrainerStatIndex[] = "BlackjackTrainerStatIndex";

// Dice, slots, the rate prompt and the account.
inline constexpr char SicboLastBet[] = "SicboLastBet";
// Spelt LasBet in both the constant and the string, unlike SicboLastBet above. A key pieced
// together from PokerBo and LastBet would miss this entry.
inline constexpr char PokerBoLasBet[] = "PokerBoLasBet";
inline constexpr char SlotMachineLastTimeReceiveFreeTicket[] =
    "SlotMachineLastTimeReceiveFreeTicket";
// The count and the time above are separate entries, and a write to one does not touch the other.
// Setting both before the next save puts them in the same flush.
inline constexpr char SlotMachineTicketCount[] = "SlotMachineTicketCount";
inline constexpr char LastTimeCheckStats[] = "LastTimeCheckStats";
inline constexpr char BaccaratDrawOption[] = "BaccaratDrawOption";
inline constexpr char CountRequestShowRatePanel[] = "CountRequestShowRatePanel";
inline constexpr char LastTimeShowRatePanel[] = "LastTimeShowRatePanel";
inline constexpr char DidRate[] = "DidRate";
inline constexpr char UserID[] = "UserID";
inline constexpr char UserPhotoVersion[] = "UserPhotoVersion";
inline constexpr char UserPhotoConfigCount[] = "UserPhotoConfigCount";

// Blackjack tables.
inline constexpr char Spanish21DeckCount[] = "Spanish21DeckCount";
inline constexpr char Spanish21RedoubleCount[] = "Spanish21RedoubleCount";
// This string is also the start of the next one, so joining it with Down reaches that entry and
// not a new one.
inline constexpr char Spanish21EnableMatchDealer[] = "Spanish21EnableMatchDealer";
inline constexpr char Spanish21EnableMatchDealerDown[] = "Spanish21EnableMatchDealerDown";
// Alway, without an s, is the stored spelling here and in BlackjackAlwayShowDealerCard. A key
// spelt with Always would find nothing and read as its default.
inline constexpr char Spanish21AlwayShowDealerCard[] = "Spanish21AlwayShowDealerCard";
inline constexpr char Spanish21FreeSplit10s[] = "Spanish21FreeSplit10s";
inline constexpr char Spanish21Hit17[] = "Spanish21Hit17";
inline constexpr char Spanish21ShuffleMode[] = "Spanish21ShuffleMode";
inline constexpr char Spanish21SplitAny10[] = "Spanish21SplitAny10";
inline constexpr char Spanish21AcePlus[] = "Spanish21AcePlus";
inline constexpr char Spanish21DoubleRescue[] = "Spanish21DoubleRescue";
inline constexpr char Spanish21Bonus16[] = "Spanish21Bonus16";
// The small b in Thebust is part of the string.
inline constexpr char Spanish21BetThebust[] = "Spanish21BetThebust";
inline constexpr char BlackjackDoubleAfterSplit[] = "BlackjackDoubleAfterSplit";
// From here to BlackjackShuffleMode the endings repeat those of Spanish21 names above, so the two
// kinds of table keep their own values. A key built from the wrong prefix would still be a valid
// name and would change the other table's rule.
inline constexpr char BlackjackDeckCount[] = "BlackjackDeckCount";
inline constexpr char BlackjackRedoubleCount[] = "BlackjackRedoubleCount";
inline constexpr char BlackjackEnableMatchDealer[] = "BlackjackEnableMatchDealer";
inline constexpr char BlackjackEnableMatchDealerDown[] = "BlackjackEnableMatchDealerDown";
inline constexpr char BlackjackAlwayShowDealerCard[] = "BlackjackAlwayShowDealerCard";
inline constexpr char BlackjackHit17[] = "BlackjackHit17";
inline constexpr char BlackjackShuffleMode[] = "BlackjackShuffleMode";
inline constexpr char MatchTheDealerSideBetTable[] = "MatchTheDealerSideBetTable";
inline constexpr char Bonus16SideBetTable[] = "Bonus16SideBetTable";
inline constexpr char BlackjackPayOutOption[] = "BlackjackPayOutOption";
// SideBetAnyPair below has the same words in another order and is a second entry. Only this one
// ends in Table.
inline constexpr char AnyPairSideBetTable[] = "AnyPairSideBetTable";
inline constexpr char SideBet213[] = "SideBet213";
inline constexpr char PauseBetweenHands[] = "PauseBetweenHands";
inline constexpr char SideBetHot3[] = "SideBetHot3";
inline constexpr char SideBetPush22[] = "SideBetPush22";
inline constexpr char SideBetAnyPair[] = "SideBetAnyPair";

// Poker against the dealer.
inline constexpr char ThreeCardRummyPairPlusOption[] = "ThreeCardRummyPairPlusOption";
inline constexpr char ThreeCardRummyBonusOption[] = "ThreeCardRummyBonusOption";
inline constexpr char HighCardFlushSettingFlushBet[] = "HighCardFlushSettingFlushBet";
// The pay table is stored apart from the bet in HighCardFlushSettingFlushBet, so a change to the
// bet's entry leaves the chosen table stored. The straight flush names below are split in the same
// way.
inline constexpr char HighCardFlushSettingFlushPayTable[] = "HighCardFlushSettingFlushPayTable";
inline constexpr char HighCardFlushSettingStraightFlushPayTable[] =
    "HighCardFlushSettingStraightFlushPayTable";
inline constexpr char HighCardFlushSettingStraightFlushBet[] =
    "HighCardFlushSettingStraightFlushBet";
inline constexpr char HighCardFlushSettingShowCardAfterFold[] =
    "HighCardFlushSettingShowCardAfterFold";
inline constexpr char HighCardFlushSettingAllOrNothing[] = "HighCardFlushSettingAllOrNothing";
inline constexpr char HighCardFlushSettingSecondChance[] = "HighCardFlushSettingSecondChance";
inline constexpr char HighCardFlushSettingSameSuit[] = "HighCardFlushSettingSameSuit";
inline constexpr char NineCardBonusSettingFirst3[] = "NineCardBonusSettingFirst3";
inline constexpr char NineCardBonusSettingPlayer6[] = "NineCardBonusSettingPlayer6";
inline constexpr char NineCardBonusSettingBonus9[] = "NineCardBonusSettingBonus9";
inline constexpr char NineCardBonusSettingDifferentBet[] = "NineCardBonusSettingDifferentBet";
inline constexpr char UltimateTexasHoldemTripBetOption[] = "UltimateTexasHoldemTripBetOption";
inline constexpr char UltimateTexasHoldemHoleCardBonusOption[] =
    "UltimateTexasHoldemHoleCardBonusOption";
inline constexpr char UltimateTexasHoldemBadBeatBetOption[] = "UltimateTexasHoldemBadBeatBetOption";
inline constexpr char UltimateTexasHoldemTrainModeOption[] = "UltimateTexasHoldemTrainModeOption";
inline constexpr char UltimateTexasHoldemAucklandModeOption[] =
    "UltimateTexasHoldemAucklandModeOption";
inline constexpr char UltimateTexasHoldemShowHandOption[] = "UltimateTexasHoldemShowHandOption";
inline constexpr char UltimateTexasHoldemBadBeatPayTable[] = "UltimateTexasHoldemBadBeatPayTable";
inline constexpr char UltimateTexasHoldemTripPayTable[] = "UltimateTexasHoldemTripPayTable";
// A second Trip table beside UltimateTexasHoldemTripPayTable, while there is one
// UltimateTexasHoldemTripBetOption. A choice written under one table name leaves the other's in
// place.
inline constexpr char UltimateTexasHoldemTripDjWildPayTable[] =
    "UltimateTexasHoldemTripDjWildPayTable";
inline constexpr char UltimateTexasHoldemStatIndex[] = "UltimateTexasHoldemStatIndex";
// No game is named here, unlike in ThreeCardPokerSixCardOption. Used bare, it is one value for
// whichever tables read it.
inline constexpr char SixCardPayTable[] = "SixCardPayTable";
inline constexpr char HoleCardBonusPayTable[] = "HoleCardBonusPayTable";
inline constexpr char SideBetOnly[] = "SideBetOnly";
inline constexpr char PairPlusPayTable[] = "PairPlusPayTable";
inline constexpr char ThreeCardPokerPairPlusOption[] = "ThreeCardPokerPairPlusOption";
inline constexpr char ThreeCardPokerSixCardOption[] = "ThreeCardPokerSixCardOption";
inline constexpr char ThreeCardPokerPairSuitedOption[] = "ThreeCardPokerPairSuitedOption";
inline constexpr char ThreeCardPokerStraightUpOption[] = "ThreeCardPokerStraightUpOption";
inline constexpr char CrazyFourPokerSixCardOption[] = "CrazyFourPokerSixCardOption";
inline constexpr char CrazyFourPokerQueenUpOption[] = "CrazyFourPokerQueenUpOption";
inline constexpr char CrazyFourPokerShowCardAfterFoldOption[] =
    "CrazyFourPokerShowCardAfterFoldOption";
inline constexpr char CrissCrossPokerFiveCardBonusOption[] = "CrissCrossPokerFiveCardBonusOption";
inline constexpr char MisStudThreeCardOption[] = "MisStudThreeCardOption";
inline constexpr char MisStudAllOrNothingOption[] = "MisStudAllOrNothingOption";
inline constexpr char SixCardOption[] = "SixCardOption";
// Holds the same string as SixCardOption above, so used bare the two constants reach one entry and
// a write through either shows through both. Giving this one a string of its own would leave
// behind the choices saved under the shared name.
inline constexpr char LetItRideFiveCardOption[] = "SixCardOption";
inline constexpr char CaribbeanStudPowerPlayOption[] = "CaribbeanStudPowerPlayOption";
// Adding Table gives FourCardPokerAceUpTable below, and AceBaby follows the same pattern. Prime
// and PocketPair have no such partner here.
inline constexpr char FourCardPokerAceUp[] = "FourCardPokerAceUp";
inline constexpr char FourCardPokerAceBaby[] = "FourCardPokerAceBaby";
inline constexpr char FourCardPokerPrime[] = "FourCardPokerPrime";
inline constexpr char FourCardPokerPocketPair[] = "FourCardPokerPocketPair";
inline constexpr char FourCardPokerAceUpTable[] = "FourCardPokerAceUpTable";
inline constexpr char FourCardPokerAceBabyTable[] = "FourCardPokerAceBabyTable";

// Options that many tables share.
inline constexpr char ShowHandOption[] = "ShowHandOption";
// Bare, such a name holds one value for all its readers; joined with a game's name it holds that
// game's value. The two forms are different entries, so reader and writer must build the key in
// the same way.
inline constexpr char ThreeCardSideBetOption[] = "ThreeCardSideBetOption";
inline constexpr char ThreeCardTableOption[] = "ThreeCardTableOption";
inline constexpr char AutoStartGameOption[] = "AutoStartGameOption";
inline constexpr char EnableJackPotOption[] = "EnableJackPotOption";
inline constexpr char QueenUpSideBetOption[] = "QueenUpSideBetOption";
inline constexpr char ShowCardAfterFoldOption[] = "ShowCardAfterFoldOption";
inline constexpr char ShowHintOption[] = "ShowHintOption";
// The level is stored apart from the sound entries at the top of the list, so writing those does
// not lose it.
inline constexpr char BGMusicVolume[] = "BGMusicVolume";
inline constexpr char SFXVolume[] = "SFXVolume";
// MySceneManager::SceneOfGame reads this bare, as an int, when Spanish 21 is asked for, and takes
// 9 to mean Ban Luck. Code that stores a variant has to keep that number for Ban Luck, or the
// wrong table opens.
inline constexpr char GameVariantOption[] = "GameVariantOption";
// A separate entry from GameVariantOption; SceneOfGame does not consult it.
inline constexpr char CrossSceneVariant[] = "CrossSceneVariant";

// Pai Gow Poker.
inline constexpr char PaigowHouseWay[] = "PaigowHouseWay";
// Names in this group begin with either PaiGow or Paigow, so the case of the g cannot be assumed
// and has to be copied from the constant.
inline constexpr char PaiGowHouseWayNameUseOnlineConfig[] = "PaiGowHouseWayNameUseOnlineConfig";
inline constexpr char PaigowTrainModeRule[] = "PaigowTrainModeRule";
inline constexpr char PaigowCommissionOption[] = "PaigowCommissionOption";
inline constexpr char PaigowFortuneTable[] = "PaigowFortuneTable";
inline constexpr char PaigowFortuneSideBetOption[] = "PaigowFortuneSideBetOption";
inline constexpr char PaigowPushAceHighSideBetOption[] = "PaigowPushAceHighSideBetOption";
inline constexpr char PaiGowHouseWayTipsOption[] = "PaiGowHouseWayTipsOption";
// PaigowHouseWay, this name and PaiGowHouseWayNameUseOnlineConfig are three entries. The last
// begins with this one, while the first differs in the case of its g as well as in its length.
inline constexpr char PaiGowHouseWayName[] = "PaiGowHouseWayName";
inline constexpr char PaigowEmperorChallengeSideBetOption[] = "PaigowEmperorChallengeSideBetOption";
inline constexpr char PaigowJokoloSideBetOption[] = "PaigowJokoloSideBetOption";
inline constexpr char PaigowLucky8sSideBetOption[] = "PaigowLucky8sSideBetOption";
// Insurrance, with a double r, is the stored spelling, so a search for the usual one misses it.
inline constexpr char PaigowInsurranceSideBetOption[] = "PaigowInsurranceSideBetOption";
inline constexpr char Paigow12345SecondHighestStraightOption[] =
    "Paigow12345SecondHighestStraightOption";
// Its neighbour PaigowTrainModeRule has a small g, so the two do not share a prefix.
inline constexpr char PaiGowTrainModeOption[] = "PaiGowTrainModeOption";
inline constexpr char PaiGowPokerStatIndex[] = "PaiGowPokerStatIndex";

// Further table options.
inline constexpr char TexasHoldemShowSticker[] = "TexasHoldemShowSticker";
// A separate entry from PauseBetweenHands among the blackjack names. Joining TexasHoldem in front
// of that string gives this one.
inline constexpr char TexasHoldemPauseBetweenHands[] = "TexasHoldemPauseBetweenHands";
inline constexpr char MvBonusBetOption[] = "MvBonusBetOption";
inline constexpr char MvC5BetOption[] = "MvC5BetOption";
// This and OmahaHighLowMode begin with Omaha alone, not with the OmahaPoker of the stake and
// player count, so the longer prefix does not find all of the Omaha entries.
inline constexpr char OmahaPotLimitMode[] = "OmahaPotLimitMode";
inline constexpr char OmahaHighLowMode[] = "OmahaHighLowMode";
inline constexpr char SpeedPanelCurrentSpeed[] = "SpeedPanelCurrentSpeed";
inline constexpr char VideoPokerHandIndex[] = "VideoPokerHandIndex";
inline constexpr char VideoPokerBetCount[] = "VideoPokerBetCount";

// A single-game edition's list of other games.
inline constexpr char IsolateLastTimeCheckNewGame[] = "IsolateLastTimeCheckNewGame";
// Local and Server are two entries: storing a newer Server version leaves this one as it was, and
// the difference can be seen until this one is written too.
inline constexpr char IsolateNewGameVersionLocal[] = "IsolateNewGameVersionLocal";
inline constexpr char IsolateNewGameVersionServer[] = "IsolateNewGameVersionServer";
inline constexpr char IsolateNewGameItemID[] = "IsolateNewGameItemID";
// An entry in its own right and also the start of the four strings that follow. Joined with Name
// or ID it gives theirs exactly, so such an ending cannot be used for anything else.
inline constexpr char IsolateNewGameItemInfo[] = "IsolateNewGameItemInfo";
inline constexpr char IsolateNewGameItemInfoName[] = "IsolateNewGameItemInfoName";
inline constexpr char IsolateNewGameItemInfoGameStoreUrl[] = "IsolateNewGameItemInfoGameStoreUrl";
inline constexpr char IsolateNewGameItemInfoID[] = "IsolateNewGameItemInfoID";
// The constant ends in Path but the string in Url. A key built from IsolateNewGameItemInfo and
// AvatarPath would therefore miss what is stored here.
inline constexpr char IsolateNewGameItemInfoAvatarPath[] = "IsolateNewGameItemInfoAvatarUrl";
inline constexpr char IsolateNewGameIconPath[] = "IsolateNewGameIconPath";

// Rewards, the jackpot and the bankroll.
inline constexpr char RewardAdsWatchType[] = "RewardAdsWatchType";
inline constexpr char WinAdRewardInterval[] = "WinAdRewardInterval";
inline constexpr char RewardAdsWatchCount[] = "RewardAdsWatchCount";
inline constexpr char JackpotLocalValue[] = "JackpotLocalValue";
inline constexpr char AskBankrollGameStartOption[] = "AskBankrollGameStartOption";
// The option and BankrollUserFixedAmount are separate entries, so an amount stays stored when the
// option changes.
inline constexpr char BankrollUserOption[] = "BankrollUserOption";
inline constexpr char BankrollUserFixedAmount[] = "BankrollUserFixedAmount";

}  // namespace quenby::PlayerPrefKey
