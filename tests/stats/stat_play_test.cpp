// What a page reads after real hands at a table: each hand counted once, and no figure larger
// than the hands that it is a part of.
#include <gmock/gmock.h>

#include <algorithm>

#include "cards/card_text.h"
#include "stats/pages/stat_pages.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum GameType;
using testing::IsSupersetOf;
using Texts = std::vector<std::string>;

Texts FiguresIn(const StatRows& rows) {
  Texts texts;
  for (const StatRow& row : rows) {
    const bool isRatio = row.kind == StatRow::Kind::Ratio;
    if (!isRatio && row.kind != StatRow::Kind::Number && row.kind != StatRow::Kind::Money) continue;
    const std::string figure = isRatio ? row.RatioText() : row.value.ToString();
    texts.push_back(row.label + (row.label.ends_with(' ') ? "" : " ") + figure);
  }
  return texts;
}

Texts FiguresOf(GameType game) {
  return FiguresIn(StatPages::MultiGame(game));
}

// The page of the game's own edition.
Texts SingleGameFiguresOf(GameType game) {
  return FiguresIn(StatPages::SingleGame(game));
}

// The table's own window, over all its variants and all time.
Texts DetailFiguresOf(GameType game) {
  return FiguresIn(
      StatPages::Detail(game, StatPages::ALL_VARIANTS, StatReporterTimeRange::AllTime));
}

// The Free Bet tab of the Spanish 21 window.
Texts FreeBetFiguresOf(GameType game) {
  return FiguresIn(StatPages::Detail(game, 1, StatReporterTimeRange::AllTime));
}

struct Played {
  const char* what;
  const char* scene;
  GameType game;
  std::function<void(lab::Driver&)> play;
  Texts rows;
  Texts (*page)(GameType) = FiguresOf;
};

// Clubs three start cards, diamonds and hearts two, spades none; then the eighth heart wins.
const std::vector<int> HEARTS_WIN{5,  6,  7,  9,  10, 11, 13, 15, 4, 19,
                                  17, 23, 14, 27, 31, 8,  35, 39, 43};

void BackHorses(lab::Driver& app, const std::vector<std::string>& sliders) {
  app.Cards(HEARTS_WIN);
  app.Play({"deal", "skip", "startBet", "multiTab"});
  for (const std::string& slider : sliders) app.Slide(slider, 0.2);
  app.Play({"okBet"});
}

TEST(StatisticsOfPlay, EachHandCountsOnceAndNoPartPassesItsWhole) {
  const Played cases[] = {
      {"a surrender loses half the ante",
       "CasinoWar",
       WAR,
       [](lab::Driver& app) {
         app.Cards(Ids("9d 9c"));
         app.Play({"chip3", "ok", "noBet", "surrender"});
       },
       {"Hands: 1/1", "Wins: 0/1", "Losses: 1/1", "Surrender: 1/1", "Tie: 1/1"}},
      {"a war that ties again",
       "CasinoWar",
       WAR,
       [](lab::Driver& app) {
         app.Cards(Ids("7s 7h"));
         app.Play({"chip3", "ok", "noBet"});
         app.Cards(Ids("5s 5h"));
         app.Play({"war"});
       },
       {"Hands: 1/1", "Wins: 1/1", "Losses: 0/1", "Surrender: 0/1", "Tie: 1/1"}},
      {"a blackjack hand surrendered",
       "BlackJack",
       BLACKJACK,
       [](lab::Driver& app) {
         app.Cards(Ids("Ks 6h Td Ks"));
         app.Play({"chip3", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "surrender"});
       },
       {"Hands: 1/1", "Wins: 0/1", "Losses: 1/1", "Push: 0/1"}},
      {"a Lucky Lady hand surrendered",
       "LuckyLadyBlackjack",
       LUCKY_LADY_BLACKJACK,
       [](lab::Driver& app) {
         app.Cards(Ids("Ks 6h Td Ks"));
         app.Play({"chip3", "ok", "noBet", "surrender"});
       },
       {"Hands: 1/1", "Wins: 0/1", "Losses: 1/1", "Push: 0/1"}},
      {"a Ban-Luck in the banker's hand",
       "BanLuck",
       BAN_LUCK,
       [](lab::Driver& app) {
         app.Cards(Ids("Ah Kc Ts 8s As Kd Kh 6h 5c 5d 2c 4c 2d 3d 4d 2h 3h"));
         app.Play({"ok"});
       },
       {"Ban-Luck: 1/5", "Ban-Ban: 0/5", "Busted: 0/5"}},
      {"three horses lose",
       "HorseRace",
       HORSE_RACE,
       [](lab::Driver& app) {
         BackHorses(app, {"slider", "slider#2", "slider#3"});
       },
       {"Hands: 1/1", "Wins: 0/1", "Losses: 1/1"}},
      {"one horse of four wins",
       "HorseRace",
       HORSE_RACE,
       [](lab::Driver& app) {
         BackHorses(app, {"slider", "slider#2", "slider#3", "slider#4"});
       },
       {"Hands: 1/1", "Wins: 1/1", "Losses: 0/1"}},
      {"a tie and a Banker's coup",
       "Baccarat",
       BACCARAT,
       [](lab::Driver& app) {
         for (const char* coup : {"4s 3d 5h Kc 2s", "8s Kd 9h Tc"}) {
           app.Cards(Ids(coup));
           app.Play({"deal"});
           app.Settle();
           while (app.CanTap("draw")) {
             app.Play({"draw"});
             app.Settle();
           }
         }
       },
       {"Hands: 2/2", "Wins: 0/2", "Losses: 1/2", "Tie: 1/2"}},
      {"a spread won and consecutive cards",
       "RedDog",
       RED_DOG,
       [](lab::Driver& app) {
         // A king and an eight leave four ranks between them.
         app.Cards(Ids("Ks 8s Js"));
         app.Play({"chip2", "deal", "noRaise"});
         app.Settle();
         app.Cards(Ids("Ks Qs"));
         app.Play({"chip2", "deal"});
       },
       {"Hands: 2/2", "Wins: 1/2", "Losses: 0/2", "Push: 1/2", "4+ spread win 1/2",
        "3 spread win 0/2", "3 cards match 0/2"}},
      {"each Roulette Poker bet is a hand of its own",
       "PokerBo",
       POKER_Bo,
       [](lab::Driver& app) {
         // A straight in four hearts: Hearts wins, Two Pair loses.
         app.Cards(Ids("Kh Qh Jh Th Ad"));
         app.Play({"chip2", "hearts", "twopair"});
         app.Settle();
         app.Play({"deal"});
       },
       {"Bets: 2", "Wins: 1/2", "Losses: 1/2"},
       SingleGameFiguresOf},
      {"a Caribbean Stud fold, then a hand raised",
       "StudPoker",
       CARIBEAN_POKER,
       [](lab::Driver& app) {
         app.Play({"chip2", "ok", "noBet", "noBet", "fold"});
         app.Settle();
         app.Play({"rebet", "bet"});
       },
       // Folds of all hands, then folds against the hands played out.
       {"Hands: 2/2", "Folded: 1/2", "Folded: 1/1"}},
      {"a Sic Bo roll that pays one bet of two",
       "Sicbo",
       SICBO,
       [](lab::Driver& app) {
         app.Play({"chip2", "big", "big", "chip1", "total12"});
         app.Settle();
         app.Cards({6, 5, 4});
         app.Play({"start"});
       },
       // Big's 20 comes back with 20 more; the 5 on twelve is lost.
       {"Hands: 1", "Biggest Bet: 25", "Biggest Win: 40"}},
      {"a right guess and a wrong one are two hands",
       "HiLo",
       HIGH_LOW,
       [](lab::Driver& app) {
         // The king is put aside for the two, and the two is never beaten by a lower card.
         app.Cards(Ids("7s Ks 2s"));
         app.Play({"chip3", "deal", "higher", "lower"});
       },
       {"Hands: 2/2", "Wins: 1/2", "Losses: 1/2"}},
      {"a Three Card Rummy fold is neither won nor lost",
       "ThreeCardRummy",
       THREE_CARD_RUMMY,
       [](lab::Driver& app) {
         app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "fold"});
       },
       {"Hands: 1/1", "Wins: 0/1", "Losses: 0/1", "Push: 0/1"}},
      {"a Bonus Six fold is a hand lost",
       "BonusSix",
       BONUS_SIX,
       [](lab::Driver& app) {
         app.Cards(Ids("5s 5c 9d  2h Jd Kc"));
         app.Play({"chip2", "deal", "noBet", "fold"});
       },
       {"Hands: 1/1", "Wins: 0/1", "Losses: 1/1"}},
      {"a Three Card Poker fold, then trips against a dealer who does not qualify",
       "ThreeCardPoker",
       THREE_CARD_POKER,
       [](lab::Driver& app) {
         app.Play({"chip2", "ok", "noBet", "noBet", "fold"});
         app.Settle();
         app.Cards(Ids("As Ac Ad  2s 7c 9d"));
         app.Play({"rebet", "play"});
       },
       // The hands' kinds are shares of the hands whose cards were seen.
       {"Hand played: 2", "Wins: 1/2", "Losses: 0/2", "Push: 0/2", "Folded: 1/2",
        "Three of Kind 1/1", "Royal Flush 0/1"},
       DetailFiguresOf},
      // A fold is a hand lost at one table and neither won nor lost at the other.
      {"a High Card Flush fold",
       "HighCardFlush",
       HIGH_CARD_FLUSH,
       [](lab::Driver& app) {
         app.Play({"chip2", "ok", "noBet", "noBet", "fold"});
       },
       {"Hand played: 1", "Wins: 0/1", "Losses: 1/1", "Folded: 1/1", "3 or less 0/0"},
       DetailFiguresOf},
      {"a Four Card Poker fold",
       "FourCardPoker",
       FOUR_CARD_POKER,
       [](lab::Driver& app) {
         app.Play({"chip2", "ok", "noBet", "noBet", "fold"});
       },
       {"Hand played: 1", "Wins: 0/1", "Losses: 0/1", "Folded: 1/1", "High Card 0/0"},
       DetailFiguresOf},
      {"a Spanish 21 hand doubled and redoubled twice to 21",
       "Spanish21",
       SPANISH21,
       [](lab::Driver& app) {
         app.Cards(Ids("5s 6d 5h Ts 2c 2d 2h 3s 3c 3d"));
         app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust",
                   "double", "double", "double"});
       },
       // Each redouble is a double too; the hands after a double are the doubles less the
       // redoubles.
       {"Hand played: 1", "Wins: 1/1", "21 points 1/1", "Double 3/1", "Redouble 2/3",
        "Win after double 1/1", "Lose after double 0/1", "Busted after double 0/1"},
       DetailFiguresOf},
      {"a free double at Free Bet that pushes",
       "Spanish21",
       SPANISH21,
       [](lab::Driver& app) {
         app.Play({"settings", "changeVariant", "Free bet Blackjack", "confirm", "close"});
         // The dealer's two cards come first; both hands end on 21.
         app.Cards(Ids("5s 6c 5h 6s Ts Js"));
         app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet", "nobust",
                   "freedouble"});
       },
       {"Hands played of this variant: 1/1", "Push: 1/1", "Double 1/1", "Free double 1/1",
        "Push after double 1/1"},
       FreeBetFiguresOf},
  };
  for (const Played& hand : cases) {
    RunApp({.table = hand.scene}, [&](lab::Driver& app) {
      app.SetBankroll(1000);
      app.Settle();
      hand.play(app);
      app.Settle();
      EXPECT_THAT(hand.page(hand.game), IsSupersetOf(hand.rows)) << hand.what;
    });
  }
}

// The five-card bonus keeps a page section of its own, whether the hand is played out or folded.
TEST(StatisticsOfPlay, TheFiveCardBonusCountsItsOwnHands) {
  RunApp({.table = "CrissCrossPoker"}, [](lab::Driver& app) {
    app.SetBankroll(1000);
    app.Settle();
    // Five community cards of a straight, then the player's two.
    app.Cards(Ids("9s Jc Tc 8s Qd 2h 3d"));
    app.Play({"chip2", "ok", "enterBet", "chip1", "deal", "fold"});
    app.Settle();
    Texts rows;
    for (const StatRow& row : StatPages::SingleGame(CRISS_CROSS_POKER)) {
      if (row.kind == StatRow::Kind::Heading) rows.push_back(row.label);
      if (row.kind == StatRow::Kind::Ratio) rows.push_back(row.label + row.RatioText());
      if (row.kind == StatRow::Kind::Money) rows.push_back(row.label + row.value.ToString());
    }
    // The bonus of 5 wins 30 on the straight; the hand's antes of 10 each are lost with the fold.
    const auto bonus = std::ranges::find(rows, "5 Card Bonus");
    ASSERT_NE(bonus, rows.end());
    EXPECT_THAT(Texts(rows.begin(), bonus), IsSupersetOf({"Fold: 1/1", "Biggest win: 10"}));
    EXPECT_THAT(Texts(bonus, rows.end()), testing::ElementsAre("5 Card Bonus", "Wins: 1/1",
                                                               "Losses: 0/1", "Biggest win: 30"));
  });
}

}  // namespace
}  // namespace quenby
