/*
 * Plays the part of an advert network with a built-in list of adverts for the app's games. Load
 * marks a format as ready after a short delay, and Show uses up that mark and puts a HouseAdvert
 * on the lasting canvas. The file-level onScreen reference is shared by all instances, so one
 * advert blocks the rest until it is closed. Answers are put off with AfterIdle, which keeps the
 * interface's promise of a later frame.
 */
#include "services/ads/house_ad_network.h"

#include "app/catalogue/game_catalogue.h"
#include "engine/ui/scenes.h"
#include "engine/ui/view.h"

namespace quenby {
namespace {

constexpr double LOAD_SECONDS = 0.2;
constexpr int COUNTDOWN_SECONDS = 5;

struct Advert {
  GameType game;
  const char* headline;
  const char* pitch;
};

// Needs adverts for at least two different games, since Show loops until it finds one that is not
// the current game.
constexpr Advert ADVERTS[] = {
    {GameType::BLACKJACK, "Hit, stand or split?",
     "The classic race to 21, with side bets and a jackpot for a run of aces."},
    {GameType::BACCARAT, "Player or Banker?",
     "Two hands and one question: which comes closer to nine?"},
    {GameType::THREE_CARD_POKER, "Three cards.\nOne decision.",
     "The fastest poker in the house, in four variants."},
    {GameType::PAI_GOW_POKER, "Seven cards,\ntwo hands.",
     "Set them your way, then see what the house makes of its own."},
    {GameType::SICBO, "Shake three dice.",
     "Play it safe on big and small, or go all out for a triple."},
    {GameType::TEXAS_HOLDEM, "Take a seat.",
     "Blinds, bluffs and side pots against a table of rivals."},
    {GameType::HORSE_RACE, "And they're off!", "Pick your horse and cheer it all the way home."},
    {GameType::VIDEO_POKER, "Hold, draw, win.",
     "Five cards, one draw, and a royal flush to chase."},
};

// Above every scene, so it outlives a change of table.
class HouseAdvert : public View {
 public:
  HouseAdvert(Node node, std::function<void()> onClosed) : View(node) {
    OnClick("closeAdvert", [this, onClosed = std::move(onClosed)] {
      GetNode().Destroy();
      onClosed();
    });
    node.SetAlpha(0);
    // Fade and countdown run in real time, so a stopped or slowed game clock does not hold them
    // up.
    Fade(node, 1, 0.25).Realtime();
    CountDown();
  }

 private:
  // Publishes 5, 4, 3, 2, 1 at one-second steps, then 0 after five seconds.
  Sequence CountDown() {
    for (int left = COUNTDOWN_SECONDS; left > 0; --left) {
      GetNode().Set("secondsLeft", left);
      co_await WaitRealtime(1);
    }
    GetNode().Set("secondsLeft", 0);
  }
};

Ref<HouseAdvert> onScreen;

}  // namespace

void HouseAdNetwork::Initialize(const std::string&, std::function<void(bool)> done) {
  // Put off because the caller may still be inside its own constructor, as both adapters are.
  AfterIdle(0, [done] { done(true); });
}

void HouseAdNetwork::Load(const AdUnit& unit, std::function<void(const Reply&)> done) {
  // Copies the format, since the unit is often a temporary that is gone when the delay ends.
  // Loading a format twice still holds one advert, because _loaded is a set.
  AfterIdle(LOAD_SECONDS, [this, format = unit.format, done] {
    _loaded.insert(format);
    done({.loaded = true, .detail = "house"});
  });
}

bool HouseAdNetwork::CanShow(AdFormat format) const {
  return !onScreen && _loaded.contains(format);
}

void HouseAdNetwork::Show(const AdUnit& unit, std::function<void()> opened,
                          std::function<void(Outcome)> closed) {
  // The order matters: while an advert is on screen the erase is not reached, so the loaded one is
  // kept for later. Otherwise the erase both tests for an advert and uses it up.
  if (onScreen || _loaded.erase(unit.format) == 0) {
    AfterIdle(0, [closed] { closed(Outcome::Failed); });
    return;
  }
  const Advert* advert;
  do {
    // The count goes on across shows, so the adverts take turns. At a blackjack table the first
    // show passes over entry 0 and uses entry 1, baccarat.
    advert = &ADVERTS[_shown++ % std::size(ADVERTS)];
  } while (advert->game == Utility::GetCurrentGameType());

  const Node node =
      Template::Load("HouseAdvert")
          .Create(Scenes::LastingCanvas(),
                  {{"game", Utility::GetGameNameFromGameType(advert->game)},
                   {"tile", "Tile/" + Utility::GetGameSceneNameFromGameType(advert->game)},
                   {"headline", advert->headline},
                   {"pitch", advert->pitch},
                   {"seconds", COUNTDOWN_SECONDS}});
  // The advert can outlive this network, so the callback holds a Ref and stays silent once the
  // network is gone. Closing counts as Watched, as there is no way to skip.
  onScreen = &node.Attach<HouseAdvert>([self = Ref<HouseAdNetwork>(this), closed] {
    if (self) closed(Outcome::Watched);
  });
  AfterIdle(0, std::move(opened));
}

}  // namespace quenby
