// One message box. It takes one answer, from a button or from its timer, and then fades away.
#pragma once

#include <functional>
#include <string>

#include "app/constants/game_setting.h"
#include "engine/ui/view.h"

namespace quenby {

class DialogItem : public View {
 public:
  struct Content {
    std::string message;
    std::string picture = {};
    double timeHide = 0;
    bool isTwoButton = false;
    std::function<void()> onOk = {};
    std::function<void()> onCancel = {};
    // A third button, shown when it has a caption.
    std::string extraText = {};
    std::function<void()> onExtra = {};
    int fontSize = GameSetting::DefaultDialogItemFontSize;
  };

  // Shows a new box above everything else of the scene.
  static DialogItem& Open(Content content);

  DialogItem(Node node, Content content);

 private:
  void Answer(const std::function<void()>& action);

  Content _content;
  bool _answered = false;
};

}  // namespace quenby
