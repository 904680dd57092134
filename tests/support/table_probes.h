// What a table test reads off the running scene: its marker, its lit pay rows, its buttons' pauses.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/core/geometry.h"
#include "engine/ui/audio.h"
#include "engine/ui/controls.h"
#include "engine/ui/node.h"
#include "lab/driver.h"

namespace quenby {

class CardView;

// The one of `spots` that the marker stands on, or "elsewhere", or "none" while it is hidden.
std::string MarkedSpot(const std::vector<std::string>& spots);

// Whether the trail, the light round the spot in play, is shown on the named spot.
bool TrailCircles(const char* spot);
// Lets time pass until Last Bet is offered, and tells how long before it the trail came back onto
// the ante; -1 if it did not come back in 10 s.
double SecondsTheAnteIsMarkedBeforeLastBet(lab::Driver& app);

// The card views on the screen, in the order of the nodes that hold them.
std::vector<const CardView*> CardsOnScreen();

// Where the card with this id lies on the screen; nothing while no such card is shown.
std::optional<Vec2> CardPlace(int id);
// Whether the card with this id is shown with the named frame round it.
bool CardFramed(int id, const char* frame);

// How many rows of the pay panel are lit, as won or as lost.
int LitPayRows();
// Each lit row of the pay panel by its name, in the list's order, and whether the whole row
// stands within the list's window.
struct LitPayRow {
  std::string name;
  bool won = false;
  bool inView = false;
  std::string section;
};
std::vector<LitPayRow> LitPayRowsSeen();
// Every row of the pay panel that stands whole within the list's window, as its section and its
// name ("Queen Up/Flush"), in the list's order.
std::vector<std::string> PayRowsInView();

// The columns of chips shown within the named node, by where each stands across it, in whole
// pixels from its middle, as the number of its chips.
std::map<long, int> StacksWithin(const std::string& name);
// The same within `half` of `centre`, on the stage.
std::map<long, int> StacksWithin(Vec2 centre, Vec2 half);
// A stack of chips shown on the table: where its lowest chip stands, how many chips it has, and
// what they come to.
struct ShownStack {
  Vec2 at;
  int chips = 0;
  Decimal money;
};
// Every stack of chips shown, each a column of chips that stand on one another, from left to right
// and in a column from the lowest.
std::vector<ShownStack> StacksShown();
// The chips of each column that `now` shows where `before` showed none, from left to right.
std::vector<int> NewStacks(const std::map<long, int>& before, const std::map<long, int>& now);

// Lets time pass, 0.05 s at a time, until `control` is offered, and tells by how many the chips
// shown at once at the most on the way outnumber those shown then; -1 if it is not offered in 20 s.
int ChipsGoneBefore(lab::Driver& app, const std::string& control);

// Whether the named items are both shown and any part of one lies on the other, on the screen.
bool ShownOnEachOther(const std::string& one, const std::string& other);

// Lets time pass and tells whether `control` is offered only once `seconds` have passed: not
// three frames before, and within a frame and a bit after.
bool OfferedAfter(lab::Driver& app, const std::string& control, double seconds);

// Whether `button` is out of reach `gone` seconds from now and back within reach at `back`.
bool IsAwayFor(lab::Driver& app, const std::string& button, double gone, double back);

// Tells whether any card on the screen has left the place where it lay when this was made, or
// has gone.
std::function<bool()> CardsMoved();

// Lets time pass a hundredth at a time until `done` holds, or 30 s, and tells how long it took.
double SecondsUntil(lab::Driver& app, const std::function<bool()>& done);

// Lets time pass a hundredth at a time until `done` holds, or 30 s, and tells when more chips came
// to be shown than the moment before, in seconds from now.
std::vector<double> ChipsAppearing(lab::Driver& app, const std::function<bool()>& done);
// The same for the moments at which fewer chips came to be shown.
std::vector<double> ChipsGoing(lab::Driver& app, const std::function<bool()>& done);

// Taps `control` on a felt without chips and lets time pass until every chip that the tap brought
// out has left its place: the seconds from the tap at which each did, earliest first.
std::vector<double> ChipsSettingOff(lab::Driver& app, const std::string& control);
// Taps `control` and, over the next `seconds`, tells when each chip that was shown then, on the
// felt already or brought out by the tap, left its place, in seconds from the tap, earliest first.
std::vector<double> ChipsSettingOffWithin(lab::Driver& app, const std::string& control,
                                          double seconds);

// Taps `control` and, over the next second, tells when each chip that ends the second within 40
// units of `place` came to rest there, in seconds from the tap, in the chips' order.
std::vector<double> ChipsLandingNear(lab::Driver& app, const std::string& control, Vec2 place);

// Waits for the side-bet caption of that name (winCaption, loseCaption, pushCaption) to show the
// text at full strength, and then for it to go: the seconds from the start of its fading out to
// its end, 0 where it goes at once.
double FadeOutTime(lab::Driver& app, const std::string& caption, const std::string& text);
// The same, telling whether the caption goes all at once, with no fade, as it is hidden.
bool GoesAtOnce(lab::Driver& app, const std::string& caption, const std::string& text);

// The amount that the side-bet win panel reads.
Decimal WinPanelAmount();
// Waits for the won amount to rise on the win banner, then for it to start to fade: the seconds
// between, at the table's pace.
double SecondsTheWonAmountStands(lab::Driver& app);
// Follows the side-bet win panel, shown in full now, as it next fades out: how long the fade
// lasts, and the amount that the panel reads when last seen.
struct WinPanelFade {
  double seconds = 0;
  Decimal last;
};
WinPanelFade FollowWinPanelFade(lab::Driver& app);

// How a caption that has just shown moves over the next half second, a twentieth at a time: where
// it stood first, the furthest it went below its place, and where it stands at the end, in
// offsets from its place.
struct CaptionDrop {
  double first = 0;
  double furthest = 0;
  double last = 0;
};
CaptionDrop WatchCaptionDrop(lab::Driver& app, const Node& caption);
// Waits for `caption` to read `words`, then checks that it drops into place from well above with
// a little overshoot, written whole and fully shown all the way.
void ExpectDropIntoPlace(lab::Driver& app, const Text& caption, const std::string& words);

// Slides `slider` from its start across half its length in ten quick steps, 0.02 s apart, and
// tells how often the typing sound was heard on the way.
size_t TypingHeardOverAQuickSlide(lab::Driver& app, const std::string& slider);

// What a money panel (userMoneyPanel, currentBetPanel, …) writes now, and as a whole number.
std::string PanelMoney(const std::string& panel);

// The amount that the first text on show matching `pattern` holds in its first group, as a
// dialog names the chips it gave or offers; a failure, and 0, where no text matches.
Decimal AmountShownIn(const lab::Driver& app, const std::string& pattern);
int PanelAmount(const std::string& panel);

// Taps `control` and tells how often the button's tap sound was heard in that tap, and while the
// table then settles where `settles`.
size_t TapsHeard(lab::Driver& app, const std::string& control, bool settles = false);
// With the bankroll at `shortOf`, a tap on `control` is refused in silence, with the
// not-enough-money dialog, which is closed; at `covering`, the tap is heard once.
void ExpectHeardOnlyWhenCovered(lab::Driver& app, const std::string& control, Decimal shortOf,
                                Decimal covering);

// Hears the effects that play while it lives, by their names, and no music.
struct EffectsHeard : AudioOutput {
  EffectsHeard() { Audio::SetOutput(this); }
  ~EffectsHeard() override { Audio::SetOutput(nullptr); }
  EffectsHeard(const EffectsHeard&) = delete;
  EffectsHeard& operator=(const EffectsHeard&) = delete;

  void PlayEffect(std::string_view path, double) override { heard.emplace_back(path); }
  void PlayMusic(std::string_view, int) override {}
  void StopMusic() override {}
  void SetMusicVolume(double) override {}
  // How often the effect of this name has played.
  size_t Count(std::string_view audioName) const;

  std::vector<std::string> heard;
};

// With the bankroll at 5000 and `cards` stacked, taps each of `taps` but the last, letting the
// table settle after each: the last tap is the caller's, to listen from it on.
template <typename Taps>
void TapAllButTheLast(lab::Driver& app, const std::vector<int>& cards, const Taps& taps) {
  app.SetBankroll(5000);
  app.Settle();
  if (!cards.empty()) app.Cards(cards);
  for (size_t i = 0; i + 1 < taps.size(); ++i) {
    app.Tap(taps[i]);
    app.Settle();
  }
}

// Hears the effects of the given files while it lives, each with the second it came at on the real
// clock, counted from when it began to listen, and no music.
struct SoundsHeardAt : AudioOutput {
  explicit SoundsHeardAt(std::vector<std::string_view> files);
  ~SoundsHeardAt() override { Audio::SetOutput(nullptr); }
  SoundsHeardAt(const SoundsHeardAt&) = delete;
  SoundsHeardAt& operator=(const SoundsHeardAt&) = delete;

  void PlayEffect(std::string_view path, double) override;
  void PlayMusic(std::string_view, int) override {}
  void StopMusic() override {}
  void SetMusicVolume(double) override {}
  // When the `nth` sound of this file came, from 0; negative when it never did.
  double At(std::string_view file, size_t nth) const;
  size_t Count(std::string_view file) const;

  struct Heard {
    std::string path;
    double at;
  };
  std::vector<std::string_view> files;
  double from;
  std::vector<Heard> heard;
};

// Taps through `taps`, each once it is offered, and lets `after` seconds more pass, looking every
// twentieth of a second for a card on a hand's value or words of the table on a card; tells what
// it found.
std::vector<std::string> CardsOnValuesThrough(lab::Driver& app,
                                              const std::vector<std::string>& taps, double after);

}  // namespace quenby
