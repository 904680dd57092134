// The pictures that computer players show over their seats: a sticker for their own action, a
// feeling at the human's, and a word when he folds or goes all in. One player per seat shows one
// picture at a time, for a while.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "games/poker_players/shared/poker_players_model.h"

namespace quenby {

namespace EmoticonHolder {

// Two ways of saying each mood: a face, or a word or two.
enum class Catalogue { FACES, PHRASES };

// The pictures of a type, one of which is drawn each time; none for NONE.
const std::vector<std::string_view>& ListOf(EmoticonType type,
                                            Catalogue catalogue = Catalogue::FACES);
// A picture of the type, drawn at random; empty for NONE.
std::string GetEmoticonSprite(EmoticonType type, Catalogue catalogue = Catalogue::FACES);
// Which catalogue a picture comes from: where a seat has both, either, half the time each.
Catalogue DrawCatalogue(bool hasPhrases);

}  // namespace EmoticonHolder

// Its node is the seat's bubble, which may also say words.
class EmoticonPlayer : public View {
 public:
  static constexpr double LIFE_TIME = 2;
  static constexpr double APPEAR_DELAY = 0.05;

  explicit EmoticonPlayer(Node node);

  // Replaces whatever shows, for a lifetime from now; NONE hides it.
  void Show(EmoticonType type);
  void Dismiss();
  // The lifetime follows the table's speed.
  void SetSpeed(double speed) { _lifeTime = LIFE_TIME * speed; }
  double GetLifeTime() const { return _lifeTime; }

 private:
  Text _image = Find<Text>("emoticonImage");
  bool _hasPhrases;
  double _lifeTime = LIFE_TIME;
  Task _appear;
  Task _life;
};

}  // namespace quenby
