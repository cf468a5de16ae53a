// Effect files (".fx"): words separated by white space; "Emitter" opens a definition and
// each key that follows sets one of its values.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "particles/EmitterDefinition.h"

// Far more emitters than any effect has; a file with more is damaged and the rest is left out
// (every emitter is stepped and drawn each frame).
inline constexpr size_t kMaxEmittersPerEffect = 256;

// Parses the text of an effect file; name only appears in the (dropped) diagnostics. Reads at
// most kMaxEmittersPerEffect emitters.
std::vector<EmitterDefinition> ParseEffectText(const std::string& text, const std::string& name);
// Reads and parses a file; a missing file gives no definitions.
std::vector<EmitterDefinition> ReadEffectFile(const std::string& path);
