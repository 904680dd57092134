// The notices of what is new.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/catalogue/game_type.h"
#include "engine/core/owner.h"

namespace quenby {

// The multi-game edition's change log (change_log.md).
namespace ChangeLogManager {

// The change log leads to it, and its tile glows in the menu.
inline constexpr GameType NEWEST_GAME = GameType::NINE_CARD_FORTUNE_FLUSH;

// Shows the log once for each version of the app, but never at the very first table.
void CheckAndShow();
void ForceShow();
// True the first time that it is ever asked: a new player needs no news.
bool TakeFirstStart();

}  // namespace ChangeLogManager

// A single-game edition's news of its own game (whats_new.md).
namespace ChangeLogPanelIsolate {

// Where the player finds what the notice tells of.
enum class Novelty { None, Settings, PayTables, ThirdVariant };

// Shows the notice once for each version of the game: no sooner than five seconds from now, and
// only when `atRest` has held for a while, so that it never covers a hand nor takes a tap meant for
// the felt. Its button calls `open`.
void CheckAndShow(Owner& table, std::function<bool()> atRest, std::function<void(Novelty)> open);

}  // namespace ChangeLogPanelIsolate

// A single-game edition's news of another game. Both arguments may come from the cloud.
namespace IsolateChangeLog {

void Show(std::string_view gameName, std::string storeUrl);

}  // namespace IsolateChangeLog
}  // namespace quenby
