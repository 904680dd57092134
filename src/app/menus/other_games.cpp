/*
 * Reads game records below Config/IsolateNewGame in the cloud and keeps them as numbered items in
 * the player's store, with the icons as files in the data folder. CheckNewGame shows the notice of
 * an announced item, while RefreshList copies items to the device for Load to read back; both go
 * through Read and IdOf. The stored version tells RefreshList where to begin and NewestItem where
 * the items end. RefreshList does not record that it ran, so its caller has to call MarkRefreshed
 * to put off the next fetch.
 */
#include "app/menus/other_games.h"

#include <algorithm>

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/constants/url_define.h"
#include "app/info/change_log.h"
#include "app/ports/cloud_port.h"
#include "app/store/my_player_data_saver.h"
#include "app/text/parse.h"
#include "app/util/date_time.h"
#include "app/util/image_files.h"
#include "engine/core/log.h"
#include "engine/ui/platform.h"
#include "engine/ui/resources.h"

namespace quenby::OtherGames {
namespace {

using enum GameType;
namespace Key = PlayerPrefKey;

// Below zero, so that 0 stays usable as an id.
constexpr int NO_ID = -1;

// These go by the app's own name for them, whatever the cloud calls them.
constexpr GameType KNOWN_GAMES[] = {MORVANE,
                                    CARIBEAN_POKER,
                                    BAN_LUCK,
                                    TEXAS_HOLDEM,
                                    PAI_GOW_POKER,
                                    THREE_CARD_POKER,
                                    THREE_CARD_HOLDEM,
                                    HIGH_LOW,
                                    HORSE_RACE,
                                    LET_IT_RIDE,
                                    WAR,
                                    MIS_STUD,
                                    CARIBBEAN_BLACKJACK,
                                    BONUS_SIX,
                                    STUD5,
                                    OMAHA_POKER,
                                    RED_DOG,
                                    VIDEO_POKER,
                                    ULTIMATE_TEXAS_HOLDEM,
                                    HIGH_CARD_FLUSH};

struct ServerName {
  GameType game;
  const char* name;
};

constexpr ServerName SERVER_NAMES[] = {
    {MORVANE, "Morvane"},
    {CARIBEAN_POKER, "CaribbeanStud"},
    {BAN_LUCK, "BanLuck"},
    {TEXAS_HOLDEM, "TexasHoldem"},
    {BACCARAT, "Baccarat"},
    {THREE_CARD_POKER, "ThreeCardPoker"},
    {HIGH_LOW, "HighLow"},
    {LET_IT_RIDE, "LetItRide"},
    {MIS_STUD, "MisStud"},
    {SPANISH21, "Spanih21"},
    {CARIBBEAN_BLACKJACK, "CaribbeanBlackjack"},
    {OMAHA_POKER, "OmahaPoker"},
    {VIDEO_POKER, "VideoPoker"},
    {ULTIMATE_TEXAS_HOLDEM, "UltimateTexasHoldem"},
    {HIGH_CARD_FLUSH, "HighCardFlush"},
    {CRAZY_FOUR, "CrazyFour"},
    {POKER_Bo, "PokerBo"},
};

// A game outside KNOWN_GAMES keeps the cloud's name: BACCARAT is not listed, so its `cloudName`
// comes back unchanged.
std::string GetDisplayGameName(GameType game, const std::string& cloudName) {
  if (game == BOSTON_5) return "Boston 5";
  return std::ranges::count(KNOWN_GAMES, game) ? Utility::GetGameNameFromGameType(game) : cloudName;
}

std::string ItemKey(int item, const char* field) {
  return Key::IsolateNewGameItemInfo + std::to_string(item) + field;
}

// From the number, so that no text of the cloud's gets into a path.
std::string IconFile(int id) {
  return Platform::DataFolder() + "/" + Key::IsolateNewGameIconPath + "/" + std::to_string(id);
}

// `key` is taken by value because the sequence outlives the caller's temporaries, such as the
// result of std::to_string.
Sequence Read(Owner& owner, std::string key, double interval, CloudAnswer& answer) {
  const std::vector<std::string> path{"Config", "IsolateNewGame", key};
  co_await ReadCloud(owner, path, interval, answer);
}

// NO_ID unless the record has all of `fields` and a number for its id.
int IdOf(const CloudAnswer& record, std::initializer_list<const char*> fields) {
  const auto has = [&](const char* field) { return record.fields.contains(field); };
  if (!has("id") || !std::ranges::all_of(fields, has)) return NO_ID;
  // Text that is no number falls back to NO_ID, and std::max lifts lower numbers to it: "-7" gives
  // -1, so callers need to test for one value only.
  return std::max(NO_ID, Utility::ParseInt(record.fields.at("id"), NO_ID));
}

// After Forget the stored time is 0, which lies so far back that the interval has passed.
bool IsRefreshDue() {
  const DateTime last{MyPlayerDataSaver::GetLong(Key::IsolateLastTimeCheckNewGame)};
  return Utility::VietnamNow().SecondsSince(last) > GameSetting::IsolateCheckNewGameInterval;
}

// `fields` is a copy that lives as long as the sequence, so the download may suspend while the
// caller's record changes. The icon's path is stored only after the download has ended; Load works
// the path out from the id and checks the file itself.
Sequence KeepItem(Owner& owner, int item, int id, std::map<std::string, std::string> fields) {
  MyPlayerDataSaver::SetInt(ItemKey(item, Key::IsolateNewGameItemInfoID), id);
  MyPlayerDataSaver::SetString(ItemKey(item, Key::IsolateNewGameItemInfoName),
                               GetDisplayGameName(static_cast<GameType>(id), fields["name"]));
  MyPlayerDataSaver::SetString(ItemKey(item, Key::IsolateNewGameItemInfoGameStoreUrl),
                               fields["storeUrl"]);
  const std::string url =
      fields["avatarUrl"].empty() ? UrlDefine::DEFAULT_GAME_ICON : fields["avatarUrl"];
  const std::string file = IconFile(id);
  co_await Utility::DownloadImage(owner, url, file);
  MyPlayerDataSaver::SetString(ItemKey(item, Key::IsolateNewGameItemInfoAvatarPath), file);
}

}  // namespace

Sequence CheckNewGame(Owner& owner) {
  // TakeFirstStart stands first, so it is called whatever HaveNewConfig holds.
  if (ChangeLogManager::TakeFirstStart() || !GameSetting::HaveNewConfig) co_return;
  CloudAnswer announced, record;
  co_await Read(owner, "IsolateCurrentNewGame", 1, announced);
  const int item = Utility::ParseInt(announced.text);
  // A failed read leaves the stored item alone, so the announcement is looked at again on the next
  // call.
  if (announced.failed || item == MyPlayerDataSaver::GetInt(Key::IsolateNewGameItemID)) co_return;

  co_await Read(owner, std::to_string(item), 0.2, record);
  const int id = IdOf(record, {"name", "storeUrl"});
  if (id == NO_ID) co_return;
  if (id == static_cast<int>(Utility::GetCurrentGameType())) {
    Log::Info("already newest game");
  } else {
    IsolateChangeLog::Show(record.fields["name"], record.fields["storeUrl"]);
  }
  // Stored only once the record has proved usable. An incomplete record returns earlier, and the
  // same item is tried again next time; the game that is already running counts as dealt with.
  MyPlayerDataSaver::SetInt(Key::IsolateNewGameItemID, item);
}

// `result` is set before the first wait and corrected on failure. Done therefore also covers a
// list that was already at the server's version.
Sequence RefreshList(Owner& owner, Refresh& result) {
  result = IsRefreshDue() ? Refresh::Done : Refresh::NotDue;
  if (result == Refresh::NotDue) co_return;
  CloudAnswer version;
  co_await Read(owner, "IsolateNewGameVersion", 1, version);
  co_await WaitIdle(0.1);
  const int local = NewestItem();
  const int server = std::max(0, Utility::ParseInt(version.text));
  if (version.failed) result = Refresh::NotDue;  // the kept list serves until the next try
  if (version.failed || local == server) co_return;

  // A first fetch is the largest, and lets the table settle.
  if (local == 0) co_await WaitIdle(6);
  // Starts at `local` itself, so the newest kept item is fetched again: with local 3 and server 5
  // it reads 3, 4 and 5. If the server's number is lower than the local one, the loop does nothing
  // and only the version moves down.
  for (int item = local; item <= server; ++item) {
    CloudAnswer record;
    co_await Read(owner, std::to_string(item), 0.2, record);
    const int id = IdOf(record, {"name", "avatarUrl", "storeUrl"});
    if (id == NO_ID) {
      // Items before the broken one have been written by now, but the version has not, so the next
      // due refresh begins again at the same `local`.
      result = Refresh::Broken;
      co_return;
    }
    co_await KeepItem(owner, item, id, record.fields);
  }
  // Has to come after the loop, since NewestItem would otherwise count items that have not been
  // fetched yet.
  MyPlayerDataSaver::SetInt(Key::IsolateNewGameVersionLocal, server);
}

int NewestItem() {
  return std::max(0, MyPlayerDataSaver::GetInt(Key::IsolateNewGameVersionLocal));
}

// Both checks run on each load, so an icon that was deleted or never arrived hides the item
// instead of showing a blank picture.
std::optional<Game> Load(int item) {
  const int id = MyPlayerDataSaver::GetInt(ItemKey(item, Key::IsolateNewGameItemInfoID));
  if (!Utility::HasImage(IconFile(id)) || !Resources::IsPictureFile(IconFile(id))) {
    return std::nullopt;
  }
  return Game{MyPlayerDataSaver::GetString(ItemKey(item, Key::IsolateNewGameItemInfoName)),
              MyPlayerDataSaver::GetString(ItemKey(item, Key::IsolateNewGameItemInfoGameStoreUrl)),
              IconFile(id)};
}

void MarkRefreshed() {
  MyPlayerDataSaver::SetLong(Key::IsolateLastTimeCheckNewGame, Utility::VietnamNow().ticks);
}

// The zero time makes the refresh due, and the zero version makes its loop begin at item 0.
// Clearing only the time would fetch just from the newest kept item on.
void Forget() {
  MyPlayerDataSaver::SetLong(Key::IsolateLastTimeCheckNewGame, 0);
  MyPlayerDataSaver::SetInt(Key::IsolateNewGameVersionLocal, 0);
}

// A game without a row in SERVER_NAMES gets "Blackjack": WAR has none, so it shares that key.
std::string GetGameNameInServer(GameType game) {
  const ServerName* found = std::ranges::find(SERVER_NAMES, game, &ServerName::game);
  return found == std::end(SERVER_NAMES) ? "Blackjack" : found->name;
}

}  // namespace quenby::OtherGames
