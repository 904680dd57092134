// What the menu and rules buttons of a table's top bar open, in either edition.
#pragma once

namespace quenby::GameMenu {

// `showUltimate` is the cloud's switch for the Ultimate Poker tile.
void Open(bool showUltimate);
void OpenRules();

}  // namespace quenby::GameMenu
