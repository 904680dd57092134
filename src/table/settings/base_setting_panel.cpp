/*
 * Holds a table's options and its variant, and makes the sheet that shows them only when something
 * needs it. Until then no value is held, and closing or refreshing does nothing. A chosen variant
 * is stored at once, but comes into force at once only where no hand is being played; otherwise it
 * waits for a call to CheckChangeGameVariant.
 */
#include "table/settings/base_setting_panel.h"

#include <algorithm>
#include <utility>

#include "app/catalogue/game_catalogue.h"
#include "app/dialogs/dialog_manager.h"
#include "app/sound/sound_manager.h"
#include "app/start/my_scene_manager.h"
#include "app/store/my_player_data_saver.h"
#include "engine/ui/scenes.h"
#include "table/settings/setting_sheet.h"

namespace quenby {
namespace {

void Fire(const std::function<void()>& hook) {
  if (hook) hook();
}

TableVariants OnlyBuilt(TableVariants variants) {
  for (VariantGroup& group : variants.groups) {
    std::erase_if(group.variants, [](const Variant& variant) {
      return !Scenes::Has(Utility::GetGameSceneNameFromGameType(variant.table));
    });
  }
  // Runs after the variants are dropped, since only then does a group left with none show as
  // empty.
  std::erase_if(variants.groups, [](const VariantGroup& group) { return group.variants.empty(); });
  return variants;
}

}  // namespace

int BaseSettingPanel::CurrentGameVariant() {
  return Instance ? Instance->GameVariant() : 0;
}

// `_variants` must be declared before `_variant`: members are initialised in that order, and the
// starting variant is read from the filtered groups.
BaseSettingPanel::BaseSettingPanel(TableVariants variants)
    : _variants(OnlyBuilt(std::move(variants))), _variant(_variants.Starting()) {
  Instance = this;
  SoundManager::GetInstance().StartBackgroundMusic();
}

void BaseSettingPanel::Add(decltype(SettingRow::option) option, Condition shownWhen) {
  _rows.push_back({std::move(option), std::move(shownWhen)});
}

// An option counts only through a row shown now, so one hidden by its condition reads as off
// whatever is stored. A held value goes before the stored one: held at 0, it is off though the
// store says on.
bool BaseSettingPanel::IsOn(const SwitchOption& option) const {
  return std::ranges::any_of(_rows, [&](const SettingRow& row) {
    const auto* offered = std::get_if<SwitchOption>(&row.option);
    if (!offered || offered->key != option.key || !row.IsShown()) return false;
    return Held(option.key).value_or(offered->IsOn()) != 0;
  });
}

int BaseSettingPanel::ValueOf(const RangeOption& option) const {
  return option.Value(Held(option.key));
}

void BaseSettingPanel::Choose(const RangeOption& option, int value) {
  // A held option goes to the sheet alone; nothing is stored here.
  if (option.IsHeld()) return Sheet().Hold(option.key, value);
  option.Keep(value);
  ShowStoredOptions();
}

std::optional<int> BaseSettingPanel::Held(const std::string& key) const {
  return _sheet ? _sheet->Held(key) : std::nullopt;
}

void BaseSettingPanel::Show() {
  Sheet().Show(SettingSheet::Page::Options);
}

void BaseSettingPanel::ShowPayTables() {
  Sheet().Show(SettingSheet::Page::PayTables);
}

void BaseSettingPanel::OnClickGameVariants(std::optional<int> tab) {
  Sheet().ShowVariants(tab);
}

void BaseSettingPanel::Close() {
  if (_sheet) _sheet->Hide();
}

void BaseSettingPanel::ReadStoredAgain() {
  if (_sheet) _sheet->ForgetHeld();
}

void BaseSettingPanel::ShowStoredOptions() {
  if (_sheet) _sheet->Refresh();
}

// Made on first use, so that a table opens without it.
SettingSheet& BaseSettingPanel::Sheet() {
  if (_sheet) return *_sheet;
  // The hooks are looked up at each call, so they may be set after the sheet is made. The plain
  // values below are read once, here, and must be set before its first use.
  SettingSheet::Listener listener{
      .onChange = [this] { Fire(_hooks.onChange); },
      .onDismiss = [this] { Fire(_hooks.onDismiss); },
      .onVariant = std::bind_front(&BaseSettingPanel::OnClickOKChangeGameVariant, this),
      .onConfirm = _onConfirm,
      .onStart = _onStart,
      .offersStart = [this] { return !(_hooks.isGamePlaying && _hooks.isGamePlaying()); },
      .fadesIn = _fadesIn,
      .offersStartAfter = _offersStartAfter,
      .growsOver = _growsOver,
      .opensAtTop = _opensAtTop};
  const Node node = Template::Load("SettingSheet").Create(Scenes::FunctionCanvas());
  _sheet = &node.Attach<SettingSheet>(_rows, _variants.groups, std::move(listener));
  _sheet->SetVariant(_variant, NameInForce());
  return *_sheet;
}

void BaseSettingPanel::OnClickOKChangeGameVariant(const VariantGroup& group,
                                                  const Variant& chosen) {
  if (!_variants.groupKey.empty()) MyPlayerDataSaver::SetInt(_variants.groupKey, group.id);
  MyPlayerDataSaver::SetInt(_variants.key, chosen.stored);
  MyPlayerDataSaver::Save();

  // Choosing the variant in force again also cancels a change that was waiting for the hand to
  // end.
  _nextVariant.reset();
  if (chosen.IsSameAs(_variant)) return;
  _nextVariant = chosen;
  _nextGroup = group.id;
  if (_hooks.isGamePlaying && _hooks.isGamePlaying()) {
    DialogManager::ShowChangeTakeEffectNextHand();
    if (_chooserWaitsAtVariantInForce) _sheet->SetVariant(_variant, NameInForce());
  } else {
    CheckChangeGameVariant();
  }
}

int BaseSettingPanel::GroupOf(const Variant& variant) const {
  for (const VariantGroup& group : _variants.groups) {
    if (std::ranges::any_of(group.variants,
                            [&](const Variant& v) { return v.IsSameAs(variant); })) {
      return group.id;
    }
  }
  return 0;
}

// With two names given, variant number 1 takes the second, and number 2 falls back to its page
// title.
std::string BaseSettingPanel::NameInForce() const {
  const auto index = static_cast<size_t>(_variant.number);
  return index < _namesInForce.size() ? _namesInForce[index] : _variant.page.title;
}

bool BaseSettingPanel::CheckChangeGameVariant() {
  // Emptied before anything else runs, so a change is carried out once and a second call returns
  // false.
  const std::optional<Variant> next = std::exchange(_nextVariant, std::nullopt);
  if (!next) return false;
  // A game of its own comes in on a table of its own, even one played at this table.
  if (next->table != _variant.table || _nextGroup != GroupOf(_variant)) {
    MySceneManager::LoadSceneFromGameType(next->table);
    return true;
  }
  // The variant and the sheet change before the hooks fire, so a hook that asks for the variant
  // gets the new one.
  _variant = *next;
  _sheet->SetVariant(_variant, NameInForce());
  Fire(_hooks.onVariantChange);
  Fire(_hooks.onChange);
  return true;
}

}  // namespace quenby
