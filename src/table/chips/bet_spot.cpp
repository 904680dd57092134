#include "table/chips/bet_spot.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "app/text/money_text.h"
#include "engine/core/random.h"

namespace quenby {
namespace {

void Append(ChipList& list, const ChipList& more) {
  list.insert(list.end(), more.begin(), more.end());
}

ChipList Arriving(ChipMover& mover, Vec2 from, Decimal money, size_t most) {
  const ChipList chips = mover.GetListChipFromMoney(money, most);
  for (ChipItem* chip : chips) chip->GetNode().SetPosition(from);
  return chips;
}

// Chips from the player's hand stand there, in sight, until they set off.
ChipList Laid(ChipMover& mover, Vec2 from, Decimal money, size_t most, bool fromHand) {
  if (!fromHand) return Arriving(mover, from, money, most);
  const ChipList chips = mover.GetListChipFromMoney(money, most);
  mover.LayOut(chips, from);
  return chips;
}

}  // namespace

BetSpot::BetSpot(Node place, ChipMover& mover) : _place(std::move(place)), _mover(mover) {
  const auto follow = [this] {
    if (!_stake.empty() || !_paid.empty()) Relay();
  };
  _place.On("xChanged", *this, follow);
  _place.On("yChanged", *this, follow);
}

void BetSpot::Add(Vec2 from, Decimal money, bool fromHand) {
  const bool wasEmpty = _stake.empty();
  SetMoney(_money + money);
  const ChipMover::Pace& pace = _mover.GetPace();
  const ChipList chips = Laid(_mover, from, money, pace.betMost, fromHand);
  const std::optional<BetPace>& own = _pace ? _pace : pace.bet;
  if (own && own->landsApart && _stackCount == 1) return Land(chips, *own);
  Append(_stake, chips);
  if (_stackCount > 1) {
    const std::vector<size_t> more = ChipMover::PileHeights(chips.size());
    _stakeHeights.insert(_stakeHeights.end(), more.begin(), more.end());
  } else {
    _stakeHeights = ChipMover::PileHeights(_stake.size());
  }
  // A spot's own pace, else the table's, else the usual.
  Relay(0, own ? std::optional(own->flight) : std::nullopt);
  const BetPace laying = own.value_or(BetPace{});
  if (wasEmpty || (laying.restackPast > 0 && _stake.size() <= laying.restackPast)) return;
  _restack.Stop();
  // Once they have landed, the old stack and the new chips give way to a stack of the total,
  // laid a chip at a time unless the table shows it at once.
  _restack = After(laying.restackAfter * _mover.FlightTime(chips.size(), laying.flight),
                   [this, oneByOne = !laying.restackAtOnce] { Restack(oneByOne); });
}

void BetSpot::Land(ChipList chips, const BetPace& pace) {
  // They stack from the spot's foot up, over whatever lies there, and give way to the pile of the
  // total as they land.
  const Vec2 centre = _mover.PositionOf(_place) +
                      Vec2{_place.Get("chipsDx").AsDouble(), -_place.Get("chipsDy").AsDouble()};
  const std::vector<size_t> heights = ChipMover::PileHeights(chips.size());
  const std::vector<ChipPose> poses = ChipMover::LayRow(centre, Room(), heights, Largest(heights),
                                                        _place.Get("shrinkCentred").AsBool());
  const double time = _mover.FlyTo(chips, poses, 0, pace.flight);
  Append(_landing, chips);
  std::erase_if(_landings, [](const Task& task) { return !task.IsRunning(); });
  _landings.push_back(After(time, [this, chips, pace] {
    std::erase_if(_landing, [&](ChipItem* chip) { return std::ranges::count(chips, chip) > 0; });
    _mover.Remove(chips);
    Restack(!pace.restackAtOnce);
  }));
}

// A stake that lies here already keeps its place as the first of the stacks, so that a bet that is
// doubled stands as two.
void BetSpot::AddStacks(Vec2 from, Decimal moneyEach, int count, Decimal rest, int places,
                        bool fromHand) {
  if (count < 1) return;
  const int laid = _stake.empty() ? 0 : _stackCount;
  SetMoney(_money + moneyEach * count + rest);
  _stackCount = laid + count;
  std::vector<char> used(std::max(places, count), 0);
  std::fill_n(used.begin(), count, 1);
  // Only a place left out takes a draw, so that a table without one deals as it did.
  if (places > count) Random::Shuffle(used);
  const std::optional<BetPace>& own = _pace ? _pace : _mover.GetPace().bet;
  const double stackGap = own ? own->stackGap : 0;
  const bool together = own && own->stacksTogether;
  int laidNow = 0;
  for (const char place : used) {
    // A place left out stands empty, as a pile of no chips.
    if (!place) {
      _stakeHeights.push_back(0);
      continue;
    }
    const ChipList chips = Laid(_mover, from, moneyEach, ChipMover::MAX_CHIP_PER_POS, fromHand);
    if (stackGap > 0 || together) {
      for (const ChipItem* chip : chips) _lateBy[chip] = stackGap * laidNow;
    }
    if (together) {
      for (const ChipItem* chip : chips) _ownStack[chip] = laidNow;
    }
    ++laidNow;
    Append(_stake, chips);
    _stakeHeights.push_back(chips.size());
  }
  // A spot with a pace of its own lays its further stacks at it too. The stacks already here step
  // aside as the new one sets off, so that it does not wait behind them.
  Relay(0, _pace ? std::optional(_pace->flight) : std::nullopt, true, true);
}

void BetSpot::AddToStack(Vec2 from, Decimal money, int stack, bool fromHand) {
  if (money <= 0) return;
  // Stacks laid otherwise count as equal shares of the stake.
  if (_stackMoney.empty() && !_stake.empty()) {
    _stackMoney.assign(_stackCount, _money / _stackCount);
  }
  if (stack >= static_cast<int>(_stackMoney.size())) {
    _stackMoney.push_back(money);
    return AddStacks(from, money, 1, 0, 0, fromHand);
  }
  _stackMoney[stack] += money;
  SetMoney(_money + money);
  // They fly to the foot of their stack, and give way to a stack of its new total as they land.
  const std::vector<ChipPose> poses = Poses();
  size_t first = 0;
  for (int i = 0; i < stack && i < static_cast<int>(_stakeHeights.size()); ++i) {
    first += _stakeHeights[i];
  }
  const ChipList chips = Laid(_mover, from, money, ChipMover::MAX_CHIP_PER_POS, fromHand);
  const std::optional<BetPace>& own = _pace ? _pace : _mover.GetPace().bet;
  const FlightPace flight = own ? own->flight : FlightPace{};
  const double time =
      first < poses.size()
          ? _mover.FlyTo(chips, std::vector<ChipPose>(chips.size(), poses[first]), 0, flight)
          : 0;
  Append(_landing, chips);
  std::erase_if(_landings, [](const Task& task) { return !task.IsRunning(); });
  _landings.push_back(After(time, [this, chips] {
    std::erase_if(_landing, [&](ChipItem* chip) { return std::ranges::count(chips, chip) > 0; });
    _mover.Remove(chips);
    Restack();
  }));
}

double BetSpot::Pay(Vec2 from, Decimal winMoney, bool sounds) {
  const ChipMover::Pace& pace = _mover.GetPace();
  const ChipList chips = Arriving(_mover, from, winMoney, pace.winMost);
  Append(_paid, chips);
  if (!_paidHeights.empty()) {
    const std::vector<size_t> more = ChipMover::PileHeights(chips.size());
    _paidHeights.insert(_paidHeights.end(), more.begin(), more.end());
  }
  const double wait = _pace && _pace->winWait ? *_pace->winWait : pace.winWait;
  // Winnings set off at their own pace from their first chip; what lies here makes room at once.
  return Relay(wait, _pace && _pace->win ? *_pace->win : pace.win.value_or(FlightPace{}), sounds);
}

double BetSpot::PayStack(Vec2 from, Decimal money) {
  const ChipMover::Pace& pace = _mover.GetPace();
  const ChipList chips = Arriving(_mover, from, money, ChipMover::MAX_CHIP_PER_POS);
  if (_paidHeights.empty() && !_paid.empty()) _paidHeights = ChipMover::PileHeights(_paid.size());
  Append(_paid, chips);
  // The first place kept for it, else a new one.
  if (const auto kept = std::ranges::find(_paidHeights, 0); kept != _paidHeights.end()) {
    *kept = chips.size();
  } else {
    _paidHeights.push_back(chips.size());
  }
  return Relay(pace.winWait, pace.win.value_or(FlightPace{}));
}

void BetSpot::KeepStackPlaces(size_t count) {
  if (_paidHeights.empty() && !_paid.empty()) _paidHeights = ChipMover::PileHeights(_paid.size());
  _paidHeights.insert(_paidHeights.end(), count, 0);
}

void BetSpot::Include(const ChipList& chips) {
  Append(_winnings, chips);
}

void BetSpot::Crown(ChipItem* token) {
  _crown = token;
  if (_crown) RideCrown(Poses());
}

void BetSpot::RideCrown(const std::vector<ChipPose>& poses, double delay,
                        const std::optional<FlightPace>& pace) {
  if (!_crown) return;
  // While the stake's chips are still landing, it waits over the foot of the spot's first pile.
  const bool landing = _stake.empty() || poses.empty();
  const Vec2 centre = _mover.PositionOf(_place) +
                      Vec2{_place.Get("chipsDx").AsDouble(), -_place.Get("chipsDy").AsDouble()};
  const std::vector<ChipPose> foot = landing
                                         ? ChipMover::LayRow(centre, Room(), {1}, Largest({1}),
                                                             _place.Get("shrinkCentred").AsBool())
                                         : std::vector<ChipPose>{};
  // It stands where the pile's next chip would, or on its top chip where the pile is full.
  const size_t first = landing ? 1 : _stakeHeights.empty() ? _stake.size() : _stakeHeights.front();
  const size_t height = landing ? 1 : std::clamp<size_t>(first, 1, poses.size());
  const ChipPose& top = landing ? foot.front() : poses[height - 1];
  const double rise = height < ChipMover::MAX_CHIP_PER_POS ? ChipMover::CHIP_RISE * top.scale : 0;
  _mover.Ride(*_crown, {.at = top.at + Vec2{0, rise}, .scale = top.scale}, delay, pace);
}

void BetSpot::Restack(bool oneByOne) {
  _mover.Remove(std::exchange(_stake, {}));
  _stakeHeights.clear();
  // Strewn chips are not piled, so as many lie as the table's chips allow.
  const bool strews = _place.Get("strewsChips").AsBool();
  for (int i = 0; i < _stackCount; ++i) {
    const size_t most = strews            ? std::numeric_limits<size_t>::max()
                        : _stackCount > 1 ? ChipMover::MAX_CHIP_PER_POS
                                          : ChipMover::MAX_CHIP_PER_PILE;
    const bool ownAmounts = static_cast<int>(_stackMoney.size()) == _stackCount;
    const ChipList chips =
        _mover.GetListChipFromMoney(ownAmounts ? _stackMoney[i] : _money / _stackCount, most);
    Append(_stake, chips);
    if (_stackCount > 1) _stakeHeights.push_back(chips.size());
  }
  if (_stackCount == 1) _stakeHeights = ChipMover::PileHeights(_stake.size());
  ChipList all = _stake;
  Append(all, _paid);
  const std::vector<ChipPose> poses = Poses();
  _poses.clear();
  for (size_t i = 0; i < all.size() && i < poses.size(); ++i) _poses[all[i]] = poses[i];
  if (oneByOne) {
    const auto stakeEnd =
        poses.begin() + static_cast<ptrdiff_t>(std::min(_stake.size(), poses.size()));
    _mover.SetOneByOne(_stake, {poses.begin(), stakeEnd});
    _mover.SetTo(_paid, {stakeEnd, poses.end()});
  } else {
    _mover.SetTo(all, poses);
  }
  RideCrown(poses);
  ShowPileHeight(poses);
}

ChipList BetSpot::Take() {
  _crown = nullptr;
  _restack.Stop();
  for (Task& landing : _landings) landing.Stop();
  _landings.clear();
  Append(_stake, std::exchange(_landing, {}));
  if (_keepsAmount) {
    if (_money > 0) ShowAmount(_money);
    _amountLag.Stop();
    _money = 0;
  } else {
    SetMoney(0);
  }
  _stackCount = 1;
  _stakeHeights.clear();
  _stackMoney.clear();
  _poses.clear();
  _strewn.clear();
  _paidHeights.clear();
  Append(_stake, std::exchange(_paid, {}));
  Append(_stake, std::exchange(_winnings, {}));
  ShowPileHeight({});
  return std::exchange(_stake, {});
}

void BetSpot::SetMoney(Decimal money) {
  _money = money;
  _amountLag.Stop();
  ShowAmount(money);
}

void BetSpot::ShowAmount(Decimal money, bool fades) {
  if (!_writesAmount) return;
  const std::string amount = money > 0 ? Utility::ConvertMoneyExact(money) : "";
  if (!_clearedAmountFade) return _place.Set("amount", amount);
  // Written outright, a new amount calls off a fade under way.
  const Node label = _place.Find("stake");
  label.SetAlpha(1);
  const double fade = amount.empty() && fades ? _clearedAmountFade() : 0;
  if (fade <= 0 || _place.Get("amount").AsString().empty()) return _place.Set("amount", amount);
  _mover.Fade(label, 0, fade).Then([place = _place, label] {
    place.Set("amount", "");
    label.SetAlpha(1);
  });
}

void BetSpot::LagAmount(Decimal shown, double seconds) {
  if (seconds <= 0 || shown == _money) return;
  // The amount before the tap, with nothing to fade.
  ShowAmount(shown, false);
  _amountLag = After(seconds, [this] { ShowAmount(_money); });
}

double BetSpot::Room() const {
  // Small spots packed close together, as on a betting board, lay smaller chips.
  const double room = _place.Get("chipRoom").AsDouble();
  // Its piles stay within its ring, so that they read as this bet's and no other's.
  return room > 0 ? room : _place.Size().x;
}

int BetSpot::WinStacks() const {
  if (_place.Get("winRoom").AsDouble() <= 0) return 0;
  return WinStacksBeside() + WinColumns() * std::max(1, _place.Get("winRows").AsInt());
}

int BetSpot::WinStacksBeside() const {
  return std::max(0, _place.Get("winStacksBeside").AsInt());
}

int BetSpot::WinColumns() const {
  const double room = _place.Get("winRoom").AsDouble();
  const double gap = _place.Get("winGap").AsDouble();
  const double scale = std::min(_place.Get("winChipScale").AsDouble(), Largest({1}));
  return std::max(1, static_cast<int>((room + gap) / (ChipMover::CHIP_SIZE * scale + gap)));
}

std::vector<ChipPose> BetSpot::Poses() {
  if (_place.Get("strewsChips").AsBool()) {
    ChipList all = _stake;
    Append(all, _paid);
    return Strewn(all);
  }
  // The scene's offsets count downward.
  const Vec2 shift{_place.Get("chipsDx").AsDouble(), -_place.Get("chipsDy").AsDouble()};
  const Vec2 centre = _mover.PositionOf(_place) + shift;
  const bool centred = _place.Get("shrinkCentred").AsBool();
  const std::vector<size_t> paid =
      _paidHeights.empty() ? ChipMover::PileHeights(_paid.size()) : _paidHeights;
  // A row of its own for the winnings, where the spot gives one: for all of them, or only for
  // those paid in stacks that stand apart. The first of those may still stand by the stake.
  const double room = _place.Get("winRoom").AsDouble();
  const auto rowed = [&] {
    return !_paidHeights.empty() || !_place.Get("winRoomForStacksOnly").AsBool();
  };
  // The stake, and the winnings that stand beside it.
  const double side = _place.Get("winSide").AsDouble();
  const auto nearStake = [&](const std::vector<size_t>& near) {
    if (side == 0 || near.empty()) {
      std::vector<size_t> row = _stakeHeights;
      row.insert(row.end(), near.begin(), near.end());
      return ChipMover::LayRow(centre, Room(), row, Largest(row), centred);
    }
    std::vector<ChipPose> poses =
        ChipMover::LayRow(centre, Room(), _stakeHeights, Largest(_stakeHeights), centred);
    const std::vector<ChipPose> beside =
        ChipMover::LayRow(centre + Vec2{side * Room(), 0}, Room(), near, Largest(near), centred);
    poses.insert(poses.end(), beside.begin(), beside.end());
    return poses;
  };
  // Stacks paid apart may stand in a row under the stake's, each under the stack it was paid
  // for, both rows at the size that lets them share the spot's height.
  if (_place.Get("winsBelow").AsBool() && !_paidHeights.empty()) {
    const size_t columns = std::max(_stakeHeights.size(), _paidHeights.size());
    const double full = ChipMover::StackHeight(ChipMover::MAX_CHIP_PER_POS);
    const double scale = std::min({Largest(_stakeHeights), _place.Size().y / (2 * full),
                                   Room() / (static_cast<double>(columns) * ChipMover::CHIP_SIZE)});
    const double width = scale * ChipMover::CHIP_SIZE;
    const auto row = [&](const std::vector<size_t>& heights, double dy) {
      return ChipMover::LayRow(centre + Vec2{0, dy}, width * static_cast<double>(heights.size()),
                               heights, scale, centred);
    };
    std::vector<ChipPose> poses = row(_stakeHeights, full * scale / 2);
    const std::vector<ChipPose> below = row(_paidHeights, -full * scale / 2);
    poses.insert(poses.end(), below.begin(), below.end());
    return poses;
  }
  if (room > 0 && !paid.empty() && rowed()) {
    // Stacks paid apart may keep their first few beside the stake.
    const size_t kept =
        _paidHeights.empty() ? 0 : std::min(paid.size(), static_cast<size_t>(WinStacksBeside()));
    const auto split = paid.begin() + static_cast<ptrdiff_t>(kept);
    std::vector<ChipPose> poses = nearStake({paid.begin(), split});
    const std::vector<size_t> apart(split, paid.end());
    const Vec2 at = _mover.PositionOf(_place) +
                    Vec2{_place.Get("winDx").AsDouble(), -_place.Get("winDy").AsDouble()};
    const double largest = std::min(Largest(apart), _place.Get("winChipScale").AsDouble());
    const double gap = _place.Get("winGap").AsDouble();
    const size_t rows = std::max(1, _place.Get("winRows").AsInt());
    // Full rows, unless there are more stacks than the rows hold: then they share them evenly.
    const size_t perRow =
        std::max(static_cast<size_t>(WinColumns()), (apart.size() + rows - 1) / rows);
    for (size_t first = 0, row = 0; first < apart.size(); first += perRow, ++row) {
      const std::vector<size_t> heights(
          apart.begin() + static_cast<ptrdiff_t>(first),
          apart.begin() + static_cast<ptrdiff_t>(std::min(apart.size(), first + perRow)));
      const Vec2 rowAt =
          at - Vec2{0, _place.Get("winRowStep").AsDouble() * static_cast<double>(row)};
      const std::vector<ChipPose> laid =
          ChipMover::LayRow(rowAt, room, heights, largest, centred, gap);
      poses.insert(poses.end(), laid.begin(), laid.end());
    }
    return poses;
  }
  return nearStake(paid);
}

std::vector<ChipPose> BetSpot::Strewn(const ChipList& chips) {
  std::erase_if(_strewn, [&chips](const auto& strewn) {
    return std::ranges::find(chips, strewn.first) == chips.end();
  });
  const Vec2 centre = _mover.PositionOf(_place);
  const Vec2 half = _place.Size() * 0.5;
  const double scale = std::min(_place.Get("chipScale").AsDouble(), 1.0);
  std::vector<ChipPose> poses;
  for (size_t i = 0; i < chips.size(); ++i) {
    auto [at, fresh] = _strewn.try_emplace(chips[i]);
    // The scene's area counts from the spot's top left corner, downward.
    if (fresh) {
      at->second = {
          Random::Range(_place.Get("strewLeft").AsDouble(), _place.Get("strewRight").AsDouble()) -
              half.x,
          half.y - Random::Range(_place.Get("strewTop").AsDouble(),
                                 _place.Get("strewBottom").AsDouble())};
    }
    // The later a chip came, the more it covers.
    poses.push_back({.at = centre + at->second,
                     .scale = scale,
                     .layer = -centre.y + 0.01 * static_cast<double>(i)});
  }
  return poses;
}

double BetSpot::Relay(double delay, const std::optional<FlightPace>& own, bool sounds,
                      bool shiftsAside) {
  ChipList all = _stake;
  Append(all, _paid);
  const std::vector<ChipPose> poses = Poses();
  // At a pace of its own, only chips coming in keep it: those that lie here already shift together.
  ChipList moving, shifting;
  std::vector<ChipPose> to, shiftTo;
  // Chips that lay here already and only make room for those coming in are not heard.
  std::set<const ChipItem*> makingRoom;
  for (size_t i = 0; i < all.size() && i < poses.size(); ++i) {
    const auto last = _poses.find(all[i]);
    if (last != _poses.end() && last->second == poses[i]) continue;
    const bool shifts = (own || shiftsAside) && last != _poses.end();
    if (last != _poses.end()) makingRoom.insert(all[i]);
    _poses[all[i]] = poses[i];
    (shifts ? shifting : moving).push_back(all[i]);
    (shifts ? shiftTo : to).push_back(poses[i]);
  }
  FlightPace flight = own.value_or(FlightPace{});
  flight.sounds = flight.sounds && sounds;
  double time = 0;
  if (_lateBy.empty()) {
    time = _mover.FlyTo(moving, to, delay, flight, makingRoom);
  } else {
    // Stacks laid one after another, or together: each sets off at its own time, its chips
    // taking their turns among themselves.
    std::map<std::pair<double, int>, std::pair<ChipList, std::vector<ChipPose>>> byLateness;
    for (size_t i = 0; i < moving.size(); ++i) {
      const auto late = _lateBy.find(moving[i]);
      const auto stack = _ownStack.find(moving[i]);
      auto& [chips, poses] = byLateness[{late == _lateBy.end() ? 0 : late->second,
                                         stack == _ownStack.end() ? -1 : stack->second}];
      chips.push_back(moving[i]);
      poses.push_back(to[i]);
    }
    _lateBy.clear();
    _ownStack.clear();
    for (const auto& [when, group] : byLateness) {
      time = std::max(
          time, _mover.FlyTo(group.first, group.second, delay + when.first, flight, makingRoom));
    }
  }
  if (!shifting.empty()) {
    FlightPace together = flight;
    together.between = 0;
    together.sounds = together.sounds && together.throttled;
    _mover.FlyTo(shifting, shiftTo, delay, together, makingRoom);
  }
  RideCrown(poses, delay, flight);
  ShowPileHeight(poses);
  return time;
}

double BetSpot::Largest(const std::vector<size_t>& heights) const {
  // A slot with its caption above its chips draws them smaller, so that they stand below it.
  const double scale = _place.Get("chipScale").AsDouble();
  const double largest = scale > 0 ? scale : 1;
  const double room = _place.Get("pileRoom").AsDouble();
  if (room <= 0 || heights.empty()) return largest;
  return std::min(largest, room / ChipMover::StackHeight(std::ranges::max(heights)));
}

void BetSpot::ShowPileHeight(const std::vector<ChipPose>& poses) {
  // Strewn chips may lie anywhere in their area, so it stands as tall as that area reaches.
  if (_place.Get("strewsChips").AsBool()) {
    const double reach = _place.Get("strewBottom").AsDouble() - _place.Get("strewTop").AsDouble() +
                         ChipMover::CHIP_SIZE * std::min(_place.Get("chipScale").AsDouble(), 1.0);
    _place.Set("pileHeight", poses.empty() ? 0.0 : reach);
    return;
  }
  // The scene's places count upward.
  double foot = std::numeric_limits<double>::max(), top = -foot;
  for (const ChipPose& pose : poses) {
    const double half = ChipMover::CHIP_SIZE * pose.scale / 2;
    foot = std::min(foot, pose.at.y - half);
    top = std::max(top, pose.at.y + half);
  }
  _place.Set("pileHeight", poses.empty() ? 0.0 : top - foot);
}

}  // namespace quenby
