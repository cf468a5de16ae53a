// Desktop services: message boxes, opening addresses, the single-instance lock.
#pragma once
#include <string>

namespace platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Shows an error box (or writes to standard error without a display) and returns when closed.
  virtual void MessageBox(const std::string& title, const std::string& text) = 0;
  // Opens a web address in the user's browser. An empty address opens nothing.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace platform
