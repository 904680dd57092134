/*
 * Plays the effects of one paying line at a time and clears them before the next spin. AnimLineWin
 * picks a Fanfare by win type, then runs the fire, the splashes and the amount in turn at the
 * places the line crosses. The fire and both splashes are shared by all lines, so a caller must
 * await one line before starting the next. Dismiss cuts short whatever is still running, since the
 * amount and the splash clean-up outlast AnimLineWin.
 */
#include "table/slot_machine/slot_machine_line_effect_controller.h"

#include <algorithm>

#include "app/text/money_text.h"

namespace quenby {
namespace {

constexpr double TIME_FIRE_MOVE = 0.25;
constexpr double FIRE_HOLD = 0.35;
constexpr double TIME_SPLASH_MOVE = 0.25;
constexpr double TIME_SPLASH_FALL = 0.9;
// A splash is put out this long after its last burst, whatever is still in the air.
constexpr double SPLASH_LINGER = 0.5;
constexpr double TIME_JUMP = 0.3;
constexpr Vec2 JUMP{40, 50};

// How much is made of a win, from the best down.
struct Fanfare {
  // The lowest win type that earns this row.
  SlotMachineLineWinType from;
  bool fire;
  int splashes;
  double amountScale;
};
constexpr std::array<Fanfare, 5> FANFARES{{
    {SlotMachineLineWinType::THREE_3_BELL, true, 2, 1.75},
    {SlotMachineLineWinType::THREE_3_SEVEN, true, 1, 1.55},
    {SlotMachineLineWinType::THREE_1_STAR, true, 0, 1.25},
    {SlotMachineLineWinType::ANY_THREE_STAR, true, 0, 1.05},
    {SlotMachineLineWinType::TWO_APPLE, false, 0, 1},
}};

Fanfare FanfareOf(SlotMachineLineWinType winType) {
  // The first row that the win reaches is taken: THREE_3_MONEY falls short of THREE_3_BELL but
  // passes THREE_3_SEVEN, so it gets one splash and a scale of 1.55. The last row starts at the
  // lowest type, so a row is always found. NONE sorts above every win and would take the top row,
  // so pass paying lines only.
  return *std::ranges::find_if(FANFARES, [=](const Fanfare& row) { return winType >= row.from; });
}

}  // namespace

Sequence SlotMachineLineEffectController::AnimLineWin(SlotMachineLineType line,
                                                      SlotMachineLineWinType winType,
                                                      Decimal winMoney) {
  const int index = static_cast<int>(line);
  // The window's places are read a frame after the reels stop, and the effects start a frame on.
  co_await NextFrame();
  const Places places = GetPosFromLineWin(index);
  const Fanfare fanfare = FanfareOf(winType);
  co_await NextFrame();

  // The line lights behind the fire as it runs; a win without fire shows only its amount.
  if (fanfare.fire) {
    const Node beam = _lines[index];
    // Not awaited, so the beam brightens over the same half second that the fire takes to cross.
    Animate(0, 1, 2 * TIME_FIRE_MOVE, [beam](double lit) {
      beam.Set("lit", lit);
    }).SetEase(Ease::Linear);
    co_await AnimFire(places);
  }
  if (fanfare.splashes > 0) co_await NextFrame();
  if (fanfare.splashes == 1) {
    co_await AnimSplash(places, _splash1);
    // AnimSplash returns as its third burst starts, so that burst is cut off after 0.5 of its 0.9
    // seconds.
    AfterRealtime(SPLASH_LINGER, [this] { HideSplash(_splash1); });
  }
  if (fanfare.splashes == 2) {
    // Not awaited, so the second splash follows 0.25 seconds behind, and the first is put out
    // about when the second's last burst starts.
    AnimSplash(places, _splash1);
    co_await Wait(TIME_SPLASH_MOVE);
    co_await AnimSplash(places, _splash2);
    HideSplash(_splash1);
    AfterRealtime(SPLASH_LINGER, [this] { HideSplash(_splash2); });
  }

  const Text amount(_listWinMoney[index]);
  amount.SetText("+" + Utility::ConvertMoneyNormal(winMoney));
  AnimWinMoneyJump(amount, places.back(), fanfare.amountScale);
}

void SlotMachineLineEffectController::Dismiss() {
  // Running effects stop first, or they could set the nodes again after the reset.
  StopAll();
  _fire.SetActive(false);
  for (const Node& beam : _lines) beam.Set("lit", 0);
  for (const Node& amount : _listWinMoney) amount.SetActive(false);
  for (const Node& splash : {_splash1, _splash2}) HideSplash(splash);
}

void SlotMachineLineEffectController::HideSplash(Node splash) {
  // The comparison serves as the index: 0 for the first splash, 1 for the second.
  for (const Tween& flight : _flights[splash == _splash2]) flight.Stop();
  _flights[splash == _splash2].clear();
  for (const Node& burst : splash.Children()) burst.Set("progress", 0);
}

SlotMachineLineEffectController::Places SlotMachineLineEffectController::GetPosFromLineWin(
    int line) const {
  const double reelPitch = GetNode().Get("reelPitch").AsDouble();
  const double rowPitch = GetNode().Get("rowPitch").AsDouble();
  Places places;
  for (int reel = 0; reel < SLOT_REELS; ++reel) {
    places[reel] = {(reel - 1) * reelPitch, (1 - SLOT_LINE_ROWS[line][reel]) * rowPitch};
  }
  return places;
}

Sequence SlotMachineLineEffectController::AnimFire(Places places) {
  co_await NextFrame();
  _fire.SetPosition(places.front());
  _fire.SetAlpha(1);
  _fire.SetActive(true);
  co_await Move(_fire, places.back(), 2 * TIME_FIRE_MOVE).SetEase(Ease::Linear);
  // It burns on at the line's end a while, and then goes out at once.
  co_await Wait(FIRE_HOLD);
  _fire.SetActive(false);
}

Sequence SlotMachineLineEffectController::AnimSplash(Places places, Node splash) {
  const std::vector<Node> bursts = splash.Children();
  for (int reel = 0; reel < SLOT_REELS; ++reel) {
    if (reel > 0) co_await Wait(TIME_SPLASH_MOVE);
    const Node burst = bursts[reel];
    burst.SetPosition(places[reel]);
    // Kept so that HideSplash can stop the flight; otherwise it would go on writing progress after
    // the reset to 0.
    _flights[splash == _splash2].push_back(
        Animate(0, 1, TIME_SPLASH_FALL, [burst](double progress) {
          burst.Set("progress", progress);
        }).SetEase(Ease::Linear));
  }
}

Sequence SlotMachineLineEffectController::AnimWinMoneyJump(Text amount, Vec2 from, double factor) {
  // A factor of 1.75 puts the peak 70 across and 87.5 up from the line's end.
  const Vec2 peak = from + JUMP * factor;
  amount.SetPosition(from);
  amount.SetScale(0);
  amount.SetAlpha(1);
  amount.SetActive(true);
  // The sideways move and the growth run beside the 0.45-second rise; the fall then changes only
  // the height, so the amount lands beside its start.
  MoveX(amount, peak.x, TIME_JUMP);
  Scale(amount, factor, TIME_JUMP);
  co_await MoveY(amount, peak.y, 1.5 * TIME_JUMP).SetEase(Ease::OutBack);
  co_await MoveY(amount, from.y, 2 * TIME_JUMP).SetEase(Ease::OutElastic);
  co_await Fade(amount, 0, 0.5);
  amount.SetActive(false);
}

}  // namespace quenby
