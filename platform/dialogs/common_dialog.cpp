// The common-dialog control: property keeping and the effects of a completed open-file chooser.
#include "platform/dialogs/common_dialog.h"

#include "platform/fs/file_system.h"

namespace zelto {

Status CMDialog::ShowOpen() {
  Result<std::string> answer = backend_.ChooseFile(*this);
  if (!answer.ok()) return answer.status;
  // The name text holds the answer and its terminating NUL, a multiple answer a second NUL.
  const bool multiple = answer.value.find('\0') != std::string::npos;
  const long long needed = static_cast<long long>(answer.value.size()) + (multiple ? 2 : 1);
  if (needed > MaxFileSize) {
    return Status::Fail(kErrDialogBufferTooSmall, "the chosen names do not fit the name text");
  }
  FileName = answer.value;
  // A multiple answer starts with its directory; a single one is the file's full path.
  const std::size_t nul = FileName.find('\0');
  const std::string directory = multiple ? FileName.substr(0, nul) : DirectoryOf(FileName);
  if (!directory.empty()) (void)fs_.SetCurrentDirectory(directory);
  return Status::Ok();
}

Status CMDialog::ShowColor() {
  Result<std::int32_t> answer = backend_.ChooseColour(*this);
  if (!answer.ok()) return answer.status;
  Color = answer.value;
  return Status::Ok();
}

}  // namespace zelto
