/*
 * Reads off the running table what a player would see or hear, as values that a test can compare.
 * The still probes walk the open scene once, for cards, chip stacks and pay rows. The timed ones
 * advance the app in small waits and look between them, so no time is finer than a step; many rest
 * on SecondsUntil, which gives up at its limit without failing. A chip is a shown child of
 * chipLayer with a chipFace. The sound probes start listening before the tap or slide that they
 * judge.
 */
#include "support/table_probes.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <regex>
#include <utility>

#include "app/sound/audio_name.h"
#include "app/widgets/card_view.h"
#include "app/widgets/chip_item.h"
#include "engine/core/clock.h"
#include "engine/ui/node_state.h"
#include "engine/ui/scenes.h"
#include "lab/screen.h"
#include "table/chips/chip_mover.h"
#include "table/scene/base_game_scene.h"

namespace quenby {

namespace {

// An inactive node hides its whole subtree from the search. Cards come in tree order, a parent's
// before its children's, and the pointers belong to the nodes: look them up again after the app
// has moved on.
void FindCards(const Node& node, std::vector<const CardView*>& found) {
  if (!node.IsActive()) return;
  for (const auto& kept : node.State()->kept) {
    if (const auto* card = dynamic_cast<const CardView*>(kept.get())) found.push_back(card);
  }
  for (const Node& child : node.Children()) FindCards(child, found);
}

int ChipsShown() {
  const std::vector<Node> chips = Scenes::Root().Find("chipLayer").Children();
  return static_cast<int>(std::ranges::count_if(
      chips, [](const Node& chip) { return chip.IsShown() && chip.FindOptional("chipFace"); }));
}

}  // namespace

std::vector<const CardView*> CardsOnScreen() {
  std::vector<const CardView*> cards;
  FindCards(Scenes::Root(), cards);
  return cards;
}

// Of several cards with the same id, the first in tree order gives the place.
std::optional<Vec2> CardPlace(int id) {
  for (const CardView* card : CardsOnScreen()) {
    if (card->ID() == id) return card->GetNode().WorldPosition();
  }
  return std::nullopt;
}

bool CardFramed(int id, const char* frame) {
  return std::ranges::any_of(CardsOnScreen(), [&](const CardView* view) {
    return view->ID() == id && view->Find(frame).IsShown();
  });
}

std::map<long, int> StacksWithin(const std::string& name) {
  const Node area = Scenes::Root().Find(name);
  // The other overload measures from the centre outwards, so it takes half the size.
  return StacksWithin(area.WorldPosition(), area.Size() * 0.5);
}

// Chips are keyed by their distance from the centre along x, rounded: two at -30.2 and -29.8 make
// the entry -30 with a count of 2. Height plays no part in the key, so piles one above the other
// in the same column count as one.
std::map<long, int> StacksWithin(Vec2 centre, Vec2 half) {
  std::map<long, int> stacks;
  for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
    // The layer also holds the places that chips fly from and to.
    if (!chip.IsShown() || !chip.FindOptional("chipFace")) continue;
    const Vec2 at = chip.WorldPosition() - centre;
    if (std::abs(at.x) < half.x && std::abs(at.y) < half.y) ++stacks[std::lround(at.x)];
  }
  return stacks;
}

std::vector<ShownStack> StacksShown() {
  std::vector<std::pair<Vec2, Decimal>> chips;
  for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
    if (!chip.IsShown() || !chip.FindOptional("chipFace")) continue;
    for (const auto& kept : chip.State()->kept) {
      if (const auto* item = dynamic_cast<const ChipItem*>(kept.get())) {
        chips.emplace_back(chip.WorldPosition(), item->GetMoney());
      }
    }
  }
  // The grouping below compares each chip with the one before it, so the chips of a stack must be
  // neighbours in the list.
  std::ranges::sort(chips, [](const auto& a, const auto& b) {
    return std::pair(a.first.x, a.first.y) < std::pair(b.first.x, b.first.y);
  });
  // The chips of a stack stand a few pixels apart, one over the other; stacks a chip's width.
  std::vector<ShownStack> stacks;
  Vec2 last{};
  for (const auto& [at, money] : chips) {
    // The distance is taken from the last chip, not the first, so a tall stack stays whole though
    // its ends are more than a quarter of a chip apart.
    const bool onLast = !stacks.empty() && std::abs(at.x - last.x) < 1 &&
                        std::abs(at.y - last.y) < ChipMover::CHIP_SIZE / 4;
    if (!onLast) stacks.push_back({.at = at});
    ++stacks.back().chips;
    stacks.back().money += money;
    last = at;
  }
  return stacks;
}

// Both maps must be taken around the same centre, or their keys do not match. A stack that merely
// grew is not new: {-30: 2} before and {-30: 3, 12: 4} now give {4}.
std::vector<int> NewStacks(const std::map<long, int>& before, const std::map<long, int>& now) {
  std::vector<int> laid;
  for (const auto& [x, chips] : now) {
    if (!before.contains(x)) laid.push_back(chips);
  }
  return laid;
}

// Subtracts the chips left when the control is first offered from the most seen until then: a peak
// of 12 with 9 left gives 3. After 400 looks, 20 seconds, it returns -1.
int ChipsGoneBefore(lab::Driver& app, const std::string& control) {
  int most = 0;
  for (int step = 0; step < 400; ++step) {
    if (app.CanTap(control)) return most - ChipsShown();
    most = std::max(most, ChipsShown());
    app.Wait(0.05);
  }
  return -1;
}

std::string MarkedSpot(const std::vector<std::string>& spots) {
  const Node trail = Scenes::Root().Find("trail");
  if (!trail.IsShown()) return "none";
  for (const std::string& spot : spots) {
    // Within one unit on both axes counts as on the spot. Where spots lie that close together, the
    // earlier in the list is named.
    const Vec2 off = trail.WorldPosition() - Scenes::Root().Find(spot).WorldPosition();
    if (std::abs(off.x) < 1 && std::abs(off.y) < 1) return spot;
  }
  return "elsewhere";
}

bool TrailCircles(const char* spot) {
  return MarkedSpot({spot}) == spot;
}

double SecondsTheAnteIsMarkedBeforeLastBet(lab::Driver& app) {
  double marker = -1;
  double waited = 0;
  for (; waited < 10 && !app.CanTap("lastBet"); waited += 0.02) {
    if (marker < 0 && TrailCircles("anteSpot")) marker = waited;
    app.Wait(0.02);
  }
  return marker < 0 ? -1 : waited - marker;
}

int LitPayRows() {
  int lit = 0;
  for (const Node& group :
       BaseGameScene::Instance->Find("payoutPanel").Find("content").Children()) {
    const std::vector<Node> rows = group.Children();  // after the heading
    for (size_t i = 1; i < rows.size(); ++i) {
      lit += rows[i].Get("won").AsBool() || rows[i].Get("lost").AsBool();
    }
  }
  return lit;
}

std::vector<LitPayRow> LitPayRowsSeen() {
  const Node panel = BaseGameScene::Instance->Find("payoutPanel");
  const auto* window = qobject_cast<const QQuickItem*>(NodeState::ObjectOf(panel.Find("payList")));
  std::vector<LitPayRow> lit;
  for (const Node& group : panel.Find("content").Children()) {
    const std::vector<Node> rows = group.Children();  // after the heading
    for (size_t i = 1; i < rows.size(); ++i) {
      const bool won = rows[i].Get("won").AsBool();
      if (!won && !rows[i].Get("lost").AsBool()) continue;
      const auto* item = qobject_cast<const QQuickItem*>(NodeState::ObjectOf(rows[i]));
      bool inView = false;
      if (window && item && window->isVisible()) {
        // In the window's own coordinates the visible part of the list runs from 0 to its height,
        // however far it is scrolled. The one unit to spare at either end absorbs rounding.
        const QRectF place = item->mapRectToItem(window, item->boundingRect());
        inView = place.top() >= -1 && place.bottom() <= window->height() + 1;
      }
      lit.push_back({rows[i].Get("text").AsString(), won, inView, group.Get("title").AsString()});
    }
  }
  return lit;
}

std::vector<std::string> PayRowsInView() {
  const Node panel = BaseGameScene::Instance->Find("payoutPanel");
  const auto* window = qobject_cast<const QQuickItem*>(NodeState::ObjectOf(panel.Find("payList")));
  std::vector<std::string> seen;
  if (!window || !window->isVisible()) return seen;
  for (const Node& group : panel.Find("content").Children()) {
    // Unlike LitPayRowsSeen, this leaves out inactive groups and hidden rows, whose items could
    // still have a place inside the window.
    if (!group.IsActive()) continue;
    const std::vector<Node> rows = group.Children();  // after the heading
    for (size_t i = 1; i < rows.size(); ++i) {
      const auto* item = qobject_cast<const QQuickItem*>(NodeState::ObjectOf(rows[i]));
      if (!item || !item->isVisible()) continue;
      const QRectF place = item->mapRectToItem(window, item->boundingRect());
      if (place.top() >= -1 && place.bottom() <= window->height() + 1) {
        // The heading goes in front because rows of different groups may share a text.
        seen.push_back(group.Get("title").AsString() + "/" + rows[i].Get("text").AsString());
      }
    }
  }
  return seen;
}

// Brackets the moment with two looks: for 2 seconds, the control must be missing at 1.95 and there
// at 2.02. It takes at least 0.05 seconds to have room for the first look.
bool OfferedAfter(lab::Driver& app, const std::string& control, double seconds) {
  app.Wait(seconds - 0.05);
  if (app.CanTap(control)) return false;
  app.Wait(0.07);
  return app.CanTap(control);
}

// Both times count from the call, so the second wait is just the difference. What happens between
// the two looks goes unnoticed.
bool IsAwayFor(lab::Driver& app, const std::string& button, double gone, double back) {
  app.Wait(gone);
  const bool away = !app.CanTap(button);
  app.Wait(back - gone);
  return away && app.CanTap(button);
}

// The places are taken now, and the returned function compares against them whenever it is asked.
// Cards are paired by tree order, not by id, and a card added or removed counts as a move.
std::function<bool()> CardsMoved() {
  std::vector<Vec2> resting;
  for (const CardView* card : CardsOnScreen()) resting.push_back(card->GetNode().WorldPosition());
  return [resting] {
    const std::vector<const CardView*> cards = CardsOnScreen();
    if (cards.size() != resting.size()) return true;
    for (size_t at = 0; at < cards.size(); ++at) {
      const Vec2 off = cards[at]->GetNode().WorldPosition() - resting[at];
      if (std::abs(off.x) + std::abs(off.y) > 1) return true;
    }
    return false;
  };
}

// Compares bounding rectangles in scene coordinates, so the two items may have different parents.
// A hidden or fully transparent item overlaps nothing, and edges that merely touch do not count.
bool ShownOnEachOther(const std::string& one, const std::string& other) {
  const auto shownRect = [](const std::string& name) -> std::optional<QRectF> {
    const Node node = BaseGameScene::Instance->GetNode().Find(name);
    const auto* item = qobject_cast<const QQuickItem*>(NodeState::ObjectOf(node));
    if (!item || !item->isVisible() || item->opacity() == 0) return std::nullopt;
    return item->mapRectToScene(item->boundingRect());
  };
  const auto first = shownRect(one);
  const auto second = shownRect(other);
  return first && second && first->intersects(*second);
}

// Allows 3000 steps of 0.01, about 30 seconds. Running out looks like a long wait rather than a
// failure, so a caller that cares must check the result or the state. A condition that already
// holds gives 0.
double SecondsUntil(lab::Driver& app, const std::function<bool()>& done) {
  const double start = Clock::Time();
  for (int step = 0; step < 3000 && !done(); ++step) app.Wait(0.01);
  return Clock::Time() - start;
}

namespace {

// When the chips shown grew in number, or shrank, in seconds from now.
std::vector<double> ChipCountChanges(lab::Driver& app, const std::function<bool()>& done,
                                     bool grows) {
  const double start = Clock::Time();
  std::vector<double> times;
  int before = ChipsShown();
  for (int step = 0; step < 3000 && !done(); ++step) {
    app.Wait(0.01);
    const int now = ChipsShown();
    // Each look adds at most one time, however many chips changed: three chips that appear
    // together make one entry.
    if (grows ? now > before : now < before) times.push_back(Clock::Time() - start);
    before = now;
  }
  return times;
}

}  // namespace

std::vector<double> ChipsAppearing(lab::Driver& app, const std::function<bool()>& done) {
  return ChipCountChanges(app, done, true);
}

std::vector<double> ChipsGoing(lab::Driver& app, const std::function<bool()>& done) {
  return ChipCountChanges(app, done, false);
}

namespace {

std::vector<Node> ShownChips() {
  std::vector<Node> chips;
  for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
    if (chip.IsShown() && chip.FindOptional("chipFace")) chips.push_back(chip);
  }
  return chips;
}

}  // namespace

std::vector<double> ChipsSettingOffWithin(lab::Driver& app, const std::string& control,
                                          double seconds) {
  app.Tap(control);
  const double start = Clock::Time();
  // Fixes the set of chips right after the tap; those that appear later are not followed.
  const std::vector<Node> chips = ShownChips();
  std::vector<Vec2> from;
  for (const Node& chip : chips) from.push_back(chip.Position());
  std::vector<double> setOff(chips.size(), -1);
  while (Clock::Time() - start < seconds) {
    app.Wait(0.01);
    for (size_t i = 0; i < chips.size(); ++i) {
      if (setOff[i] < 0 && chips[i].Position() != from[i]) setOff[i] = Clock::Time() - start;
    }
  }
  // Chips that never moved still hold -1, which no measured time can be, so the result may be
  // shorter than the list of chips.
  std::erase(setOff, -1);
  std::ranges::sort(setOff);
  return setOff;
}

// Records the place of each child of the chip layer for one second after the tap, then reads the
// landings backwards from the last frame. A chip is known by its index among the children, so
// their order must hold meanwhile.
std::vector<double> ChipsLandingNear(lab::Driver& app, const std::string& control, Vec2 place) {
  app.Tap(control);
  const double tapped = Clock::Time();
  std::vector<std::vector<Vec2>> frames;
  std::vector<double> times;
  while (Clock::Time() - tapped < 1) {
    times.push_back(Clock::Time() - tapped);
    std::vector<Vec2> places;
    for (const Node& chip : Scenes::Root().Find("chipLayer").Children()) {
      // A hidden chip keeps its slot, so the indices stay aligned, and is put far from any place
      // on the table.
      places.push_back(chip.IsShown() ? chip.WorldPosition() : Vec2{-1e6, -1e6});
    }
    frames.push_back(places);
    app.Wait(0.01);
  }
  std::vector<double> landings;
  for (size_t chip = 0; chip < frames.back().size(); ++chip) {
    const Vec2 end = frames.back()[chip];
    if (std::abs(end.x - place.x) > 40 || std::abs(end.y - place.y) > 40) continue;
    size_t frame = frames.size() - 1;
    // Walks back while the chip already stood at its end; the frame where this stops is the
    // landing. A chip at rest from the frame at 0.30 onwards gives 0.30, one that never moved
    // gives 0, and one added midway stops at its first frame.
    while (frame > 0 && chip < frames[frame - 1].size() &&
           std::abs(frames[frame - 1][chip].x - end.x) < 0.5 &&
           std::abs(frames[frame - 1][chip].y - end.y) < 0.5) {
      --frame;
    }
    landings.push_back(times[frame]);
  }
  return landings;
}

std::vector<double> ChipsSettingOff(lab::Driver& app, const std::string& control) {
  const auto shownChips = ShownChips;
  // Chips already on the table would be taken for those that the tap brings out.
  EXPECT_TRUE(shownChips().empty());
  const double start = Clock::Time();
  app.Tap(control);
  std::vector<Node> chips;
  std::vector<Vec2> from;
  std::vector<double> setOff;
  SecondsUntil(app, [&] {
    // The first look that finds chips fixes the list, with their places then as the start; chips
    // shown later are not timed.
    if (chips.empty()) {
      chips = shownChips();
      for (const Node& chip : chips) from.push_back(chip.Position());
      setOff.assign(chips.size(), -1);
    }
    for (size_t i = 0; i < chips.size(); ++i) {
      if (setOff[i] < 0 && chips[i].Position() != from[i]) setOff[i] = Clock::Time() - start;
    }
    // Ends once all have moved. If the time limit comes first, those that stood still remain as -1
    // and sort to the front.
    return !chips.empty() && std::ranges::none_of(setOff, [](double at) { return at < 0; });
  });
  std::ranges::sort(setOff);
  return setOff;
}

double FadeOutTime(lab::Driver& app, const std::string& caption, const std::string& text) {
  const Node node = BaseGameScene::Instance->GetNode().Find(caption);
  // Waits for the caption to stand in full first; otherwise one that is still to come would pass
  // for one already fading.
  SecondsUntil(app, [&] { return app.Shows(text) && node.Alpha() == 1; });
  SecondsUntil(app, [&] { return !app.Shows(text) || node.Alpha() < 1; });
  return SecondsUntil(app, [&] { return node.Alpha() == 0; });
}

bool GoesAtOnce(lab::Driver& app, const std::string& caption, const std::string& text) {
  const Node node = BaseGameScene::Instance->GetNode().Find(caption);
  SecondsUntil(app, [&] { return app.Shows(text) && node.Alpha() == 1; });
  SecondsUntil(app, [&] { return !app.Shows(text) || node.Alpha() < 1; });
  // The first change after standing in full decides: the text is gone if it was taken away in one
  // go, but still shown if a fade has begun.
  return !app.Shows(text);
}

Decimal WinPanelAmount() {
  const Text amount = BaseGameScene::Instance->Find<Text>("sideBetTexts/winAmount");
  // Text that is no amount reads as -1, which keeps it apart from a win of 0.
  return Decimal::Parse(amount.GetText()).value_or(-1);
}

double SecondsTheWonAmountStands(lab::Driver& app) {
  const Node amount = BaseGameScene::Instance->GetNode().Find("winText");
  SecondsUntil(app, [&] { return amount.IsShown(); });
  bool risen = false;
  return SecondsUntil(app, [&] {
    // The alpha is below 1 while the amount fades in as well, so the end counts only after full
    // strength has been seen. The time returned includes that rise.
    risen |= amount.Alpha() == 1;
    return risen && amount.Alpha() < 1;
  });
}

WinPanelFade FollowWinPanelFade(lab::Driver& app) {
  const Node panel = BaseGameScene::Instance->GetNode().Find("winPanel");
  SecondsUntil(app, [&] { return !panel.IsShown() || panel.Alpha() < 1; });
  WinPanelFade fade{.last = WinPanelAmount()};
  fade.seconds = SecondsUntil(app, [&] {
    // Read only while the panel can be seen, so an amount set after it has gone does not replace
    // the last one that was visible.
    if (panel.IsShown() && panel.Alpha() > 0) fade.last = WinPanelAmount();
    return !panel.IsShown() || panel.Alpha() == 0;
  });
  return fade;
}

// Follows the vertical offset for ten looks, half a second in all. The caller must start it as the
// drop begins, since the first offset is read at once.
CaptionDrop WatchCaptionDrop(lab::Driver& app, const Node& caption) {
  CaptionDrop drop{.first = caption.Offset().y, .furthest = caption.Offset().y};
  for (int frame = 0; frame < 10; ++frame) {
    app.Wait(0.05);
    drop.furthest = std::max(drop.furthest, caption.Offset().y);
  }
  drop.last = caption.Offset().y;
  return drop;
}

void ExpectDropIntoPlace(lab::Driver& app, const Text& caption, const std::string& words) {
  SecondsUntil(app, [&] { return caption.IsShown() && caption.GetText().starts_with(words); });
  const std::string first = caption.GetText();
  const CaptionDrop drop = WatchCaptionDrop(app, caption);
  // The caption must start beyond -50, overshoot its place by more than 1 and settle within 0.5 of
  // it, at full strength and with its words unchanged.
  EXPECT_LT(drop.first, -50) << words;
  EXPECT_GT(drop.furthest, 1) << words;
  EXPECT_NEAR(drop.last, 0, 0.5) << words;
  EXPECT_EQ(caption.GetText(), first) << words;
  EXPECT_NEAR(caption.Alpha(), 1, 0.01) << words;
}

// Moves the slider from 0.05 to 0.5 in ten steps with 0.02 seconds after each, and returns how
// many typing sounds were played.
size_t TypingHeardOverAQuickSlide(lab::Driver& app, const std::string& slider) {
  EffectsHeard ear;
  for (int step = 1; step <= 10; ++step) {
    app.Slide(slider, 0.05 * step);
    app.Wait(0.02);
  }
  return ear.Count(AudioName::KEYBOARD_TYPING2);
}

// Turns the name into the form in which played files are listed: a name such as a\b is counted as
// a/b.wav.
size_t EffectsHeard::Count(std::string_view audioName) const {
  std::string file(audioName);
  std::ranges::replace(file, '\\', '/');
  file += ".wav";
  return static_cast<size_t>(std::ranges::count(heard, file));
}

// The names are kept as views, so their text must outlive this object. Times count from here on
// the real clock, not on the app's.
SoundsHeardAt::SoundsHeardAt(std::vector<std::string_view> files)
    : files(std::move(files)), from(Clock::RealTime()) {
  Audio::SetOutput(this);
}

void SoundsHeardAt::PlayEffect(std::string_view path, double) {
  if (std::ranges::find(files, path) != files.end()) {
    heard.push_back({std::string(path), Clock::RealTime() - from});
  }
}

double SoundsHeardAt::At(std::string_view file, size_t nth) const {
  for (const auto& [path, at] : heard) {
    // Counts nth down on matches alone, from 0: with nth 1 the first match lowers it to 0 and the
    // second is returned. Too few matches give -1.
    if (path == file && nth-- == 0) return at;
  }
  return -1;
}

size_t SoundsHeardAt::Count(std::string_view file) const {
  return static_cast<size_t>(std::ranges::count(heard, file, &Heard::path));
}

std::string PanelMoney(const std::string& panel) {
  return BaseGameScene::Instance->Find<Text>(panel + "/moneyText").GetText();
}

int PanelAmount(const std::string& panel) {
  // Takes the leading whole number, so 12.5 reads as 12, and throws if the text does not start
  // with one.
  return std::stoi(PanelMoney(panel));
}

size_t TapsHeard(lab::Driver& app, const std::string& control, bool settles) {
  // Listening has to begin before the tap. With settles on, sounds that come while the table comes
  // to rest count too.
  const EffectsHeard ear;
  app.Tap(control);
  if (settles) app.Settle();
  return ear.Count(AudioName::BUTTON_TAP);
}

// Short of money, the tap must stay silent and bring up a dialog. That dialog is closed before the
// bankroll is raised, as it would stand in the way of the second tap, which must sound exactly
// once.
void ExpectHeardOnlyWhenCovered(lab::Driver& app, const std::string& control, Decimal shortOf,
                                Decimal covering) {
  app.SetBankroll(shortOf);
  EXPECT_EQ(TapsHeard(app, control), 0U) << control;
  app.Wait(0.5);
  EXPECT_TRUE(app.CanTap("dialogOk")) << control;
  app.Tap("dialogOk");
  app.Wait(0.5);
  app.SetBankroll(covering);
  EXPECT_EQ(TapsHeard(app, control), 1U) << control;
}

std::vector<std::string> CardsOnValuesThrough(lab::Driver& app,
                                              const std::vector<std::string>& taps, double after) {
  std::vector<std::string> covered;
  const auto look = [&] {
    app.Wait(0.05);
    for (std::string& name : lab::NamesOnCards()) covered.push_back(std::move(name));
    for (std::string& words : lab::WordsOnTheTable()) covered.push_back(std::move(words));
  };
  for (const std::string& tap : taps) {
    // Looks on while waiting up to ten seconds for each control, then taps it. A value that stays
    // covered is listed again at each look; an empty result means that none was seen covered.
    for (double t = 0; t < 10 && !app.CanTap(tap); t += 0.05) look();
    app.Tap(tap);
  }
  for (double t = 0; t < after; t += 0.05) look();
  return covered;
}

// The pattern needs a group around the amount, and the first text that matches decides. A group
// that does not parse throws; no match at all records a failure and returns 0, so the test runs
// on.
Decimal AmountShownIn(const lab::Driver& app, const std::string& pattern) {
  const std::regex amount(pattern);
  for (const std::string& text : app.Texts()) {
    std::smatch match;
    if (std::regex_search(text, match, amount)) return Decimal::Parse(match[1].str()).value();
  }
  ADD_FAILURE() << "no text shows \"" << pattern << "\"";
  return 0;
}

}  // namespace quenby
