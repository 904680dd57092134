/*
 * Appends each event to a file as one compact JSON object per line, stamped with the time in UTC,
 * and moves the file aside before a line would push it past the limit.
 */
#include "services/analytics/analytics_file.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/core/clock.h"

namespace quenby {

void AnalyticsFile::LogEvent(std::string_view event, std::string_view parameter,
                             std::string_view value) {
  const int64_t seconds = (Clock::UtcTicks() - Clock::UNIX_EPOCH_TICKS) / Clock::TICKS_PER_SECOND;
  const QJsonObject record{
      {"time", QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate)},
      {"event", QString::fromUtf8(event)},
      {"parameter", QString::fromUtf8(parameter)},
      {"value", QString::fromUtf8(value)},
  };
  const QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';

  const QString path = QString::fromStdString(_file);
  QFile file(path);
  // The new line counts too. With a limit of 1000 bytes, a file of 950 and a line of 60 make 1010,
  // so the line starts a new file.
  if (file.size() + line.size() > _maxBytes) {
    // QFile::rename does not overwrite, so the older file has to go first.
    QFile::remove(path + ".1");
    if (!QFile::rename(path, path + ".1")) return;
  }
  if (file.open(QIODevice::Append)) file.write(line);
}

}  // namespace quenby
