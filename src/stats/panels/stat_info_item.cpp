/*
 * Draws one StatRow, either at once or with its figures counting up. CountUp first calls Show,
 * which lays out the whole row, then starts a sequence that sets the figures back to nothing and
 * brings them up to the same final values. Views are reused for rows of other kinds, so Show sets
 * every property each time, including those the new kind has no use for.
 */
#include "stats/panels/stat_info_item.h"

#include "app/text/money_count.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

using Kind = StatRow::Kind;

constexpr double COUNT_TIME = 1;

std::string ValueText(const StatRow& row) {
  switch (row.kind) {
    case Kind::Ratio:
      return row.RatioText();
    case Kind::Number:
      return row.value.Round().ToString();
    case Kind::Money:
      return Utility::ConvertMoneyExact(row.value);
    default:
      return {};
  }
}

}  // namespace

void StatInfoItem::Show(const StatRow& row) {
  // A count still running for the row shown here before would write over the new one.
  StopSequences();
  const Node& node = GetNode();
  const bool isRatio = row.kind == Kind::Ratio;
  node.Set("separator", row.kind == Kind::Separator);
  node.Set("heading", row.kind == Kind::Heading);
  node.Set("money", row.kind == Kind::Money);
  node.Set("negative", row.value < 0);
  node.Set("share", row.Share());
  node.Set("cards", Value::List(row.cards.begin(), row.cards.end()));
  _statName.SetText(row.label);
  _count.SetText(ValueText(row));
  _percent.SetActive(isRatio);
  _percent.SetText(row.PercentText());
  SetActive(true);
}

void StatInfoItem::CountUp(const StatRow& row, double after) {
  Show(row);
  if (row.kind == Kind::Ratio) CountRatio(row, after);
  if (row.kind == Kind::Number || row.kind == Kind::Money) CountFigure(row, after);
}

// The row is taken by value because the sequence outlives the call that starts it, and a reference
// could dangle after the first wait.
Sequence StatInfoItem::CountRatio(StatRow row, double after) {
  _percent.SetText("");
  if (after > 0) {
    _count.SetText(ValueText({Kind::Ratio, {}, 0, 0}));
    GetNode().Set("share", 0.0);
    co_await WaitRealtime(after);
  }
  for (double elapsed = 0; elapsed < COUNT_TIME; elapsed += Clock::DeltaTime()) {
    // The total races ahead of the count, and falls back when both land.
    const Decimal progress = Decimal::FromDouble(elapsed / COUNT_TIME);
    // The total runs at double speed. For 30/100 the text is 15/100 at half a second and 22/150 at
    // three quarters.
    _count.SetText(ValueText({Kind::Ratio,
                              {},
                              (row.value * progress).Truncate(),
                              (row.total * progress * 2).Truncate()}));
    GetNode().Set("share", row.Share() * elapsed / COUNT_TIME);
    co_await NextFrame();
  }
  // The loop ends without drawing the full figures, so they are written here, along with the
  // percentage that was blank during the count.
  GetNode().Set("share", row.Share());
  _count.SetText(row.RatioText());
  _percent.SetText(row.PercentText());
}

Sequence StatInfoItem::CountFigure(StatRow row, double after) {
  _count.SetText("0");
  if (after > 0) co_await WaitRealtime(after);
  co_await Utility::RunAnimMoney(*this, 0, row.value, COUNT_TIME,
                                 [this, kind = row.kind](Decimal running) {
                                   _count.SetText(ValueText({kind, {}, running}));
                                 });
  // Ends on the row's own value, whatever the last animated step showed.
  _count.SetText(ValueText(row));
}

}  // namespace quenby
