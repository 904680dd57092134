#include "services/dev/my_console_log.h"

#include <algorithm>

#include "app/text/parse.h"
#include "engine/core/clock.h"
#include "engine/core/scheduler.h"

namespace quenby {
namespace {

constexpr int MAX_TEXT_SIZE = 200;

// Lines may come from any thread, and views belong to the main one.
Log::Listener::Handler OnMainThread(Ref<Owner> owner, Log::Listener::Handler handler) {
  return [owner, handler](Log::Level level, const std::string& message) {
    if (level == Log::Level::Warning) return;
    Scheduler::Post([=] {
      if (owner) handler(level, message);
    });
  };
}

}  // namespace

MyConsoleLog::MyConsoleLog(Node node)
    : View(node), _listener(OnMainThread(this, std::bind_front(&MyConsoleLog::AddLine, this))) {
  OnClick("toggleLog", [this] { _view.SetActive(!_view.IsActive()); });
  OnClick("fullView", [this] { _background.SetActive(!_background.IsActive()); });
  OnClick("clearLog", [this] { OnClickClearLog(); });
  OnClick("closeDetail", [this] { _detailItem.SetActive(false); });
  const auto sizeField = Find<TextInput>("textSizeField");
  sizeField.SetText(std::to_string(node.Get("textSize").AsInt()));
  sizeField.OnChanged(*this, [this](const std::string& text) { OnTextSizeChange(text); });
}

void MyConsoleLog::AddLine(Log::Level level, const std::string& message) {
  // While the list is open, a cleared line takes the message where it stands.
  auto line = _view.IsActive() ? std::ranges::find_if(
                                     _listItem, [](const Node& each) { return !each.IsActive(); })
                               : _listItem.end();
  if (line == _listItem.end()) {
    if (_listItem.size() == MAX_LINES) {
      // A long run would otherwise keep a view for every message it ever logged.
      _listItem.front().BringToFront();
      std::ranges::rotate(_listItem, _listItem.begin() + 1);
    } else {
      _listItem.push_back(MakeLine());
    }
    line = _listItem.end() - 1;
  }
  line->Set("text", message);
  line->Set("seconds", Clock::RealTime());
  line->SetColor(level == Log::Level::Error ? Color{1, 0, 0} : Color::White());
  line->SetActive(true);
}

Node MyConsoleLog::MakeLine() {
  const Button line(_sampleItem.Create(_container));
  line.OnClick(*this, [this, line] {
    ShowDetailLog(line.GetText() + "\nat " + std::to_string(line.Get("seconds").AsInt()) + " s");
  });
  return line;
}

void MyConsoleLog::ShowDetailLog(const std::string& text) {
  GetNode().Set("detailText", text);
  // The blink shows that the tap was taken, though the text may be the same.
  _detailItem.SetActive(false);
  AfterRealtime(0.1, [this] { _detailItem.SetActive(true); });
}

void MyConsoleLog::OnClickClearLog() {
  for (const Node& line : _listItem) line.SetActive(false);
}

void MyConsoleLog::OnTextSizeChange(const std::string& text) {
  const int size = Utility::ParseInt(text);
  if (size > 0) GetNode().Set("textSize", std::min(size, MAX_TEXT_SIZE));
}

void MyConsoleLog::ToggleRayCast() {
  const bool isRayCast = !GetNode().Get("catchesTouches").AsBool();
  GetNode().Set("catchesTouches", isRayCast);
  _rayCastButton.SetText(isRayCast ? "Ray cast enabled" : "no ray cast");
}

}  // namespace quenby
