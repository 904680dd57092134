/*
 * Holds what is known of the house ways' names in one shared record, `learnt`, which Load fills
 * and the other functions read without waiting. Load lets the configuration check finish, then
 * takes the names from the cloud or from the store. Until it is done, or while the online names
 * are switched off, the getters answer without the cloud's names.
 */
#include "games/pai_gow/house_way_names.h"

#include <array>
#include <map>
#include <optional>

#include "app/constants/game_setting.h"
#include "app/store/my_player_data_saver.h"
#include "app/store/player_pref_key.h"
#include "games/pai_gow/house_way/house_way.h"
#include "services/cloud/remote_config.h"
#include "services/cloud/server_data_manager.h"

namespace quenby::PaiGowHouseWayNames {
namespace {

constexpr char FALLBACK[] = "Minesota";
constexpr double POLL_STEP = 0.1;
constexpr double READ_DELAY = 0.3;

struct Learnt {
  bool useOnline = false;
  // Absent until the names are known for this visit of the table.
  std::optional<std::map<int, std::string>> names;
} learnt;

std::string CachedKey(int way) {
  return PlayerPrefKey::PaiGowHouseWayName + std::to_string(way);
}

// A list names the ways by position, a record by its keys. A value of neither kind leaves an empty
// map, which still counts as loaded.
void KeepCloudNames(const CloudValue& value) {
  std::map<int, std::string> names;
  const auto keep = [&names](int way, const CloudValue& name) {
    if (way < 0 || way >= WAY_CHOICE_COUNT) return;
    names[way] = name.ToText();
    MyPlayerDataSaver::SetString(CachedKey(way), name.ToText());
  };
  if (const auto* list = value.As<CloudValue::List>()) {
    for (size_t way = 0; way < list->size(); ++way) keep(static_cast<int>(way), (*list)[way]);
  } else if (const auto* record = value.As<CloudValue::Record>()) {
    for (const auto& [key, name] : *record) {
      // Digits only, and two at most, keep std::stoi from throwing. A key such as "99" passes here
      // and is dropped by the range check in `keep`.
      if (!key.empty() && key.size() <= 2 &&
          key.find_first_not_of("0123456789") == std::string::npos) {
        keep(std::stoi(key), name);
      }
    }
  }
  MyPlayerDataSaver::Save();
  learnt.names = std::move(names);
}

void KeepCachedNames() {
  std::map<int, std::string> names;
  // The simple strategy lies past this count, so it is missing from the map and Get falls back for
  // it.
  for (int way = 0; way < HOUSE_WAY_COUNT; ++way) {
    names[way] = MyPlayerDataSaver::GetString(CachedKey(way));
  }
  learnt.names = std::move(names);
}

bool WantsFreshNames() {
  // An empty name for way 0 is taken as the sign that the store holds no names yet.
  return GameSetting::HaveNewConfig || RemoteConfig::StoredVersion() == 1 ||
         MyPlayerDataSaver::GetString(CachedKey(0)).empty();
}

}  // namespace

Sequence Load(Owner& owner) {
  learnt.useOnline = MyPlayerDataSaver::GetBool(PlayerPrefKey::PaiGowHouseWayNameUseOnlineConfig);
  // Cleared before the first wait, so names from an earlier visit are not in use while this one
  // loads.
  learnt.names.reset();
  while (!RemoteConfig::FinishCheckConfigVersion()) co_await Wait(POLL_STEP);
  std::optional<CloudValue> names;
  if (WantsFreshNames()) {
    co_await Wait(READ_DELAY);
    const CloudPath flagPath{ServerDataKey::Config, ServerDataKey::PaigowPokerConfig,
                             ServerDataKey::UseOnlineConfig};
    CloudResult flag;
    co_await ServerDataManager::RequestGet(owner, flag, flagPath, POLL_STEP);
    if (flag) {
      learnt.useOnline = flag->ToInt() == 1;
      MyPlayerDataSaver::SetBool(PlayerPrefKey::PaiGowHouseWayNameUseOnlineConfig,
                                 learnt.useOnline);
      MyPlayerDataSaver::Save();
      if (!learnt.useOnline) {
        // The empty map marks loading as done, and the stored names stay as they were.
        learnt.names.emplace();
        co_return;
      }
      const CloudPath namesPath{ServerDataKey::Config, ServerDataKey::PaigowPokerConfig,
                                ServerDataKey::HousewayName};
      CloudResult read;
      co_await ServerDataManager::RequestGetList(owner, read, namesPath, POLL_STEP);
      if (read) names = *read;
    }
  }
  // `names` is still absent when no fresh read was wanted or when either request failed; the
  // stored names serve in those cases.
  names ? KeepCloudNames(*names) : KeepCachedNames();
}

bool UseOnlineConfig() {
  return learnt.useOnline && learnt.names.has_value();
}

std::string Get(int way) {
  // Once the cloud names the ways, a way it leaves out, the simple strategy too, is "Minesota".
  if (UseOnlineConfig()) {
    const auto name = learnt.names->find(way);
    // The store can hand back an empty name, which counts as missing too.
    return name != learnt.names->end() && !name->second.empty() ? name->second : FALLBACK;
  }
  if (way < 0 || way >= WAY_CHOICE_COUNT) return FALLBACK;
  return HouseWayName(static_cast<PaiGowAiType>(way));
}

// The online switch picks the column, but the cloud's own text is not used: way 5 gives "casinos
// in Atlantic City" or "Trump Plaza in Atlantic City".
std::string Detailed(int way) {
  struct Place {
    const char* region;
    const char* casino;
  };
  static constexpr std::array<Place, WAY_CHOICE_COUNT> PLACES{{
      {"casinos in Minesota", "Canterbury Park casino in Shakopee, Minnesota"},
      {"casinos in Connecticut", "Foxwoods casino in Connecticut"},
      {"casinos in British Columbia, Canada", "casinos in British Columbia, Canada"},
      {"casinos in Great Britain", "casinos in Great Britain"},
      {"casinos in New Mexico", "Santa Ana Star casino in New Mexico"},
      {"casinos in Atlantic City", "Trump Plaza in Atlantic City"},
      {"casinos in Las Vegas version 1", "Four Queens casino in Las Vegas"},
      {"casinos in Las Vegas version 2", "Golden Nugget casino in Las Vegas"},
      {"casinos in Las Vegas version 3", "MGM Grand casino in Las Vegas"},
      {"casinos in Las Vegas version 4", "Flamingo Hilton casino in Las Vegas"},
      {"Simple strategy", "Simple strategy"},
  }};
  if (way < 0 || way >= WAY_CHOICE_COUNT) return FALLBACK;
  const Place& place = PLACES[static_cast<size_t>(way)];
  return UseOnlineConfig() ? place.casino : place.region;
}

}  // namespace quenby::PaiGowHouseWayNames
