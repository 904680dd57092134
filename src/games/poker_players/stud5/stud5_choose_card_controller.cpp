/*
 * Shows two cards as buttons with a shrinking bar and passes on the id of the one clicked. The bar
 * is for the eye: when it runs out nothing is chosen here, so the caller must keep the time,
 * dismiss the panel and settle on a card itself.
 */
#include "games/poker_players/stud5/stud5_choose_card_controller.h"

#include "app/sound/sound_manager.h"
#include "app/widgets/card_sprites.h"

namespace quenby {
namespace {

constexpr double FULL_WIDTH = 460;
constexpr double BAR_HEIGHT = 12;

}  // namespace

Stud5ChooseCardController::Stud5ChooseCardController(Node node, std::function<void(int)> onChoose)
    : View(node), _onChoose(std::move(onChoose)) {
  SetActive(false);
  OnClick("showCard0", [this] { Choose(0); });
  OnClick("showCard1", [this] { Choose(1); });
}

void Stud5ChooseCardController::Show(int firstCard, int secondCard, double duration) {
  _cards = {firstCard, secondCard};
  for (size_t i = 0; i < _faces.size(); ++i) {
    _faces[i].SetPicture(CardsSpriteHolder::GetCardSprite(_cards[i], false));
  }
  SetActive(true);
  _countdown.Stop();
  _timeBar.SetSize({FULL_WIDTH, BAR_HEIGHT});
  // The bar shows the time left at an even pace.
  _countdown = Resize(_timeBar, {0, BAR_HEIGHT}, duration).SetEase(Ease::Linear).Idle();
}

void Stud5ChooseCardController::Dismiss() {
  _countdown.Stop();
  SetActive(false);
}

void Stud5ChooseCardController::Choose(int index) {
  if (!IsActive()) return;
  SoundManager::GetInstance().PlaySoundTap();
  // Closing before the callback makes a second click fail the check above.
  Dismiss();
  _onChoose(_cards[index]);
}

}  // namespace quenby
