// The localisation file: key/value lines read once at start-up; texts are looked up by key
// and are bytes in the fonts' code page.
#pragma once
#include <map>
#include <string>

inline constexpr const char* kDefaultLocalisationFile = "vm_texts.loc";

// Parses the file's bytes: lines end at a line feed, carriage returns are dropped, tabs count
// as spaces; the key runs to the first space, the value starts after the spaces that follow.
// A line without a space or beginning with one defines nothing; a later key replaces.
std::map<std::string, std::string> ParseLocalisation(const std::string& bytes);
// Reads the file into the table (an unreadable file gives an empty table); always true.
bool LoadLocalisation(const std::string& fileName);
// Loads the file named by "Localization" of [Game] in the current settings file.
bool LoadLocalisationFromSettings();
// The text for the key; empty for a missing key (which is then recorded empty) or before
// loading.
std::string Localise(const std::string& key);
// The text for the key, or the fallback when the file has none (or none was loaded).
std::string LocaliseOr(const std::string& key, const std::string& fallback);
// Back to "not loaded" (tests).
void ResetLocalisation();
