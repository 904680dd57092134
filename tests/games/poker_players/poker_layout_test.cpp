// Where things stand at the poker tables against computer players: what may not lie on what.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/store/player_pref_key.h"
#include "app/widgets/card_sprites.h"
#include "cards/card_text.h"
#include "games/poker_players/table_settings_steps.h"
#include "lab/screen.h"
#include "support/app_test.h"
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

// A part of a seat on the table's stage, in its units from the top left, y downward.
struct Rect {
  std::string what;
  double left, right, top, bottom;

  bool Meets(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

Rect OnStage(std::string what, Node node, Node stage) {
  const Vec2 middle = node.WorldPosition() - stage.WorldPosition();
  const Vec2 half = node.Size() * (node.Scale() / 2);
  const double x = 960 + middle.x, y = 540 - middle.y;
  return {std::move(what), x - half.x, x + half.x, y - half.y, y + half.y};
}

// As long as the name of a hand grows: at Omaha a low half won is named by its cards.
constexpr char LONGEST_HAND[] = "Straight Flush";
constexpr char LONGEST_LOW[] = "Low Hand 87654";

// The portrait, the plate with the name and the stack, the name of the hand, at its longest, and
// every place that the seat's cards take, as dealt and, for a computer, as shown down; the human's
// stay where they were dealt.
std::vector<Rect> SeatParts(Node stage, int seat, bool showsDown, double growth,
                            const char* longest) {
  const Node place = stage.Find("seat" + std::to_string(seat));
  place.Find("handRankText").Set("text", longest);
  std::vector<Rect> parts{OnStage("portrait", place.Find("avatar"), stage),
                          OnStage("name and stack", place.Find("namePlate"), stage),
                          OnStage("hand's name", place.Find("handRank"), stage)};
  for (const Node& card : place.Find("cardGroup").Children())
    parts.push_back(OnStage("card", card, stage));
  if (showsDown && seat != 0) {
    for (const Node& card : place.Find("showdownGroup").Children())
      parts.push_back(OnStage("shown-down card", card, stage));
  }
  // As a winner, the cards that he shows grow away from his portrait, keeping the edge on its side
  // and their height's middle.
  if (growth != 1) {
    const std::vector<Node> shown =
        place.Find(showsDown && seat != 0 ? "showdownGroup" : "cardGroup").Children();
    std::vector<Rect> grown;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Node& card : shown) {
      grown.push_back(OnStage("winner's card", card, stage));
      left = std::min(left, grown.back().left);
      right = std::max(right, grown.back().right);
      top = std::min(top, grown.back().top);
      bottom = std::max(bottom, grown.back().bottom);
    }
    const Rect portrait = OnStage("portrait", place.Find("avatar"), stage);
    const double pivotX = (left + right) / 2 > (portrait.left + portrait.right) / 2 ? left : right;
    const double pivotY = (top + bottom) / 2;
    for (const Rect& card : grown) {
      const double x = pivotX + ((card.left + card.right) / 2 - pivotX) * growth;
      const double y = pivotY + ((card.top + card.bottom) / 2 - pivotY) * growth;
      const double halfX = (card.right - card.left) / 2 * growth;
      const double halfY = (card.bottom - card.top) / 2 * growth;
      parts.push_back({card.what, x - halfX, x + halfX, y - halfY, y + halfY});
    }
  }
  return parts;
}

// Every seat shows its portrait, its name and stack, its hand's name and its cards whole: on the
// felt, on the screen, off the felt's lettering, under the top bar and on no part of another seat,
// at each table with five seats and with seven, at every screen shape; the raise panel leaves the
// human's in view. The glow of a winner and the ring of a turn round a portrait stand under the
// top bar too, and so do the winner's grown cards.
TEST(PokerLayout, EverySeatShowsWholeOnTheFelt) {
  struct Table {
    const char* game;
    int seats;
  };
  for (const Table& table : {Table{"TexasHoldem", 5},
                             {"TexasHoldem", 7},
                             {"OmahaPoker", 5},
                             {"OmahaPoker", 7},
                             {"Stud5", 5}}) {
    for (const auto& [width, height] : {std::pair(1680, 720), {1280, 720}, {1024, 768}}) {
      RunApp({.table = table.game, .width = width, .height = height}, [&](lab::Driver& app) {
        const Node frame = BaseGameScene::Instance->GetNode();
        const bool holdem = std::string(table.game) != "Stud5";
        if (holdem) frame.Set("sevenSeats", table.seats == 7);
        // A seat that closes its cards up round their middle as they come holds all of them.
        for (int seat = 0; seat < table.seats; ++seat) {
          const Node place = frame.Find("seat" + std::to_string(seat));
          place.Set("dealt", place.Get("cardCount"));
        }
        app.Step();
        const Node stage = frame.Find("stage");
        // The screen's edges, and the top bar's, in the stage's units.
        const double screen = frame.Size().x, top = frame.Get("stageTop").AsDouble();
        const double left = 960 - screen / 2 + 20, right = 960 + screen / 2 - 20;
        std::vector<std::vector<Rect>> seats;
        for (int seat = 0; seat < table.seats; ++seat) {
          const Node place = stage.Find("seat" + std::to_string(seat));
          place.SetActive(true);
          place.Find("handRank").SetActive(true);
          seats.push_back(
              SeatParts(stage, seat, holdem, frame.Get("winnerCardGrowth").AsDouble(),
                        std::string(table.game) == "OmahaPoker" ? LONGEST_LOW : LONGEST_HAND));
        }
        const std::string where = std::string(table.game) + " with " + std::to_string(table.seats) +
                                  " at " + std::to_string(width) + "x" + std::to_string(height) +
                                  ": seat ";
        // Every seat, and the name of its hand at its longest, keeps off the felt's lettering.
        EXPECT_THAT(lab::OverLettering(), testing::IsEmpty()) << where;
        // The human chooses his raise with his cards and his name in view.
        const Rect raisePanel = OnStage("raise panel", frame.Find("raisePanel"), stage);
        // No raise is offered while a winner is shown.
        for (const Rect& part : seats[0])
          EXPECT_FALSE(part.what != "winner's card" && raisePanel.Meets(part))
              << where << "0's " << part.what << " under the raise";
        for (int seat = 0; seat < table.seats; ++seat) {
          const Node place = stage.Find("seat" + std::to_string(seat));
          const Rect ring = OnStage("timerTrail", place.Find("timerTrail"), stage);
          EXPECT_GE(ring.top, top) << where << seat << "'s timerTrail under the top bar";
          // A winner's grown cards cover no more of his own portrait, name and hand's name than
          // his cards did before they grew.
          const auto isCard = [](const Rect& part) {
            return part.what.find("card") != std::string::npos;
          };
          for (const Rect& own : seats[seat]) {
            if (isCard(own)) continue;
            const bool metBefore = std::ranges::any_of(seats[seat], [&](const Rect& card) {
              return isCard(card) && card.what != "winner's card" && card.Meets(own);
            });
            for (const Rect& card : seats[seat]) {
              EXPECT_FALSE(card.what == "winner's card" && !metBefore && card.Meets(own))
                  << where << seat << "'s winner's card on its " << own.what;
            }
          }
          for (const Rect& part : seats[seat]) {
            const bool onFelt =
                lab::OnTheFelt(part.left, part.bottom) && lab::OnTheFelt(part.right, part.bottom);
            EXPECT_TRUE(onFelt && part.left >= left && part.right <= right && part.top >= top)
                << where << seat << "'s " << part.what << " at " << part.left << ", " << part.top
                << " to " << part.right << ", " << part.bottom;
            for (int other = seat + 1; other < table.seats; ++other) {
              for (const Rect& theirs : seats[other]) {
                EXPECT_FALSE(part.Meets(theirs)) << where << seat << "'s " << part.what
                                                 << " on seat " << other << "'s " << theirs.what;
              }
            }
          }
        }
      });
    }
  }
}

// What lies on the felt's lettering, a hand's name on a card, a card by the trays, and a chip on a
// card or a seat. A share of the pot rising over the pot's pile is the payout's, not the seats'.
std::vector<std::string> Faults() {
  auto [found, chips] = lab::FindFeltFaults();
  for (std::string& chip : chips) {
    if (chip.find("on a chip") == std::string::npos) found.push_back(std::move(chip));
  }
  for (std::string& name : lab::NamesOnCards()) found.push_back(std::move(name));
  for (std::string& card : lab::CardsOnTrays()) found.push_back(std::move(card));
  return found;
}

// With five seats and with seven, a hand played to its payout leaves nothing at rest on the
// lettering, no hand's name on a card, no card by the trays and no chip on a seat, at every screen
// shape. The lower side seats hold aces, so that the lower left one, the first of the winners, is
// shown with his cards grown by the lettering; the layouts stand alike on either side.
TEST(PokerLayout, BothLayoutsKeepOffTheLetteringAndTheTrays) {
  struct Deal {
    const char* game;
    int players;
    const char* cards;
  };
  const Deal deals[] = {
      {"TexasHoldem", 5, "2c 7d  As Ad  2h 6c  2d 6d  Ah Ac  Kc Qh 9s 5d 3c"},
      {"TexasHoldem", 7, "2c 7d  As Ad  2h 6c  2d 6d  2s 6h  4s 7c  Ah Ac  Kc Qh 9s 5d 3c"},
      {"OmahaPoker", 5,
       "2c 7d 3s 8h  As Ad 4h Js  2h 6c 7s 8d  2d 6d 7c 8c  Ah Ac 4d Jh  Kc Qh 9s 5d 3c"},
      {"OmahaPoker", 7,
       "2c 7d 3s 8h  As Ad 4h Js  2h 6c 7s 8d  2d 6d 7c 8c  2s 6h 7h 8s  4s 6s Tc Th  "
       "Ah Ac 4d Jh  Kc Qh 9s 5d 3c"},
  };
  for (const Deal& deal : deals) {
    for (const auto& [width, height] : {std::pair(1680, 720), {1280, 720}, {1024, 768}}) {
      const lab::TempFolder data;
      PrepareStore(data, [&](Store& store) {
        store.SetInt(std::string(deal.game) == "OmahaPoker" ? PlayerPrefKey::OmahaPokerPlayerCount
                                                            : PlayerPrefKey::TexasHoldemPlayerCount,
                     deal.players);
      });
      RunApp({.game = deal.game, .dataFolder = data.Path(), .width = width, .height = height},
             [&](lab::Driver& app) {
               const std::string where = std::string(deal.game) + " with " +
                                         std::to_string(deal.players) + " at " +
                                         std::to_string(width) + "x" + std::to_string(height);
               app.SetBankroll(5000);
               OpenSettings(app);
               PauseBetweenHands(app);
               app.Cards(Ids(deal.cards));
               app.Play({"deal"});
               const Node frame = BaseGameScene::Instance->GetNode();
               ASSERT_EQ(frame.Get("sevenSeats").AsBool(), deal.players == 7);
               bool shown = false;
               for (int step = 0; step < 2000 && !app.CanTap("restart"); ++step) {
                 if (app.CanTap("check") || app.CanTap("call")) {
                   app.Tap(app.CanTap("check") ? "check" : "call");
                 }
                 const std::vector<std::string> before = Faults();
                 app.Wait(0.15);
                 for (const std::string& fault : Faults()) {
                   ASSERT_THAT(before, testing::Not(testing::Contains(fault))) << where;
                 }
                 shown = shown || frame.Find("seat1").Get("z").AsDouble() > 0;
               }
               EXPECT_TRUE(shown) << where;
             });
    }
  }
}

// Nor the name of any hand, however long, nor a hand shown down.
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
        place.Find("handRankText").Set("text", LONGEST_LOW);
        for (const char* part : {"avatar", "namePlate", "badgeRect", "handRank"}) {
          EXPECT_FALSE(panel.Meets(Box(place.Find(part))))
              << seats << " seats: seat " << seat << "'s " << part;
        }
        for (const char* group : {"cardGroup", "showdownGroup"}) {
          const std::vector<Node> cards = place.Find(group).Children();
          EXPECT_EQ(cards.size(), 4) << seat;
          for (const Node& card : cards) {
            EXPECT_FALSE(panel.Meets(Box(card))) << seats << " seats: a card of seat " << seat;
          }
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

// At Hold'em a computer's second card slides 60 from his first as he shows them down: to the
// left at the left seats of five, at the two lower left seats of seven and at its top right one,
// and to the right elsewhere.
TEST(PokerLayout, AHoldemHandShownDownSpreadsItsSecondCardBySeat) {
  const std::pair<bool, std::vector<int>> layouts[] = {{false, {-1, -1, 1, 1}},
                                                       {true, {-1, -1, 1, -1, 1, 1}}};
  for (const auto& [seven, ways] : layouts) {
    const std::string table =
        std::string("TexasHoldem { sevenSeats: ") + (seven ? "true" : "false") + " }";
    RunOnStage(table, [&](lab::Driver&, Node stage) {
      for (size_t seat = 1; seat <= ways.size(); ++seat) {
        const std::vector<Node> places =
            stage.Find("seat" + std::to_string(seat)).Find("showdownGroup").Children();
        ASSERT_EQ(places.size(), 2U) << table;
        const double dx = places[1].WorldPosition().x - places[0].WorldPosition().x;
        EXPECT_NEAR(dx, 60 * ways[seat - 1], 0.01) << table << ": seat " << seat;
      }
    });
  }
}

// A computer player who wins both halves shows them down on four overlapping cards: each half's
// badges stay in sight on every card, at every screen shape.
// The human's badges of each street lie on no other card; the winners' cards are lit bare, so
// the payout leaves no badge on the table.
TEST(PokerLayout, OmahaBadgesLieOnNoOtherCardAndLeaveWithThePayout) {
  for (const auto& [width, height] : {std::pair(1280, 720), {1024, 768}, {1680, 720}}) {
    RunApp({.table = "OmahaPoker", .width = width, .height = height}, [&](lab::Driver& app) {
      app.SetBankroll(5000);
      OpenSettings(app);
      PauseBetweenHands(app);
      // The human's A♠ 2♥ with 3♣ 4♦ 5♠ make a straight and the best low; the computers hold
      // pairs and no low.
      app.Cards(
          Ids("As 2h 9c 9d  Ks Kh Qs Qh  7s 7c 7d 7h  8s 8c 8d 8h  Ts Tc Td Th  "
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
      // His low is told on its panel, not badged.
      EXPECT_THAT(seen, testing::ElementsAre("HIGH")) << width << "x" << height;
      EXPECT_THAT(covered, testing::IsEmpty()) << width << "x" << height;
      EXPECT_FALSE(app.Shows("HIGH") || app.Shows("LOW")) << width << "x" << height;
    });
  }
}

}  // namespace
}  // namespace quenby
