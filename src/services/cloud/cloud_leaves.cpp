/*
 * Turns trees of values into flat, sorted entries and back. Locate gives the key range of each
 * node; Apply assembles the nodes from their entries, runs the change on them and flattens what
 * changed into a copy; Compare then tells which entries to write and which to remove. Nothing here
 * touches a store, so a caller loads the entries first and writes the difference afterwards.
 */
#include "services/cloud/cloud_leaves.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace quenby::CloudLeaves {
namespace {

// Bounds the recursion that a hostile key could ask for.
constexpr int MAX_DEPTH = 32;

// A slash inside a word becomes %2F, so a slash in a key only ever separates words: {"a/b", "c"}
// gives "a%2Fb/c". The percent sign is escaped as well, which lets Unescape restore the word
// exactly.
std::string Escape(const std::string& word) {
  return QByteArray::fromStdString(word).toPercentEncoding("@").toStdString();
}

std::string Unescape(const std::string& word) {
  return QByteArray::fromPercentEncoding(QByteArray::fromStdString(word)).toStdString();
}

// The character after '/' is '0', so for "a/b" the range runs from "a/b/" up to "a/b0". It takes
// in "a/b/c" but neither "a/b-c", which sorts before it, nor "a/b1", which sorts after.
Span SpanOf(const std::string& key) {
  return {key, key + '/', key + static_cast<char>('/' + 1)};
}

std::string Encode(const CloudValue& value) {
  if (const auto* text = value.As<std::string>()) {
    // QJsonDocument holds only an array or an object at the top, so the text goes into an array
    // and the brackets are cut off again.
    const QJsonDocument array(QJsonArray{QString::fromStdString(*text)});
    return array.toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
  }
  const std::string text = value.ToText();
  const bool looksWhole = text.find_first_of(".e") == std::string::npos;
  // A real 5 prints as "5" and would read back as a whole number, so it is stored as "5.0".
  // "1e+20" already shows what it is.
  return value.As<double>() && looksWhole ? text + ".0" : text;
}

CloudResult Decode(const std::string& json) {
  const QJsonArray array =
      QJsonDocument::fromJson(QByteArray::fromStdString('[' + json + ']')).array();
  // Empty content gives no element and "1,2" gives two; both count as garbage.
  if (array.size() != 1) return std::nullopt;
  const QJsonValue value = array.first();
  if (value.isBool()) return CloudValue(value.toBool());
  if (value.isString()) return CloudValue(value.toString().toStdString());
  if (!value.isDouble()) return std::nullopt;
  const QByteArray digits = QByteArray::fromStdString(json).trimmed();
  bool isWhole = false;
  // Whole numbers are read from the digits, since a double cannot hold every integer beyond 2^53.
  // "5.0" does not parse this way and stays a double.
  const int64_t whole = digits.toLongLong(&isWhole);
  return isWhole ? CloudValue(whole) : CloudValue(value.toDouble());
}

// Returns false for an empty field name or a number that is not finite. Some entries may have been
// added by then, so the caller must pass a map it can throw away.
bool Flatten(const std::string& key, const CloudValue& value, Entries& entries) {
  if (const auto* record = value.As<CloudValue::Record>()) {
    return std::ranges::all_of(*record, [&](const auto& field) {
      return !field.first.empty() &&
             Flatten(key + '/' + Escape(field.first), field.second, entries);
    });
  }
  if (const auto* list = value.As<CloudValue::List>()) {
    int index = 0;
    // An item that holds nothing still uses up its index. A list of x, nothing, y leaves the keys
    // 0 and 2, which read back as a record.
    return std::ranges::all_of(*list, [&](const CloudValue& item) {
      return Flatten(key + '/' + std::to_string(index++), item, entries);
    });
  }
  if (const auto* real = value.As<double>(); real && !std::isfinite(*real)) return false;
  if (value.Exists()) entries[key] = Encode(value);
  return true;
}

CloudValue ListIfNumbered(CloudValue::Record record) {
  CloudValue::List list;
  while (list.size() < record.size()) {
    // Looked up by number because the map sorts as text, with "10" before "2".
    const auto item = record.find(std::to_string(list.size()));
    if (item == record.end()) return record;
    list.push_back(item->second);
  }
  return list;
}

// Entries below a key hide a plain value at the key itself.
CloudResult Assemble(const Span& span, const Entries& stored, int depth = 0) {
  if (depth > MAX_DEPTH) return std::nullopt;
  CloudValue::Record record;
  for (auto entry = stored.lower_bound(span.first);
       entry != stored.end() && entry->first < span.end; ++entry) {
    // Cuts the key after the child's word: below "a/", the entry "a/b/c/d" gives the child "a/b".
    const std::string childKey = entry->first.substr(0, entry->first.find('/', span.first.size()));
    const std::string word = Unescape(childKey.substr(span.first.size()));
    // The first entry of a child already brought in its whole subtree. The others need not follow
    // directly, since "a/b-c" sorts between "a/b" and "a/b/d".
    if (record.contains(word)) continue;
    CloudResult child = Assemble(SpanOf(childKey), stored, depth + 1);
    if (!child) return std::nullopt;
    record[word] = std::move(*child);
  }
  if (!record.empty()) return ListIfNumbered(std::move(record));
  const auto own = stored.find(span.key);
  return own == stored.end() ? CloudValue() : Decode(own->second);
}

}  // namespace

std::optional<std::vector<Span>> Locate(const std::vector<CloudPath>& paths) {
  std::vector<Span> spans;
  for (const CloudPath& path : paths) {
    if (path.empty() || std::ranges::any_of(path, &std::string::empty)) return std::nullopt;
    std::string key;
    for (const std::string& word : path) key += (key.empty() ? "" : "/") + Escape(word);
    spans.push_back(SpanOf(key));
  }
  return spans;
}

std::optional<CloudClient::Values> Apply(const std::vector<Span>& spans, Entries& entries,
                                         const CloudClient::Change& change) {
  CloudClient::Values values;
  for (const Span& span : spans) {
    CloudResult value = Assemble(span, entries);
    if (!value) return std::nullopt;
    values.push_back(std::move(*value));
  }
  const CloudClient::Values before = values;
  change(values);

  // Works on a copy, so that a node that cannot be stored leaves the entries as they were,
  // including the nodes before it.
  Entries changed = entries;
  for (size_t i = 0; i < spans.size(); ++i) {
    if (values[i] == before[i]) continue;
    const Span& span = spans[i];
    // The old subtree goes first. Otherwise fields dropped from a record would live on, and old
    // children would hide a plain value written in their place.
    changed.erase(span.key);
    changed.erase(changed.lower_bound(span.first), changed.lower_bound(span.end));
    if (!Flatten(span.key, values[i], changed)) return std::nullopt;
  }
  entries = std::move(changed);
  return values;
}

Difference Compare(const Entries& before, const Entries& after) {
  Difference difference;
  // The sets hold pairs of key and content, so an entry with new content counts as a put. From
  // {a:1, b:2} to {a:1, b:3}, only b is written and nothing is removed.
  std::ranges::set_difference(after, before, std::inserter(difference.puts, difference.puts.end()));
  for (const auto& [key, json] : before) {
    if (!after.contains(key)) difference.removals.push_back(key);
  }
  return difference;
}

}  // namespace quenby::CloudLeaves
