#pragma once
// The ZLT file the converter writes. Its lines are gathered in memory and the whole file is put
// in place, replacing any file of that name, in one atomic step when it is closed: the file
// holds either what it held before or every line written, and a conversion costs the disk one
// write and two flushes (the file's and its directory's). Creating it only checks that its
// directory is there, so that a missing directory is told before the conversion runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "platform/fs/file_system.h"

namespace zelto {

// An event line: the time as a decimal number of at least five digits, the type of at least
// two (zero-padded; a negative number keeps its sign in front), then the text.
std::string RigaEvento(std::int32_t tempo, std::int16_t tipo, std::string_view testo);

class ZltOutput {
 public:
  ZltOutput(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  bool IsOpen() const { return open_; }

  // Opens the file for the lines that follow, with none yet; fails when its directory is
  // missing or cannot be looked at.
  Status Create();
  // Appends one line and its CR LF. A CR or LF byte inside the text would end the line there
  // for every reader and shift what follows, so each becomes a blank (one byte for one, which
  // keeps the highlight counts of the page right).
  void WriteLine(std::string_view line);
  // Puts every line written in place and closes the file. After a failure (a full disk) the
  // old file is untouched and this one stays open, so closing again writes it again.
  Status Close();

  // The lines written so far, each with its CR LF.
  const std::string& Content() const { return content_; }

  // Event lines written so far (every line that is not line 1 or a header line).
  int EventLines() const { return eventLines_; }
  void CountEventLine() { ++eventLines_; }

 private:
  FileSystem& fs_;
  std::string path_;
  std::string content_;
  bool open_ = false;
  int eventLines_ = 0;
};

}  // namespace zelto
