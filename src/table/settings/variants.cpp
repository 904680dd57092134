/*
 * Turns a game's variant pages into numbered variants and gathers them into the groups a chooser
 * offers, for one table or across the poker games. Of does the loading and numbering, and the rest
 * builds on it. Starting goes the other way, from the stored value back to a variant of the
 * current table.
 */
#include "table/settings/variants.h"

#include <optional>

#include "app/catalogue/game_catalogue.h"
#include "app/store/my_player_data_saver.h"

namespace quenby {
namespace {

std::vector<std::string> NamesOf(GameType table) {
  std::vector<std::string> names;
  for (const Variant& variant : TableVariants::Of(table)) names.push_back(variant.page.title);
  return names;
}

}  // namespace

std::vector<Variant> TableVariants::Of(GameType table, std::string soleName) {
  std::vector<TextPage> pages = LoadGamePages(table, "variants.md");
  if (pages.empty()) {
    const std::string game = Utility::GetGameNameFromGameType(table);
    // Without pages, this text supplies one, so that callers can take the front of the result.
    pages = ParsePages("# " + soleName + "\n" + game + ", played by its standard rules.");
  }
  std::vector<Variant> variants;
  for (TextPage& page : pages) {
    const int number = static_cast<int>(variants.size());
    // Numbers count from 0, and stored begins equal to number; only CrossGameVariants changes it.
    variants.push_back({table, number, number, std::move(page)});
  }
  return variants;
}

TableVariants TableVariants::OfThisTable() {
  const GameType table = Utility::GetCurrentGameType();
  const std::string game = Utility::GetGameName();
  return {PlayerPrefKey::GameVariantOption + game, NamesOf(table), {{game, Of(table)}}};
}

Variant TableVariants::Starting() const {
  const GameType table = Utility::GetCurrentGameType();
  const int stored = MyPlayerDataSaver::GetInt(key);
  std::optional<Variant> first;
  for (const VariantGroup& group : groups) {
    for (const Variant& variant : group.variants) {
      // Stored values repeat between games, as each game counts from 0, so the table has to match
      // as well.
      if (variant.table != table) continue;
      if (variant.stored == stored) return variant;
      if (!first) first = variant;
    }
  }
  return first ? *first : Of(table).front();
}

TableVariants CrossGameVariants() {
  using enum GameType;
  constexpr size_t DJ_WILD_VARIANT = 6;
  constexpr int CRAZY_FOUR_STORED = 3;

  std::vector<VariantGroup> groups;
  // Ultimate has to stay first, because the DJ Wild step below takes its variants from
  // groups.front().
  for (const GameType table : {ULTIMATE_TEXAS_HOLDEM, THREE_CARD_POKER, MIS_STUD, CARIBEAN_POKER,
                               LET_IT_RIDE, FOUR_CARD_POKER, POKER_Bo}) {
    groups.push_back({Utility::GetGameNameFromGameType(table), TableVariants::Of(table),
                      static_cast<int>(groups.size()), table == LET_IT_RIDE});
    if (table != FOUR_CARD_POKER) continue;
    // Crazy Four has a table of its own, but is offered as one more Four Card variant.
    Variant crazyFour = TableVariants::Of(CRAZY_FOUR, "Crazy Four").front();
    // Only stored becomes 3. The number stays 0, its position at its own table.
    crazyFour.stored = CRAZY_FOUR_STORED;
    groups.back().variants.push_back(std::move(crazyFour));
  }
  // DJ Wild is played at the Ultimate table, but is offered as a game of its own.
  if (std::vector<Variant>& ultimate = groups.front().variants; ultimate.size() > DJ_WILD_VARIANT) {
    // The copy keeps number and stored 6, and its group gets id 7 after the seven games. Later
    // Ultimate variants keep their numbers too, so position and number differ from here on. The
    // push comes last because it may move the groups and leave `ultimate` dangling.
    VariantGroup djWild{"DJ Wild", {ultimate[DJ_WILD_VARIANT]}, static_cast<int>(groups.size())};
    ultimate.erase(ultimate.begin() + DJ_WILD_VARIANT);
    groups.push_back(std::move(djWild));
  }
  return {PlayerPrefKey::GameVariantOption, NamesOf(Utility::GetCurrentGameType()),
          std::move(groups), PlayerPrefKey::CrossSceneVariant};
}

}  // namespace quenby
