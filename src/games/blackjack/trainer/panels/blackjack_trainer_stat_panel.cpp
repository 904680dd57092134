/*
 * Lists a reporter's tallies as counts and shares, for the statistics panel and for the result of
 * a drill. Both go through ShowResult: the first when it is shown or its period changes, the
 * second from the callback of its showing animation.
 */
#include "games/blackjack/trainer/panels/blackjack_trainer_stat_panel.h"

#include "app/util/panel_anim.h"

namespace quenby {

void BlackjackTrainerStatResult::ShowResult(const BlackjackTrainerStatReporter& stats) {
  using enum StatRow::Kind;
  using enum BlackjackAction;
  using enum BlackjackTrainerPlayerHandKind;
  const int64_t hands = stats.GetTotalHand();
  StatRows rows{{Number, "Hand played: ", hands},
                {Ratio, "Accuracy: ", stats.GetTotalCorrect(), hands}};
  // Adds two rows with different totals. With 40 hands, 10 of them hard and 8 of those correct,
  // they are 10 of 40 and 8 of 10.
  const auto addRows = [&](const std::string& label, const std::string& name, auto tally) {
    rows.push_back({Ratio, label, tally.total, hands});
    rows.push_back({Ratio, name + " Accuracy: ", tally.correct, tally.total});
  };
  for (const auto& [kind, name] : {std::pair(Hard, "Hard"), {Soft, "Soft"}, {Pair, "Pair"}}) {
    addRows(std::string(name) + " hand: ", name, stats.Of(kind));
  }
  for (const BlackjackAction action : {Hit, Stand, Double, Split, Surrender}) {
    const std::string name = BlackjackTrainerServer::GetActionString(action);
    addRows("Total " + name + ": ", name, stats.Of(action));
  }
  // The trainer takes a share of no hands as nothing, and writes it like any other share.
  for (StatRow& row : rows) row.noTotalIsZeroShare = true;
  _list.CountUp(rows);
  GetNode().Set("accuracy", stats.GetAccuracy());
  GetNode().Set("correct", stats.GetTotalCorrect());
  GetNode().Set("wrong", stats.GetTotalWrong());
}

// The controller is kept by reference and read at each update, so it must outlive the panel.
BlackjackTrainerStatPanel::BlackjackTrainerStatPanel(
    Node node, const BlackjackTrainerStatsController& statController)
    : TrainerPanel(node), _statController(statController) {
  _period.OnChanged(*this, [this](int) { UpdateData(); });
  OnTap(*this, "close", [this] { Dismiss(); });
}

void BlackjackTrainerStatPanel::Show() {
  TrainerPanel::Show();
  // Comes after the base Show, as the result's node must be on screen to be filled.
  UpdateData();
}

void BlackjackTrainerStatPanel::UpdateData() {
  // The first period is the current session; any other index gives the all-time figures.
  _statResult.ShowResult(_period.Index() == 0 ? _statController.GetCurrentSession()
                                              : _statController.GetAllTimeStat());
}

BlackjackTrainerDrillResultPanel::BlackjackTrainerDrillResultPanel(Node node,
                                                                   std::function<void()> onDismiss)
    : View(node) {
  OnTap(*this, "close", [this, onDismiss] {
    Utility::AnimHide(*this);
    onDismiss();
  });
}

void BlackjackTrainerDrillResultPanel::Show(const BlackjackTrainerStatReporter& stats) {
  // The figures count up once the panel stands.
  Utility::AnimShow(*this, GetNode(), [this, stats] { _statResult.ShowResult(stats); });
}

}  // namespace quenby
