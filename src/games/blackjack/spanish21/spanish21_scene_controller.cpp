// The betting plan, the deal and the player's decisions. The end of the round is in
// spanish21_scene_results.cpp.
#include "games/blackjack/spanish21/spanish21_scene_controller.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "services/cloud/server_data_key.h"
#include "stats/stat_controller.h"

namespace quenby {
namespace {

using enum Spanish21BetingPhase;
using enum Spanish21Action;
using Stage = Spanish21Server::Stage;
using namespace BlackjackHandRanker;

constexpr int BEST_TOTAL = 21;
// From the value of a doubled hand that may do no more to its stand.
constexpr double STANDS_AFTER_DOUBLE = 0.23;
// A bet sliding over to a new hand takes half as long again as a chip's usual flight.
constexpr double SPLIT_SLIDE = 1.5;

const char* const POT_PLACES[SPANISH21_POT_COUNT] = {
    "userCards", "potCards1", "potCards2", "potCards3", "potCards4", "potCards5", "potCards6"};
const char* const POT_LABELS[SPANISH21_POT_COUNT] = {"userHand", "potHand1", "potHand2", "potHand3",
                                                     "potHand4", "potHand5", "potHand6"};
const char* const POT_SPOTS[SPANISH21_POT_COUNT] = {"anteSpot", "potSpot1", "potSpot2", "potSpot3",
                                                    "potSpot4", "potSpot5", "potSpot6"};
const char* const DOUBLE_SPOTS[SPANISH21_POT_COUNT] = {"doubleSpot0", "doubleSpot1", "doubleSpot2",
                                                       "doubleSpot3", "doubleSpot4", "doubleSpot5",
                                                       "doubleSpot6"};

// The bets before the deal that a rule set may leave out.
const std::pair<Spanish21BetingPhase, const char*> SIDE_SPOTS[] = {
    {MatchDealerUp, "matchUpSpot"},
    {MatchDealerDown, "matchDownSpot"},
    {SideBet213, "spot213"},
    {SideBetAnyPair, "anyPairSpot"},
    {Hot3, "hot3Spot"},
    {AcePlus, "acePlusSpot"},
    {Bonus16, "bonus16Spot"},
    {Push22, "push22Spot"}};

BaseChipController::SpotNames SpotNames() {
  BaseChipController::SpotNames spots{{BetTheBust, "betTheBustSpot"},
                                      {Caribbean21Insurance, "c21InsuranceSpot"},
                                      {Spanish21Spot::Insurrance, "insuranceSpot"}};
  for (const auto& [spot, name] : SIDE_SPOTS) spots.emplace_back(spot, name);
  for (int pot = 0; pot < SPANISH21_POT_COUNT; ++pot) {
    spots.emplace_back(Spanish21Spot::BetOf(pot), POT_SPOTS[pot]);
    spots.emplace_back(Spanish21Spot::DoubleOf(pot), DOUBLE_SPOTS[pot]);
  }
  return spots;
}

// Captions of the decisions, in the order of the buttons from left to right.
struct ActionButton {
  Spanish21Action action;
  const char* name;
  const char* caption;
  bool isPaid;
};

constexpr ActionButton BUTTONS[] = {
    {Surrender, "surrender", "Surrender", false},
    {Rescue, "rescue", "Rescue", false},
    {Switch, "switch", "Switch", false},
    {DoubleUp, "doubleup", "Double Up", true},
    {Split, "split", "Split", true},
    {FreeSplit, "freesplit", "Free Split", false},
    {Double, "double", "Double", true},
    {FreeDouble, "freedouble", "Free Double", false},
    {Stand, "stand", "Stand", false},
    {Hit, "hit", "Hit", false},
};

}  // namespace

// One place for each decision of the round. The bets after the deal pause before the decisions
// come, so that a late second tap costs no chips.
const ButtonSlots Spanish21SceneController::SLOTS{"insure c21insurance",
                                                  "surrender rescue switch doubleup fold",
                                                  "split freesplit",
                                                  "double freedouble",
                                                  "stand",
                                                  "hit decline play"};

Spanish21SceneController::Spanish21SceneController(Node node)
    : BaseBlackjackScene(node, BlackjackKeySet::Spanish21, ServerDataKey::Spanih21, SpotNames(),
                         {POT_PLACES[0], POT_PLACES[1], POT_PLACES[2], POT_PLACES[3], POT_PLACES[4],
                          POT_PLACES[5], POT_PLACES[6]}),
      _potRank{
          BlackjackBetInfoPanel(Find(POT_LABELS[0])), BlackjackBetInfoPanel(Find(POT_LABELS[1])),
          BlackjackBetInfoPanel(Find(POT_LABELS[2])), BlackjackBetInfoPanel(Find(POT_LABELS[3])),
          BlackjackBetInfoPanel(Find(POT_LABELS[4])), BlackjackBetInfoPanel(Find(POT_LABELS[5])),
          BlackjackBetInfoPanel(Find(POT_LABELS[6]))} {
  for (BlackjackBetInfoPanel& label : _potRank) Pace({&label});
  Pace({&_dealerMessageLine, &_payoutPanel});
  SetServer(_server);
  // The trail comes to the ante with the chip bar, before the money shows.
  _opening.trail = Opening::Trail::WithChips;
  // Its opening lets three frames pass before its first pause.
  _opening.framesFirst = 3;
  // A side bet's result stands a little longer here than at the plain blackjack table.
  _sideBetPace = {.rowLit = 0.75, .shown = 2, .after = 0.77, .trailVisitsBet = true};
  // The light stays on the last spot bet while the cards come.
  _trailStaysAtDeal = true;
  // A Three Card hand's won amount stands two seconds past its rise, not two and a half.
  _wonAmountTime = 2;
  // A hand's chips leave as one pile, heard once where they go together, and where they go one
  // by one every chip is heard and rings as it comes home.
  Spots hands;
  for (int pot = 0; pot < SPANISH21_POT_COUNT; ++pot) {
    hands.insert(hands.end(), {Spanish21Spot::BetOf(pot), Spanish21Spot::DoubleOf(pot)});
  }
  _chipController.SetPileMoves(
      {.toDealer = hands, .toPlayer = hands, .heardOnce = true, .throttled = false});
  // The first hand of a split, and Blackjack Switch's first hand, take their bet over as one stack
  // on a long slide.
  for (const int pot : {1, 3, 5}) {
    _chipController[Spanish21Spot::BetOf(pot)].SetPace(BetPace::AllTogether(SPLIT_SLIDE));
  }
}

BettingPlan Spanish21SceneController::GetBettingPlan() const {
  const BlackjackSettings& settings = _server.GetSettings();
  const auto offers = [&](Spanish21BetingPhase spot) {
    return Spanish21Server::IsBetOffered(spot, settings);
  };
  std::vector<SpotId> antes;
  if (settings.gameVariant == BlackjackVariant::BlackjackSwitch) {
    antes.push_back(Spanish21Spot::BetOf(2));
  }
  // Ace Plus and Bonus 16 are the first asked where they are played, and take Match the Dealer's
  // turn: Double Up does not ask for it.
  const bool asksMatch = settings.gameVariant != BlackjackVariant::DoubleUp;
  BettingPlan plan{
      .phases = {{Ante, "Ante", 0, true, antes},
                 {AcePlus, "Ace Plus", 6, offers(AcePlus)},
                 {Bonus16, "Bonus 16", 7, offers(Bonus16)},
                 // Where Match the Dealer is not asked for, a rebet still lays it.
                 {.spot = MatchDealerUp,
                  .name = "Match Up",
                  .lastBetSlot = 1,
                  .enabled = asksMatch && offers(MatchDealerUp),
                  .rebetsUnasked = offers(MatchDealerUp)},
                 {.spot = MatchDealerDown,
                  .name = "Match Down",
                  .lastBetSlot = 2,
                  .enabled = asksMatch && offers(MatchDealerDown),
                  .rebetsUnasked = offers(MatchDealerDown)},
                 {SideBet213, "21+3", 3, offers(SideBet213)},
                 {SideBetAnyPair, "Any Pair", 4, offers(SideBetAnyPair)},
                 {Hot3, "Hot 3", 5, offers(Hot3)},
                 // Push 22 reads the wallet's last stake, and leaves it for others to keep.
                 {.spot = Push22,
                  .name = "Push 22",
                  .lastBetSlot = 9,
                  .enabled = offers(Push22),
                  .storesLastBet = false}},
      .dealDelay = 0.15,
      .rebetDelay = 0,
      .autoRebetDelay = ENTRY_PAUSE + 0.5,
      .speedAtRebet = true,
      .fixedSkipPause = 0.2,
      .dealReadsLastListed = true,
      .cancelsLaidSideBet = true,
      .autoRebetHeard = true,
      // Rebet deals without telling the analytics of a game started.
      .startLog = BettingPlan::StartLog::AskedDealsOnly,
  };
  // A side bet that the player has switched off is not rebet, but Rebet still asks its stake of
  // the bankroll.
  for (BetPhase& phase : plan.phases) {
    phase.rebetNeedsWhenOff =
        &phase != &plan.phases.front() &&
        Spanish21Server::IsBetPlayedIn(static_cast<Spanish21BetingPhase>(phase.spot.index),
                                       settings.gameVariant);
  }
  return plan;
}

void Spanish21SceneController::ShowPhase(SpotId spot, bool takesChips) {
  BaseBlackjackScene::ShowPhase(spot, takesChips);
  // A cancelled bet leaves the speed out of reach until its turn hands on.
  if (takesChips) {
    _speedPanel.Dissmiss();
  } else if (spot != SpotId(Ante) && !IsPassingOnBet()) {
    _speedPanel.Show();
  }
}

void Spanish21SceneController::OnEnterSideBet(SpotId spot) {
  static constexpr const char* PHASE_NAMES[] = {
      "Ante",       "MatchDealerUp", "MatchDealerDown", "SideBet213", "SideBetAnyPair",
      "C4",         "Hot3",          "AcePlus",         "Bonus16",    "Caribbean21Insurance",
      "BetTheBust", "Push22"};
  if (spot.index >= 0 && spot.index < std::ssize(PHASE_NAMES)) Log::Error(PHASE_NAMES[spot.index]);
}

bool Spanish21SceneController::HoldsOptions() const {
  return BaseBlackjackScene::HoldsOptions() || _settingPanel.IsShoeChanged();
}

// During a hand a new shoe is said to wait for the next.
void Spanish21SceneController::OnSettingsClosed() {
  _settingPanel.CheckChangeShoe(IsGamePlaying());
}

void Spanish21SceneController::ApplyOptions() {
  _settingPanel.DidChangeShuffleMode();
  _server.SetSettings(_settingPanel.Load());
  const BlackjackSettings& settings = _server.GetSettings();
  _payoutTable.Update(settings);
  _payRows.Update(settings);
  const RibbonTexts ribbon = RibbonOf(settings);
  Find("ribbon").Set("leftText", ribbon.left);
  Find("ribbon").Set("rightText", ribbon.right);
  // Under the table's name the felt prints the rule set in play, when it is another one's. The
  // small letters fit inside the ribbon's arch, where a long name in large ones would run under a
  // long dealer's hand.
  const bool isSpanish21 = settings.gameVariant == BlackjackVariant::Standard;
  GetNode().Set("motto", isSpanish21
                             ? std::string()
                             : _settingPanel.VariantNames().at(_settingPanel.GameVariant()));
  const bool isThreeCard = settings.gameVariant == BlackjackVariant::ThreeCardBlackjack;
  // Three cards are raised, never doubled, and the raise has a spot of its own on that felt.
  Find(DOUBLE_SPOTS[0]).Set("text", isThreeCard ? "Play" : "Double");
  Find(DOUBLE_SPOTS[0]).Set("printed", isThreeCard);
  ShowSideSpots();
  // A new rule set or shoe is shown, and dealt from, at once.
  _server.ShuffleIfDue();
  ShowShoe();
}

void Spanish21SceneController::ShowDealerMessage(std::string text, double pace) {
  _dealerMessageLine.ShowCustomTextAnim1(std::move(text), pace * _speed);
}

// Once the deal has settled its side bets only those still to come keep their spots. One of those
// keeps its spot and chips even when the player turns it off during the hand, since the hand still
// settles it.
void Spanish21SceneController::ShowSideSpots() {
  static constexpr Spanish21BetingPhase STILL_OPEN[] = {MatchDealerDown, Bonus16, Push22};
  const bool isBetting = !IsGamePlaying();
  for (const auto& [spot, name] : SIDE_SPOTS) {
    const bool isOpen = std::ranges::count(STILL_OPEN, spot) > 0 && GetRound().StakeOn(spot) > 0;
    // Between hands each spot of the rule set stands, also one the player has switched off.
    const bool isPlayed = Spanish21Server::IsBetPlayedIn(spot, _server.GetVariant());
    Find(name).Set("visible", isBetting ? isPlayed : isOpen);
  }
  // Bet the Bust is asked once the cards are out, so its spot stays through the hand where it is
  // played. Once asked, it waits for the player's answer even when it is switched off meanwhile,
  // and the chips laid on it keep their spot.
  const bool isBustOffered = _server.GetSettings().enableBetTheBust;
  const bool isBustAsked = _server.GetStage() == Stage::BetTheBust;
  Find("betTheBustSpot")
      .Set("visible",
           isBustOffered || (!isBetting && (isBustAsked || GetRound().StakeOn(BetTheBust) > 0)));
  ShowCaribbean21InsuranceSpot(!isBetting && _showsCaribbean21Insurance);
}

// Blackjack Switch lays its second ante on the second hand's spot, which stands while it is bet.
void Spanish21SceneController::ShowStake(SpotId spot, Decimal stake) {
  BaseBlackjackScene::ShowStake(spot, stake);
  if (spot == Spanish21Spot::BetOf(2) && !IsGamePlaying()) {
    _chipController[spot].Place().SetAlpha(stake > 0 ? 1 : 0);
  }
}

// Caribbean 21's insurance spot fades in as it comes and out as it goes.
void Spanish21SceneController::ShowCaribbean21InsuranceSpot(bool willShow) {
  const Node spot = Find("c21InsuranceSpot");
  const bool isKnown = _isCaribbean21InsuranceSpotShown.has_value();
  if (isKnown && *_isCaribbean21InsuranceSpotShown == willShow) return;
  _isCaribbean21InsuranceSpotShown = willShow;
  if (!isKnown) return spot.Set("visible", willShow);
  const double time = 0.85 * _speed;
  if (willShow) {
    spot.SetAlpha(0);
    spot.Set("visible", true);
    Fade(spot, 1, time);
    return;
  }
  Fade(spot, 0, time).Then([spot] { spot.Set("visible", false); });
}

bool Spanish21SceneController::OffersJackpot() const {
  return _server.GetVariant() != BlackjackVariant::ThreeCardBlackjack &&
         BaseBlackjackScene::OffersJackpot();
}

Decimal Spanish21SceneController::AnteMoney() const {
  return GetRound().StakeOn(Ante);
}

Sequence Spanish21SceneController::AnimStartGame(Spanish21DealResponse response) {
  using enum BlackjackVariant;
  const BlackjackVariant variant = _server.GetVariant();
  std::vector<std::pair<int, CardIds>> pots;
  for (const int pot : _server.GetListPlayingPot())
    pots.emplace_back(pot, _server.GetListUserCard(pot));
  CardIds dealt =
      response.burn20Hands.empty() ? response.deal.listDealerCard : response.burn20Hands.front();
  // Caribbean 21's dealer takes the second card out of sight, and lays it only when it is wanted.
  if (variant == Caribbean21) dealt.resize(1);
  // Blackjack Switch's ante is staked again on the first hand as the cards come: the bet panel and
  // the balance count it there, and not twice while its chips wait to slide over.
  if (variant == BlackjackSwitch) MarkShown(Ante);
  const size_t faceUp = variant == DoubleExposure ? 2 : 1;
  // The two hands of Blackjack Switch are dealt in turn. The table goes on at its own pace, counted
  // from the first card, whether or not the last has landed.
  _cardController.AnimDeal(pots, dealt, faceUp, variant == BlackjackSwitch);
  co_await Beat(variant == BlackjackSwitch ? 1.5 : 1.4);
  co_await AnimCutCardOut();
  // Once both hands lie dealt, the ante goes to the first. Both play for the jackpot on the one
  // jackpot bet taken at the deal.
  if (variant == BlackjackSwitch) {
    Chips().MoveBet(Ante, Spanish21Spot::BetOf(1));
    FadeHandSpot(0, 0);
    FadeHandSpot(1, 1);
    FadeHandSpot(2, 1);
    co_await Beat(0.7);
  }
  // Where more than the ante is staked, the side bets wait a second first.
  const Round& round = GetRound();
  if (std::ranges::any_of(round.Spots(), [&round](SpotId spot) {
        return spot != SpotId(Ante) && round.StakeOn(spot) > 0;
      })) {
    co_await Beat(1);
  }
  co_await AnimSideBets();
  // Three cards make their value of two or three of them, which stand out. The settled side bets'
  // spots go as they do.
  if (variant == ThreeCardBlackjack) {
    co_await Beat(1.35);
    _cardController.ShowHighestCards(
        0, ThreeCardBlackjackRanker::GetHandRank(_server.GetListUserCard(0)).listHighestCard);
  }
  ShowSideSpots();

  // Blackjack Switch asks for Bet the Bust before its hands are valued and the dealer looks; the
  // light stays where it is until the ask takes it to the spot.
  if (variant == BlackjackSwitch && _server.GetStage() == Stage::BetTheBust) {
    Proceed();
    co_return;
  }
  ShowPotInPlay(pots.front().first);
  for (const auto& [pot, cards] : pots) ShowUserRank(pot);
  co_await Beat(0.75);
  // Against an ace Caribbean 21's insurance spot comes once the hand's value has stood a while.
  _showsCaribbean21Insurance = variant == Caribbean21 && IsAceCard(_server.GetListDealerCard()[0]);
  ShowSideSpots();
  // Both of the dealer's cards lie face up: a blackjack is told a moment later, another hand's
  // value stands a while.
  if (variant == DoubleExposure) {
    const bool isDealerBlackjack = response.deal.dealerHandRank.isBlackjack;
    if (isDealerBlackjack) co_await Beat(0.35);
    ShowDealerRank(response.deal.dealerHandRank);
    if (!isDealerBlackjack) co_await Beat(0.9);
  }
  if (!response.burn20Hands.empty()) co_await AnimBurn20(response.burn20Hands);
  co_await AnimOpeningLook();
}

bool Spanish21SceneController::IsPeekable() const {
  using enum BlackjackVariant;
  const BlackjackVariant variant = _server.GetVariant();
  const bool isNatural = variant != BlackjackSwitch && _server.RankOf(0).isBlackjack;
  return IsTenCard(_server.GetListDealerCard()[0]) &&
         !IsOneOf(variant, {DoubleExposure, Caribbean21, Burn20, ThreeCardBlackjack}) && !isNatural;
}

// A natural ends the round, after a look under an ace or a ten. Otherwise the dealer looks under a
// ten, and play begins half a beat later.
Sequence Spanish21SceneController::AnimOpeningLook() {
  using enum BlackjackVariant;
  const BlackjackVariant variant = _server.GetVariant();
  const int upCard = _server.GetListDealerCard()[0];
  const bool isDealerBlackjack =
      _server.CalculateRank(_server.GetListDealerCard(), false, 0).isBlackjack;
  // Blackjack Switch's two hands end the round as a natural does when both stand at 21.
  const auto is21 = [this](int pot) {
    const BlackjackHandRank rank = _server.RankOf(pot);
    return rank.isBlackjack || rank.point == BEST_TOTAL;
  };
  const bool isNatural = variant == BlackjackSwitch
                             ? is21(1) && is21(2)
                             : variant != ThreeCardBlackjack && _server.RankOf(0).isBlackjack;
  if (isNatural) {
    co_await Beat(0.65);
    if (variant != DoubleExposure && (IsAceCard(upCard) || IsTenCard(upCard))) {
      co_await AnimDealerPeek(isDealerBlackjack);
      co_await Beat(0.65);
    }
  } else if (IsPeekable()) {
    co_await AnimDealerPeek(isDealerBlackjack);
    if (!isDealerBlackjack) co_await Beat(0.5);
  } else if (_server.GetStage() != Stage::Over && _server.GetStage() != Stage::Insurrance) {
    co_await Beat(0.5);
  }
  // Blackjack Switch's hand in play lights a moment before its buttons come.
  if (variant == BlackjackSwitch && _server.GetStage() == Stage::Playing) {
    ShowPotInPlay(_server.GetCurrentPot());
    co_await Beat(0.25);
  }
  Proceed();
}

Sequence Spanish21SceneController::AnimSideBets() {
  const Spanish21DealSideBets& bets = _server.GetDealSideBets();
  co_await AnimOwnSideBet(AcePlus, static_cast<int>(bets.acePlus.winType),
                          bets.acePlus.winMoney > 0);
  co_await AnimSideBet(_payoutTable, MatchDealerUp, static_cast<int>(bets.matchDealerUp.winType));
  co_await AnimSideBet(_payoutTable, SideBet213, static_cast<int>(bets.sideBet213.winType));
  co_await AnimSideBet(_payoutTable, SideBetAnyPair, static_cast<int>(bets.anyPair.winType));
  co_await AnimSideBet(_payoutTable, Hot3, static_cast<int>(bets.hot3.winType));
}

// Every hand but the last was burned, and the next dealt in its place. Each hand under a ten or an
// ace is checked; a redealt hand under a lower card stands unlooked at.
Sequence Spanish21SceneController::AnimBurn20(std::vector<CardIds> hands) {
  for (size_t i = 0; i < hands.size(); ++i) {
    const bool isLast = i + 1 == hands.size();
    const Card upCard(hands[i].front());
    if (isLast && upCard.Rank() != 0 && upCard.Rank() < 9) {
      co_await Beat(0.25);
      co_return;
    }
    ShowDealerMessage("Checking for Burn 20", 3.5);
    co_await Beat(0.5);
    const bool isUnsuited =
        i == 0 && isLast && _server.CalculateRank(hands[0], false, 0).isBlackjack;
    _cardController.AnimateCheckBjDealer(isUnsuited, true);
    co_await Beat(1.85);
    if (isLast) {
      ShowDealerMessage(i > 0        ? "No  20  or  Blackjack"
                        : isUnsuited ? "Unsuited  Blackjack"
                                     : "No  20 or  suited  Blackjack",
                        3.5);
      co_await Beat(2.25);
      _dealerMessageLine.Dissmiss();
      co_return;
    }
    ShowDealerMessage(
        i == 0 ? "Dealer  have 20  or  suited Blackjack" : "Dealer  have 20  or  Blackjack", 4);
    co_await Beat(2.45);
    co_await _cardController.ReplaceDealerCards(hands[i + 1]);
    co_await Beat(0.35);
    co_await AnimCutCardOut();
    _dealerMessageLine.Dissmiss();
  }
}

// After the insurance a blackjack is told in words; at the deal, by the dealer's value.
Sequence Spanish21SceneController::AnimDealerPeek(bool isBlackjack, bool isAfterInsurrance) {
  ShowDealerMessage("Checking for blackjack");
  co_await Beat(0.5);
  if (_cardController.HasHoleCard()) _cardController.AnimateCheckBjDealer(isBlackjack);
  co_await Beat(1.85);
  if (isBlackjack) {
    co_await Beat(0.35);
    if (!isAfterInsurrance) {
      _dealerMessageLine.Dissmiss();
      ShowDealerRank(_server.CalculateRank(_server.GetListDealerCard(), false, 0));
      co_return;
    }
    ShowDealerMessage("Blacjack");
    co_await Beat(0.5);
    co_return;
  }
  ShowDealerMessage("No Blacjack");
  co_await Beat(isAfterInsurrance ? 0.5 : 0.85);
  _dealerMessageLine.Dissmiss();
}

Sequence Spanish21SceneController::AnimInsurrance(BlackjackInsurranceResponse response) {
  const Spots insurance{Spanish21Spot::Insurrance};
  if (response.isBetInsurrance) {
    // Its chips are laid first, and the money panels take it half a second later.
    const SpotId spot = Spanish21Spot::Insurrance;
    Chips().AddChipBet(spot, GetRound().StakeOn(spot) - Chips()[spot].Money());
    co_await Beat(0.5);
    UpdateBettingUI();
  }
  co_await AnimDealerPeek(response.isDealerHaveBlackjack, true);
  if (response.isBetInsurrance) {
    // Its winnings join it, and 0.75 s later it all goes home.
    if (response.isDealerHaveBlackjack) {
      // It goes home with its winnings, and the panels count them once they have come.
      const SpotId spot = Spanish21Spot::Insurrance;
      Chips().AddChipWin(spot, GetRound()[spot].Net());
      co_await Beat(0.75);
      SweepChips(insurance);
      co_await Beat(0.6);
      MarkShown(spot);
    } else {
      Collect(insurance);
      co_await Beat(0.5);
    }
  }
  Proceed();
}

void Spanish21SceneController::Proceed() {
  switch (_server.GetStage()) {
    case Stage::Over:
      _server.GetVariant() == BlackjackVariant::ThreeCardBlackjack ? AnimThreeCardEnd()
                                                                   : AnimEndGame();
      return;
    case Stage::Insurrance: {
      ShowDealerMessage("Dealer have ace!");
      Choice insure = Choice::Bet("insure", "Insurance", _server.GetInsurranceMoney(), [this] {
        StatController::Spanish21().ReportInsurrance(static_cast<int>(_server.GetVariant()));
        _server.RequestInsurranceBet(true);
      });
      insure.look = Choice::Look::Plain;
      // Taken only where the bankroll covers a whole ante.
      insure.cost = std::max(insure.cost, AnteMoney());
      // The ace is told a moment before it is asked about.
      After(_speed, [this, insure] {
        _buttons.Show(SLOTS, {insure, Choice::Main("decline", "Continue", [this] {
                                _server.RequestInsurranceBet(false);
                              })});
      });
      return;
    }
    case Stage::BetTheBust:
      AskBetTheBust();
      return;
    case Stage::ThreeCard:
      MoveTrailTo(Spanish21Spot::DoubleOf(0));
      _buttons.Show(SLOTS, {Choice::Fold([this] {
                              _server.RequestThreeCardDecision(false);
                              Proceed();
                            }),
                            Choice::Bet("play", "Play", AnteMoney(), [this] {
                              _server.RequestThreeCardDecision(true);
                              ShowRaise(Spanish21Spot::DoubleOf(0));
                              Proceed();
                            })});
      return;
    case Stage::Playing:
      ShowPotInPlay(_server.GetCurrentPot());
      ShowDecisions();
      return;
  }
}

void Spanish21SceneController::ShowPotInPlay(int pot) {
  MoveTrailTo(Spanish21Spot::BetOf(pot));
  HighlightHand(_potRank, pot);
}

void Spanish21SceneController::ShowDecisions() {
  ShowSideSpots();
  std::vector<Choice> choices;
  if (_server.CanInsureCaribbean21()) {
    choices.push_back(
        {"c21insurance", "Insure 21", [this] { EnterLateBet(Caribbean21Insurance); }});
  }
  for (const ActionButton& button : BUTTONS) {
    if (_server.IsOffered(button.action)) choices.push_back(ChoiceOf(button.action));
  }
  // A double offered again is a redouble, counted against the most allowed where that is few.
  const int pot = _server.GetCurrentPot();
  if (_server.IsThisPotDoubled(pot)) {
    for (Choice& choice : choices) {
      if (choice.name != "double") continue;
      const int most = _server.GetSettings().redoubleCount;
      choice.caption = most < 10
                           ? "Redouble\n" + std::to_string(_server.GetRedoubleCount(pot) + 1) +
                                 R"(\\)" + std::to_string(most)
                           : "Redouble";
    }
  }
  _buttons.Show(SLOTS, std::move(choices));
}

Choice Spanish21SceneController::ChoiceOf(Spanish21Action action) {
  const ActionButton& button = *std::ranges::find(BUTTONS, action, &ActionButton::action);
  const auto take = [this, action] { OnAction(action); };
  if (action == Hit) return Choice::Main(button.name, button.caption, take);
  if (action == Surrender || action == Rescue) {
    return {button.name, button.caption, take, Choice::Look::Fold};
  }
  if (!button.isPaid) return {button.name, button.caption, take};
  Choice bet = Choice::Bet(button.name, button.caption, _server.GetCurrentPotBetMoney(), take);
  bet.look = Choice::Look::Plain;
  // A double the bankroll cannot cover is refused before its tap is heard.
  bet.heardWhenTaken = action == Double;
  // A split takes the jackpot bet again.
  if (action == Split || action == FreeSplit) bet.cost += JackpotBetDue();
  return bet;
}

void Spanish21SceneController::OnAction(Spanish21Action action) {
  // Each hand of a split plays for the jackpot.
  if (action == Split || action == FreeSplit) BetJackPot();
  ReportDecision(action);
  _server.RequestAction(action);
}

// The one hand's doubles each stand as a stack of their own on its Double spot, side by side in the
// order they came; a fourth and each later double joins the first, then the second, and so on.
void Spanish21SceneController::ShowMainHandDouble(Decimal money) {
  BetSpot& doubles = _chipController[Spanish21Spot::DoubleOf(0)];
  if (doubles.Money() == 0) _mainHandDoubles = 0;
  doubles.AddToStack(_chipController.StartPos(), money, _mainHandDoubles++ % MAIN_DOUBLE_STACKS,
                     true);
  UpdateBettingUI();
}

void Spanish21SceneController::ReportDecision(Spanish21Action action) const {
  using Report = void (StatReportBlackjack::*)(int);
  static const std::map<Spanish21Action, std::vector<Report>> REPORTS{
      {Hit, {&StatReportBlackjack::ReportHit}},
      {Stand, {&StatReportBlackjack::ReportStand}},
      {Split, {&StatReportBlackjack::ReportSplit}},
      {FreeSplit, {&StatReportBlackjack::ReportFreeSplit}},
      {Double, {&StatReportBlackjack::ReportDouble}},
      {FreeDouble, {&StatReportBlackjack::ReportDouble, &StatReportBlackjack::ReportFreeDouble}},
      {DoubleUp, {&StatReportBlackjack::ReportDouble, &StatReportBlackjack::ReportDoubleUp}},
      // A hand given up is counted as such with the round's result.
      {Rescue, {&StatReportBlackjack::ReportDoubleRescue}},
  };
  StatReportBlackjack& stats = StatController::Spanish21();
  const int variant = static_cast<int>(_server.GetVariant());
  const auto reports = REPORTS.find(action);
  if (reports == REPORTS.end()) return;
  for (const Report report : reports->second) (stats.*report)(variant);
  if (action == Double && _server.IsThisPotDoubled(_server.GetCurrentPot())) {
    stats.ReportRedouble(variant);
  }
}

Sequence Spanish21SceneController::AnimMove(Spanish21Move move) {
  const int pot = move.pot;
  // The pause before the next hand's buttons, once the light has moved on to it.
  double toNextHand = 0.25;
  // A double that the hand stands on by itself stands a moment later, also where that ends the
  // round.
  bool standsAfterDouble = false;
  switch (move.action) {
    case Double:
    case FreeDouble:
      if (pot == 0 && move.action == Double) {
        ShowMainHandDouble(move.money);
      } else {
        ShowRaise(Spanish21Spot::DoubleOf(pot));
      }
      if (move.action == FreeDouble) ShowFreeToken(Spanish21Spot::DoubleOf(pot));
      co_await Beat(move.action == FreeDouble ? 0.77 + 0.75 : 0.75);
      standsAfterDouble =
          move.rank.point < BEST_TOTAL && _server.GetVariant() != BlackjackVariant::DoubleMadness;
      toNextHand = standsAfterDouble ? 0.3 : 0.5;
      break;
    case DoubleUp:
      // The money panels take the double up at once, and its chips a moment later.
      UpdateBettingUI();
      co_await Beat(0.25);
      ShowRaise(Spanish21Spot::DoubleOf(pot));
      _chipController.ShowDoubleUPItem(pot, _chipController[Spanish21Spot::DoubleOf(pot)].Place());
      co_await Beat(0.75);
      toNextHand = 0.5;
      break;
    case Split:
    case FreeSplit: {
      const int first = 2 * pot + 1;
      ShowPotInPlay(first);
      _potRank[pot].Hide();
      _cardController.AnimSplitCard(pot, first, first + 1, 0.2 * _speed, true);
      Chips().MoveBet(Spanish21Spot::BetOf(pot), Spanish21Spot::BetOf(first));
      // The old hand's spot fades out beneath the two new ones as they fade in.
      FadeHandSpot(pot, 0);
      FadeHandSpot(first, 1);
      FadeHandSpot(first + 1, 1);
      _chipController.MoveFreeTokens(_chipController[Spanish21Spot::BetOf(pot)].Place(),
                                     _chipController[Spanish21Spot::BetOf(first)].Place());
      MarkShown(Spanish21Spot::BetOf(pot));
      ShowRaise(Spanish21Spot::BetOf(first + 1));
      if (move.action == FreeSplit) ShowFreeToken(Spanish21Spot::BetOf(first + 1));
      // The table gives the two new hands their own time, whatever their cards take.
      Sequence dealing = AnimSplitHands(first, move.splitHands);
      co_await Beat(3);
      co_await dealing;
      break;
    }
    case Switch:
      co_await _cardController.AnimSwapLastCards(1, 2);
      ShowUserRank(1);
      ShowUserRank(2);
      co_await Beat(0.75);
      co_await Beat(_server.GetStage() == Stage::Over ? 0.65 : 0.5);
      break;
    case Surrender:
    case Rescue:
      _cardController.ShowBustedSurrenderCard(pot);
      _potRank[pot].ShowCustom(move.action == Rescue ? "Rescued" : "Surrendered");
      // The half given back reaches the balance now; the stake stays on the bet panel until the
      // table is cleared.
      for (const SpotId spot : {Spanish21Spot::BetOf(pot), Spanish21Spot::DoubleOf(pot)}) {
        KeepOnPanel(spot);
        MarkShown(spot);
      }
      // The half given up goes to the dealer, the half given back to the player.
      _chipController.MoveChipSurrender({Spanish21Spot::BetOf(pot), Spanish21Spot::DoubleOf(pot)});
      FadeHandSpot(pot, 0);
      co_await Beat(1);
      break;
    case Stand:
      toNextHand = 0.3;
      break;
    case Hit:
      break;
  }
  if (move.cardID && move.action != Split && move.action != FreeSplit) {
    _cardController.DealUserCard(pot, *move.cardID);
    co_await Beat(1.35);
    co_await AnimCutCardOut();
    ShowUserRank(pot);
    co_await Beat(move.action == Hit ? 0.65 : 0.75);
    if (move.isSecondChance) {
      co_await Beat(1.2);
      _cardController.ShowBustedSurrenderCard(pot);
      _potRank[pot].ShowCustom("Second Chance");
      co_await Beat(0.85);
    }
  } else {
    co_await AnimCutCardOut();
  }
  // After a switch play starts again, at the first hand that can take a card.
  const bool movesOn = _server.GetStage() == Stage::Playing &&
                       (_server.GetCurrentPot() != pot || move.action == Switch);
  // The light stays on a doubled hand until it has stood.
  if (standsAfterDouble && (movesOn || _server.GetStage() == Stage::Over)) {
    co_await Beat(STANDS_AFTER_DOUBLE);
  }
  if (movesOn) {
    ShowPotInPlay(_server.GetCurrentPot());
    co_await Beat(toNextHand);
  }
  Proceed();
}

Sequence Spanish21SceneController::AnimSplitHands(int first, std::array<CardIds, 2> hands) {
  co_await Beat(0.7);
  for (const int pot : {first, first + 1}) {
    Sequence dealing = _cardController.DealUserCard(pot, hands.at(pot - first).at(1));
    co_await Beat(1);
    co_await dealing;
    ShowUserRank(pot);
  }
}

void Spanish21SceneController::OnDeckShuffle() {
  ShowShoe();
  _shoe.Set("speed", _speed);
  _shoe.Set("shuffledNotices", ++_shuffledNotices);
}

// A hand's value is shown again after a switch or a second chance; its blackjacks and busts are
// counted once, from the round's result. A bust's cards are coloured as out of play.
void Spanish21SceneController::ShowUserRank(int pot) {
  const BlackjackHandRank rank = _server.RankOf(pot);
  _potRank[pot].Show(rank, GameType::SPANISH21, false);
  _cardController.ShowIfBusted(pot, rank);
}

void Spanish21SceneController::ShowFreeToken(SpotId spot) {
  _chipController.AddFreeToken(_chipController[spot].Place());
}

void Spanish21SceneController::ShowShoe() {
  const ShoeGauge& gauge = _server.GetShoeGauge();
  _shoe.Set("images", gauge.ImageCount());
  _shoe.Set("dealtImages", gauge.HiddenImageCount());
  _shoe.Set("cutImage", gauge.CutImage());
  if (gauge.FillCount() != _shownFills) _isCutCardOut = false;
  _shownFills = gauge.FillCount();
  _shoe.Set("speed", _speed);
  _shoe.Set("isShuffleDue", _isCutCardOut);
  _shoe.Set("fills", gauge.FillCount());
}

Sequence Spanish21SceneController::AnimCutCardOut() {
  ShowShoe();
  if (!_server.GetShoeGauge().IsShuffleDue() || _isCutCardOut ||
      _server.GetVariant() == BlackjackVariant::ThreeCardBlackjack) {
    co_return;
  }
  _shoe.Set("isWaitingShuffle", true);
  co_await Beat(1.55);
  _isCutCardOut = true;
  _shoe.Set("isShuffleDue", true);
  co_await Beat(1.35);
  _shoe.Set("isWaitingShuffle", false);
  co_await Beat(0.75);
}

Spots Spanish21SceneController::HandSpots() const {
  Spots spots;
  for (const int pot : _server.GetListPlayingPot()) {
    spots.insert(spots.end(), {Spanish21Spot::BetOf(pot), Spanish21Spot::DoubleOf(pot)});
  }
  return spots;
}

}  // namespace quenby
