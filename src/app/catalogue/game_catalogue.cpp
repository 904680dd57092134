/*
 * Maps games to their scenes and shown names through one table, and keeps two shared optional
 * values: the single game of the edition and an override of the current game. A lookup by type
 * goes through Find, which gives a fallback row rather than failing, while a lookup by scene can
 * give nothing. The current game is the override if set, else the game of the open scene, else
 * Caribbean Stud. One name depends on the edition, so SetIsolateGame has to run before that name
 * goes into a stored key.
 */
#include "app/catalogue/game_catalogue.h"

#include <algorithm>

#include "engine/ui/scenes.h"

namespace quenby::Utility {
namespace {

struct Game {
  GameType type;
  std::string_view scene;
  std::string_view name;
};

constexpr Game GAMES[] = {
    {GameType::MORVANE, SceneName::Morvane, "Texas Hold'em Bonus"},
    {GameType::CARIBEAN_POKER, SceneName::StudPoker, "Caribbean Stud"},
    {GameType::BLACKJACK, SceneName::BlackJack, "Blackjack"},
    {GameType::BAN_LUCK, SceneName::BanLuck, "Chinese Blackjack"},
    {GameType::TEXAS_HOLDEM, SceneName::TexasHoldem, "Texas Hold'em"},
    {GameType::SICBO, SceneName::Sicbo, "Sicbo"},
    {GameType::BACCARAT, SceneName::Baccarat, "Baccarat"},
    {GameType::PAI_GOW_POKER, SceneName::PaiGowPoker, "Pai Gow Poker"},
    {GameType::THREE_CARD_POKER, SceneName::ThreeCardPoker, "Three Card Poker"},
    {GameType::THREE_CARD_HOLDEM, SceneName::ThreeCardHoldem, "Three Card Holdem"},
    {GameType::HIGH_LOW, SceneName::HiLo, "Casino Hi-Lo"},
    {GameType::HORSE_RACE, SceneName::HorseRace, "Horse Race"},
    {GameType::LET_IT_RIDE, SceneName::LetItRide, "Let'em Ride"},
    {GameType::WAR, SceneName::CasinoWar, "Casino War"},
    {GameType::MIS_STUD, SceneName::MisStud, "Mississippi Stud"},
    {GameType::SPANISH21, SceneName::Spanish21, "Spanish 21"},
    {GameType::CARIBBEAN_BLACKJACK, SceneName::CaribbeanBlackjack, "Caribbean Blackjack"},
    {GameType::BONUS_SIX, SceneName::BonusSix, "Bonus Six"},
    {GameType::STUD5, SceneName::Stud5, "Five Card Stud"},
    {GameType::OMAHA_POKER, SceneName::OmahaPoker, "Omaha Poker"},
    {GameType::RED_DOG, SceneName::RedDog, "Red Dog"},
    {GameType::BOSTON_5, SceneName::Boston5, "Boston 5"},
    {GameType::VIDEO_POKER, SceneName::VideoPoker, "Video Poker"},
    {GameType::ULTIMATE_TEXAS_HOLDEM, SceneName::UltimateTexasHoldem, "Ultimate Poker"},
    {GameType::HIGH_CARD_FLUSH, SceneName::HighCardFlush, "High Card Flush"},
    {GameType::LUCKY_LADY_BLACKJACK, SceneName::LuckyLadyBlackjack, "Lucky Lady Blackjack"},
    {GameType::BLACKJACK_TRAINER, SceneName::BlackjackTrainer, "Blackjack Trainer"},
    {GameType::THREE_CARD_BLACKJACK, SceneName::ThreeCardBlackjack, "Three Card Blackjack"},
    {GameType::CRAZY_FOUR, SceneName::CrazyFourPoker, "Crazy Four"},
    {GameType::POKER_WAR, SceneName::PokerWar, "Poker War"},
    {GameType::POKER_Bo, SceneName::PokerBo, "Roulette Poker"},
    {GameType::CRISS_CROSS_POKER, SceneName::CrissCrossPoker, "Criss Cross Poker"},
    {GameType::FOUR_CARD_POKER, SceneName::FourCardPoker, "Four Card Poker"},
    {GameType::NINE_CARD_FORTUNE_FLUSH, SceneName::NineCardFortuneFlush, "Nine Card Fortune Flush"},
    {GameType::THREE_CARD_RUMMY, SceneName::ThreeCardRummy, "Three Card Rummy"},
    {GameType::FLUSH_RUSH, {}, "Flush Rush"},
};

// The row for the types that GAMES lacks: QUENBY, QUENBY_2 and DjWild. Its name has no space or
// apostrophe, so keys built from it differ from those of TEXAS_HOLDEM.
constexpr Game UNLISTED{GameType::QUENBY, SceneName::TexasHoldem, "TexasHoldem"};

std::optional<GameType> isolateGame;
// While set, this wins over the open scene, even when a table's scene is open.
std::optional<GameType> gameWithoutScene;

// The reference is to a constant with static storage, so callers may keep it.
const Game& Find(GameType gameType) {
  const Game* game = std::ranges::find(GAMES, gameType, &Game::type);
  return game == std::end(GAMES) ? UNLISTED : *game;
}

}  // namespace

std::string GetGameSceneNameFromGameType(GameType gameType) {
  // FLUSH_RUSH is found in the table but its scene is empty, so Find's fallback doesn't cover it.
  // It gives "TexasHoldem", which reads back as TEXAS_HOLDEM: the two lookups are not inverses for
  // such games.
  const std::string_view scene = Find(gameType).scene;
  return std::string(scene.empty() ? UNLISTED.scene : scene);
}

std::optional<GameType> GetGameTypeFromSceneName(std::string_view sceneName) {
  const Game* game = std::ranges::find(GAMES, sceneName, &Game::scene);
  // Without the test for an empty name, a blank scene would match the empty one of FLUSH_RUSH.
  if (sceneName.empty() || game == std::end(GAMES)) return std::nullopt;
  return game->type;
}

std::string GetGameNameFromGameType(GameType gameType) {
  // The multi-game edition takes "Ultimate Poker" from the table instead.
  if (gameType == GameType::ULTIMATE_TEXAS_HOLDEM && !IsQuenbyApp()) return "Ultimate Texas Holdem";
  return std::string(Find(gameType).name);
}

GameType GetCurrentGameType() {
  if (gameWithoutScene) return *gameWithoutScene;
  return GetGameTypeFromSceneName(Scenes::CurrentName()).value_or(GameType::CARIBEAN_POKER);
}

std::string GetGameName() {
  return GetGameNameFromGameType(GetCurrentGameType());
}

void SetCurrentGameType(std::optional<GameType> gameType) {
  gameWithoutScene = gameType;
}

bool IsQuenbyApp() {
  return !isolateGame;
}

bool IsBaccaratIsolate() {
  // This asks for the current game, not the value of isolateGame, so the answer can change as
  // scenes and the override do.
  return !IsQuenbyApp() && GetCurrentGameType() == GameType::BACCARAT;
}

std::optional<GameType> GetIsolateGame() {
  return isolateGame;
}

void SetIsolateGame(std::optional<GameType> gameType) {
  isolateGame = gameType;
}

}  // namespace quenby::Utility
