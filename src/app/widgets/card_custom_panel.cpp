/*
 * Lists the card backs in the node and turns a click on one into the wallet's stored choice. The
 * click names count up from cardBack0 in the list's order, so the number in a name is also the
 * index that SetData marks as chosen.
 */
#include "app/widgets/card_custom_panel.h"

#include "app/constants/messenger_define.h"
#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"
#include "app/wallet/user_controller.h"
#include "app/widgets/card_sprites.h"
#include "engine/ui/scenes.h"

namespace quenby {

CardCustomPanel::CardCustomPanel(Node node) : View(node) {
  Value::List backs;
  for (const auto& back : CardsSpriteHolder::CardBacks()) {
    backs.push_back(Value::Map{{"picture", back.picture}, {"name", back.caption}});
  }
  node.Set("backs", backs);

  // Picking a back is seen in its frame and not heard.
  int index = 0;
  for (const auto& back : CardsSpriteHolder::CardBacks()) {
    OnClick("cardBack" + std::to_string(index++), [this, name = back.name] {
      // The wallet must have the name first: SetData, like any card that asks for its back's
      // picture, reads the choice from there.
      UserController::GetInstance().SetCustomCardBackName(std::string(name));
      SetData();
      Messenger::Broadcast(MessengerDefine::OnChangeCardBack);
    });
  }
  OnClick("close", [this] {
    SoundManager::PlayButtonTapSound();
    Utility::AnimHide(*this);
  });
}

void CardCustomPanel::Open() {
  auto& panel = Scenes::Popup<CardCustomPanel>("CardCustomPanel");
  panel.GetNode().BringToFront();
  panel.SetData();
  Utility::AnimShow(panel);
}

void CardCustomPanel::SetData() {
  GetNode().Set("chosen", CardsSpriteHolder::ChosenCardBackIndex());
}

}  // namespace quenby
