/*
 * Keeps one set of rules in step with its lists, the stored settings and the strategy grids. The
 * rules load in the constructor, change by a pick or through SetRules, and are saved on closing
 * into practice and on destruction. UpdateTable fills the grids over several frames, as a Sequence
 * held in _filling.
 */
#include "games/blackjack/trainer/panels/blackjack_trainer_setting_panel.h"

#include "app/dialogs/dialog_manager.h"
#include "app/info/loading_spinner.h"
#include "app/store/my_player_data_saver.h"

namespace quenby {

using namespace PlayerPrefKey;

BlackjackTrainerSettingPanel::BlackjackTrainerSettingPanel(
    Node node, BlackjackTrainerCorrectActionHolder& actionHolder,
    std::function<void()> showPractice)
    : TrainerPanel(node), _actionHolder(actionHolder), _selectors(Find("ruleLists"), [this] {
        _rules = _selectors.Rules();
        // A hidden chart is filled when it is shown: its hundreds of cells wait until then. One
        // still being filled for the first time takes the rules as it comes to them.
        if (IsActive() && _isInited) UpdateTable();
      }) {
  InitDataFromLocalSave();
  OnTap(*this, "close", [this, showPractice] {
    Dismiss();
    // After a plain Show, the rules wait for the destructor to save them.
    if (!_isFromPractice) return;
    SaveSetting();
    showPractice();
  });
}

BlackjackTrainerSettingPanel::~BlackjackTrainerSettingPanel() {
  SaveSetting();
}

void BlackjackTrainerSettingPanel::Show() {
  _isFromPractice = false;
  TrainerPanel::Show();
  UpdateTable();
}

void BlackjackTrainerSettingPanel::Dismiss() {
  // A first filling cut short starts again at the next show.
  if (!_isInited) LoadingSpinner::Hide();
  TrainerPanel::Dismiss();
}

// The rules go in before Show, which starts the filling from them. The flag goes last, since Show
// clears it.
void BlackjackTrainerSettingPanel::ShowFromPracticeSettingPanel(
    const BlackjackTrainerRules& rules) {
  SetRules(rules);
  Show();
  _isFromPractice = true;
}

void BlackjackTrainerSettingPanel::SetRules(const BlackjackTrainerRules& rules) {
  _selectors.SetRules(rules);
  // Read back from the lists, which may hold fewer decks than asked for: 8 becomes 4.
  _rules = _selectors.Rules();
}

void BlackjackTrainerSettingPanel::InitDataFromLocalSave() {
  using namespace MyPlayerDataSaver;
  constexpr BlackjackTrainerRules COMMON = TrainerRuleSelectors::COMMON;
  // Goes through SetRules so that the lists and _rules agree from the start.
  SetRules(
      {.deck = GetInt(BlackjackTrainerDecksSetting, COMMON.deck),
       .hit17 = GetBool(BlackjackTrainerHit17Setting, COMMON.hit17),
       .allowDouble = GetBool(BlackjackTrainerDoubleSetting, COMMON.allowDouble),
       .surrenderKind = static_cast<SurrenderKind>(GetIndex(BlackjackTrainerSurrenderSetting, 3)),
       .peekBlackjack = GetBool(BlackjackTrainerPeekSetting, COMMON.peekBlackjack)});
}

void BlackjackTrainerSettingPanel::SaveSetting() const {
  using namespace MyPlayerDataSaver;
  SetInt(BlackjackTrainerDecksSetting, _rules.deck);
  SetBool(BlackjackTrainerHit17Setting, _rules.hit17);
  SetBool(BlackjackTrainerDoubleSetting, _rules.allowDouble);
  // Stored as the enum's number, so reordering its values would change the meaning of saved
  // settings.
  SetInt(BlackjackTrainerSurrenderSetting, static_cast<int>(_rules.surrenderKind));
  SetBool(BlackjackTrainerPeekSetting, _rules.peekBlackjack);
  Save();
}

void BlackjackTrainerSettingPanel::UpdateTable() {
  _filling = _isInited ? AnimUpdateTable() : AnimInit();
}

Sequence BlackjackTrainerSettingPanel::AnimInit() {
  LoadingSpinner::Show();
  for (size_t grid = 0; grid < BlackjackTrainerCorrectAction::SECTIONS.size(); ++grid) {
    co_await NextFrame();
  }
  co_await AnimUpdateTable();
  LoadingSpinner::Hide();
  // Set last, so a first filling that does not finish leaves it false and the next show runs
  // AnimInit again.
  _isInited = true;
}

Sequence BlackjackTrainerSettingPanel::AnimUpdateTable() {
  using Chart = BlackjackTrainerCorrectAction;
  // Looked up once, so the grids of one filling share the same rules.
  const Chart* chart = _actionHolder.GetTable(_rules);
  if (!chart) DialogManager::Show("The strategy chart for these rules is missing.");
  for (const Chart::Section& section : Chart::SECTIONS) {
    Value::List actions;
    // The list runs row by row: all the dealer cards for one key, then those for the next. Without
    // a chart it stays empty, and the grid is still given that empty list.
    for (int key = section.firstKey; chart && key <= section.lastKey; ++key) {
      for (int dealer = Chart::FIRST_DEALER_KEY; dealer <= Chart::ACE_KEY; ++dealer) {
        actions.push_back(static_cast<int>(chart->GetAction(section.kind, key, dealer)));
      }
    }
    Find("grid" + std::string(section.heading)).Set("actions", actions);
    co_await NextFrame();
  }
}

}  // namespace quenby
