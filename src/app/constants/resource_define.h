// The templates of the panels that are made on demand, for Scenes::Popup.
#pragma once

namespace quenby::ResourceDefine {

inline constexpr char BANKROLL_PANEL_PATH[] = "prefab/BankrollSettingPanel";
inline constexpr char CHANGE_LOG_PREFAB_PATH[] = "prefab/ChangeLogPanel";
inline constexpr char HIGHER_HAND_RANK_PANEL_PATH[] = "prefab/HigherHandRankPanel";
inline constexpr char ISOLATE_CHANGE_LOG_PREFAB_PATH[] = "prefab/IsolateChangeLogPanel";
inline constexpr char LOADING_PREFAB_PATH[] = "prefab/Loadding";
inline constexpr char MORE_GAME_GUIDE_PATH[] = "prefab/MoreGameGuide";
inline constexpr char RATE_PANEL_PREFAB_PATH[] = "prefab/RatePanel";
inline constexpr char SLOT_MACHINE_PATH[] = "prefab/SlotMachine";

}  // namespace quenby::ResourceDefine
