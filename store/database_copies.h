#pragma once
// The copies that one command makes into the database directory while it brings a song in, so
// that a song that cannot come in whole leaves nothing of itself there: a lone song file or
// music file would pass for a stored song to the next import and to a rebuild.

#include <string>
#include <vector>

#include "platform/fs/file_system.h"

namespace zelto {

class DatabaseCopies {
 public:
  explicit DatabaseCopies(FileSystem& fs) : fs_(fs) {}

  // Copies `from` to `to` and remembers `to` once it is there.
  Status Copy(const std::string& from, const std::string& to);
  // Deletes every copy made so far, the last one first; answers the first failure, whose
  // message names the file left behind. Nothing is remembered afterwards.
  Status Undo();

 private:
  FileSystem& fs_;
  std::vector<std::string> made_;
};

}  // namespace zelto
