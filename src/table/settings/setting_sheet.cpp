/*
 * Draws a table's options as rows of controls and carries the player's changes back to the store
 * and the table. The constructor builds one node for each row, in the same order. After that a
 * control's handler stores its value or puts it in _held, and OnChanged tells the table before
 * Refresh redraws what may have moved. A value in _held is read ahead of the store until Hide or
 * the destructor writes it. _refreshing marks the sheet's own redrawing, which switches and lists
 * must not take for the player's.
 */
#include "table/settings/setting_sheet.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "app/sound/sound_manager.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/panel_anim.h"
#include "app/wallet/bankroll_setting_panel.h"
#include "app/widgets/card_custom_panel.h"
#include "services/accounts/create_user_panel_controller.h"

namespace quenby {
namespace {

void PlayTap() {
  SoundManager::GetInstance().PlaySoundTap();
}

// The name of an option's control: "Six Card bet" is optionSixCardBet.
std::string ControlName(std::string_view caption) {
  std::string name = "option";
  bool wordStart = true;
  // Only a space starts a new capital, and other signs are dropped: "Pays 6-card" gives
  // optionPays6card. The characters are unsigned because std::isalnum is undefined for negative
  // values.
  for (const unsigned char c : caption) {
    if (std::isalnum(c)) name += static_cast<char>(wordStart ? std::toupper(c) : c);
    wordStart = c == ' ';
  }
  return name;
}

}  // namespace

SettingSheet::SettingSheet(Node node, std::vector<SettingRow> rows,
                           std::vector<VariantGroup> groups, Listener listener)
    : View(node),
      _rows(std::move(rows)),
      _groups(std::move(groups)),
      _listener(std::move(listener)) {
  _rows.push_back(
      {SettingLink{"Card back", "The pattern on the back of the deck", CardCustomPanel::Open}});
  _rows.push_back({SettingLink{"Bankroll", "How much of your money you bring to the table",
                               [] { BankrollSettingPanel::Show(true, false); }},
                   BankrollSettingPanel::IsOffered});
  _rows.push_back(
      {SettingLink{"Online account", "A name and an avatar of your own",
                   [] { CreateUserPanelController::GetInstance().Show(true); }, "Create"}});
  // The handlers that Build sets keep references to the options inside _rows, so no row may be
  // added or removed from here on. _rowNodes[i] belongs to _rows[i], which Refresh relies on.
  for (const SettingRow& row : _rows) {
    _rowNodes.push_back(
        std::visit([this](const auto& option) { return Build(option); }, row.option));
  }

  std::vector<TextPanelWithToggleTabItem::Group> tabs;
  for (const VariantGroup& group : _groups) {
    tabs.push_back({group.name, {}, group.namesLoneVariant});
    for (const Variant& variant : group.variants) tabs.back().pages.push_back(variant.page);
  }
  // Two groups of one variant each still give the player a choice; one group of one variant
  // doesn't.
  node.Set("hasVariants", tabs.size() > 1 || (tabs.size() == 1 && tabs[0].pages.size() > 1));
  _chooser.SetGroups(std::move(tabs));

  // The close button sounds its own tap before the one of closing.
  OnClick("settingPanel/close", [this] {
    PlayTap();
    Dismiss();
  });
  node.Set("confirmable", static_cast<bool>(_listener.onConfirm));
  // Before it first opens, a sheet that can start offers its start.
  node.Set("startOffered", static_cast<bool>(_listener.onStart));
  if (_listener.onConfirm) {
    // Closing comes first, so the options stored on close are in the store by the time onConfirm
    // runs.
    OnClick("confirmSettings", [this] {
      Close();
      _listener.onConfirm();
    });
  }
  if (_listener.onStart) {
    // The sheet stays open here, so while onStart runs the options stored on close may still wait
    // in _held.
    OnClick("deal", [this] {
      PlayTap();
      _listener.onStart();
    });
  }
  OnClick("changeVariant", [this] { ShowVariants(); });
  OnClick("variantChooser/confirm", [this] { ConfirmVariant(); });
}

void SettingSheet::SetVariant(const Variant& variant, const std::string& nameInForce) {
  GetNode().Set("variantName", nameInForce);
  // Makes the next ShowVariants set the chooser up again at the indices found below. If no tab
  // matches, the old indices stand; if several do, the last one wins.
  _chooserIsSet = false;
  for (size_t group = 0; group < _groups.size(); ++group) {
    for (size_t tab = 0; tab < _groups[group].variants.size(); ++tab) {
      if (!_groups[group].variants[tab].IsSameAs(variant)) continue;
      _groupIndex = static_cast<int>(group);
      _tabIndex = static_cast<int>(tab);
    }
  }
  Refresh();
}

void SettingSheet::Show(Page page) {
  const bool shown = _open;
  _open = true;
  // A wait left from an earlier showing must not fire as well. With a wait of 2 seconds and a
  // second Show after 1, the offer comes 3 seconds after the first.
  _offering.Stop();
  if (_listener.offersStartAfter > 0) {
    _offering = AfterRealtime(_listener.offersStartAfter, [this] { OfferStartOrOk(); });
  } else {
    OfferStartOrOk();
  }
  // Set before Refresh, which turns the pay table page back to the options when no pay table is
  // shown.
  GetNode().Set("page", static_cast<int>(page));
  Refresh();
  if (shown) return;
  if (_listener.opensAtTop) _optionPage.SetFraction(0);
  PlayTap();
  GetNode().BringToFront();
  if (_listener.growsOver > 0) {
    Utility::AnimShowFromHalf(*this, _panel, _listener.growsOver);
  } else if (_listener.fadesIn) {
    Utility::AnimShowSimpleFade(*this, _panel);
  } else {
    Utility::AnimShow(*this, _panel);
  }
  _soundSettingPanel.Show();
}

void SettingSheet::OfferStartOrOk() {
  // offersStart is asked only where there is an onStart, and must then be set, as calling an empty
  // std::function throws.
  GetNode().Set("startOffered", _listener.onStart && _listener.offersStart());
}

void SettingSheet::ShowVariants(std::optional<int> tab) {
  PlayTap();
  GetNode().BringToFront();
  // Init runs only after a change of variant, so otherwise the chooser keeps the tab where the
  // player left it. A tab given by the caller is applied afterwards and so wins in both cases.
  if (!_chooserIsSet) {
    _chooser.Init(_tabIndex, {}, _groupIndex);
    _chooserIsSet = true;
  }
  if (tab) _chooser.UpdateTextInfo(*tab);
  _chooser.Show();
}

void SettingSheet::ConfirmVariant() {
  PlayTap();
  _chooser.Dissmiss(false);
  // The chooser got its groups and pages in the order of _groups, so its two indices fit here
  // directly.
  const VariantGroup& group = _groups.at(_chooser.CurrentGameIndex());
  _listener.onVariant(group, group.variants.at(_chooser.CurrentIndex()));
}

void SettingSheet::Dismiss() {
  // The sheet stores what waits for its closing before the table hears of it, so onDismiss can
  // read the new values from the store.
  Close();
  _listener.onDismiss();
}

void SettingSheet::Close() {
  PlayTap();
  Hide();
}

void SettingSheet::Hide() {
  // A second call does nothing, so the options are stored once for each time the sheet was open.
  if (!_open) return;
  _open = false;
  _soundSettingPanel.OnClose();
  // Those stored on close are stored as they stand, changed or not.
  for (const SettingRow& row : _rows) {
    if (const auto* option = std::get_if<SwitchOption>(&row.option);
        option && option->storedOnClose) {
      MyPlayerDataSaver::SetBool(option->key, Held(option->key).value_or(option->IsOn()) != 0);
    }
    if (const auto* option = std::get_if<RangeOption>(&row.option);
        option && option->storedOnClose) {
      // The held value is first brought within the slider's present top: one left at 80 is stored
      // as 50 if the top has since come down to 50.
      option->Keep(option->Value(Held(option->key)));
    }
  }
  // Only after the loop, which still reads _held. From here the options stored on close read from
  // the store again, while those stored with the table stay until the destructor.
  std::erase_if(_held, [this](const auto& held) { return !IsHeldWithTable(held.first); });
  MyPlayerDataSaver::Save();
  if (_listener.growsOver > 0) return Utility::AnimHideToHalf(*this, _panel, _listener.growsOver);
  Utility::AnimHide(*this, _panel);
}

SettingSheet::~SettingSheet() {
  // The sheet goes with its table.
  for (const SettingRow& row : _rows) {
    if (const auto* option = std::get_if<RangeOption>(&row.option);
        option && option->storedWithTable) {
      // Unlike in Hide, an option that nobody touched isn't written, so its stored value stays
      // exactly as it was.
      if (const auto held = Held(option->key)) {
        option->Keep(*held);
      }
    }
    if (const auto* option = std::get_if<ChoiceOption>(&row.option);
        option && option->storedWithTable) {
      if (const auto held = Held(option->key)) MyPlayerDataSaver::SetInt(option->key, *held);
    }
  }
  MyPlayerDataSaver::Save();
}

bool SettingSheet::IsHeldWithTable(const std::string& key) const {
  return std::ranges::any_of(_rows, [&key](const SettingRow& row) {
    if (const auto* option = std::get_if<ChoiceOption>(&row.option)) {
      return option->storedWithTable && option->key == key;
    }
    const auto* option = std::get_if<RangeOption>(&row.option);
    return option && option->storedWithTable && option->key == key;
  });
}

std::optional<int> SettingSheet::Held(const std::string& key) const {
  // An absent key has to differ from a held 0, which is a real value, such as a switch turned off.
  const auto held = _held.find(key);
  if (held == _held.end()) return std::nullopt;
  return held->second;
}

void SettingSheet::Hold(const std::string& key, int value) {
  _held[key] = value;
  Refresh();
}

void SettingSheet::ForgetHeld() {
  // The switches are drawn back as stored without counting as a press.
  _refreshing = true;
  for (size_t i = 0; i < _rows.size(); ++i) {
    if (const auto* option = std::get_if<SwitchOption>(&_rows[i].option);
        option && option->storedOnClose) {
      Toggle(_rowNodes[i]).SetOn(option->IsOn());
    }
  }
  _refreshing = false;
  // Emptied before Refresh, which would otherwise draw the sliders and lists at the values being
  // dropped.
  _held.clear();
  Refresh();
}

void SettingSheet::OnChanged(bool taps) {
  if (taps) PlayTap();
  // The table comes first, as its answer may change what a row's condition, a slider's top or a
  // link's value gives when Refresh asks for them.
  _listener.onChange();
  Refresh();
}

void SettingSheet::Refresh() {
  bool hasPayTables = false;
  for (size_t i = 0; i < _rows.size(); ++i) {
    const bool shown = _rows[i].IsShown();
    _rowNodes[i].SetActive(shown);
    if (const auto* link = std::get_if<SettingLink>(&_rows[i].option); link && link->value) {
      _rowNodes[i].Set("valueText", link->value());
    }
    // A slider is set again only if its top can move or its value can be held, since Hold and
    // ForgetHeld change such a value without the player touching it.
    if (const auto* range = std::get_if<RangeOption>(&_rows[i].option);
        range && (range->top || range->IsHeld())) {
      const auto slider = _rowNodes[i].Find<Slider>("rangeSlider");
      _refreshing = true;
      slider.SetRange(range->from, range->Top(), range->step);
      slider.SetValue(range->Value(Held(range->key)));
      _refreshing = false;
    }
    if (const auto* choice = std::get_if<ChoiceOption>(&_rows[i].option);
        choice && choice->storedWithTable) {
      // With the flag up, the handler from Bind returns at once, so drawing the list neither holds
      // a value nor calls onChange.
      _refreshing = true;
      _rowNodes[i].Find<Dropdown>("rowChoices").SetIndex(choice->Index(Held(choice->key)));
      _refreshing = false;
    }
    // Only pay tables whose row is shown count, so the page goes when the last of them is hidden
    // by its condition.
    hasPayTables |= shown && std::holds_alternative<PayGrid>(_rows[i].option);
  }
  GetNode().Set("hasPayTables", hasPayTables);
  if (!hasPayTables && GetNode().Get("page").AsInt() == static_cast<int>(Page::PayTables)) {
    GetNode().Set("page", static_cast<int>(Page::Options));
  }
}

Node SettingSheet::Build(const SwitchOption& option) {
  const Toggle row(
      Template::Load("SwitchRow")
          .Create(_options,
                  {{"text", option.name}, {"note", option.note}, {"checked", option.IsOn()}}));
  row.SetName(ControlName(option.name));
  row.OnChanged(*this, [this, &option](bool on) {
    if (_refreshing) return;
    if (option.storedOnClose) {
      _held[option.key] = on;
    } else {
      MyPlayerDataSaver::SetBool(option.key, on);
    }
    OnChanged();
  });
  return row;
}

Node SettingSheet::Build(const RangeOption& option) {
  const Node row = Find<Template>("rangeRow").Create(_options, {{"text", option.name}});
  // Reads the value back through Held and the store rather than taking it as an argument, so the
  // handler below must hold or keep the new value before calling it.
  const auto showValue = [this, &option, row] {
    const int value = option.Value(Held(option.key));
    row.Set("valueText", option.describe ? option.describe(value) : std::to_string(value));
  };
  const auto slider = row.Find<Slider>("rangeSlider");
  slider.SetName(ControlName(option.name));
  // A slider that cuts down moves freely and is set back to the step below where it stops.
  slider.SetRange(option.from, option.Top(), option.cutsDown ? 0 : option.step);
  // Set before the handler is attached, so the starting value doesn't count as a change.
  slider.SetValue(option.Value(Held(option.key)));
  row.Set("topText", option.topText);
  slider.OnChanged(*this, [this, &option, slider, showValue](double value) {
    const int chosen = option.Snap(value);
    if (chosen != value) slider.SetValue(chosen);
    // Compared before the new value is held or kept, since afterwards the two would always be
    // equal. A drag that snaps to the value already chosen therefore makes no sound.
    if (option.soundsChips && !_refreshing && chosen != option.Value(Held(option.key))) {
      SoundManager::GetInstance().PlayChipMove();
    }
    if (option.IsHeld()) {
      _held[option.key] = chosen;
    } else {
      option.Keep(chosen);
    }
    showValue();
    // A slider that sounds its chips sounds nothing else.
    OnChanged(!option.soundsChips && !option.silent);
  });
  if (option.stepButtons) {
    row.Set("stepped", true);
    for (const auto& [node, name, delta] :
         {std::tuple{"rangeMinus", "Minus", -1}, std::tuple{"rangePlus", "Plus", 1}}) {
      const auto button = row.Find<Button>(node);
      button.SetName(ControlName(option.name) + name);
      button.OnClick(*this, [this, &option, slider, delta] {
        PlayTap();
        const int value = option.Value(Held(option.key)) + delta * option.step;
        // The ends may not lie on a step: from 50, with a step of 5 and a top of 52.5, plus asks
        // for 55 and gets 52.
        slider.SetValue(std::clamp(value, option.from, option.WholeTop()));
      });
    }
  }
  showValue();
  return row;
}

Node SettingSheet::Build(const ChoiceOption& option) {
  const Node row = Find<Template>(option.listed ? "listRow" : "choiceRow")
                       .Create(_options, {{"text", option.name}});
  const auto choices = row.Find<Dropdown>("rowChoices");
  Bind(choices, option);
  if (option.listed) choices.SetName(ControlName(option.name));
  return row;
}

Node SettingSheet::Build(const PayGrid& grid) {
  const Value::List columns(grid.columns.begin(), grid.columns.end());
  const Node row =
      Template::Load("PayTableChooser")
          .Create(Find("payPage/content"),
                  {{"text", grid.choice.name}, {"hands", grid.hands}, {"pays", columns}});
  // The created row is itself the list of tables, so it is bound directly, and its choice is
  // stored like that of any other ChoiceOption.
  Bind(Dropdown(row), grid.choice);
  return row;
}

Node SettingSheet::Build(const SettingLink& link) {
  const Node row =
      Find<Template>("linkRow").Create(_options, {{"text", link.name}, {"note", link.note}});
  const auto button = row.Find<Button>("rowLink");
  button.SetName(ControlName(link.name));
  button.SetText(link.action);
  button.OnClick(*this, [&link] {
    PlayTap();
    link.open();
  });
  if (link.step) {
    row.Set("stepped", true);
    struct Arrow {
      const char* node;
      const char* name;
      int delta;
    };
    for (const Arrow& step : {Arrow{"rowPrevious", "Previous", -1}, Arrow{"rowNext", "Next", 1}}) {
      const auto arrow = row.Find<Button>(step.node);
      arrow.SetName(ControlName(link.name) + step.name);
      arrow.SetText(std::string(step.name) + ": " + link.name);
      // Copied, as the arrows in this list are gone once the loop ends, while the handler runs
      // later.
      const int delta = step.delta;
      arrow.OnClick(*this, [this, &link, delta] {
        PlayTap();
        link.step(delta);
        // The step may change what link.value returns, and the text beside the button is redrawn
        // only by Refresh.
        Refresh();
      });
    }
  }
  return row;
}

void SettingSheet::Bind(Dropdown choices, const ChoiceOption& option) {
  choices.Set("prefix", ControlName(option.name));
  choices.SetOptions(option.choices);
  // Comes before OnChanged is attached, so showing the stored choice doesn't store it again.
  choices.SetIndex(option.Index());
  choices.OnChanged(*this, [this, &option](int index) {
    if (_refreshing) return;
    if (option.storedWithTable) {
      // Held in the form the store uses, not as an index: with firstValue 1, the third choice is
      // held as 3, and Index takes the 1 off again.
      _held[option.key] = option.firstValue + index;
      return OnChanged();
    }
    MyPlayerDataSaver::SetInt(option.key, option.firstValue + index);
    OnChanged();
  });
}

}  // namespace quenby
