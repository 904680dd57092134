#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <algorithm>

#include "engine/ui/qml_types.h"

namespace quenby {
namespace {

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
    // The region is what needs painting, so it is empty for a box that has scrolled out of sight.
    if (state->clipRegion()->isEmpty()) return;
    auto* painter = static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    painter->setClipRegion(*state->clipRegion());
    painter->setTransform(matrix()->toTransform());
    painter->setOpacity(inheritedOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(fill);
    painter->setPen(border);
    const double inset = border.style() == Qt::NoPen ? 0 : border.widthF() / 2;
    const double round = std::min({radius, bounds.width() / 2, bounds.height() / 2}) - inset;
    painter->drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), round, round);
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
