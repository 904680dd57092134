#include "games/dice/sicbo/sicbo_dice_shaker.h"

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "app/sound/audio_name.h"
#include "app/sound/sound_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

// Offsets run up the screen. Off its top, where the plate and the cup come from and the plate goes
// back to.
constexpr Vec2 ABOVE{0, 980};
// Raised for the shake, and come to rest a little below its place after it.
constexpr Vec2 LIFTED{0, 60};
constexpr Vec2 RESTED{0, -25};
// Where the cup is carried off to as it lifts: up and away to the right.
constexpr Vec2 CARRIED_OFF{296, 196};

// How a die of each face may come to lie, as turns about its middle, in degrees. A one or a six
// lies at any turn at all.
constexpr std::array<std::array<int, 3>, 4> TURNS_OF_FACE = {{
    {-12, 8, 27},   // two
    {-25, 4, 16},   // three
    {-8, 11, 33},   // four
    {-30, -5, 21},  // five
}};

// The turn a die that shows `face` comes to lie at.
int TurnOf(int face) {
  if (face <= 1 || face >= 6) return Random::Range(0, 360);
  const auto& turns = TURNS_OF_FACE[face - 2];
  return turns[Random::Range(0, static_cast<int>(turns.size()))];
}

}  // namespace

SicboDiceShaker::SicboDiceShaker(Node node) : View(std::move(node)) {
  ShowNow(false);
  _blackOut.SetActive(false);
  _resultPanel.SetActive(false);
}

// The result panel keeps its own fading, however soon the shaker goes.
void SicboDiceShaker::ShowNow(bool isShow) {
  _group.SetActive(isShow);
  _light.SetActive(isShow);
  if (!isShow) _sparks.SetActive(false);
}

Sequence SicboDiceShaker::DoShakeEffect(SicboDice dice) {
  _blackOut.SetActive(true);
  _blackOut.SetAlpha(0.35);
  Fade(_blackOut, 1, 0.65);
  _resultPanel.SetActive(false);
  _group.SetActive(true);
  _group.SetOffset({});
  _group.SetRotation(0);
  _diceRow.SetActive(true);
  for (const Node& node : {_plate, _glass, _cup}) node.SetActive(false);
  _sparks.SetActive(false);
  _light.SetActive(true);
  _light.Set("intensity", 0);
  _light.Set("shadow", 0);
  co_await Wait(0.5);

  for (const Node& node : {_plate, _glass}) {
    node.SetActive(true);
    node.SetOffset(ABOVE);
    Shift(node, {}, 0.2).SetEase(Ease::OutCubic);
  }
  co_await Wait(0.4);

  _cup.SetActive(true);
  _cup.SetAlpha(1);
  _cup.SetRotation(0);
  // It drops straight down onto the plate.
  _cup.SetOffset(ABOVE);
  Shift(_cup, {}, 0.2).SetEase(Ease::OutCubic);
  co_await Wait(0.2);

  _glass.SetActive(false);
  _diceRow.SetActive(false);
  for (const Node& node : {_plate, _cup}) Stretch(node, {1, 0.7}, 0.2);
  co_await Wait(0.2);
  for (const Node& node : {_plate, _cup}) Stretch(node, {1, 1}, 0.2);
  co_await Wait(0.1);

  Shift(_group, LIFTED, 0.5).SetEase(Ease::OutExpo);
  for (int i = 0; i < SICBO_DICE_COUNT; ++i) {
    _dice[i].Set("value", dice[i]);
    _dice[i].SetRotation(TurnOf(dice[i]));
  }
  SoundManager::GetInstance().PlaySoundEffect(AudioName::SICBO_SHAKE);
  co_await Wait(0.1);
  _shake = Shake();
  co_await Wait(0.9);

  Shift(_group, RESTED, 0.1);
  co_await Wait(0.4);

  _diceRow.SetActive(true);
  Shift(_cup, CARRIED_OFF, 0.9);
  Rotate(_cup, -90, 0.79);
  Fade(_cup, 0, 0.9);
  co_await Wait(0.3);

  _flashing = Lightning();
  co_await Wait(2.3);

  ShowPanel(dice);
  co_await Wait(1.9);

  // The plate lifts away and leaves the dice lying until the round is over.
  _light.SetActive(false);
  Shift(_plate, ABOVE, 0.2).SetEase(Ease::OutCubic);
  _flashing.Stop();
  _flashing = FadeLightning();
  co_await Wait(0.5);

  _sparks.SetActive(false);
  _plate.SetActive(false);
  Fade(_blackOut, 0, 0.95).Then([this] { _blackOut.SetActive(false); });
}

// The cup is shaken hard for a second: 150 swings, each up to 150 degrees either way and thrown off
// the plane by up to 90 degrees at random, so that less of it shows, all dying away to rest.
Sequence SicboDiceShaker::Shake() {
  constexpr double TIME = 1;
  constexpr int SWINGS = 150;
  constexpr double STRENGTH = 150;
  constexpr double OFF_PLANE = 90;
  std::array<double, SWINGS> reach{};
  for (double& swing : reach) {
    swing = STRENGTH * std::cos(Random::Range(-OFF_PLANE, OFF_PLANE) * std::numbers::pi / 180);
  }
  for (double elapsed = 0; elapsed < TIME; elapsed += Clock::DeltaTime()) {
    const double swings = elapsed / TIME * SWINGS;
    const double fade = 1 - elapsed / TIME;
    _group.SetRotation(fade * reach[static_cast<int>(swings)] *
                       std::sin(std::numbers::pi * swings));
    co_await NextFrame();
  }
  _group.SetRotation(0);
}

// The light comes up over a second as the cone of sparks over the dice widens.
Sequence SicboDiceShaker::Lightning() {
  _sparks.SetActive(true);
  _sparks.Set("cone", 1);
  _sparks.Set("speed", 20);
  _light.Set("intensity", -1);
  _light.Set("shadow", 0);
  for (double elapsed = 0; elapsed < 0.995;) {
    elapsed += Clock::DeltaTime();
    _sparks.Set("cone", 1 + 16 * elapsed);
    _light.Set("intensity", 2 * elapsed - 1.25);
    _light.Set("shadow", elapsed);
    _sparks.Set("clock", Clock::Time());
    co_await NextFrame();
  }
  // The sparks fly on until the plate lifts.
  while (_sparks.IsActive()) {
    _sparks.Set("clock", Clock::Time());
    co_await NextFrame();
  }
}

// The sparks slow to a stop over half a second.
Sequence SicboDiceShaker::FadeLightning() {
  _sparks.SetActive(true);
  _sparks.Set("speed", 20);
  for (double elapsed = 0; elapsed < 0.5;) {
    elapsed += Clock::DeltaTime();
    _sparks.Set("speed", 20 - 40 * elapsed);
    _sparks.Set("clock", Clock::Time());
    co_await NextFrame();
  }
}

void SicboDiceShaker::ShowPanel(const SicboDice& dice) {
  for (int i = 0; i < SICBO_DICE_COUNT; ++i) _resultDice[i].Set("value", dice[i]);
  _resultTotal.SetText(std::to_string(std::accumulate(dice.begin(), dice.end(), 0)) + " Points");
  _resultPanel.SetActive(true);
  _resultPanel.SetAlpha(0);
  Fade(_resultPanel, 1, 0.5);
}

void SicboDiceShaker::HideResultPanel() {
  if (!_resultPanel.IsActive()) return;
  Fade(_resultPanel, 0, 1).Then([this] {
    _resultPanel.SetActive(false);
    _resultPanel.SetAlpha(1);
  });
}

}  // namespace quenby
