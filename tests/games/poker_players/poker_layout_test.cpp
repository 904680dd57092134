// Where things stand at the poker tables against computer players: what may not lie on what.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "app/store/player_pref_key.h"
#include "app/widgets/card_sprites.h"
#include "cards/card_text.h"
#include "lab/screen.h"
#include "support/stage.h"
#include "table/scene/base_game_scene.h"

namespace quenby {
namespace {

struct Box {
  double left, right, bottom, top;

  explicit Box(Node node) {
    const Vec2 middle = node.WorldPosition(), size = node.Size() * node.Scale();
    left = middle.x - size.x / 2;
    right = middle.x + size.x / 2;
    bottom = middle.y - size.y / 2;
    top = middle.y + size.y / 2;
  }
  // The box with a margin of a tenth of its width all round.
  Box Widened() const {
    const double gap = (right - left) / 10;
    Box wider = *this;
    wider.left -= gap;
    wider.right += gap;
    wider.bottom -= gap;
    wider.top += gap;
    return wider;
  }
  bool Meets(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

TEST(PokerLayout, TheHumansLowCoversNoSeatAtOmaha) {
  for (const auto& [seven, seats] : {std::pair{false, 5}, std::pair{true, 7}}) {
    const std::string table =
        std::string("OmahaPoker { sevenSeats: ") + (seven ? "true" : "false") + " }";
    RunOnStage(table, [&](lab::Driver& app, Node stage) {
      const Node low = stage.Find("lowPanel");
      Value::List faces;
      for (const int id : {0, 4, 8, 12, 16})
        faces.emplace_back(CardsSpriteHolder::GetCardSprite(id, false));
      low.Set("cards", faces);
      low.SetActive(true);
      app.Step();
      const Box panel(low);
      for (int seat = 0; seat < seats; ++seat) {
        const Node place = stage.Find("seat" + std::to_string(seat));
        for (const char* part : {"avatar", "namePlate", "badgeRect"}) {
          EXPECT_FALSE(panel.Meets(Box(place.Find(part))))
              << seats << " seats: seat " << seat << "'s " << part;
        }
        const std::vector<Node> cards = place.Find("cardGroup").Children();
        EXPECT_EQ(cards.size(), 4) << seat;
        for (const Node& card : cards) {
          EXPECT_FALSE(panel.Meets(Box(card))) << seats << " seats: a card of seat " << seat;
        }
      }
    });
  }
}

// Four cards a seat reach far: the top right seat's must keep clear of the discard tray, with five
// seats or seven and at every screen shape.
TEST(PokerLayout, OmahaCardsKeepClearOfTheTrays) {
  for (const int players : {5, 7}) {
    for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {1680, 720}}) {
      const lab::TempFolder data;
      PrepareStore(
          data, [&](Store& store) { store.SetInt(PlayerPrefKey::OmahaPokerPlayerCount, players); });
      RunApp({.game = "OmahaPoker", .dataFolder = data.Path(), .width = width, .height = height},
             [&](lab::Driver& app) {
               app.Tap("deal");
               app.Settle();
               ASSERT_EQ(BaseGameScene::Instance->GetNode().Get("sevenSeats").AsBool(),
                         players == 7);
               EXPECT_THAT(lab::CardsOnTrays(), testing::IsEmpty())
                   << players << " players at " << width << "x" << height;
             });
    }
  }
}

// Every seat shows its hand down over its portrait: the upper right one's stays clear of the shoe
// and the discard tray, by a tenth of a tray's width, at Hold'em and Omaha with five seats or
// seven.
TEST(PokerLayout, ShownDownHandsKeepClearOfTheTrays) {
  for (const char* game : {"TexasHoldem", "OmahaPoker"}) {
    for (const bool seven : {false, true}) {
      const std::string table =
          std::string(game) + " { sevenSeats: " + (seven ? "true" : "false") + " }";
      RunOnStage(table, [&](lab::Driver&, Node stage) {
        for (const char* name : {"shoe", "discardTray"}) {
          const Box tray = Box(stage.Find(name)).Widened();
          for (int seat = 0; seat < (seven ? 7 : 5); ++seat) {
            const Node place = stage.Find("seat" + std::to_string(seat));
            for (const Node& card : place.Find("showdownGroup").Children()) {
              EXPECT_FALSE(tray.Meets(Box(card)))
                  << table << ": a card of seat " << seat << " on the " << name;
            }
          }
        }
      });
    }
  }
}

// A computer player who wins both halves shows them down on four overlapping cards: each half's
// badges stay in sight on every card, at every screen shape.
TEST(PokerLayout, OmahaBadgesAtAShowdownLieOnNoOtherCard) {
  for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {1680, 720}}) {
    RunApp({.table = "OmahaPoker", .width = width, .height = height}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      app.Play({"settings", "optionPauseBetweenHands", "close"});
      // The first computer's A♠ 2♥ with 3♣ 4♦ 5♠ make a straight and the best low; the others
      // hold pairs, and the human no low.
      app.Cards(
          Ids("Ks Kh Qs Qh  As 2h 9c 9d  7s 7c 7d 7h  8s 8c 8d 8h  Ts Tc Td Th  "
              "3c 4d 5s 9h Jc"));
      app.Play({"deal"});
      std::set<std::string> seen, covered;
      for (int step = 0; step < 2000 && !app.CanTap("restart"); ++step) {
        if (app.CanTap("check") || app.CanTap("call")) {
          app.Tap(app.CanTap("check") ? "check" : "call");
        }
        app.Wait(0.1);
        for (const std::string& text : app.Texts()) {
          if (text == "HIGH" || text == "LOW") seen.insert(text);
        }
        for (const std::string& under : lab::BadgesUnderCards()) covered.insert(under);
      }
      EXPECT_THAT(seen, testing::ElementsAre("HIGH", "LOW")) << width << "x" << height;
      EXPECT_THAT(covered, testing::IsEmpty()) << width << "x" << height;
    });
  }
}

}  // namespace
}  // namespace quenby
