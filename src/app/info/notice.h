// A panel that is made for one showing and is gone once it has faded.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/view.h"

namespace quenby {

class Notice : public View {
 public:
  using View::View;

  // Makes one above the table, and starts to show it.
  static Notice& Open(std::string_view templatePath, const Value::Map& properties = {});

  // A tap on `button` closes the notice, and runs `action` at once.
  Button CloseOn(std::string_view button, std::function<void()> action = {});
  // Runs `then` when it has faded.
  void Close(std::function<void()> then = {});
};

}  // namespace quenby
