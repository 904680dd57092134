#include "engine/ui/picture_cache.h"

#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>

#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/ui/resources.h"

namespace quenby::PictureCache {

size_t qHash(const Request& request, size_t seed) {
  return qHashMulti(seed, request.source, request.pixels.width(), request.pixels.height(),
                    request.tint, request.degrees, request.overlay);
}

namespace {

constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr int MAX_DOWNLOADED_SIDE = 4096;
// The felt, the cards, the chips and a panel's pictures of one table are a few screens' worth.
constexpr qsizetype SCREENS_KEPT = 5;

struct Cache {
  QHash<QString, QSizeF> sizes;
  // Costs are kilobytes. The steps of a fade pass through `tinted` and leave the drawings alone;
  // a tint is quickly made again from its drawing, so few are kept.
  QCache<Request, QImage> drawn{40 * 1024};
  QCache<Request, QImage> tinted{1024};
  // The last overlay asked for, and its own drawing once a second picture has asked for it. No
  // picture shows it by itself.
  Request overlaid{};
  QImage overlay;
};

bool IsFile(const QString& source) {
  return source.startsWith('/');
}

QByteArray Svg(const QString& source) {
  const auto bytes = Resources::Bytes(source.toStdString() + ".svg");
  return bytes ? QByteArray::fromRawData(bytes->data(), bytes->size()) : QByteArray();
}

QSizeF ReadSize(const QString& source) {
  QXmlStreamReader reader(Svg(source).left(512));
  reader.readNextStartElement();
  const auto box = reader.attributes().value("viewBox").toString().split(' ');
  if (!Expect(box.size() == 4, "there is no picture " + source.toStdString())) return {};
  return {box[2].toDouble(), box[3].toDouble()};
}

bool IsOpaque(const QImage& image) {
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
  return std::all_of(pixels, pixels + image.width() * image.height(),
                     [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Render(const Request& request);

// Lays `under`'s overlay over what `painter` has drawn of it. The first picture to ask draws the
// overlay straight in, as a felt drawn whole would; the next makes the overlay's own drawing, kept,
// and every one after that only copies it.
void LayOverlay(QPainter& painter, const QRectF& target, const Request& under) {
  Cache& cache = Lasting<Cache>();
  const Request wanted{under.overlay, under.pixels, under.part, WHITE, 360};
  if (cache.overlaid != wanted) {
    cache.overlaid = wanted;
    cache.overlay = QImage();
    QSvgRenderer(Svg(wanted.source)).render(&painter, target);
    return;
  }
  if (cache.overlay.isNull()) cache.overlay = Render(wanted);
  painter.setClipping(false);
  painter.drawImage(0, 0, cache.overlay);
}

QImage Render(const Request& request) {
  QImage image(request.pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QSizeF whole(image.width() / request.part.width(), image.height() / request.part.height());
  const QRectF target({-request.part.x() * whole.width(), -request.part.y() * whole.height()},
                      whole);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.setClipRect(target.toRect());
  if (IsFile(request.source)) {
    painter.drawImage(target, QImage(request.source));
  } else {
    QSvgRenderer(Svg(request.source)).render(&painter, target);
  }
  if (!request.overlay.isEmpty()) LayOverlay(painter, target, request);
  painter.end();
  // The renderer skips whatever lies under an opaque picture.
  if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
  return image;
}

void Tint(QImage& image, QRgb tint) {
  const int alpha = qAlpha(tint) + 1;
  const int red = (qRed(tint) + 1) * alpha >> 8, green = (qGreen(tint) + 1) * alpha >> 8,
            blue = (qBlue(tint) + 1) * alpha >> 8;
  auto* pixels = reinterpret_cast<QRgb*>(image.bits());
  std::for_each(pixels, pixels + image.width() * image.height(), [&](QRgb& p) {
    p = qRgba(qRed(p) * red >> 8, qGreen(p) * green >> 8, qBlue(p) * blue >> 8,
              qAlpha(p) * alpha >> 8);
  });
}

void Sweep(QImage& image, int degrees) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  const QRectF box = image.rect();
  const double reach = box.width() + box.height();
  const QRectF circle(box.center() - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
  QPainterPath unswept(box.center());
  unswept.arcTo(circle, 90, 360 - degrees);
  painter.fillPath(unswept, Qt::black);
}

}  // namespace

QSizeF NaturalSize(const QString& source) {
  if (source.isEmpty()) return {};
  if (IsFile(source)) {
    const QSize size = QImageReader(source).size();
    return std::max(size.width(), size.height()) <= MAX_DOWNLOADED_SIDE ? size : QSize();
  }
  auto& sizes = Lasting<Cache>().sizes;
  const auto found = sizes.constFind(source);
  return found != sizes.cend() ? *found : sizes[source] = ReadSize(source);
}

void FitScreen(QSize pixels) {
  const qsizetype kilobytes = qsizetype(pixels.width()) * pixels.height() * 4 / 1024;
  Lasting<Cache>().drawn.setMaxCost(std::max<qsizetype>(1024, SCREENS_KEPT * kilobytes));
}

void DropUnshown() {
  for (QCache<Request, QImage>* cache : {&Lasting<Cache>().drawn, &Lasting<Cache>().tinted}) {
    // A drawing that a picture shows is shared with its texture.
    for (const Request& request : cache->keys()) {
      if (cache->object(request)->isDetached()) cache->remove(request);
    }
  }
}

QImage Draw(const Request& request) {
  Request plain = request;
  plain.tint = WHITE;
  plain.degrees = 360;
  auto& cache = request == plain ? Lasting<Cache>().drawn : Lasting<Cache>().tinted;
  if (const QImage* known = cache.object(request)) return *known;

  QImage image;
  if (request == plain) {
    image = Render(request);
  } else {
    image = Draw(plain).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (request.tint != WHITE) Tint(image, request.tint);
    if (request.degrees < 360) Sweep(image, request.degrees);
  }
  // A downloaded file may be replaced under the same name.
  if (!IsFile(request.source)) {
    cache.insert(request, std::make_unique<QImage>(image).release(),
                 image.sizeInBytes() / 1024 + 1);
  }
  return image;
}

}  // namespace quenby::PictureCache
