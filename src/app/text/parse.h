// Tolerant readers of numbers and flags that come from the store, the cloud or a text field. They
// allow spaces around the text, and read one format whatever the device's language.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/decimal.h"

namespace quenby::Utility {

// True only for "true", in any letter case.
bool ParseBool(std::string_view input);
// Text that is no such number, or one too large, gives the fallback.
int ParseInt(std::string_view input, int fallback = 0);
int64_t ParseLong(std::string_view input, int64_t fallback = 0);
// Commas may group the digits. Anything else gives 0.
Decimal ParseDecimal(std::string_view input);

}  // namespace quenby::Utility
