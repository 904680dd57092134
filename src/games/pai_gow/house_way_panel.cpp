/*
 * Plays a timed reveal of a hand: the way's name, the cards one by one, the best five lit, then
 * the rule. UpdateInfo starts the Reveal coroutine, which changes `_cards` step by step and passes
 * them to the node through DrawCards. Starting again, clearing and dismissing all stop a running
 * reveal first, so two never write to the panel at once.
 */
#include "games/pai_gow/house_way_panel.h"

#include <algorithm>
#include <utility>

#include "app/util/panel_anim.h"
#include "app/widgets/card_sprites.h"
#include "cards/card.h"
#include "cards/card_hand_ranker.h"

namespace quenby {
namespace {

constexpr double FADE_TIME = 0.35;
constexpr double NAME_BEAT = 0.15;
constexpr double APPEAR_GAP = 0.08;
constexpr double LIGHT_GAP = 0.05;
constexpr double AFTER_LIGHTS = 0.25;
constexpr double AFTER_RULE = 0.5;
constexpr double DISMISS_TIME = 0.5;

}  // namespace

CardIds HouseWayLitCards(const HouseWaySetting& setting, const CardIds& seven) {
  const int joker = Card::JOKER_CARD_ID;
  CardIds played = seven;
  // The hand is ranked with the joker as the card it plays as, then matched back to the dealt ids:
  // a joker playing as 12 is lit when 12 is in the best five.
  if (setting.jokerPlayAsID >= 0) std::ranges::replace(played, joker, setting.jokerPlayAsID);
  const CardIds best = CardHandRanker::GetHighestCards(played, setting.highest);
  const auto inBest = [&best](int id) { return std::ranges::find(best, id) != best.end(); };
  CardIds lit;
  for (const int id : seven) {
    if (inBest(id) || (id == joker && setting.jokerPlayAsID >= 0 && inBest(setting.jokerPlayAsID)))
      lit.push_back(id);
  }
  return lit;
}

PaigowPokerDealerHouseWayPanel::PaigowPokerDealerHouseWayPanel(Node node) : BaseUiController(node) {
  SetActive(false);
}

void PaigowPokerDealerHouseWayPanel::UpdateInfo(HouseWaySetting setting, CardIds seven,
                                                std::string wayName, bool isDealer) {
  SetActive(true);
  StopAll();
  // A fade that was cut short may have left the node partly transparent.
  GetNode().SetAlpha(1);
  Reveal(std::move(setting), std::move(seven), std::move(wayName), isDealer);
}

// The arguments are taken by value because the coroutine goes on after UpdateInfo has returned,
// when references to that call's parameters would dangle.
Sequence PaigowPokerDealerHouseWayPanel::Reveal(HouseWaySetting setting, CardIds seven,
                                                std::string wayName, bool isDealer) {
  const CardIds lit = HouseWayLitCards(setting, seven);
  _rule.SetText("");
  _cardBlock.SetActive(false);
  // The player's tip fades in as a plate and names the way once it stands.
  if (!isDealer) {
    GetNode().SetAlpha(0);
    _name.SetText("");
    Fade(GetNode(), 1, FADE_TIME * _speed);
    co_await Wait(FADE_TIME * _speed);
  }
  _name.SetText(wayName);
  co_await Wait(NAME_BEAT * _speed);

  _cardBlock.SetActive(true);
  _caption.SetText(isDealer ? "Dealer's 7 cards hand:" : "Your hand:");
  FadeIn(_caption);
  _cards.clear();
  for (const int id : seven) _cards.push_back({CardsSpriteHolder::GetCardSprite(id, false)});
  DrawCards();
  // The loop holds a reference into `_cards` across each wait, so the vector must not be changed
  // while a reveal runs.
  for (CardFace& card : _cards) {
    card.shown = true;
    DrawCards();
    co_await Wait(APPEAR_GAP * _speed);
  }
  for (size_t i = 0; i < _cards.size(); ++i) {
    const bool isLit = std::ranges::find(lit, seven[i]) != lit.end();
    _cards[i].look = isLit ? Look::Lit : Look::Dark;
    DrawCards();
    co_await Wait(LIGHT_GAP * _speed);
  }
  co_await Wait(AFTER_LIGHTS * _speed);

  _rule.SetText(setting.ProcessRule());
  FadeIn(_rule);
  co_await Wait(AFTER_RULE * _speed);
}

void PaigowPokerDealerHouseWayPanel::FadeIn(const Node& node) {
  node.SetAlpha(0);
  Fade(node, 1, FADE_TIME * _speed);
}

// `look` is sent as its number, Plain 0, Lit 1 and Dark 2, so reordering the enum changes what the
// node receives.
void PaigowPokerDealerHouseWayPanel::DrawCards() {
  Value::List cards;
  for (const CardFace& card : _cards) {
    cards.push_back(Value::Map{
        {"source", card.source}, {"shown", card.shown}, {"look", static_cast<int>(card.look)}});
  }
  GetNode().Set("cards", cards);
}

void PaigowPokerDealerHouseWayPanel::ClearData() {
  StopAll();
  _rule.SetText("");
  _cardBlock.SetActive(false);
}

void PaigowPokerDealerHouseWayPanel::Dismiss(bool now) {
  if (!IsActive()) return;
  StopAll();
  if (now) return SetActive(false);
  Utility::AnimHide(
      *this, GetNode(),
      [this] {
        GetNode().SetAlpha(1);
        SetActive(false);
      },
      DISMISS_TIME * _speed);
}

}  // namespace quenby
