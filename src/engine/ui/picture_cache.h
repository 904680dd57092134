// Pictures drawn from their vector sources at the size they are needed, and kept for next time.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace quenby::PictureCache {

struct Request {
  QString source;
  QSize pixels;
  QRectF part;  // of the source, as fractions of its size
  QRgb tint;
  int degrees;  // how far it is swept in; 360 is whole
  // Drawn over the source, at its size, into the same drawing. Its own drawing is kept for the next
  // source that it goes over: every felt has the same rail, and only the cloth changes colour.
  QString overlay{};

  friend bool operator==(const Request&, const Request&) = default;
};

// Empty when there is no such picture.
QSizeF NaturalSize(const QString& source);
QImage Draw(const Request& request);
// The drawings kept fill a few screens of this size, so a small window keeps less.
void FitScreen(QSize pixels);
// Lets go of the drawings that no picture shows now, as when a table has been left.
void DropUnshown();

}  // namespace quenby::PictureCache
