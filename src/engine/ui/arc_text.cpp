#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>

#include "engine/ui/qml_types.h"

namespace quenby {
namespace {

// Letters are laid out at this size and then scaled, which keeps hinting out of their spacing.
constexpr int LAYOUT_SIZE = 100;
constexpr double TRACKING = 0.17 * LAYOUT_SIZE;

// The letters round a circle whose lowest point is the origin, each as a path of its own.
std::vector<QPainterPath> Letters(const QString& text, QFont font, double size, double span,
                                  double radius) {
  font.setPixelSize(LAYOUT_SIZE);
  // The serif's own figures are no taller than its small letters, and get lost among capitals.
  QFont figures("Inter");
  figures.setPixelSize(LAYOUT_SIZE * 0.88);
  const auto fontOf = [&](QChar letter) { return letter.isDigit() ? figures : font; };
  const auto advanceOf = [&](QChar letter) {
    return QFontMetricsF(fontOf(letter)).horizontalAdvance(letter);
  };
  double length = 0;
  for (const QChar letter : text) length += advanceOf(letter) + TRACKING;
  const double scale = std::min(size / LAYOUT_SIZE, span / length);

  std::vector<QPainterPath> letters;
  double along = (TRACKING - length) / 2;
  for (const QChar letter : text) {
    const double advance = advanceOf(letter);
    QPainterPath glyph;
    glyph.addText(-advance / 2, 0, fontOf(letter), letter);
    QTransform place;
    place.translate(0, -radius).rotateRadians(-(along + advance / 2) * scale / radius);
    place.translate(0, radius).scale(scale, scale);
    letters.push_back(place.map(glyph));
    along += advance + TRACKING;
  }
  return letters;
}

}  // namespace

ArcText::ArcText(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &ArcText::changed, this, &QQuickItem::update);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  const auto forgetBoxes = [this] { _boxes.reset(); };
  connect(this, &ArcText::changed, this, forgetBoxes);
  connect(this, &QQuickItem::widthChanged, this, forgetBoxes);
  connect(this, &QQuickItem::heightChanged, this, forgetBoxes);
  connect(&Device::GetInstance(), &Device::changed, this, &QQuickItem::update);
}

QVariantList ArcText::letterBoxes() const {
  if (_boxes) return *_boxes;
  QVariantList& boxes = _boxes.emplace();
  if (width() <= 0) return boxes;
  const QPointF middle = boundingRect().center();
  for (const QPainterPath& letter : Letters(_text, QFont(_family), _size, width(), _radius)) {
    if (!letter.isEmpty()) boxes.append(letter.boundingRect().translated(middle));
  }
  return boxes;
}

QSGNode* ArcText::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  delete old;
  if (_text.trimmed().isEmpty() || width() <= 0) return nullptr;

  const double scale = Device::GetInstance().scale;
  const QTransform toPixels = QTransform::fromScale(scale, scale);
  std::vector<QPainterPath> letters = Letters(_text, QFont(_family), _size, width(), _radius);
  QRectF bounds;
  for (QPainterPath& letter : letters) {
    letter = toPixels.map(letter);
    letter.setFillRule(Qt::WindingFill);
    bounds |= letter.boundingRect();
  }
  const QRect box = bounds.toAlignedRect();
  QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(-box.topLeft());
  // Letter by letter: the rasteriser's work grows with the rows of the shape that it fills, and
  // the letters stand apart.
  for (const QPainterPath& letter : letters) painter.fillPath(letter, _color);
  painter.end();

  QSGImageNode* node = window()->createImageNode();
  node->setOwnsTexture(true);
  node->setFiltering(QSGTexture::Linear);
  node->setTexture(window()->createTextureFromImage(image));
  node->setSourceRect(image.rect());
  node->setRect(
      {boundingRect().center() + QPointF(box.topLeft()) / scale, QSizeF(box.size()) / scale});
  return node;
}

}  // namespace quenby
