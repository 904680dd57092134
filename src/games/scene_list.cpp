/*
 * Ties each game's controller class to the SceneName it is found by, through direct
 * Scenes::Register calls in one function. Nothing is registered until RegisterTables runs, since
 * no static object here does it on its own, so the call has to come before a table is looked up by
 * name. The game headers are included because each class is named as a template argument. The 35
 * calls use 35 different names, one class to each.
 */
#include "games/scene_list.h"

#include "app/catalogue/scene_name.h"
#include "engine/ui/scenes.h"
#include "games/blackjack/ban_luck/ban_luck_scene_controller.h"
#include "games/blackjack/caribbean/caribbean_blackjack_client.h"
#include "games/blackjack/classic/blackjack_scene_controller.h"
#include "games/blackjack/lucky_lady/lucky_lady_blackjack_scene_controller.h"
#include "games/blackjack/spanish21/spanish21_scene_controller.h"
#include "games/blackjack/three_card/three_card_blackjack_client.h"
#include "games/blackjack/trainer/blackjack_trainer_cllient.h"
#include "games/dice/poker_bo/poker_bo_client.h"
#include "games/dice/sicbo/sicbo_game_controller.h"
#include "games/flush/high_card_flush/high_card_flush_scene_controller.h"
#include "games/flush/nine_card/nine_card_fortune_flush_client.h"
#include "games/four_card/crazy_four/crazy_four_scene_controller.h"
#include "games/four_card/criss_cross/criss_cross_scene_controller.h"
#include "games/four_card/four_card_poker/four_card_poker_client.h"
#include "games/holdem_dealer/holdem_bonus/mv_scene_controller.h"
#include "games/holdem_dealer/three_card_holdem/three_card_holdem_scene_controller.h"
#include "games/holdem_dealer/ultimate/ultimate_texas_holdem_client.h"
#include "games/pai_gow/pai_gow_scene_controller.h"
#include "games/poker_players/omaha/omaha_scene_controller.h"
#include "games/poker_players/stud5/stud5_scene_controller.h"
#include "games/poker_players/texas_holdem/texas_holdem_scene_controller.h"
#include "games/race/horse_race/horse_race_client.h"
#include "games/simple/baccarat/baccarat_game_controller.h"
#include "games/simple/hi_lo/hi_lo_game_controller.h"
#include "games/simple/red_dog/red_dog_scene_controller.h"
#include "games/simple/war/casino_war/casino_war_scene_controller.h"
#include "games/simple/war/poker_war/poker_war_scene_controller.h"
#include "games/stud_dealer/caribbean_stud/poker_stud_controller.h"
#include "games/stud_dealer/let_it_ride/let_it_ride_game_controller.h"
#include "games/stud_dealer/mississippi_stud/mis_stud_game_controller.h"
#include "games/three_card/bonus_six/bonus_six_client.h"
#include "games/three_card/boston5/boston5_client.h"
#include "games/three_card/three_card_poker/three_card_poker_client.h"
#include "games/three_card/three_card_rummy/three_card_rummy_client.h"
#include "games/video_poker/video_poker_client.h"

namespace quenby {

void RegisterTables() {
  // Class and scene name have no word in common, so this call is the link to follow from one to
  // the other.
  Scenes::Register<MvSceneController>(SceneName::Morvane);
  Scenes::Register<BlackjackSceneController>(SceneName::BlackJack);
  Scenes::Register<LuckyLadyBlackjackSceneController>(SceneName::LuckyLadyBlackjack);
  Scenes::Register<BlackjackTrainerCllient>(SceneName::BlackjackTrainer);
  Scenes::Register<CaribbeanBlackjackClient>(SceneName::CaribbeanBlackjack);
  Scenes::Register<BanLuckSceneController>(SceneName::BanLuck);
  Scenes::Register<Spanish21SceneController>(SceneName::Spanish21);
  // Four names begin with ThreeCard: Blackjack here, Holdem on the next line, Poker and Rummy
  // further down. Class and name are given separately, so a swapped pair would still compile and
  // put the wrong game behind a name.
  Scenes::Register<ThreeCardBlackjackClient>(SceneName::ThreeCardBlackjack);
  Scenes::Register<ThreeCardHoldemSceneController>(SceneName::ThreeCardHoldem);
  Scenes::Register<UltimateTexasHoldemClient>(SceneName::UltimateTexasHoldem);
  Scenes::Register<SicboGameController>(SceneName::Sicbo);
  Scenes::Register<PokerBoClient>(SceneName::PokerBo);
  // This class and the next two end in GameController, while the headers included for their games
  // end in scene_controller.h, so search for the class name rather than a matching file name.
  Scenes::Register<TexasHoldemGameController>(SceneName::TexasHoldem);
  Scenes::Register<OmahaPokerGameController>(SceneName::OmahaPoker);
  Scenes::Register<Stud5GameController>(SceneName::Stud5);
  Scenes::Register<ThreeCardPokerClient>(SceneName::ThreeCardPoker);
  Scenes::Register<ThreeCardRummyClient>(SceneName::ThreeCardRummy);
  Scenes::Register<Boston5Client>(SceneName::Boston5);
  Scenes::Register<BonusSixClient>(SceneName::BonusSix);
  Scenes::Register<PaiGowSceneController>(SceneName::PaiGowPoker);
  Scenes::Register<HorseRaceClient>(SceneName::HorseRace);
  // Not to be confused with Stud5 above: this game's header comes from stud_dealer/caribbean_stud,
  // the other's from poker_players/stud5.
  Scenes::Register<PokerStudController>(SceneName::StudPoker);
  Scenes::Register<LetItRideGameController>(SceneName::LetItRide);
  Scenes::Register<MisStudGameController>(SceneName::MisStud);
  Scenes::Register<CrazyFourSceneController>(SceneName::CrazyFourPoker);
  Scenes::Register<CrissCrossSceneController>(SceneName::CrissCrossPoker);
  Scenes::Register<CasinoWarSceneController>(SceneName::CasinoWar);
  Scenes::Register<PokerWarSceneController>(SceneName::PokerWar);
  Scenes::Register<RedDogSceneController>(SceneName::RedDog);
  Scenes::Register<HighCardFlushSceneController>(SceneName::HighCardFlush);
  Scenes::Register<NineCardFortuneFlushClient>(SceneName::NineCardFortuneFlush);
  Scenes::Register<FourCardPokerClient>(SceneName::FourCardPoker);
  // The controller owns its BaccaratServer, so registering this one class brings the rules and the
  // money along with the view.
  Scenes::Register<BaccaratGameController>(SceneName::Baccarat);
  // Also owns its server, but a hand here runs over several guesses, each answered by a win or a
  // loss, until the player collects or misses.
  Scenes::Register<HiLoGameController>(SceneName::HiLo);
  Scenes::Register<VideoPokerClient>(SceneName::VideoPoker);
}

}  // namespace quenby
