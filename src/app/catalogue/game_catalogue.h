// Which games there are, which one is open, and which edition is running.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/catalogue/game_type.h"
#include "app/catalogue/scene_name.h"

namespace quenby::Utility {

// A game without a scene of its own gives Texas Hold'em's.
std::string GetGameSceneNameFromGameType(GameType gameType);
std::optional<GameType> GetGameTypeFromSceneName(std::string_view sceneName);
// The name that the player sees. It is also part of stored keys, so it may not change.
std::string GetGameNameFromGameType(GameType gameType);

// The game of the open scene; Caribbean Stud while no table is open.
GameType GetCurrentGameType();
std::string GetGameName();
// For playing a rules engine with no scene. Nothing goes back to following the scene.
void SetCurrentGameType(std::optional<GameType> gameType);

// Whether this is the multi-game edition.
bool IsQuenbyApp();
bool IsBaccaratIsolate();
// The one game of a single-game edition; nothing in the multi-game edition.
std::optional<GameType> GetIsolateGame();
void SetIsolateGame(std::optional<GameType> gameType);

}  // namespace quenby::Utility
