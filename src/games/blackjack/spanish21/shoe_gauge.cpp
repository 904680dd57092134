#include "games/blackjack/spanish21/shoe_gauge.h"

#include <algorithm>

#include "cards/card.h"

namespace quenby {
namespace {

// Ten more images for each whole deck of 52.
constexpr int BASE_IMAGES = 32;
constexpr int IMAGES_PER_DECK = 10;

}  // namespace

void ShoeGauge::Refill(int cardCount, int cutPercent, bool hasCutCard) {
  _cardCount = cardCount;
  _cutPercent = hasCutCard && cutPercent > 1 ? cutPercent : 0;
  _cutImage = _cutPercent * ImageCount() / 100;
  _dealtCount = 0;
  _isShuffleDue = false;
  ++_fillCount;
}

void ShoeGauge::OnDrawCard() {
  ++_dealtCount;
  const int index = DealtImageCount();
  // Without a cut card only the end of the fan calls for a shuffle.
  const int cut = _cutImage > 0 ? _cutImage : ImageCount();
  _isShuffleDue |= index >= ImageCount() || index >= cut - 1 || _dealtCount > MAX_DRAWS;
}

int ShoeGauge::ImageCount() const {
  return _cardCount / Card::DECK_SIZE * IMAGES_PER_DECK + BASE_IMAGES;
}

int ShoeGauge::HiddenImageCount() const {
  if (_dealtCount == 0) return 0;
  return std::min(DealtImageCount() + 1, ImageCount());
}

int ShoeGauge::DealtImageCount() const {
  if (_cardCount == 0) return 0;
  return static_cast<int>(static_cast<float>(_dealtCount) / static_cast<float>(_cardCount) *
                          static_cast<float>(ImageCount()));
}

}  // namespace quenby
