#include "effects.h"

#include <cmath>

#include "instruments.h"

namespace quenby::soundgen {
namespace {

constexpr int RATE = 48000;

// Notes `gap` seconds apart, each held for `length`.
void Run(Wave& wave, const Instrument& instrument, double at, double gap, double length,
         double velocity, std::initializer_list<int> pitches) {
  for (int pitch : pitches) {
    instrument.Play(wave, at, length, pitch, velocity);
    at += gap;
  }
}

// The card snaps off the deck, skims the felt and lands.
void CardDeal(Wave&, Foley& foley) {
  foley.Click(0, 0.9, 3200);
  foley.Rub(0, 1,
            {.fromHertz = 5200, .toHertz = 2000, .attack = 0.035, .length = 0.15, .grain = 0.45});
  foley.Click(0.088, 1.1, 1900);
  foley.Thud(0.088, 0.3);
}

void CardSlide(Wave&, Foley& foley) {
  foley.Rub(0, 1,
            {.fromHertz = 2000, .toHertz = 3800, .attack = 0.09, .length = 0.28, .grain = 0.4});
  foley.Rub(0, 0.6,
            {.fromHertz = 600, .toHertz = 800, .attack = 0.08, .length = 0.25, .grain = 0.3});
}

// A corner is lifted, the card turns through the air and slaps down.
void CardFlip(Wave&, Foley& foley) {
  foley.Click(0, 0.7, 4200);
  foley.Rub(0, 0.5,
            {.fromHertz = 1300, .toHertz = 4600, .attack = 0.05, .length = 0.085, .grain = 0.6});
  foley.Click(0.066, 2, 2700);
  foley.Rub(0.066, 1.5,
            {.fromHertz = 2400, .toHertz = 1400, .attack = 0.001, .length = 0.05, .grain = 0.5});
  foley.Thud(0.068, 0.4);
}

// One chip drops on a stack and chatters to rest. A bet plays it for each of its chips.
void ChipMove(Wave&, Foley& foley) {
  foley.Thud(0, 0.25);
  foley.Chip(0, 1);
  foley.Chip(0.021, 0.55);
  foley.Chip(0.037, 0.28);
  foley.Chip(0.048, 0.12);
}

void CoinDrop(Wave&, Foley& foley) {
  foley.Coin(0, 1);
  foley.Coin(0.07, 0.6);
  foley.Coin(0.115, 0.3);
}

// Played many times over while winnings arrive, so it is short.
void ReceiveGold(Wave&, Foley& foley) {
  foley.Chip(0, 1);
  foley.Coin(0.012, 0.4);
  foley.Chip(0.04, 0.6);
}

// A till: the lever, the bell, and the coins in the drawer.
void KaChing(Wave&, Foley& foley) {
  for (double at : {0.0, 0.022, 0.05}) foley.Die(at, 0.9);
  foley.Rub(0.02, 0.6,
            {.fromHertz = 1200, .toHertz = 2600, .attack = 0.06, .length = 0.12, .grain = 0.9});
  foley.Bell(0.12, 0.8, 2093);
  foley.Bell(0.126, 0.45, 2637);
  for (int i = 0; i < 7; ++i)
    foley.Coin(0.17 + 0.045 * i * foley.Chance().Vary(0.2), 0.3 - 0.03 * i);
}

void ButtonTap(Wave&, Foley& foley) {
  foley.Strike(0, 1, {{540, 0.5, 0.012}, {1090, 0.6, 0.009}, {2350, 0.25, 0.004}});
  foley.Click(0, 0.6, 3000);
}

void Key(Wave&, Foley& foley) {
  foley.Click(0, 1.2, 3400);
  foley.Strike(0.006, 0.5, {{380, 0.5, 0.007}, {1450, 0.5, 0.004}, {2500, 0.3, 0.003}});
  foley.Click(0.032, 0.4, 4300);
}

void Tick(Wave&, Foley& foley) {
  foley.Click(0, 0.8, 4000);
  foley.Strike(0, 0.6, {{1900, 0.6, 0.004}, {3300, 0.3, 0.003}});
}

void DiceShake(Wave&, Foley& foley) {
  Dice& chance = foley.Chance();
  for (int shake = 0; shake < 7; ++shake) {
    for (int hit = 0; hit < 6; ++hit) {
      foley.Die(shake * 0.15 + hit * 0.014 * chance.Vary(0.45),
                chance.Between(0.5, 1) / (1 + 0.3 * hit));
    }
  }
  foley.Thud(1.08, 1.2);
  for (int hit = 0; hit < 6; ++hit)
    foley.Die(1.08 + 0.2 * (1 - std::pow(0.62, hit)), 0.9 - 0.14 * hit);
}

// The ratchet of the reels, which slows, under a little tune.
void SlotSpin(Wave& wave, Foley& foley) {
  constexpr int TUNE[] = {72, 76, 79, 81, 84, 81, 79, 76};
  foley.Thud(0, 1);
  double at = 0.04;
  for (int notch = 0; notch < 36; ++notch, at += 0.04 + 0.00004 * notch * notch) {
    foley.Die(at, notch % 3 == 0 ? 0.7 : 0.4);
    if (notch % 2 == 0) MARIMBA.Play(wave, at, 0.05, TUNE[notch / 2 % std::size(TUNE)], 0.16);
  }
}

void SlotBling(Wave& wave, Foley& foley) {
  Run(wave, CELESTA, 0, 0.045, 0.1, 0.5, {84, 88, 91, 96, 100});
  foley.Bell(0.22, 0.3, 3136);
}

// A riffle shuffle, and a welcoming chord.
void StartGame(Wave& wave, Foley& foley) {
  for (int card = 0; card < 40; ++card) {
    foley.Click(0.42 * std::pow(card / 40.0, 0.8), foley.Chance().Between(0.9, 2),
                foley.Chance().Between(2200, 4200));
  }
  foley.Thud(0.47, 0.6);
  Run(wave, VIBES, 0.5, 0.06, 0.45, 0.3, {60, 67, 71, 74, 76, 79});
}

void MyTurn(Wave& wave, Foley&) {
  Run(wave, VIBES, 0, 0.13, 0.12, 0.8, {79, 84});
}

void Win(Wave& wave, Foley&) {
  Run(wave, CELESTA, 0, 0.075, 0.2, 0.8, {72, 76, 79, 84});
  Run(wave, VIBES, 0.3, 0.012, 0.4, 0.55, {64, 67, 72, 88});
}

// The ordinary win's chime, answered an octave up, and a handful of coins.
void BigWin(Wave& wave, Foley& foley) {
  Run(wave, CELESTA, 0, 0.07, 0.2, 0.8, {72, 76, 79, 84, 88, 91});
  Run(wave, PIANO, 0.42, 0.01, 0.7, 0.8, {60, 67, 72, 76, 84});
  Run(wave, VIBES, 0.42, 0.012, 0.9, 0.5, {79, 84, 88});
  for (int i = 0; i < 10; ++i)
    foley.Coin(0.5 + 0.06 * i * foley.Chance().Vary(0.2), 0.45 - 0.03 * i);
}

// A fanfare that climbs twice, the bells of a tower, and coins that keep pouring.
void JackpotWin(Wave& wave, Foley& foley) {
  Run(wave, PIANO, 0, 0.01, 0.16, 0.75, {55, 67, 71, 74});
  Run(wave, PIANO, 0.22, 0.01, 0.16, 0.8, {57, 69, 72, 76});
  Run(wave, PIANO, 0.44, 0.01, 1.4, 0.9, {48, 60, 67, 72, 76, 79});
  Run(wave, CELESTA, 0.5, 0.05, 0.2, 0.6, {79, 84, 88, 91, 96, 100, 103});
  for (const double at : {0.44, 0.9, 1.36}) {
    foley.Bell(at, 0.55, 2093);
    foley.Bell(at + 0.006, 0.35, 3136);
  }
  Run(wave, VIBES, 1.0, 0.09, 0.6, 0.45, {84, 88, 91, 96});
  for (int i = 0; i < 28; ++i)
    foley.Coin(0.5 + 0.07 * i * foley.Chance().Vary(0.3), 0.5 * foley.Chance().Between(0.4, 1));
}

// Losing is common, so it is a shrug and no lament.
void Lose(Wave& wave, Foley&) {
  Run(wave, ELECTRIC_PIANO, 0, 0.15, 0.12, 0.7, {67, 63});
  Run(wave, ELECTRIC_PIANO, 0.3, 0.008, 0.4, 0.55, {48, 55, 60});
}

void Draw(Wave& wave, Foley&) {
  for (double at : {0.0, 0.16}) Run(wave, MARIMBA, at, 0.004, 0.05, 0.8, {67, 74});
}

void Ding(Wave&, Foley& foley) {
  foley.Bell(0, 1, 1568);
}

void PlayfulWin(Wave& wave, Foley&) {
  Run(wave, MARIMBA, 0, 0.09, 0.05, 0.9, {72, 76, 79, 76, 79, 81});
  Run(wave, CELESTA, 0.56, 0.02, 0.3, 0.6, {76, 79, 84, 91});
}

void GrandWin(Wave& wave, Foley& foley) {
  Run(wave, PIANO, 0, 0.008, 0.1, 0.7, {53, 65, 69, 72});
  Run(wave, PIANO, 0.2, 0.008, 0.1, 0.75, {55, 67, 71, 74});
  Run(wave, PIANO, 0.4, 0.008, 0.8, 0.85, {48, 67, 72, 76});
  Run(wave, CELESTA, 0.45, 0.06, 0.15, 0.5, {79, 84, 88, 91, 96});
  for (int i = 0; i < 8; ++i) foley.Coin(0.55 + 0.08 * i * foley.Chance().Vary(0.15), 0.35);
}

// A click is mostly peak, so it is given a lower mean level than a chime that seems as loud.
constexpr Effect EFFECTS[] = {
    {"button_tap", ButtonTap, -21},
    {"coin", CoinDrop, -21},
    {"receive_gold", ReceiveGold, -19},
    {"ka-ching", KaChing, -18, 0.15},
    {"typing/key", Key, -30},
    {"typing/tick", Tick, -30},
    {"KID_WIN", PlayfulWin, -17, 0.3},
    {"NO_NAME_WIN", GrandWin, -17, 0.3},
    {"Genera_DealCard", CardDeal, -23},
    {"cardSlide", CardSlide, -24},
    {"CARD_FLIP", CardFlip, -24},
    {"CHIP_MOVE", ChipMove, -27},
    {"startGame", StartGame, -16, 0.25},
    {"General_MyTurn", MyTurn, -19, 0.25},
    {"win", Win, -16, 0.3},
    {"big_win", BigWin, -15, 0.35},
    {"jackpot", JackpotWin, -14, 0.45},
    {"lose", Lose, -19, 0.25},
    {"DRAW", Draw, -19, 0.25},
    {"Ding", Ding, -19, 0.2},
    {"Sicbo/shaking", DiceShake, -21, 0.08},
    {"SlotMachine/SlotMachine_Bling", SlotBling, -19, 0.3},
    {"SlotMachine/SlotMachine_Spin", SlotSpin, -21, 0.1},
};

}  // namespace

std::span<const Effect> Effects() {
  return EFFECTS;
}

Wave Record(const Effect& effect) {
  Wave wave{RATE};
  Foley foley(wave, 7);
  effect.perform(wave, foley);
  if (effect.room > 0) wave.Reverberate(0.8, effect.room);
  wave.CutRumble();
  wave.Level(0.1, effect.decibels);
  wave.TrimTail();
  return wave;
}

}  // namespace quenby::soundgen
