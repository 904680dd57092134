#include "stats/charts/chart.h"

#include <algorithm>

#include "app/text/money_text.h"
#include "app/widgets/money_run_animation.h"

namespace quenby {
namespace {

constexpr double GROW_TIME = 0.5;
// An entry's figure stays at 0 while its legend fades in (a pie) or half its bar has grown, then
// counts up as a counting amount does, in whole chips.
constexpr double PIE_COUNT_DELAY = GROW_TIME;
constexpr double BAR_COUNT_DELAY = GROW_TIME / 2;
// A legend entry fades in as its slice grows, a moment after it; a bar over half its growth, the
// later bars quicker.
constexpr double LEGEND_FADE_DELAY = 0.1;
constexpr double BARS_QUICKEN_OVER = 5;

}  // namespace

void Chart::UpdatePie(std::string_view caption, ChartEntries slices) {
  Decimal total;
  for (const ChartEntry& slice : slices) total += slice.value;
  GetNode().Set("caption", std::string(caption) + total.ToString());
  GetNode().Set("total", Utility::ConvertMoneyNormal(total));
  Update(std::move(slices), total, 0.1, PIE_COUNT_DELAY, {LEGEND_FADE_DELAY, GROW_TIME, false});
}

void Chart::UpdateBars(ChartEntries bars) {
  // The longest bar leaves a seventh of the scale for its figure.
  const Decimal fullScale = bars.empty() ? 0 : bars.front().value / 6 * 7;
  Update(std::move(bars), fullScale, 0.2, BAR_COUNT_DELAY, {0, GROW_TIME / 2, true});
}

void Chart::Update(ChartEntries entries, Decimal fullScale, double stagger, double countDelay,
                   FadeIn fadeIn) {
  StopAll();
  _entries = std::move(entries);
  _stagger = stagger;
  _countDelay = countDelay;
  _fadeIn = fadeIn;
  _revealed = false;
  _percents.clear();
  Value::List model;
  double start = 0;
  for (const auto& [name, value, isRest] : _entries) {
    const Decimal part = fullScale > 0 ? value / fullScale : 0;
    const double share = part.ToDouble();
    _percents.push_back((part * 1000).Floor() / 10);
    const std::string percent = _percents.back().Trimmed().ToString() + "%";
    model.push_back(Value::Map{{"name", name},
                               {"share", share},
                               {"start", start},
                               {"percent", percent},
                               {"isRest", isRest}});
    start += share;
  }
  ShowAt(0);
  GetNode().Set("entries", model);
}

void Chart::Reveal() {
  if (std::exchange(_revealed, true)) return;
  // A stagger longer than the last entry needs, so that rounding cannot leave it short.
  const double seconds = std::max(GROW_TIME, _countDelay + MoneyRunAnimation::RunTime()) +
                         _stagger * static_cast<double>(_entries.size());
  Animate(0, seconds, seconds, [this](double now) { ShowAt(now); }).SetEase(Ease::Linear);
}

void Chart::ShowAt(double seconds) {
  Value::List growth, figures, fades, percents;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const double left = 1 - std::clamp(seconds / GROW_TIME, 0.0, 1.0);
    const double grown = 1 - left * left;
    growth.push_back(grown);
    // A slice's share counts up as it grows, and takes its sign once it is whole.
    const Decimal counted = (_percents[i] * Decimal::FromDouble(grown) * 10).Floor() / 10;
    const std::string sign = grown >= 1 ? "%" : "";
    percents.push_back(counted.Trimmed().ToString() + sign);
    const double index = static_cast<double>(fades.size());
    const double fadeTime =
        _fadeIn.seconds * (_fadeIn.quickens ? 1 - index / BARS_QUICKEN_OVER : 1);
    const double faded = seconds - _fadeIn.delay;
    fades.push_back(fadeTime > 0 ? std::clamp(faded / fadeTime, 0.0, 1.0) : faded >= 0 ? 1.0 : 0.0);
    figures.push_back(
        MoneyRunAnimation::TextAt(_entries[i].value.Truncate(), seconds - _countDelay));
    seconds -= _stagger;
  }
  GetNode().Set("growth", growth);
  GetNode().Set("percents", percents);
  GetNode().Set("fades", fades);
  GetNode().Set("figures", figures);
}

}  // namespace quenby
