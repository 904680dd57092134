/*
 * Checks which tags RichText strips, escapes and turns into HTML.
 */
#include "engine/core/rich_text.h"

#include <gmock/gmock.h>

namespace quenby {
namespace {

TEST(RichText, OnlyThreeTagsAreMarkup) {
  EXPECT_EQ(RichText::Strip("<size=40><color=#FF000080><b>Win</b></color></size>"), "Win");
  for (const char* plain : {"<img src=x>", "1 < 2 > 0", "<size=big>", "<color=red>", "<b"}) {
    EXPECT_FALSE(RichText::HasTags(plain)) << plain;
  }
  EXPECT_FALSE(RichText::HasTags(RichText::Escape("<b><size=999>name")));
  // The opacity digits move from last to first, so #11223344 becomes #44112233, and the unclosed
  // tag still gets its end.
  EXPECT_THAT(RichText::ToHtml("<color=#11223344><img>&\n"),
              testing::HasSubstr("color:#44112233\">&lt;img>&amp;<br></span>"));
}

}  // namespace
}  // namespace quenby
