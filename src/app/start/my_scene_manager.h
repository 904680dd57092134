// Every change of table goes through here, so that each is logged.
#pragma once

#include <string>
#include <string_view>

#include "app/catalogue/game_type.h"

namespace quenby::MySceneManager {

void LoadSceneFromName(std::string_view name);
void LoadSceneFromGameType(GameType gameType);
// Opens a game as an entry screen does. That is its own scene, except that Spanish 21
// returns to the Ban Luck table when that was the blackjack variant last played.
void LoadGame(GameType gameType);
// The scene that LoadGame opens for the game.
std::string SceneOfGame(GameType gameType);

const std::string& GetCurrentSceneName();
bool IsDifferentSceneWithCurrentScene(std::string_view sceneName);

}  // namespace quenby::MySceneManager
