// A property every INI text must keep: what the reader writes back reads back as the same
// entries, and adding one key changes no other entry, so a rewrite of one setting never
// changes or drops the others. (Line breaks may change: a stray carriage return is a line
// break to the reader.)
#pragma once
#include <string>

#include "framework/IniFile.h"

namespace fuzzsupport {

// Every entry of `before` reads the same from `after` (the first of equal keys wins in both).
inline void CheckSameEntries(const IniFile& before, const IniFile& after) {
  for (const std::string& section : before.SectionNames()) {
    if (!after.HasSection(section)) __builtin_trap();
    for (const std::string& entry : before.Section(section)) {
      const std::string key = TrimIni(entry.substr(0, entry.find('=')));
      if (before.Get(section, key) != after.Get(section, key)) __builtin_trap();
    }
  }
}

inline void CheckIniRoundTrip(const std::string& text) {
  const IniFile read = IniFile::Parse(text);
  const IniFile reread = IniFile::Parse(read.Serialize());
  CheckSameEntries(read, reread);
  IniFile changed = IniFile::Parse(read.Serialize());
  if (changed.HasSection("FuzzCheck")) return;
  if (!changed.Set("FuzzCheck", "Key", "1")) __builtin_trap();
  const IniFile written = IniFile::Parse(changed.Serialize());
  if (written.Get("FuzzCheck", "Key") != std::optional<std::string>("1")) __builtin_trap();
  CheckSameEntries(read, written);
}

}  // namespace fuzzsupport
