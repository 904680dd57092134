/*
 * Builds the request bodies for etcd's transactions and watches, and reads their replies. Read
 * fetches all spans in one transaction, and ParseRead turns its reply into a Snapshot with the
 * revision it was taken at. Commit takes the same spans and that Snapshot, and writes only if
 * nothing in them has changed since; ParseCommit tells whether it did. Keys and values travel as
 * base64, and 64-bit numbers as strings.
 */
#include "services/cloud/etcd_messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quenby::EtcdMessages {
namespace {

QString ToBase64(const std::string& bytes) {
  return QString::fromLatin1(QByteArray::fromStdString(bytes).toBase64());
}

// Anything but a string reads as empty text and decodes to an empty string, not to a failure.
// ParseRead therefore accepts an entry without a value but has to refuse an empty key itself.
std::optional<std::string> FromBase64(const QJsonValue& text) {
  const auto bytes = QByteArray::fromBase64Encoding(text.toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
  if (!bytes) return std::nullopt;
  return bytes.decoded.toStdString();
}

std::string Write(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Broken JSON gives an empty object, whose fields are all undefined, so callers can look up nested
// fields without checking each level.
QJsonValue Parse(const std::string& json) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

// 0 when the message has none.
int64_t RevisionOf(const QJsonValue& message) {
  // The revision comes as a JSON string. A bare number, or text that is no number, also gives 0,
  // which the callers treat as no valid reply.
  return message["header"]["revision"].toString().toLongLong();
}

// Without `end` this names a single key; with it, the keys from `key` up to but not including
// `end`.
QJsonObject Range(const std::string& key, const std::string& end = {}) {
  QJsonObject range{{"key", ToBase64(key)}};
  if (!end.empty()) range["range_end"] = ToBase64(end);
  return range;
}

// Over a range, the relation has to hold for each key in it.
QJsonObject Compare(QJsonObject range, const char* relation, int64_t modRevision) {
  range["target"] = "MOD";
  range["result"] = relation;
  range["mod_revision"] = QString::number(modRevision);
  return range;
}

}  // namespace

// Each span takes two requests, its own key and then its range from first to end, which is the
// count that ParseRead checks. There are no conditions, so the success branch runs.
std::string Read(const std::vector<CloudLeaves::Span>& spans) {
  QJsonArray requests;
  for (const auto& span : spans) {
    requests.append(QJsonObject{{"request_range", Range(span.key)}});
    requests.append(QJsonObject{{"request_range", Range(span.first, span.end)}});
  }
  return Write({{"success", requests}});
}

std::optional<Snapshot> ParseRead(const std::string& reply, size_t spanCount) {
  const QJsonValue message = Parse(reply);
  const QJsonArray responses = message["responses"].toArray();
  Snapshot snapshot{RevisionOf(message), {}};
  // Two spans must bring exactly four responses.
  if (snapshot.revision <= 0 || static_cast<size_t>(responses.size()) != 2 * spanCount) {
    return std::nullopt;
  }
  for (const QJsonValue response : responses) {
    const QJsonValue range = response["response_range"];
    // A range that matched nothing may come without its list, which adds no entries. A list of any
    // other kind is an error.
    if (!range.isObject() || !(range["kvs"].isUndefined() || range["kvs"].isArray())) {
      return std::nullopt;
    }
    for (const QJsonValue entry : range["kvs"].toArray()) {
      const auto key = FromBase64(entry["key"]);
      const auto json = FromBase64(entry["value"]);
      // One bad entry drops the whole snapshot. Left out quietly, it would look to Commit like a
      // key that does not exist.
      if (!key || key->empty() || !json) return std::nullopt;
      snapshot.entries[*key] = *json;
    }
  }
  return snapshot;
}

std::string Commit(const std::vector<CloudLeaves::Span>& spans, const Snapshot& snapshot,
                   const CloudLeaves::Entries& changed) {
  QJsonArray conditions;
  for (const auto& span : spans) {
    // LESS than the next revision means not changed since the snapshot. At revision 41 the bound
    // is 42: a key last written at 41 passes, one written at 42 fails. This also catches keys that
    // were added later.
    conditions.append(Compare(Range(span.key), "LESS", snapshot.revision + 1));
    conditions.append(Compare(Range(span.first, span.end), "LESS", snapshot.revision + 1));
  }
  // A removed key has revision 0, which the conditions above would let through.
  for (const auto& [key, json] : snapshot.entries) {
    conditions.append(Compare(Range(key), "GREATER", 0));
  }
  // This is the comparison from CloudLeaves, not the helper above. It gives the puts and removals
  // that lead from the snapshot to `changed`.
  const auto [puts, removals] = CloudLeaves::Compare(snapshot.entries, changed);
  QJsonArray requests;
  for (const std::string& key : removals) {
    requests.append(QJsonObject{{"request_delete_range", Range(key)}});
  }
  for (const auto& [key, json] : puts) {
    const QJsonObject put{{"key", ToBase64(key)}, {"value", ToBase64(json)}};
    requests.append(QJsonObject{{"request_put", put}});
  }
  // There is no failure branch, so when a condition does not hold nothing is written.
  return Write({{"compare", conditions}, {"success", requests}});
}

std::optional<bool> ParseCommit(const std::string& reply) {
  const QJsonValue message = Parse(reply);
  if (RevisionOf(message) <= 0) return std::nullopt;
  // False means the conditions failed, so a fresh Read is needed before trying again; nothing at
  // all means that the reply could not be read. A missing field counts as false.
  return message["succeeded"].toBool();
}

std::string Watch(const CloudLeaves::Span& span) {
  return Write({{"create_request", Range(span.key, span.end)}});
}

bool IsWatchAlive(const std::string& line) {
  const QJsonValue result = Parse(line)["result"];
  // An error line has no result, so its revision reads as 0 and the watch counts as over.
  return RevisionOf(result) > 0 && !result["canceled"].toBool();
}

}  // namespace quenby::EtcdMessages
