#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/lasting.h"
#include "engine/ui/qml_types.h"
#include "engine/ui/software_painter.h"

namespace quenby {
namespace {

// Positions are kept to a quarter of a pixel, which the eye cannot tell apart.
constexpr int STEPS = 4;

// All that decides the pixels of a box that is drawn upright with a plain fill.
struct BoxLook {
  QSizeF size;
  double scaleX = 1;
  double scaleY = 1;
  QPoint offset;  // of its corner within the first pixel, in steps
  double radius = 0;
  QRgb fill = 0;
  QRgb border = 0;
  double borderWidth = 0;

  friend bool operator==(const BoxLook&, const BoxLook&) = default;
};

size_t qHash(const BoxLook& look, size_t seed) {
  return qHashMulti(seed, look.size.width(), look.size.height(), look.scaleX, look.scaleY,
                    look.offset.x(), look.offset.y(), look.radius, look.fill, look.border,
                    look.borderWidth);
}

// Boxes of one look share a drawing: rows of a list, slots of a board, buttons. Costs are
// kilobytes.
struct BoxCache {
  QCache<BoxLook, QImage> drawn{4 * 1024};
};

class BoxNode : public QSGRenderNode {
 public:
  QQuickWindow* window = nullptr;
  QRectF bounds;
  double radius = 0;
  QBrush fill;
  QPen border;

  RenderingFlags flags() const override { return BoundedRectRendering; }
  // With room for the soft edge.
  QRectF rect() const override { return bounds.adjusted(-2, -2, 2, 2); }

  void render(const RenderState* state) override {
    QPainter* painter = PainterFor(*this, *window, *state);
    if (!painter) return;
    const QTransform transform = matrix()->toTransform();
    if (transform.type() > QTransform::TxScale || fill.style() > Qt::SolidPattern) {
      painter->setTransform(transform);
      Paint(*painter);
      return;
    }
    // A box that is neither turned nor shaded is drawn once for its size, and then copied.
    const QPointF corner = transform.map(bounds.topLeft());
    const QPoint whole(int(std::floor(corner.x())), int(std::floor(corner.y())));
    const BoxLook look{.size = bounds.size(),
                       .scaleX = transform.m11(),
                       .scaleY = transform.m22(),
                       .offset = QPoint(std::lround((corner.x() - whole.x()) * STEPS),
                                        std::lround((corner.y() - whole.y()) * STEPS)),
                       .radius = radius,
                       .fill = fill.style() == Qt::NoBrush ? 0 : fill.color().rgba(),
                       .border = border.style() == Qt::NoPen ? 0 : border.color().rgba(),
                       .borderWidth = border.style() == Qt::NoPen ? 0 : border.widthF()};
    // A box whose look changes from one drawing to the next, as a panel springs open, would fill
    // the cache with drawings that are never copied again, and push out the ones that are.
    const bool isChanging = _lastLook && *_lastLook != look;
    _lastLook = look;
    painter->setTransform({});
    painter->drawImage(whole - QPoint(MARGIN, MARGIN), isChanging ? Draw(look) : Drawn(look));
  }

 private:
  static constexpr int MARGIN = 2;

  std::optional<BoxLook> _lastLook;

  void Paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(border);
    const double inset = border.style() == Qt::NoPen ? 0 : border.widthF() / 2;
    const double round = std::min({radius, bounds.width() / 2, bounds.height() / 2}) - inset;
    painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), round, round);
  }

  QImage Drawn(const BoxLook& look) const {
    auto& drawn = Lasting<BoxCache>().drawn;
    if (const QImage* known = drawn.object(look)) return *known;
    QImage image = Draw(look);
    drawn.insert(look, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
  }

  QImage Draw(const BoxLook& look) const {
    const QPointF offset = QPointF(look.offset) / STEPS + QPointF(MARGIN, MARGIN);
    const QSize pixels(int(std::ceil(offset.x() + bounds.width() * look.scaleX)) + MARGIN,
                       int(std::ceil(offset.y() + bounds.height() * look.scaleY)) + MARGIN);
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(offset);
    painter.scale(look.scaleX, look.scaleY);
    painter.translate(-bounds.topLeft());
    Paint(painter);
    painter.end();
    return image;
  }
};

QBrush FillOf(const QQuickRectangle& box) {
  const auto* gradient = qobject_cast<QQuickGradient*>(box.gradient().toQObject());
  if (!gradient) return box.color().alpha() > 0 ? QBrush(box.color()) : QBrush();
  const bool vertical = gradient->orientation() == QQuickGradient::Vertical;
  QLinearGradient ramp(0, 0, vertical ? 0 : box.width(), vertical ? box.height() : 0);
  ramp.setStops(gradient->gradientStops());
  return ramp;
}

}  // namespace

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
  if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
    return QQuickRectangle::updatePaintNode(old, data);
  }
  auto* node = old ? static_cast<BoxNode*>(old) : new BoxNode;  // the scene graph owns it
  node->window = window();
  node->bounds = boundingRect();
  node->radius = radius();
  node->fill = size().isEmpty() ? QBrush() : FillOf(*this);
  node->border = border()->isValid() && !size().isEmpty()
                     ? QPen(border()->color(), border()->width())
                     : QPen(Qt::NoPen);
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

}  // namespace quenby
