/*
 * Builds the variant list that the flush tables share and maps each variant to its table. One
 * number ties it together: it is the enum value, the index into the names and the number given to
 * each list entry.
 */
#include "games/flush/shared/flush_variants.h"

#include <array>
#include <ranges>
#include <string_view>

#include "app/catalogue/game_catalogue.h"
#include "app/info/text_page.h"
#include "app/store/player_pref_key.h"

namespace quenby {
namespace {

// Must stay in the order of HighCardflushVariant, since index 1 has to name the variant whose
// value is 1.
constexpr std::array<std::string_view, FLUSH_VARIANT_COUNT> NAMES{
    "High Card Flush", "9 Card Fortune Flush", "Flush Rush", "Straight variant", "Chase The Flush"};

// The pages of the family's variants.md, by title; a variant without one gets a line of its own.
TextPage PageOf(std::string_view name, const std::vector<TextPage>& pages) {
  // Titles are matched exactly, so a renamed variant loses its page and falls back to the one-line
  // paragraph.
  const auto found = std::ranges::find(pages, name, &TextPage::title);
  if (found != pages.end()) return *found;
  return {std::string(name), {{TextBlock::Kind::Paragraph, {std::string(name) + "."}}}};
}

}  // namespace

std::optional<GameType> FlushVariantTable(int variant) {
  if (variant < 0 || variant >= FLUSH_VARIANT_COUNT) return std::nullopt;
  return variant == static_cast<int>(HighCardflushVariant::NINE_CARD_FORTUNE_FLUSH)
             ? GameType::NINE_CARD_FORTUNE_FLUSH
             : GameType::HIGH_CARD_FLUSH;
}

TableVariants FlushVariants() {
  const std::vector<TextPage> pages = LoadGamePages(GameType::HIGH_CARD_FLUSH, "variants.md");
  VariantGroup group{"Flush games", {}};
  std::vector<std::string> names;
  for (const int number : std::views::iota(0, FLUSH_VARIANT_COUNT)) {
    const std::string_view name = NAMES[static_cast<size_t>(number)];
    // The dereference relies on the loop running from 0 to 4, the same range that
    // FlushVariantTable accepts.
    group.variants.push_back({*FlushVariantTable(number), number, number, PageOf(name, pages)});
    names.emplace_back(name);
  }
  return {PlayerPrefKey::GameVariantOption, std::move(names), {std::move(group)}};
}

}  // namespace quenby
