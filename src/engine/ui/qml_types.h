// The types that the engine adds to QML; docs/scenes.md describes them.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktextinput_p.h>
#include <QtQuickTemplates2/private/qquickbutton_p.h>
#include <QtQuickTemplates2/private/qquickslider_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>
#include <QColor>
#include <QQuickItem>
#include <QVariantList>
#include <optional>

#include "engine/ui/picture_cache.h"

namespace quenby {

class Picture : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source MEMBER _source NOTIFY sourceChanged)
  // A picture of the same shape drawn over this one; see PictureCache::Request.
  Q_PROPERTY(QString overlay MEMBER _overlay NOTIFY overlayChanged)
  Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)
  Q_PROPERTY(double fill MEMBER _fill NOTIFY fillChanged)
  Q_PROPERTY(double detail MEMBER _detail NOTIFY detailChanged)
  Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY fillModeChanged)

 public:
  enum FillMode { Fit, Crop, Stretch, Pad };
  Q_ENUM(FillMode)

  explicit Picture(QQuickItem* parent = nullptr);

 signals:
  void sourceChanged();
  void overlayChanged();
  void tintChanged();
  void fillChanged();
  void detailChanged();
  void fillModeChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  // Whether the drawing, of `pixels`, lies under the whole window with each of its pixels on one
  // of the screen's.
  bool CoversWindow(const QRectF& target, QSize pixels) const;

  QString _source;
  QString _overlay;
  QColor _tint = Qt::white;
  double _fill = 1;
  double _detail = 1;
  FillMode _fillMode = Fit;
  QSizeF _naturalSize;
  PictureCache::Request _shown{};
};

class ArcText : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
  Q_PROPERTY(QString family MEMBER _family NOTIFY changed)
  Q_PROPERTY(double size MEMBER _size NOTIFY changed)
  Q_PROPERTY(double radius MEMBER _radius NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)

 public:
  explicit ArcText(QQuickItem* parent = nullptr);

  // Where each letter's ink lies, as a QRectF in the item's coordinates. A space has none.
  Q_INVOKABLE QVariantList letterBoxes() const;

 signals:
  void changed();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  QString _text;
  QString _family;
  double _size = 48;
  double _radius = 1000;
  QColor _color = Qt::white;
  // Shaping the letters is slow, and their boxes are asked for again and again.
  mutable std::optional<QVariantList> _boxes;
};

// A Rectangle whose round corners stay smooth on the software renderer, which would otherwise
// draw them at canvas size and stretch them to the window's.
class Box : public QQuickRectangle {
  Q_OBJECT
  QML_ELEMENT

 public:
  using QQuickRectangle::QQuickRectangle;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};

// The behaviour of a button, a slider and a line of typed text, to which the components give their
// looks. Registered here, they spare the app the loading of Qt's whole library of controls, a
// twentieth of its start-up. A property added to Qt's classes in a later version, such as a
// control's `horizontalPadding`, is seen only where every class above it is in the module too, and
// the module's version is past that of the property.
struct ItemBase {
  Q_GADGET
  QML_FOREIGN(QQuickItem)
  QML_ANONYMOUS
};

struct ControlBase {
  Q_GADGET
  QML_FOREIGN(QQuickControl)
  QML_ANONYMOUS
};

struct AbstractButtonBase {
  Q_GADGET
  QML_FOREIGN(QQuickAbstractButton)
  QML_ANONYMOUS
};

struct TextInputBase {
  Q_GADGET
  QML_FOREIGN(QQuickTextInput)
  QML_ANONYMOUS
};

struct ButtonBase {
  Q_GADGET
  QML_FOREIGN(QQuickButton)
  QML_NAMED_ELEMENT(ButtonBase)
};

struct SliderBase {
  Q_GADGET
  QML_FOREIGN(QQuickSlider)
  QML_NAMED_ELEMENT(SliderBase)
};

struct TextFieldBase {
  Q_GADGET
  QML_FOREIGN(QQuickTextField)
  QML_NAMED_ELEMENT(TextFieldBase)
};

class Device : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(double scale MEMBER scale NOTIFY changed)
  Q_PROPERTY(bool portrait MEMBER portrait NOTIFY changed)
  Q_PROPERTY(double safeLeft MEMBER safeLeft NOTIFY changed)
  Q_PROPERTY(double safeRight MEMBER safeRight NOTIFY changed)
  Q_PROPERTY(double safeTop MEMBER safeTop NOTIFY changed)
  Q_PROPERTY(double safeBottom MEMBER safeBottom NOTIFY changed)

 public:
  static Device& GetInstance();
  static Device* create(QQmlEngine*, QJSEngine*);

  // The HTML of a label's markup, or nothing when it holds no tags.
  Q_INVOKABLE QString html(const QString& markup) const;

  double scale = 1;
  bool portrait = false;
  double safeLeft = 0;
  double safeRight = 0;
  double safeTop = 0;
  double safeBottom = 0;

 signals:
  void changed();

 private:
  Device() = default;
};

}  // namespace quenby
