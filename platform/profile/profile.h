#pragma once
// Private-profile (INI) files as the program reads and writes them: one key at a time, or the
// list of a section's key names. Section and key names match without regard to letter case;
// a value read loses the blanks and a pair of matching quotes around it and is cut to 8191
// characters; a key written for the first time goes at the end of its section, and the
// section and the file are created when missing. Texts are Windows-1252 bytes.
//
// Writes between BeginBatch and the matching CommitBatch are kept in memory and reach the disk
// together, in one atomic replacement per file; outside a batch every write does so at once.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace zelto {

class Profile {
 public:
  virtual ~Profile() = default;

  // The value of `key` in `section` of `file`, or `def` without its trailing blanks when the
  // file, the section or the key is missing. When the file exists but cannot be read the result carries the
  // failure and its value is `def`.
  virtual Result<std::string> ReadKey(const std::string& file, const std::string& section,
                                      const std::string& key, const std::string& def) = 0;
  // Every key name of `section` in file order (empty when the file or the section is missing).
  virtual Result<std::vector<std::string>> ReadKeyList(const std::string& file,
                                                       const std::string& section) = 0;
  // Every key name of `section` with its value as ReadKey answers it, in file order, in one
  // read of the file: what a list followed by a read of every key would give, without a
  // lookup of each name. Nothing is visited when the file or the section is missing; a file
  // that cannot be read visits nothing and answers its failure.
  using KeyVisitor = std::function<void(std::string_view name, std::string_view value)>;
  virtual Status ReadSection(const std::string& file, const std::string& section,
                             const KeyVisitor& visit) = 0;
  // Writes `key` = `value`; a NUL ends the value. Fails, and changes nothing, for a name that
  // could not be found again (empty, blanks around it, "=", "[", ";", line breaks), a value
  // with a line break, a file that exists but cannot be read, and a failed write.
  virtual Status WriteKey(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& value) = 0;
  // Removes `key` from `section`; nothing to remove is no failure.
  virtual Status DeleteKey(const std::string& file, const std::string& section, const std::string& key) = 0;

  // Batches nest; the outermost CommitBatch writes every changed file and answers the first
  // failure. A file whose write failed is read again from the disk on its next use.
  virtual void BeginBatch() = 0;
  virtual Status CommitBatch() = 0;
};

// A batch for the lifetime of a scope. Commit() reports the outcome; a batch left without it
// is committed when the scope ends.
class ProfileBatch {
 public:
  explicit ProfileBatch(Profile& profile) : profile_(profile) { profile_.BeginBatch(); }
  ~ProfileBatch() {
    if (!done_) (void)profile_.CommitBatch();
  }
  ProfileBatch(const ProfileBatch&) = delete;
  ProfileBatch& operator=(const ProfileBatch&) = delete;

  Status Commit() {
    if (done_) return Status::Ok();
    done_ = true;
    return profile_.CommitBatch();
  }

 private:
  Profile& profile_;
  bool done_ = false;
};

}  // namespace zelto
