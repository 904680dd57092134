/*
 * Writes a game's name below a fixed caption, first from the catalogue and later from whatever
 * SetNewGameName receives.
 */
#include "app/info/playing_panel.h"

#include "app/catalogue/game_catalogue.h"

namespace quenby {

PlayingPanel::PlayingPanel(Node label) : _playingText(label) {
  SetNewGameName(Utility::GetGameName());
}

void PlayingPanel::SetNewGameName(std::string_view name) {
  _playingText.SetText("<size=22><color=#9FB2B0>You're playing: \n</color></size>" +
                       std::string(name));
}

}  // namespace quenby
