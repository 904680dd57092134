/*
 * Shows a dialog with two buttons and stores the player's choice, which Answer reads back and
 * IsConsentRequired relies on.
 */
#include "services/consent/device_consent_service.h"

#include <utility>

#include "app/store/my_player_data_saver.h"
#include "engine/ui/controls.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

constexpr char ANSWER_KEY[] = "AdsConsent";

}  // namespace

std::optional<bool> DeviceConsentService::Answer() {
  // The store holds 1 for allowed and 0 for refused; -1 stands for no answer yet.
  const int answer = MyPlayerDataSaver::GetIndex(ANSWER_KEY, 2, -1);
  return answer < 0 ? std::nullopt : std::optional(answer == 1);
}

void DeviceConsentService::ShowForm(Done dismissed) {
  if (_form) return dismissed("the form is already open");
  // It opens at launch, and must outlive the entry scene.
  _form = Template::Load("ConsentForm").Create(Scenes::LastingCanvas());
  for (const bool allowed : {true, false}) {
    _form.Find<Button>(allowed ? "allow" : "refuse").OnClick(*this, [this, allowed, dismissed] {
      // Stored before `dismissed` runs, because the consent flow then asks at once whether an
      // answer is still required.
      MyPlayerDataSaver::SetInt(ANSWER_KEY, allowed);
      MyPlayerDataSaver::Save();
      // Empties `_form` before the callback, which may call ShowForm again and would otherwise be
      // told that the form is still open.
      std::exchange(_form, {}).Destroy();
      dismissed(std::nullopt);
    });
  }
}

}  // namespace quenby
