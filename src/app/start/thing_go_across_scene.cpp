/*
 * Runs the chores that outlive a single table, through timers and listeners set up in the
 * constructor. Each frame it saves the store when something is pending and then compares the
 * outcome of flushing with what the player was last told. A scene load saves as well and repeats a
 * failure notice that was not acknowledged. The two saving flags link these paths: one holds the
 * last reported state, the other whether the player closed the notice.
 */
#include "app/start/thing_go_across_scene.h"

#include "app/catalogue/game_catalogue.h"
#include "app/constants/game_setting.h"
#include "app/constants/messenger_define.h"
#include "app/dialogs/dialog_item.h"
#include "app/dialogs/dialog_manager.h"
#include "app/ports/cloud_port.h"
#include "app/store/my_player_data_saver.h"
#include "app/text/money_text.h"
#include "engine/core/clock.h"
#include "engine/core/rich_text.h"
#include "engine/core/store.h"
#include "engine/ui/platform.h"
#include "engine/ui/scenes.h"

namespace quenby {
namespace {

constexpr double CLOUD_START_DELAY = 0.075;
constexpr double AUTOSAVE_INTERVAL = 7.5;

}  // namespace

ThingGoAcrossScene::ThingGoAcrossScene() : _lastTimeSave(Clock::Time()) {
  AfterRealtime(CLOUD_START_DELAY, [] { CloudPort::Get().Init(); });
  // AutoSave runs first, so WatchSaving looks at the flush state after this frame's save has been
  // asked for.
  Every(Clock::FRAME_TIME, [this] {
    AutoSave();
    WatchSaving();
  });
  Listen(Scenes::Loaded, [this](const std::string& scene) {
    // A table left in the middle of a hand never ends its round, so the next one's opening saves
    // what the hand changed.
    MyPlayerDataSaver::Save();
    if (_savingFails && !_savingNoticeSeen && Utility::GetGameTypeFromSceneName(scene)) {
      ShowSavingNotice();
    }
  });
  Listen(Platform::Suspending, MyPlayerDataSaver::Save);

  Messenger::MarkAsPermanent(MessengerDefine::OnReceiveFreeChips.name);
  Listen(MessengerDefine::OnReceiveFreeChips, [](Decimal chips) {
    DialogManager::Show("You have received " + Utility::ConvertMoneyNormal(chips) + " chip",
                        GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG);
  });
}

ThingGoAcrossScene::~ThingGoAcrossScene() {
  MyPlayerDataSaver::Save();
}

void ThingGoAcrossScene::ReportDamagedStore(std::string keptAs, bool recovered) {
  // The listener stays until the dialog's callback stops it, so a load that removes the dialog
  // leaves the notice due on the next table.
  _damageNotice = Listen(Scenes::Loaded, [this, keptAs, recovered](const std::string& scene) {
    if (!Utility::GetGameTypeFromSceneName(scene)) return;
    DialogManager::Show(std::string(recovered ? "Your saved chips and settings could not be read, "
                                                "so they were taken from the last good copy.\n"
                                              : "Your saved chips and settings could not be read, "
                                                "so the game has started afresh.\n") +
                            "<size=28>The damaged file was kept as " + RichText::Escape(keptAs) +
                            "</size>",
                        0, [this] { _damageNotice.Stop(); });
  });
}

void ThingGoAcrossScene::WatchSaving() {
  const bool fails = Store::GetInstance().LastFlushFailed();
  // Outside a table the function returns before _savingFails is updated, so the change stays
  // pending and is reported once a table is current. A failure that ends before then is not
  // reported.
  if (fails == _savingFails || !Utility::GetGameTypeFromSceneName(Scenes::CurrentName())) return;
  _savingFails = fails;
  _savingNoticeSeen = !fails;
  ShowSavingNotice();
}

void ThingGoAcrossScene::ShowSavingNotice() {
  if (!_savingFails) {
    DialogManager::Show("Your chips and settings are saved again.",
                        GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG);
    return;
  }
  DialogItem::Open(
      {.message = "Your chips and settings could not be saved, so the game will keep trying.",
       .onOk = [this] { _savingNoticeSeen = true; }});
}

void ThingGoAcrossScene::AutoSave() {
  // Save clears the change flag even when the flush fails, so the failure has to be tested as well
  // or nothing would be tried again.
  if (!MyPlayerDataSaver::DidChange() && !Store::GetInstance().LastFlushFailed()) return;
  // With the last autosave at 10.0, a change waits through 17.5 and is saved on the first frame
  // after it.
  if (Clock::Time() - _lastTimeSave <= AUTOSAVE_INTERVAL) return;
  MyPlayerDataSaver::Save();
  // The time moves on even if the flush failed, which spaces retries by the interval instead of
  // making one each frame.
  _lastTimeSave = Clock::Time();
}

}  // namespace quenby
