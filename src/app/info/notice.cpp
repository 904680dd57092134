/*
 * Creates a panel from a template, fades it in, and destroys its node after the fade out.
 */
#include "app/info/notice.h"

#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"
#include "engine/ui/scenes.h"

namespace quenby {

Notice& Notice::Open(std::string_view templatePath, const Value::Map& properties) {
  Notice& notice =
      Template::Load(templatePath).Create(Scenes::FunctionCanvas(), properties).Attach<Notice>();
  Utility::AnimShow(notice);
  return notice;
}

Button Notice::CloseOn(std::string_view button, std::function<void()> action) {
  return OnClick(button, [this, action = std::move(action)] {
    SoundManager::PlayButtonTapSound();
    Close();
    // Close() has only started the fade here, so the action runs with the notice still there. Work
    // that must wait for the end belongs in Close's `then`.
    if (action) action();
  });
}

void Notice::Close(std::function<void()> then) {
  Utility::AnimHide(*this, GetNode(), [this, then = std::move(then)] {
    GetNode().Destroy();
    if (then) then();
  });
}

}  // namespace quenby
