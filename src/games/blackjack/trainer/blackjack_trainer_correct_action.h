// One basic-strategy chart: the correct play for each hand against each up card.
//
// As text it is a title line and then three sections, hard, soft and pairs, each a heading line and
// its rows. A row is a label and ten tab-separated codes, for the dealer's two up to the ace.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "cards/card.h"

namespace quenby {

// A name of two words is the first play where it is offered, and otherwise the second.
enum class BlackjackTrainerAction {
  Split,
  Hit,
  Stand,
  DoubleHit,
  DoubleStand,
  SurrenderHit,
  SurrenderSplit,
  SurrenderStand,
  None,
};

enum class BlackjackTrainerPlayerHandKind { Hard, Soft, Pair };

class BlackjackTrainerCorrectAction {
 public:
  using Action = BlackjackTrainerAction;
  using HandKind = BlackjackTrainerPlayerHandKind;

  // A player key is the hand's total or, for a pair, the point of one of its cards. A dealer key is
  // the point of the up card. Either way an ace is 11.
  static constexpr int ACE_KEY = 11;
  static constexpr int FIRST_DEALER_KEY = 2;
  struct Section {
    HandKind kind;
    std::string_view heading;
    int firstKey;
    int lastKey;
  };
  static constexpr std::array<Section, 3> SECTIONS{{{HandKind::Hard, "Hard", 5, 21},
                                                    {HandKind::Soft, "Soft", 13, 21},
                                                    {HandKind::Pair, "Pair", 2, ACE_KEY}}};

  // Takes any line ends. Nothing when a row or a cell is missing.
  static std::optional<BlackjackTrainerCorrectAction> Parse(std::string_view text);
  std::string ToText(std::string_view title) const;

  // "H", "S", "P", "DH", "DS", "RH" or "RP"; any other code is SurrenderStand, written "RS".
  static Action GetActionFromString(std::string_view input);

  // Any two cards of equal points are a pair here, a ten and a king too.
  static bool CheckCanSplit(const CardIds& listCard);

  // None for what the chart has no cell for, such as a busted hand.
  Action GetAction(HandKind handKind, int userRank, int dealerRank) const;
  Action GetAction(const CardIds& listUserCard, int dealerCard) const;
  void SetAction(HandKind handKind, int userRank, int dealerRank, Action action);

 private:
  std::map<std::tuple<HandKind, int, int>, Action> _listCorrectAction;
};

}  // namespace quenby
