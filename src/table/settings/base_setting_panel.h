// A table's settings: its options, its variant, and the panel that shows them. A table only lists
// what it offers; the panel needs no place in its scene.
//
//   MySettingPanel::MySettingPanel() {
//     Add(BONUS_BET);
//     Add(BONUS_PAYS, [this] { return GameVariant() != 2; });
//     Add(SharedOptions::AutoRebet());
//   }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "table/settings/setting_row.h"
#include "table/settings/shared_options.h"
#include "table/settings/variants.h"

namespace quenby {

class SettingSheet;

class BaseSettingPanel : public Owner {
 public:
  // What the settings need of their table. Any may be left out.
  struct TableHooks {
    std::function<bool()> isGamePlaying = {};
    // After any option or the variant has changed. An option may change during a hand.
    std::function<void()> onChange = {};
    // After the variant has changed, before onChange. Never during a hand.
    std::function<void()> onVariantChange = {};
    std::function<void()> onDismiss = {};
  };

  static inline Ref<BaseSettingPanel> Instance;
  // 0 while no table is open.
  static int CurrentGameVariant();

  // Everything can be read at once: no hook fires for the starting values.
  explicit BaseSettingPanel(TableVariants variants = TableVariants::OfThisTable());
  void SetHooks(TableHooks hooks) { _hooks = std::move(hooks); }
  // Offers OK beside Close, which closes the panel without its dismiss hook and then runs this.
  // Before the panel is first shown.
  void SetConfirm(std::function<void()> onConfirm) { _onConfirm = std::move(onConfirm); }
  // Offers a start button in place of OK while no hand is being played, which runs this; the
  // table closes the panel (Close) once its hand has begun. Before the panel is first shown.
  void SetStart(std::function<void()> onStart) { _onStart = std::move(onStart); }
  // Opens with a plain fade, not springing open. Before the panel is first shown.
  void OpenWithAFade() { _fadesIn = true; }
  // Its start or OK come up so many seconds after it opens, whatever the table's speed, and after
  // each time it is shown again while open. Before the panel is first shown.
  void OffersStartAfter(double seconds) { _offersStartAfter = seconds; }
  // Opens from half its size and closes to it, fading, over so many seconds. Before the panel is
  // first shown.
  void GrowsFromHalf(double seconds) { _growsOver = seconds; }
  // Its options open scrolled to their top each time. Before the panel is first shown.
  void OpensAtTheTop() { _opensAtTop = true; }

  using Condition = std::function<bool()>;
  // Rows show in the order in which they are added; pay tables have a page of their own.
  void Add(decltype(SettingRow::option) option, Condition shownWhen = {});
  template <class Key>
  void Add(const PayTableOption<Key>& option, Condition shownWhen = {}) {
    Add(ToPayGrid(option), std::move(shownWhen));
  }

  // Off unless the option was added, its row is shown, and the player has it on: a switch stored
  // on close as last pressed while the panel is open.
  bool IsOn(const SwitchOption& option) const;
  // As stored, or, for one stored on close, where it was last left while the panel is open.
  int ValueOf(const RangeOption& option) const;
  // As stored, or, for one stored with the table, as last chosen while the table is open.
  int IndexOf(const ChoiceOption& option) const { return option.Index(Held(option.key)); }
  // Puts a range at a value of the table's choosing, which the panel shows: stored at once, or
  // for one stored on close, held until the panel closes.
  void Choose(const RangeOption& option, int value);
  bool EnableShowHandRank() const { return IsOn(SharedOptions::ShowHandRank()); }
  bool EnableShowCardAfterFold() const { return IsOn(SharedOptions::ShowCardAfterFold()); }
  bool EnableJackPot() const { return IsOn(SharedOptions::Jackpot()); }
  bool AutoRebet() const { return IsOn(SharedOptions::AutoRebet()); }

  int GameVariant() const { return _variant.number; }
  const std::vector<std::string>& VariantNames() const { return _variants.names; }
  // Applies a variant that was confirmed during the hand. Every table calls it as a hand ends.
  // True when it did, in which case another table may be on its way.
  bool CheckChangeGameVariant();

  void Show();
  // Opens the panel at its pay tables, or straight at the variant chooser.
  void ShowPayTables();
  void OnClickGameVariants(std::optional<int> tab = {});
  // The options that wait to be stored, on close or with the table, go back to what the store
  // has, as the page is prepared afresh.
  void ReadStoredAgain();
  // For an option that a panel of its own has stored: the rows show it.
  void ShowStoredOptions();
  // Closes the panel without its dismiss hook, where it is open.
  void Close();

 protected:
  // How the variant in force is named on the panel, in the order of the variants, where that
  // differs from its name in the chooser.
  void NameVariantsInForce(std::vector<std::string> names) { _namesInForce = std::move(names); }
  // A variant confirmed during a hand waits with the chooser back at the variant in force, which
  // it shows until the hand is over.
  void ChooserWaitsAtVariantInForce() { _chooserWaitsAtVariantInForce = true; }

 private:
  std::string NameInForce() const;
  int GroupOf(const Variant& variant) const;
  SettingSheet& Sheet();
  std::optional<int> Held(const std::string& key) const;
  void OnClickOKChangeGameVariant(const VariantGroup& group, const Variant& chosen);

  TableVariants _variants;
  Variant _variant;
  std::optional<Variant> _nextVariant;
  int _nextGroup = 0;
  std::vector<SettingRow> _rows;
  TableHooks _hooks;
  std::function<void()> _onConfirm;
  std::function<void()> _onStart;
  bool _fadesIn = false;
  double _offersStartAfter = 0;
  bool _opensAtTop = false;
  bool _chooserWaitsAtVariantInForce = false;
  double _growsOver = 0;
  Ref<SettingSheet> _sheet;
  std::vector<std::string> _namesInForce;
};

}  // namespace quenby
