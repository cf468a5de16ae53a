// Letters and digits of the Windows-1252 code page, as the edit box accepts them whatever
// the C library's locale is.
#pragma once

// ASCII letters and digits, the accented Latin letters, the ligatures and the letters with
// caron (Š Œ Ž š œ ž Ÿ ƒ) and the feminine and masculine ordinals and the micro sign
// (ª º µ). Signs, punctuation, space and control codes are not.
bool IsLetterOrDigit1252(unsigned char c);
