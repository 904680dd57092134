#include "games/poker_players/shared/stud5_chip_controller.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"

namespace quenby {
namespace {

// How far each chip of a stack stands above the one below it.
constexpr double CHIP_RISE = 14;
// The pay-out counts up over this, and the winnings leave as it ends.
constexpr double COUNT_UP_TIME = 1;
// The count-up moves chips at most this often, in real seconds.
constexpr double COUNT_UP_STEP = 0.1;
// Six frames make 0.1 s only up to the clock's rounding, which must not hold a step back a frame.
constexpr double CLOCK_ROUNDING = 1e-9;
// The time a chip of the winnings takes from the pot's pile to the share's.
constexpr double CHIP_FLIGHT_TIME = 0.3;
// The pot's stacks stay low, so that a winner's share grows above them clear of their chips; a
// count-up leaves odd amounts in the pot, such as nine of a chip.
constexpr int POT_STACK_HEIGHT = 5;

}  // namespace

std::vector<std::vector<Decimal>> SplitIntoChips(Decimal money) {
  std::vector<std::vector<Decimal>> groups;
  for (const Decimal chip : std::views::reverse(LIST_CHIP_BET_AMOUNT)) {
    if (chip > money) continue;
    const Decimal count = (money / chip).Floor();
    money -= count * chip;
    groups.emplace_back(static_cast<size_t>(count.ToDouble()), chip);
  }
  // Each place in turn takes the smallest group after it, swapping as it meets a smaller one, so
  // that groups of equal size may change their order.
  for (size_t i = 0; i < groups.size(); ++i) {
    for (size_t j = i + 1; j < groups.size(); ++j) {
      if (groups[j].size() < groups[i].size()) std::swap(groups[i], groups[j]);
    }
  }
  return groups;
}

// The pile.

Stud5ChipController::Stud5ChipController(Node node) : BaseUiController(node) {
  for (const Node& anchor : Find("chipAnchors").Children()) {
    if (anchor.Name() == "anchor") _anchors.push_back(anchor);
  }
}

void Stud5ChipController::SetSpeed(double timeShow, double maxDelay, Ease ease) {
  _timeShowChip = timeShow;
  _timeMaxDelayBetweenChip = maxDelay;
  _ease = ease;
}

ChipItem& Stud5ChipController::GetChip(Decimal value) {
  const auto free = std::ranges::find_if_not(_pool, &ChipItem::IsActive);
  ChipItem& chip = free != _pool.end() ? **free : *_pool.emplace_back(&ChipItem::Create(GetNode()));
  chip.SetActive(true);
  chip.UpdateChip(value);
  return chip;
}

void Stud5ChipController::Dismiss() {
  _reveal.Stop();
  for (ChipItem* chip : _pool) chip->SetActive(false);
  _currentMoney = 0;
}

int Stud5ChipController::CountShown() const {
  return static_cast<int>(std::ranges::count_if(_pool, &ChipItem::IsActive));
}

void Stud5ChipController::UpdateChipInPot(Decimal money, bool doAnimation) {
  if (money == _currentMoney) return;
  Dismiss();
  _currentMoney = money;
  std::vector<ChipItem*> placed;
  const std::vector<std::vector<Decimal>> groups = SplitIntoChips(money);
  size_t anchor = 0;
  for (size_t next = 1; const std::vector<Decimal>& group : groups) {
    int height = 0;
    for (const Decimal value : group) {
      if (anchor >= _anchors.size()) break;
      ChipItem& chip = GetChip(value);
      chip.GetNode().SetParent(_anchors[anchor]);
      // Reparenting keeps a chip's size on the screen; it takes the anchor's instead.
      chip.GetNode().SetScale(1);
      chip.GetNode().SetPosition({0, CHIP_RISE * height});
      chip.GetNode().BringToFront();
      placed.push_back(&chip);
      // A tall group runs on to the next anchor while the chips come one by one, and a group past
      // a pile's lower height wherever the groups still to come leave an anchor free. Laid at
      // once, a group of a pile of full height keeps to its own anchor.
      ++height;
      const bool spare = anchor + 1 + (groups.size() - next) < _anchors.size();
      if (_stackHeight < MAX_CHIP_PER_ROW && height >= _stackHeight && spare) {
        ++anchor;
        height = 0;
      } else if (height >= MAX_CHIP_PER_ROW) {
        if (!doAnimation) break;
        ++anchor;
        height = 0;
      }
    }
    ++anchor;
    ++next;
  }
  if (doAnimation && !placed.empty()) _reveal = AnimReveal(std::move(placed));
}

Sequence Stud5ChipController::AnimReveal(std::vector<ChipItem*> chips) {
  for (ChipItem* chip : chips) chip->GetNode().SetAlpha(0);
  const auto count = static_cast<double>(chips.size());
  if (_timeMaxDelayBetweenChip < _timeShowChip / count) {
    for (ChipItem* chip : chips) {
      chip->GetNode().SetAlpha(1);
      co_await Wait(_timeMaxDelayBetweenChip);
    }
    co_return;
  }
  SoundManager::GetInstance().PlayChipMove();
  // The run counts whole chips up to all but the last, which comes with the end.
  const auto reveal = [chips](double value) {
    const auto shown = static_cast<size_t>(std::clamp(value, 0.0, chips.size() - 1.0));
    for (size_t i = 0; i < chips.size(); ++i) chips[i]->GetNode().SetAlpha(i < shown ? 1 : 0);
  };
  co_await Animate(0, count - 1, _timeShowChip, reveal).SetEase(_ease);
  for (ChipItem* chip : chips) chip->GetNode().SetAlpha(1);
  SoundManager::GetInstance().PlayChipMove();
}

// The pot.

Stud5PotController::Stud5PotController(Node node, SeatFinder seatAt)
    : BaseUiController(node), _seatAt(std::move(seatAt)) {
  _chipInPotController.SetStackHeight(POT_STACK_HEIGHT);
}

void Stud5PotController::UpdateMoney(Decimal money, bool doAnim) {
  money = std::max(money, Decimal());
  SetActive(true);
  SoundManager::GetInstance().PlayChipMove();
  _chipInPotController.UpdateChipInPot(money, doAnim);
  _potMoneyText.SetText(Utility::ConvertMoneyNormal(Utility::RoundDecial(money, 0)));
}

void Stud5PotController::MoveMoneyFromPotToSeat(Decimal money, int seatPos) {
  DismissAll();
  AnimPotToSeat(money, seatPos);
}

Sequence Stud5PotController::AnimPotToSeat(Decimal money, int seatPos) {
  const Decimal before = _chipInPotController.CurrentMoney();
  Node item = _winItem.Create(GetNode());
  item.PlaceAt(_winItemPlace);
  _listItem.push_back(item);
  // Shared with the count-up, which may outlive this sequence.
  const auto chips = std::make_shared<Stud5ChipController>(item.Find("wonChips"));
  SoundManager::GetInstance().PlayChipMove();
  // The amount fades in where it stands: between the share's chips and the pot's, it has no room
  // to come down into place without crossing either.
  const Text label = item.Find<Text>("winMoneyText");
  label.SetText(Utility::ConvertMoneyNormal(Utility::RoundDecial(money, 0)));
  const Node labelNode = label;
  labelNode.SetActive(_shareShowsAmount);
  labelNode.SetAlpha(0);
  if (_shareShowsAmount) Fade(labelNode, 1, COUNT_UP_TIME);
  // The pot first comes up without the share; the count-up's first step, a frame on, lays it whole
  // again, and takes the share from it a few chips at a time or a chip as each sets off.
  _chipInPotController.UpdateChipInPot(before - money, true);
  // The winnings leave the pot chip by chip, in the order of its groups.
  std::vector<Decimal> values;
  for (const std::vector<Decimal>& group : SplitIntoChips(money)) {
    values.insert(values.end(), group.begin(), group.end());
  }
  // The share's pile grows as the pot's shrinks, or takes each chip as it lands from the pot.
  const auto flying = std::make_shared<std::vector<Node>>();
  const Node potPile = _chipInPotController.GetNode();
  const auto countUp = [this, chips, before, values, flying, potPile, sent = size_t{0}, last = -1.0,
                        fly = _chipsFlyToShare](double counted) mutable {
    // Where the share's pile grows, the piles change a few chips at a time; flying, each chip
    // sets off as the count reaches it.
    const double now = Clock::RealTime();
    if (!fly && last >= 0 && now - last < COUNT_UP_STEP - CLOCK_ROUNDING) return;
    last = now;
    const auto taken = std::min(values.size(), static_cast<size_t>(std::max(counted, 0.0)));
    Decimal moved;
    for (size_t i = 0; i < taken; ++i) moved += values[i];
    if (fly && taken == sent) return _chipInPotController.UpdateChipInPot(before - moved, false);
    // The share's pile is given each step's sum with the chip's sound; chips flying over are
    // silent, and the share takes them as they land.
    if (!fly) {
      SoundManager::GetInstance().PlayChipMove();
      chips->UpdateChipInPot(moved, false);
    }
    for (; fly && sent < taken; ++sent) {
      ChipItem& chip = ChipItem::Create(GetNode());
      chip.UpdateChip(values[sent]);
      const Node node = chip.GetNode();
      node.PlaceAt(potPile);
      flying->push_back(node);
      MoveTo(node, chips->GetNode(), CHIP_FLIGHT_TIME).Then([chips, flying, node, moved] {
        if (std::erase(*flying, node) == 0) return;
        chips->UpdateChipInPot(moved, false);
        node.Destroy();
      });
    }
    _chipInPotController.UpdateChipInPot(before - moved, false);
  };
  co_await Animate(0, static_cast<double>(values.size()), COUNT_UP_TIME, countUp)
      .SetEase(Ease::Linear);
  for (const Node& node : *flying) node.Destroy();
  flying->clear();
  UpdateMoney(before - money, false);
  if (!_chipsFlyToShare) SoundManager::GetInstance().PlayChipMove();
  chips->UpdateChipInPot(money, false);
  std::erase(_listItem, item);
  const Node seat = _seatAt(seatPos);
  if (!seat) {
    item.Destroy();
    co_return;
  }
  co_await MoveTo(item, seat, _timeItemMoveFromPotToSeat);
  item.Destroy();
}

void Stud5PotController::Dismiss() {
  DismissAll();
  _chipInPotController.Dismiss();
  SetActive(false);
}

void Stud5PotController::DismissAll() {
  for (const Node& item : _listItem) item.Destroy();
  _listItem.clear();
}

}  // namespace quenby
