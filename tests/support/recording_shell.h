#pragma once
// A Shell for tests: records every program started, address opened and window raised, and
// answers from fields the test sets (which programs run, which are on PATH, what fails); a
// test plays the opener's later answer by calling `openFailed`.

#include <set>
#include <string>
#include <vector>

#include "platform/shell/shell.h"

namespace zelto::test {

class RecordingShell : public Shell {
 public:
  struct Started {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const Started&) const = default;
  };

  std::vector<Started> started;
  std::vector<std::string> opened;
  std::vector<std::string> activated;
  std::set<std::string> running;  // programs that run already
  std::set<std::string> onPath;   // programs FindProgram finds
  bool startFails = false;
  bool openFails = false;
  bool activateFails = false;
  // What the last OpenUrl was told to call when the opener answers later that it failed.
  OpenFailed openFailed;

  Status Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return startFails ? Status::Fail(kErrFileNotFound, "File not found") : Status::Ok();
  }
  Status OpenUrl(const std::string& url, OpenFailed failed) override {
    opened.push_back(url);
    openFailed = std::move(failed);
    return openFails ? Status::Fail(kErrFileNotFound, "File not found") : Status::Ok();
  }
  bool IsRunning(const std::string& program) override { return running.count(program) != 0; }
  Status Activate(const std::string& program) override {
    activated.push_back(program);
    return activateFails ? Status::Fail(5, "Cannot activate the window") : Status::Ok();
  }
  std::string FindProgram(const std::string& program) override {
    return onPath.count(program) != 0 ? "/usr/bin/" + program : std::string();
  }
};

}  // namespace zelto::test
