/*
 * Works out what should be heard from the stored switches and volumes, and hands it to the audio
 * output and the advert port. Effects read the store at the moment they play, whereas music
 * already playing changes only through ApplyVolumes, so the setters here end in that call. The
 * playlist is an endless sequence that picks a track, waits for its length and picks again. A
 * preview and a change of track both go through StopBackgroundMusic first, which keeps two
 * sequences from competing for the one music channel.
 */
#include "app/sound/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>

#include "app/ports/ports.h"
#include "app/sound/music_tracks.h"
#include "app/store/my_player_data_saver.h"
#include "app/text/parse.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/core/random.h"
#include "engine/core/store.h"
#include "engine/ui/audio.h"

namespace quenby {
namespace {

constexpr double CASH_GAP_SECONDS = 0.02;
// Scales the music slider: full volume is played at 0.625.
constexpr double FULL_MUSIC_VOLUME = 1 / 1.6;
// The music's level for a player who has never moved a volume slider.
constexpr double FIXED_MUSIC_VOLUME = 0.4;
constexpr double MUSIC_PAUSE_SECONDS = 5;
// The playlist plays each of its tracks, which are seamless loops, this many times over.
constexpr int PASSES_OF_A_TRACK = 3;
// A playlist longer than this never plays a track twice running.
constexpr int SHORT_PLAYLIST = 4;

// For example, "Sounds\typing\key" becomes "Sounds/typing/key.wav".
std::string FileOf(std::string_view audioName) {
  std::string path(audioName);
  std::ranges::replace(path, '\\', '/');
  return path + ".wav";
}

// On only when it holds 1; absent, or held as another kind, it is on.
bool IsOn(std::string_view key) {
  return MyPlayerDataSaver::GetInt(key, 1) == 1;
}

double StoredVolume(std::string_view key) {
  return MyPlayerDataSaver::GetIndex(key, 101, 100) / 100.0;
}

// Volumes are kept as whole percents. Rounding matters because 0.29 * 100 comes out just under 29,
// and cutting it off would store 28.
void StoreVolume(std::string_view key, double value) {
  MyPlayerDataSaver::SetInt(key, std::lround(value * 100));
}

}  // namespace

SoundManager& SoundManager::GetInstance() {
  return Lasting<SoundManager>();
}

void SoundManager::PlaySoundEffect(std::string_view audioName, double amplifier) {
  AudioOutput* output = Audio::Output();
  if (!output) return;
  // Replaces whatever the caller passed, so an ordinary win is played at 0.75 of the effects
  // volume and a big win at the full volume.
  if (audioName == AudioName::WIN || audioName == AudioName::COIN) amplifier = 0.75;
  const double volume = HeardSFXVolume() * amplifier;
  if (volume > 0) output->PlayEffect(FileOf(audioName), volume);
}

void SoundManager::PlaySoundTap(double quietSeconds) {
  if (Clock::RealTime() > quietSeconds) PlaySoundEffect(AudioName::BUTTON_TAP, 0.35);
}

void SoundManager::PlayChipMove() {
  PlaySoundEffect(AudioName::CHIP_MOVE);
}

void SoundManager::PlayButtonTapSound() {
  GetInstance().PlaySoundTap();
}

// The tier's value is the index into SOUNDS, so the two have to keep the same order, and a new
// tier needs an entry here.
void SoundManager::PlayWinSoundEffect(WinTier tier) {
  constexpr const char* SOUNDS[] = {AudioName::WIN, AudioName::BIG_WIN, AudioName::JACKPOT_WIN};
  GetInstance().PlaySoundEffect(SOUNDS[static_cast<int>(tier)]);
}

void SoundManager::PlayLostSound() {
  GetInstance().PlaySoundEffect(AudioName::LOSE);
}

void SoundManager::PlayDrawSound() {
  GetInstance().PlaySoundEffect(AudioName::DRAW);
}

void SoundManager::PlayDingSound() {
  GetInstance().PlaySoundEffect(AudioName::DING);
}

void SoundManager::PlayStartGameSound() {
  GetInstance().PlaySoundEffect(AudioName::START_GAME, 0.25);
}

void SoundManager::PlayKachingSound() {
  GetInstance().PlaySoundEffect(AudioName::KA_CHING, 0.75);
}

void SoundManager::PlayMyTurnSound() {
  GetInstance().PlaySoundEffect(AudioName::MY_TURN);
}

void SoundManager::PlayCashSound() {
  SoundManager& sound = GetInstance();
  // The time moves only when the sound is played: after one at 1.00 s, a call at 1.01 s is dropped
  // and one at 1.03 s is heard. The initial -1 lets a call at time 0 through.
  if (Clock::Time() - sound._lastTimePlayCash <= CASH_GAP_SECONDS) return;
  sound._lastTimePlayCash = Clock::Time();
  sound.PlaySoundEffect(AudioName::RECEIVE_GOLD, 0.1);
}

bool SoundManager::IsSoundPlaying() const {
  return IsOn(PlayerPrefKey::IsSoundPlaying);
}

bool SoundManager::IsBackgroundSoundPlaying() const {
  return IsOn(PlayerPrefKey::IsBackgroundSoundPlaying);
}

bool SoundManager::IsOverallSoundPlaying() const {
  return IsOn(PlayerPrefKey::IsOverallSoundPlaying);
}

void SoundManager::SetSoundPlaying(bool on) {
  // Comes before SetSwitch, whose ApplyVolumes then sees the master already on. HearAgain only
  // writes the store and applies nothing itself.
  if (on) HearAgain();
  SetSwitch(PlayerPrefKey::IsSoundPlaying, on);
}

void SoundManager::SetBackgroundSoundPlaying(bool on) {
  if (on) HearAgain();
  SetSwitch(PlayerPrefKey::IsBackgroundSoundPlaying, on);
}

void SoundManager::HearAgain() {
  // Only the master: the other sound stays as silent as the master left it.
  if (!IsOverallSoundPlaying()) MyPlayerDataSaver::SetInt(PlayerPrefKey::IsOverallSoundPlaying, 1);
}

// The master is written first, so when switching on, the two setters find it on already and
// HearAgain has nothing to do.
void SoundManager::UpdateOverallSoundStatus(bool on) {
  SetSwitch(PlayerPrefKey::IsOverallSoundPlaying, on);
  SetSoundPlaying(on);
  SetBackgroundSoundPlaying(on);
}

void SoundManager::SetSwitch(std::string_view key, bool on) {
  MyPlayerDataSaver::SetInt(key, on);
  ApplyVolumes();
}

double SoundManager::SFXVolume() const {
  return StoredVolume(PlayerPrefKey::SFXVolume);
}

double SoundManager::BgMusicVolume() const {
  return StoredVolume(PlayerPrefKey::BGMusicVolume);
}

void SoundManager::UpdateSFXVolume(double value) {
  StoreVolume(PlayerPrefKey::SFXVolume, value);
  // At 0 the effects switch stays as it was, since the volume alone makes them silent. The music's
  // slider differs: at 0 it turns its switch off as well.
  if (value > 0)
    SetSoundPlaying(true);
  else
    ApplyVolumes();
}

void SoundManager::UpdateBgMusicVolume(double value) {
  StoreVolume(PlayerPrefKey::BGMusicVolume, value);
  SetBackgroundSoundPlaying(value > 0);
}

double SoundManager::HeardSFXVolume() const {
  return IsOverallSoundPlaying() && IsSoundPlaying() ? SFXVolume() : 0;
}

// A volume is stored only when its slider moves, so a stored one, from this run or an earlier,
// means a slider has been used. Until then the older music switch sets a fixed level.
bool SoundManager::DidUseSlider() const {
  const Store& store = Store::GetInstance();
  return store.HasKey(PlayerPrefKey::SFXVolume) || store.HasKey(PlayerPrefKey::BGMusicVolume);
}

// With a slider used, a stored 80 percent gives 0.8 * 0.625 = 0.5. Moving the effects slider alone
// is enough to leave the fixed level, because DidUseSlider accepts either key.
double SoundManager::HeardMusicVolume() const {
  if (!IsOverallSoundPlaying() || !IsBackgroundSoundPlaying()) return 0;
  if (DidUseSlider()) return BgMusicVolume() * FULL_MUSIC_VOLUME;
  return IsOn(PlayerPrefKey::BackGroundSound) ? FIXED_MUSIC_VOLUME : 0;
}

void SoundManager::ApplyVolumes() {
  const double music = IsOverallSoundPlaying() && IsBackgroundSoundPlaying() ? BgMusicVolume() : 0;
  if (AudioOutput* output = Audio::Output()) output->SetMusicVolume(HeardMusicVolume());
  AdsPort::Get().SetAdsVolume(HeardSFXVolume(), music);
}

// One bad entry discards the whole stored list: "2,12" gives all ten tracks, while "2,2,5" gives 2
// and 5. An empty text gives all the tracks too, so LoopBackgroundSound can pick without checking
// for an empty list.
std::vector<int> SoundManager::ListBackgroundMusic() const {
  std::vector<int> everyTrack(MUSIC_TRACKS.size());
  std::iota(everyTrack.begin(), everyTrack.end(), 0);

  const std::string stored = MyPlayerDataSaver::GetString(PlayerPrefKey::BgmList);
  std::vector<int> list;
  for (const auto part : std::views::split(stored, ',')) {
    const int track = Utility::ParseInt({part.begin(), part.end()}, -1);
    if (track < 0 || track >= std::ssize(MUSIC_TRACKS)) return everyTrack;
    if (std::ranges::count(list, track) == 0) list.push_back(track);
  }
  return list.empty() ? everyTrack : list;
}

void SoundManager::SetListBackgroundMusic(const std::vector<int>& list) {
  std::string text;
  for (const int track : list) text += (text.empty() ? "" : ",") + std::to_string(track);
  MyPlayerDataSaver::SetString(PlayerPrefKey::BgmList, text);
}

void SoundManager::StartBackgroundMusic() {
  ApplyVolumes();
  // The flag keeps later tables from starting a second loop beside the first.
  if (!_didStartMusic) LoopBackgroundSound(MUSIC_PAUSE_SECONDS);
  _didStartMusic = true;
}

// The stop has to come first, or the old loop would go on and cut into the new one with its own
// tracks.
void SoundManager::ChangeBackgroundTrack() {
  StopBackgroundMusic();
  LoopBackgroundSound(0);
}

// Nothing here resumes the playlist after the preview; that takes a call to ChangeBackgroundTrack.
double SoundManager::PlayBackgroundMusic(int index) {
  StopBackgroundMusic();
  return PlayTrack(index, 1);
}

void SoundManager::StopBackgroundMusic() {
  StopSequences();
  if (AudioOutput* output = Audio::Output()) output->StopMusic();
}

Sequence SoundManager::LoopBackgroundSound(double delay) {
  if (!Audio::Output()) co_return;
  if (delay > 0) co_await WaitIdle(delay);
  // -1 matches no track, so the first pick is made from the whole list.
  for (int previous = -1;;) {
    // Read afresh for every pick, so a changed playlist counts from the next track on without a
    // restart.
    std::vector<int> choices = ListBackgroundMusic();
    // With five tracks the last one played is left out and four remain. Lists of up to four keep
    // it, so a list of one track still has something to choose.
    if (std::ssize(choices) > SHORT_PLAYLIST) std::erase(choices, previous);
    previous = choices[Random::Range(0, static_cast<int>(choices.size()))];
    // A track of 60 seconds waits 60 * 3 + 5 = 185 seconds before the next pick.
    co_await WaitIdle(PlayTrack(previous, PASSES_OF_A_TRACK) + MUSIC_PAUSE_SECONDS);
  }
}

double SoundManager::PlayTrack(int index, int passes) {
  const std::string file = "Sounds/Music/track" + std::to_string(index) + ".wav";
  ApplyVolumes();
  if (AudioOutput* output = Audio::Output()) output->PlayMusic(file, passes);
  return Audio::Length(file) * passes;
}

}  // namespace quenby
