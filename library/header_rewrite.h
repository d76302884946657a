#pragma once
// Rewriting the header lines of many songs of the database directory in one operation. The
// directory is listed once, so a large database is not read again for every song while its
// files change; each song file is replaced in one atomic step (its old or its new content,
// never half), and a stale ".bak" of the song is deleted first, as a single rewrite does.

#include <string>
#include <unordered_map>

#include "platform/core/result.h"
#include "platform/fs/file_system.h"

namespace zelto {

class RiscritturaIntestazioni {
 public:
  explicit RiscritturaIntestazioni(FileSystem& fs);

  // Rewrites the title, author and album lines of song `name` (the rules of a single rewrite).
  Status Riscrivi(const std::string& name, const std::string& title, const std::string& author,
                  const std::string& album);

 private:
  // The name of the directory's file for `name` + `extension` matched without regard to case,
  // or "" when there is none or more than one.
  static std::string Trova(const std::unordered_map<std::string, std::string>& files,
                           const std::string& wanted);

  FileSystem& fs_;
  std::unordered_map<std::string, std::string> zlt_;  // folded name -> name ("" when ambiguous)
  std::unordered_map<std::string, std::string> bak_;
};

}  // namespace zelto
