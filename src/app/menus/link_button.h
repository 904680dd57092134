// A button that leads out of the app.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/platform.h"
#include "engine/ui/view.h"

namespace quenby {

// Makes the button open `link`, or hides it when the build has none.
inline void BindLink(View& view, std::string_view button, const std::string& link) {
  view.OnClick(button, [link] { Platform::OpenUrl(link); }).SetActive(!link.empty());
}

}  // namespace quenby
