// The common-dialog control: property keeping and the effects of a completed open-file chooser.
#include "platform/dialogs/common_dialog.h"

#include "platform/fs/file_system.h"

namespace zelto {

Status CMDialog::ShowOpen() {
  Result<std::string> answer = backend_.ChooseFile(*this);
  if (!answer.ok()) return answer.status;
  if (static_cast<long long>(answer.value.size()) > MaxFileSize) {
    return Status::Fail(kErrDialogBufferTooSmall, "the chosen names do not fit the name text");
  }
  FileName = answer.value;
  // A multiple answer starts with its directory; a single one is the file's full path.
  const std::size_t nul = FileName.find('\0');
  const std::string directory = nul != std::string::npos ? FileName.substr(0, nul) : DirectoryOf(FileName);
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
