#include "engine/ui/qml_types.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

#include "engine/core/rich_text.h"
#include "engine/ui/qt_bridge.h"
#include "engine/ui/software_painter.h"

namespace quenby {
namespace {

// A picture each of whose pixels lands on one of the screen's is copied there as it stands. The
// painter of the scene would take the canvas's scale for a reason to resample it, which for a felt
// that fills the window costs as much as the rest of a frame.
class WholePixelsNode : public QSGRenderNode {
 public:
  QQuickWindow* window = nullptr;
  QImage image;
  QRectF bounds;

  // An opaque felt hides what lies beneath, so nothing there is painted.
  RenderingFlags flags() const override {
    return image.hasAlphaChannel() ? BoundedRectRendering : BoundedRectRendering | OpaqueRendering;
  }
  QRectF rect() const override { return bounds; }

  void render(const RenderState* state) override {
    QPainter* painter = PainterFor(*this, *window, *state);
    if (!painter) return;
    const QPointF corner = matrix()->toTransform().map(bounds.topLeft());
    painter->setTransform({});
    painter->drawImage(QPoint(int(std::lround(corner.x())), int(std::lround(corner.y()))), image);
  }
};

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &Picture::sourceChanged, this, [this] {
    _naturalSize = PictureCache::NaturalSize(_source);
    if (!_naturalSize.isEmpty()) setImplicitSize(_naturalSize.width(), _naturalSize.height());
  });
  for (const auto signal :
       {&Picture::sourceChanged, &Picture::overlayChanged, &Picture::tintChanged,
        &Picture::fillChanged, &Picture::detailChanged, &Picture::fillModeChanged}) {
    connect(this, signal, this, &QQuickItem::update);
  }
  connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
  connect(&Device::GetInstance(), &Device::changed, this, &QQuickItem::update);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

bool Picture::CoversWindow(const QRectF& target, QSize pixels) const {
  const double ratio = window()->effectiveDevicePixelRatio();
  const QRectF drawn = mapRectToScene(target);
  const QRectF onScreen(drawn.topLeft() * ratio, drawn.size() * ratio);
  const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < 1e-3; };
  return isWhole(onScreen.x()) && isWhole(onScreen.y()) &&
         std::abs(onScreen.width() - pixels.width()) < 1e-3 &&
         std::abs(onScreen.height() - pixels.height()) < 1e-3 &&
         onScreen.contains(QRectF(QPointF(), window()->size() * ratio));
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Nothing is drawn, or kept, for a picture that cannot be seen.
  if (!isVisible() || _naturalSize.isEmpty() || size().isEmpty() || _fill <= 0) {
    delete old;
    return nullptr;
  }

  QRectF target = boundingRect(), part(0, 0, 1, 1);
  if (_fillMode == Fit) {
    target.setSize(_naturalSize.scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());
  } else if (_fillMode == Crop) {
    const QSizeF whole = _naturalSize.scaled(size(), Qt::KeepAspectRatioByExpanding);
    part.setSize({width() / whole.width(), height() / whole.height()});
    part.moveCenter({0.5, 0.5});
  } else if (_fillMode == Pad) {
    part.setSize({std::min(1.0, width() / _naturalSize.width()),
                  std::min(1.0, height() / _naturalSize.height())});
    part.moveCenter({0.5, 0.5});
    target.setSize({part.width() * _naturalSize.width(), part.height() * _naturalSize.height()});
    target.moveCenter(boundingRect().center());
  }
  QSize pixels =
      (target.size() * Device::GetInstance().scale * _detail).toSize().expandedTo({1, 1});
  if (_fillMode == Fit) {
    // A clear pixel all round softens the edges of a picture that is turned.
    const double x = 1.0 / pixels.width(), y = 1.0 / pixels.height();
    part.adjust(-x, -y, x, y);
    target +=
        QMarginsF(x * target.width(), y * target.height(), x * target.width(), y * target.height());
    pixels += QSize(2, 2);
  }
  const PictureCache::Request request{
      _source, pixels, part, _tint.rgba(), qRound(std::min(_fill, 1.0) * 360), _overlay};

  const bool isSoftware =
      window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  if (isSoftware && CoversWindow(target, request.pixels)) {
    auto* whole = old && old->type() == QSGNode::RenderNodeType ? static_cast<WholePixelsNode*>(old)
                                                                : nullptr;
    if (!whole) {
      delete old;
      old = nullptr;
      whole = new WholePixelsNode;  // the scene graph owns it
    }
    if (!old || request != _shown) {
      _shown = request;
      PictureCache::FitScreen(window()->size() * window()->effectiveDevicePixelRatio());
      whole->image = PictureCache::Draw(request);
    }
    whole->window = window();
    whole->bounds = target;
    whole->markDirty(QSGNode::DirtyMaterial);
    return whole;
  }
  if (old && old->type() == QSGNode::RenderNodeType) {
    delete old;
    old = nullptr;
  }
  auto* node = static_cast<QSGImageNode*>(old);
  if (!node) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
  }
  if (!old || request != _shown) {
    _shown = request;
    PictureCache::FitScreen(window()->size() * window()->effectiveDevicePixelRatio());
    node->setTexture(window()->createTextureFromImage(PictureCache::Draw(request)));
    node->setSourceRect(QRectF({}, request.pixels));
  }
  node->setRect(target);
  // Smoothing changes nothing where each pixel of the drawing lands on one of the screen's. Only a
  // change of the window's size moves such a picture, and that comes back here.
  node->setFiltering(CoversWindow(target, request.pixels) ? QSGTexture::Nearest
                                                          : QSGTexture::Linear);
  return node;
}

Device& Device::GetInstance() {
  static Device device;
  return device;
}

Device* Device::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(&GetInstance(), QQmlEngine::CppOwnership);
  return &GetInstance();
}

QString Device::html(const QString& markup) const {
  const std::string text = markup.toStdString();
  return RichText::HasTags(text) ? ToQt(RichText::ToHtml(text)) : QString();
}

}  // namespace quenby
