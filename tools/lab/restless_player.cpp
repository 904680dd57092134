#include "lab/restless_player.h"

#include <QQuickItem>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/widgets/speed_panel_controller.h"
#include "engine/core/clock.h"
#include "engine/ui/node_state.h"
#include "table/scene/base_game_scene.h"

namespace quenby::lab {
namespace {

// After this many moves without a round the player gets chips and stays at the table; after the
// second number it gives up.
constexpr int STUCK_AFTER = 120;
constexpr int DEAD_END_AFTER = 4000;
constexpr size_t TRAIL_LENGTH = 25;
constexpr Decimal FRESH_BANKROLL = 5000;
constexpr size_t SPOTS_AS_BUTTONS = 4;
// How long the app may keep a player waiting, at any pace short of the fastest, before it turns
// the pace up.
constexpr double PATIENCE = 30;

// The parts of the table frame that are about something other than the hand.
const std::array<QString, 4> FRAME_PARTS{"topBar", "wallet", "speedPanel", "payoutPanel"};
const QString CHIP_BAR = "chipBar";
const std::string SPEED_PANEL = "speedPanel";
constexpr std::array WAYS_OUT{"close", "dialogOk", "dialogCancel", "confirm", "back",
                              "later", "ok"};

bool IsInside(const Node& node, const QString& name) {
  for (QQuickItem* item = NodeState::ItemOf(node); item; item = item->parentItem()) {
    if (NodeState::HasName(item, name)) return true;
  }
  return false;
}

bool IsFramePart(const Control& control) {
  return std::ranges::any_of(FRAME_PARTS,
                             [&](const QString& name) { return IsInside(control.node, name); });
}

// A place that takes a stake, which the chips write on it.
bool IsSpot(const Control& control) {
  return NodeState::ItemOf(control.node)->property("amount").isValid();
}

bool IsWayIn(const Control& control) {
  return control.caption.starts_with("Start");
}

// Short of the fastest pace. Seven computer players can take over two minutes at the normal pace
// to play out a hand that the player is all in on, longer than a wait may last before it counts
// as a hang.
bool CanHurry() {
  constexpr double FASTEST = SpeedPanelController::FactorAt(SpeedPanelController::TOP_LEVEL);
  return BaseGameScene::Instance && BaseGameScene::Instance->GetGameSpeed() > FASTEST + 1e-6;
}

bool IsPlaying() {
  return BaseGameScene::Instance && BaseGameScene::Instance->IsGamePlaying();
}

}  // namespace

bool IsWayOut(const Control& control) {
  return std::ranges::any_of(WAYS_OUT, [&](auto name) { return control.name.starts_with(name); });
}

// While a panel is open, the top bar is out of reach.
bool IsTableInReach(const std::vector<Control>& controls) {
  return std::ranges::count(controls, "slotMachine", &Control::name) > 0;
}

RestlessPlayer::RestlessPlayer(Driver& app, std::string scene, uint64_t seed, Habits habits)
    : _app(app), _scene(std::move(scene)), _dice(seed), _habits(std::move(habits)) {}

void RestlessPlayer::PlayRound(bool mayLeave) {
  if (_habits.restless && Chance(0.03)) VisitSettings(mayLeave);
  _roundEnded = false;
  for (int moves = 0; !_roundEnded; ++moves) {
    if (moves == DEAD_END_AFTER) throw Failure("dead end: no control leads to another round");
    const bool stuck = moves >= STUCK_AFTER;
    if (moves % STUCK_AFTER == 0) MindTheBankroll(stuck);
    Move(mayLeave && !stuck, stuck);
    if (_app.Scene() != _scene) {
      Settle();
      _app.Open(_scene);
    }
  }
}

std::string RestlessPlayer::Trail() const {
  std::string text;
  for (const std::string& move : _trail) text += (text.empty() ? "" : " ") + move;
  return text;
}

bool RestlessPlayer::Chance(double probability) {
  return static_cast<double>(_dice() >> 11) * 0x1p-53 < probability;
}

int RestlessPlayer::Pick(size_t count) {
  return static_cast<int>(_dice() % count);
}

void RestlessPlayer::Step() {
  const Ref<BaseGameScene> table = BaseGameScene::Instance;
  _wasPlaying = _wasPlaying || IsPlaying();
  _app.Step();
  // A hand that goes with its scene was abandoned, not played.
  if (table && _wasPlaying && !IsPlaying()) _roundEnded = true;
  _wasPlaying = IsPlaying();
  if (_habits.onFrame) _habits.onFrame();
}

void RestlessPlayer::Wait(double seconds) {
  for (auto frames = std::llround(seconds / Clock::FRAME_TIME); frames > 0; --frames) Step();
}

// A table that rebets by itself may play on without ever resting, so a round's end also ends this.
// Nor does a player sit through a long wait short of the fastest pace, as while computer players
// play out a hand that it has gone all in on: it turns the pace up, and waits on.
void RestlessPlayer::Settle() {
  const bool hadEnded = _roundEnded;
  const auto ended = [&] { return _roundEnded && !hadEnded; };
  for (;;) {
    const double since = Clock::RealTime();
    bool bored = false;
    _app.Settle([this] { Step(); },
                [&] {
                  bored = Clock::RealTime() - since > PATIENCE && CanHurry();
                  return ended() || bored;
                });
    if (!bored || ended()) return;
    const auto controls = _app.Controls();
    const auto pace = std::ranges::find(controls, SPEED_PANEL, &Control::name);
    if (pace == controls.end()) return _app.Settle([this] { Step(); }, ended);
    Use(*pace);
  }
}

void RestlessPlayer::Move(bool mayLeave, bool stuck) {
  const bool hurried = _habits.restless && Chance(0.2);
  hurried ? Wait(Pick(40) * Clock::FRAME_TIME) : Settle();
  if (_roundEnded) return;

  auto controls = _app.Controls();
  if (_habits.onLook) _habits.onLook(controls);
  // A table that opens on a menu of its own would keep a calm player reading, and not playing.
  const auto start = std::ranges::find_if(controls, IsWayIn);
  if (!_habits.restless && start != controls.end() && Chance(0.9)) return Use(*start);
  if (!IsTableInReach(controls)) {
    if (controls.empty()) return Wait(1);  // an advert's countdown
    const bool wantsOut = !_habits.restless || ++_movesInPanel > Pick(stuck ? 6 : 14);
    // Settings that stand between hands are left by the hand that their start deals; another
    // panel's start may refuse, and is left as any other panel is.
    if (wantsOut && start != controls.end() && start->name == "deal" && !IsPlaying()) {
      return Use(*start);
    }
    if (!mayLeave) {
      std::erase_if(controls, [](const Control& c) { return c.name.starts_with("play"); });
    }
    if (!controls.empty()) Use(ChooseInPanel(controls, wantsOut));
    return;
  }
  _movesInPanel = 0;
  if (!hurried && _habits.onRest) _habits.onRest();

  const Control* choice = ChoosePlay(controls);
  if (!choice && !hurried && IsPlaying()) {
    Wait(30);
    controls = _app.Controls();
    if (IsPlaying() && !_roundEnded && IsTableInReach(controls) && !ChoosePlay(controls)) {
      throw Failure("dead end: a hand is being played and nothing is offered");
    }
    return;
  }
  if (_habits.restless && Chance(stuck ? 0.3 : choice ? 0.025 : 0.1)) {
    std::erase_if(controls, [&](const Control& c) {
      return !IsFramePart(c) || (!mayLeave && c.name == "gameMenu");
    });
    choice = controls.empty() ? nullptr : &controls[Pick(controls.size())];
  }
  if (choice) Use(*choice);
}

// Wandering seldom gets as far as confirming a variant, so now and then it goes there on purpose.
void RestlessPlayer::VisitSettings(bool mayLeave) {
  if (!TapOneOf("settings")) return;
  TapOneOf("option");
  if (_app.CanTap("optionPage")) _app.Scroll("optionPage", 0);
  if (!TapOneOf("changeVariant")) return;
  // Another group's variants may be played at another table.
  if (mayLeave && Chance(0.4)) TapOneOf("group");
  TapOneOf("tab");
  TapOneOf("confirm");
}

bool RestlessPlayer::TapOneOf(std::string_view prefix) {
  Wait(1);
  auto controls = _app.Controls();
  std::erase_if(controls, [&](const Control& c) { return !c.name.starts_with(prefix); });
  if (controls.empty()) return false;
  Use(controls[Pick(controls.size())]);
  return true;
}

void RestlessPlayer::Use(const Control& control) {
  if (_trail.size() == TRAIL_LENGTH) _trail.erase(_trail.begin());
  _trail.push_back(control.name);
  for (const char c : control.name + "@" + std::to_string(std::llround(Clock::RealTime() * 60))) {
    _digest = (_digest ^ static_cast<unsigned char>(c)) * 1099511628211U;
  }
  const double fraction = Pick(11) / 10.0;
  switch (control.kind) {
    case Control::Kind::Slider: {
      const double from = control.node.Get("from").AsDouble();
      return _app.Slide(control.name, Lerp(from, control.node.Get("to").AsDouble(), fraction));
    }
    case Control::Kind::Scroller:
      return _app.Scroll(control.name, fraction);
    case Control::Kind::Field:
      return _app.Type(control.name, std::array{"", "ann", "a/b <b>", "12345"}[Pick(4)]);
    case Control::Kind::Area:
      if (Chance(0.5)) {
        // A wide area, such as a row of cards, is dragged across its whole width.
        const int reach = control.width > 400 ? control.width : 200;
        return _app.Drag(control.name, Pick(reach) - reach / 2, Pick(300) - 100);
      }
      [[fallthrough]];
    case Control::Kind::Button:
      _wasPlaying = IsPlaying();
      _app.Tap(control);
      if (!_habits.restless || !Chance(0.1)) return;
      Wait(Pick(4) * Clock::FRAME_TIME);
      _trail.back() += "*2";
      _app.Tap(control);
  }
}

const Control& RestlessPlayer::ChooseInPanel(const std::vector<Control>& controls, bool wantsOut) {
  std::vector<const Control*> ways;
  for (const Control& control : controls) {
    if (wantsOut && IsWayOut(control)) ways.push_back(&control);
  }
  return ways.empty() || Chance(0.02) ? controls[Pick(controls.size())] : *ways[Pick(ways.size())];
}

// Mostly a button; now and then a chip, more often a small one. The spots of a betting board
// count as a few buttons together, so that fifty of them do not drown the few that lead the round
// on.
const Control* RestlessPlayer::ChoosePlay(const std::vector<Control>& controls) {
  std::vector<const Control*> buttons, spots, chips;
  for (const Control& control : controls) {
    if (IsFramePart(control)) continue;
    if (IsInside(control.node, CHIP_BAR)) {
      chips.push_back(&control);
    } else {
      (IsSpot(control) ? spots : buttons).push_back(&control);
    }
  }
  if (!chips.empty() && ((buttons.empty() && spots.empty()) || Chance(0.3))) {
    const bool any = _habits.restless && Chance(0.15);
    return chips[Pick(any ? chips.size() : std::min<size_t>(chips.size(), 4))];
  }
  if (buttons.empty() && spots.empty()) return nullptr;
  const size_t spotShare = std::min(spots.size(), SPOTS_AS_BUTTONS);
  const auto pick = static_cast<size_t>(Pick(buttons.size() + spotShare));
  return pick < buttons.size() ? buttons[pick] : spots[Pick(spots.size())];
}

void RestlessPlayer::MindTheBankroll(bool stuck) {
  if (stuck || !_habits.restless) {
    if (_app.Bankroll() < FRESH_BANKROLL) _app.SetBankroll(FRESH_BANKROLL);
  } else if (!IsPlaying() && Chance(0.03)) {
    _app.SetBankroll(std::array<Decimal, 5>{0, 3, 60, FRESH_BANKROLL, Decimal::Pow10(24)}[Pick(5)]);
  } else if (Chance(0.005)) {
    _app.AdvanceDate(24);
  }
}

}  // namespace quenby::lab
