/*
 * Reads and writes typed values in the one Store, and tracks whether a setter has run since the
 * last save. Setters reach the store through Changed, which raises the flag; 64-bit and decimal
 * values travel as text through the string functions.
 */
#include "app/store/my_player_data_saver.h"

#include "app/text/parse.h"
#include "engine/core/store.h"

namespace quenby::MyPlayerDataSaver {
namespace {

bool didChange = false;

Store& Changed() {
  // The flag goes up even when the new value equals the old one.
  didChange = true;
  return Store::GetInstance();
}

}  // namespace

std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Store::GetInstance().GetString(key, defaultValue);
}

int GetInt(std::string_view key, int defaultValue) {
  return Store::GetInstance().GetInt(key, defaultValue);
}

int64_t GetLong(std::string_view key, int64_t defaultValue) {
  return Utility::ParseLong(GetString(key), defaultValue);
}

Decimal GetDecimal(std::string_view key, Decimal defaultValue) {
  return Decimal::Parse(GetString(key)).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
  return Store::GetInstance().GetFloat(key, defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
  // The default becomes 1 or 0 before the read, and a stored number other than 1, such as 2, reads
  // as false.
  return GetInt(key, defaultValue) == 1;
}

int GetIndex(std::string_view key, int count, int defaultValue) {
  const int index = GetInt(key, defaultValue);
  // With a count of 3, a stored 2 is kept and a stored 3 or -1 gives the default. The default
  // itself is not checked, so the caller must pass one that fits.
  return index >= 0 && index < count ? index : defaultValue;
}

void SetString(std::string_view key, std::string value) {
  Changed().SetString(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
  Changed().SetInt(key, value);
}

void SetLong(std::string_view key, int64_t value) {
  SetString(key, std::to_string(value));
}

void SetDecimal(std::string_view key, Decimal value) {
  SetString(key, value.ToString());
}

void SetFloat(std::string_view key, float value) {
  Changed().SetFloat(key, value);
}

void SetBool(std::string_view key, bool value) {
  Changed().SetInt(key, value);
}

bool DidChange() {
  return didChange;
}

void Save() {
  // Cleared whether or not the flush succeeds; a caller that must retry asks the store about its
  // last flush.
  didChange = false;
  Store::GetInstance().Flush();
}

}  // namespace quenby::MyPlayerDataSaver
