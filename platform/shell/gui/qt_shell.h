#pragma once
// The Shell of the desktop: programs started detached with an argument vector, addresses opened
// by xdg-open (the desktop's URL handler where it is missing), running programs found among the
// user's processes and their windows raised on the X display.

#include "platform/shell/shell.h"

namespace zelto {

class QtShell : public Shell {
 public:
  Status Start(const std::string& program, const std::vector<std::string>& arguments) override;
  Status OpenUrl(const std::string& url, OpenFailed failed) override;
  bool IsRunning(const std::string& program) override;
  Status Activate(const std::string& program) override;
  std::string FindProgram(const std::string& program) override;
};

}  // namespace zelto
