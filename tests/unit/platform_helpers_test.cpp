// The platform-neutral helpers that turn input into what the handlers get.
#include <gtest/gtest.h>

#include "platform/character.h"
#include "viewer/tessilon_description.h"

namespace tessilon {
namespace {

TEST(UserScale, PixelsOfTheInnerAreaBecomeXAndY) {
  const WindowDescription& box = kTessilonDescription;
  EXPECT_EQ(box.inner_width(), 450);
  EXPECT_EQ(box.inner_height(), 764);
  EXPECT_EQ(box.user_x(0), 0.0f);
  EXPECT_EQ(box.user_y(0), 0.0f);
  EXPECT_NEAR(box.user_x(449), 14.849683f, 1e-5f);
  EXPECT_EQ(box.user_y(500), 19.53125f);  // exactly r / 25.6
  EXPECT_EQ(box.user_y(1), 0.0390625f);
  EXPECT_LT(box.user_x(-10), 0.0f);
}

TEST(Characters, CommandCharactersKeepTheirCodesAndLookAlikesDoNot) {
  for (char c : std::string_view(" *+,-./")) {
    EXPECT_EQ(character_of(static_cast<std::int16_t>(c)), static_cast<char16_t>(c));
    EXPECT_EQ(code_of(static_cast<char32_t>(c)), c);
  }
  EXPECT_EQ(code_of(U'\u2013'), 0x96);  // en dash has its own code
  EXPECT_EQ(character_of(0x96), u'\u2013');
  EXPECT_EQ(code_of(U'\u00E9'), 0xE9);
  EXPECT_EQ(code_of(U'\uFF0B'), -1);  // full-width plus: no code at all
  EXPECT_EQ(character_of(-1), u'\uFFFD');
  EXPECT_EQ(character_of(300), u'\uFFFD');
  EXPECT_EQ(character_of(0x81), u'\uFFFD');
}

}  // namespace
}  // namespace tessilon
