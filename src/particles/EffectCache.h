// The effect cache: every effect file of the effects folder read once, kept by file name.
#pragma once
#include <string>
#include <vector>

#include "particles/EmitterDefinition.h"

// Reads every ".fx" file of FxPath() into the cache (once; later calls do nothing).
void LoadEffectCache();
// The definitions of an effect file by its name: read from disk when live reload is on
// ("psLiveUpdate"), else the cached ones (none for a name that was not cached).
std::vector<EmitterDefinition> EffectDefinitions(const std::string& fileName);
// Loads every cached effect into one temporary effect sprite and clears it again, so that
// every particle texture exists before play.
void PreloadEffectTextures();
// Forgets the cache (tests).
void ClearEffectCache();
