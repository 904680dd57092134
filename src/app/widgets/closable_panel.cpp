/*
 * Starts the panel hidden and sends the close button through the same Dissmiss that callers use,
 * which animates unless told to hide at once.
 */
#include "app/widgets/closable_panel.h"

#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"

namespace quenby {

ClosablePanel::ClosablePanel(Node node) : View(node) {
  SetActive(false);
  OnClick("close", [this] {
    SoundManager::PlayButtonTapSound();
    Dissmiss();
  });
}

void ClosablePanel::Show() {
  Utility::AnimShow(*this);
}

void ClosablePanel::Dissmiss(bool isNow) {
  isNow ? SetActive(false) : Utility::AnimHide(*this);
}

}  // namespace quenby
