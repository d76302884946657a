#pragma once
// Starting other programs and opening web addresses. Program names, arguments and addresses are
// UTF-8; nothing is ever passed through a command interpreter.

#include <string>
#include <vector>

#include "platform/core/result.h"

namespace zelto {

class Shell {
 public:
  virtual ~Shell() = default;
  // Starts `program` with `arguments`, one element each; no command line is ever parsed.
  virtual Status Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // Opens `url` (a web address or a file URL) in the desktop's default browser.
  virtual Status OpenUrl(const std::string& url) = 0;
};

}  // namespace zelto
