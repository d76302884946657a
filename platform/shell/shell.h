#pragma once
// Starting other programs and opening web addresses. Program names, arguments and addresses are
// UTF-8; nothing is ever passed through a command interpreter.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace zelto {

class Shell {
 public:
  virtual ~Shell() = default;
  // Starts `program` with `arguments`, one element each; no command line is ever parsed.
  virtual Status Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // What OpenUrl calls when the opener, already started, reports that it could not open the
  // address.
  using OpenFailed = std::function<void(const Status&)>;
  // Opens `url` (a web address or a file URL) in the desktop's default browser without waiting
  // for it: the result says whether the opener could be started; `failed` is called later, from
  // the event loop, when it then reports at once that no browser took the address.
  virtual Status OpenUrl(const std::string& url, OpenFailed failed) = 0;
  // Whether a process of the user runs `program` (a name or a path; its file name is compared).
  virtual bool IsRunning(const std::string& program) = 0;
  // Brings the window of the running `program` to the front, restored when minimised, without
  // waiting for it to get there; fails when the program has no window that can be raised.
  virtual Status Activate(const std::string& program) = 0;
  // The full path of `program` found on PATH, or "" when it is not there.
  virtual std::string FindProgram(const std::string& program) = 0;
};

}  // namespace zelto
