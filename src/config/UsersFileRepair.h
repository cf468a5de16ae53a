// A users file that was damaged (by hand, by a crash of another tool, by an editor that
// added a byte-order mark) is read as far as it goes: each section once, junk lines left out,
// and before anything rewrites it a copy of it as it was is kept beside it.
#pragma once
#include <optional>
#include <string>
#include <vector>

// The text with each section once (a repeated section's keys that the first one lacks are
// added to it), lines that are neither sections, entries, comments nor blank left out, and a
// byte-order mark removed. Each fix found is added to `problems` as a short sentence.
std::string CleanUsersText(const std::string& text, std::vector<std::string>& problems);

// A whole decimal integer (surrounding white space allowed), nothing for anything else.
std::optional<long long> ParseWholeInt(const std::string& text);

// Copies the file to "<path>.bak-YYYY-MM-DD" (then "-2", "-3", ... when that exists); the
// copy's path, or empty when it could not be made.
std::string KeepBackupCopy(const std::string& path);
