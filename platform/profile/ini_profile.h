#pragma once
// The INI engine over the program's file layer. Each file is parsed once and kept in memory
// while its size, modification time and inode stay as they were; a file changed by someone
// else is read again. Outside a batch every write replaces the file atomically at once; in a
// batch the changes reach the disk at the outermost commit. When a write fails the file is
// forgotten, so the next use reads what is really on the disk.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/fs/file_system.h"
#include "platform/profile/ini_document.h"
#include "platform/profile/profile.h"

namespace zelto {

class IniProfile : public Profile {
 public:
  explicit IniProfile(FileSystem& fs) : fs_(fs) {}

  Result<std::string> ReadKey(const std::string& file, const std::string& section, const std::string& key,
                              const std::string& def) override;
  Result<std::vector<std::string>> ReadKeyList(const std::string& file, const std::string& section) override;
  Status ReadSection(const std::string& file, const std::string& section, const KeyVisitor& visit) override;
  Status WriteKey(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) override;
  Status DeleteKey(const std::string& file, const std::string& section, const std::string& key) override;
  void BeginBatch() override;
  Status CommitBatch() override;

 private:
  struct Cached {
    IniDocument doc;
    FileSystem::Stamp stamp;  // of the file the document was read from; size -1: no file
    bool dirty = false;       // changed in the current batch, not yet on the disk
    bool checked = false;     // compared with the disk during the current batch
  };

  // The document of `file`, up to date with the disk (trusted without a look at the disk when
  // it was already checked in the current batch).
  Result<Cached*> Load(const std::string& file);
  Status Flush(const std::string& file, Cached& c);

  FileSystem& fs_;
  std::unordered_map<std::string, Cached> files_;
  int batchDepth_ = 0;
};

}  // namespace zelto
