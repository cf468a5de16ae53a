// Effect files (".fx"): words separated by white space; "Emitter" opens a definition and
// each key that follows sets one of its values.
#pragma once
#include <string>
#include <vector>

#include "particles/EmitterDefinition.h"

// Parses the text of an effect file; name only appears in the (dropped) diagnostics.
std::vector<EmitterDefinition> ParseEffectText(const std::string& text, const std::string& name);
// Reads and parses a file; a missing file gives no definitions.
std::vector<EmitterDefinition> ReadEffectFile(const std::string& path);
