// `drive`: works the app by commands read from standard input, answering each with one line.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/file_store.h"
#include "engine/ui/audio.h"
#include "lab/arguments.h"
#include "lab/commands.h"
#include "lab/driver.h"
#include "lab/json.h"
#include "lab/screen.h"
#include "lab/stored_options.h"
#include "lab/temp_folder.h"

namespace quenby::lab {
namespace {

// Bounds the window's sides as well as the distances of a drag.
constexpr int MAX_PIXELS = 8192;

// The words from `first` on, as one text.
std::string Rest(const Words& words, size_t first) {
  // Split has dropped empty pieces, so a run of spaces comes back as one: "tap New   game" looks
  // for "New game". If `first` is past the last word, the text is empty.
  std::string text;
  for (size_t i = first; i < words.size(); ++i) text += (i > first ? " " : "") + words[i];
  return text;
}

// Fractions are cut towards zero, so "12.7" gives 12 and "-12.7" gives -12. The bounds keep the
// cast within an int.
int Pixels(const std::string& text) {
  return static_cast<int>(ToNumber(text, -MAX_PIXELS, MAX_PIXELS));
}

Value::List Describe(const std::vector<Control>& controls) {
  Value::List list;
  for (const Control& c : controls) {
    list.push_back(Value::Map{{"name", c.name},
                              {"caption", c.caption},
                              {"rect", Value::List{c.x, c.y, c.width, c.height}}});
  }
  return list;
}

// The effects played since it was last asked, each with the second of the clock it came at.
struct Ear : AudioOutput {
  // The audio is handed this object's address, which is why copying is ruled out and the
  // destructor takes the address back.
  Ear() { Audio::SetOutput(this); }
  ~Ear() override { Audio::SetOutput(nullptr); }
  Ear(const Ear&) = delete;
  Ear& operator=(const Ear&) = delete;

  void PlayEffect(std::string_view path, double) override {
    heard.push_back(Value::Map{{"sound", std::string(path)}, {"at", Clock::RealTime()}});
  }
  void PlayMusic(std::string_view, int) override {}
  void StopMusic() override {}
  void SetMusicVolume(double) override {}

  Value::List heard;
};

// Carries out one line, and gives the fields to add to its answer.
Value::Map Obey(Driver& app, Ear& ear, const Words& words) {
  // Another verb gives false and lets the next test try, but the right verb with a wrong count
  // throws at once, so "wait" alone is not reported as an unknown command. The first word must
  // exist; DriveCommand skips blank lines before it calls this.
  const auto is = [&](std::string_view verb, size_t least, size_t most) {
    if (words[0] != verb) return false;
    if (words.size() - 1 >= least && words.size() - 1 <= most) return true;
    throw UsageError("wrong number of arguments for " + words[0]);
  };
  constexpr size_t ANY = SIZE_MAX;

  if (is("controls", 0, 0)) return {{"controls", Describe(app.Controls())}};
  if (is("texts", 0, 0)) return {{"texts", app.Texts()}};
  // The exchange leaves an empty list behind, so each effect is reported once.
  if (is("heard", 0, 0)) return {{"heard", std::exchange(ear.heard, {})}};
  if (is("covered", 0, 0)) {
    auto [covered, chips] = FindFeltFaults();
    return {{"covered", std::move(covered)},
            {"chips", std::move(chips)},
            {"stakes", CardsOnStakes()},
            {"captions", CaptionsOnSpots()},
            {"offFelt", OffTheFelt()},
            {"buttons", UnevenButtons()},
            {"buttonsOnChips", ButtonsOnChips()},
            {"pays", ChipsOnPayLines()},
            {"tags", TagsAmiss()},
            {"trays", CardsOnTrays()},
            {"badges", BadgesUnderCards()},
            {"names", NamesOnCards()},
            {"words", WordsOnTheTable()},
            {"footprints", ChipsOffTheirSpots()},
            {"spots", CardsOnSpots()},
            {"underPays", SpotWordsUnderPays()}};
  }
  if (is("wallet", 0, 0)) {
    return {{"money", app.Money().ToString()},
            {"bankroll", app.Bankroll().ToString()},
            {"scene", app.Scene()}};
  }
  // The commands above return fields of their own; those from here on act on the app and fall
  // through to the empty map at the end, which leaves the answer as a plain ok.
  if (is("wait", 1, 1)) {
    app.Wait(ToNumber(words[1], 0, 1e6));
  } else if (is("settle", 0, 0)) {
    app.Settle();
  } else if (is("tap", 1, ANY)) {
    app.Tap(Rest(words, 1));
  } else if (is("slide", 2, 2)) {
    app.Slide(words[1], ToNumber(words[2], -1e30, 1e30));
  } else if (is("scroll", 2, 2)) {
    app.Scroll(words[1], ToNumber(words[2], 0, 1));
  } else if (is("drag", 3, 3)) {
    app.Drag(words[1], Pixels(words[2]), Pixels(words[3]));
  } else if (is("type", 1, ANY)) {
    // A name with nothing after it types an empty text.
    app.Type(words[1], Rest(words, 2));
  } else if (is("cards", 0, ANY)) {
    // No ids at all is allowed, and passes on an empty list.
    app.Cards(ToCardIds({words.begin() + 1, words.end()}));
  } else if (is("bankroll", 1, 1)) {
    app.SetBankroll(ToAmount(words[1]));
  } else if (is("clock", 1, 1)) {
    app.AdvanceDate(ToNumber(words[1], -1e6, 1e6));
  } else if (is("open", 1, 1)) {
    RequireTable(words[1]);
    app.Open(words[1]);
  } else if (is("shot", 1, ANY)) {
    app.Shot(Rest(words, 1));
  } else {
    throw UsageError("unknown command " + words[0]);
  }
  return {};
}

}  // namespace

int DriveCommand(const Words& words) {
  const Arguments arguments(words, 0, {"table", "game", "size", "cloud", "set"}, {"dev"});
  if (arguments.Has("table") && arguments.Has("game")) {
    throw UsageError("--table and --game do not go together");
  }
  const Words size = Split(arguments.Get("size", "1920x1080"), 'x');
  // Empty pieces are dropped, so "1920x" yields one piece and is refused here.
  if (size.size() != 2) throw UsageError("--size takes WIDTHxHEIGHT");
  // Settings stored before the app starts, as a player's earlier visits would have left them.
  const auto settings = arguments.Pairs("set");
  // Filled only when there are settings to store and no --data folder. It is declared out here,
  // ahead of the app, so that it outlasts the app that uses it.
  std::optional<TempFolder> fresh;
  std::string dataFolder = arguments.Get("data");
  if (!settings.empty()) {
    if (dataFolder.empty()) dataFolder = fresh.emplace().Path();
    // The store is gone by the end of this block, before the app starts on the same folder. A
    // failed flush ends the command instead of starting the app without its settings.
    FileStore store(dataFolder);
    for (const auto& [key, text] : settings) StoreGuessed(store, key, text);
    if (!store.Flush()) throw std::runtime_error("the settings could not be stored");
  }
  // An amount written as a whole number is kept as the text the app reads it as.
  const StoredOptions asRead(settings);
  // A text option that was not given arrives here as an empty text.
  Driver app({.table = arguments.Get("table"),
              .game = arguments.Get("game"),
              .dataFolder = dataFolder,
              .cloudUrl = arguments.Get("cloud"),
              .dev = arguments.Has("dev"),
              .width = static_cast<int>(ToInteger(size[0], 16, MAX_PIXELS)),
              .height = static_cast<int>(ToInteger(size[1], 16, MAX_PIXELS)),
              .seed = arguments.Seed()});

  // Made after the app, so effects played while that starts are not recorded, and destroyed before
  // it, so the output is unset while the app still exists.
  Ear ear;
  for (std::string line; std::getline(std::cin, line);) {
    // Input with Windows line ends would otherwise leave the sign on the last word, and "tap Deal"
    // would look for a control whose name ends in it.
    std::erase(line, '\r');
    const Words command = Split(line, ' ');
    if (command.empty()) continue;
    Value::Map answer{{"ok", true}};
    try {
      // Obey finishes before any field is moved, so a command that throws adds nothing. The
      // session goes on after a runtime_error, with the error's text as the answer.
      std::ranges::move(Obey(app, ear, command), std::back_inserter(answer));
    } catch (const std::runtime_error& error) {
      answer = {{"ok", false}, {"error", error.what()}};
    }
    // Asked after failed commands too, and added after the catch, which replaces the whole answer
    // and would wipe out anything added earlier.
    if (const auto faults = app.TakeFaults(); !faults.empty())
      answer.emplace_back("faults", faults);
    PrintLine(answer);
  }
  // Failed commands do not change the exit status; they show only in their answers.
  return 0;
}

}  // namespace quenby::lab
