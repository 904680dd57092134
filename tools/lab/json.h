// The lab's output: JSON, one object a line, with its fields in the order given.
#pragma once

#include <string>

#include "engine/ui/value.h"

namespace quenby::lab {

std::string ToJson(const Value& value);
void PrintLine(const Value::Map& object);

}  // namespace quenby::lab
