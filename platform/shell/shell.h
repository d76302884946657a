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
  // Whether a process of the user runs `program` (a name or a path; its file name is compared).
  virtual bool IsRunning(const std::string& program) = 0;
  // Brings the window of the running `program` to the front; fails when that cannot be done.
  virtual Status Activate(const std::string& program) = 0;
  // The full path of `program` found on PATH, or "" when it is not there.
  virtual std::string FindProgram(const std::string& program) = 0;
};

}  // namespace zelto
