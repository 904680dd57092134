/*
 * Turns the ranks of many games into a caption on one label. The Show methods end in ShowCustom,
 * which asks whether names are wanted, writes the text through ShowText and then fades or slides
 * the label in; only baccarat points skip the motion. `_isUnnamed` and `_isDimmed` carry over
 * between calls, and ShowText clears both. Statistics are reported whether or not the name may be
 * shown.
 */
#include "app/widgets/hand_rank_item.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "app/ports/stats_port.h"
#include "app/text/hand_text.h"
#include "cards/blackjack/ban_luck_hand_info.h"
#include "cards/blackjack/blackjack_hand_ranker.h"
#include "cards/blackjack/blackjack_side_bets.h"
#include "cards/flush_rush_win_type.h"
#include "cards/high_card_flush_hand_ranker.h"

namespace quenby {
namespace {

// How long a label takes to grey with its hand, or to come back.
constexpr double DIM_TIME = 0.25;

// By the hundreds of the hand's value.
using FourCardNames = std::array<const char*, 8>;
// The two games rank the middle hands differently: a value of 317 gives index 3, which is a
// Straight here but Three of Kind in the Pineapple table.
constexpr FourCardNames CRAZY_FOUR_NAMES{"High card",      "One Pair",    "Two Pair",
                                         "Straight",       "Flush",       "Three of Kind",
                                         "Straight Flush", "Four of Kind"};
constexpr FourCardNames PINEAPPLE_NAMES{"High card", "One Pair", "Two Pair",       "Three of Kind",
                                        "Flush",     "Straight", "Straight Flush", "Four of Kind"};

// Indexed by the numeric value of the win type, so the order must match that enum.
constexpr std::array ACE_PLUS_NAMES{"AAA", "AAT", "AAx", "ATT", "ATx", "Axx", "No Ace"};

// The other Ban Luck hands go by their points.
constexpr struct {
  BLHandRank rank;
  const char* name;
  // Left empty for a hand that is named but not counted.
  std::optional<NamedHand> countsAs;
} BAN_LUCK_NAMES[] = {
    {BLHandRank::Bust, "Busted", NamedHand::Busted},
    {BLHandRank::FreeHand, "FreeHand", std::nullopt},
    {BLHandRank::FiveDragon, "Five Dragon", NamedHand::FiveDragon},
    {BLHandRank::BanLuck, "Ban Luck", NamedHand::BanLuck},
    {BLHandRank::BanBan, "Ban Ban", NamedHand::BanBan},
};

const char* NameOf(const CardHand& hand, const FourCardNames& names) {
  // The clamp keeps an unexpected value inside the table: 850 gives 8, which is cut to 7, the last
  // name.
  return names[std::clamp<int>(hand.HandRank() / 100, 0, names.size() - 1)];
}

}  // namespace

void HandRankItem::ShowCustom(std::string_view customRank, double lifeTime) {
  if (!IsNaming()) return Unname();
  // Read before ShowText, which activates the label and would make this true every time.
  const bool wasShown = IsActive();
  ShowText(customRank);
  const Node& label = GetNode();
  if (_fadeInTime) {
    label.SetOffset(_endOffset);
    // A label renamed in place while visible keeps its present alpha, so a fade under way carries
    // on from there.
    if (!_writesInPlace || !wasShown) label.SetAlpha(0);
    Fade(label, 1, *_fadeInTime * _speed);
  } else {
    label.SetOffset(_endOffset +
                    Vec2{label.Get("slideX").AsDouble(), label.Get("slideY").AsDouble()});
    Shift(label, _endOffset, 0.75 * _speed).SetEase(Ease::OutBack);
  }
  // Not scaled by `_speed`. ShowText has already stopped the timer of the previous name, so that
  // one cannot hide this name early.
  if (lifeTime > 0) _autoHide = AfterIdle(lifeTime, [this] { Dissmiss(); });
}

void HandRankItem::FadeOut() {
  if (!IsActive()) return;
  // The label's own fade-out time wins, then its fade-in time; a label with neither hides at once.
  const std::optional<double> time = _fadeOutTime ? _fadeOutTime : _fadeInTime;
  if (!time) return Dissmiss();
  Fade(GetNode(), 0, *time * _speed).Then([this] { Dissmiss(); });
}

void HandRankItem::FadeBackIn() {
  if (!IsNamed()) return;
  SetActive(true);
  Fade(GetNode(), 1, _fadeOutTime.value_or(_fadeInTime.value_or(0)) * _speed);
}

void HandRankItem::ShowPokerHandRank(const CardHand& rank, bool isThreeCard) {
  ShowCustom(Utility::GetRankStringFromInt(rank.HandRank(), !isThreeCard));
}

void HandRankItem::ShowCrazyFourPokerRank(const CardHand& hand) {
  ShowCustom(NameOf(hand, CRAZY_FOUR_NAMES));
}

void HandRankItem::ShowNoFlopPineappleRank(const CardHand& hand) {
  ShowCustom(NameOf(hand, PINEAPPLE_NAMES));
}

void HandRankItem::ShowHighCardFlushRank(const HighCardFlushCardHand& hand) {
  ShowHighCardFlushRank(static_cast<int>(hand.HighestFlush().size()));
}

void HandRankItem::ShowHighCardFlushRank(int count) {
  ShowCustom(std::to_string(count) + " cards flush");
}

void HandRankItem::ShowHighCardFlushStraightFlushHand(int count) {
  ShowCustom(std::to_string(count) + " cards straight flush");
}

void HandRankItem::ShowFlushRushRank(MisStudFlushRushWinType winType, int count) {
  using enum MisStudFlushRushWinType;
  // Relies on each group of win types running down from seven cards in consecutive values: two
  // places after StraightFlush7 gives 7 - 2, a straight flush of 5 cards.
  const auto cardsFrom = [winType](MisStudFlushRushWinType ofSeven) {
    return 7 - (static_cast<int>(winType) - static_cast<int>(ofSeven));
  };
  // The comparisons need the enum ordered as straight flushes, then flushes, then Lose. Only from
  // Lose on is `count` used.
  if (winType < Flush7) return ShowHighCardFlushStraightFlushHand(cardsFrom(StraightFlush7));
  if (winType < Lose) return ShowHighCardFlushRank(cardsFrom(Flush7));
  count == 1 ? ShowCustom("1 card flush") : ShowHighCardFlushRank(count);
}

void HandRankItem::ShowBlackjackRank(const BlackjackHandRank& rank, bool isUser, GameType gameType,
                                     bool isForceShowPoint) {
  // Settled before the points are looked at, so a blackjack is not shown as a number.
  if (rank.isBlackjack) {
    ShowBlackjackString();
    if (isUser) StatsPort::Get().ReportNamedHand(gameType, NamedHand::Blackjack);
    return;
  }
  // 22 points read "Bust", or "22" when points are forced; the player's bust is counted in both
  // cases.
  const bool isBust = rank.point > 21;
  ShowCustom(isBust && !isForceShowPoint ? "Bust" : std::to_string(rank.point));
  if (isBust && isUser) StatsPort::Get().ReportNamedHand(gameType, NamedHand::Busted);
}

void HandRankItem::ShowThreeCardBlackjackAcePlusWinType(ThreeCardBlackjackAcePlusWinType winType) {
  const int outcome = static_cast<int>(winType);
  // `at` throws for a value outside the table, before anything is reported.
  ShowCustom(ACE_PLUS_NAMES.at(outcome));
  StatsPort::Get().ReportAcePlus(outcome);
}

void HandRankItem::ShowBanLuckRank(const BanLuckHandInfo& handInfo) {
  for (const auto& [rank, name, countsAs] : BAN_LUCK_NAMES) {
    if (rank != handInfo.handRank) continue;
    if (countsAs) StatsPort::Get().ReportNamedHand(GameType::BAN_LUCK, *countsAs);
    return ShowCustom(name);
  }
  ShowCustom(std::to_string(handInfo.point));
}

void HandRankItem::ShowBaccaratHankRank(int point) {
  // Bypasses ShowCustom, so the check for naming has to be repeated here.
  if (!IsNaming()) return Unname();
  ShowText(std::to_string(point));
}

void HandRankItem::DoBlackOut(bool isAnim) {
  constexpr double GREY = 111.0 / 255;
  constexpr Color DIMMED{GREY, GREY, GREY, 1};
  // Greying also activates the label, so without this check it would bring up a name that is being
  // held back.
  if (!IsNamed()) return;
  _isDimmed = true;
  GetNode().BringToFront();
  SetActive(true);
  if (!isAnim) return GetNode().SetColor(DIMMED);
  Tint(GetNode(), DIMMED, DIM_TIME * _speed);
}

void HandRankItem::DoNormal() {
  // Does nothing unless the label was greyed, so it may be called for every hand; clearing the
  // flag makes a second call harmless.
  if (!std::exchange(_isDimmed, false)) return;
  Tint(GetNode(), Color::White(), DIM_TIME * _speed);
}

void HandRankItem::Unname() {
  // Remembered so that FadeBackIn and DoBlackOut keep the label hidden even if naming is turned on
  // again, until ShowText writes a new name.
  _isUnnamed = true;
  Dissmiss();
}

void HandRankItem::ShowText(std::string_view text) {
  _isUnnamed = false;
  _autoHide.Stop();
  // Set at once rather than tinted, so a new name does not start out grey.
  if (std::exchange(_isDimmed, false)) GetNode().SetColor(Color::White());
  Text(GetNode()).SetText(text);
  SetActive(true);
}

}  // namespace quenby
