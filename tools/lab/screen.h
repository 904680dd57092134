// What a player could see and touch in the window right now.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/node.h"

class QObject;
class QQuickItem;

namespace quenby::lab {

struct Control {
  enum class Kind { Button, Slider, Field, Scroller, Area };

  // The id or objectName. A second control of the same name is "name#2".
  std::string name;
  std::string caption;
  Kind kind;
  // In window pixels: the visible part, and a point of it that nothing covers.
  int x, y, width, height;
  int touchX, touchY;
  Node node;
};

// In drawing order.
std::vector<Control> VisibleControls();
std::vector<std::string> VisibleTexts();
// What QML's `Accessible` sets on the item, if anything; and its name, which may be empty.
QObject* AccessibleOf(QQuickItem* item);
std::string AccessibleName(QQuickItem* item);
// Each visible card, computer player's seat (an item whose `seatPanel` is true), panel laid on the
// felt (`feltPanel`, as a hand's name is) or chip that lies on a visible letter printed on the
// felt, as what, where and on which letters; and each panel opened over the felt during a hand
// (`handPanel`) that lies on a figure the felt keeps in view (`feltFigure`), as where and on which
// words.
std::vector<std::string> OverLettering();
// Each visible name or stake of a bet spot that runs past the felt's edge onto the rail, as what
// and where.
std::vector<std::string> OffTheFelt();
// Whether a point of a table's stage, in its units from the top left, lies on the felt rather than
// on the rail round it.
bool OnTheFelt(double x, double y);
// Each visible chip that lies on a visible card, a computer player's seat or a chip of another
// stack, as where. Heaps of winnings in the table's open felt are left out.
std::vector<std::string> ChipsOverlapping();
// Both, from a single walk of the window.
struct FeltFaults {
  std::vector<std::string> overLettering;
  std::vector<std::string> chipsOverlapping;
};
FeltFaults FindFeltFaults();
// Each visible card that lies on the stake written under a bet, as where and on which stake.
std::vector<std::string> CardsOnStakes();
// Each visible hand's name (an item whose `handName` is true) that lies on a visible card further
// than a graze of its edge, as which name, where and on which card.
std::vector<std::string> NamesOnCards();
// Each visible hand's name that lies on the ring of a visible bet spot, as which name, where and
// on which spot.
std::vector<std::string> NamesOnSpots();
// The text of each visible hand's name (an item whose `handName` is true).
std::vector<std::string> HandNamesShown();
// Each visible card that lies on the shoe or the discard tray (an item whose `cardTray` is true) or
// within a tenth of its width of it, as where and on which. A card whose middle is in the tray is
// being drawn or put away.
std::vector<std::string> CardsOnTrays();
// Each visible word written with a bet spot, its name or its stake, that lies on the ring of
// another visible spot (an item whose `spotRing` is true), as which words, where and on which spot.
// A spot part of the way through fading in or out, as one hand's marking gives way to another's,
// is passing and counts for neither.
std::vector<std::string> CaptionsOnSpots();
// Each visible word written with a bet spot, its name or its stake, that lies under the open pay
// list or against its edge, as which words and where.
std::vector<std::string> SpotWordsUnderPays();
// Each visible card that lies on the ring of a visible bet spot or on a word written with it, its
// name or its stake, as where and on which spot.
std::vector<std::string> CardsOnSpots();
// Each visible line that tells what a slot pays (a text named `pays`) with a visible chip on it, as
// where the chip lies and on which line.
std::vector<std::string> ChipsOnPayLines();
// Each visible line that tells what a slot pays and is drawn less than `leastPixels` high on
// screen, or runs across its slot's border or out of the slot, as which line, how high and where.
std::vector<std::string> PayLinesAmiss(double leastPixels);
// Each visible tag of a betting board's slot, the bet or what the slot paid (an item named
// `slotTag`), that runs past its slot's sides or lies on its slot's face (`slotFace`: its caption
// or dice) further than a graze, as which tag, where and what it is past or on.
std::vector<std::string> TagsAmiss();
// Each pair of visible buttons in one row whose captions are written at different sizes, as which
// captions at which sizes.
std::vector<std::string> UnevenButtons();
// Each visible button that lies on a visible chip of the chip bar, as which caption, where and on
// which chip. A chip that a panel covers there, with an area in front of it that takes the
// touches, as a backdrop does, is out of sight and counts for nothing.
std::vector<std::string> ButtonsOnChips();
// Each visible badge of a card, the word over its head or at its foot, that a visible card drawn
// over it covers, as which word, where and under which card.
std::vector<std::string> BadgesUnderCards();
// Each visible result of a hand, a banner or a panel of words shown while it is played (an item
// whose `resultWords` is true), that lies on a visible card, the shoe or the discard tray, a letter
// printed on the felt or a hand's name, as which words, where and on what.
std::vector<std::string> WordsOnTheTable();
// Each visible chip that stands outside the footprint of every bet spot, as where: a spot's chips,
// its stake and the winnings paid to it stand within its ring's width (or the `chipRoom` it gives),
// one full stack high, or as far beside it as its `winSide` says, or in the row that its
// `winRoom`, `winDx` and `winDy` give. The chips of the jackpot's win,
// and tables without bet spots, are left out.
std::vector<std::string> ChipsOffTheirSpots();
// Each visible chip that lies on the visible words of a text of that object name, as where.
std::vector<std::string> ChipsOnText(std::string_view name);
// Each visible chip that lies on a visible item of that object name or id, a panel as a whole, as
// where.
std::vector<std::string> ChipsOn(std::string_view name);
// Every item in the window, shown or not.
int CountNodes();
// The chips that can be seen, wherever they lie.
int ChipsShown();

}  // namespace quenby::lab
