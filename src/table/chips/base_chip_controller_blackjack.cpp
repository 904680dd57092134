#include "table/chips/base_chip_controller_blackjack.h"

#include <algorithm>

namespace quenby {
namespace {

constexpr double TOKEN_LAYER = 5'000;
// Straight over the double's stack, and short of the stake above it.
constexpr Vec2 DOUBLE_UP_OFFSET{0, 15};

}  // namespace

Node BaseChipControllerBlackjack::AddFreeToken(Node place) {
  auto free = std::ranges::find_if_not(_listFreeToken,
                                       [](const FreeToken& kept) { return kept.token.IsActive(); });
  if (free == _listFreeToken.end()) {
    free = _listFreeToken.insert(free, {MakeToken("Chip/freeBet"), place});
  }
  free->place = place;
  const Node token = free->token;
  token.SetPosition(DealerPos());
  token.SetActive(true);
  Move(token, PositionOf(place), _speed);
  MarkPlace(place);
  return token;
}

void BaseChipControllerBlackjack::MoveFreeTokens(Node from, Node to) {
  for (FreeToken& kept : _listFreeToken) {
    if (!kept.token.IsActive() || kept.place != from) continue;
    kept.place = to;
    Move(kept.token, PositionOf(to), _speed);
  }
  MarkPlace(from);
  MarkPlace(to);
}

// A spot that is printed only while something lies on it shows for a token too.
void BaseChipControllerBlackjack::MarkPlace(const Node& place) const {
  const bool holds = std::ranges::any_of(_listFreeToken, [&](const FreeToken& kept) {
    return kept.token.IsActive() && kept.place == place;
  });
  place.Set("holdsToken", holds);
}

Node BaseChipControllerBlackjack::ShowDoubleUPItem(int pot, Node place) {
  Node& marker = _listDoubleUpToken[pot];
  if (!marker) marker = MakeToken("Chip/doubleUp");
  marker.SetPosition(PositionOf(place) + DOUBLE_UP_OFFSET);
  marker.SetActive(true);
  marker.SetAlpha(0);
  Fade(marker, 1, 0.75 * _speed);
  return marker;
}

void BaseChipControllerBlackjack::Reset() {
  BaseChipController::Reset();
  for (const FreeToken& kept : _listFreeToken) {
    kept.token.SetActive(false);
    MarkPlace(kept.place);
  }
  for (const auto& [pot, marker] : _listDoubleUpToken) marker.SetActive(false);
}

Node BaseChipControllerBlackjack::MakeToken(std::string_view picture) {
  ChipItem& token = ChipItem::Create(GetNode());
  token.UpdateChip(0, picture);
  token.GetNode().SetLayer(TOKEN_LAYER);
  return token.GetNode();
}

}  // namespace quenby
