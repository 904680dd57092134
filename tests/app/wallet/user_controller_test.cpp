/*
 * Checks how the wallet loads, changes and saves its chips, using the one UserController on a
 * newly installed Store. A test writes the stored figures, reloads the controller as a start of
 * the app would, then compares the money with the bankroll, which is the part of it in play; the
 * rest is the reserve. Values have to be in the store before the reload, since that is when the
 * controller reads them.
 */
#include "app/wallet/user_controller.h"

#include <gtest/gtest.h>

#include "app/store/my_player_data_saver.h"
#include "engine/core/store.h"

namespace quenby {
namespace {

namespace Key = PlayerPrefKey;

// Store and controller are shared by the whole process, so each test resets them both before and
// after itself.
class Wallet : public testing::Test {
 protected:
  Wallet() { StartAfresh(); }
  ~Wallet() override { StartAfresh(); }

  // The new store has to be in place before the reload, or the controller would load the previous
  // test's figures.
  static void StartAfresh() {
    Store::Install(std::make_unique<Store>());
    UserController::Reload();
  }

  static void Launch(const char* money, const char* bankroll) {
    MyPlayerDataSaver::SetString(Key::UserMoney, money);
    MyPlayerDataSaver::SetString(Key::UserBankRoll, bankroll);
    UserController::Reload();
  }

  // This is bound before the constructor's body runs and is used across every Reload, so Reload
  // has to refill the same object, not replace it.
  UserController& wallet = UserController::GetInstance();
};

// Money of 102 beside a bankroll of 101.5 is the same amount rounded, so the bankroll's exact
// figure wins; the 20-digit pair is the same case. A bankroll of -2 is replaced by the whole 900,
// and a wallet with nothing usable starts at 2345.
TEST_F(Wallet, LoadsWhatWasStoredOrSomethingPlayable) {
  const struct {
    const char* storedMoney;
    const char* storedBankroll;
    Decimal money;
    Decimal bankroll;
  } cases[] = {{"10000", "2500", 10'000, 2500},
               {"102", "101.5", 101.5_m, 101.5_m},
               {"0", "0", 2345, 2345},
               {"900", "-2", 900, 900},
               {"lots", "", 2345, 2345},
               {"12345678901234567890", "12345678901234567890.5", 12345678901234567890.5_m,
                12345678901234567890.5_m}};
  for (const auto& [storedMoney, storedBankroll, money, bankroll] : cases) {
    Launch(storedMoney, storedBankroll);
    EXPECT_EQ(wallet.BankRoll(), bankroll);
    // The reserve comes back too, so an early bet destroys nothing.
    wallet.Debit(100);
    EXPECT_EQ(wallet.Money(), money - 100);
    wallet.ReleaseReserve();
    // With 10,000 and 2,500 stored, the debit leaves 9,900 in all, and releasing the reserve puts
    // all of it into the bankroll.
    EXPECT_EQ(wallet.BankRoll(), money - 100);
  }
}

TEST_F(Wallet, MakesNoChipsOutOfRoundingAcrossALaunch) {
  Launch("102", "101.5");
  // Taking 101.5 from 102 would otherwise release half a chip that was never won.
  EXPECT_FALSE(wallet.ReleaseReserve());
}

TEST_F(Wallet, ReadsTheIntsOfOldVersions) {
  Store::GetInstance().SetInt(Key::UserMoney, 5000);
  Store::GetInstance().SetInt(Key::UserLastBet, 70);
  UserController::Reload();
  EXPECT_EQ(wallet.Money(), 5000);
  EXPECT_EQ(wallet.LastBet(), 70);
  // The reload also rewrites the int as text, since a string read of a key holding an int gives
  // only the default.
  EXPECT_EQ(MyPlayerDataSaver::GetString(Key::UserMoney), "5000");
}

// On 3,000,000,000 a gain of 50,000,000 counts for 95%, but one of 100,000,000 counts in full. The
// share kept falls as the money grows, down to 88% at 10^19, and losses are never damped.
TEST_F(Wallet, DampsOnlyGainsThatAreLargeYetSmallBesideTheMoney) {
  const struct {
    Decimal before, gain, kept;
  } cases[] = {{3'000'000'000, 50'000'000, 47'500'000},
               {3'000'000'000, 100'000'000, 100'000'000},
               {2'000'000'000, 1'000'000, 1'000'000},
               {900'000'000, 2'000'000, 2'000'000},
               {3'000'000'000, -50'000'000, -50'000'000},
               {Decimal::Pow10(13), 100'000'000, 93'000'000},
               {Decimal::Pow10(16), 10'000'000'000, 9'000'000'000},
               {Decimal::Pow10(19), Decimal::Pow10(14), 88 * Decimal::Pow10(12)}};
  for (const auto& [before, gain, kept] : cases) {
    Launch(before.ToString().c_str(), before.ToString().c_str());
    wallet.Credit(gain);
    EXPECT_EQ(wallet.Money() - before, kept);
    // The bankroll takes the whole gain, so it can end up above the money.
    EXPECT_EQ(wallet.BankRoll() - before, gain);
  }
  Launch("3000000000", "3000000000");
  wallet.Credit(50'000'000);
  wallet.Debit(100);
  // The debit leaves the bankroll at 3,049,999,900, which is 2,499,900 above the damped money of
  // 3,047,500,000. That gap counts as a new gain, and 95% of it, 2,374,905, is added.
  EXPECT_EQ(wallet.Money(), 3'049'874'905);
}

TEST_F(Wallet, KeepsToItsCapAndFloors) {
  wallet.SetBankRoll(3 * Decimal::Pow10(27));
  EXPECT_EQ(wallet.BankRoll(), UserController::CAP);
  EXPECT_EQ(wallet.HighestMoney(), UserController::CAP);
  wallet.SetBankRoll(-3000);
  // Setting a bankroll does not stop at zero; it is UpdateMoney below that lifts the money back to
  // 0.
  EXPECT_EQ(wallet.Money(), -3000);
  wallet.SetBankRoll(-34'567);
  wallet.UpdateMoney();
  EXPECT_EQ(wallet.Money(), 0);
  wallet.Debit(1);
  wallet.UpdateMoney();
  EXPECT_EQ(wallet.BankRoll(), 2345);
}

TEST_F(Wallet, RemembersUsableLastBets) {
  wallet.SetLastBet(0, 0);
  wallet.SetLastBet(3, -5);
  wallet.SetLastBet(9, 12.5_m);
  UserController::Reload();
  // The reload makes these reads come from the store. The bets of 0 and -5 give way to the
  // defaults 44 and 1, while 12.5 keeps its half chip.
  EXPECT_EQ(wallet.LastBet(), 44);
  EXPECT_EQ(wallet.LastBet(3), 1);
  EXPECT_EQ(wallet.LastBet(9), 12.5_m);
}

TEST_F(Wallet, ReadsNoMoreFromTheStoreThanAWalletHoldsOrATableStakes) {
  const std::string digits34 = "1234567890123456789012345678901234";
  MyPlayerDataSaver::SetString(Key::HighestUserMoney, digits34);
  Launch(digits34.c_str(), digits34.c_str());
  EXPECT_EQ(wallet.Money(), UserController::CAP);
  EXPECT_EQ(wallet.BankRoll(), UserController::CAP);
  EXPECT_EQ(wallet.HighestMoney(), UserController::CAP);

  // A last bet is limited by the highest money, not the present one: 8000 stands with 5000 in hand
  // because 9000 was once reached. Large wallets get some room above that, as a damped gain can
  // leave the bankroll higher than the recorded money.
  const struct {
    const char* money;
    const char* highest;
    std::string lastBet;
    Decimal read;
  } cases[] = {{"5000", "5000", digits34, 5000},
               {"5000", "5000", "5001", 5000},
               {"5000", "9000", "8000", 8000},
               {"100", "3000000000", "3050000000", 3050000000},
               {"5000", "5000", "70", 70}};
  for (const auto& [money, highest, lastBet, read] : cases) {
    // This has to replace the 34-digit figure from above, which would leave the bets limited only
    // by the cap.
    MyPlayerDataSaver::SetString(Key::HighestUserMoney, highest);
    for (const auto key : {Key::UserLastBet, Key::UserLastBet7}) {
      MyPlayerDataSaver::SetString(key, lastBet);
    }
    Launch(money, money);
    EXPECT_EQ(wallet.LastBet(), read) << lastBet;
    EXPECT_EQ(wallet.LastBet(7), read) << lastBet;
  }
}

TEST_F(Wallet, KeepsTheBestHandOfEachGame) {
  wallet.LogHighestHand({4, 5}, 102, GameType::MORVANE);
  wallet.LogHighestHand({0, 1}, 114, GameType::MORVANE);
  wallet.LogHighestHand({8, 9}, 103, GameType::MORVANE);
  wallet.LogLowestHand({4, 5}, 102, GameType::STUD5);
  wallet.LogLowestHand({16, 17}, 105, GameType::STUD5);
  EXPECT_EQ(MyPlayerDataSaver::GetInt("Texas Hold'em BonusPokerHighestHandRank"), 114);
  // The cards are replaced together with the rank, so this one comes from the hand worth 114, and
  // the later 103 changes neither.
  EXPECT_EQ(MyPlayerDataSaver::GetInt("Texas Hold'em BonusPokerHighestHandCard1"), 1);
  EXPECT_EQ(MyPlayerDataSaver::GetInt("Five Card StudPokerLowestHandRank"), 102);
}

}  // namespace
}  // namespace quenby
