#pragma once
// Files and directories as the program uses them. File names match without regard to letter
// case (the rule of platform/text/name_fold.h), in every component of a path: when the exact
// name does not exist, the entry of that directory whose name differs only in case stands for
// it (so "X.ZLT" finds "x.zlt" and "Karaoke/" finds "karaoke/"), and writing replaces that
// entry. Of several such entries the first in byte order is taken; an exact name always wins.
// Failures come back as values with a classic error number (see platform/core/result.h):
// 53 file not found, 58 file exists, 61 disk full, 68 device unavailable, 70 permission denied,
// 71 disk not ready, 75 path/file access error, 76 path not found.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/result.h"

namespace zelto {

// The platform's directory separator, which the program writes where the classic system wrote
// a backslash.
inline constexpr char kPathSeparator = '/';

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The path that names the existing entry: `path` itself when it exists, else the path whose
  // components are each the exact name or, failing that, the first in byte order of the names
  // of that directory that match without regard to letter case. Components that exist in no
  // form stay as given, so a new file's path is its directory found this way and its name.
  virtual std::string Resolve(const std::string& path) const = 0;

  // True when a normal file (not a directory, not a device) has this name.
  virtual Result<bool> FileExists(const std::string& path) const = 0;
  virtual Result<bool> DirectoryExists(const std::string& path) const = 0;

  // Names (without directory) of the normal files of `dir` that match `pattern` ("*" and "?",
  // without regard to letter case), in the order the directory listing gives them.
  virtual Result<std::vector<std::string>> List(const std::string& dir, const std::string& pattern) const = 0;

  // Copies a file; an existing target is replaced (atomically: the old or the new content).
  virtual Status Copy(const std::string& from, const std::string& to) = 0;
  // Deletes a file.
  virtual Status Delete(const std::string& path) = 0;
  // Renames a file; fails with 58 when the target exists.
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  // Puts `from` in place of `to` in one atomic step, replacing `to` when it exists; the
  // replaced file's permission bits are kept, and when `to` is a symbolic link the file it
  // leads to is replaced, not the link.
  virtual Status Replace(const std::string& from, const std::string& to) = 0;
  // Creates the last level of a directory path (its parent must exist).
  virtual Status MakeDirectory(const std::string& path) = 0;
  virtual std::string CurrentDirectory() const = 0;
  virtual Status SetCurrentDirectory(const std::string& path) = 0;

  // Whole content of a file. A file that cannot be opened answers the error of the opening,
  // never 57; a failure once it is open (a read error) answers 57, device I/O error.
  virtual Result<std::string> ReadFile(const std::string& path) const = 0;
  // Writes `bytes` to `path`: to a temporary file beside it, flushed to disk, then renamed over
  // it, so after a crash or a full disk the file holds either the old or the new content. The
  // temporary file has one fixed hidden name per target, "." + name + ".tmp": one left by a
  // writer that died is replaced by the next write of that target, one that a live writer
  // holds is waited for. The file keeps its permission bits; when `path` is a symbolic link,
  // the file it leads to is replaced and the link stays.
  virtual Status WriteFileAtomic(const std::string& path, const std::string& bytes) = 0;
  // Writes `bytes` to exactly `path` (truncating) and flushes it; used for scratch files.
  virtual Status WriteFile(const std::string& path, const std::string& bytes) = 0;

  // Size and modification stamp (nanoseconds) of a file, for caches that reread a changed file.
  struct Stamp {
    std::int64_t size = -1;
    std::int64_t mtimeNs = 0;
    std::uint64_t inode = 0;
    std::uint64_t device = 0;
    bool operator==(const Stamp&) const = default;
  };
  virtual Result<Stamp> StampOf(const std::string& path) const = 0;
};

// Names of directories in their folded form, so that looking up a name without regard to
// letter case does not read a large directory again for every file. An entry is read anew
// when the directory's time stamp changes, and, when it was read within a step of the
// stamp (StampStepNs), when a name is not found in it.
class FoldedNameCache {
 public:
  // The name of `dir` whose folded form is `folded` (the first in byte order when several
  // are), or "" when none is.
  std::string Lookup(const std::string& dir, const std::string& folded);
  // How many times a directory has been read.
  std::size_t listings() const { return listings_.load(); }

 private:
  struct Entry {
    bool valid = false;
    bool racy = false;  // read within a step of its stamp: a name missing may have come since
    std::int64_t mtimeNs = 0;
    std::uint64_t inode = 0;
    std::unordered_map<std::string, std::string> names;  // folded name -> name
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> dirs_;
  std::atomic<std::size_t> listings_ = 0;
};

// A directory's time stamp moves whenever a name in it is added, removed or renamed, but in
// steps: a name added within the step of the stamp leaves it as it was. The step, in
// nanoseconds, for a stamp of `stampNs`: a file system of this machine (`local`) whose stamps
// show parts of a millisecond takes them from the kernel's clock, which moves in ticks of at
// most 10 ms; any other (whole or 2-second stamps, a server's clock) is given 2 s.
std::int64_t StampStepNs(std::int64_t stampNs, bool local);
// Whether the directory open as `fd` is on a disk file system of this machine, not a network
// share or a file system served by a program.
bool OnLocalFileSystem(int fd);

// The real file system of the machine.
class LocalFileSystem : public FileSystem {
 public:
  std::string Resolve(const std::string& path) const override;
  Result<bool> FileExists(const std::string& path) const override;
  Result<bool> DirectoryExists(const std::string& path) const override;
  Result<std::vector<std::string>> List(const std::string& dir, const std::string& pattern) const override;
  Status Copy(const std::string& from, const std::string& to) override;
  Status Delete(const std::string& path) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Replace(const std::string& from, const std::string& to) override;
  Status MakeDirectory(const std::string& path) override;
  std::string CurrentDirectory() const override;
  Status SetCurrentDirectory(const std::string& path) override;
  Result<std::string> ReadFile(const std::string& path) const override;
  Status WriteFileAtomic(const std::string& path, const std::string& bytes) override;
  Status WriteFile(const std::string& path, const std::string& bytes) override;
  Result<Stamp> StampOf(const std::string& path) const override;

 private:
  mutable FoldedNameCache names_;
};

// Pattern match of a file name with "*" and "?" ("?" is one character), without regard to
// letter case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// The directory part of a path, with its trailing separator ("" when there is none), and the
// last component.
std::string DirectoryOf(const std::string& path);
std::string FileNameOf(const std::string& path);

// Whether two directory paths name one directory: names that are one name by the layer's rule
// ("MÜSIK/" and "müsik/"), or paths that lead to the same directory on the disk, through
// symbolic links or not.
bool SameDirectory(const FileSystem& fs, const std::string& a, const std::string& b);

// Error number for an errno value.
int ErrorFromErrno(int err);

}  // namespace zelto
