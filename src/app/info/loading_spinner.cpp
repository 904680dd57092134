/*
 * Turns a spinner picture a little on every frame and switches its popup on and off through one
 * shared accessor.
 */
#include "app/info/loading_spinner.h"

#include <cmath>

#include "app/constants/resource_define.h"
#include "app/widgets/text_jump.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

constexpr double TOP_LAYER = 9999;
constexpr double DEGREES_A_SECOND = -296;

LoadingSpinner& Spinner() {
  return Scenes::Popup<LoadingSpinner>(ResourceDefine::LOADING_PREFAB_PATH);
}

}  // namespace

LoadingSpinner::LoadingSpinner(Node node) : View(node) {
  node.SetLayer(TOP_LAYER);
  Find("loadingWord").Attach<TextJump>();
  EveryFrame([this](double seconds) {
    // The step grows with the frame's seconds, so the speed is independent of the frame rate: half
    // a second adds -148 degrees. fmod keeps the sum from growing without bound.
    _spinner.SetRotation(std::fmod(_spinner.Rotation() + seconds * DEGREES_A_SECOND, 360));
  });
}

void LoadingSpinner::Show() {
  Spinner().SetActive(true);
}

void LoadingSpinner::Hide() {
  Spinner().SetActive(false);
}

}  // namespace quenby
