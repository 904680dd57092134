// The count behind the shoe on the Spanish 21 table: how far the cut card stands and whether the
// dealt cards have reached it. The engine reshuffles by it and the shoe's picture shows it, so the
// two cannot disagree.
#pragma once

namespace quenby {

class ShoeGauge {
 public:
  // A shoe of any size past this many draws is due a shuffle.
  static constexpr int MAX_DRAWS = 2222;

  // A fresh shoe of `cardCount` cards, cut at `cutPercent` of the way in. At 0 there is no cut card
  // (the shoe is then replaced after every hand), and neither is there with `hasCutCard` unset.
  void Refill(int cardCount, int cutPercent, bool hasCutCard = true);
  void OnDrawCard();

  bool IsShuffleDue() const { return _isShuffleDue; }
  int DealtCount() const { return _dealtCount; }
  int CardCount() const { return _cardCount; }

  // The picture is a fan of fewer images than cards: the images of this shoe, the one that the
  // last card dealt took away, and the image behind which the cut card stands (none without one).
  int ImageCount() const;
  int DealtImageCount() const;
  // The images gone from the front of the fan: every draw takes away the image at its share of
  // the shoe, and those before it went with earlier draws.
  int HiddenImageCount() const;
  int CutImage() const { return _cutImage; }
  int CutPercent() const { return _cutPercent; }
  // How many times the shoe has been filled, so that the picture knows to fill it again.
  int FillCount() const { return _fillCount; }

 private:
  int _cardCount = 0;
  int _cutPercent = 0;
  int _cutImage = 0;
  int _dealtCount = 0;
  bool _isShuffleDue = false;
  int _fillCount = 0;
};

}  // namespace quenby
