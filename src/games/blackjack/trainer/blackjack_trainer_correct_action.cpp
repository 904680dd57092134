/*
 * Turns a strategy chart from text into a table of actions and back, and looks up the action for a
 * hand. Parse and ToText walk the same SECTIONS in the same order, a heading and then one row per
 * key, so a change to either layout must be made in both. The table is keyed by hand kind, player
 * key and dealer key; a key that was never set reads as None.
 */
#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"

#include <algorithm>
#include <vector>

#include "cards/blackjack/blackjack_hand_ranker.h"
#include "engine/core/log.h"

namespace quenby {
namespace {

using Chart = BlackjackTrainerCorrectAction;
using namespace BlackjackHandRanker;

// In the order of the actions.
constexpr std::array<std::string_view, 9> CODES{"P", "H", "S", "DH", "DS", "RH", "RP", "RS", ""};

// Keeps empty pieces, so "a,,b" cut at the comma gives three and an empty text gives one. The
// pieces point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    std::string_view piece = text.substr(start, end - start);
    if (piece.ends_with('\r')) piece.remove_suffix(1);
    pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

int KeyOfCard(int card) {
  return IsAceCard(card) ? Chart::ACE_KEY : GetPointOfCard(card);
}

std::string CardLabel(int key) {
  return key == Chart::ACE_KEY ? "A" : std::to_string(key);
}

std::string RowLabel(Chart::HandKind kind, int key) {
  if (kind == Chart::HandKind::Pair) return CardLabel(key) + "," + CardLabel(key);
  return std::to_string(key);
}

}  // namespace

std::optional<Chart> Chart::Parse(std::string_view text) {
  // Text without a line feed is cut at its carriage returns; otherwise Split drops a carriage
  // return left at a line's end.
  const auto lines = Split(text, text.find('\n') == text.npos ? '\r' : '\n');
  Chart chart;
  size_t next = 1;  // After the title.
  for (const Section& section : SECTIONS) {
    ++next;  // Its heading.
    for (int key = section.firstKey; key <= section.lastKey; ++key) {
      if (next >= lines.size()) return std::nullopt;
      const auto cells = Split(lines[next++], '\t');
      // The first cell is the row's label, so the action against a dealer's 2 is in cells[1] and
      // the last, for ACE_KEY, in cells[ACE_KEY - 1]. A shorter row fails the whole chart.
      if (cells.size() < ACE_KEY) return std::nullopt;
      for (int dealer = FIRST_DEALER_KEY; dealer <= ACE_KEY; ++dealer) {
        chart.SetAction(section.kind, key, dealer, GetActionFromString(cells[dealer - 1]));
      }
    }
  }
  return chart;
}

std::string Chart::ToText(std::string_view title) const {
  std::string text = std::string(title) + "\n";
  const auto addLine = [&](std::string_view label, auto cellOf) {
    text += label;
    for (int dealer = FIRST_DEALER_KEY; dealer <= ACE_KEY; ++dealer) {
      text += '\t';
      text += cellOf(dealer);
    }
    text += '\n';
  };
  for (const Section& section : SECTIONS) {
    addLine(section.heading, CardLabel);
    for (int key = section.firstKey; key <= section.lastKey; ++key) {
      addLine(RowLabel(section.kind, key), [&](int dealer) {
        return CODES[static_cast<int>(GetAction(section.kind, key, dealer))];
      });
    }
  }
  return text;
}

Chart::Action Chart::GetActionFromString(std::string_view input) {
  const auto position = std::ranges::find(CODES, input) - CODES.begin();
  return std::min(static_cast<Action>(position), Action::SurrenderStand);
}

// Points are compared, not ranks, so unlike cards of equal points are a pair too.
bool Chart::CheckCanSplit(const CardIds& listCard) {
  return listCard.size() == 2 && GetPointOfCard(listCard[0]) == GetPointOfCard(listCard[1]);
}

Chart::Action Chart::GetAction(HandKind handKind, int userRank, int dealerRank) const {
  const auto cell = _listCorrectAction.find({handKind, userRank, dealerRank});
  return cell == _listCorrectAction.end() ? Action::None : cell->second;
}

Chart::Action Chart::GetAction(const CardIds& listUserCard, int dealerCard) const {
  const int dealerKey = KeyOfCard(dealerCard);
  // Pairs are looked up before totals: two eights use the Pair row 8, not Hard 16.
  if (CheckCanSplit(listUserCard)) {
    return GetAction(HandKind::Pair, KeyOfCard(listUserCard[0]), dealerKey);
  }
  const int total = GetHandInfo(listUserCard).point;
  if (IsSoft(listUserCard)) return GetAction(HandKind::Soft, total, dealerKey);
  Log::Info("Get action: Hard " + std::to_string(total) + " : " + std::to_string(dealerKey));
  return GetAction(HandKind::Hard, total, dealerKey);
}

void Chart::SetAction(HandKind handKind, int userRank, int dealerRank, Action action) {
  _listCorrectAction[{handKind, userRank, dealerRank}] = action;
}

}  // namespace quenby
