// The panel on which credits are bought with chips. A purchase moves no chips: it only says how
// much of the bankroll stands as credits, at what price, until the next purchase.
#pragma once

#include <functional>

#include "app/widgets/custom_slider.h"
#include "app/widgets/drop_down_panel_controller.h"
#include "app/widgets/user_money_panel.h"

namespace quenby {

// The prices that a bankroll may choose among: the first `enabledCount` of the chip ladder, none
// when it reaches fewer than two, and the one offered first.
struct VideoPokerRebuyOffer {
  int enabledCount = 0;
  int currentIndex = 0;
};
VideoPokerRebuyOffer OfferVideoPokerRebuy(Decimal bankroll);
// How many credits a bankroll buys at most at a price.
Decimal VideoPokerCreditsWithin(Decimal bankroll, Decimal price);

class VideoPokerRebuyPanel : public View {
 public:
  using Buy = std::function<void(Decimal price, Decimal count)>;

  VideoPokerRebuyPanel(Node node, Buy onBuy);

  // With the prices and the range of the bankroll as it is now, and the credits now held.
  void Show(Decimal creditsHeld);
  void Hide();
  bool IsShown() const { return _isShown; }

 private:
  void SetSliderFor(int index);
  // What the bankroll keeps after the chosen credits: at once, or counted there.
  Decimal ChipsLeft() const;
  void ShowChipsLeft();
  void OnDropDownItemClicked(bool isEnable);
  void OnClickFinishRebuy();
  void OnClickMoreChip();

  Buy _onBuy;
  DropDownPanelController _dropDownPanel{Find("rebuyPrices")};
  CustomSlider& _slider;
  UserMoneyPanel _chipsLeft{Find("rebuyChips")};
  Text _creditsHeld = Find<Text>("rebuyHeld");
  VideoPokerRebuyOffer _offer;
  Decimal _heldShown;
  bool _isShown = false;
  bool _isSettingSlider = false;
  // An advert was accepted while the panel stood, so the chips that come next are its gift.
  bool _isAdvertWatched = false;
};

}  // namespace quenby
