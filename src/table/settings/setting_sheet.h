// The settings panel as the player sees it: a page of options, one of pay tables, one of sound, and
// the variant chooser. It stores each option as it changes, but for one stored on close or with
// the table.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/info/text_panel_with_toggle_tab_item.h"
#include "app/sound/sound_setting_panel.h"
#include "engine/ui/view.h"
#include "table/settings/setting_row.h"
#include "table/settings/variants.h"

namespace quenby {

class SettingSheet : public View {
 public:
  enum class Page { Options, PayTables, Sound };

  struct Listener {
    std::function<void()> onChange;
    std::function<void()> onDismiss;
    std::function<void(const VariantGroup&, const Variant&)> onVariant;
    // With it, OK stands beside Close and runs it in place of onDismiss.
    std::function<void()> onConfirm = {};
    // With it, a start button stands in place of OK whenever `offersStart` holds as the sheet
    // opens, and runs it.
    std::function<void()> onStart = {};
    std::function<bool()> offersStart = {};
    // Opens with a plain fade rather than springing open.
    bool fadesIn = false;
    // Seconds, whatever the table's speed, before an opening sheet offers start or OK afresh;
    // until then its buttons stand as they last stood.
    double offersStartAfter = 0;
    // Seconds over which it opens from half its size and closes to it, fading; 0 springs open.
    double growsOver = 0;
    // The options page opens scrolled to its top, not where it was left.
    bool opensAtTop = false;
  };

  SettingSheet(Node node, std::vector<SettingRow> rows, std::vector<VariantGroup> groups,
               Listener listener);
  // Stores what is held for the table as it is left.
  ~SettingSheet() override;

  void SetVariant(const Variant& variant, const std::string& nameInForce);
  // Shows the rows for the options as they stand, some of which may have been chosen elsewhere.
  void Refresh();
  // Shown already, it only turns to the page and offers start or OK afresh.
  void Show(Page page);
  // Closes without a tap and without onDismiss: the table has moved on by itself.
  void Hide();
  // At the tab the player last left it on, which is the variant in force until he moves it, or at
  // the tab given.
  void ShowVariants(std::optional<int> tab = {});
  // An option stored on close or with the table, as the player or the table has left it while it
  // waits to be stored: a switch as 0 or 1.
  std::optional<int> Held(const std::string& key) const;
  // Sets an option stored on close or with the table, which the sheet shows and stores in its
  // time.
  void Hold(const std::string& key, int value);
  // Lets go of every choice that waits to be stored, and shows the options as stored.
  void ForgetHeld();

 private:
  Node Build(const SwitchOption& option);
  Node Build(const RangeOption& option);
  Node Build(const ChoiceOption& option);
  Node Build(const PayGrid& grid);
  Node Build(const SettingLink& link);
  void Bind(Dropdown choices, const ChoiceOption& option);

  void OfferStartOrOk();
  void OnChanged(bool taps = true);
  void Dismiss();
  void Close();
  void ConfirmVariant();
  bool IsHeldWithTable(const std::string& key) const;

  std::vector<SettingRow> _rows;
  std::vector<Node> _rowNodes;
  std::vector<VariantGroup> _groups;
  Listener _listener;
  // Where the chooser has the variant in play.
  int _groupIndex = 0;
  int _tabIndex = 0;
  // The chooser opens where the player last left it, until another variant comes into play.
  bool _chooserIsSet = false;
  // While the sheet sets its sliders and lists itself, which the player has not moved.
  bool _refreshing = false;
  bool _open = false;
  // The options stored on close that have been changed since the sheet last closed, and those
  // stored with the table that have been changed since it opened, by key.
  std::map<std::string, int> _held;
  Task _offering;

  Node _panel = Find("settingPanel");
  ScrollView _optionPage = Find<ScrollView>("optionPage");
  Node _options = Find("optionPage/content");
  SoundSettingPanel _soundSettingPanel{Find("soundSettings")};
  TextPanelWithToggleTabItem _chooser{Find("variantChooser")};
};

}  // namespace quenby
