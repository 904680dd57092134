// The markup of labels: <b>, <size=N> and <color=#RRGGBB[AA]>, each with its closing tag. N is in
// canvas units. Nothing else in a string is ever markup.
#pragma once

#include <string>
#include <string_view>

namespace quenby::RichText {

bool HasTags(std::string_view text);
// The words alone.
std::string Strip(std::string_view text);
// Text from outside, such as a name, made safe to put in a label. It looks the same.
std::string Escape(std::string_view text);
std::string ToHtml(std::string_view text);

}  // namespace quenby::RichText
