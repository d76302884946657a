#pragma once
// The ZLT file the converter writes. Creating it replaces any file of that name with an empty
// one; lines are gathered in memory and the whole file is put in place in one atomic step when
// it is closed, so the file holds either what it held before that step or every line written.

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

  // Replaces the file by an empty one and opens it for the lines that follow.
  Status Create();
  // Appends one line and its CR LF. A CR or LF byte inside the text would end the line there
  // for every reader and shift what follows, so each becomes a blank (one byte for one, which
  // keeps the highlight counts of the page right).
  void WriteLine(std::string_view line);
  // Puts every line written in place and closes the file. After a failure it stays open, so
  // closing again retries.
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
