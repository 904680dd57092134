/*
 * Builds a message box from its Content, wires its buttons and optional timer to Answer, and lets
 * only the first of them through. Answer starts the fade and then runs the chosen action, while
 * the box may still be on screen.
 */
#include "app/dialogs/dialog_item.h"

#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/sound/sound_manager.h"
#include "app/util/panel_anim.h"
#include "engine/ui/scenes.h"

namespace quenby {

DialogItem& DialogItem::Open(Content content) {
  constexpr double ABOVE_PANELS = 10;
  const Node node = Template::Load("DialogItem").Create(Scenes::FunctionCanvas());
  node.SetLayer(ABOVE_PANELS);
  return node.Attach<DialogItem>(std::move(content));
}

DialogItem::DialogItem(Node node, Content content) : View(node), _content(std::move(content)) {
  node.Set("text", _content.message);
  node.Set("textSize", _content.fontSize);
  node.Set("picture", _content.picture);
  node.Set("twoButtons", _content.isTwoButton);
  node.Set("extraText", _content.extraText);

  // The pointers lead into the _content member, not the constructor's argument, which has been
  // moved from, so they hold as long as the box does.
  for (const auto& [button, action] : {std::pair{"dialogOk", &_content.onOk},
                                       {"dialogCancel", &_content.onCancel},
                                       {"dialogExtra", &_content.onExtra}}) {
    OnClick(button, [this, action = action] {
      SoundManager::GetInstance().PlaySoundTap();
      Answer(*action);
    });
  }
  if (_content.timeHide > 0) AfterIdle(_content.timeHide, [this] { Answer(_content.onCancel); });
  // The single-game Baccarat edition shows its messages at half size.
  if (Utility::IsBaccaratIsolate()) node.Set("boxScale", 0.5);
  Utility::AnimShow(*this);
}

void DialogItem::Answer(const std::function<void()>& action) {
  // A second tap, or the timer firing during the fade, ends here, so no action runs twice.
  if (std::exchange(_answered, true)) return;
  // The screen clears at once; only the box fades away.
  const Color dim = GetNode().GetColor();
  GetNode().SetColor({dim.r, dim.g, dim.b, 0});
  Utility::AnimHide(*this, GetNode(), [this] { GetNode().Destroy(); });
  // An action left out is an empty function, and calling one would throw.
  if (action) action();
}

}  // namespace quenby
