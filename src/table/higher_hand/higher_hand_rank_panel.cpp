/*
 * Puts together the offer of another card and the list of hands it could make. SetInfo writes the
 * text, folds the details away and builds the list over several frames; Show brings the panel up
 * with its detail button. OnClickDetail then moves the box and reveals the list. The answer leaves
 * as a broadcast, so the panel does not know who acts on it.
 */
#include "table/higher_hand/higher_hand_rank_panel.h"

#include "app/constants/messenger_define.h"
#include "app/constants/resource_define.h"
#include "app/text/money_text.h"
#include "app/util/panel_anim.h"
#include "engine/ui/scenes.h"
#include "services/ads/ads_manager.h"
#include "table/higher_hand/higher_hand_rank_detail_item.h"

namespace quenby {

HigherHandRankPanel& HigherHandRankPanel::GetInstance() {
  return Scenes::Popup<HigherHandRankPanel>(ResourceDefine::HIGHER_HAND_RANK_PANEL_PATH);
}

HigherHandRankPanel::HigherHandRankPanel(Node node) : View(node) {
  OnClick("higherClose", [this] { Utility::AnimHide(*this); });
  // The table answers Yes; the panel stays until the player closes it.
  OnClick("higherYes",
          [] { Messenger::Broadcast(MessengerDefine::HigherHandRankPanelWatchResult, true); });
}

// The arguments are taken by value because the body is suspended between items, and references to
// the caller's lists could dangle by the time it goes on.
Sequence HigherHandRankPanel::SetInfo(BetterHands listType, Decimal winMoney, Decimal loseMoney,
                                      CardIds listCard, CardIds listCardLeft) {
  // Undoes what OnClickDetail did for an earlier hand, since the same panel can be filled again.
  _detailPanel.SetActive(false);
  _box.SetOffset({});

  std::string offer =
      AdsManager::GetInstance().Reward().enableSurveyAds ? "Do a short survey " : "Watch an video ";
  offer += " to draw another card and have a chance to win " +
           Utility::InsertColorToText("+" + winMoney.ToString(), "00FF00");
  // With nothing to lose, the offer names only the possible win.
  if (loseMoney > 0) {
    offer +=
        " instead of losing " + Utility::InsertColorToText("-" + loseMoney.ToString(), "FF0000");
  }
  GetNode().Set("text", offer + " ?");

  // The exchange empties the member first, so it holds no destroyed nodes while the new items are
  // added.
  for (const Node& item : std::exchange(_listDetailItem, {})) item.Destroy();
  for (const auto& [handType, possibleCards] : listType) {
    // A hand that no remaining card can make gets no entry, and costs no frame.
    if (possibleCards.empty()) continue;
    const Node item = Template::Load("HigherHandRankDetailItem").Create(Find("detailList/content"));
    item.Attach<HigherHandRankDetailItem>(handType, listCard, possibleCards, listCardLeft.size());
    _listDetailItem.push_back(item);
    co_await NextFrame();
  }
}

void HigherHandRankPanel::Show() {
  GetNode().BringToFront();
  Utility::AnimShow(*this);
  _detailButton.SetActive(true);
}

void HigherHandRankPanel::OnClickDetail() {
  constexpr double TIME_SHOW_DETAIL = 0.4;
  // Hidden so that the details cannot be opened twice; Show brings the button back.
  _detailButton.SetActive(false);
  MoveY(_box, 315, TIME_SHOW_DETAIL);
  _detailPanel.SetActive(true);
  _detailPanel.SetAlpha(0);
  _detailPanel.SetOffset({0, -200});
  Fade(_detailPanel, 1, TIME_SHOW_DETAIL);
  Shift(_detailPanel, {}, TIME_SHOW_DETAIL);
}

}  // namespace quenby
