// The developer's log on the screen, above every scene.
#pragma once

#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/view.h"

namespace quenby {

class MyConsoleLog : public View {
 public:
  // Beyond this, a new line takes the place of the oldest.
  static constexpr size_t MAX_LINES = 300;

  explicit MyConsoleLog(Node node);

 private:
  void AddLine(Log::Level level, const std::string& message);
  Node MakeLine();
  void ShowDetailLog(const std::string& text);
  void OnClickClearLog();
  void OnTextSizeChange(const std::string& text);
  void ToggleRayCast();

  Template _sampleItem = Find<Template>("lineTemplate");
  Node _container = Find("lines/content");
  Node _view = Find("logView");
  Node _background = Find("logBackground");
  Node _detailItem = Find("detail");
  Button _rayCastButton = OnClick("rayCast", [this] { ToggleRayCast(); });
  // Every line made so far, in the order they stand on screen.
  std::deque<Node> _listItem;
  Log::Listener _listener;
};

}  // namespace quenby
