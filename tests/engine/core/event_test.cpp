/*
 * Tests the message bus that owners listen on: changes to the audience during a broadcast, what a
 * cleanup keeps, and the rule that a name has one argument type.
 */
#include <gtest/gtest.h>

#include "engine/core/owner.h"

namespace quenby {
namespace {

constexpr Event<int> COUNTED{"Counted"};

TEST(EventBus, ListenersMayBroadcastAndChangeTheAudience) {
  Owner first, late;
  auto doomed = std::make_unique<Owner>();
  std::string heard;
  first.Listen(COUNTED, [&](int count) {
    heard += "first" + std::to_string(count) + " ";
    // The nested broadcast calls this listener again with 2, and returning here ends the
    // recursion. By then doomed is gone and late has joined, so late hears 2 but not the 1 still
    // being sent.
    if (count != 1) return;
    doomed.reset();
    late.Listen(COUNTED, [&](int again) { heard += "late" + std::to_string(again); });
    Messenger::Broadcast(COUNTED, 2);
  });
  doomed->Listen(COUNTED, [&](int) { heard += "doomed"; });
  Messenger::Broadcast(COUNTED, 1);
  EXPECT_EQ(heard, "first1 first2 late2");
}

TEST(EventBus, OnlyPermanentEventsSurviveASceneLoad) {
  constexpr Event<> LASTING{"Lasting"};
  Messenger::MarkAsPermanent(LASTING.name);
  Owner owner;
  int heard = 0;
  owner.Listen(COUNTED, [&](int) { heard += 1; });
  owner.Listen(LASTING, [&] { heard += 10; });
  Messenger::Cleanup();
  Messenger::Broadcast(COUNTED, 1);
  Messenger::Broadcast(LASTING);
  // Hearing both events would give 11; the cleanup has dropped the listener that adds 1.
  EXPECT_EQ(heard, 10);
}

TEST(EventBus, OneNameHasOneSignature) {
  Owner owner;
  owner.Listen(COUNTED, [](int) {});
  // The same name with bool instead of int is refused for listening and for broadcasting.
  constexpr Event<bool> CLASH{COUNTED.name};
  EXPECT_THROW(owner.Listen(CLASH, [](bool) {}), Messenger::SignatureError);
  EXPECT_THROW(Messenger::Broadcast(CLASH, true), Messenger::SignatureError);
}

}  // namespace
}  // namespace quenby
