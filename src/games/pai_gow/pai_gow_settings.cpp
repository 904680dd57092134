/*
 * Builds the descriptors of the Pai Gow options, each tying a storage key to a label, and gathers
 * the ones a hand needs into one record. The functions keep no state here: each call makes a fresh
 * descriptor, and Current reads the values through them at the moment it is called. The switches
 * for the side bets stay out of that record; PaiGowSettingPanel::Takes asks them.
 */
#include "games/pai_gow/pai_gow_settings.h"

#include "app/store/player_pref_key.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/pai_gow_pay_tables.h"

namespace quenby::PaiGowSettings {
namespace {

// The house-way keys carry the game's name, as the stored settings always have.
constexpr char GAME_NAME[] = "Pai Gow Poker";

// Position in this list is the stored choice, and Current casts it straight to PaiGowAiType, so
// the names must keep the order of that enum.
std::vector<std::string> WayNames() {
  std::vector<std::string> names;
  for (int way = 0; way < WAY_CHOICE_COUNT; ++way) {
    names.push_back(PaiGowHouseWayNames::Get(way));
  }
  return names;
}

}  // namespace

ChoiceOption HouseWay() {
  // GAME_NAME is part of the key, so changing it would leave a player's earlier choice unread.
  return {std::string(PlayerPrefKey::PaigowHouseWay) + GAME_NAME, "Dealer's house way", WayNames()};
}

ChoiceOption TrainModeRule() {
  return {std::string(PlayerPrefKey::PaigowTrainModeRule) + GAME_NAME, "Train mode rule",
          WayNames()};
}

RangeOption Commission() {
  return {.key = PlayerPrefKey::PaigowCommissionOption,
          .name = "Commission",
          .from = 0,
          .to = 10,
          .defaultValue = 5,
          .describe = [](int percent) { return std::to_string(percent) + "%"; }};
}

SwitchOption TrainMode() {
  return {PlayerPrefKey::PaiGowTrainModeOption, "Train mode", "", false};
}
SwitchOption HouseWayTips() {
  return {PlayerPrefKey::PaiGowHouseWayTipsOption, "House way tips"};
}
SwitchOption Wheel12345() {
  return {PlayerPrefKey::Paigow12345SecondHighestStraightOption, "12345 second highest straight",
          "In Face Up Pai Gow, A-2-3-4-5 ranks just below A-K-Q-J-10."};
}
SwitchOption Fortune() {
  return {PlayerPrefKey::PaigowFortuneSideBetOption, "Fortune"};
}
SwitchOption PushAceHigh() {
  return {PlayerPrefKey::PaigowPushAceHighSideBetOption, "Push Ace High"};
}
SwitchOption EmperorChallenge() {
  return {PlayerPrefKey::PaigowEmperorChallengeSideBetOption, "Emperor's Challenge"};
}
SwitchOption Insurance() {
  return {PlayerPrefKey::PaigowInsurranceSideBetOption, "Insurance"};
}
SwitchOption Lucky8s() {
  return {PlayerPrefKey::PaigowLucky8sSideBetOption, "Lucky 8s"};
}
SwitchOption Jokolo() {
  return {PlayerPrefKey::PaigowJokoloSideBetOption, "Jokolo"};
}

// The variant is only passed along, not consulted: commission and the 12345 switch are filled in
// even for variants whose settings panel hides their rows.
PaiGowOptions Current(PaiGowPokerVariant variant) {
  return {.variant = variant,
          .houseWay = static_cast<PaiGowAiType>(HouseWay().Index()),
          .commission = Commission().Value(),
          .fortunePays = PaiGowFortunePays().Chosen(),
          .is12345SecondHighest = Wheel12345().IsOn(),
          .trainMode = TrainMode().IsOn(),
          .trainRule = static_cast<PaiGowAiType>(TrainModeRule().Index()),
          .houseWayTips = HouseWayTips().IsOn()};
}

}  // namespace quenby::PaiGowSettings
