// Texts of the player-name screen.
#include "screens/ProfileCodes.h"

#include "scene/Localisation.h"

std::string ProfileText(const std::string& key, const std::string& fallback) {
  const std::string text = Localise(key);
  return text.empty() ? fallback : text;
}
