// The resource names of the sound effects. `tools/sound` makes a file for each.
#pragma once

namespace quenby::AudioName {

// SoundManager turns the backslashes into slashes and adds ".wav", so this name becomes
// Sounds/button_tap.wav. Write new names with backslashes or slashes and without an extension.
inline constexpr char BUTTON_TAP[] = "Sounds\\button_tap";
// PlaySoundEffect compares names by their text and plays this one and WIN at a fixed amplifier, so
// another constant with the same text would get that level too.
inline constexpr char COIN[] = "Sounds\\coin";
inline constexpr char RECEIVE_GOLD[] = "Sounds\\receive_gold";
inline constexpr char KA_CHING[] = "Sounds\\ka-ching";
inline constexpr char KEYBOARD_TYPING[] = "Sounds\\typing\\key";
inline constexpr char KEYBOARD_TYPING2[] = "Sounds\\typing\\tick";
inline constexpr char KID_WIN[] = "Sounds\\KID_WIN";
inline constexpr char NO_NAME_WIN[] = "Sounds\\NO_NAME_WIN";
inline constexpr char CARD_DEAL[] = "Sounds\\Genera_DealCard";
inline constexpr char CARD_SLIDE[] = "Sounds\\cardSlide";
// Letter case differs from name to name and is passed on as written, so it has to match the file's
// wherever file names are case-sensitive.
inline constexpr char CARD_FLIP[] = "Sounds\\CARD_FLIP";
inline constexpr char CHIP_MOVE[] = "Sounds\\CHIP_MOVE";
inline constexpr char START_GAME[] = "Sounds\\startGame";
inline constexpr char MY_TURN[] = "Sounds\\General_MyTurn";
inline constexpr char WIN[] = "Sounds\\win";
inline constexpr char BIG_WIN[] = "Sounds\\big_win";
inline constexpr char JACKPOT_WIN[] = "Sounds\\jackpot";
inline constexpr char LOSE[] = "Sounds\\lose";
inline constexpr char DRAW[] = "Sounds\\DRAW";
inline constexpr char DING[] = "Sounds\\Ding";
inline constexpr char SICBO_SHAKE[] = "Sounds\\Sicbo\\shaking";
inline constexpr char SLOT_MACHINE_BLING[] = "Sounds\\SlotMachine\\SlotMachine_Bling";
inline constexpr char SLOT_MACHINE_SPIN[] = "Sounds\\SlotMachine\\SlotMachine_Spin";

}  // namespace quenby::AudioName
