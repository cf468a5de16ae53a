// Text conversion from UTF-8 (what the desktop's text input delivers) to Windows-1252, the
// single-byte code page the game's texts, fonts and edit boxes work in.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The Windows-1252 byte for a Unicode code point, or -1 when the code page has none.
int Cp1252FromCodePoint(char32_t codePoint);

// Converts UTF-8 text. Characters without a Windows-1252 byte, and malformed sequences
// (stray continuation bytes, overlong forms, surrogates, truncated ends), are dropped.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace platform
