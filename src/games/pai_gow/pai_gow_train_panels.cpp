/*
 * Fills and shows two pages of train mode: the verdict on a hand just set, and the counts of the
 * hands played. The verdict panel writes its values to its node and fades in, and goes again on
 * Dismiss. The statistics page is built on its first opening and used again after that; it reads
 * its figures from a controller it does not own, for this visit or for all time as its dropdown
 * says.
 */
#include "games/pai_gow/pai_gow_train_panels.h"

#include <string>

#include "app/sound/sound_manager.h"
#include "app/text/money_text.h"
#include "app/util/panel_anim.h"
#include "app/widgets/card_sprites.h"
#include "engine/ui/scenes.h"
#include "games/pai_gow/house_way_names.h"

namespace quenby {
namespace {

// The values are the dropdown's indexes: 0 for this visit, 1 for all time.
enum Period { CurrentSession, AllTime };

// How long the verdict takes to come and to go, at the middle speed.
constexpr double VERDICT_FADE = 0.5;

// The pictures of the cards, the joker's its own.
Value Cards(const CardIds& front, const CardIds& back = {}) {
  // One flat list, the front's cards first and then the back's.
  Value::List cards;
  for (const CardIds* hand : {&front, &back}) {
    for (const int id : *hand) cards.emplace_back(CardsSpriteHolder::GetCardSprite(id, false));
  }
  return cards;
}

std::string Supposed(const PaiGowTrainVerdict& verdict) {
  // Only a verdict that cost antes gets the sentence; the empty text clears the one left from an
  // earlier hand.
  if (verdict.antesLost == 0) return "";
  const char* result = verdict.supposedResult == CardHandCompareResult::Win    ? "won"
                       : verdict.supposedResult == CardHandCompareResult::Draw ? "pushed"
                                                                               : "lost";
  return std::string("Set by the house way, this hand would have ") + result + ".";
}

}  // namespace

PaiGowTrainModeCardSubmitPanel::PaiGowTrainModeCardSubmitPanel(Node node) : BaseUiController(node) {
  SetActive(false);
}

void PaiGowTrainModeCardSubmitPanel::Show(const PaiGowTrainVerdict& verdict, PaiGowAiType rule,
                                          const CardIds& dealt, const CardIds& yourFront,
                                          const CardIds& yourBack) {
  const Node& node = GetNode();
  // A foul comes before the question of right or wrong: 2 for a foul, 0 for a correct setting, 1
  // for a wrong one.
  node.Set("judgement", verdict.isFoul ? 2 : verdict.isCorrect ? 0 : 1);
  node.Set("ruleName", PaiGowHouseWayNames::Get(static_cast<int>(rule)));
  node.Set("ruleText", verdict.rule.ProcessRule());
  node.Set("supposed", Supposed(verdict));
  node.Set("dealt", Cards(dealt));
  node.Set("ruled", Cards(verdict.rule.front, verdict.rule.back));
  node.Set("yours", Cards(yourFront, yourBack));
  Utility::AnimShowSimpleFade(*this, node, VERDICT_FADE * _speed);
}

void PaiGowTrainModeCardSubmitPanel::Dismiss(bool now) {
  if (!IsActive()) return;
  now ? SetActive(false) : Utility::AnimHide(*this, GetNode(), {}, VERDICT_FADE * _speed);
}

// The controller is held by reference, so it must outlive the page.
PaiGowPokerStatPanel::PaiGowPokerStatPanel(Node node,
                                           const PaiGowPokerStatsController& statController)
    : View(node), _statController(statController) {
  // The page starts on all time. The handler is attached afterwards, so this first choice cannot
  // call it.
  _period.SetIndex(AllTime);
  _period.OnChanged(*this, [this](int) { OnToggleChanged(); });
  OnClick("close", [this] {
    SoundManager::PlayButtonTapSound();
    Utility::AnimHide(*this);
  });
}

void PaiGowPokerStatPanel::Open(const PaiGowPokerStatsController& statController) {
  static Ref<PaiGowPokerStatPanel> panel;
  if (!panel) {
    panel = &Template::Load("PaiGowTrainStats")
                 .Create(Scenes::FunctionCanvas())
                 .Attach<PaiGowPokerStatPanel>(statController);
  }
  SoundManager::PlayButtonTapSound();
  panel->GetNode().BringToFront();
  panel->Show();
}

void PaiGowPokerStatPanel::Show() {
  Utility::AnimShow(*this);
  // The first look after a hand of this visit turns to this visit a moment after the page opens;
  // later ones keep the choice.
  if (_isFirstShow && _statController.CurrentSession().TotalHand() > 0) {
    // The flag falls only when the switch is made, so a look at the page before any hand is played
    // does not use it up.
    _isFirstShow = false;
    After(0.05, [this] {
      _period.SetIndex(CurrentSession);
      OnToggleChanged();
    });
    // The delayed call fills the rows, so they are not filled here as well.
    return;
  }
  OnToggleChanged();
}

void PaiGowPokerStatPanel::OnToggleChanged() {
  ShowResult(_period.Index() == CurrentSession ? _statController.CurrentSession()
                                               : _statController.AllTime());
}

void PaiGowPokerStatPanel::ShowResult(const PaiGowPokerStatReporter& stats) {
  _statResult.Show(stats.Rows());
  GetNode().Set("moneyLost", Utility::ConvertToKM(stats.ChipLostWrongPlay(), false));
}

}  // namespace quenby
