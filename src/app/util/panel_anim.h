// How every panel comes and goes. The controls of a panel that is leaving are dead, while its
// backdrop still guards what lies beneath, so the second half of a double tap does nothing.
#pragma once

#include <functional>

#include "engine/ui/view.h"

namespace quenby::Utility {

// Fades in over 0.35 s and springs open over 0.6 s, after which `callBack` runs. A panel with a
// child named "box" springs only that, so that its backdrop covers the screen from the start.
void AnimShow(View& owner, Node panel, std::function<void()> callBack = {});
// Only fades in, over 0.35 s unless told otherwise.
void AnimShowSimpleFade(View& owner, Node panel, double seconds = 0.35);
// Fades out from full sight over 0.5 s unless told otherwise. Then it runs `callback`, or without
// one deactivates the panel. Showing the panel again meanwhile calls both off.
void AnimHide(View& owner, Node panel, std::function<void()> callback = {}, double seconds = 0.5);

// Fades in as it grows from half its size to its own, both over `seconds`.
void AnimShowFromHalf(View& owner, Node panel, double seconds);
// From in full sight, fades out as it shrinks to half its size, both over `seconds`, and is then
// deactivated.
void AnimHideToHalf(View& owner, Node panel, double seconds);

// The same for a view's own node.
inline void AnimShow(View& panel) {
  AnimShow(panel, panel.GetNode());
}
inline void AnimHide(View& panel) {
  AnimHide(panel, panel.GetNode());
}

// Reports progress up to exactly 1 over `duration` times the table's speed factor.
Sequence AnimUpdate(Owner& owner, double duration, std::function<void(double)> updateCallBack,
                    std::function<void()> finalCallBack = {}, double delay = 0);

}  // namespace quenby::Utility
