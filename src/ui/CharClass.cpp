// The letter and digit table of Windows-1252.
#include "ui/CharClass.h"

bool IsLetterOrDigit1252(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  switch (c) {
    case 0x83:  // f with hook
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
    case 0x9F:  // Y diaeresis
    case 0xAA:  // feminine ordinal
    case 0xB5:  // micro sign
    case 0xBA:  // masculine ordinal
      return true;
    default: break;
  }
  // The Latin-1 letters, without the multiplication and division signs.
  return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}
