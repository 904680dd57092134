// The banner that says how a hand ended. Its node is a ResultBanner.qml.
// Showing one is what counts the round in the statistics.
#pragma once

#include <optional>
#include <string_view>

#include "app/catalogue/game_type.h"
#include "app/widgets/base_ui_controller.h"
#include "app/widgets/win_tier.h"
#include "engine/core/decimal.h"

namespace quenby {

class GameResultPanel : public BaseUiController {
 public:
  explicit GameResultPanel(Node node) : BaseUiController(node) {}

  // `timeDelayFade` keeps the won amount up for longer. The tier sets the banner and its burst.
  void ShowWin(GameType gameType, Decimal winMoney, double timeDelayFade = 0,
               WinTier tier = WinTier::Ordinary);
  // The jackpot's banner in the middle of a hand, which counts nothing.
  void ShowJackpot(Decimal winMoney);
  // An empty text keeps the caption.
  void ShowLose(GameType gameType, std::string_view text = {});
  void ShowDraw(GameType gameType);
  // The win banner if the tie bet won, else the draw banner. Baccarat counts a draw either way.
  void ShowBaccaratTie(GameType gameType, Decimal winMoney, bool isTieWin);

  void HideAll();
  void HideAllImmediately();

 private:
  Tween FadeIn(Node banner);
  void AnimWinBanner(Decimal money, double timeDelayFade, WinTier tier);
  void AnimWinText(Decimal money, double timeDelayFade);
  void HideItem(Node item, double delay);

  Text _win = Find<Text>("winBanner");
  Text _lose = Find<Text>("loseBanner");
  Node _draw = Find("drawBanner");
  Text _winText = Find<Text>("winText");
  Text _lostText = Find<Text>("lostText");
  Node _winSparkle = Find("winSparkle");
  Node _winParticle = Find("winParticle");
};

}  // namespace quenby
