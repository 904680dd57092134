// A betting board's piles, from a lone chip to the most that a pile shows, keep off the line that
// tells what each slot pays, at every screen shape, and that line stays readable.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/wallet/user_controller.h"
#include "lab/screen.h"
#include "support/app_test.h"
#include "table/chips/chip_mover.h"

namespace quenby {
namespace {

class BoardSlot : public testing::TestWithParam<std::string> {};

TEST_P(BoardSlot, NoPileLiesOnWhatTheSlotPays) {
  for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {1680, 720}}) {
    RunApp({.table = GetParam(), .width = width, .height = height}, [&](lab::Driver& app) {
      UserController::GetInstance().SetDidPlayOtherGame();
      app.SetBankroll(10'000'000);
      app.Settle();
      std::vector<std::string> slots;
      for (const lab::Control& control : app.Controls()) {
        if (control.caption.starts_with("Bet on ")) slots.push_back(control.name);
      }
      ASSERT_FALSE(slots.empty());
      // Each chip of 1K adds one to every pile, up to the most that one pile shows.
      app.Tap("Bet a chip of 1K");
      for (size_t chips = 1; chips <= ChipMover::MAX_CHIP_PER_PILE; ++chips) {
        for (const std::string& slot : slots) app.Tap(slot);
        app.Wait(1.5);
        ASSERT_THAT(lab::ChipsOnPayLines(), testing::IsEmpty())
            << width << "x" << height << " with " << chips << " chips a slot";
        // The caption making way for the piles stays inside its slot.
        ASSERT_THAT(lab::PayLinesAmiss(12), testing::IsEmpty())
            << width << "x" << height << " with " << chips << " chips a slot";
      }
    });
  }
}

// On the smallest screen what a slot pays is still some 12 pixels high, and fits in its slot.
TEST_P(BoardSlot, WhatASlotPaysIsReadableAndInsideTheSlot) {
  RunApp({.table = GetParam(), .width = 1024, .height = 768}, [&](lab::Driver& app) {
    app.Settle();
    EXPECT_THAT(lab::PayLinesAmiss(12), testing::IsEmpty());
  });
}

INSTANTIATE_TEST_SUITE_P(, BoardSlot, testing::Values("Sicbo", "PokerBo"));

}  // namespace
}  // namespace quenby
