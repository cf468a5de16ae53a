// Small file helpers: opening by a UTF-8 name, listing a folder by extension, and the
// bounded text formatter used to build names and messages.
#pragma once
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// Mode bits of OpenFile.
enum : int { kOpenReadWrite = 1, kOpenCreate = 2 };

// Decodes a UTF-8 name by the lenient rules the loaders expect (values cut to 16 bits, at
// most 255 characters, an invalid lead byte ends the name) and re-encodes it for the host.
std::string DecodeFileName(const std::string& utf8);
// Opens a file by its UTF-8 name. The result is not open when the file cannot be opened.
platform::fs::File OpenFile(const std::string& utf8Name, int mode);
inline void CloseFile(platform::fs::File& file) { file.Close(); }

// Every file of folder whose extension (from the last dot, dot included) is exactly ext,
// case-sensitive; ".*" lists every file. Results are folder + name. Folder ends with '/'.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext);

// printf-style formatting, at most 1023 characters (a longer result is cut there).
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
