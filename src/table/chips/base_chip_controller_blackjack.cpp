#include "table/chips/base_chip_controller_blackjack.h"

#include <algorithm>
#include <utility>

namespace quenby {
namespace {

constexpr double TOKEN_LAYER = 5'000;
// Straight over the double's stack, and short of the stake above it.
constexpr Vec2 DOUBLE_UP_OFFSET{0, 15};
// Where a token waits before it is first placed: off the table, past its top right corner.
constexpr Vec2 OFF_TABLE{999, -999};

}  // namespace

Node BaseChipControllerBlackjack::AddFreeToken(Node place) {
  auto free = std::ranges::find_if_not(
      _listFreeToken, [](const FreeToken& kept) { return kept.token->IsActive(); });
  if (free == _listFreeToken.end()) {
    free = _listFreeToken.insert(free, {&MakeToken("Chip/freeBet"), place});
  }
  free->place = place;
  const Node token = free->token->GetNode();
  token.SetPosition(GetNode().Size() * 0.5 + OFF_TABLE);
  token.SetAlpha(1);
  token.SetScale(1);
  token.SetActive(true);
  Move(token, PositionOf(place), _speed);
  Scale(token, ScaleAt(place), _speed);
  if (BetSpot* spot = SpotAt(place)) spot->Include({free->token});
  MarkPlace(place);
  return token;
}

void BaseChipControllerBlackjack::MoveFreeTokens(Node from, Node to) {
  BetSpot* spot = SpotAt(to);
  for (FreeToken& kept : _listFreeToken) {
    if (!kept.token->IsActive() || kept.place != from) continue;
    kept.place = to;
    Move(kept.token->GetNode(), PositionOf(to), _speed);
    Scale(kept.token->GetNode(), ScaleAt(to), _speed);
    if (spot) spot->Include({kept.token});
  }
  MarkPlace(from);
  MarkPlace(to);
}

BetSpot* BaseChipControllerBlackjack::SpotAt(const Node& place) {
  for (auto& [id, spot] : AllSpots()) {
    if (spot.Place() == place) return &spot;
  }
  return nullptr;
}

// A token on a small spot is drawn no larger than the spot's chips.
double BaseChipControllerBlackjack::ScaleAt(const Node& place) {
  const BetSpot* spot = SpotAt(place);
  return spot ? std::min(1.0, spot->Room() / ChipMover::CHIP_SIZE) : 1.0;
}

// A spot that is printed only while something lies on it shows for a token too.
void BaseChipControllerBlackjack::MarkPlace(const Node& place) const {
  const bool holds = std::ranges::any_of(_listFreeToken, [&](const FreeToken& kept) {
    return kept.token->IsActive() && kept.place == place;
  });
  place.Set("holdsToken", holds);
}

bool BaseChipControllerBlackjack::MoveFreeTokensToDealer(const std::vector<Node>& places) {
  ChipList tokens;
  for (FreeToken& kept : _listFreeToken) {
    if (!kept.token->IsActive() || std::ranges::find(places, kept.place) == places.end()) continue;
    tokens.push_back(kept.token);
    const Node place = std::exchange(kept.place, {});
    MarkPlace(place);
  }
  SweepTo(tokens, DealerPos(), false);
  return !tokens.empty();
}

void BaseChipControllerBlackjack::MoveChipSurrender(const Spots& spots) {
  ShareOut(Take(spots), DealerPos(), StartPos(), 0.1);
}

Node BaseChipControllerBlackjack::ShowDoubleUPItem(int pot, Node place) {
  DoubleUpMarker& shown = _listDoubleUpToken[pot];
  if (!shown.token) {
    shown.token = &MakeToken("Chip/doubleUp");
    shown.marker = shown.token->GetNode();
  }
  shown.place = place;
  shown.marker.SetActive(true);
  shown.marker.SetAlpha(0);
  // It rides on the double's stack at the stack's size, also as winnings come in beside it.
  BetSpot* spot = SpotAt(place);
  if (spot) {
    spot->Crown(shown.token);
  } else {
    shown.marker.SetPosition(PositionOf(place) + DOUBLE_UP_OFFSET);
  }
  Fade(shown.marker, 1, 0.75 * _speed);
  return shown.marker;
}

void BaseChipControllerBlackjack::HideDoubleUPItem(DoubleUpMarker& shown) {
  if (!shown.place) return;
  shown.place = {};
  Fade(shown.marker, 0, 0.75 * _speed).Then([marker = shown.marker] { marker.SetActive(false); });
}

ChipList BaseChipControllerBlackjack::Take(const Spots& spots) {
  for (auto& [pot, shown] : _listDoubleUpToken) {
    for (const SpotId spot : spots) {
      if (shown.place && (*this)[spot].Place() == shown.place) HideDoubleUPItem(shown);
    }
  }
  return BaseChipController::Take(spots);
}

// Tokens are not chips of the table: they leave with the chips of their spot, and a reset leaves
// any that still lie where they are. The markers of doubled hands fade out with the table's chips.
void BaseChipControllerBlackjack::Reset() {
  BaseChipController::Reset();
  for (const FreeToken& kept : _listFreeToken) MarkPlace(kept.place);
  for (auto& [pot, shown] : _listDoubleUpToken) HideDoubleUPItem(shown);
}

ChipItem& BaseChipControllerBlackjack::MakeToken(std::string_view picture) {
  ChipItem& token = ChipItem::Create(GetNode());
  token.UpdateChip(0, picture);
  token.GetNode().SetLayer(TOKEN_LAYER);
  return token;
}

}  // namespace quenby
