// The house way explained on the table: a side's seven as dealt, the cards of their best hand lit
// one after another, and the rules that set them. Shown for the dealer at the end of a hand, and
// as a tip for the player's own seven. Its node is a PaiGowHouseWayPanel.qml.
#pragma once

#include <string>
#include <vector>

#include "app/widgets/base_ui_controller.h"
#include "games/pai_gow/house_way/house_way.h"

namespace quenby {

// Of the seven as dealt (the joker as 52), those that make the setting's best five; the joker
// among them when the card it plays as is.
CardIds HouseWayLitCards(const HouseWaySetting& setting, const CardIds& seven);

class PaigowPokerDealerHouseWayPanel : public BaseUiController {
 public:
  explicit PaigowPokerDealerHouseWayPanel(Node node);

  // Starts the reveal again from the beginning; `wayName` heads it.
  void UpdateInfo(HouseWaySetting setting, CardIds seven, std::string wayName, bool isDealer);
  // Stops the reveal and empties the rules and the cards.
  void ClearData();
  void Dismiss(bool now);

 private:
  enum class Look { Plain, Lit, Dark };
  struct CardFace {
    std::string source;
    bool shown = false;
    Look look = Look::Plain;
  };
  Sequence Reveal(HouseWaySetting setting, CardIds seven, std::string wayName, bool isDealer);
  void DrawCards();
  // Fades a text in from nothing.
  void FadeIn(const Node& node);

  Text _name = Find<Text>("houseWayName");
  Node _cardBlock = Find("houseWayCards");
  Text _caption = Find<Text>("houseWayCaption");
  Text _rule = Find<Text>("houseWayRule");
  std::vector<CardFace> _cards;
};

}  // namespace quenby
