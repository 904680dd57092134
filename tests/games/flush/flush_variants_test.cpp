/*
 * Checks how two flush tables share one saved variant number. The list ties each number to a
 * table, and the variant a table starts in follows from both the saved number and the current game
 * type, so the tests that depend on these set them first.
 */
#include "games/flush/shared/flush_variants.h"

#include "app/catalogue/game_catalogue.h"
#include "app/store/my_player_data_saver.h"
#include "games/flush/high_card_flush/high_card_flush_setting_panel.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using enum GameType;

TEST(FlushVariants, OneListForBothTablesUnderTheBareKey) {
  InOwnProcess([] {
    const TableVariants variants = FlushVariants();
    EXPECT_EQ(variants.key, "GameVariantOption");
    ASSERT_EQ(variants.groups.size(), 1u);
    const std::vector<Variant>& list = variants.groups[0].variants;
    ASSERT_EQ(list.size(), 5u);
    const GameType tables[] = {HIGH_CARD_FLUSH, NINE_CARD_FORTUNE_FLUSH, HIGH_CARD_FLUSH,
                               HIGH_CARD_FLUSH, HIGH_CARD_FLUSH};
    // Position, number and stored value must agree, so that a saved 3 means the fourth entry.
    for (int number = 0; number < 5; ++number) {
      EXPECT_EQ(list[number].table, tables[number]);
      EXPECT_EQ(list[number].number, number);
      EXPECT_EQ(list[number].stored, number);
      EXPECT_EQ(list[number].page.title, variants.names[number]);
    }
    EXPECT_EQ(list[1].page.title, "9 Card Fortune Flush");
    // A number just past either end gives an empty result, not a default table.
    EXPECT_EQ(FlushVariantTable(5), std::nullopt);
    EXPECT_EQ(FlushVariantTable(-1), std::nullopt);
  });
}

TEST(FlushVariants, EachTableReadsTheSharedChoice) {
  InOwnProcess([] {
    const TableVariants variants = FlushVariants();
    // stored value, then what each table opens in
    const struct {
      int stored;
      int highCard;
    } CASES[] = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 4}, {7, 0}};
    // Number 1 belongs to the other table and 7 to none, so High Card Flush starts in 0 for both.
    // The list is built once, before the loop, so Starting() has to look up the saved number and
    // the game type at each call.
    for (const auto& c : CASES) {
      MyPlayerDataSaver::SetInt("GameVariantOption", c.stored);
      Utility::SetCurrentGameType(HIGH_CARD_FLUSH);
      EXPECT_EQ(variants.Starting().number, c.highCard) << c.stored;
      Utility::SetCurrentGameType(NINE_CARD_FORTUNE_FLUSH);
      EXPECT_EQ(variants.Starting().number, 1) << c.stored;
      EXPECT_EQ(variants.Starting().table, NINE_CARD_FORTUNE_FLUSH);
    }
  });
}

TEST(FlushVariants, HighCardFlushStoresThePlainGameForTheOtherTablesChoice) {
  InOwnProcess([] {
    Utility::SetCurrentGameType(HIGH_CARD_FLUSH);
    for (const auto& [stored, kept] : {std::pair{1, 0}, {3, 3}}) {
      MyPlayerDataSaver::SetInt("GameVariantOption", stored);
      // Made only after the number is saved, as the panel takes its variant from there. A saved 1
      // ends as 0 in the store as well as in the panel, while 3, one of this table's own, is kept.
      const HighCardFlushSettingPanel panel;
      EXPECT_EQ(panel.GameVariant(), kept) << stored;
      EXPECT_EQ(MyPlayerDataSaver::GetInt("GameVariantOption"), kept) << stored;
    }
  });
}

}  // namespace
}  // namespace quenby
