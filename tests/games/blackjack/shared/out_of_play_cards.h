// Which cards on a blackjack table are coloured as out of play: a warm tint, where a card that only
// does not count, or lies face down, is grey.
#pragma once

#include <set>
#include <string>

#include "table/scene/base_game_scene.h"

namespace quenby {

inline void CollectOutOfPlay(const Node& node, std::set<int>& ids, float warmth) {
  for (const Node& child : node.Children()) {
    if (!child.IsShown()) continue;
    if (child.Name() == "card") {
      const Node face = child.Find("cardFace");
      const std::string source = face.Get("source").AsString();
      const Color tint = face.GetColor();
      if (source.starts_with("Card/") && tint.r > tint.g + warmth) {
        ids.insert(std::stoi(source.substr(5)));
      }
      continue;
    }
    CollectOutOfPlay(child, ids, warmth);
  }
}

// `warmth` is how much redder than green a card's face must be to count.
inline std::set<int> OutOfPlayCards(float warmth = 0.05f) {
  std::set<int> ids;
  CollectOutOfPlay(BaseGameScene::Instance->GetNode(), ids, warmth);
  return ids;
}

}  // namespace quenby
