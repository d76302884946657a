#pragma once
// The common-dialog control of a window (`CMDialog1`): an open-file chooser and a colour
// chooser whose properties keep the value of their last use, because one control serves
// several commands and a command sets only what it needs. Paths are the system's bytes
// (UTF-8 on Linux); titles are UTF-8.

#include <cstdint>
#include <string>

#include "platform/core/result.h"

namespace zelto {

// Flags of the open-file chooser, added together.
enum OpenFileFlags : std::uint32_t {
  OFN_READONLY = 0x1,
  OFN_HIDEREADONLY = 0x4,
  OFN_ALLOWMULTISELECT = 0x200,
  OFN_PATHMUSTEXIST = 0x800,
  OFN_FILEMUSTEXIST = 0x1000,
  OFN_EXPLORER = 0x80000,
  OFN_LONGNAMES = 0x200000,
};

// Flags of the colour chooser.
enum ColourFlags : std::uint32_t {
  CC_RGBINIT = 0x1,          // start at `Color`
  CC_FULLOPEN = 0x2,         // custom colours shown at once
  CC_PREVENTFULLOPEN = 0x4,  // custom colours not offered
};

// Failure codes of a chooser.
enum CommonDialogError : int {
  kErrDialogCancel = 32755,          // the user cancelled
  kErrDialogBufferTooSmall = 20476,  // the chosen names do not fit `MaxFileSize` bytes
};

// The longest path the system takes, its terminating NUL included.
inline constexpr int kSystemPathLimit = 4096;

// The properties one use of a chooser reads; the control keeps them between uses.
struct CommonDialogProperties {
  std::string DialogTitle;
  std::uint32_t Flags = 0;
  std::string DefaultExt;  // without the point
  std::string InitDir;     // "" = the process's current directory
  // In: the initial name ("*.zlt" shows that pattern). Out: the answer: with one file its full
  // path; with a multiple selection the directory, NUL, and the names separated by NUL.
  std::string FileName;
  // "Description|pattern|Description|pattern"; "" = no file-type filter.
  std::string Filter;
  int FilterIndex = 0;  // counted from 1
  // Bytes of the answer's name text, its terminating NULs included. Unless a command asks for
  // more, it holds any path the system can open (PATH_MAX, 4096 bytes with its NUL), so no
  // chosen file is refused for its length alone.
  int MaxFileSize = kSystemPathLimit;
  std::int32_t Color = 0;  // 0x00BBGGRR
};

// What shows the choosers on the desktop (Qt dialogs) or answers them in tests.
class DialogBackend {
 public:
  virtual ~DialogBackend() = default;
  // Answers the chosen name text (the form of `FileName` above), or a failure: 32755 when
  // cancelled. The backend applies the flags (a name that must exist, multiple selection).
  virtual Result<std::string> ChooseFile(const CommonDialogProperties& properties) = 0;
  // Answers the chosen colour, or a failure (32755 when cancelled).
  virtual Result<std::int32_t> ChooseColour(const CommonDialogProperties& properties) = 0;
};

class FileSystem;

class CMDialog : public CommonDialogProperties {
 public:
  CMDialog(DialogBackend& backend, FileSystem& fs) : backend_(backend), fs_(fs) {}

  // Shows the open-file chooser. On success `FileName` holds the answer and the process's
  // current directory is the directory the file was chosen in, where the next chooser starts.
  // Fails with 20476 when the answer and its terminating NUL (two for a multiple answer) take
  // more than `MaxFileSize` bytes, with 32755 when cancelled, and with the backend's
  // failure otherwise; a failure changes no property and leaves the current directory.
  Status ShowOpen();
  // Shows the colour chooser; on success `Color` holds the answer.
  Status ShowColor();

 private:
  DialogBackend& backend_;
  FileSystem& fs_;
};

}  // namespace zelto
