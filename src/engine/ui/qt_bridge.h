// Conversions between our plain types and Qt's, for the engine's own sources and the lab.
#pragma once

#include <QString>
#include <QVariant>
#include <string_view>

#include "engine/ui/value.h"

namespace quenby {

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant ToVariant(const Value& value);
Value ToValue(const QVariant& variant);

}  // namespace quenby
