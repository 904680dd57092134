// The options of Pai Gow Poker. A side bet that the variant does not play has no row.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "app/store/my_player_data_saver.h"
#include "games/pai_gow/house_way/house_way.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/house_way_selection_panel.h"
#include "games/pai_gow/introduction_panel.h"
#include "games/pai_gow/pai_gow_pay_tables.h"
#include "games/pai_gow/pai_gow_settings.h"
#include "table/settings/base_setting_panel.h"

namespace quenby {

class PaiGowSettingPanel : public BaseSettingPanel {
 public:
  PaiGowSettingPanel() {
    using namespace PaiGowSettings;
    const auto offers = [this](PaiGowSpot spot) {
      return [this, spot] { return PaiGowOffers(Variant(), spot); };
    };
    Add(SettingLink{"How to play", "The game, its variants and side bets, explained",
                    [] { PaigowIntroductionPanel::Open(); }, "Open"});
    SettingLink dealersWay = Browser(HouseWay(), "Which rules set the dealer's hand", [this] {
      if (onHouseWayChosen) onHouseWayChosen();
    });
    // The arrows step through the casinos' ways, the last wrapping round to the first.
    dealersWay.step = [this](int delta) {
      const ChoiceOption way = HouseWay();
      const int from = way.Index() < HOUSE_WAY_COUNT ? way.Index() : delta > 0 ? -1 : 0;
      const int to = (from + delta + HOUSE_WAY_COUNT) % HOUSE_WAY_COUNT;
      MyPlayerDataSaver::SetInt(way.key, way.firstValue + to);
      MyPlayerDataSaver::Save();
      ShowStoredOptions();
      if (onHouseWayStepped) onHouseWayStepped();
    };
    Add(std::move(dealersWay));
    Add(Commission(), [this] {
      return Variant() == PaiGowPokerVariant::Standard || Variant() == PaiGowPokerVariant::HiLo;
    });
    Add(Fortune(), offers(PaiGowSpot::Fortune));
    Add(PushAceHigh(), offers(PaiGowSpot::PushAceHigh));
    Add(EmperorChallenge());
    Add(Insurance());
    Add(Lucky8s());
    Add(Jokolo());
    Add(Wheel12345(), [this] { return Variant() == PaiGowPokerVariant::FaceUp; });
    Add(HouseWayTips());
    Add(TrainMode());
    Add(Browser(TrainModeRule(), "Which rules train mode judges your hand by"));
    Add(SharedOptions::AutoRebet());
    Add(SharedOptions::ShowHandRank());
    Add(PaiGowFortunePays(), offers(PaiGowSpot::Fortune));
  }

  // A house way is chosen in the browser of their rules; its row names the way stored. The way
  // tapped is stored at once, and the one in force when the browser opened is stored back when it
  // is closed without choosing.
  SettingLink Browser(ChoiceOption way, std::string note, std::function<void()> chosen = {}) {
    return {way.name, std::move(note),
            [this, way, chosen] {
              PaigowPokerHouseWaySelectionPanel::Open(
                  way.name, way.Index(),
                  [this, way](int index) {
                    MyPlayerDataSaver::SetInt(way.key, way.firstValue + index);
                    MyPlayerDataSaver::Save();
                    ShowStoredOptions();
                  },
                  chosen);
            },
            "Choose", [way] { return PaiGowHouseWayNames::Get(way.Index()); }};
  }

  // After the player has confirmed a dealer's house way in the browser, during a hand too.
  std::function<void()> onHouseWayChosen;
  // After he has stepped to the dealer's next or previous way.
  std::function<void()> onHouseWayStepped;

  PaiGowPokerVariant Variant() const { return static_cast<PaiGowPokerVariant>(GameVariant()); }
  // Whether the table asks for this bet.
  bool Takes(PaiGowSpot spot) const {
    using namespace PaiGowSettings;
    if (!PaiGowOffers(Variant(), spot)) return false;
    switch (spot) {
      case PaiGowSpot::Fortune:
        return IsOn(Fortune());
      case PaiGowSpot::PushAceHigh:
        return IsOn(PushAceHigh());
      case PaiGowSpot::EmperorChallenge:
        return IsOn(EmperorChallenge());
      case PaiGowSpot::Insurance:
        return IsOn(Insurance());
      case PaiGowSpot::Lucky8s:
        return IsOn(Lucky8s());
      case PaiGowSpot::Jokolo:
        return IsOn(Jokolo());
      default:
        return true;
    }
  }
};

}  // namespace quenby
