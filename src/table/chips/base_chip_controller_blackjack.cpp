#include "table/chips/base_chip_controller_blackjack.h"

#include <algorithm>

namespace quenby {
namespace {

constexpr double TOKEN_LAYER = 5'000;
// Straight over the double's stack, and short of the stake above it.
constexpr Vec2 DOUBLE_UP_OFFSET{0, 15};

}  // namespace

Node BaseChipControllerBlackjack::AddFreeToken(Node place) {
  const auto free = std::ranges::find_if_not(_listFreeToken, &Node::IsActive);
  const Node token =
      free != _listFreeToken.end() ? *free : _listFreeToken.emplace_back(MakeToken("Chip/freeBet"));
  token.SetPosition(DealerPos());
  token.SetActive(true);
  Move(token, PositionOf(place), _speed);
  return token;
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
  for (const Node& token : _listFreeToken) token.SetActive(false);
  for (const auto& [pot, marker] : _listDoubleUpToken) marker.SetActive(false);
}

Node BaseChipControllerBlackjack::MakeToken(std::string_view picture) {
  ChipItem& token = ChipItem::Create(GetNode());
  token.UpdateChip(0, picture);
  token.GetNode().SetLayer(TOKEN_LAYER);
  return token.GetNode();
}

}  // namespace quenby
