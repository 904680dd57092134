// Drawing straight into the window, for the nodes that the software renderer leaves to us.
#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace quenby {

// The window's painter, clipped to what needs painting of `node` and at its opacity; none where
// nothing does, as for a node that has scrolled out of sight.
inline QPainter* PainterFor(const QSGRenderNode& node, QQuickWindow& window,
                            const QSGRenderNode::RenderState& state) {
  if (state.clipRegion()->isEmpty()) return nullptr;
  auto* painter = static_cast<QPainter*>(
      window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
  painter->setClipRegion(*state.clipRegion());
  painter->setOpacity(node.inheritedOpacity());
  return painter;
}

}  // namespace quenby
