/*
 * Checks what the sound manager and its settings page send to the audio output. Ear takes the
 * output's place and records volumes, tracks and passes instead of playing them. The manager's
 * tests go through InOwnProcess and move time with Scheduler::Advance; the page's tests run the
 * app, open the page with OpenPage and wait on the app's clock. What is heard depends on the
 * stored settings, the switches and the age of the run, so the order of storing, opening and
 * waiting matters.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "app/sound/music_tracks.h"
#include "app/sound/sound_manager.h"
#include "app/sound/sound_setting_panel.h"
#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "engine/ui/mixer.h"
#include "engine/ui/scenes.h"
#include "support/app_test.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Track(int index) {
  return "Sounds/Music/track" + std::to_string(index) + ".wav";
}

// Plugs itself in for its lifetime and unplugs as it goes, so Audio is not left with a dead
// pointer. It must exist before the sounds it is to hear.
struct Ear : AudioOutput {
  Ear() { Audio::SetOutput(this); }
  ~Ear() override { Audio::SetOutput(nullptr); }

  void PlayEffect(std::string_view path, double volume) override {
    EXPECT_GT(Audio::Length(path), 0) << path;
    effects.push_back(volume);
  }
  void PlayMusic(std::string_view path, int times) override {
    tracks.emplace_back(path);
    passes.push_back(times);
  }
  void StopMusic() override {}
  void SetMusicVolume(double volume) override { musicVolume = volume; }

  std::vector<double> effects;
  std::vector<std::string> tracks;
  std::vector<int> passes;
  // Below any real volume, so that a volume never set is not taken for silence.
  double musicVolume = -1;
};

// The page alone, opened as a table's settings would open it.
SoundSettingPanel& OpenPage(lab::Driver& app) {
  const Node page = Template::Load("SoundSettingPage").Create(Scenes::FunctionCanvas());
  auto& panel = page.Attach<SoundSettingPanel>();
  panel.Init();
  panel.Show();
  app.Settle();
  return panel;
}

lab::DriveOptions TallWindow(const std::string& dataFolder = {}) {
  return {.dataFolder = dataFolder, .width = 960, .height = 800};
}

TEST(Sounds, EveryEffectExistsAndEveryTrackLoopsAtAnEvenLevel) {
  InOwnProcess([] {
    using namespace AudioName;
    Ear ear;
    for (const char* name : {BUTTON_TAP,
                             COIN,
                             RECEIVE_GOLD,
                             KA_CHING,
                             KEYBOARD_TYPING,
                             KEYBOARD_TYPING2,
                             KID_WIN,
                             NO_NAME_WIN,
                             CARD_DEAL,
                             CARD_SLIDE,
                             CARD_FLIP,
                             CHIP_MOVE,
                             START_GAME,
                             MY_TURN,
                             WIN,
                             LOSE,
                             DRAW,
                             DING,
                             SICBO_SHAKE,
                             SLOT_MACHINE_BLING,
                             SLOT_MACHINE_SPIN}) {
      SoundManager::GetInstance().PlaySoundEffect(name);
    }
    EXPECT_EQ(ear.effects.size(), 21u);
  });
  for (int track = 0; track < std::ssize(MUSIC_TRACKS); ++track) {
    const Clip clip = Clip::Load(Track(track));
    ASSERT_GT(clip.Seconds(), 20) << track;
    double energy = 0;
    // The mean of the squared samples is taken in decibels: -25 is a root mean square of about
    // 0.056, and the tolerance of 1 allows about 0.050 to 0.063.
    for (size_t i = 0; i < clip.Frames(); ++i) energy += std::pow(clip.At(i), 2);
    EXPECT_NEAR(10 * std::log10(energy / clip.Frames()), -25, 1) << track;
    // The end must meet the start closely, or the loop would click.
    EXPECT_NEAR(clip.At(clip.Frames() - 1), clip.At(0), 0.02) << track;
  }
}

TEST(SoundManager, ScalesAndThinsEffects) {
  InOwnProcess([] {
    Ear ear;
    SoundManager& sound = SoundManager::GetInstance();
    sound.UpdateSFXVolume(0.5);
    sound.PlaySoundTap();  // too soon after the start
    sound.PlaySoundEffect(AudioName::WIN, 0.2);
    for (int i = 0; i < 30; ++i) SoundManager::PlayCashSound();
    // Taps are silent for the first ten seconds, so 11 lets the next one through. It is heard at
    // 0.5 * 0.35 = 0.175, the last of three effects left from 33 calls.
    Scheduler::Advance(11);
    sound.PlaySoundTap();
    EXPECT_THAT(ear.effects, ElementsAre(0.375, 0.05, 0.175));
  });
}

TEST(SoundManager, PlaysALongPlaylistWithoutRepeatsAndStartsItOnce) {
  InOwnProcess([] {
    Ear ear;
    SoundManager& sound = SoundManager::GetInstance();
    sound.SetListBackgroundMusic({9, 7, 5, 3, 1});
    sound.StartBackgroundMusic();
    // The music starts some five seconds after it is asked for. The second call falls within that
    // wait and must not add a start.
    Scheduler::Advance(4.9);
    EXPECT_THAT(ear.tracks, IsEmpty());
    sound.StartBackgroundMusic();
    // At 24.9 s the first track is still playing, as each lasts over 20 s and it began after 4.9
    // s.
    Scheduler::Advance(20);
    EXPECT_EQ(ear.tracks.size(), 1u);
    EXPECT_EQ(ear.musicVolume, 0.4);

    // Long enough for all five tracks to come up; adjacent_find reaching the end means that no
    // track followed itself.
    Scheduler::Advance(12'000);
    EXPECT_EQ(std::ranges::adjacent_find(ear.tracks), ear.tracks.end());
    EXPECT_THAT(std::set(ear.tracks.begin(), ear.tracks.end()),
                ElementsAre(Track(1), Track(3), Track(5), Track(7), Track(9)));
  });
}

TEST(SoundManager, ReadsDamagedSettingsAsTheirDefaults) {
  InOwnProcess([] {
    // Tracks run from 0 to 9, so 10 and -1 are out of range. One bad entry discards the whole
    // list: "3,10" gives all ten tracks and not track 3 alone.
    for (const char* list : {"", "3,x", "3,10", "-1", "1,,2"}) {
      Store::GetInstance().SetString("BgmList", list);
      EXPECT_EQ(SoundManager::GetInstance().ListBackgroundMusic().size(), 10u) << list;
    }
    Store::GetInstance().SetInt("SFXVolume", 4000);
    EXPECT_EQ(SoundManager::GetInstance().SFXVolume(), 1);
  });
}

// Until a volume slider has been used, in this run or an earlier one, the music plays at a fixed
// level when the older music switch is on, and not at all when it is off. A switch is on only
// when it holds 1.
TEST(SoundManager, TheOlderMusicSwitchHoldsUntilASliderIsUsed) {
  // Once a slider has been used, the volume heard is the music slider's times 0.625: 0.8 gives
  // 0.5, and moving only the effects slider gives 0.625, as the music slider then counts as full.
  // The fixed level of 0.4 is not scaled.
  const struct {
    const char* what;
    void (*stored)(Store&);
    void (*then)(SoundManager&);
    double musicVolume;
  } CASES[] = {
      {"nothing stored", [](Store&) {}, [](SoundManager&) {}, 0.4},
      {"older switch on", [](Store& s) { s.SetInt("BackGroundSound", 1); }, [](SoundManager&) {},
       0.4},
      {"older switch off", [](Store& s) { s.SetInt("BackGroundSound", 0); }, [](SoundManager&) {},
       0},
      {"older switch damaged", [](Store& s) { s.SetString("BackGroundSound", "0"); },
       [](SoundManager&) {}, 0.4},
      {"older switch out of range", [](Store& s) { s.SetInt("BackGroundSound", 7); },
       [](SoundManager&) {}, 0},
      {"master out of range", [](Store& s) { s.SetInt("IsOverallSoundPlaying", 2); },
       [](SoundManager&) {}, 0},
      {"master off", [](Store&) {},
       [](SoundManager& sound) { sound.UpdateOverallSoundStatus(false); }, 0},
      {"master off and on", [](Store& s) { s.SetInt("BackGroundSound", 1); },
       [](SoundManager& sound) {
         // Switching the master does not count as using a slider: the music returns to 0.4, not
         // 0.625.
         sound.UpdateOverallSoundStatus(false);
         sound.UpdateOverallSoundStatus(true);
       },
       0.4},
      {"effects slider moved", [](Store& s) { s.SetInt("BackGroundSound", 0); },
       [](SoundManager& sound) { sound.UpdateSFXVolume(0.5); }, 0.625},
      {"music slider moved", [](Store& s) { s.SetInt("BackGroundSound", 0); },
       [](SoundManager& sound) { sound.UpdateBgMusicVolume(0.8); }, 0.5},
      {"volume kept from before",
       [](Store& s) {
         s.SetInt("BackGroundSound", 0);
         // A stored volume alone shows that a slider was used, so it outweighs the switch that is
         // off.
         s.SetInt("BGMusicVolume", 80);
       },
       [](SoundManager&) {}, 0.5},
  };
  for (const auto& test : CASES) {
    SCOPED_TRACE(test.what);
    InOwnProcess([&] {
      test.stored(Store::GetInstance());
      Ear ear;
      SoundManager& sound = SoundManager::GetInstance();
      test.then(sound);
      sound.StartBackgroundMusic();
      Scheduler::Advance(6);
      // A silent case starts its track too: the music is muted by its volume and not held back.
      ASSERT_EQ(ear.tracks.size(), 1u);
      EXPECT_DOUBLE_EQ(ear.musicVolume, test.musicVolume);
    });
  }
}

// The master switch outlasts a restart. The effects or the music switched off alone stay off
// only until the next settings page has stood three seconds: then the master sets them again.
TEST(SoundPage, TheMasterSwitchOutlastsARestartAndSetsTheOthersAgain) {
  const struct {
    const char* what;
    void (*silence)(lab::Driver&);
    size_t effectsAtFirst;
    size_t effectsLater;
    double musicVolume;
  } CASES[] = {
      {"master", [](lab::Driver& app) { app.Tap("overallSound"); }, 0, 0, 0},
      {"effects", [](lab::Driver& app) { app.Tap("effectsSwitch"); }, 0, 1, 0.4},
      {"music", [](lab::Driver& app) { app.Tap("musicSwitch"); }, 1, 1, 0.4},
      {"music slider",
       [](lab::Driver& app) {
         // Switching the master off and on again leaves the slider at 0, so the music stays silent
         // while the effects are heard.
         app.Slide("musicVolume", 0);
         app.Play({"overallSound", "overallSound"});
       },
       1, 1, 0},
  };
  for (const auto& test : CASES) {
    SCOPED_TRACE(test.what);
    const lab::TempFolder data;
    RunApp(TallWindow(data.Path()), [&](lab::Driver& app) {
      OpenPage(app);
      test.silence(app);
    });
    RunApp(TallWindow(data.Path()), [&](lab::Driver& app) {
      Ear ear;
      const auto heard = [&ear] {
        ear.effects.clear();
        SoundManager::PlayDingSound();
        return ear.effects.size();
      };
      const double opened = Clock::RealTime();
      OpenPage(app);
      // Opening takes time of its own, so only the rest of the three seconds is waited: the first
      // check falls before the master acts, the second nine seconds later.
      app.Wait(3 - (Clock::RealTime() - opened));
      EXPECT_EQ(heard(), test.effectsAtFirst);
      app.Wait(9);
      EXPECT_EQ(heard(), test.effectsLater);
      EXPECT_EQ(ear.musicVolume, test.musicVolume);
    });
  }
}

// With the sound off, a slider raised or a sound switched on brings back that sound alone.
TEST(SoundPage, ASoundRaisedWithTheSoundOffIsHeardAlone) {
  const struct {
    const char* what;
    void (*raise)(lab::Driver&);
    size_t effectsHeard;
    double musicVolume;
  } CASES[] = {
      {"effects slider", [](lab::Driver& app) { app.Slide("effectsVolume", 50); }, 1, 0},
      {"effects switch", [](lab::Driver& app) { app.Tap("effectsSwitch"); }, 1, 0},
      {"music slider", [](lab::Driver& app) { app.Slide("musicVolume", 80); }, 0, 0.5},
      {"music switch", [](lab::Driver& app) { app.Tap("musicSwitch"); }, 0, 0.4},
  };
  for (const auto& test : CASES) {
    SCOPED_TRACE(test.what);
    RunApp(TallWindow(), [&](lab::Driver& app) {
      Ear ear;
      OpenPage(app);
      // Waits past the three seconds after which the page sets the sounds from the master, so that
      // this cannot undo what follows.
      app.Wait(12);
      app.Tap("overallSound");
      test.raise(app);
      EXPECT_TRUE(SoundManager::GetInstance().IsOverallSoundPlaying());
      ear.effects.clear();
      SoundManager::PlayDingSound();
      EXPECT_EQ(ear.effects.size(), test.effectsHeard);
      EXPECT_DOUBLE_EQ(ear.musicVolume, test.musicVolume);
    });
  }
}

// The effects slider sounds its tap once nine seconds of the run have passed, a second before the
// other controls do; sooner it is silent. The tap is heard at the volume it moves from.
TEST(SoundPage, TheEffectsSliderIsHeardAfterNineSeconds) {
  RunApp(TallWindow(), [](lab::Driver& app) {
    Ear ear;
    OpenPage(app);
    ASSERT_LT(Clock::RealTime(), 8.5);
    app.Slide("effectsVolume", 60);
    EXPECT_THAT(ear.effects, IsEmpty());
    // Stops between nine and ten seconds, when the slider sounds and the track button below still
    // does not. The slide from 60 to 50 is heard at 0.6 * 0.35 = 0.21, not at 0.175.
    app.Wait(9.5 - Clock::RealTime());
    app.Slide("effectsVolume", 50);
    EXPECT_THAT(ear.effects, ElementsAre(0.6 * 0.35));
    ear.effects.clear();
    app.Tap("track3");
    EXPECT_THAT(ear.effects, IsEmpty());
  });
}

TEST(SoundPage, SetsVolumesPreviewsTracksAndKeepsThePlaylist) {
  RunApp(TallWindow(), [](lab::Driver& app) {
    Ear ear;
    SoundSettingPanel& page = OpenPage(app);
    app.Slide("musicVolume", 85);
    app.Tap("musicDown");
    EXPECT_TRUE(app.Shows("80%"));
    EXPECT_DOUBLE_EQ(ear.musicVolume, 0.5);

    // Clears the tracks first so that only those started by closing are left, and shows the page
    // again for the next step.
    const auto close = [&] {
      ear.tracks.clear();
      page.OnClose();
      page.Show();
      return Store::GetInstance().GetString("BgmList");
    };
    app.Play({"track3", "track3"});
    EXPECT_EQ(close(), "");
    EXPECT_THAT(ear.tracks, IsEmpty());

    app.Play({"preview2", "preview7"});
    EXPECT_THAT(ear.tracks, ElementsAre(Track(2), Track(7)));
    // A preview plays the track once through, and its bar fills over that length.
    EXPECT_THAT(ear.passes, ElementsAre(1, 1));
    EXPECT_DOUBLE_EQ(SoundManager::GetInstance().PlayBackgroundMusic(7), Audio::Length(Track(7)));
    EXPECT_EQ(close(), "");
    // The previews took the music's place, so closing starts the playlist again though it has not
    // changed.
    EXPECT_EQ(ear.tracks.size(), 1u);

    app.Play({"track5", "track6"});
    EXPECT_EQ(close(), "0,1,2,3,4,7,8,9");

    // Turns off the eight tracks left. An empty playlist is not kept: track 0 takes its place and
    // plays.
    app.Play({"track0", "track1", "track2", "track3", "track4", "track7", "track8", "track9"});
    EXPECT_EQ(close(), "0");
    EXPECT_THAT(ear.tracks, ElementsAre(Track(0)));
  });
}

// A preview's bar moves on every twentieth of a second, to the share of the track played.
TEST(SoundPage, APreviewsBarMovesOnInTwentiethsOfASecond) {
  RunApp(TallWindow(), [](lab::Driver& app) {
    SoundSettingPanel& page = OpenPage(app);
    const Node row = page.GetNode().Find("tracks").Children().at(4);
    const auto progress = [&] { return row.Get("progress").AsDouble(); };
    app.Tap("preview4");
    const double length = Audio::Length(Track(4));
    const double start = Clock::RealTime();
    double last = progress();
    EXPECT_DOUBLE_EQ(last, 0);
    int steps = 0;
    while (Clock::RealTime() - start < 1) {
      app.Step();
      if (progress() == last) continue;
      last = progress();
      ++steps;
      // The bar follows the time elapsed and does not add up steps, so it matches the clock at
      // each change. In the one second watched, 1 / 0.05 gives the 20 changes counted.
      EXPECT_NEAR(last, (Clock::RealTime() - start) / length, 1e-9);
    }
    EXPECT_EQ(steps, 20);
  });
}

}  // namespace
}  // namespace quenby
