/*
 * Routes what the tables report to the reporter that counts it. A report names a game, a variant
 * and a figure; GUESTS may redirect it to another game's reporter under a fixed variant, and the
 * reporter is then found by its game type. Games that no reporter matches end at the shared nobody
 * object. The reporter lists are built once, on first use, and point into the one Reporters
 * object. Tables report a hand's outcome and category first and its chips last, so that the save
 * and broadcast in ReportWinLoseMoney come after the counts.
 */
#include "stats/stat_controller.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "app/constants/messenger_define.h"
#include "app/store/my_player_data_saver.h"
#include "app/util/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace quenby::StatController {
namespace {

using enum GameType;

// A game whose hands are one variant of another game.
struct Guest {
  GameType game;
  // The reporter of this type receives the rounds and chips.
  GameType host;
  // Replaces whatever variant the table passes.
  int variant;
};

// The search takes the first match, so a game should have one row. Flush Rush is its own host: the
// row is there to fix its variant at 1, the number under which the Mississippi Stud table also
// reports it.
constexpr Guest GUESTS[] = {
    {THREE_CARD_HOLDEM, THREE_CARD_POKER, 3},     {BAN_LUCK, SPANISH21, 9},
    {THREE_CARD_BLACKJACK, SPANISH21, 2},         {NINE_CARD_FORTUNE_FLUSH, HIGH_CARD_FLUSH, 1},
    {GameType::DjWild, ULTIMATE_TEXAS_HOLDEM, 6}, {FLUSH_RUSH, FLUSH_RUSH, 1}};

const Guest* FindGuest(GameType game) {
  const auto found = std::ranges::find(GUESTS, game, &Guest::game);
  return found == std::end(GUESTS) ? nullptr : found;
}

// Finds a reporter by its own type and ignores GUESTS, so BAN_LUCK gives the Ban Luck reporter
// here and not its host. DJ Wild's reporter is not in the list, so its type gives nobody.
BaseStatReporter& ReporterOfType(GameType type) {
  static const auto ALL = [] {
    // A copy, so that adding Flush Rush leaves the list for the charts as it is.
    std::vector<BaseStatReporter*> all = GetListReporter();
    all.push_back(&FlushRush());
    return all;
  }();
  const auto found = std::ranges::find(ALL, type, &BaseStatReporter::ReporterType);
  return found == ALL.end() ? Lasting<Reporters>().nobody : **found;
}

// The reporter and the variant are resolved separately. A win at Three Card Blackjack, variant 0,
// goes to the Spanish 21 reporter as variant 2. At Mississippi Stud, variant 1 picks the Flush
// Rush reporter and, with no OwnVariant to replace it, stays 1.
void Report(GameType game, int variant, const Stat& stat, Decimal value = 1) {
  GetStatReporterFromGameType(game, variant)
      .Report(stat, OwnVariant(game).value_or(variant), value);
}

// The time on the app's clock as "2024,3,5,8,4,9".
std::string TimeStamp() {
  using namespace std::chrono;
  // The division drops fractions of a second. The clock's reading is used as it stands, with no
  // time zone applied afterwards.
  const sys_seconds now{
      seconds((Utility::VietnamNow().ticks - Clock::UNIX_EPOCH_TICKS) / Clock::TICKS_PER_SECOND)};
  const year_month_day date(floor<days>(now));
  const hh_mm_ss time(now - floor<days>(now));
  std::string stamp = std::to_string(int(date.year()));
  // The casts give the braced list a single element type, without which the loop would not
  // compile. Numbers get no leading zeros.
  for (const int64_t part :
       {int64_t(unsigned(date.month())), int64_t(unsigned(date.day())), time.hours().count(),
        time.minutes().count(), time.seconds().count()}) {
    stamp += ',';
    stamp += std::to_string(part);
  }
  return stamp;
}

// A stored stamp that is no time at all, the empty one aside.
bool IsDamagedStamp(const std::string& stamp) {
  if (stamp.empty()) return false;
  int parts[6];
  const char* at = stamp.data();
  const char* const end = at + stamp.size();
  for (int i = 0; i < 6; ++i) {
    // Each part after the first needs a comma before it. The test for the end comes first so that
    // a short stamp such as "2024,3" is rejected without reading past its text.
    if (i > 0 && (at == end || *at++ != ',')) return true;
    // Accepts a minus sign but no spaces, so a negative hour gets this far and is caught by the
    // range check below. A number too large for an int is an error.
    const auto [next, error] = std::from_chars(at, end, parts[i]);
    if (error != std::errc()) return true;
    at = next;
  }
  using namespace std::chrono;
  const year_month_day date{year(parts[0]), month(parts[1]), day(parts[2])};
  // Text left after the sixth part is damage too, and so is a day that the calendar lacks, such as
  // "2024,2,30,8,4,9".
  return at != end || !date.ok() || parts[3] < 0 || parts[3] > 23 || parts[4] < 0 ||
         parts[4] > 59 || parts[5] < 0 || parts[5] > 59;
}

}  // namespace

// Every Mississippi Stud variant but 0 and 2 goes to Flush Rush. Other games ignore the variant.
BaseStatReporter& GetStatReporterFromGameType(GameType game, int variant) {
  if (game == MIS_STUD && variant != 0 && variant != 2) return FlushRush();
  const Guest* guest = FindGuest(game);
  return ReporterOfType(guest ? guest->host : game);
}

std::optional<int> OwnVariant(GameType game) {
  const Guest* guest = FindGuest(game);
  return guest ? std::optional(guest->variant) : std::nullopt;
}

std::vector<GameType> GuestGames() {
  std::vector<GameType> games;
  for (const Guest& guest : GUESTS) games.push_back(guest.game);
  return games;
}

void ReportOutcome(GameType game, int variant, HandOutcome outcome) {
  // Their banners sum up two hands or more, which they count one by one themselves.
  if (game == CARIBBEAN_BLACKJACK || game == SPANISH21 || game == VIDEO_POKER ||
      game == CRISS_CROSS_POKER) {
    return;
  }
  // Indexed by the enum's value, so the order here must follow HandOutcome.
  constexpr Stat BY_OUTCOME[] = {Stats::WIN, Stats::LOSE, Stats::DRAW};
  Report(game, variant, BY_OUTCOME[static_cast<int>(outcome)]);
  // For these five only the outcome is added; their rounds have to be reported separately.
  const bool tableCountsRounds = game == THREE_CARD_RUMMY || game == HORSE_RACE || game == STUD5 ||
                                 game == TEXAS_HOLDEM || game == OMAHA_POKER;
  if (!tableCountsRounds) Report(game, variant, Stats::ROUND);
}

// Adds no loss. The round is counted here, so calling ReportOutcome for the same hand as well
// would count it twice in most games.
void ReportFoldedHand(GameType game, int variant) {
  Report(game, variant, Stats::ROUND);
  Report(game, variant, Stats::FOLD);
}

void ReportTieWon(GameType game, int variant) {
  Report(game, variant, Stats::DRAW);
}

void ReportPokerHand(GameType game, int variant, PokerHandType hand) {
  // A null means that the hand has no figure, and nothing is counted.
  if (const Stat* stat = StatOfHand(hand)) Report(game, variant, *stat);
}

void ReportNamedHand(GameType game, int variant, NamedHand hand) {
  constexpr Stat BY_HAND[] = {Stats::BLACKJACK, Stats::BUSTED, Stats::BAN_LUCK, Stats::BAN_BAN,
                              Stats::FIVE_DRAGON};
  // Lucky Lady counts none of these hands here, Three Card Blackjack just the blackjack, and other
  // games all five.
  const bool counts = game != LUCKY_LADY_BLACKJACK &&
                      (game != THREE_CARD_BLACKJACK || hand == NamedHand::Blackjack);
  if (!counts) return;
  // Ban Luck and Three Card Blackjack keep these apart from the rounds that they share.
  ReporterOfType(game).Report(BY_HAND[static_cast<int>(hand)], variant);
}

void ReportWinLoseMoney(GameType game, int variant, Decimal net) {
  // Losses stay negative: after -30, a net of -50 makes the biggest loss -50 and the chips lost
  // -80. A net of 0 changes no figure but is still saved and announced, since the round itself
  // counted.
  if (net != 0) {
    Report(game, variant, net > 0 ? Stats::BIGGEST_WIN : Stats::BIGGEST_LOSE, net);
    Report(game, variant, net > 0 ? Stats::CHIP_WIN : Stats::CHIP_LOSE, net);
  }
  MyPlayerDataSaver::Save();
  Messenger::Broadcast(MessengerDefine::OnRoundCounted);
}

void ReportChipFromAds(GameType game, int variant, Decimal chips) {
  Report(game, variant, Stats::CHIP_FROM_ADS, chips);
  MyPlayerDataSaver::Save();
}

// Compares addresses, which works because the fallback is one shared object. A guest game counts
// as keeping statistics through its host.
bool KeepsStatistics(GameType game) {
  return &GetStatReporterFromGameType(game) != &Lasting<Reporters>().nobody;
}

bool HasSecondLayout(GameType game) {
  constexpr GameType SERVED[] = {
      MORVANE,         CARIBEAN_POKER,          THREE_CARD_POKER, MIS_STUD,
      SPANISH21,       ULTIMATE_TEXAS_HOLDEM,   HIGH_CARD_FLUSH,  CRAZY_FOUR,
      FOUR_CARD_POKER, NINE_CARD_FORTUNE_FLUSH, FLUSH_RUSH,       GameType::DjWild};
  return std::ranges::count(SERVED, game) > 0;
}

// Flush Rush, DJ Wild and nobody are left out. ReporterOfType starts from this list, so a reporter
// missing here is not found by its type unless it is added there, as Flush Rush is.
const std::vector<BaseStatReporter*>& GetListReporter() {
  static const std::vector<BaseStatReporter*> LIST{&Baccarat(),
                                                   &BanLuck(),
                                                   &Blackjack(),
                                                   &CaribeanStud(),
                                                   &HighLow(),
                                                   &LetItRide(),
                                                   &MisStud(),
                                                   &PokerVM(),
                                                   &Sicbo(),
                                                   &Spanish21(),
                                                   &Stud5(),
                                                   &TexasHoldem(),
                                                   &ThreeCardPoker(),
                                                   &HorseRace(),
                                                   &VideoPoker(),
                                                   &UltimateTexasHoldem(),
                                                   &HighCardFlush(),
                                                   &CaribbeanBlackjack(),
                                                   &RedDog(),
                                                   &LuckyLadyBlackjack(),
                                                   &CasinoWar(),
                                                   &BonusSix(),
                                                   &ThreeCardBlackjack(),
                                                   &CrazyFour(),
                                                   &PokerWar(),
                                                   &PokerBo(),
                                                   &FourCardPoker(),
                                                   &OmahaPoker(),
                                                   &CrissCrossPoker(),
                                                   &PaiGowPoker(),
                                                   &ThreeCardRummy(),
                                                   &Boston5()};
  return LIST;
}

// Adds up whatever the figure's rule is, so for BIGGEST_WIN the result is the sum of the games'
// records and not the largest. DJ Wild's rounds are included through its host; Flush Rush's are
// not.
Decimal GetTotal(const Stat& stat) {
  Decimal total;
  for (const BaseStatReporter* reporter : GetListReporter()) total += reporter->Get(stat);
  return total;
}

void CheckStats(GameType game, int currentVariant) {
  BaseStatReporter& reporter = GetStatReporterFromGameType(game);
  // A game that is one variant of another's reporter is measured, and topped up, there: the
  // other game's figures are not its own.
  const std::optional<int> own = OwnVariant(game);
  const int measured = own.value_or(currentVariant);
  const int64_t hands = reporter.Get(Stats::ROUND, measured).ToInt64();
  const int64_t wins = reporter.Get(Stats::WIN, measured).ToInt64();
  // Stops below 20 rounds, above a 40% win rate, or on a draw under 80. With 200 rounds, 80 wins
  // pass the rate test (8000 is not above 8000) and 81 do not.
  if (hands < 20 || wins * 100 > hands * 40 || Random::Range(0, 100) < 80) return;
  // A damaged stamp is only logged. It does not stop the top-up, and a new stamp replaces it
  // below.
  if (IsDamagedStamp(MyPlayerDataSaver::GetString(PlayerPrefKey::LastTimeCheckStats))) {
    Log::Info("Error getting last time check stats");
  }
  // Whole hundreds count: 250 rounds add 2 and fewer than 100 add 0. Wins and rounds grow by the
  // same number, so the added wins cannot outnumber the added rounds.
  reporter.Report(Stats::WIN, own.value_or(0), hands / 100);
  reporter.Report(Stats::ROUND, own.value_or(0), hands / 100);
  MyPlayerDataSaver::SetString(PlayerPrefKey::LastTimeCheckStats, TimeStamp());
}

}  // namespace quenby::StatController
