// The typed face of the store, and the flag that tells the autosave there is something to keep.
// A key that is absent, holds another kind of value or does not parse reads as its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/store/player_pref_key.h"
#include "engine/core/decimal.h"

namespace quenby::MyPlayerDataSaver {

std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
Decimal GetDecimal(std::string_view key, Decimal defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);
// An int that chooses one of `count` things. Out of range it reads as its default.
int GetIndex(std::string_view key, int count, int defaultValue = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetDecimal(std::string_view key, Decimal value);
void SetFloat(std::string_view key, float value);
// Stored as 1 or 0. A switch is a change like any other, which the autosave keeps.
void SetBool(std::string_view key, bool value);

// Whether the store in use holds anything that has not reached the disk: a flag as much as an
// amount, and nothing of a store that was used before it.
bool DidChange();
void Save();

}  // namespace quenby::MyPlayerDataSaver
