// Counting an amount up or down on the screen.
#pragma once

#include <functional>
#include <string>

#include "engine/core/decimal.h"
#include "engine/core/owner.h"
#include "engine/ui/controls.h"

namespace quenby::Utility {

// Reports up to twenty amounts on the way, none of them past `endMoney`, and then the end.
Sequence RunAnimMoney(Owner& owner, Decimal start, Decimal endMoney, double duration,
                      std::function<void(Decimal)> runningCallBack,
                      std::function<void()> endCallBack = {});
// The same into a label, in the short form.
Sequence RunAnimMoney(Owner& owner, Text text, Decimal start, Decimal endMoney, std::string prefix,
                      std::string postFix, double duration);

}  // namespace quenby::Utility
