/*
 * Draws the Video Poker table and reports taps on it. The card controller builds the layouts of
 * hands and keeps one of them current; each layout attaches its numbered hands, and each hand
 * drives five card views. Deals and win or lose marks run as sequences that wait between cards,
 * with the waits scaled by the speed. The pay tables stand apart from the hands and are refreshed
 * through Update whenever the bet or the number of hands changes.
 */
#include "games/video_poker/video_poker_views.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/text/money_text.h"
#include "app/util/panel_anim.h"
#include "games/video_poker/video_poker_pay_table.h"

namespace quenby {
namespace {

// Lengths before scaling. Each is multiplied by _speed where it is used, so a larger value plays
// slower: at 0.5 the gap between dealt cards falls from 0.2 to 0.1.
constexpr double CARD_FLIP = 0.3;
constexpr double DEAL_GAP = 0.2;
constexpr double MARK_GAP = 0.1;
constexpr double RESULT_FADE = 0.45;

struct HandLook {
  PokerHandType handType;
  const char* name;  // On its pay rows.
  const char* tag;   // On a hand that made it.
  Color color;
};

constexpr Color Hex(int rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

// Best first, as the pay table.
constexpr std::array<HandLook, 9> LOOKS{{
    {PokerHandType::RoyalFlush, "Royal Flush", "Royal Flush", Hex(0xFFD65C)},
    {PokerHandType::StraightFlush, "Straight Flush", "Straight Flush", Hex(0xFF8A5C)},
    {PokerHandType::FourOfKind, "Four of a Kind", "Four Of Kind", Hex(0xFF6FA8)},
    {PokerHandType::FullHouse, "Full House", "Full House", Hex(0xC58BFF)},
    {PokerHandType::Flush, "Flush", "Flush", Hex(0x7FA8FF)},
    {PokerHandType::Straight, "Straight", "Straight", Hex(0x5CD6E6)},
    {PokerHandType::ThreeOfKind, "Three of a Kind", "Three Of Kind", Hex(0x6FE39A)},
    {PokerHandType::TwoPair, "Two Pair", "Two Pair", Hex(0xC8E66F)},
    {PokerHandType::OnePair, "Jacks or Better", "Jacks or better", Hex(0xFBF7EE)},
}};

// A super royal shares the look of the royal flush. A type that is not in the table, None among
// them, falls through to the last entry, so callers that care about None must test for it first.
// The reference points into a constant table and stays valid.
const HandLook& LookOf(PokerHandType handType) {
  if (handType == PokerHandType::SuperRoyal) handType = PokerHandType::RoyalFlush;
  const auto look = std::ranges::find(LOOKS, handType, &HandLook::handType);
  return look != LOOKS.end() ? *look : LOOKS.back();
}

}  // namespace

Color VideoPokerColor(PokerHandType handType) {
  return LookOf(handType).color;
}

std::string VideoPokerHandName(PokerHandType handType) {
  // None is caught here because LookOf would answer it with the tag of the last entry. ShowResult
  // in turn takes an empty name as the order to hide the tag.
  if (handType != PokerHandType::None) return LookOf(handType).tag;
  return "";
}

VideoPokerCardHand::VideoPokerCardHand(Node node) : BaseUiController(node) {
  for (int position = 0; position < CARDS; ++position) {
    _places[position] = Find("place" + std::to_string(position));
    _cards[position] = &CardView::Create(_places[position].Find("cardSlot"));
    _cards[position]->SetFlat(true);
    _holdMarks[position] = _places[position].Find("held");
    // Hands without hold buttons are allowed: they simply never report a tap. The handler is
    // looked up at the moment of the tap, so it may be set or replaced after construction.
    if (const Button tap{_places[position].FindOptional("hold" + std::to_string(position))}) {
      tap.OnClick(*this, [this, position] {
        if (_onTap) _onTap(position);
      });
    }
  }
  Reset();
}

void VideoPokerCardHand::SetSpeed(double speed) {
  // The base call comes first, since the loop below reads _speed and not the argument.
  BaseUiController::SetSpeed(speed);
  for (CardView* card : _cards) {
    card->SetSpeed(_speed);
    card->SetTimeFlipCard(_speed * CARD_FLIP);
  }
}

void VideoPokerCardHand::Reset() {
  // Sequences stop before the cards are reset, so that one waiting on this controller between two
  // cards cannot mark a card that is already plain again.
  StopSequences();
  for (int position = 0; position < CARDS; ++position) {
    _cards[position]->ResetCard();
    _holdMarks[position].SetActive(false);
  }
  SetEnableTouch(false);
  _result.SetActive(false);
}

void VideoPokerCardHand::ShowCard(int position, int id, bool willPlaySound) {
  // Positions run from 0 to 4; at() throws for any other. The id is set before the card turns, so
  // that it opens on the right face.
  CardView& card = *_cards.at(position);
  card.SetID(id);
  card.DoNormalEffect(false);
  card.ShowCard(true, willPlaySound);
}

void VideoPokerCardHand::HideCard(int position) {
  _cards.at(position)->ResetCard();
}

// With positions 0 and 3 held, the cards at 1, 2 and 4 are reset. It reads the marks, so they must
// still be set when this runs.
void VideoPokerCardHand::FoldUnheld() {
  for (int position = 0; position < CARDS; ++position) {
    if (!IsHeld(position)) HideCard(position);
  }
}

bool VideoPokerCardHand::IsHeld(int position) const {
  // The mark's active state is the only record of a hold. Hiding a mark for looks alone would also
  // release the card.
  return _holdMarks.at(position).IsActive();
}

void VideoPokerCardHand::SetHeld(int position, bool held) {
  _holdMarks.at(position).SetActive(held);
}

// In ascending order, so holds on the fourth and first cards give {0, 3}, whatever the order of
// the taps.
std::vector<int> VideoPokerCardHand::HeldPositions() const {
  std::vector<int> held;
  for (int position = 0; position < CARDS; ++position) {
    if (IsHeld(position)) held.push_back(position);
  }
  return held;
}

void VideoPokerCardHand::SetEnableTouch(bool active) {
  for (int position = 0; position < CARDS; ++position) SetEnableTouchAt(position, active);
}

void VideoPokerCardHand::SetEnableTouchAt(int position, bool active) {
  if (const Node tap = _places.at(position).FindOptional("hold" + std::to_string(position))) {
    tap.SetEnabled(active);
  }
}

// The cards grey a tenth apart; what follows takes its own beat after the last.
Sequence VideoPokerCardHand::ShowLose() {
  for (CardView* card : _cards) {
    // No wait before the first card, so five cards take four gaps: 0.4 in all at a speed of 1.
    if (card != _cards.front()) co_await Wait(MARK_GAP * _speed);
    card->DoBlackoutEffect(true);
  }
}

// The cards that make the hand light and the others grey, a tenth apart.
Sequence VideoPokerCardHand::ShowWin(CardIds highlighted) {
  // The list is taken by value because the sequence outlives the call and uses the list up as it
  // goes.
  for (CardView* card : _cards) {
    if (card != _cards.front()) co_await Wait(MARK_GAP * _speed);
    const auto lit = std::ranges::find(highlighted, card->ID());
    if (lit != highlighted.end()) {
      // A matched id is struck off, so each entry lights at most one card. For {12, 25} on the
      // cards 12, 7, 25, 9, 30, the first and third light and the rest grey.
      highlighted.erase(lit);
      card->DoHightLightEffect(true);
    } else {
      card->DoBlackoutEffect(true);
    }
  }
}

void VideoPokerCardHand::ShowResult(const std::string& name, PokerHandType handType, Decimal win) {
  if (name.empty()) return _result.SetActive(false);
  _result.Set("tone", VideoPokerColor(handType));
  _rankText.SetText(name);
  _winText.SetText(Utility::ConvertToKM(win));
  _result.SetActive(true);
  // Made transparent first, so the fade always starts from nothing, even when the tag was already
  // showing.
  _result.SetAlpha(0);
  Fade(_result, 1, RESULT_FADE * _speed);
}

// The node must contain hand0 up to handCount - 1. At least one hand is needed, since Main() takes
// the front of the list unchecked.
VideoPokerHandsController::VideoPokerHandsController(Node node, int handCount)
    : BaseUiController(node) {
  for (int index = 0; index < handCount; ++index) {
    _hands.push_back(&Find("hand" + std::to_string(index)).Attach<VideoPokerCardHand>());
  }
}

void VideoPokerHandsController::SetSpeed(double speed) {
  BaseUiController::SetSpeed(speed);
  for (VideoPokerCardHand* hand : _hands) hand->SetSpeed(speed);
}

void VideoPokerHandsController::Reset() {
  // Halts a deal running on this controller before the hands are cleared, or its next card would
  // land on a fresh table.
  StopSequences();
  for (VideoPokerCardHand* hand : _hands) hand->Reset();
}

// Each card can be held as soon as it is dealt.
Sequence VideoPokerHandsController::ResetStartGame(CardIds dealt) {
  for (int position = 0; position < VideoPokerCardHand::CARDS; ++position) {
    Main().ShowCard(position, dealt.at(position));
    Main().SetEnableTouchAt(position, true);
    // The old mark is cleared before the wait, in the same step that enables the tap. Clearing it
    // later could wipe a hold the player makes while the other cards are still coming.
    Main().SetHeld(position, false);
    if (position + 1 < VideoPokerCardHand::CARDS) co_await Wait(DEAL_GAP * _speed);
  }
}

void VideoPokerHandsController::TriggerShowCardAtIndex(int position, int id, bool willShow) {
  // Starts at 1 to skip the hand held on, so with a single hand this does nothing. The copies turn
  // without sound.
  for (size_t index = 1; index < _hands.size(); ++index) {
    if (willShow) {
      _hands[index]->ShowCard(position, id, false);
    } else {
      _hands[index]->HideCard(position);
    }
  }
}

namespace {

// Matched by index with VIDEO_POKER_HAND_COUNTS: index 2 is "fiveHands" and 5. A change to one
// list needs the same change in the other.
constexpr std::array<const char*, VIDEO_POKER_HAND_COUNTS.size()> LAYOUTS{"oneHand", "threeHands",
                                                                          "fiveHands", "tenHands"};

}  // namespace

VideoPokerCardController::VideoPokerCardController(Node scene)
    : BaseUiController(scene.Find("oneHand").Parent()) {
  // Gives _current a layout at once, since Current() dereferences it without a test.
  SetHandController(1);
}

// A layout of several hands is made when it is chosen and let go when another is: most players
// keep to one, and ten hands hold more than the rest of the table.
VideoPokerHandsController& VideoPokerCardController::Layout(size_t index) {
  if (!_layouts[index]) {
    Node hands = Find(LAYOUTS[index]);
    // The single hand is already in the scene. The others are created from a template, and only
    // those are noted in _made, which is what spares the single hand when layouts are let go.
    if (index > 0) {
      hands = Find<Template>(std::string(LAYOUTS[index]) + "Layout").Create(hands);
      _made[index] = hands;
    }
    _layouts[index] = &hands.Attach<VideoPokerHandsController>(VIDEO_POKER_HAND_COUNTS[index]);
    // A layout made late catches up with the speed and tap handler given earlier, which reached
    // only the layouts that existed then.
    if (_speedSet) _layouts[index]->SetSpeed(_speed);
    _layouts[index]->Main().OnTap(_onTap);
  }
  return *_layouts[index];
}

void VideoPokerCardController::SetSpeed(double speed) {
  BaseUiController::SetSpeed(speed);
  _speedSet = true;
  for (const Ref<VideoPokerHandsController>& layout : _layouts) {
    if (layout) layout->SetSpeed(speed);
  }
}

void VideoPokerCardController::OnTap(const std::function<void(int)>& handler) {
  _onTap = handler;
  for (const Ref<VideoPokerHandsController>& layout : _layouts) {
    if (layout) layout->Main().OnTap(handler);
  }
}

// handCount must be one of VIDEO_POKER_HAND_COUNTS, as any other number hides every layout and
// chooses none. References taken from Current() to a layout of several hands end when a different
// count is chosen.
void VideoPokerCardController::SetHandController(int handCount) {
  for (size_t index = 0; index < _layouts.size(); ++index) {
    const bool chosen = VIDEO_POKER_HAND_COUNTS[index] == handCount;
    if (chosen) {
      _current = &Layout(index);
    } else if (_made[index]) {
      // Both records are emptied, so the node is destroyed once and Layout() builds afresh the
      // next time this count is chosen.
      std::exchange(_made[index], {}).Destroy();
      _layouts[index] = {};
    }
    Find(LAYOUTS[index]).SetActive(chosen);
  }
}

VideoPokerPayTables::VideoPokerPayTables(Node scene) : BaseUiController(scene.Find("payList")) {
  _overlay = scene.Find("seePaysOverlay");
  _columnTables = {scene.Find("oneHand").Find("payTable"), _overlay.Find("payTable")};
  Value::List rows;
  for (const VideoPokerPayRow& row : VIDEO_POKER_PAYS) {
    Value::List pays;
    for (int credits = 1; credits <= VIDEO_POKER_MAX_CREDITS; ++credits) {
      // Shows the whole pay for the stake, not the rate: a rate of 4 at 3 credits reads 12. The
      // rate is asked for anew in each column because it may depend on the credits.
      pays.emplace_back(std::to_string(VideoPokerPayoutRate(row, credits) * credits));
    }
    rows.emplace_back(Value::Map{{"name", LookOf(row.handType).name},
                                 {"tone", LookOf(row.handType).color},
                                 {"pays", std::move(pays)}});
  }
  // Must precede the move below, which takes the rows away.
  _columnTables[0].Set("rows", rows);
  _overlayRows = std::move(rows);
  Button(_overlay.Find("hidePays")).OnClick(*this, [this] { ShowOverlay(false); });
  _overlay.SetActive(false);
}

void VideoPokerPayTables::Update(int creditCount, int handCount) {
  for (const Node& table : _columnTables) table.Set("column", creditCount);
  const bool isFirst = _multiHandPays.empty();
  if (isFirst) {
    Value::List rows;
    for (const VideoPokerPayRow& row : VIDEO_POKER_PAYS) {
      rows.emplace_back(
          Value::Map{{"name", LookOf(row.handType).name}, {"tone", LookOf(row.handType).color}});
    }
    // The rows are set before the search for pay0, pay1 and so on, one for each row.
    GetNode().Set("rows", rows);
    for (size_t index = 0; index < VIDEO_POKER_PAYS.size(); ++index) {
      _multiHandPays.push_back(
          std::make_unique<MoneyRunAnimation>(Find("pay" + std::to_string(index))));
    }
  }
  SetActive(handCount > 1);
  for (size_t index = 0; index < VIDEO_POKER_PAYS.size(); ++index) {
    const VideoPokerPayRow& row = VIDEO_POKER_PAYS[index];
    // The pay of one hand at this bet; the number of hands does not enter into it. The first
    // amounts are set outright, as there is no earlier bet to count from.
    const Decimal pay = VideoPokerPayoutRate(row, creditCount) * creditCount;
    isFirst ? _multiHandPays[index]->UpdateMoneyNoAnim(pay)
            : _multiHandPays[index]->UpdateMoneyValue(pay);
  }
  HideOverlay();
}

// It springs open and fades away as the other panels do.
void VideoPokerPayTables::ShowOverlay(bool active) {
  // A repeated request is dropped, so the animation does not start over.
  if (active == _isOverlayShown) return;
  _isOverlayShown = active;
  if (!active) return Utility::AnimHide(*this, _overlay);
  // The exchange leaves the list empty, so the table is filled only on the first opening.
  if (!_overlayRows.empty()) _columnTables[1].Set("rows", std::exchange(_overlayRows, {}));
  Utility::AnimShow(*this, _overlay);
}

void VideoPokerPayTables::HideOverlay() {
  // The flag is cleared along with the node, or the next ShowOverlay(true) would be taken for a
  // repeat and ignored.
  _isOverlayShown = false;
  _overlay.SetActive(false);
}

}  // namespace quenby
