#pragma once
// A DialogBackend for tests: every file and colour chooser shown is recorded with the
// properties it was shown with, and answered from a queue of its kind; an empty queue answers
// as a user who cancels (32755).

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/dialogs/chooser_answers.h"
#include "platform/dialogs/common_dialog.h"

namespace zelto::test {

struct ShownChooser {
  enum Kind { kFile, kColour };
  Kind kind = kFile;
  CommonDialogProperties properties;  // as the chooser saw them
};

class ScriptedDialogs : public DialogBackend {
 public:
  std::vector<ShownChooser> shown;  // every chooser, in order
  std::deque<Result<std::string>> fileAnswers;
  std::deque<Result<std::int32_t>> colourAnswers;

  // Answers for the queues: one chosen path, several names chosen in one directory, a colour,
  // a cancel, another failure.
  static Result<std::string> File(const std::string& path) { return Result<std::string>::Of(path); }
  static Result<std::string> Files(const std::string& directory, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    std::string dir = directory;
    if (!dir.empty() && dir.back() != kPathSeparator) dir += kPathSeparator;
    for (const std::string& name : names) paths.push_back(dir + name);
    return Result<std::string>::Of(ChooserAnswer(paths));
  }
  static Result<std::int32_t> Colour(std::int32_t value) { return Result<std::int32_t>::Of(value); }
  template <class T = std::string>
  static Result<T> Cancel() {
    return Result<T>::Fail(kErrDialogCancel, "cancelled");
  }
  template <class T = std::string>
  static Result<T> Failure(int code = kErrDeviceUnavailable) {
    return Result<T>::Fail(code, "the chooser could not be shown");
  }

  Result<std::string> ChooseFile(const CommonDialogProperties& properties) override {
    shown.push_back({ShownChooser::kFile, properties});
    return Next(fileAnswers);
  }
  Result<std::int32_t> ChooseColour(const CommonDialogProperties& properties) override {
    shown.push_back({ShownChooser::kColour, properties});
    return Next(colourAnswers);
  }

  // The choosers of one kind, in order.
  std::vector<CommonDialogProperties> Shown(ShownChooser::Kind kind) const {
    std::vector<CommonDialogProperties> out;
    for (const ShownChooser& s : shown)
      if (s.kind == kind) out.push_back(s.properties);
    return out;
  }

 private:
  template <class T>
  static Result<T> Next(std::deque<Result<T>>& queue) {
    if (queue.empty()) return Cancel<T>();
    Result<T> answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

}  // namespace zelto::test
