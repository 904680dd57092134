#include <gmock/gmock.h>

#include <QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/audio_name.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_view.h"
#include "app/widgets/speed_panel_controller.h"
#include "app/widgets/user_money_panel.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/display.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"
#include "games/pai_gow/house_way/house_way.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/pai_gow_records.h"
#include "games/pai_gow/pai_gow_settings.h"
#include "lab/screen.h"
#include "services/analytics/anal_manager.h"
#include "stats/stat_controller.h"
#include "support/app_test.h"
#include "support/table_probes.h"
#include "table/scene/base_game_scene.h"
#include "table/settings/shared_options.h"

namespace quenby {
namespace {

using testing::Contains;
using testing::Not;

// A-A dealt in front of A-K-K-Q-5: a foul, until the king and the second ace trade places.
const CardIds FOUL_DEALT{0, 5, 1, 10, 2, 15, 51, 20, 50, 25, 44, 30, 17, 35};

// Waits up to a few seconds of the table's time for a text to show.
bool WaitFor(lab::Driver& app, const std::string& text, double seconds = 10) {
  for (int i = 0; i < seconds * 20 && !app.Shows(text); ++i) app.Wait(0.05);
  return app.Shows(text);
}

// The house way named over the explained hand: the way's name alone.
std::string WayNamed() {
  return Text(Scenes::Root().Find("houseWayName")).GetText();
}

struct CardCount {
  int shown = 0;
  int faceDown = 0;
};

void CountCards(const Node& node, CardCount& count) {
  if (!node.IsActive()) return;
  for (const auto& kept : node.State()->kept) {
    if (const auto* card = dynamic_cast<const CardView*>(kept.get())) {
      ++count.shown;
      count.faceDown += card->IsCardBack();
    }
  }
  for (const Node& child : node.Children()) CountCards(child, count);
}

// The cards on the table now, and those of them that lie face down.
CardCount CardsOnTable() {
  CardCount count;
  CountCards(Scenes::Root(), count);
  return count;
}

void FindCard(const Node& node, int id, const CardView*& found) {
  if (!node.IsActive() || found) return;
  for (const auto& kept : node.State()->kept) {
    const auto* card = dynamic_cast<const CardView*>(kept.get());
    if (card && card->ID() == id) found = card;
  }
  for (const Node& child : node.Children()) FindCard(child, id, found);
}

// The card of this id on the felt, not in a panel.
const CardView& Card(int id) {
  const CardView* found = nullptr;
  FindCard(Scenes::Root().Find("cardLayer"), id, found);
  if (!found) throw std::runtime_error("no card " + std::to_string(id));
  return *found;
}

double CardX(int id) {
  return Card(id).GetNode().WorldPosition().x;
}

bool IsGrey(int id) {
  return Card(id).GetNode().Find("cardFace").GetColor() != Color::White();
}

// The player's seven of FOUL_DEALT, front first, and the dealer's.
const CardIds FOUL_USER{0, 1, 2, 51, 50, 44, 17};
const CardIds FOUL_DEALER_FRONT{5, 10};
const CardIds FOUL_DEALER_BACK{15, 20, 25, 30, 35};

// Opens the table with a bankroll of 1000, as a player who has already been at another.
void AtPaiGow(const std::function<void(lab::Driver&)>& body, const std::string& dataFolder = {}) {
  RunApp({.table = "PaiGowPoker", .dataFolder = dataFolder}, [&body](lab::Driver& app) {
    UserController::GetInstance().SetDidPlayOtherGame();
    app.SetBankroll(1000);
    body(app);
  });
}

// The same, with the automatic rebet switched on in the store beforehand.
void AtPaiGowRebettingByItself(const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(SharedOptions::AutoRebet().key, 1); });
  AtPaiGow(body, data.Path());
}

// After a hand its cards lie on the table until Last Bet or Rebet: Last Bet sweeps them, and
// Clear takes its ante back.
void ClearLastHand(lab::Driver& app) {
  if (!app.CanTap("chip2")) app.Play({"lastBet", "clear"});
}

// The captions of the betting buttons offered now, in their order.
std::vector<std::string> BettingCaptions(lab::Driver& app) {
  static const std::set<std::string> betting{"noBet",   "enterBet", "ok",  "clear",
                                             "lastBet", "rebet",    "deal"};
  std::vector<std::string> captions;
  for (const lab::Control& control : app.Controls()) {
    if (betting.contains(control.name)) captions.push_back(control.caption);
  }
  return captions;
}

// A tapped chip's spot writes its new total a quarter of a second after the chip, at the table's
// speed; Last Bet writes its amount at once.
TEST(PaiGowSceneController, WritesATappedBetsAmountAMomentAfterTheChip) {
  AtPaiGow([](lab::Driver& app) {
    const Node ante = Scenes::Root().Find("anteSpot");
    app.Tap("lastBet");
    app.Step();
    EXPECT_EQ(ante.Get("amount").AsString(), "44");
    app.Play({"clear"});
    app.Tap("chip2");
    app.Wait(0.2);
    EXPECT_EQ(ante.Get("amount").AsString(), "");
    app.Wait(0.1);
    EXPECT_EQ(ante.Get("amount").AsString(), "10");
  });
}

// Stakes the ante alone and passes over the five side bets offered before the deal.
void BetAnteOnly(lab::Driver& app) {
  ClearLastHand(app);
  app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
}

void DealAnteOnly(lab::Driver& app) {
  app.Cards(FOUL_DEALT);
  BetAnteOnly(app);
}

TEST(PaiGowSceneController, RefusesAFoulAndTradesTheCardsDroppedOnEachOther) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"finish"});
    EXPECT_TRUE(app.Shows("Your 5 cards hand must outrank your 2 cards hand!"));
    EXPECT_EQ(app.Bankroll(), 990);
    app.Play({"dialogOk"});
    // Still grey as a foul.
    for (const int id : FOUL_USER) EXPECT_TRUE(IsGrey(id)) << id;

    // The second card of the back, the king of hearts, onto the ace of clubs in front. The hands
    // are named again once it has landed, a second later.
    app.Drag("userCardsArea", -330, 0);
    EXPECT_FALSE(app.Shows("Ace high"));
    app.Wait(1.05);
    EXPECT_TRUE(app.Shows("Ace high"));
    app.Play({"finish"});
    EXPECT_EQ(app.Bankroll(), 1010);
  });
}

bool IsFramed(int id) {
  return Card(id).GetNode().Find("userFrame").IsActive();
}

// A card in hand passes over the others and frames the one it would be dropped on; it lands with
// the sound of its slide, and a card let go over none glides home in silence.
TEST(PaiGowSceneController, FramesTheCardUnderADraggedOneAndLandsWithASlide) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    EffectsHeard effects;
    const auto controls = app.Controls();
    const auto area = std::ranges::find(controls, "userCardsArea", &lab::Control::name);
    ASSERT_NE(area, controls.end());
    const QPoint start(area->touchX, area->touchY);
    QQuickWindow* window = &Display::Window();

    // The king of hearts, taken up and held over the ace of clubs in front.
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 10; ++i) {
      QTest::mouseMove(window, start + QPoint(-33 * i, 0), 16);
      app.Step();
    }
    app.Wait(0.5);
    EXPECT_TRUE(IsFramed(1));
    EXPECT_FALSE(IsFramed(0));
    const Node king = Card(51).GetNode();
    EXPECT_EQ(king.Parent().Children().back(), king);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(-330, 0), 16);
    app.Step();
    EXPECT_FALSE(IsFramed(1));
    EXPECT_EQ(effects.Count(AudioName::CARD_SLIDE), 0u);
    app.Wait(1.05);
    EXPECT_EQ(effects.Count(AudioName::CARD_SLIDE), 1u);

    app.Drag("userCardsArea", 0, -300);
    app.Wait(1.5);
    EXPECT_EQ(effects.Count(AudioName::CARD_SLIDE), 1u);
  });
}

// A card let go over none, and caught again on its way home, stays under the finger; let go again,
// it glides home.
TEST(PaiGowSceneController, ACardCaughtOnItsWayHomeStaysUnderTheFinger) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    const auto controls = app.Controls();
    const auto area = std::ranges::find(controls, "userCardsArea", &lab::Control::name);
    ASSERT_NE(area, controls.end());
    const QPoint start(area->touchX, area->touchY);
    const Node king = Card(51).GetNode();
    const Vec2 home = king.WorldPosition();
    // The king of hearts let go a little below its place, over no card, and caught again where it
    // was first taken, before it is home.
    app.Drag("userCardsArea", 0, 40);
    app.Wait(0.15);
    const Vec2 caught = king.WorldPosition();
    ASSERT_GT(std::abs(caught.y - home.y), 5);
    QQuickWindow* window = &Display::Window();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    app.Wait(0.3);
    EXPECT_NEAR(king.WorldPosition().y, caught.y, 0.5);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start, 16);
    app.Wait(1.1);
    EXPECT_NEAR(king.WorldPosition().y, home.y, 0.5);
  });
}

// A foul greys all seven of the player's cards, and a valid setting gives them their look back.
// A card dropped on one of its own hand trades places with it there.
TEST(PaiGowSceneController, GreysAFoulAndReordersAHandWithinItself) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    for (const int id : FOUL_USER) EXPECT_TRUE(IsGrey(id)) << id;

    // The king of hearts onto the king of diamonds beside it, in the back.
    const double hearts = CardX(51);
    const double diamonds = CardX(50);
    app.Drag("userCardsArea", 127, 0);
    app.Settle();
    EXPECT_NEAR(CardX(51), diamonds, 1);
    EXPECT_NEAR(CardX(50), hearts, 1);
    EXPECT_TRUE(IsGrey(51));

    // The king of diamonds, now second in the back, onto the ace of clubs in front.
    app.Drag("userCardsArea", -330, 0);
    app.Settle();
    for (const int id : FOUL_USER) EXPECT_FALSE(IsGrey(id)) << id;
  });
}

// House Way trades the cards' places move by move: aces full of kings puts one king in front,
// then the other. Each move takes two seconds: a card's glide to the back, then the other's to
// the front, and a pause.
TEST(PaiGowSceneController, SetsTheHouseWayMoveByMove) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    const double back = CardX(50);
    const double front = CardX(1);
    const Node name = Scenes::Root().Find("userFrontHand");
    ASSERT_TRUE(name.IsActive());
    app.Tap("houseWay");
    // The buttons go at the tap, and the names a frame later, as the house way is worked out.
    EXPECT_FALSE(app.CanTap("finish"));
    EXPECT_TRUE(name.IsActive());
    app.Wait(1.0 / 60);
    EXPECT_FALSE(name.IsActive());
    app.Wait(2.4 - 1.0 / 60);
    const auto inFront = [front](int id) { return std::abs(CardX(id) - front) < 150; };
    EXPECT_NE(inFront(51), inFront(50));
    app.Settle();
    EXPECT_TRUE(inFront(51));
    EXPECT_TRUE(inFront(50));
    EXPECT_GT(CardX(0), back - 300);
  });
}

// The dealer turns his back hand over before his front hand, a tenth of a second apart, and his
// rule is explained a tenth after the last card has begun to turn, as it still turns.
TEST(PaiGowSceneController, TheDealerTurnsHisBackHandFirst) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"houseWay"});
    app.Tap("finish");
    const auto shown = [](const CardIds& ids) {
      return std::ranges::count_if(ids, [](int id) { return !Card(id).IsCardBack(); });
    };
    for (int i = 0; i < 400 && shown(FOUL_DEALER_BACK) == 0; ++i) app.Wait(0.02);
    ASSERT_GT(shown(FOUL_DEALER_BACK), 0);
    EXPECT_EQ(shown(FOUL_DEALER_FRONT), 0);
    double waited = 0;
    for (; waited < 3 && !app.Shows("Dealer's 7 cards hand:"); waited += 0.02) app.Wait(0.02);
    // Seven turns begun 0.1 s apart; the first is seen once it is half over.
    EXPECT_LT(waited, 0.9);
    app.Settle();
  });
}

TEST(PaiGowSceneController, SetsTheHandByTheHouseWayAndShowsTheDealersRule) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"houseWay"});
    EXPECT_FALSE(app.Shows("Already using house way!"));
    // Set so, the hand is offered Finish alone, until a card dropped changes its front hand.
    EXPECT_FALSE(app.CanTap("houseWay"));
    app.Drag("userCardsArea", -330, 0);
    app.Settle();
    ASSERT_TRUE(app.CanTap("houseWay"));
    app.Play({"houseWay"});
    EXPECT_FALSE(app.CanTap("houseWay"));
    app.Tap("finish");
    // The tip keeps its heading alone until the dealer's rule takes its place.
    app.Wait(0.6);
    const Node tip = Scenes::Root().Find("houseWayPanel");
    EXPECT_TRUE(tip.IsActive() && tip.Get("opacity").AsDouble() == 1);
    EXPECT_EQ(WayNamed(), "Minesota");
    EXPECT_FALSE(app.Shows("Your hand:") || app.Shows("Dealer's 7 cards hand:"));
    app.Wait(2.9);
    EXPECT_EQ(WayNamed(), "Minesota");
    EXPECT_TRUE(app.Shows("Dealer's 7 cards hand:"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1010);

    // Dealt as the house way sets it, the hand changes nothing, and the table says so.
    app.Cards({41, 52, 35, 44, 50, 36, 24, 30, 18, 23, 9, 10, 7, 5});
    BetAnteOnly(app);
    app.Play({"houseWay"});
    EXPECT_TRUE(app.Shows("Already using house way!"));
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("houseWay"));
  });
}

// The dealer's cards lie turned where they were dealt while his rule is explained, for 2.15 s
// before he sets them; both his hands are named together once they are set.
TEST(PaiGowSceneController, NamesTheDealersHandsOnceHisCardsAreFaceUp) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"houseWay"});
    app.Tap("finish");
    const Node front = Scenes::Root().Find("dealerFrontHand");
    const Node back = Scenes::Root().Find("dealerBackHand");
    for (int i = 0; i < 600 && CardsOnTable().faceDown > 0; ++i) app.Wait(0.02);
    ASSERT_EQ(CardsOnTable().faceDown, 0);
    const double dealtX = CardX(FOUL_DEALER_BACK[0]);
    app.Wait(2);
    EXPECT_TRUE(app.Shows("Dealer's 7 cards hand:"));
    EXPECT_EQ(CardX(FOUL_DEALER_BACK[0]), dealtX);
    EXPECT_FALSE(front.IsActive() || back.IsActive());
    for (int i = 0; i < 600 && !front.IsActive(); ++i) app.Wait(0.02);
    ASSERT_TRUE(front.IsActive());
    EXPECT_TRUE(back.IsActive());
    app.Settle();
  });
}

// A dealer's house way chosen while the player sets his hand: the tip explains the new way's
// setting of his seven, while the dealer's hand stays as the old way set it.
TEST(PaiGowSceneController, TheTipFollowsAHouseWayChosenDuringTheHand) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    ASSERT_TRUE(WaitFor(app, "Minesota"));
    app.Play({"settings", "optionDealersHouseWay", "tab5"});
    // The tip starts again by the new way once the house has turned to it: a frame after it is
    // chosen, a tenth of a second, and the frames the house takes to set the hand.
    app.Tap("confirm");
    const double chosenAt = Clock::Time();
    const int frames =
        SetHouseWay(PaiGowAiType::TrumpPlaza, {FOUL_USER.begin(), FOUL_USER.begin() + 2},
                    {FOUL_USER.begin() + 2, FOUL_USER.end()})
            .frames;
    EXPECT_EQ(WayNamed(), "Minesota");
    app.Wait(0.1);
    EXPECT_EQ(WayNamed(), "Minesota");
    for (int i = 0; i < 20 && WayNamed() != ""; ++i) app.Wait(1.0 / 60);
    EXPECT_EQ(WayNamed(), "");
    EXPECT_GE(Clock::Time() - chosenAt, 0.1 + frames / 60.0);
    app.Wait(0.5);
    app.Play({"close"});
    const std::string chosen = PaiGowHouseWayNames::Get(5);
    EXPECT_TRUE(WaitFor(app, chosen));
    EXPECT_EQ(WayNamed(), chosen);
    app.Play({"houseWay"});
    app.Tap("finish");
    EXPECT_TRUE(WaitFor(app, "Dealer's 7 cards hand:"));
    EXPECT_EQ(WayNamed(), "Minesota");
    app.Settle();
  });
}

// Stepping to the dealer's next house way during a hand deals the player's cards again, shuffled,
// and then sets them by the new way; between hands it only changes the way.
TEST(PaiGowSceneController, StepsThroughTheHouseWaysWithAShuffledRedeal) {
  AtPaiGow([](lab::Driver& app) {
    app.Play({"settings", "optionDealersHouseWayPrevious", "close"});
    EXPECT_EQ(PaiGowSettings::HouseWay().Index(), 9);
    app.Play({"settings", "optionDealersHouseWayNext", "close"});
    EXPECT_EQ(PaiGowSettings::HouseWay().Index(), 0);

    DealAnteOnly(app);
    app.Play({"settings"});
    const EffectsHeard ear;
    const double stepped = Clock::Time();
    app.Tap("optionDealersHouseWayNext");
    app.Tap("close");
    bool redealt = false;
    for (int i = 0; i < 60 && !redealt; ++i) {
      app.Wait(0.02);
      // Taken up, or dealt again face down.
      redealt = std::ranges::any_of(FOUL_USER, [](int id) {
        const CardView* card = nullptr;
        FindCard(Scenes::Root().Find("cardLayer"), id, card);
        return !card || card->IsCardBack();
      });
    }
    EXPECT_TRUE(redealt);
    // The hands' names stand until the shuffled seven are named in their place.
    const Node name = Scenes::Root().Find("userFrontHand");
    EXPECT_TRUE(name.IsActive() && name.Alpha() == 1);
    // The house way sets the cards 1.15 s after the step, its first card sliding a quarter of a
    // second later.
    SecondsUntil(app, [&ear] { return ear.Count(AudioName::CARD_SLIDE) > 0; });
    EXPECT_NEAR(Clock::Time() - stepped, 1.4, 0.05);
    app.Settle();
    EXPECT_EQ(PaiGowSettings::HouseWay().Index(), 1);
    EXPECT_EQ(WayNamed(), PaiGowHouseWayNames::Get(1));
    const HouseWaySetting way = SetHouseWay(PaiGowAiType::Foxwoods, {0, 1}, {2, 51, 50, 44, 17});
    for (const int id : way.front) EXPECT_LT(CardX(id), CardX(way.back.front()) - 100) << id;
    EXPECT_FALSE(app.CanTap("houseWay"));
    EXPECT_TRUE(app.CanTap("finish"));

    // The sweep takes the player's cards first, also once they have been dealt again: a card's
    // glide after it starts, one of his has reached the holder and none of the dealer's.
    app.Play({"finish"});
    app.Settle();
    app.Tap("lastBet");
    app.Wait(1.05);
    const auto gone = [](int id) {
      const CardView* card = nullptr;
      FindCard(Scenes::Root().Find("cardLayer"), id, card);
      return !card;
    };
    EXPECT_EQ(std::ranges::count_if(FOUL_USER, gone), 1);
    EXPECT_EQ(std::ranges::count_if(FOUL_DEALER_FRONT, gone), 0);
    EXPECT_EQ(std::ranges::count_if(FOUL_DEALER_BACK, gone), 0);
  });
}

// A step whose shuffled deal happens to lay the hand as the new house way sets it says so, as House
// Way does, and leaves House Way offered beside Finish.
TEST(PaiGowSceneController, AStepDealtAsTheHouseWaySetsItSaysSo) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"settings"});
    // A draw whose shuffle of the seven as they lie puts the next way's front in front.
    const CardIds back{2, 51, 50, 44, 17};
    const HouseWaySetting way = SetHouseWay(PaiGowAiType::Foxwoods, {0, 1}, back);
    uint64_t seed = 1;
    for (;; ++seed) {
      CardIds seven{0, 1};
      seven.insert(seven.end(), back.begin(), back.end());
      Random::Seed(seed);
      Random::Shuffle(seven);
      if (std::ranges::is_permutation(CardIds(seven.begin(), seven.begin() + 2), way.front)) break;
    }
    Random::Seed(seed);
    app.Tap("optionDealersHouseWayNext");
    app.Tap("close");
    const EffectsHeard ear;
    ASSERT_TRUE(WaitFor(app, "Already using house way!", 3));
    EXPECT_EQ(ear.Count(AudioName::CARD_SLIDE), 0);
    for (const int id : way.front) EXPECT_LT(CardX(id), CardX(way.back.front()) - 100) << id;
    app.Play({"dialogOk"});
    EXPECT_TRUE(app.CanTap("houseWay"));
    EXPECT_TRUE(app.CanTap("finish"));
  });
}

// With the house-way tips off the table offers no House Way, and Hi-Lo's unequal bets are no
// longer set for the player, though the house way of his hand is still explained.
TEST(PaiGowSceneController, WithoutTheTipsOffersNoHouseWay) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::PaiGowHouseWayTipsOption, 0);
    store.SetInt(PlayerPrefKey::GameVariantOption +
                     Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                 static_cast<int>(PaiGowPokerVariant::HiLo));
  });
  AtPaiGow(
      [](lab::Driver& app) {
        app.Cards(FOUL_DEALT);
        app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet",
                  "noBet"});
        EXPECT_TRUE(app.CanTap("finish"));
        EXPECT_FALSE(app.CanTap("houseWay"));
        EXPECT_FALSE(app.Shows("You must set your hand by the house way"));
        EXPECT_TRUE(app.Shows("Your hand:"));
      },
      data.Path());
}

// The tip fades in as a plate and names the way once it has faded in.
TEST(PaiGowSceneController, TheTipNamesTheWayOnceItHasFadedIn) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
    app.Tap("noBet");
    const Node tip = Scenes::Root().Find("houseWayPanel");
    bool fading = false;
    for (int step = 0; step < 200 && WayNamed().empty(); ++step) {
      app.Wait(0.02);
      const double opacity = tip.Get("opacity").AsDouble();
      if (tip.IsActive() && opacity > 0.02 && opacity < 1) {
        fading = true;
        EXPECT_EQ(WayNamed(), "");
      }
    }
    EXPECT_TRUE(fading);
    EXPECT_EQ(tip.Get("opacity").AsDouble(), 1);
    EXPECT_NE(WayNamed(), "");
  });
}

// The tip comes as soon as the side bets of the deal are told, while their overlay still lists
// them.
TEST(PaiGowSceneController, TheTipComesWhileTheSideBetsOverlayStands) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    app.Play({"chip2", "ok", "noBet", "enterBet", "chip2", "ok", "noBet", "noBet"});
    app.Tap("noBet");
    const Node tip = Scenes::Root().Find("houseWayPanel");
    for (int step = 0; step < 600 && !tip.IsActive(); ++step) app.Wait(0.05);
    EXPECT_TRUE(tip.IsActive());
    EXPECT_TRUE(Scenes::Root().Find("sideBetOverlay").IsActive());
  });
}

// With every side bet of the deal placed and a hand set by two rules, the tip and the overlay
// that tells the side bets stand apart at every shape of screen.
TEST(PaiGowSceneController, TheTipAndTheSideBetsOverlayStandApart) {
  // The player's four eights, ace, seven and three beside the dealer's seven.
  const CardIds dealt{28, 5, 29, 15, 30, 20, 31, 35, 0, 40, 25, 45, 10, 9};
  for (const auto& [width, height] : {std::pair(1920, 1080), {2340, 1080}, {1440, 1080}}) {
    RunApp({.table = "PaiGowPoker", .width = width, .height = height}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.SetBankroll(1000);
      app.Cards(dealt);
      app.Play({"chip2", "ok", "noBet", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok",
                "enterBet", "chip2", "ok", "enterBet", "chip2"});
      app.Tap("deal");
      const Node tip = Scenes::Root().Find("houseWayPanel");
      const Node overlay = Scenes::Root().Find("sideBetOverlay");
      for (int step = 0; step < 900 && !tip.IsActive(); ++step) app.Wait(0.05);
      // Once the tip's rules have faded in it stands at its tallest.
      app.Wait(3);
      ASSERT_TRUE(tip.IsActive() && overlay.IsActive()) << width;
      ASSERT_TRUE(app.Shows("Two Pair:")) << width;
      const auto box = [](const Node& node) {
        const Vec2 middle = node.Position();
        const Vec2 size = node.Size();
        return std::tuple(middle.x - size.x / 2, middle.x + size.x / 2, middle.y - size.y / 2,
                          middle.y + size.y / 2);
      };
      const auto [tipLeft, tipRight, tipLow, tipHigh] = box(tip);
      const auto [left, right, low, high] = box(overlay);
      EXPECT_TRUE(right <= tipLeft || left >= tipRight || high <= tipLow || low >= tipHigh)
          << width;
      EXPECT_THAT(lab::OverLettering(), testing::IsEmpty()) << width;
      EXPECT_THAT(lab::CaptionsOnSpots(), testing::IsEmpty()) << width;
    });
  }
}

// Face Up: a hand finished as soon as it may be keeps the side bets' overlay its full time, and
// beside the tip the overlay stands apart from Push Ace High's spot, where its winnings pile, and
// from the open felt where winnings heap.
TEST(PaiGowSceneController, TheSideBetsOverlayStandsApartFromPushAceHigh) {
  // The player's pair of kings, set as dealt; the dealer's ace high, which pays Push Ace High.
  const CardIds dealt{19, 0, 24, 41, 48, 30, 51, 23, 46, 12, 33, 9, 38, 6};
  for (const auto& [width, height] : {std::pair(1920, 1080), {2340, 1080}, {1440, 1080}}) {
    const lab::TempFolder data;
    PrepareStore(data, [](Store& store) {
      store.SetInt(PlayerPrefKey::GameVariantOption +
                       Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                   static_cast<int>(PaiGowPokerVariant::FaceUp));
    });
    RunApp({.table = "PaiGowPoker", .dataFolder = data.Path(), .width = width, .height = height},
           [&](lab::Driver& app) {
             UserController::GetInstance().SetDidPlayOtherGame();
             app.SetBankroll(1000);
             app.Cards(dealt);
             app.Play({"chip2", "ok", "noBet", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok",
                       "noBet", "noBet"});
             app.Tap("noBet");
             for (int i = 0; i < 600 && !app.CanTap("finish"); ++i) app.Wait(0.05);
             ASSERT_TRUE(app.Shows("Side bets at the deal")) << width;
             app.Tap("finish");
             app.Wait(1);
             const Node table = Scenes::Root();
             const Node overlay = table.Find("sideBetOverlay");
             ASSERT_TRUE(overlay.IsActive()) << width;
             ASSERT_TRUE(table.Find("houseWayPanel").IsActive()) << width;
             const auto box = [&table](const Node& node) {
               const Vec2 middle = table.PositionOf(node);
               const Vec2 size = node.Size();
               return std::tuple(middle.x - size.x / 2, middle.x + size.x / 2,
                                 middle.y - size.y / 2, middle.y + size.y / 2);
             };
             const auto [left, right, low, high] = box(overlay);
             for (const char* other : {"aceHighSpot", "winChips"}) {
               const auto [otherLeft, otherRight, otherLow, otherHigh] = box(table.Find(other));
               EXPECT_TRUE(right <= otherLeft || left >= otherRight || high <= otherLow ||
                           low >= otherHigh)
                   << width << " " << other;
             }
             // The dealer's ace high pushes the ante; Push Ace High pays 5 to 1, the Emperor loses.
             app.Settle();
             app.Play({"dialogOk"});
             app.Settle();
             EXPECT_EQ(app.Bankroll(), 1040) << width;
           });
  }
}

// A side bet won at the deal floats what it returns with a plus: Jokolo pays 5 to 1 on a joker.
TEST(PaiGowSceneController, ASideBetWonAtTheDealFloatsItsReturnWithAPlus) {
  AtPaiGow([](lab::Driver& app) {
    CardIds cards = FOUL_DEALT;
    cards[12] = Card::JOKER_CARD_ID;
    app.Cards(cards);
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip2"});
    app.Tap("deal");
    EXPECT_TRUE(WaitFor(app, "+60", 30));
    // Two seconds later the chips set off home, and a second after that, as they land, the
    // bet's result fades out over half a second.
    const double shown = SecondsUntil(app, [&app] { return !app.Shows("Any hand with joker"); });
    EXPECT_NEAR(shown, 3.5, 0.15);
  });
}

// Jokolo's 5 to 1 stands as five stacks of its stake, apart, on open felt clear of the cards, the
// lettering and the overlay that lists the side bets, at every shape of screen.
TEST(PaiGowSceneController, ASideBetWonAtTheDealStandsAsAStackOfItsStakeForEachTimeItPays) {
  CardIds cards = FOUL_DEALT;
  cards[12] = Card::JOKER_CARD_ID;
  for (const auto& [width, height] : {std::pair(1920, 1080), {2340, 1080}, {1440, 1080}}) {
    RunApp({.table = "PaiGowPoker", .width = width, .height = height}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.SetBankroll(1000);
      app.Cards(cards);
      app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip2"});
      app.Tap("deal");
      app.Wait(1);
      const int before = lab::ChipsShown();
      ASSERT_TRUE(WaitFor(app, "+60", 30)) << width;
      app.Wait(0.4);
      EXPECT_EQ(lab::ChipsShown(), before + 5) << width;
      EXPECT_THAT(lab::ChipsOn("sideBetOverlay"), testing::IsEmpty()) << width;
      EXPECT_THAT(lab::ChipsOverlapping(), testing::IsEmpty()) << width;
      EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty()) << width;
      EXPECT_THAT(lab::OverLettering(), testing::IsEmpty()) << width;
    });
  }
}

// The bets told at the hand's end stand as a stack of their stake for each time they pay, on felt
// clear of the cards, the names, the lit pay rows, the lettering and the deal's overlay, at every
// shape of screen: Fortune's full house 5 to 1 while the overlay of four deal bets still stands
// beside the tip, Push Ace High's 5 to 1 beside the dealer's rule, and Hi-Lo's Low Hand at even
// money.
TEST(PaiGowSceneController, ABetToldAtTheHandsEndStandsAsAStackOfItsStakeForEachTimeItPays) {
  struct Case {
    PaiGowPokerVariant variant;
    CardIds cards;
    std::vector<std::string> bets;
    std::string caption;
    int stacks;
    bool withOverlay = false;
  };
  const Case cases[] = {
      // Aces full of kings, the kings dealt in front.
      {PaiGowPokerVariant::Standard,
       {51, 5, 50, 10, 0, 15, 1, 20, 2, 25, 44, 30, 17, 35},
       {"chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2",
        "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "deal"},
       "Fortune:\nFull House",
       5,
       true},
      // No Push's extra cards stand between the hands.
      {PaiGowPokerVariant::NoPush,
       {51, 5, 50, 10, 0, 15, 1, 20, 2, 25, 44, 30, 17, 35},
       {"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet"},
       "Fortune:\nFull House",
       5},
      {PaiGowPokerVariant::FaceUp,
       {19, 0, 24, 41, 48, 30, 51, 23, 46, 12, 33, 9, 38, 6},
       {"chip2", "ok", "noBet", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet"},
       "Push Ace High:\nDealer Ace High no Joker",
       5},
      {PaiGowPokerVariant::HiLo,
       {49, 40, 46, 43, 32, 29, 35, 26, 34, 16, 13, 11, 7, 5},
       {"chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet",
        "noBet", "noBet"},
       "Low Hand Win",
       1},
  };
  for (const Case& each : cases) {
    for (const auto& [width, height] : {std::pair(1920, 1080), {2340, 1080}, {1440, 1080}}) {
      const std::string where =
          std::to_string(static_cast<int>(each.variant)) + " at " + std::to_string(width);
      const lab::TempFolder data;
      PrepareStore(data, [&each](Store& store) {
        store.SetInt(PlayerPrefKey::GameVariantOption +
                         Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                     static_cast<int>(each.variant));
      });
      RunApp({.table = "PaiGowPoker", .dataFolder = data.Path(), .width = width, .height = height},
             [&](lab::Driver& app) {
               UserController::GetInstance().SetDidPlayOtherGame();
               app.SetBankroll(1000);
               app.Cards(each.cards);
               // The last bet's answer is not waited for, so that the overlay's time runs on.
               for (size_t i = 0; i + 1 < each.bets.size(); ++i) app.Play({each.bets[i]});
               app.Tap(each.bets.back());
               for (int i = 0; i < 900 && !app.CanTap("finish"); ++i) app.Wait(0.05);
               app.Tap("finish");
               ASSERT_TRUE(WaitFor(app, each.caption, 40)) << where;
               const int before = lab::ChipsShown();
               for (int i = 0; i < 100 && lab::ChipsShown() < before + each.stacks; ++i) {
                 app.Wait(0.05);
               }
               app.Wait(0.4);
               EXPECT_EQ(lab::ChipsShown(), before + each.stacks) << where;
               EXPECT_EQ(Scenes::Root().Find("sideBetOverlay").IsActive(), each.withOverlay)
                   << where;
               EXPECT_THAT(lab::ChipsOn("sideBetOverlay"), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::ChipsOn("houseWayPanel"), testing::IsEmpty()) << where;
               for (const char* clear : {"payList", "userFrontHand", "userBackHand",
                                         "userFrontResult", "userBackResult", "userExtraMark"}) {
                 EXPECT_THAT(lab::ChipsOn(clear), testing::IsEmpty()) << where << " " << clear;
               }
               EXPECT_THAT(lab::ChipsOverlapping(), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::OverLettering(), testing::IsEmpty()) << where;
               EXPECT_THAT(lab::CaptionsOnSpots(), testing::IsEmpty()) << where;
             });
    }
  }
}

// Plays a dealt hand out by the house way and waits for the next.
void FinishByHouseWay(lab::Driver& app) {
  app.Play({"houseWay", "finish"});
  app.Settle();
}

// A hand left on the table tells its time 1.9 s after Last Bet and Rebet have come, with the
// advert.
TEST(PaiGowSceneController, TellsTheHandsTimeAWhileAfterTheNextBetIsOffered) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"houseWay"});
    app.Tap("finish");
    SecondsUntil(app, [&app] { return app.Shows("Rebet"); });
    const double clock = AnalManager::GetInstance().RoundStartTime();
    EXPECT_NEAR(
        SecondsUntil(app, [clock] { return AnalManager::GetInstance().RoundStartTime() != clock; }),
        1.9, 0.05);
  });
}

// A hand that holds again the front the house way last gave it is told so at once, with Finish and
// House Way left as they stand.
TEST(PaiGowSceneController, AHandBackOnTheHouseWaysFrontIsToldSoAtOnce) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"houseWay"});
    ASSERT_FALSE(app.CanTap("houseWay"));
    // A card of the back into the front, and back again.
    app.Drag("userCardsArea", -330, 0);
    app.Settle();
    app.Drag("userCardsArea", -330, 0);
    app.Settle();
    ASSERT_TRUE(app.CanTap("houseWay"));
    app.Tap("houseWay");
    const Node bar = Scenes::Root().Find("actionBar");
    for (int frame = 0; frame < 30; ++frame) {
      EXPECT_TRUE(bar.Find("finish").IsActive()) << frame;
      EXPECT_DOUBLE_EQ(bar.Find("houseWay").Alpha(), 1) << frame;
      app.Step();
    }
    EXPECT_TRUE(app.Shows("Already using house way!"));
  });
}

// Last Bet lays what a side bet last had, even after a hand without it, not the ante.
TEST(PaiGowSceneController, LastBetLaysASideBetsOwnLastStake) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    // An ante of 20 and Emperor's Challenge 10; then the ante alone.
    app.Play(
        {"chip2", "chip2", "ok", "noBet", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet"});
    FinishByHouseWay(app);
    app.Cards(FOUL_DEALT);
    app.Play({"lastBet", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    FinishByHouseWay(app);
    app.Play({"lastBet", "ok", "noBet", "enterBet", "lastBet"});
    EXPECT_EQ(Scenes::Root().Find("emperorSpot").Get("amount").AsString(), "10");
  });
}

// Clear in a side bet's turn takes that bet's chips home and its amount off the felt and the money,
// leaves the ante laid, and offers Last Bet beside the bet's No again; Jokolo's Deal gives way too.
TEST(PaiGowSceneController, ClearTakesBackTheSideBetAskedAndOffersItsLastBetAgain) {
  const struct {
    std::initializer_list<std::string> reach;
    const char* spot;
    std::vector<std::string> laid;
    const char* no;
  } cases[] = {
      {{"chip2", "ok", "enterBet"}, "fortuneSpot", {"OK", "Clear"}, "No Fortune"},
      {{"chip2", "ok", "noBet", "enterBet"},
       "emperorSpot",
       {"OK", "Clear"},
       "No Emperor's Challenge"},
      {{"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet"},
       "jokoloSpot",
       {"Deal", "Clear"},
       "No Jokolo"},
  };
  for (const auto& c : cases) {
    AtPaiGow([&c](lab::Driver& app) {
      const auto offered = [&app] { return BettingCaptions(app); };
      const Node spot = Scenes::Root().Find(c.spot);
      app.Settle();
      for (const std::string& tap : c.reach) app.Play({tap});
      app.Play({"chip2"});
      ASSERT_THAT(offered(), testing::UnorderedElementsAreArray(c.laid)) << c.spot;
      ASSERT_EQ(spot.Get("amount").AsString(), "10") << c.spot;
      ASSERT_FALSE(StacksWithin(c.spot).empty()) << c.spot;
      app.Play({"clear"});
      EXPECT_THAT(offered(), testing::UnorderedElementsAre("Last Bet", c.no)) << c.spot;
      EXPECT_EQ(spot.Get("amount").AsString(), "") << c.spot;
      EXPECT_TRUE(StacksWithin(c.spot).empty()) << c.spot;
      EXPECT_EQ(Scenes::Root().Find("anteSpot").Get("amount").AsString(), "10") << c.spot;
      EXPECT_EQ(PanelAmount("userMoneyPanel"), 990) << c.spot;
      EXPECT_EQ(PanelAmount("currentBetPanel"), 10) << c.spot;
    });
  }
}

// Each side bet's last stake is the wallet's own for it: Last Bet lays what that slot holds, and a
// dealt hand writes its stake there.
TEST(PaiGowSceneController, SideBetsKeepTheirLastStakesInTheWalletsSlots) {
  AtPaiGow([](lab::Driver& app) {
    UserController& wallet = UserController::GetInstance();
    for (const auto& [slot, stake] : {std::pair(1, 5), {4, 30}, {5, 20}, {6, 25}, {7, 15}}) {
      wallet.SetLastBet(slot, stake);
    }
    const auto amount = [](const char* spot) {
      return Scenes::Root().Find(spot).Get("amount").AsString();
    };
    app.Play({"chip2", "ok", "enterBet", "lastBet"});
    EXPECT_EQ(amount("fortuneSpot"), "5");
    app.Play({"ok", "enterBet", "lastBet"});
    EXPECT_EQ(amount("emperorSpot"), "30");
    app.Play({"ok", "enterBet", "lastBet"});
    EXPECT_EQ(amount("insuranceSpot"), "20");
    app.Play({"ok", "enterBet", "lastBet"});
    EXPECT_EQ(amount("lucky8sSpot"), "25");
    app.Play({"ok", "enterBet", "chip2"});
    EXPECT_EQ(amount("jokoloSpot"), "10");
    app.Cards(FOUL_DEALT);
    app.Tap("deal");
    app.Settle();
    FinishByHouseWay(app);
    EXPECT_EQ(wallet.LastBet(7), 10);
    EXPECT_EQ(wallet.LastBet(4), 30);
    EXPECT_EQ(wallet.LastBet(8), 44);
  });
}

// Before the first hand, Rebet asks the bankroll for every remembered side bet switched on, Push
// Ace High too where the variant does not lay it; short of that, it lays nothing.
TEST(PaiGowSceneController, TheFirstRebetAsksForEverySideBetSwitchedOn) {
  AtPaiGow([](lab::Driver& app) {
    // The ante and five side bets of 44 are laid; Push Ace High's 44 is asked for as well.
    app.SetBankroll(6 * 44 + 43);
    app.Settle();
    app.Tap("rebet");
    app.Wait(1);
    EXPECT_EQ(Scenes::Root().Find("anteSpot").Get("amount").AsString(), "");
    app.Tap("dialogOk");
    app.SetBankroll(7 * 44);
    app.Tap("rebet");
    app.Wait(1);
    EXPECT_EQ(Scenes::Root().Find("anteSpot").Get("amount").AsString(), "44");
    EXPECT_EQ(Scenes::Root().Find("aceHighSpot").Get("amount").AsString(), "");
  });
}

// From Rebet to its deal, a tenth of a second at the table's speed, the chip bar stays. A chip
// tapped meanwhile joins the ante when the bankroll covers it, and is dealt with the rest; one it
// does not cover is refused, and the deal still comes.
TEST(PaiGowSceneController, AChipTappedBeforeRebetDealsJoinsTheAnte) {
  // The first Rebet lays the ante and five side bets of 44, and asks for Push Ace High's too.
  const struct {
    Decimal bankroll;
    const char* chip;
    const char* ante;
    // The bankroll once dealt, where no refill comes with the refusal.
    std::optional<Decimal> dealt;
  } cases[] = {{1000, "chip2", "54", 1000 - 6 * 44 - 10}, {7 * 44 + 2, "chip4", "44", {}}};
  for (const auto& [bankroll, chip, ante, dealt] : cases) {
    AtPaiGow([&](lab::Driver& app) {
      app.SetBankroll(bankroll);
      app.Settle();
      app.Tap("rebet");
      app.Step();
      EXPECT_TRUE(app.CanTap(chip)) << chip;
      app.Tap(chip);
      const double speed = BaseGameScene::Instance->GetGameSpeed();
      app.Wait(0.1 * speed + 2.0 / 60);
      EXPECT_FALSE(app.CanTap("chip2")) << chip;
      app.Settle();
      EXPECT_EQ(Scenes::Root().Find("anteSpot").Get("amount").AsString(), ante) << chip;
      EXPECT_EQ(CardsOnTable().shown, 14) << chip;
      if (dealt) {
        EXPECT_EQ(app.Bankroll(), *dealt);
      }
    });
  }
}

// The speed control is in reach from the opening, a frame after Last Bet, and between hands.
TEST(PaiGowSceneController, ShowsTheSpeedBeforeAndBetweenHands) {
  RunApp({.table = "HiLo"}, [](lab::Driver& app) {
    app.Open("PaiGowPoker");
    for (int frame = 0; frame < 600 && !app.CanTap("lastBet"); ++frame) app.Wait(1.0 / 60);
    EXPECT_FALSE(app.CanTap("speedPanel"));
    app.Wait(1.0 / 60);
    EXPECT_TRUE(app.CanTap("speedPanel"));
  });
  AtPaiGow([](lab::Driver& app) {
    EXPECT_TRUE(Scenes::Root().Find("speedPanel").IsActive());
    DealAnteOnly(app);
    FinishByHouseWay(app);
    EXPECT_TRUE(Scenes::Root().Find("speedPanel").IsActive());
  });
}

// Turning a bet off leaves its spot on the felt, and a stake laid before stays clear of the next.
TEST(PaiGowSceneController, AStakeMovesWithItsSpotWhenTheRowCloses) {
  AtPaiGow([](lab::Driver& app) {
    app.Play({"chip2", "settings", "optionEmperorsChallenge", "close", "ok", "enterBet", "chip2"});
    app.Wait(2);
    EXPECT_THAT(lab::ChipsOverlapping(), testing::IsEmpty());
  });
}

// A bet turned off during a hand keeps its stake and its pays until the hand has ended, and its
// spot stays, as every spot of the variant does.
TEST(PaiGowSceneController, ABetTurnedOffDuringAHandKeepsItsSpotTillTheEnd) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
    app.Play({"settings", "optionFortune", "close"});
    app.Settle();
    const Node fortune = Scenes::Root().Find("fortuneSpot");
    EXPECT_TRUE(fortune.IsShown());
    EXPECT_EQ(fortune.Get("amount").AsString(), "10");
    EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty());
    FinishByHouseWay(app);
    EXPECT_TRUE(fortune.IsShown());
    // It is no longer asked for.
    app.Play({"lastBet", "ok"});
    EXPECT_TRUE(fortune.IsShown());
    EXPECT_TRUE(app.Shows("Bet Emperor's Challenge"));
  });
}

// A rule set that offers other bets spreads the row anew, and the light that asks for the ante
// circles the ante's spot where it now stands.
TEST(PaiGowSceneController, TheLightFollowsTheAnteWhenTheRowIsSpreadAnew) {
  AtPaiGow([](lab::Driver& app) {
    app.Play({"settings", "changeVariant", "tab1", "confirm", "close"});
    const Vec2 ante = Scenes::Root().Find("anteSpot").WorldPosition();
    const Vec2 light = Scenes::Root().Find("trail").WorldPosition();
    EXPECT_NEAR(light.x, ante.x, 1);
    EXPECT_NEAR(light.y, ante.y, 1);
  });
}

// A rule set chosen during the bets gives back the bets that differ from one to another, Fortune
// too, and asks for them again; the ante and the later bets keep their chips.
TEST(PaiGowSceneController, AnotherRuleSetAsksForItsOwnBetsAgain) {
  AtPaiGow([](lab::Driver& app) {
    app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2"});
    const Node fortune = Scenes::Root().Find("fortuneSpot");
    ASSERT_EQ(fortune.Get("amount").AsString(), "10");
    app.Play({"settings", "changeVariant", "tab1", "confirm", "close"});
    EXPECT_NE(fortune.Get("amount").AsString(), "10");
    EXPECT_EQ(Scenes::Root().Find("emperorSpot").Get("amount").AsString(), "10");
    EXPECT_TRUE(app.Shows("Bet Fortune"));
    app.Play({"noBet"});
    EXPECT_TRUE(app.Shows("Bet Push Ace High"));
    EXPECT_EQ(Text(Scenes::Root().Find("currentBetPanel/moneyText")).GetText(), "20");
  });
}

// A rule set chosen during the bets asks again for the bets it took back, or for the next one
// offered, and never deals by itself: where none is left to ask, Fortune's No stands alone and its
// tap deals. At the ante the ante's own buttons stay, with the chips.
TEST(PaiGowSceneController, ARuleSetChosenDuringTheBetsAsksAgainAndNeverDealsByItself) {
  using enum PaiGowPokerVariant;
  const std::vector<std::string> laterBets{
      PaiGowSettings::EmperorChallenge().key, PaiGowSettings::Insurance().key,
      PaiGowSettings::Lucky8s().key, PaiGowSettings::Jokolo().key};
  const struct {
    PaiGowPokerVariant from;
    // The taps that reach the turn, and the rule set then chosen.
    std::vector<std::string> reach;
    const char* to;
    bool fortune;
    bool pushAceHigh;
    bool later;
    std::vector<std::string> offered;
    const char* lit;
  } cases[] = {
      {Standard,
       {"chip2", "ok"},
       "tab2",
       true,
       true,
       false,
       {"No Low Hand", "Bet Low Hand"},
       "lowSpot"},
      {HiLo,
       {"chip2", "ok"},
       "tab0",
       true,
       true,
       false,
       {"No Fortune", "Bet Fortune"},
       "fortuneSpot"},
      {HiLo, {"chip2", "ok"}, "tab4", false, true, false, {"No Fortune"}, "fortuneSpot"},
      {HiLo,
       {"chip2", "ok", "enterBet", "chip2", "ok"},
       "tab1",
       false,
       false,
       false,
       {"No Fortune"},
       "fortuneSpot"},
      {FaceUp, {"chip2", "ok"}, "tab3", false, true, false, {"No Fortune"}, "fortuneSpot"},
      {HiLo,
       {"chip2", "ok"},
       "tab1",
       false,
       true,
       false,
       {"No Push Ace High", "Bet Push Ace High"},
       "aceHighSpot"},
      {Standard,
       {"chip2", "ok"},
       "tab3",
       false,
       true,
       true,
       {"No Emperor's Challenge", "Bet Emperor's Challenge"},
       "emperorSpot"},
      {Standard, {"chip2"}, "tab2", true, true, true, {"Clear", "OK"}, "anteSpot"},
      {HiLo, {}, "tab0", false, false, false, {"Last Bet", "Rebet"}, "anteSpot"},
  };
  for (const auto& c : cases) {
    const lab::TempFolder data;
    PrepareStore(data, [&](Store& store) {
      store.SetInt(PlayerPrefKey::GameVariantOption +
                       Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                   static_cast<int>(c.from));
      store.SetInt(PaiGowSettings::Fortune().key, c.fortune);
      store.SetInt(PaiGowSettings::PushAceHigh().key, c.pushAceHigh);
      for (const std::string& key : laterBets) store.SetInt(key, c.later);
    });
    AtPaiGow(
        [&](lab::Driver& app) {
          app.Settle();
          for (const std::string& tap : c.reach) app.Play({tap});
          app.Play({"settings", "changeVariant", c.to, "confirm", "close"});
          const auto offered = [&app] { return BettingCaptions(app); };
          const std::string name = std::string(c.to) + " from " +
                                   std::to_string(static_cast<int>(c.from)) + " after " +
                                   std::to_string(c.reach.size()) + " taps";
          EXPECT_FALSE(BaseGameScene::Instance->IsGamePlaying()) << name;
          EXPECT_EQ(app.Bankroll(), 1000) << name;
          EXPECT_THAT(offered(), testing::UnorderedElementsAreArray(c.offered)) << name;
          EXPECT_TRUE(TrailCircles(c.lit)) << name << ": " << MarkedSpot({c.lit});
          // Chips are taken for the ante alone, and those that stay stand on their spots as the
          // row is spread anew.
          EXPECT_EQ(app.CanTap("chip2"), std::string(c.lit) == "anteSpot") << name;
          EXPECT_THAT(lab::ChipsOffTheirSpots(), testing::IsEmpty()) << name;
          if (c.offered != std::vector<std::string>{"No Fortune"}) return;
          // Its No goes on to the deal as Fortune's answer does.
          app.Tap("noBet");
          app.Wait(0.15);
          EXPECT_EQ(app.Bankroll(), 1000) << name;
          app.Wait(0.1);
          EXPECT_EQ(app.Bankroll(), 990) << name;
        },
        data.Path());
  }
}

// The rule set's name is told in the settings alone: the top bar and the felt keep the game's name.
// With every side bet switched off there are no pays to list, and no pay panel offered to open on
// an empty list; the first bet switched on brings it back with its rows.
TEST(PaiGowSceneController, OffersNoPayPanelWithNoSideBetToList) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    for (const auto& option : {PaiGowSettings::Fortune(), PaiGowSettings::PushAceHigh(),
                               PaiGowSettings::EmperorChallenge(), PaiGowSettings::Insurance(),
                               PaiGowSettings::Lucky8s(), PaiGowSettings::Jokolo()}) {
      store.SetInt(option.key, 0);
    }
  });
  AtPaiGow(
      [](lab::Driver& app) {
        app.Settle();
        EXPECT_FALSE(app.CanTap("closePays"));
        EXPECT_FALSE(app.CanTap("openPays"));
        EXPECT_FALSE(app.Shows("Pay table"));
        app.Play({"settings", "optionFortune", "close"});
        EXPECT_TRUE(app.CanTap("closePays"));
        EXPECT_TRUE(app.Shows("FORTUNE") || app.Shows("Fortune"));
      },
      data.Path());
}

TEST(PaiGowSceneController, AnotherRuleSetKeepsTheGamesNameOnTheTopBar) {
  AtPaiGow([](lab::Driver& app) {
    app.Play({"settings", "changeVariant", "tab2", "confirm", "close", "chip2", "ok"});
    ASSERT_TRUE(app.Shows("Bet Low Hand"));
    EXPECT_TRUE(app.Shows("You're playing: \nPai Gow Poker"));
    EXPECT_EQ(Scenes::Root().Get("lettering").AsString(), "Pai Gow Poker");
  });
}

// House Way comes up from clear beside Finish, which stands at once.
TEST(PaiGowSceneController, HouseWayFadesInBesideFinish) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    app.Play({"chip2", "ok"});
    for (int i = 0; i < 600 && !app.CanTap("finish"); ++i) {
      if (app.CanTap("noBet")) app.Tap("noBet");
      app.Wait(0.02);
    }
    const Node bar = Scenes::Root().Find("actionBar");
    EXPECT_LT(bar.Find("houseWay").Alpha(), 0.5);
    EXPECT_DOUBLE_EQ(bar.Find("finish").Alpha(), 1);
    app.Wait(0.4);
    EXPECT_DOUBLE_EQ(bar.Find("houseWay").Alpha(), 1);
  });
}

// No Push Pai Gow's extra cards stand beside the dealer's hand, clear of the discard tray.
TEST(PaiGowSceneController, TheExtraCardsKeepClearOfTheTray) {
  AtPaiGow([](lab::Driver& app) {
    app.Play({"settings", "changeVariant", "tab3", "confirm", "close"});
    DealAnteOnly(app);
    ASSERT_EQ(CardsOnTable().shown, 16);
    EXPECT_THAT(lab::CardsOnTrays(), testing::IsEmpty());
  });
}

// Fortune is judged on the player's seven: his hands' names make way for its result and come back.
TEST(PaiGowSceneController, HidesThePlayersHandsWhileFortuneIsShown) {
  AtPaiGow([](lab::Driver& app) {
    // Aces full of kings: kings in front.
    app.Cards(FOUL_DEALT);
    app.Play(
        {"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet", "houseWay"});
    ASSERT_TRUE(app.Shows("Pair of King"));
    app.Tap("finish");
    ASSERT_TRUE(WaitFor(app, "Fortune:\nFull House"));
    EXPECT_FALSE(app.Shows("Pair of King"));
    EXPECT_TRUE(WaitFor(app, "Pair of King"));
    EXPECT_FALSE(app.Shows("Fortune:\nFull House"));
    app.Settle();
  });
}

// Train mode switched during a hand waits for the next, and the player is told so; between hands it
// holds at once and nothing is said.
TEST(PaiGowSceneController, TellsThatTrainModeWaitsForTheNextHand) {
  AtPaiGow([](lab::Driver& app) {
    const std::string notice = "Your change will take effect on next hand!";
    const auto switchTrainMode = [&app] {
      app.Play({"settings"});
      app.Scroll("optionPage", 1);
      app.Play({"optionTrainMode"});
    };
    DealAnteOnly(app);
    switchTrainMode();
    EXPECT_TRUE(app.Shows(notice));
    app.Play({"dialogOk", "close", "houseWay", "finish"});
    EXPECT_FALSE(app.Shows(notice));
    switchTrainMode();
    EXPECT_FALSE(app.Shows(notice));
    app.Play({"close"});
    // Nor does a side bet switched during a hand say so.
    DealAnteOnly(app);
    app.Play({"settings", "optionJokolo", "close"});
    EXPECT_FALSE(app.Shows(notice));
  });
}

// The rarest hands that Fortune names go into the table's figures; a lesser one counts nothing.
TEST(PaiGowSceneController, CountsTheRareFortuneHands) {
  AtPaiGow([](lab::Driver& app) {
    using namespace StatController;
    const auto fortune = [&app](const CardIds& dealt) {
      ClearLastHand(app);
      app.Cards(dealt);
      app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet",
                "houseWay", "finish"});
      app.Settle();
    };
    // Four aces and the joker.
    fortune({0, 5, 1, 9, 2, 13, 3, 21, 52, 25, 44, 30, 40, 35});
    EXPECT_EQ(PaiGowPoker().Get(Stats::FIVE_ACES), 1);
    // Aces full of kings.
    fortune(FOUL_DEALT);
    EXPECT_EQ(PaiGowPoker().Get(Stats::FIVE_ACES), 1);
    for (const auto& stat : {Stats::NATURAL_SF, Stats::WILD_SF, Stats::ROYAL_FLUSH_RM}) {
      EXPECT_EQ(PaiGowPoker().Get(stat), 0);
    }
  });
}

// Train mode leaves the setting to the player: no house way to tap or read, and his hands named
// only once he has finished; even a foul then makes way for Fortune's result.
TEST(PaiGowSceneController, NamesTheHandsInTrainModeOnlyAtTheEnd) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::PaiGowTrainModeOption, 1); });
  AtPaiGow(
      [](lab::Driver& app) {
        app.Cards(FOUL_DEALT);
        app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
        ASSERT_TRUE(app.CanTap("finish"));
        EXPECT_FALSE(app.Shows("Pair of Ace"));
        EXPECT_FALSE(app.Shows("Pair of King"));
        // Nor does the house way show him the answer.
        EXPECT_FALSE(app.CanTap("houseWay"));
        EXPECT_FALSE(app.Shows("Your hand:"));
        // A-A in front of the kings: a foul, which only train mode plays.
        app.Tap("finish");
        ASSERT_TRUE(WaitFor(app, "Fortune:\nFull House"));
        EXPECT_FALSE(app.Shows("Pair of Ace"));
        EXPECT_TRUE(WaitFor(app, "Pair of Ace"));
        EXPECT_TRUE(app.Shows("Pair of King"));
        EXPECT_FALSE(app.Shows("Fortune:\nFull House"));
        // The foul is told before the dealer's hands are shown.
        EXPECT_TRUE(WaitFor(app, "Foul hand"));
        EXPECT_FALSE(Scenes::Root().Find("dealerBackHand").IsActive());
        app.Settle();
      },
      data.Path());
}

// Train mode never deals again by itself: the verdict stays until the player bets.
TEST(PaiGowSceneController, TrainModeWaitsForTheNextBetEvenWithAutomaticRebet) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::PaiGowTrainModeOption, 1);
    store.SetInt(SharedOptions::AutoRebet().key, 1);
  });
  AtPaiGow(
      [](lab::Driver& app) {
        DealAnteOnly(app);
        app.Play({"finish"});
        app.Settle();
        EXPECT_TRUE(app.CanTap("rebet"));
        EXPECT_TRUE(Scenes::Root().Find("trainVerdict").IsShown());
        EXPECT_EQ(app.Bankroll(), 990);
      },
      data.Path());
}

// The spots of the bets that the deal settles make way while the hand is played, and come back
// for the next.
TEST(PaiGowSceneController, TheDealsSideBetSpotsMakeWayDuringTheHand) {
  AtPaiGow([](lab::Driver& app) {
    const Node emperor = Scenes::Root().Find("emperorSpot");
    EXPECT_EQ(emperor.Alpha(), 1);
    DealAnteOnly(app);
    ASSERT_TRUE(app.CanTap("finish"));
    EXPECT_EQ(emperor.Alpha(), 0);
    app.Play({"houseWay", "finish"});
    app.Settle();
    // Not while the hand's cards still lie on the table.
    EXPECT_EQ(emperor.Alpha(), 0);
    app.Play({"lastBet"});
    EXPECT_EQ(emperor.Alpha(), 1);
  });
}

// The bets that the deal settles are listed with what they made, a win counted up to its amount,
// for a while after the last.
TEST(PaiGowSceneController, ListsTheDealsSideBetsWithTheirResults) {
  AtPaiGow([](lab::Driver& app) {
    // King high for the player, which Insurance pays 5 to 1, and no joker for Jokolo.
    app.Cards({41, 52, 35, 44, 50, 36, 24, 30, 18, 23, 9, 10, 7, 5});
    app.Play(
        {"chip2", "ok", "noBet", "noBet", "enterBet", "chip2", "ok", "noBet", "enterBet", "chip2"});
    app.Tap("deal");
    for (int i = 0; i < 120 && !app.Shows("Lost"); ++i) app.Wait(0.25);
    EXPECT_TRUE(app.Shows("Side bets at the deal"));
    EXPECT_THAT(app.Texts(), Contains("50"));
    app.Wait(10);
    EXPECT_FALSE(app.Shows("Lost"));
    EXPECT_TRUE(app.CanTap("finish"));
  });
}

// Each bet that the deal settles is told first on the felt; its line on the overlay follows a
// second later, with a lost bet's mark.
TEST(PaiGowSceneController, TellsADealsSideBetBeforeItsLineOnTheOverlay) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards({41, 52, 35, 44, 50, 36, 24, 30, 18, 23, 9, 10, 7, 5});
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "enterBet", "chip2"});
    app.Tap("deal");
    ASSERT_TRUE(WaitFor(app, "No Jokolo win", 30));
    EXPECT_FALSE(app.Shows("Lost"));
    app.Wait(0.9);
    EXPECT_FALSE(app.Shows("Lost"));
    app.Wait(0.2);
    EXPECT_TRUE(app.Shows("Lost"));
    app.Settle();
  });
}

void AtVariant(PaiGowPokerVariant variant, const std::function<void(lab::Driver&)>& body) {
  const lab::TempFolder data;
  PrepareStore(data, [variant](Store& store) {
    store.SetInt(PlayerPrefKey::GameVariantOption +
                     Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                 static_cast<int>(variant));
  });
  AtPaiGow(body, data.Path());
}

// Face Up: the dealer's joker plays as an ace for an ace-high back, which pushes the hand. The
// table says so and waits for the player before it pays; there is no showdown.
TEST(PaiGowSceneController, WaitsForThePlayerOverTheDealersPaiGow) {
  AtVariant(PaiGowPokerVariant::FaceUp, [](lab::Driver& app) {
    app.Cards({41, 52, 35, 44, 50, 36, 24, 30, 18, 23, 9, 10, 7, 5});
    // Dealt as the house way sets it.
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "noBet"});
    // It waits without keeping the app busy.
    app.Play({"finish"});
    EXPECT_TRUE(app.Shows("Dealer has Ace-high pai gow!"));
    EXPECT_FALSE(app.Shows("Tie Break"));
    EXPECT_THAT(app.Texts(), Not(Contains("Win")));
    app.Play({"dialogOk"});
    EXPECT_FALSE(app.Shows("pai gow!"));
    EXPECT_EQ(app.Bankroll(), 1000);
  });
}

// Hi-Lo with a High Hand bet and no Low Hand bet: the player is told that the house way sets his
// hand, and his OK sets and finishes it: K-Q in front of three nines takes both of the dealer's.
TEST(PaiGowSceneController, SetsAnUnequalHiLoHandByTheHouseWay) {
  AtVariant(PaiGowPokerVariant::HiLo, [](lab::Driver& app) {
    app.Cards({49, 40, 46, 43, 32, 29, 35, 26, 34, 16, 13, 11, 7, 5});
    app.Play(
        {"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    EXPECT_TRUE(app.Shows(
        "You must set your hand by the house way because you bet unequal amounts on the High Hand "
        "and Low Hand wagers.\nTrain mode will be disable in this hand."));
    // Finish and House Way stand behind the notice, out of reach.
    EXPECT_FALSE(app.CanTap("finish"));
    for (const char* button : {"finish", "houseWay"}) {
      EXPECT_TRUE(Scenes::Root().Find(button).IsActive()) << button;
    }
    EXPECT_EQ(app.Bankroll(), 980);
    app.Play({"dialogOk"});
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1020);
  });
}

// Hi-Lo's hand bets are told and paid each by itself once the hands are compared, the Low Hand's
// first, and only then the ante's result.
TEST(PaiGowSceneController, TellsTheHandBetsBeforeTheAnte) {
  AtVariant(PaiGowPokerVariant::HiLo, [](lab::Driver& app) {
    app.Cards({49, 40, 46, 43, 32, 29, 35, 26, 34, 16, 13, 11, 7, 5});
    app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet",
              "noBet", "noBet"});
    app.Tap("finish");
    ASSERT_TRUE(WaitFor(app, "Low Hand Win", 30));
    EXPECT_FALSE(app.Shows("High Hand Win"));
    EXPECT_FALSE(app.Shows("You win 20"));
    ASSERT_TRUE(WaitFor(app, "High Hand Win"));
    EXPECT_FALSE(app.Shows("Low Hand Win"));
    EXPECT_FALSE(app.Shows("You win 20"));
    // The banner tells the ante's return alone.
    EXPECT_TRUE(WaitFor(app, "You win 20"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1030);
  });
}

// A bet told at the hand's end goes on as soon as its won chips set off home and the balance takes
// them: Fortune floats its return 0.15 s later, and the High Hand is told a second after the Low
// Hand's chips leave. Only a large pile would hold them longer.
TEST(PaiGowSceneController, ABetToldAtTheHandsEndGoesOnAsItsChipsSetOffHome) {
  // From the moment the balance starts to count the return up.
  const auto secondsFromTheBalance = [](lab::Driver& app, const std::string& next) {
    const auto balance =
        UserMoneyPanel(BaseGameScene::Instance->Find("userMoneyPanel")).Find<Text>("moneyText");
    const std::string before = balance.GetText();
    for (int i = 0; i < 3000 && balance.GetText() == before; ++i) app.Wait(0.01);
    return SecondsUntil(app, [&] { return app.Shows(next); });
  };
  AtPaiGow([&](lab::Driver& app) {
    // Aces full of kings: Fortune pays 5 to 1 on 10.
    app.Cards(FOUL_DEALT);
    app.Play(
        {"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet", "houseWay"});
    app.Tap("finish");
    ASSERT_TRUE(WaitFor(app, "Fortune:\nFull House", 30));
    EXPECT_NEAR(secondsFromTheBalance(app, "+60"), 0.15, 0.05);
    app.Settle();
  });
  AtVariant(PaiGowPokerVariant::HiLo, [&](lab::Driver& app) {
    app.Cards({49, 40, 46, 43, 32, 29, 35, 26, 34, 16, 13, 11, 7, 5});
    app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet",
              "noBet", "noBet"});
    app.Tap("finish");
    ASSERT_TRUE(WaitFor(app, "Low Hand Win", 30));
    EXPECT_NEAR(secondsFromTheBalance(app, "High Hand Win"), 0.53 + 0.51, 0.05);
    app.Settle();
  });
}

// Last Bet sweeps the last hand's fourteen cards to the holder, each heard as it leaves.
TEST(PaiGowSceneController, EachCardSweptIsHeard) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"houseWay", "finish"});
    app.Settle();
    const EffectsHeard ear;
    app.Tap("lastBet");
    app.Wait(5);
    EXPECT_EQ(CardsOnTable().shown, 0);
    EXPECT_EQ(ear.Count(AudioName::CARD_DEAL), 14U);
  });
}

// The cards glide onto the table, trade places and drop in silence: the deal is heard by the
// player's seven flips, each house-way move of his by one slide, a drop by its slide, and the
// dealer's moves not at all. Only the sweep is heard card by card.
TEST(PaiGowSceneController, ItsCardsGlideWithoutTheDealSound) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    const EffectsHeard ear;
    BetAnteOnly(app);
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::CARD_DEAL), 0U);
    EXPECT_EQ(ear.Count(AudioName::CARD_FLIP), 7U);
    app.Drag("userCardsArea", 127, 0);
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::CARD_SLIDE), 1U);
    app.Drag("userCardsArea", 127, 0);
    app.Settle();
    app.Play({"houseWay"});
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::CARD_SLIDE), 4U);
    app.Tap("finish");
    app.Settle();
    EXPECT_EQ(ear.Count(AudioName::CARD_SLIDE), 4U);
    EXPECT_EQ(ear.Count(AudioName::CARD_DEAL), 0U);
  });
}

// A hand's cards, names and banner stay on the table after it, with Last Bet and Rebet alone;
// Rebet sweeps them and deals again. With automatic rebet the table clears and deals by itself.
TEST(PaiGowSceneController, LeavesTheHandOnTheTableUntilTheNextBet) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"houseWay", "finish"});
    app.Settle();
    EXPECT_EQ(CardsOnTable().shown, 14);
    EXPECT_TRUE(app.Shows("You win 20"));
    EXPECT_TRUE(app.Shows("Three of Ace"));
    EXPECT_TRUE(app.CanTap("lastBet") && app.CanTap("rebet"));
    EXPECT_FALSE(app.CanTap("chip2"));
    EXPECT_EQ(app.Bankroll(), 1010);
    app.Cards(FOUL_DEALT);
    app.Play({"rebet"});
    EXPECT_FALSE(app.Shows("You win 20"));
    EXPECT_TRUE(app.CanTap("finish"));
    EXPECT_EQ(CardsOnTable().shown, 14);
    EXPECT_EQ(app.Bankroll(), 1000);
  });
  AtPaiGowRebettingByItself([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Cards(FOUL_DEALT);
    app.Play({"houseWay", "finish"});
    app.Settle();
    EXPECT_TRUE(app.CanTap("finish"));
    EXPECT_EQ(app.Bankroll(), 1000);
  });
}

// With the automatic rebet, what a hand brings back reaches the balance with the next hand's bets:
// it goes from what the hand left straight to what the new bets leave, never showing the return
// by itself.
TEST(PaiGowSceneController, AnAutomaticRebetShowsTheReturnWithTheNextBets) {
  AtPaiGowRebettingByItself([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Cards(FOUL_DEALT);
    app.Play({"houseWay"});
    app.Tap("finish");
    int highest = 0;
    for (int step = 0; step < 1200 && !app.CanTap("finish"); ++step) {
      highest = std::max(highest, PanelAmount("userMoneyPanel"));
      app.Wait(0.05);
    }
    ASSERT_TRUE(app.CanTap("finish"));
    EXPECT_EQ(app.Bankroll(), 1000);
    EXPECT_EQ(highest, 1000);
    EXPECT_EQ(PanelAmount("userMoneyPanel"), 1000);
  });
}

// An automatic rebet is heard as a tap on Rebet once the hand's cards are swept.
TEST(PaiGowSceneController, AnAutomaticRebetIsHeardAsATap) {
  AtPaiGowRebettingByItself([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Cards(FOUL_DEALT);
    app.Play({"houseWay"});
    app.Settle();
    app.Tap("finish");
    const EffectsHeard ear;
    app.Settle();
    ASSERT_TRUE(app.CanTap("finish"));
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 1u);
    const auto tap = std::ranges::find_if(ear.heard, [](const std::string& path) {
      return path.find("button_tap") != std::string::npos;
    });
    const auto swept = std::ranges::find_if(ear.heard, [](const std::string& path) {
      return path.find("DealCard") != std::string::npos;
    });
    EXPECT_LT(swept, tap);
  });
}

// Train mode's all-time figures are written at the end of every hand, one played without it too.
TEST(PaiGowSceneController, WritesTheTrainingFiguresAtTheEndOfEveryHand) {
  AtPaiGow([](lab::Driver& app) {
    EXPECT_EQ(MyPlayerDataSaver::GetLong("All_totalHand", -1), -1);
    DealAnteOnly(app);
    app.Play({"houseWay", "finish"});
    app.Settle();
    EXPECT_EQ(MyPlayerDataSaver::GetLong("All_totalHand", -1), 0);
    EXPECT_EQ(MyPlayerDataSaver::GetLong("All_fourKindCorrent", -1), 0);
  });
}

// A rule set chosen during a hand waits while the hand lies on the table, and takes the felt only
// as Last Bet clears it.
TEST(PaiGowSceneController, ARuleSetChosenDuringAHandWaitsForTheTableToClear) {
  AtPaiGow([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"settings", "changeVariant", "tab3", "confirm"});
    if (app.CanTap("dialogOk")) app.Play({"dialogOk"});
    app.Play({"close", "houseWay", "finish"});
    app.Settle();
    ASSERT_EQ(CardsOnTable().shown, 14);
    EXPECT_FALSE(Scenes::Root().Get("extraCards").AsBool());
    app.Play({"lastBet"});
    EXPECT_TRUE(Scenes::Root().Get("extraCards").AsBool());
    app.Play({"clear"});
    DealAnteOnly(app);
    EXPECT_EQ(CardsOnTable().shown, 16);
  });
}

// With automatic rebet the next hand follows by itself, and a rule set chosen during the hand takes
// the felt while the hand's cards still lie there, before they are swept.
TEST(PaiGowSceneController, ARuleSetChosenDuringAHandTakesTheFeltBeforeTheAutomaticSweep) {
  AtPaiGowRebettingByItself([](lab::Driver& app) {
    DealAnteOnly(app);
    app.Play({"settings", "changeVariant", "tab3", "confirm"});
    if (app.CanTap("dialogOk")) app.Play({"dialogOk"});
    app.Play({"close", "houseWay"});
    app.Tap("finish");
    const Node root = Scenes::Root();
    for (int i = 0; i < 600 && !root.Get("extraCards").AsBool(); ++i) app.Wait(0.05);
    ASSERT_TRUE(root.Get("extraCards").AsBool());
    // Both hands still lie open.
    EXPECT_EQ(CardsOnTable().faceDown, 0);
    app.Settle();
    EXPECT_EQ(CardsOnTable().shown, 16);
  });
}

// A foul is told by the banner before the dealer's cards are turned, and only once: the loss of
// the ante that follows has its sound alone. A hand set validly that loses reads "LOSE".
TEST(PaiGowSceneController, TellsAFoulByTheBannerOnce) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::PaiGowTrainModeOption, 1); });
  AtPaiGow(
      [](lab::Driver& app) {
        using namespace StatController;
        DealAnteOnly(app);
        app.Tap("finish");
        ASSERT_TRUE(WaitFor(app, "Foul hand"));
        EXPECT_GT(CardsOnTable().faceDown, 0);
        bool toldTwice = false;
        for (int i = 0; i < 600 && !app.CanTap("rebet"); ++i) {
          app.Wait(0.05);
          toldTwice |= app.Shows("LOSE") || app.Shows("You lose");
        }
        EXPECT_FALSE(toldTwice);
        EXPECT_TRUE(app.Shows("Foul hand"));
        EXPECT_EQ(PaiGowPoker().Get(Stats::LOSE, 0), 1);
        EXPECT_EQ(PaiGowPoker().Get(Stats::ROUND, 0), 1);
        // Nine high against the dealer's aces full.
        ClearLastHand(app);
        app.Cards({5, 0, 10, 1, 15, 2, 20, 51, 25, 50, 30, 44, 35, 17});
        app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet", "finish"});
        app.Settle();
        EXPECT_TRUE(app.Shows("LOSE"));
        EXPECT_FALSE(app.Shows("Foul hand"));
        EXPECT_EQ(app.Bankroll(), 980);
      },
      data.Path());
}

// Train mode's verdict fades in over half a second at the middle speed. Its statistics, opened
// after the first hand of a visit, turn to this visit a moment after the page opens.
TEST(PaiGowSceneController, TrainStatsTurnToThisVisitAMomentAfterOpening) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::PaiGowTrainModeOption, 1); });
  AtPaiGow(
      [](lab::Driver& app) {
        DealAnteOnly(app);
        app.Tap("finish");
        const Node verdict = Scenes::Root().Find("trainVerdict");
        SecondsUntil(app, [&verdict] { return verdict.IsActive(); });
        EXPECT_NEAR(SecondsUntil(app, [&verdict] { return verdict.Alpha() >= 1; }), 0.5, 0.05);
        for (int i = 0; i < 600 && !app.CanTap("trainStats"); ++i) app.Wait(0.05);
        ASSERT_TRUE(app.CanTap("trainStats"));
        app.Tap("trainStats");
        const Dropdown period(Scenes::FunctionCanvas().Find("statPeriod"));
        EXPECT_EQ(period.Index(), 1);
        app.Wait(0.06);
        EXPECT_EQ(period.Index(), 0);
        EXPECT_TRUE(app.Shows("Hands played: "));
      },
      data.Path());
}

// Face Up deals the dealer's seven open, each card turning as it lands, and he sets them by his
// house way once the player may set his own.
TEST(PaiGowSceneController, FaceUpSetsTheDealersOpenCardsWhileThePlayerSetsHis) {
  AtVariant(PaiGowPokerVariant::FaceUp, [](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    app.Play({"chip2", "ok"});
    // Every side bet passed over, up to the first moment the hand may be finished.
    for (int i = 0; i < 600 && !app.CanTap("finish"); ++i) {
      if (app.CanTap("noBet")) app.Tap("noBet");
      app.Wait(0.02);
    }
    ASSERT_TRUE(app.CanTap("finish"));
    // The dealer's back hand, dealt a card's glide after his front, is still landing.
    EXPECT_GT(CardsOnTable().faceDown, 0);
    app.Wait(0.8);
    EXPECT_EQ(CardsOnTable().faceDown, 0);
    EXPECT_FALSE(Scenes::Root().Find("dealerBackHand").IsActive());
    app.Settle();
    EXPECT_TRUE(Scenes::Root().Find("dealerBackHand").IsActive());
    EXPECT_TRUE(app.CanTap("finish"));
  });
}

// Hi-Lo asks for the Low Hand first, then the High Hand.
TEST(PaiGowSceneController, HiLoAsksForTheLowHandFirst) {
  AtVariant(PaiGowPokerVariant::HiLo, [](lab::Driver& app) {
    app.Play({"chip2", "ok"});
    EXPECT_TRUE(app.Shows("Bet Low Hand"));
    EXPECT_FALSE(app.Shows("Bet High Hand"));
    app.Play({"noBet"});
    EXPECT_TRUE(app.Shows("Bet High Hand"));
  });
}

// The light stays on the ante and on Fortune while they take their leave, and goes ahead of a
// question that waits, as the High Hand's does after the Low Hand.
TEST(PaiGowSceneController, TheLightWaitsWithTheBetJustAnswered) {
  const std::vector<std::string> spots{"anteSpot", "fortuneSpot", "lowSpot", "highSpot",
                                       "emperorSpot"};
  AtPaiGow([&spots](lab::Driver& app) {
    app.Play({"chip2"});
    app.Tap("ok");
    app.Wait(0.05);
    EXPECT_EQ(MarkedSpot(spots), "anteSpot");
    app.Settle();
    EXPECT_EQ(MarkedSpot(spots), "fortuneSpot");
    app.Tap("noBet");
    app.Wait(0.15);
    EXPECT_EQ(MarkedSpot(spots), "fortuneSpot");
  });
  AtVariant(PaiGowPokerVariant::HiLo, [&spots](lab::Driver& app) {
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    app.Wait(0.15);
    EXPECT_NE(MarkedSpot(spots), "lowSpot");
  });
}

// Face Up asks for Push Ace High after Fortune with a tap of its own; the Emperor's Challenge that
// follows Fortune elsewhere is asked in silence.
TEST(PaiGowSceneController, PushAceHighIsAskedWithATap) {
  for (const auto& [variant, taps] :
       {std::pair(PaiGowPokerVariant::FaceUp, 2U), std::pair(PaiGowPokerVariant::Standard, 1U)}) {
    AtVariant(variant, [taps](lab::Driver& app) {
      app.Wait(11);  // past the quiet start, so that every tap is heard
      app.Play({"chip2", "ok"});
      ASSERT_TRUE(app.Shows("Bet Fortune"));
      const EffectsHeard ear;
      app.Play({"noBet"});
      EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), taps);
    });
  }
}

// Emperor's Challenge, Insurance and Lucky 8s hand their turn on in silence, by their No or their
// OK; the No to Jokolo, which deals, is heard.
TEST(PaiGowSceneController, TheLaterSideBetsPassOnQuietly) {
  AtPaiGow([](lab::Driver& app) {
    app.Wait(11);  // past the quiet start, so that every tap is heard
    app.Play({"chip2", "ok", "noBet"});
    ASSERT_TRUE(app.Shows("Bet Emperor's Challenge"));
    const EffectsHeard ear;
    app.Play({"noBet"});
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), 0U);
    app.Play({"enterBet", "chip2"});
    const size_t laid = ear.Count(AudioName::BUTTON_TAP);
    app.Play({"ok", "noBet"});
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), laid);
    ASSERT_TRUE(app.Shows("Bet Jokolo"));
    app.Tap("noBet");
    EXPECT_EQ(ear.Count(AudioName::BUTTON_TAP), laid + 1);
  });
}

// Hi-Lo: the Low Hand's No waits a fifth of a second before the High Hand is asked, as its OK
// does; the High Hand's No asks for Emperor's Challenge at once.
TEST(PaiGowSceneController, TheHighHandsNoClosesTheHandBetsAtOnce) {
  AtVariant(PaiGowPokerVariant::HiLo, [](lab::Driver& app) {
    app.Play({"chip2", "ok"});
    app.Tap("noBet");
    EXPECT_NEAR(SecondsUntil(app, [&app] { return app.Shows("Bet High Hand"); }), 0.2, 0.02);
    app.Tap("noBet");
    EXPECT_LT(SecondsUntil(app, [&app] { return app.Shows("Bet Emperor's Challenge"); }), 0.05);
  });
}

// No Push: each extra card stands apart between its side's two hands, marked, and the dealer's
// back hand's name stays at the end of his row, clear of it.
TEST(PaiGowSceneController, StandsTheExtraCardsApart) {
  AtVariant(PaiGowPokerVariant::NoPush, [](lab::Driver& app) {
    app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46, 3, 18});
    BetAnteOnly(app);
    const double pitch = CardX(34) - CardX(25);
    // Between the front's second card and the back's first, each side.
    for (const auto& [front, extra, back] : {std::tuple(49, 3, 6), std::tuple(9, 18, 14)}) {
      EXPECT_GT(CardX(extra) - CardX(front), pitch + 20) << extra;
      EXPECT_GT(CardX(back) - CardX(extra), pitch + 20) << extra;
    }
    EXPECT_THAT(app.Texts(), Contains("Extra card"));
    app.Tap("finish");
    const Node name = Scenes::Root().Find("dealerBackHand");
    for (int i = 0; i < 600 && !name.IsActive(); ++i) app.Wait(0.02);
    ASSERT_TRUE(name.IsActive());
    EXPECT_GT(name.WorldPosition().x, CardX(46));
    app.Settle();
    EXPECT_THAT(app.Texts(), Not(Contains("Extra card")));
  });
}

// No Push: the player's extra card comes face up with his seven; the dealer's is turned at the end
// of every hand, not only when the two split.
TEST(PaiGowSceneController, TurnsTheExtraCardsAtEveryHandsEnd) {
  AtVariant(PaiGowPokerVariant::NoPush, [](lab::Driver& app) {
    // A-A-A and A-K against the dealer's ten high: the player takes both hands.
    app.Cards({0, 4, 1, 9, 2, 14, 16, 19, 25, 28, 34, 33, 43, 38, 3, 18});
    BetAnteOnly(app);
    EXPECT_EQ(CardsOnTable().shown, 16);
    EXPECT_EQ(CardsOnTable().faceDown, 8);
    app.Play({"houseWay"});
    app.Tap("finish");
    bool allShown = false;
    for (int i = 0; i < 400 && !allShown && CardsOnTable().shown == 16; ++i) {
      app.Wait(0.05);
      allShown = CardsOnTable().faceDown == 0;
    }
    EXPECT_TRUE(allShown);
    EXPECT_FALSE(app.Shows("Tie Break"));
    app.Settle();
    EXPECT_EQ(app.Bankroll(), 1010);
  });
}

// No Push: A-K in front beats the dealer's Q-10, his threes behind beat the player's twos, and the
// player's extra ace wins the tie-break over the dealer's five. The showdown shows each pair's
// result, then the sign and the extra cards'.
TEST(PaiGowSceneController, ComparesEachPairOfHandsAndBreaksTheTie) {
  AtVariant(PaiGowPokerVariant::NoPush, [](lab::Driver& app) {
    app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46, 3, 18});
    BetAnteOnly(app);
    app.Tap("finish");
    // The fronts' results stand 1.05 s, the hands take 0.5 s to part, and the backs 1.5 s to
    // meet; the backs' results stand 1.05 s and the hands part for as long before the tie-break.
    const auto secondsTill = [&app](const char* name) {
      const Node node = Scenes::Root().Find(name);
      double seconds = 0;
      for (; seconds < 20 && !node.IsActive(); seconds += 0.05) app.Wait(0.05);
      return seconds;
    };
    secondsTill("userFrontResult");
    // Each result comes up over half a second.
    const Node front = Scenes::Root().Find("userFrontResult");
    const Node dealerFront = Scenes::Root().Find("dealerFrontResult");
    EXPECT_LT(front.Alpha(), 0.3);
    app.Wait(0.25);
    EXPECT_GT(front.Alpha(), 0.3);
    EXPECT_LT(front.Alpha(), 0.95);
    EXPECT_NEAR(dealerFront.Alpha(), front.Alpha(), 0.01);
    app.Wait(0.3);
    EXPECT_EQ(front.Alpha(), 1);
    EXPECT_NEAR(0.55 + secondsTill("userBackResult"), 3.05, 0.08);
    EXPECT_NEAR(secondsTill("tieBreakSign"), 2.1, 0.08);
    // The pairs' results stand while the sign comes up.
    EXPECT_THAT(app.Texts(), Contains("Win"));
    EXPECT_THAT(app.Texts(), Contains("Lose"));
    // The sign stands 1.18 s from its start and fades out over 0.7 s. Both extra cards come up
    // half a second into that fade; 0.7 s later the player's, an ace against a seven, is framed,
    // and the dealer's dims again from white, as a flat card does.
    const Node sign = Scenes::Root().Find("tieBreakSign");
    const auto face = [] { return Card(3).GetNode().Find("cardFace").GetColor(); };
    const Color dark = face();
    const auto y = [](int id) { return Card(id).GetNode().WorldPosition().y; };
    const double userHome = y(3);
    const double dealerHome = y(18);
    app.Wait(0.3);
    EXPECT_TRUE(app.Shows("Tie Break"));
    // The dealer's house way stays explained beside the sign.
    const Node tip = Scenes::Root().Find("houseWayPanel");
    EXPECT_TRUE(tip.IsActive() && tip.Get("opacity").AsDouble() == 1);
    const double up = 0.05 + 0.3 + SecondsUntil(app, [&] { return face() != dark; });
    EXPECT_NEAR(up, 1.18 + 0.5, 0.08);
    EXPECT_NEAR(up + SecondsUntil(app, [&] { return !sign.IsActive(); }), 1.18 + 0.7, 0.08);
    // 0.7 s after they come up each shows its own result, from its own side, for 0.85 s.
    const Node userExtra = Scenes::Root().Find("userExtraResult");
    const Node dealerExtra = Scenes::Root().Find("dealerExtraResult");
    app.Wait(0.6 - (1.18 + 0.7 - up));
    EXPECT_FALSE(IsGrey(18));
    EXPECT_FALSE(userExtra.IsActive() || dealerExtra.IsActive());
    app.Wait(0.1 + 0.05);
    ASSERT_TRUE(userExtra.IsActive() && dealerExtra.IsActive());
    EXPECT_EQ(userExtra.Get("result").AsInt(), 0);
    EXPECT_EQ(dealerExtra.Get("result").AsInt(), 1);
    app.Wait(0.3 * BaseGameScene::Instance->GetGameSpeed());
    EXPECT_TRUE(IsGrey(18));
    EXPECT_TRUE(tip.IsActive());
    // The extra cards meet side by side between the two rows, the dealer's on the left, and go
    // back after.
    EXPECT_NEAR(y(3), y(18), 0.5);
    EXPECT_GT(y(3), userHome + 150);
    EXPECT_LT(y(18), dealerHome - 150);
    EXPECT_GT(CardX(3) - CardX(18), 112);
    // The pairs' results stay up with them.
    for (const char* name :
         {"userFrontResult", "dealerFrontResult", "userBackResult", "dealerBackResult"}) {
      EXPECT_TRUE(Scenes::Root().Find(name).IsActive()) << name;
    }
    const double shown = 0.05 + 0.3 * BaseGameScene::Instance->GetGameSpeed();
    EXPECT_NEAR(shown + SecondsUntil(app, [&] { return !userExtra.IsActive(); }), 0.85, 0.06);
    EXPECT_FALSE(dealerExtra.IsActive());
    app.Settle();
    EXPECT_NEAR(y(3), userHome, 0.5);
    EXPECT_NEAR(y(18), dealerHome, 0.5);
    EXPECT_FALSE(app.Shows("Tie Break"));
    EXPECT_EQ(app.Bankroll(), 1010);
  });
}

// Through a tie-break, from the sign until the table's cover lifts, no result lies on a card, a
// hand's name or another result, on a wide screen, a common one and a nearly square one.
TEST(PaiGowSceneController, TheTieBreaksResultsLieOnNothing) {
  const std::array<const char*, 6> TAGS{"userFrontResult", "dealerFrontResult",
                                        "userBackResult",  "dealerBackResult",
                                        "userExtraResult", "dealerExtraResult"};
  // Each result's rectangle on the table, for those shown.
  const auto shownTags = [&TAGS] {
    std::vector<std::pair<std::string, std::array<double, 4>>> shown;
    for (const char* name : TAGS) {
      const Node tag = Scenes::Root().Find(name);
      if (!tag.IsShown()) continue;
      const Vec2 at = tag.Position();
      const Vec2 size = tag.Size();
      shown.emplace_back(name, std::array{at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2,
                                          at.y + size.y / 2});
    }
    return shown;
  };
  for (const int width : {1920, 2340, 1440}) {
    const lab::TempFolder data;
    PrepareStore(data, [](Store& store) {
      store.SetInt(PlayerPrefKey::GameVariantOption +
                       Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                   static_cast<int>(PaiGowPokerVariant::NoPush));
    });
    RunApp({.table = "PaiGowPoker", .dataFolder = data.Path(), .width = width},
           [&](lab::Driver& app) {
             UserController::GetInstance().SetDidPlayOtherGame();
             app.SetBankroll(1000);
             app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46, 3, 18});
             BetAnteOnly(app);
             app.Tap("finish");
             const Node sign = Scenes::Root().Find("tieBreakSign");
             const Node mask = Scenes::Root().Find("showdownMask");
             SecondsUntil(app, [&] { return sign.IsActive(); });
             bool extrasShown = false;
             for (int step = 0; step < 200 && mask.IsActive(); ++step) {
               app.Wait(0.05);
               EXPECT_THAT(lab::WordsOnTheTable(), testing::IsEmpty()) << width << " at " << step;
               const auto tags = shownTags();
               extrasShown |= std::ranges::any_of(
                   tags, [](const auto& tag) { return tag.first == "userExtraResult"; });
               for (size_t i = 0; i < tags.size(); ++i) {
                 for (size_t j = i + 1; j < tags.size(); ++j) {
                   const auto& [a, b] = std::pair(tags[i].second, tags[j].second);
                   const bool apart = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
                   EXPECT_TRUE(apart) << width << ": " << tags[i].first << " on " << tags[j].first;
                 }
               }
             }
             EXPECT_TRUE(extrasShown) << width;
           });
  }
}

// In train mode the verdict comes a second after the lost sound, at the table's speed, and a frame
// more while the rule sets the seven. At 0.725 × speed that second ends halfway through a frame.
// J-9 before 2-2 loses both hands to the dealer's aces and kings; a pair needs no search.
TEST(PaiGowSceneController, TrainModeJudgesAFrameAfterTheResultsSecond) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) {
    store.SetInt(PlayerPrefKey::PaiGowTrainModeOption, 1);
    store.SetInt(PlayerPrefKey::SpeedPanelCurrentSpeed +
                     Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER),
                 SpeedPanelController::NORMAL_LEVEL + 1);
  });
  AtPaiGow(
      [](lab::Driver& app) {
        ASSERT_DOUBLE_EQ(BaseGameScene::Instance->GetGameSpeed(), 0.725);
        app.Cards({42, 0, 34, 1, 4, 48, 5, 49, 8, 44, 16, 20, 25, 12});
        BetAnteOnly(app);
        const EffectsHeard ear;
        app.Tap("finish");
        for (int frame = 0; frame < 2000 && ear.Count(AudioName::LOSE) == 0; ++frame) {
          app.Wait(1.0 / 60);
        }
        ASSERT_EQ(ear.Count(AudioName::LOSE), 1U);
        const Node verdict = Scenes::Root().Find("trainVerdict");
        int frame = 0;
        for (; frame < 200 && !verdict.IsActive(); ++frame) app.Wait(1.0 / 60);
        EXPECT_EQ(frame, 44 + 1);
        app.Settle();
        EXPECT_EQ(app.Bankroll(), 990);
      },
      data.Path());
}

// The deal comes a frame after it is asked for, a frame later when a side bet asks for the seven
// to be valued, and a frame later again for each bet that the deal settles.
TEST(PaiGowSceneController, DealsAFrameLaterForEachSideBetThatTheDealSettles) {
  const std::vector<std::string> ANTE{"chip2", "ok", "noBet", "noBet", "noBet", "noBet"};
  const std::vector<std::string> FORTUNE{"chip2", "ok",    "enterBet", "chip2",
                                         "ok",    "noBet", "noBet",    "noBet"};
  const std::vector<std::string> EMPEROR{"chip2", "ok", "noBet", "enterBet",
                                         "chip2", "ok", "noBet", "noBet"};
  AtPaiGow([&](lab::Driver& app) {
    std::vector<int> frames;
    for (const std::vector<std::string>& taps : {ANTE, FORTUNE, EMPEROR}) {
      ClearLastHand(app);
      app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46});
      for (const std::string& name : taps) app.Play({name});
      app.Tap("noBet");
      int frame = 0;
      for (; frame < 200 && CardsOnTable().shown == 0; ++frame) app.Wait(1.0 / 60);
      frames.push_back(frame);
      app.Settle();
      app.Play({"finish"});
    }
    EXPECT_EQ(frames[1] - frames[0], 1);
    EXPECT_EQ(frames[2] - frames[0], 2);
  });
}

// The house sets a made hand over frames of its own, and the deal waits for it, as train mode's
// verdict waits for its rule's setting. A hand of no pair is set at once; a straight is searched
// for a better front, twice. The dealer's flush with a pair costs both deals the same.
TEST(PaiGowSceneController, TheDealAndTheVerdictWaitForTheHouseToSetAMadeHand) {
  const CardIds DEALER{3, 51, 39, 23, 11, 44, 45};
  const CardIds HIGH_CARD{6, 12, 48, 33, 26, 19, 41};
  const CardIds STRAIGHT{6, 49, 16, 21, 26, 31, 32};
  const auto dealt = [&DEALER](const CardIds& user) {
    CardIds cards;
    for (size_t i = 0; i < user.size(); ++i) cards.insert(cards.end(), {user[i], DEALER[i]});
    return cards;
  };
  const auto framesToSet = [](PaiGowAiType way, const CardIds& seven) {
    return SetHouseWay(way, {seven.begin(), seven.begin() + 2}, {seven.begin() + 2, seven.end()})
        .frames;
  };
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::PaiGowTrainModeOption, 1); });
  AtPaiGow(
      [&](lab::Driver& app) {
        const Node verdict = Scenes::Root().Find("trainVerdict");
        std::vector<int> toDeal;
        std::vector<int> toVerdict;
        for (const CardIds& user : {HIGH_CARD, STRAIGHT}) {
          ClearLastHand(app);
          app.Cards(dealt(user));
          app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
          app.Tap("noBet");
          int frame = 0;
          for (; frame < 200 && CardsOnTable().shown == 0; ++frame) app.Wait(1.0 / 60);
          toDeal.push_back(frame);
          app.Settle();
          app.Tap("finish");
          for (int i = 0; i < 1800 && !app.Shows("LOSE"); ++i) app.Wait(1.0 / 60);
          ASSERT_TRUE(app.Shows("LOSE"));
          frame = 0;
          for (; frame < 600 && !verdict.IsActive(); ++frame) app.Wait(1.0 / 60);
          toVerdict.push_back(frame);
          app.Settle();
        }
        const auto way = static_cast<PaiGowAiType>(PaiGowSettings::HouseWay().Index());
        const auto rule = static_cast<PaiGowAiType>(PaiGowSettings::TrainModeRule().Index());
        ASSERT_EQ(framesToSet(way, HIGH_CARD), 0);
        EXPECT_GE(framesToSet(way, STRAIGHT), 6);
        EXPECT_EQ(toDeal[1] - toDeal[0], framesToSet(way, STRAIGHT));
        EXPECT_EQ(toVerdict[1] - toVerdict[0], framesToSet(rule, STRAIGHT));
      },
      data.Path());
}

// House Way answers once the house has set the hand: at once for no pair, over the frames of its
// searches for a straight. Both hands lie as the house sets them.
TEST(PaiGowSceneController, HouseWayAnswersOnceTheHouseHasSetTheHand) {
  const CardIds DEALER{3, 51, 39, 23, 11, 44, 45};
  const CardIds HIGH_CARD{41, 33, 48, 26, 19, 12, 6};
  const CardIds STRAIGHT{6, 49, 16, 21, 26, 31, 32};
  AtPaiGow([&](lab::Driver& app) {
    const auto way = static_cast<PaiGowAiType>(PaiGowSettings::HouseWay().Index());
    std::vector<int> waited;
    std::vector<int> setting;
    for (const CardIds& user : {HIGH_CARD, STRAIGHT}) {
      const HouseWaySetting set =
          SetHouseWay(way, {user.begin(), user.begin() + 2}, {user.begin() + 2, user.end()});
      ASSERT_TRUE(set.moves.empty());
      setting.push_back(set.frames);
      CardIds cards;
      for (size_t i = 0; i < user.size(); ++i) cards.insert(cards.end(), {user[i], DEALER[i]});
      app.Cards(cards);
      BetAnteOnly(app);
      app.Settle();
      app.Tap("houseWay");
      int frame = 0;
      for (; frame < 60 && !app.Shows("Already using house way!"); ++frame) app.Wait(1.0 / 60);
      waited.push_back(frame);
      app.Play({"dialogOk", "finish"});
      app.Settle();
    }
    EXPECT_EQ(setting[0], 0);
    EXPECT_GE(setting[1], 6);
    EXPECT_EQ(waited[1] - waited[0], setting[1]);
  });
}

// The end of a hand shows its first step two frames after Finish: the hands are valued over a
// frame, and the table lets another pass. In train mode that step names the player's hands.
TEST(PaiGowSceneController, EndsTheHandTwoFramesAfterFinish) {
  const lab::TempFolder data;
  PrepareStore(data, [](Store& store) { store.SetInt(PlayerPrefKey::PaiGowTrainModeOption, 1); });
  AtPaiGow(
      [](lab::Driver& app) {
        app.Cards(FOUL_DEALT);
        BetAnteOnly(app);
        const Node name = Scenes::Root().Find("userFrontHand");
        ASSERT_FALSE(name.IsActive());
        app.Tap("finish");
        int frame = 0;
        for (; frame < 60 && !name.IsActive(); ++frame) app.Wait(1.0 / 60);
        EXPECT_EQ(frame, 2);
      },
      data.Path());
}

// The showdown darkens every hand's name with its cards; each pair's names come back as they are
// compared, and the beaten hand's name greys again with its cards, a quarter of a second at the
// table's speed. The player's A-K in front wins, and his twos behind lose.
TEST(PaiGowSceneController, GreysTheNamesOfTheBeatenHands) {
  AtVariant(PaiGowPokerVariant::NoPush, [](lab::Driver& app) {
    app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46, 3, 18});
    BetAnteOnly(app);
    app.Tap("finish");
    const auto tint = [](const char* name) { return Scenes::Root().Find(name).GetColor().r; };
    const Node mask = Scenes::Root().Find("showdownMask");
    for (int beat = 0; beat < 400 && !mask.IsActive(); ++beat) app.Wait(0.05);
    app.Wait(0.15);
    for (const char* name : {"userBackHand", "dealerBackHand"}) {
      EXPECT_LT(tint(name), 0.9) << name;
    }
    const Node frontResult = Scenes::Root().Find("userFrontResult");
    for (int beat = 0; beat < 400 && !frontResult.IsActive(); ++beat) app.Wait(0.05);
    app.Wait(0.25 * BaseGameScene::Instance->GetGameSpeed() + 0.05);
    EXPECT_EQ(tint("userFrontHand"), 1);
    EXPECT_NEAR(tint("dealerFrontHand"), 111.0 / 255, 0.01);
    const Node backResult = Scenes::Root().Find("userBackResult");
    for (int beat = 0; beat < 400 && !backResult.IsActive(); ++beat) app.Wait(0.05);
    app.Wait(0.25 * BaseGameScene::Instance->GetGameSpeed() + 0.05);
    EXPECT_NEAR(tint("userBackHand"), 111.0 / 255, 0.01);
    EXPECT_EQ(tint("dealerBackHand"), 1);
    EXPECT_NEAR(tint("dealerFrontHand"), 111.0 / 255, 0.01);
    // The next hand names its hands in their own colours.
    app.Settle();
    app.Play({"lastBet", "clear"});
    BetAnteOnly(app);
    app.Settle();
    EXPECT_EQ(tint("userBackHand"), 1);
  });
}

// The deal's first card leaves a frame after the half second that follows the house's setting,
// which itself comes a frame after the deal is asked for; a step's shuffled seven are dealt again
// a frame after a twentieth of a second.
TEST(PaiGowSceneController, TheCardsLeaveAFrameAfterTheirPause) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards(FOUL_DEALT);
    ClearLastHand(app);
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
    app.Tap("noBet");
    int frame = 0;
    for (; frame < 200 && CardsOnTable().shown == 0; ++frame) app.Wait(1.0 / 60);
    const int housesFrames =
        SetHouseWay(PaiGowAiType::Canterbury, FOUL_DEALER_FRONT, FOUL_DEALER_BACK).frames +
        SetHouseWay(PaiGowAiType::Canterbury, {0, 1}, {2, 51, 50, 44, 17}).frames;
    EXPECT_EQ(frame, 1 + housesFrames + 30 + 1);

    app.Settle();
    app.Play({"settings"});
    app.Tap("optionDealersHouseWayNext");
    app.Tap("close");
    const auto usersShown = [] {
      return std::ranges::count_if(FOUL_USER, [](int id) {
        const CardView* card = nullptr;
        FindCard(Scenes::Root().Find("cardLayer"), id, card);
        return card != nullptr;
      });
    };
    for (int i = 0; i < 200 && usersShown() == 7; ++i) app.Wait(1.0 / 60);
    frame = 0;
    for (; frame < 200 && usersShown() == 0; ++frame) app.Wait(1.0 / 60);
    EXPECT_EQ(frame, 3 + 1);
  });
}

// Each pair of hands takes half a second to meet, and when the table is cleared for the next hand
// their results fade out over half a second, as they came.
TEST(PaiGowSceneController, TheHandsMeetInHalfASecondAndTheirResultsFadeOut) {
  AtPaiGow([](lab::Driver& app) {
    app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46});
    BetAnteOnly(app);
    app.Tap("finish");
    const auto y = [] { return Card(0).GetNode().WorldPosition().y; };
    const double home = y();
    for (int i = 0; i < 1800 && y() == home; ++i) app.Wait(1.0 / 60);
    ASSERT_NE(y(), home);
    int moving = 1;
    for (double last = y(); moving < 120; ++moving) {
      app.Wait(1.0 / 60);
      if (std::abs(y() - last) < 1e-6) break;
      last = y();
    }
    EXPECT_NEAR(moving, 30, 1);

    app.Settle();
    const Node tag = Scenes::Root().Find("userFrontResult");
    ASSERT_TRUE(tag.IsActive());
    app.Tap("lastBet");
    app.Wait(0.25);
    EXPECT_TRUE(tag.IsActive());
    EXPECT_GT(tag.Alpha(), 0.2);
    EXPECT_LT(tag.Alpha(), 0.8);
    app.Wait(0.3);
    EXPECT_FALSE(tag.IsActive());
  });
}

// A name or a caption followed a frame at a time, from where it stands until it is hidden: the
// seconds that took, and whether its opacity fell all the way, frame by frame.
struct Fading {
  double seconds = 0;
  bool fallsSteadily = true;
};

Fading FollowFadeOut(lab::Driver& app, const Node& name) {
  Fading fading;
  for (double last = name.Alpha(); name.IsActive() && fading.seconds < 5;) {
    app.Wait(1.0 / 60);
    fading.seconds += 1.0 / 60;
    if (!name.IsActive()) break;
    fading.fallsSteadily &= name.Alpha() < last;
    last = name.Alpha();
  }
  return fading;
}

// The seconds until a name shown at the frame of the call stands at full opacity, and whether it
// stood still meanwhile.
std::pair<double, bool> FollowNameIn(lab::Driver& app, const Node& name) {
  const Vec2 place = name.WorldPosition();
  bool still = true;
  double seconds = 0;
  for (; name.Alpha() < 1 && seconds < 5; seconds += 1.0 / 60) {
    app.Wait(1.0 / 60);
    still &= name.WorldPosition() == place;
  }
  return {seconds, still};
}

// A hand's name fades in where it stands, over a quarter of a second at the table's speed, and a
// new name for the hand is written in place. Fortune, told in their place, and the table cleared
// for the next hand fade the names out over half a second; after Fortune they fade back in over
// as long, as they were.
TEST(PaiGowSceneController, TheHandsNamesFadeInAndOutWhereTheyStand) {
  AtPaiGow([](lab::Driver& app) {
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    const Node front = Scenes::Root().Find("userFrontHand");
    const Node back = Scenes::Root().Find("userBackHand");
    app.Cards(FOUL_DEALT);
    app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet"});
    app.Tap("noBet");
    for (int i = 0; i < 1200 && !front.IsActive(); ++i) app.Wait(1.0 / 60);
    ASSERT_TRUE(front.IsActive());
    const auto [fadingIn, standsStill] = FollowNameIn(app, front);
    EXPECT_NEAR(fadingIn, 0.25 * speed, 1.5 / 60);
    EXPECT_TRUE(standsStill);
    app.Settle();
    ASSERT_TRUE(app.Shows("Pair of Ace"));
    // A foul named in red turns gold over half a second once the king beside the aces makes the
    // setting valid. The green of the words, from red's 0x8A to gold's 0xD3.
    const auto green = [&front] { return front.Get("textColor").AsColor().g; };
    ASSERT_NEAR(green(), 0x8A / 255.0, 0.002);
    app.Drag("userCardsArea", -330, 0);
    for (int i = 0; i < 120 && green() < 0x8A / 255.0 + 0.002; ++i) app.Wait(1.0 / 60);
    EXPECT_LT(green(), 0xD3 / 255.0 - 0.05);
    double turned = 0;
    for (; turned < 2 && green() < 0xD3 / 255.0 - 0.002; turned += 1.0 / 60) app.Wait(1.0 / 60);
    EXPECT_NEAR(turned, 0.5 * speed, 2.5 / 60);
    app.Drag("userCardsArea", 330, 0);
    app.Settle();
    ASSERT_TRUE(app.Shows("Pair of Ace"));
    // The house way puts the kings in front: the names go at once, and come back fading in.
    app.Play({"houseWay"});
    ASSERT_TRUE(app.Shows("Pair of King"));
    // A drop that changes the front renames it in place, at full opacity throughout.
    app.Drag("userCardsArea", 127, 0);
    for (int i = 0; i < 90; ++i) {
      app.Wait(1.0 / 60);
      ASSERT_EQ(front.Alpha(), 1) << i;
    }
    app.Drag("userCardsArea", 127, 0);
    app.Settle();
    ASSERT_TRUE(app.Shows("Pair of King"));

    app.Tap("finish");
    for (int i = 0; i < 600 && front.Alpha() == 1; ++i) app.Wait(1.0 / 60);
    const Fading forFortune = FollowFadeOut(app, front);
    EXPECT_NEAR(forFortune.seconds, 0.5 * speed, 1.5 / 60);
    EXPECT_TRUE(forFortune.fallsSteadily);
    for (int i = 0; i < 1200 && !front.IsActive(); ++i) app.Wait(1.0 / 60);
    ASSERT_TRUE(back.IsActive());
    EXPECT_NEAR(FollowNameIn(app, front).first, 0.5 * speed, 1.5 / 60);
    EXPECT_TRUE(app.Shows("Pair of King"));

    app.Settle();
    ASSERT_TRUE(front.IsActive() && back.IsActive());
    const Node dealerBack = Scenes::Root().Find("dealerBackHand");
    app.Tap("rebet");
    app.Step();
    EXPECT_GT(dealerBack.Alpha(), 0.9);
    const Fading cleared = FollowFadeOut(app, front);
    EXPECT_NEAR(cleared.seconds, 0.5 * speed, 1.5 / 60);
    EXPECT_TRUE(cleared.fallsSteadily);
    EXPECT_FALSE(back.IsActive() || dealerBack.IsActive());
  });
}

// Fortune's result, won or lost, fades out over half a second at the table's speed.
TEST(PaiGowSceneController, FortunesResultFadesOutWonOrLost) {
  const struct {
    CardIds cards;
    const char* caption;
    const char* text;
    // A foul as dealt, set by the house way.
    bool isFoul;
  } cases[] = {{FOUL_DEALT, "winCaption", "Fortune:\nFull House", true},
               {{0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46},
                "loseCaption",
                "No Fortune Win",
                false}};
  for (const auto& [cards, caption, text, isFoul] : cases) {
    AtPaiGow([&](lab::Driver& app) {
      app.Cards(cards);
      app.Play({"chip2", "ok", "enterBet", "chip2", "ok", "noBet", "noBet", "noBet", "noBet"});
      if (isFoul) app.Play({"houseWay"});
      app.Tap("finish");
      const Node shown = Scenes::Root().Find(caption);
      ASSERT_TRUE(WaitFor(app, text)) << text;
      for (int i = 0; i < 600 && shown.Alpha() < 1; ++i) app.Wait(1.0 / 60);
      for (int i = 0; i < 600 && shown.Alpha() == 1; ++i) app.Wait(1.0 / 60);
      const Fading fading = FollowFadeOut(app, shown);
      EXPECT_NEAR(fading.seconds, 0.5 * BaseGameScene::Instance->GetGameSpeed(), 1.5 / 60) << text;
      EXPECT_TRUE(fading.fallsSteadily) << text;
    });
  }
}

// A bet's amount fades out over half a second at the table's speed as it is cleared, by Clear as
// by the end of the hand; a chip tapped after it writes the new amount in full.
TEST(PaiGowSceneController, ABetsAmountFadesOutAsItIsCleared) {
  AtPaiGow([](lab::Driver& app) {
    const double speed = BaseGameScene::Instance->GetGameSpeed();
    const Node ante = Scenes::Root().Find("anteSpot");
    const Node stake = ante.Find("stake");
    const auto followClear = [&] {
      double seconds = 0;
      bool fallsSteadily = true;
      for (double last = stake.Alpha(); ante.Get("amount").AsString() != "" && seconds < 5;) {
        app.Wait(1.0 / 60);
        seconds += 1.0 / 60;
        fallsSteadily &= stake.Alpha() < last || ante.Get("amount").AsString() == "";
        last = stake.Alpha();
      }
      EXPECT_TRUE(fallsSteadily);
      EXPECT_EQ(stake.Alpha(), 1);
      return seconds;
    };
    app.Play({"lastBet"});
    app.Tap("clear");
    EXPECT_NEAR(followClear(), 0.5 * speed, 1.5 / 60);
    app.Cards({0, 8, 49, 9, 6, 14, 7, 23, 16, 28, 25, 37, 34, 46});
    app.Play({"chip2", "ok", "noBet", "noBet", "noBet", "noBet", "noBet"});
    EXPECT_EQ(ante.Get("amount").AsString(), "10");
    app.Tap("finish");
    for (int i = 0; i < 3000 && !app.CanTap("rebet"); ++i) app.Wait(1.0 / 60);
    EXPECT_NEAR(followClear(), 0.5 * speed, 2.5 / 60);
  });
}

}  // namespace
}  // namespace quenby
