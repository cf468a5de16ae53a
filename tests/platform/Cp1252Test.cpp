// UTF-8 text input to Windows-1252 bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Cp1252.h"

namespace {

using platform::Cp1252FromCodePoint;
using platform::Utf8ToCp1252;

// The whole 0x80-0x9F block: 27 characters and the five bytes the code page leaves empty.
TEST(Cp1252Test, HighControlBlockMapsBothWays) {
  const char32_t expected[32] = {
      0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    if (expected[i] != 0) {
      EXPECT_EQ(Cp1252FromCodePoint(expected[i]), 0x80 + i);
    }
    // The C1 control of the same number is not a Windows-1252 character.
    EXPECT_EQ(Cp1252FromCodePoint(static_cast<char32_t>(0x80 + i)), -1);
  }
}

TEST(Cp1252Test, CodePointsOutsideTheBlock) {
  const struct {
    char32_t codePoint;
    int byte;
  } cases[] = {{U'a', 'a'}, {0x7F, 0x7F}, {0xA0, 0xA0}, {U'é', 0xE9}, {U'ÿ', 0xFF},
               {0x100, -1}, {0x3B1, -1}, {0x1F600, -1}, {0x2122, 0x99}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252FromCodePoint(c.codePoint), c.byte)
        << std::hex << static_cast<uint32_t>(c.codePoint);
  }
}

TEST(Cp1252Test, ConvertsTextAndDropsWhatItCannotRepresent) {
  const struct {
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"Hello", "Hello"},
      {"caf\xC3\xA9", "caf\xE9"},                 // é, two bytes
      {"\xE2\x82\xAC" "5", "\x80" "5"},           // euro sign, three bytes
      {"\xC5\x92uvre", "\x8Cuvre"},               // Œ
      {"a\xCE\xB1" "b", "ab"},                    // Greek alpha has no byte
      {"\xF0\x9F\x98\x80!", "!"},                 // four-byte emoji
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.expected) << c.utf8;
}

TEST(Cp1252Test, MalformedSequencesAreDroppedWithoutEatingNeighbours) {
  const struct {
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"a\x80" "b", "ab"},                        // stray continuation byte
      {"a\xC3", "a"},                             // truncated at the end
      {"\xC3" "b", "b"},                          // lead byte without its continuation
      {"\xC0\xA9x", "x"},                         // overlong form of ©
      {"\xED\xA0\x80y", "y"},                     // a surrogate
      {"\xF8\x88\x80\x80\x80z", "z"},             // five-byte form
      {"\xE2\x82" "c", "c"},                      // three-byte form cut short
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.expected);
}

}  // namespace
