// The maker's other games, as a single-game edition knows them: fetched from the cloud every three
// days and kept on the device. Nothing that the cloud says is trusted.
#pragma once

#include <optional>
#include <string>

#include "app/catalogue/game_type.h"
#include "engine/core/owner.h"

namespace quenby::OtherGames {

struct Game {
  std::string name;  // plain text
  std::string storeUrl;
  std::string iconFile;
};

enum class Refresh { NotDue, Done, Broken };

// Shows the notice of a newly announced game, once for each.
Sequence CheckNewGame(Owner& owner);
// Brings the kept list up to date if it is due. `result` is a local of the awaiting sequence.
Sequence RefreshList(Owner& owner, Refresh& result);

// Items are numbered from 0 to this.
int NewestItem();
// Nothing when its icon is missing or is no picture.
std::optional<Game> Load(int item);
// Starts the three days until the next refresh.
void MarkRefreshed();
// Makes the next refresh come at once and fetch everything.
void Forget();

// The game's key below Config/TriggerRate.
std::string GetGameNameInServer(GameType game);

}  // namespace quenby::OtherGames
