// Which cards on a blackjack table are coloured as out of play: a warm tint, where a card that only
// does not count, or lies face down, is grey.
#pragma once

#include <set>
#include <string>

#include "table/scene/base_game_scene.h"

namespace quenby {

inline void CollectOutOfPlay(const Node& node, std::set<int>& ids) {
  for (const Node& child : node.Children()) {
    if (!child.IsShown()) continue;
    if (child.Name() == "card") {
      const Node face = child.Find("cardFace");
      const std::string source = face.Get("source").AsString();
      const Color tint = face.GetColor();
      if (source.starts_with("Card/") && tint.r > tint.g + 0.05) {
        ids.insert(std::stoi(source.substr(5)));
      }
      continue;
    }
    CollectOutOfPlay(child, ids);
  }
}

inline std::set<int> OutOfPlayCards() {
  std::set<int> ids;
  CollectOutOfPlay(BaseGameScene::Instance->GetNode(), ids);
  return ids;
}

}  // namespace quenby
