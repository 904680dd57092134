#include "lab/screen.h"

#include <QJSValue>
#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/rich_text.h"
#include "engine/ui/controls.h"
#include "engine/ui/display.h"
#include "engine/ui/node_state.h"
#include "table/chips/chip_mover.h"

namespace quenby::lab {
namespace {

constexpr double FAINTEST_VISIBLE = 0.02;

struct Shown {
  QQuickItem* item;
  QRectF rect;   // what clipping leaves of it
  bool visible;  // a transparent item still takes touches
  double opacity;
};

bool IsText(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextInput");
}

// Words printed on the felt.
bool IsLettering(const QQuickItem* item) {
  return item->inherits("quenby::ArcText");
}

bool TakesTouches(const QQuickItem* item) {
  return item->acceptedMouseButtons() & Qt::LeftButton && item->isEnabled() &&
         !item->inherits("QQuickText");
}

// Lists the wanted items from back to front.
void Collect(QQuickItem* item, QRectF clip, double opacity, bool (*wanted)(const QQuickItem*),
             std::vector<Shown>& list) {
  if (!item->isVisible()) return;
  opacity *= item->opacity();
  const bool listed = wanted(item);
  if (listed || item->clip()) {
    // A text field's bounding rectangle is only that of its text, which may be empty.
    const bool isField = item->inherits("QQuickTextInput");
    const QRectF bounds = isField ? QRectF({}, item->size()) : item->boundingRect();
    const QRectF rect = item->mapRectToScene(bounds) & clip;
    // Lettering has no size of its own: it draws around its lowest point.
    const bool sizeless = listed && IsLettering(item);
    if (listed && (!rect.isEmpty() || sizeless))
      list.push_back({item, rect, opacity >= FAINTEST_VISIBLE, opacity});
    if (item->clip()) clip = rect;
    if (clip.isEmpty()) return;
  }
  auto children = item->childItems();
  // Hidden ones, such as the chips that a table keeps for later, need no place in the order.
  children.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
  if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
  }
  for (QQuickItem* child : std::as_const(children)) Collect(child, clip, opacity, wanted, list);
}

std::vector<Shown> Collect(QQuickItem* root, bool (*wanted)(const QQuickItem*)) {
  NodeState::Lay(root);
  std::vector<Shown> list;
  Collect(root, QRectF({}, Display::Window().size()), 1, wanted, list);
  return list;
}

std::string TextOf(QQuickItem* item) {
  if (item->inherits("QQuickTextInput"))
    return item->property("displayText").toString().toStdString();
  return RichText::Strip(Text(NodeState::Wrap(item)).GetText());
}

std::vector<std::string> TextsBelow(QQuickItem* root) {
  std::vector<std::string> texts;
  for (const Shown& shown : Collect(root, IsText)) {
    if (std::string text = TextOf(shown.item); shown.visible && !text.empty())
      texts.push_back(text);
  }
  return texts;
}

std::optional<Control::Kind> KindOf(QQuickItem* item) {
  using enum Control::Kind;
  if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox")) return Button;
  if (item->inherits("QQuickSlider")) return Slider;
  if (item->inherits("QQuickTextInput")) return Field;
  if (item->inherits("QQuickFlickable")) {
    const bool overflows = item->property("contentHeight").toDouble() > item->height() + 1 ||
                           item->property("contentWidth").toDouble() > item->width() + 1;
    return overflows ? std::optional(Scroller) : std::nullopt;
  }
  // An area without a name is only there to keep touches from what lies behind it.
  const bool named = item->inherits("QQuickMouseArea") && !NodeState::NameOf(item).empty();
  return named ? std::optional(Area) : std::nullopt;
}

// A point at which a touch reaches list[index], trying its middle first.
std::optional<QPoint> FindOpening(const std::vector<Shown>& list, size_t index, bool scrolls) {
  const Shown& target = list[index];
  for (const double across : {0.5, 0.12, 0.88}) {
    for (const double down : {0.5, 0.2, 0.8}) {
      const QPoint point = QPointF(target.rect.x() + across * target.rect.width(),
                                   target.rect.y() + down * target.rect.height())
                               .toPoint();
      const auto takes = [&](const Shown& shown) {
        return shown.rect.contains(point) && shown.item->contains(shown.item->mapFromScene(point));
      };
      const auto covers = [&](const Shown& other) {
        return takes(other) && !(scrolls && target.item->isAncestorOf(other.item));
      };
      if (takes(target) && std::none_of(list.begin() + index + 1, list.end(), covers)) return point;
    }
  }
  return std::nullopt;
}

std::string CaptionOf(QQuickItem* item, Control::Kind kind) {
  if (kind == Control::Kind::Slider) {
    // What a screen reader says for where it stands: the amount it shows, else its value.
    const QObject* attached = AccessibleOf(item);
    const QString shown = attached ? attached->property("description").toString() : QString();
    return (shown.isEmpty() ? item->property("value").toString() : shown).toStdString();
  }
  if (kind != Control::Kind::Field) {
    if (std::string spoken = AccessibleName(item); !spoken.empty()) return spoken;
  }
  if (kind == Control::Kind::Scroller) return "";
  const std::string text = RichText::Strip(item->property("text").toString().toStdString());
  if (kind != Control::Kind::Field && !text.empty()) return text;
  std::string joined;
  for (const std::string& part : TextsBelow(item)) joined += (joined.empty() ? "" : " ") + part;
  return joined;
}

bool IsCard(const QQuickItem* item) {
  return item->objectName() == QLatin1String("card");
}

// A flag that a scene declares on some of its items. Every look asks it of every item, and finding
// a property by its name goes through all the properties of the item's type, so where the flag
// lies is kept for each type. A scene that is left frees its types, and a later one may get the
// same address for another: the type's name, which is new for every compiled type, tells them
// apart.
class Mark {
 public:
  explicit Mark(const char* name) : _name(name) {}

  bool IsOn(const QQuickItem* item) {
    const QMetaObject* type = item->metaObject();
    auto [found, fresh] = _places.try_emplace(type);
    Place& place = found->second;
    if (fresh || place.typeName != type->className()) {
      place = {type->className(), type->indexOfProperty(_name)};
    }
    return place.index >= 0 && type->property(place.index).read(item).toBool();
  }

 private:
  struct Place {
    std::string typeName;
    int index = -1;
  };
  const char* _name;
  std::map<const QMetaObject*, Place> _places;
};

// A computer player's place, which keeps off the lettering as cards do.
bool IsSeatPanel(const QQuickItem* item) {
  static Mark seatPanel("seatPanel");
  return seatPanel.IsOn(item);
}

// A plate that the table lays on its felt, as a wager's between hands, keeps off it too.
bool IsFeltPanel(const QQuickItem* item) {
  static Mark feltPanel("feltPanel");
  return feltPanel.IsOn(item);
}

// A panel that the table opens over its felt for a moment of a hand, as a choice to make. It may
// lie on the lettering, but not on a figure that the felt keeps in view.
bool IsHandPanel(const QQuickItem* item) {
  return item->property("handPanel").toBool();
}

// Such as the pot's amount, which the player reads while he chooses.
bool IsFeltFigure(const QQuickItem* item) {
  return item->property("feltFigure").toBool();
}

// Shown in a panel over the table, such as a hand's summary, and not on the felt itself.
bool InPanel(const QQuickItem* item) {
  static Mark overFelt("overFelt");
  for (; item; item = item->parentItem()) {
    if (overFelt.IsOn(item)) return true;
  }
  return false;
}

bool IsFeltCard(const QQuickItem* item) {
  return IsCard(item) && !InPanel(item);
}

bool IsChip(const QQuickItem* item) {
  static const QString name = QStringLiteral("chipFace");
  return NodeState::HasName(const_cast<QQuickItem*>(item), name);
}

// What lies on the felt, in drawing order, gathered in one walk of the window.
struct Felt {
  std::vector<Shown> lettering, cards, seats, panels, chips;
  // Both kinds, in drawing order: a panel hides only the figures drawn before it.
  std::vector<Shown> panelsAndFigures;
};

bool IsOnFelt(const QQuickItem* item) {
  return IsCard(item) || IsChip(item) || IsLettering(item) || IsSeatPanel(item) ||
         IsFeltPanel(item) || IsHandPanel(item) || IsFeltFigure(item);
}

Felt LookAtFelt() {
  Felt felt;
  for (const Shown& shown : Collect(Display::Window().contentItem(), IsOnFelt)) {
    if (IsLettering(shown.item)) felt.lettering.push_back(shown);
    if (IsFeltCard(shown.item)) felt.cards.push_back(shown);
    if (IsSeatPanel(shown.item)) felt.seats.push_back(shown);
    if (IsFeltPanel(shown.item)) felt.panels.push_back(shown);
    if (IsChip(shown.item)) felt.chips.push_back(shown);
    if (IsHandPanel(shown.item) || IsFeltFigure(shown.item)) felt.panelsAndFigures.push_back(shown);
  }
  return felt;
}

// A bet spot, whose name and stake are written under its ring.
// A spot of a type built on BetSpot counts too, such as one shown only while chips lie on it.
bool IsBetSpot(const QQuickItem* item) {
  for (const QMetaObject* type = item->metaObject(); type; type = type->superClass()) {
    if (QLatin1String(type->className()).startsWith(QLatin1String("BetSpot_QMLTYPE"))) return true;
  }
  return false;
}

// The felt on the stage of a table: straight down to y 420, then half an ellipse to y 880.
bool OnTheFelt(QPointF point) {
  const double across = (point.x() - 960) / 1160;
  const double down = (point.y() - 420) / 460;
  return point.y() <= 420 || across * across + down * down <= 1;
}

}  // namespace

bool OnTheFelt(double x, double y) {
  return OnTheFelt(QPointF(x, y));
}

namespace {

QQuickItem* StageOf(QQuickItem* item) {
  while (item && item->objectName() != QLatin1String("stage")) item = item->parentItem();
  return item;
}

// How far two shapes may meet at their edges, in pixels, before they count as lying on each other.
constexpr double EDGE = 2;

struct Disc {
  QPointF centre;
  double radius;
};

bool Overlap(const Disc& a, const Disc& b) {
  return QLineF(a.centre, b.centre).length() < a.radius + b.radius - EDGE;
}

bool Overlap(const Disc& disc, const QRectF& rect) {
  const QPointF nearest(std::clamp(disc.centre.x(), rect.left(), rect.right()),
                        std::clamp(disc.centre.y(), rect.top(), rect.bottom()));
  return QLineF(disc.centre, nearest).length() < disc.radius - EDGE;
}

// A bet spot's ring: a circle, or a pill whose ends are half circles.
bool Overlap(const QRectF& ring, const QRectF& rect) {
  const double radius = std::min(ring.width(), ring.height()) / 2;
  const QRectF middle = ring.adjusted(radius, 0, -radius, 0);
  if (middle.width() > 0 && middle.adjusted(EDGE, EDGE, -EDGE, -EDGE).intersects(rect)) return true;
  const double y = ring.center().y();
  return Overlap(Disc{{ring.left() + radius, y}, radius}, rect) ||
         Overlap(Disc{{ring.right() - radius, y}, radius}, rect);
}

bool IsSpotRing(const QQuickItem* item) {
  static Mark spotRing("spotRing");
  return spotRing.IsOn(item);
}

// A chip on a bet spot's ring, a circle or a pill lying across.
bool OnRing(const Disc& chip, const QRectF& ring) {
  const double radius = std::min(ring.width(), ring.height()) / 2;
  const double y = ring.center().y();
  const double x = std::clamp(chip.centre.x(), ring.left() + radius, ring.right() - radius);
  return Overlap(chip, Disc{{x, y}, radius});
}

// The open felt where winnings are heaped on purpose, if the table has one.
QRectF HeapArea(QQuickItem* item) {
  static const QString name = QStringLiteral("winChips");
  if (NodeState::HasName(item, name)) return item->mapRectToScene(item->boundingRect());
  for (QQuickItem* child : item->childItems()) {
    if (const QRectF area = HeapArea(child); !area.isNull()) return area;
  }
  return {};
}

std::string Describe(QRectF rect) {
  const QRect r = rect.toRect();
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

int CountBelow(const QQuickItem* item) {
  int count = 1;
  for (const QQuickItem* child : item->childItems()) count += CountBelow(child);
  return count;
}

std::vector<std::string> OverLettering(const Felt& felt) {
  std::vector<std::pair<QRectF, QString>> letters;
  for (const Shown& shown : felt.lettering) {
    QQuickItem* arc = shown.item;
    const QString text = arc->property("text").toString().remove(' ');
    QVariantList boxes;
    QMetaObject::invokeMethod(arc, "letterBoxes", Q_RETURN_ARG(QVariantList, boxes));
    for (qsizetype i = 0; shown.visible && i < boxes.size(); ++i)
      letters.emplace_back(arc->mapRectToScene(boxes[i].toRectF()), text.mid(i, 1));
  }
  std::vector<std::string> found;
  const auto check = [&](const char* what, const Shown& thing, auto lies) {
    QString covered;
    for (const auto& [box, letter] : letters) {
      if (thing.visible && lies(box)) covered += letter;
    }
    if (!covered.isEmpty()) {
      found.push_back(std::string(what) + " at " + Describe(thing.rect) + " on \"" +
                      covered.toStdString() + "\"");
    }
  };
  for (const Shown& card : felt.cards) {
    check("card", card, [&](const QRectF& box) { return card.rect.intersects(box); });
  }
  for (const Shown& seat : felt.seats) {
    check("seat", seat, [&](const QRectF& box) { return seat.rect.intersects(box); });
  }
  for (const Shown& panel : felt.panels) {
    check("panel", panel, [&](const QRectF& box) { return panel.rect.intersects(box); });
  }
  for (const Shown& chip : felt.chips) {
    const QRectF face = chip.item->mapRectToScene(chip.item->boundingRect());
    const Disc disc{face.center(), face.width() / 2};
    check("chip", chip, [&](const QRectF& box) { return Overlap(disc, box); });
  }
  const std::vector<Shown>& layers = felt.panelsAndFigures;
  for (size_t below = 0; below < layers.size(); ++below) {
    const Shown& figure = layers[below];
    if (!figure.visible || !IsFeltFigure(figure.item)) continue;
    for (size_t above = below + 1; above < layers.size(); ++above) {
      const Shown& panel = layers[above];
      const QRectF shared = panel.rect & figure.rect;
      if (!panel.visible || !IsHandPanel(panel.item) || shared.width() <= EDGE ||
          shared.height() <= EDGE)
        continue;
      std::string words;
      for (const std::string& part : TextsBelow(figure.item))
        words += (words.empty() ? "" : " ") + part;
      found.push_back("panel at " + Describe(panel.rect) + " on \"" + words + "\"");
    }
  }
  return found;
}

std::vector<std::string> ChipsOverlapping(const Felt& felt) {
  std::vector<QRectF> cards, seats;
  for (const Shown& card : felt.cards) {
    if (card.visible) cards.push_back(card.rect);
  }
  for (const Shown& seat : felt.seats) {
    if (seat.visible) seats.push_back(seat.rect);
  }
  QQuickItem* root = Display::Window().contentItem();
  const QRectF heap = HeapArea(root);
  // A slot that strews its chips lets them lie on one another.
  static Mark strews("strewsChips");
  std::vector<QRectF> strewn;
  for (const Shown& slot :
       Collect(root, [](const QQuickItem* item) { return strews.IsOn(item); })) {
    if (slot.visible) strewn.push_back(slot.rect);
  }
  std::vector<Disc> chips, heaped;
  for (const Shown& chip : felt.chips) {
    const QRectF face = chip.item->mapRectToScene(chip.item->boundingRect());
    // A heap's stacks stand on places spread over the area, and reach half a chip past it.
    const double reach = face.width() / 2;
    const QRectF area = heap.adjusted(-reach, -reach, reach, reach);
    if (!chip.visible) continue;
    const Disc disc{face.center(), face.width() / 2};
    if (std::ranges::any_of(strewn,
                            [&](const QRectF& slot) { return slot.contains(disc.centre); })) {
      continue;
    }
    if (heap.isNull() || !area.contains(disc.centre)) {
      chips.push_back(disc);
    } else if (heap.adjusted(-EDGE, -reach, EDGE, EDGE).contains(disc.centre)) {
      heaped.push_back(disc);
    }
  }
  std::vector<std::string> found;
  const auto where = [](const Disc& chip) {
    return Describe(QRectF(chip.centre - QPointF(chip.radius, chip.radius),
                           QSizeF(2 * chip.radius, 2 * chip.radius)));
  };
  // Heaped winnings may lie on one another, but not on a bet's spot. A heap's places stand within
  // its area, and a stack rises less than half a chip above them; a spot's own pile that merely
  // reaches into the area is left out.
  for (const Shown& ring : Collect(root, IsSpotRing)) {
    if (!ring.visible) continue;
    const QRectF shape = ring.item->mapRectToScene(QRectF({}, ring.item->size()));
    for (const Disc& chip : heaped) {
      if (OnRing(chip, shape)) {
        found.push_back("heaped chip at " + where(chip) + " on the spot at " + Describe(shape));
        break;
      }
    }
  }
  for (size_t i = 0; i < chips.size(); ++i) {
    for (const QRectF& card : cards) {
      if (Overlap(chips[i], card))
        found.push_back("chip at " + where(chips[i]) + " on a card at " + Describe(card));
    }
    for (const QRectF& seat : seats) {
      if (Overlap(chips[i], seat))
        found.push_back("chip at " + where(chips[i]) + " on a seat at " + Describe(seat));
    }
    // The chips of one stack stand straight over one another; any other two keep apart.
    for (size_t j = 0; j < i; ++j) {
      const bool oneStack = std::abs(chips[i].centre.x() - chips[j].centre.x()) < 0.5 &&
                            std::abs(chips[i].radius - chips[j].radius) < 0.5;
      if (!oneStack && Overlap(chips[i], chips[j])) {
        found.push_back("chip at " + where(chips[i]) + " on a chip at " + where(chips[j]));
      }
    }
  }
  return found;
}

}  // namespace

// QML attaches it to the item as a child.
QObject* AccessibleOf(QQuickItem* item) {
  for (QObject* child : item->children()) {
    if (child->inherits("QQuickAccessibleAttached")) return child;
  }
  return nullptr;
}

std::string AccessibleName(QQuickItem* item) {
  const QObject* attached = AccessibleOf(item);
  return attached ? RichText::Strip(attached->property("name").toString().toStdString()) : "";
}

int CountNodes() {
  return CountBelow(Display::Window().contentItem());
}

std::vector<Control> VisibleControls() {
  const auto list = Collect(Display::Window().contentItem(), TakesTouches);
  std::vector<Control> controls;
  std::map<std::string, int> uses;
  for (size_t i = 0; i < list.size(); ++i) {
    QQuickItem* item = list[i].item;
    const auto kind = list[i].visible ? KindOf(item) : std::nullopt;
    const auto point = kind ? FindOpening(list, i, kind == Control::Kind::Scroller) : std::nullopt;
    if (!point) continue;
    const std::string caption = CaptionOf(item, *kind);
    std::string name = NodeState::NameOf(item);
    if (name.empty()) name = caption.empty() ? "unnamed" : caption;
    std::ranges::replace(name, ' ', '_');
    if (const int use = ++uses[name]; use > 1) name += "#" + std::to_string(use);
    const QRect rect = list[i].rect.toRect();
    controls.push_back({name, caption, *kind, rect.x(), rect.y(), rect.width(), rect.height(),
                        point->x(), point->y(), NodeState::Wrap(item)});
  }
  return controls;
}

FeltFaults FindFeltFaults() {
  const Felt felt = LookAtFelt();
  return {OverLettering(felt), ChipsOverlapping(felt)};
}

std::vector<std::string> OverLettering() {
  return OverLettering(LookAtFelt());
}

std::vector<std::string> OffTheFelt() {
  std::vector<std::string> found;
  for (const Shown& spot : Collect(Display::Window().contentItem(), IsBetSpot)) {
    QQuickItem* stage = StageOf(spot.item);
    if (!spot.visible || !stage) continue;
    for (const Shown& text : Collect(spot.item, IsText)) {
      // The letters stand on their baseline; the box reaches lower, to the descenders.
      const QRectF bounds = text.item->boundingRect();
      const double baseline = text.item->baselineOffset();
      const QPointF left = text.item->mapToItem(stage, QPointF(bounds.left(), baseline));
      const QPointF right = text.item->mapToItem(stage, QPointF(bounds.right(), baseline));
      const std::string words = TextOf(text.item);
      if (text.visible && !words.empty() && !(OnTheFelt(left) && OnTheFelt(right))) {
        found.push_back("\"" + words + "\" at " + Describe(text.rect));
      }
    }
  }
  return found;
}

std::vector<std::string> ChipsOnText(std::string_view name) {
  QQuickItem* root = Display::Window().contentItem();
  const QLatin1String wanted(name.data(), static_cast<qsizetype>(name.size()));
  const std::vector<Shown> chips = Collect(root, IsChip);
  std::vector<std::string> found;
  for (const Shown& text : Collect(root, IsText)) {
    if (!text.visible || text.item->objectName() != wanted || TextOf(text.item).empty()) continue;
    for (const Shown& chip : chips) {
      const QRectF shared = chip.rect & text.rect;
      if (chip.visible && shared.width() > EDGE && shared.height() > EDGE) {
        found.push_back("chip at " + Describe(chip.rect));
      }
    }
  }
  return found;
}

std::vector<std::string> ChipsOn(std::string_view name) {
  QQuickItem* root = Display::Window().contentItem();
  // The walk takes a plain function, so the name it looks for waits here.
  static QString wanted;
  wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  const auto isNamed = [](const QQuickItem* item) {
    return NodeState::HasName(const_cast<QQuickItem*>(item), wanted);
  };
  const std::vector<Shown> chips = Collect(root, IsChip);
  std::vector<std::string> found;
  for (const Shown& item : Collect(root, isNamed)) {
    if (!item.visible) continue;
    for (const Shown& chip : chips) {
      const QRectF shared = chip.rect & item.rect;
      if (chip.visible && shared.width() > EDGE && shared.height() > EDGE) {
        found.push_back("chip at " + Describe(chip.rect));
      }
    }
  }
  return found;
}

std::vector<std::string> CardsOnStakes() {
  QQuickItem* root = Display::Window().contentItem();
  const auto isStake = [](const QQuickItem* item) {
    return item->objectName() == QLatin1String("stake");
  };
  std::vector<std::string> found;
  const std::vector<Shown> cards = Collect(root, IsFeltCard);
  for (const Shown& stake : Collect(root, isStake)) {
    const std::string text = TextOf(stake.item);
    if (!stake.visible || text.empty()) continue;
    for (const Shown& card : cards) {
      if (!card.visible) continue;
      const QRectF shared = card.rect & stake.rect;
      if (shared.width() > EDGE && shared.height() > EDGE) {
        found.push_back("card at " + Describe(card.rect) + " on the stake \"" + text + "\"");
      }
    }
  }
  return found;
}

std::vector<std::string> ChipsOverlapping() {
  return ChipsOverlapping(LookAtFelt());
}

constexpr double GRAZE = 6;

std::vector<std::string> NamesOnCards() {
  static Mark handName("handName");
  const auto isName = [](const QQuickItem* item) { return handName.IsOn(item); };
  QQuickItem* root = Display::Window().contentItem();
  const std::vector<Shown> cards = Collect(root, IsFeltCard);
  std::vector<std::string> found;
  for (const Shown& name : Collect(root, isName)) {
    const std::string text = TextOf(name.item);
    if (!name.visible || text.empty()) continue;
    for (const Shown& card : cards) {
      // A plate that only grazes a card's edge hides nothing of it.
      const QRectF shared = card.rect & name.rect;
      if (card.visible && shared.width() > GRAZE && shared.height() > GRAZE) {
        found.push_back("\"" + text + "\" at " + Describe(name.rect) + " on the card at " +
                        Describe(card.rect));
      }
    }
  }
  return found;
}

std::vector<std::string> NamesOnSpots() {
  static Mark handName("handName");
  const auto isName = [](const QQuickItem* item) { return handName.IsOn(item); };
  QQuickItem* root = Display::Window().contentItem();
  std::vector<Shown> rings;
  for (const Shown& ring : Collect(root, IsSpotRing)) {
    if (ring.visible && ring.opacity == 1) rings.push_back(ring);
  }
  std::vector<std::string> found;
  for (const Shown& name : Collect(root, isName)) {
    const std::string text = TextOf(name.item);
    if (!name.visible || text.empty()) continue;
    for (const Shown& ring : rings) {
      const QRectF shape = ring.item->mapRectToScene(QRectF({}, ring.item->size()));
      // As on a card, a plate that only grazes the ring hides nothing of it.
      if (Overlap(shape, name.rect.adjusted(GRAZE, GRAZE, -GRAZE, -GRAZE))) {
        found.push_back("\"" + text + "\" at " + Describe(name.rect) + " on the spot at " +
                        Describe(shape));
      }
    }
  }
  return found;
}

std::vector<std::string> HandNamesShown() {
  static Mark handName("handName");
  const auto isName = [](const QQuickItem* item) { return handName.IsOn(item); };
  std::vector<std::string> found;
  for (const Shown& name : Collect(Display::Window().contentItem(), isName)) {
    std::string text = TextOf(name.item);
    if (name.visible && !text.empty()) found.push_back(std::move(text));
  }
  return found;
}

// A chip of the jackpot's win, which is heaped in the open felt and belongs to no bet.
bool IsJackpotChip(const QQuickItem* chipFace) {
  const QQuickItem* chip = chipFace->parentItem();
  return chip && chip->property("jackpot").toBool();
}

std::vector<std::string> WordsOnTheTable() {
  static Mark resultWords("resultWords");
  static Mark handName("handName");
  static Mark cardTray("cardTray");
  const auto wanted = [](const QQuickItem* item) {
    return resultWords.IsOn(item) || handName.IsOn(item) || cardTray.IsOn(item) ||
           IsFeltCard(item) || IsLettering(item);
  };
  std::vector<Shown> words, things;
  std::vector<std::pair<QRectF, QString>> letters;
  for (const Shown& shown : Collect(Display::Window().contentItem(), wanted)) {
    if (!shown.visible) continue;
    if (resultWords.IsOn(shown.item)) {
      if (!TextsBelow(shown.item).empty()) words.push_back(shown);
    } else if (IsLettering(shown.item)) {
      const QString text = shown.item->property("text").toString().remove(' ');
      QVariantList boxes;
      QMetaObject::invokeMethod(shown.item, "letterBoxes", Q_RETURN_ARG(QVariantList, boxes));
      for (qsizetype i = 0; i < boxes.size(); ++i)
        letters.emplace_back(shown.item->mapRectToScene(boxes[i].toRectF()), text.mid(i, 1));
    } else if (!handName.IsOn(shown.item) || !TextOf(shown.item).empty() ||
               !TextsBelow(shown.item).empty()) {
      things.push_back(shown);
    }
  }
  // A spot's name and its stake are written on the felt under its ring.
  for (const Shown& ring : Collect(Display::Window().contentItem(), IsSpotRing)) {
    if (!ring.visible) continue;
    for (const Shown& caption : Collect(ring.item, IsText)) {
      if (caption.visible && !TextOf(caption.item).empty()) things.push_back(caption);
    }
  }
  std::vector<std::string> found;
  for (Shown word : words) {
    std::string text;
    for (const std::string& part : TextsBelow(word.item)) text += (text.empty() ? "" : " ") + part;
    // A caption set over a plate's edge, such as a jackpot's heading, reaches past the plate.
    for (const Shown& part : Collect(word.item, IsText)) {
      if (part.visible && !TextOf(part.item).empty()) word.rect |= part.rect;
    }
    const std::string said = "\"" + text + "\" at " + Describe(word.rect);
    for (const Shown& thing : things) {
      // A word never lies on itself, nor on the plate that holds it.
      if (thing.item == word.item || word.item->isAncestorOf(thing.item) ||
          thing.item->isAncestorOf(word.item))
        continue;
      const QRectF shared = thing.rect & word.rect;
      if (shared.width() <= GRAZE || shared.height() <= GRAZE) continue;
      const char* what = IsCard(thing.item)          ? "the card"
                         : handName.IsOn(thing.item) ? "the hand's name"
                         : IsText(thing.item)        ? "the spot's caption"
                                                     : "the tray";
      found.push_back(said + " on " + what + " at " + Describe(thing.rect));
    }
    QString covered;
    for (const auto& [box, letter] : letters) {
      const QRectF shared = box & word.rect;
      if (shared.width() > EDGE && shared.height() > EDGE) covered += letter;
    }
    if (!covered.isEmpty()) found.push_back(said + " on \"" + covered.toStdString() + "\"");
  }
  return found;
}

int ChipsShown() {
  int count = 0;
  for (const Shown& chip : Collect(Display::Window().contentItem(), IsChip)) {
    count += chip.visible && chip.opacity > 0;
  }
  return count;
}

std::vector<std::string> ChipsOffTheirSpots() {
  // A spot's chips have a place of their own there.
  const auto isSpot = [](const QQuickItem* item) {
    return IsSpotRing(item) && item->property("winSide").isValid();
  };
  QQuickItem* root = Display::Window().contentItem();
  std::vector<QRectF> footprints;
  for (const Shown& spot : Collect(root, isSpot)) {
    if (!spot.visible) continue;
    const QQuickItem* item = spot.item;
    const double room = item->property("chipRoom").toDouble() > 0
                            ? item->property("chipRoom").toDouble()
                            : item->width();
    const double high = ChipMover::StackHeight(ChipMover::MAX_CHIP_PER_POS);
    const QPointF centre(item->width() / 2 + item->property("chipsDx").toDouble(),
                         item->height() / 2 + item->property("chipsDy").toDouble());
    const QRectF own(centre - QPointF(room / 2, high / 2), QSizeF(room, high));
    footprints.push_back(item->mapRectToScene(own));
    if (const double side = item->property("winSide").toDouble(); side != 0)
      footprints.push_back(item->mapRectToScene(own.translated(side * room, 0)));
    if (const double winRoom = item->property("winRoom").toDouble(); winRoom > 0) {
      const QPointF at(item->width() / 2 + item->property("winDx").toDouble(),
                       item->height() / 2 + item->property("winDy").toDouble());
      // Its rows run on below it, or above it where their step is negative.
      const double below = item->property("winRowStep").toDouble() *
                           std::max(0, item->property("winRows").toInt() - 1);
      const QRectF first(at - QPointF(winRoom / 2, high / 2), QSizeF(winRoom, high));
      footprints.push_back(item->mapRectToScene(first.united(first.translated(0, below))));
    }
  }
  std::vector<std::string> found;
  if (footprints.empty()) return found;
  // A bet's chips wait in the player's hand, in sight, until they set off.
  std::vector<QPointF> hands;
  std::vector<QQuickItem*> unseen{root};
  while (!unseen.empty()) {
    QQuickItem* item = unseen.back();
    unseen.pop_back();
    if (NodeState::NameOf(item) == "playerChips") hands.push_back(item->mapToScene(QPointF()));
    for (QQuickItem* child : item->childItems()) unseen.push_back(child);
  }
  // A stack is told once, by the first of its chips that strays.
  std::vector<std::pair<long, long>> told;
  for (const Shown& chip : Collect(root, IsChip)) {
    // A chip that fades is landing or leaving: it has no place yet, or none any more.
    if (chip.opacity < 1 - FAINTEST_VISIBLE || IsJackpotChip(chip.item)) continue;
    const QRectF face = chip.item->mapRectToScene(chip.item->boundingRect());
    const auto inHand = [&](const QPointF& hand) {
      return std::abs(face.center().x() - hand.x()) <= EDGE &&
             std::abs(face.center().y() - hand.y()) <= EDGE;
    };
    if (std::ranges::any_of(hands, inHand)) continue;
    const auto holds = [&](const QRectF& footprint) {
      return footprint.adjusted(-EDGE, -EDGE, EDGE, EDGE).contains(face);
    };
    const std::pair stack(std::lround(face.center().x()), std::lround(face.width()));
    if (std::ranges::none_of(footprints, holds) && std::ranges::find(told, stack) == told.end()) {
      told.push_back(stack);
      found.push_back("chip at " + Describe(face));
    }
  }
  return found;
}

std::vector<std::string> CardsOnTrays() {
  static Mark cardTray("cardTray");
  const auto isTray = [](const QQuickItem* item) { return cardTray.IsOn(item); };
  QQuickItem* root = Display::Window().contentItem();
  const std::vector<Shown> cards = Collect(root, IsFeltCard);
  std::vector<std::string> found;
  for (const Shown& tray : Collect(root, isTray)) {
    if (!tray.visible) continue;
    // A card that merely touches the tray's edge looks as if it were falling in.
    const double gap = tray.rect.width() / 10;
    const QRectF reach = tray.rect.adjusted(-gap, -gap, gap, gap);
    for (const Shown& card : cards) {
      if (!card.visible || tray.rect.contains(card.rect.center()) || !card.rect.intersects(reach))
        continue;
      found.push_back("card at " + Describe(card.rect) + " on the " + NodeState::NameOf(tray.item) +
                      " at " + Describe(tray.rect));
    }
  }
  return found;
}

std::vector<std::string> CaptionsOnSpots() {
  QQuickItem* root = Display::Window().contentItem();
  std::vector<Shown> rings;
  for (const Shown& ring : Collect(root, IsSpotRing)) {
    if (ring.visible && ring.opacity == 1) rings.push_back(ring);
  }
  std::vector<std::string> found;
  for (const Shown& own : rings) {
    for (const Shown& word : Collect(own.item, IsText)) {
      const std::string text = TextOf(word.item);
      if (!word.visible || text.empty()) continue;
      for (const Shown& other : rings) {
        const QRectF shape = other.item->mapRectToScene(QRectF({}, other.item->size()));
        if (other.item != own.item && Overlap(shape, word.rect)) {
          found.push_back("\"" + text + "\" at " + Describe(word.rect) + " on the spot at " +
                          Describe(shape));
        }
      }
    }
  }
  return found;
}

std::vector<std::string> SpotWordsUnderPays() {
  const std::vector<Control> controls = VisibleControls();
  const auto list = std::ranges::find(controls, std::string("payList"), &Control::name);
  if (list == controls.end()) return {};
  // The plate that the list is drawn on, as far as the list shows, and the few pixels beside it
  // where its border would cut into the letters.
  const QQuickItem* plate = NodeState::ItemOf(list->node)->parentItem();
  const QRectF listed(list->x, list->y, list->width, list->height);
  const QRectF drawn = plate->mapRectToScene(plate->boundingRect());
  constexpr double BORDER = 6;
  const QRectF pays(drawn.left(), listed.top(), drawn.width() + BORDER, listed.height());
  std::vector<std::string> found;
  for (const Shown& ring : Collect(Display::Window().contentItem(), IsSpotRing)) {
    if (!ring.visible) continue;
    for (const Shown& word : Collect(ring.item, IsText)) {
      const std::string text = TextOf(word.item);
      if (!word.visible || text.empty()) continue;
      // What the letters take, not the whole line the text may be given.
      const double inked =
          std::min(word.rect.width(), word.item->property("contentWidth").toDouble() *
                                          word.rect.width() / word.item->width());
      const QRectF letters(word.rect.center().x() - inked / 2, word.rect.top(), inked,
                           word.rect.height());
      const QRectF shared = letters & pays;
      if (shared.width() > EDGE && shared.height() > EDGE) {
        found.push_back("\"" + text + "\" at " + Describe(letters) + " under the pay list at " +
                        Describe(pays));
      }
    }
  }
  return found;
}

std::vector<std::string> CardsOnSpots() {
  QQuickItem* root = Display::Window().contentItem();
  std::vector<Shown> cards;
  for (const Shown& card : Collect(root, IsFeltCard)) {
    if (card.visible) cards.push_back(card);
  }
  std::vector<std::string> found;
  for (const Shown& ring : Collect(root, IsSpotRing)) {
    if (!ring.visible) continue;
    const QRectF shape = ring.item->mapRectToScene(QRectF({}, ring.item->size()));
    std::vector<QRectF> words;
    for (const Shown& word : Collect(ring.item, IsText)) {
      if (word.visible && !TextOf(word.item).empty()) words.push_back(word.rect);
    }
    for (const Shown& card : cards) {
      const auto onWord = [&](const QRectF& word) {
        const QRectF shared = card.rect & word;
        return shared.width() > EDGE && shared.height() > EDGE;
      };
      if (Overlap(shape, card.rect) || std::ranges::any_of(words, onWord)) {
        found.push_back("card at " + Describe(card.rect) + " on the spot at " + Describe(shape));
      }
    }
  }
  return found;
}

std::vector<std::string> ChipsOnPayLines() {
  QQuickItem* root = Display::Window().contentItem();
  const auto isPays = [](const QQuickItem* item) {
    return IsText(item) && item->objectName() == QLatin1String("pays");
  };
  std::vector<Disc> chips;
  for (const Shown& chip : Collect(root, IsChip)) {
    const QRectF face = chip.item->mapRectToScene(chip.item->boundingRect());
    if (chip.visible) chips.push_back({face.center(), face.width() / 2});
  }
  std::vector<std::string> found;
  for (const Shown& line : Collect(root, isPays)) {
    const std::string text = TextOf(line.item);
    if (!line.visible || text.empty()) continue;
    const auto on =
        std::ranges::find_if(chips, [&](const Disc& chip) { return Overlap(chip, line.rect); });
    if (on != chips.end()) {
      found.push_back("chip at " +
                      Describe(QRectF(on->centre - QPointF(on->radius, on->radius),
                                      QSizeF(2 * on->radius, 2 * on->radius))) +
                      " on \"" + text + "\" at " + Describe(line.rect));
    }
  }
  return found;
}

std::vector<std::string> PayLinesAmiss(double leastPixels) {
  const auto isPays = [](const QQuickItem* item) {
    return IsText(item) && item->objectName() == QLatin1String("pays");
  };
  // Across, clear of the slot's border, which is drawn 3 to 5 units in, by a few units more; a
  // line's box has room above and below its figures, and may reach the border.
  constexpr double BORDER = 8;
  std::vector<std::string> found;
  for (const Shown& line : Collect(Display::Window().contentItem(), isPays)) {
    const std::string text = TextOf(line.item);
    if (!line.visible || text.empty()) continue;
    const QQuickItem* slot = line.item->parentItem();
    while (slot && !slot->property("pays").isValid()) slot = slot->parentItem();
    const double scale = line.item->mapRectToScene(QRectF(0, 0, 1, 1)).height();
    const double pixels =
        line.item->property("fontInfo").value<QJSValue>().property("pixelSize").toNumber() * scale;
    const QRectF drawn = line.item->mapRectToScene(line.item->boundingRect());
    const bool inside =
        !slot ||
        slot->mapRectToScene(slot->boundingRect().adjusted(BORDER, 0, -BORDER, 0)).contains(drawn);
    if (pixels < leastPixels || !inside) {
      found.push_back("\"" + text + "\" " + std::to_string(std::lround(pixels)) + " px high at " +
                      Describe(drawn) + (inside ? "" : ", past its slot"));
    }
  }
  return found;
}

std::vector<std::string> TagsAmiss() {
  const auto isTag = [](const QQuickItem* item) {
    return item->objectName() == QLatin1String("slotTag");
  };
  const auto isFace = [](const QQuickItem* item) {
    return item->objectName() == QLatin1String("slotFace");
  };
  // What a face shows: its words and its dice.
  const auto isDrawn = [](const QQuickItem* item) {
    return IsText(item) || item->inherits("quenby::Picture");
  };
  // A tag may touch its slot's border and the face's box, which has room about its figures.
  constexpr double GRAZE = 2;
  std::vector<std::string> found;
  for (const Shown& tag : Collect(Display::Window().contentItem(), isTag)) {
    if (!tag.visible) continue;
    const std::vector<std::string> words = TextsBelow(tag.item);
    const std::string what =
        "\"" + (words.empty() ? "" : words.front()) + "\" at " + Describe(tag.rect);
    QQuickItem* slot = tag.item->parentItem();
    while (slot && !slot->property("pays").isValid()) slot = slot->parentItem();
    if (!slot) continue;
    const QRectF bounds = slot->mapRectToScene(QRectF({}, slot->size()));
    if (tag.rect.left() < bounds.left() - GRAZE || tag.rect.right() > bounds.right() + GRAZE) {
      found.push_back(what + " past its slot at " + Describe(bounds));
    }
    for (const Shown& face : Collect(slot, isFace)) {
      if (!face.visible) continue;
      for (const Shown& drawn : Collect(face.item, isDrawn)) {
        // A line's box has room above and below its letters.
        const double room = IsText(drawn.item) ? drawn.rect.height() / 5 : 0;
        const QRectF both = drawn.rect.adjusted(0, room, 0, -room) & tag.rect;
        if (!drawn.visible || both.width() < GRAZE || both.height() < GRAZE) continue;
        const std::string text = IsText(drawn.item) ? TextOf(drawn.item) : "";
        if (IsText(drawn.item) && text.empty()) continue;
        found.push_back(what + " on " + (text.empty() ? "a die" : "\"" + text + "\"") + " at " +
                        Describe(drawn.rect));
      }
    }
  }
  return found;
}

std::vector<std::string> UnevenButtons() {
  struct Caption {
    std::string text;
    double size;
  };
  // Buttons of one parent at one height make a row.
  std::map<std::pair<QQuickItem*, int>, std::vector<Caption>> rows;
  const auto isButton = [](const QQuickItem* item) {
    return item->inherits("QQuickAbstractButton");
  };
  for (const Shown& button : Collect(Display::Window().contentItem(), isButton)) {
    auto* label = button.item->property("contentItem").value<QQuickItem*>();
    if (!button.visible || !label || !label->isVisible() || !IsText(label)) continue;
    const QJSValue font = label->property("fontInfo").value<QJSValue>();
    const int top = static_cast<int>(std::lround(button.rect.top()));
    rows[{button.item->parentItem(), top}].push_back(
        {TextOf(label), font.property("pixelSize").toNumber()});
  }
  std::vector<std::string> found;
  for (const auto& [place, captions] : rows) {
    for (size_t i = 1; i < captions.size(); ++i) {
      const Caption &a = captions[i - 1], &b = captions[i];
      if (std::abs(a.size - b.size) < 0.5) continue;
      found.push_back("\"" + a.text + "\" at " + std::to_string(std::lround(a.size)) +
                      " px beside \"" + b.text + "\" at " + std::to_string(std::lround(b.size)) +
                      " px");
    }
  }
  return found;
}

std::vector<std::string> ButtonsOnChips() {
  static const QRegularExpression chipName(QStringLiteral("^chip[0-9]+$"));
  // Everything that takes touches, from back to front: a panel opened over the chip bar keeps
  // the touches from the chips beneath it, with an area that lies in front of them.
  const auto isTouched = [](const QQuickItem* item) {
    return TakesTouches(item) || item->inherits("QQuickAbstractButton");
  };
  const std::vector<Shown> touched = Collect(Display::Window().contentItem(), isTouched);
  std::vector<size_t> chips, buttons;
  for (size_t i = 0; i < touched.size(); ++i) {
    const Shown& shown = touched[i];
    if (!shown.visible || !shown.item->inherits("QQuickAbstractButton")) continue;
    (chipName.match(shown.item->objectName()).hasMatch() ? chips : buttons).push_back(i);
  }
  // Whether something in front of the chip covers all of `part`: neither the button nor what
  // holds it, which would hide the very fault.
  const auto hidden = [&](size_t chip, size_t button, const QRectF& part) {
    QQuickItem* pressed = touched[button].item;
    return std::any_of(touched.begin() + chip + 1, touched.end(), [&](const Shown& over) {
      const bool related = over.item == pressed || pressed->isAncestorOf(over.item) ||
                           over.item->isAncestorOf(pressed);
      return !related && over.visible && TakesTouches(over.item) && over.rect.contains(part);
    });
  };
  std::vector<std::string> found;
  for (const size_t b : buttons) {
    const Shown& button = touched[b];
    auto* label = button.item->property("contentItem").value<QQuickItem*>();
    const std::string caption = label && IsText(label) ? TextOf(label) : "";
    for (const size_t c : chips) {
      const Shown& chip = touched[c];
      // The strip's arrows may touch a sliver of the chip scrolled under them.
      const QRectF both = button.rect & chip.rect;
      if (both.width() < 4 || both.height() < 4 || hidden(c, b, both)) continue;
      found.push_back("\"" + caption + "\" at " + Describe(button.rect) + " on the chip \"" +
                      chip.item->objectName().toStdString() + "\" at " + Describe(chip.rect));
    }
  }
  return found;
}

std::vector<std::string> BadgesUnderCards() {
  const auto isBadge = [](const QQuickItem* item) {
    const std::string name = NodeState::NameOf(const_cast<QQuickItem*>(item));
    return name == "cardBadge" || name == "cardFootBadge";
  };
  // Cards from back to front: a card covers the badges of those drawn before it.
  const std::vector<Shown> cards = Collect(Display::Window().contentItem(), IsCard);
  std::vector<std::string> found;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i].visible) continue;
    for (const Shown& badge : Collect(cards[i].item, isBadge)) {
      if (!badge.visible) continue;
      const auto over = std::find_if(cards.begin() + i + 1, cards.end(), [&](const Shown& card) {
        const QRectF both = card.rect & badge.rect;
        return card.visible && both.width() >= 2 && both.height() >= 2;
      });
      if (over == cards.end()) continue;
      const std::vector<std::string> words = TextsBelow(badge.item);
      found.push_back("\"" + (words.empty() ? "" : words.front()) + "\" at " +
                      Describe(badge.rect) + " under a card at " + Describe(over->rect));
    }
  }
  return found;
}

std::vector<std::string> VisibleTexts() {
  return TextsBelow(Display::Window().contentItem());
}

}  // namespace quenby::lab
