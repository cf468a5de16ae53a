// Contact sheet of every generated picture.
#include <stdexcept>

#include "Generators.h"

namespace assetgen {
void WriteContactSheet(const std::string&, const std::string&) {
  throw std::runtime_error("assetgen: the contact sheet is not written yet");
}
}  // namespace assetgen
