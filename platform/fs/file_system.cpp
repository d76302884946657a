#include "platform/fs/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/text/name_fold.h"

namespace zelto {
namespace {

Status FromErrno(int err, const std::string& what) {
  return Status::Fail(ErrorFromErrno(err), what + ": " + std::strerror(err));
}

bool StatPath(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

// Writes all of `bytes` to `fd`, then flushes it to the disk.
Status WriteAll(int fd, const std::string& bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FromErrno(errno, "Cannot write " + path);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return FromErrno(errno, "Cannot flush " + path);
  return Status::Ok();
}

// Makes a rename durable by flushing the directory that holds the entry.
void SyncDirectoryOf(const std::string& path) {
  const std::string dir = DirectoryOf(path);
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The file that a write of `path` replaces: when `path` is a symbolic link, the file it leads
// to, so the link stays a link and the user's file elsewhere gets the new content.
std::string FinalTarget(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) break;
    link.resize(static_cast<std::size_t>(n));
    path = link.front() == kPathSeparator ? link : DirectoryOf(path) + link;
  }
  return path;
}

// The one temporary name of a target, beside it and hidden from listings. A name fixed per
// target, rather than one per process, means that a file left by a writer that died is taken
// over by the next write of the same target, so leftovers never pile up.
std::string TemporaryNameOf(const std::string& target) {
  return DirectoryOf(target) + "." + FileNameOf(target) + ".tmp";
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Creates `temp` for this writer alone and answers its descriptor, locked. Every writer holds
// the lock on its temporary file from its creation until the file has been renamed into
// place, so a temporary file whose lock can be taken was left by a writer that is gone: it is
// removed and made anew. A live writer's file is waited for, never removed; and a writer that
// finds its file gone or replaced when it gets the lock starts again.
Result<int> OpenOwnTemporary(const std::string& temp) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    const bool created = fd >= 0;
    if (!created) {
      if (errno != EEXIST) return Result<int>::Fail(FromErrno(errno, temp));
      fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      if (fd < 0) {
        if (errno == ENOENT) continue;  // its writer has just put it in place
        return Result<int>::Fail(FromErrno(errno, temp));
      }
    }
    int locked;
    do {
      locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      const int err = errno;
      ::close(fd);
      return Result<int>::Fail(FromErrno(err, temp));
    }
    struct stat held, named;
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      ::close(fd);
      return Result<int>::Fail(kErrPathFileAccess, "Not a file: " + temp);
    }
    const bool current = ::lstat(temp.c_str(), &named) == 0 && SameFile(held, named);
    if (created && current) return Result<int>::Of(fd);
    // Not ours: a leftover (its lock was free) goes; a file renamed away meanwhile is no
    // longer under this name.
    if (current) ::unlink(temp.c_str());
    ::close(fd);
  }
  return Result<int>::Fail(kErrPathFileAccess, "Too many writers of " + temp);
}

// Characters of a folded name (platform/text/name_fold.h), so "?" stands for one character.
bool MatchAt(std::u32string_view name, std::size_t n, std::u32string_view pat, std::size_t p) {
  // Iterative wildcard match with backtracking on the last "*".
  std::size_t starP = std::u32string_view::npos, starN = 0;
  while (n < name.size()) {
    // A "*" of the pattern is a wildcard even where the name holds a "*" itself.
    if (p < pat.size() && pat[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
      ++n;
      ++p;
    } else if (starP != std::u32string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

}  // namespace

int ErrorFromErrno(int err) {
  switch (err) {
    case ENOENT:
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case EEXIST:
      return kErrFileExists;
    case ENOSPC:
    case EDQUOT:
      return kErrDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrPermissionDenied;
    case ENOMEDIUM:
      return kErrDiskNotReady;
    case ENODEV:
    case ENXIO:
    case EHOSTDOWN:
      return kErrDeviceUnavailable;
    case EXDEV:
      return kErrRenameAcrossDisks;
    case EIO:
      return kErrDeviceIo;
    case ENAMETOOLONG:
    case EINVAL:
      return kErrBadFileName;
    default:
      return kErrPathFileAccess;
  }
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  return MatchAt(FoldedCharacters(name), 0, FoldedCharacters(pattern), 0);
}

std::string DirectoryOf(const std::string& path) {
  const auto pos = path.find_last_of(kPathSeparator);
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string FileNameOf(const std::string& path) {
  const auto pos = path.find_last_of(kPathSeparator);
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

bool SameDirectory(const FileSystem& fs, const std::string& a, const std::string& b) {
  auto trimmed = [](std::string p) {
    while (p.size() > 1 && p.back() == kPathSeparator) p.pop_back();
    return p;
  };
  if (NameEqualNoCase(trimmed(a), trimmed(b))) return true;
  if (!fs.DirectoryExists(a).value || !fs.DirectoryExists(b).value) return false;
  const Result<FileSystem::Stamp> sa = fs.StampOf(trimmed(a));
  const Result<FileSystem::Stamp> sb = fs.StampOf(trimmed(b));
  return sa.ok() && sb.ok() && sa.value.inode != 0 && sa.value.inode == sb.value.inode &&
         sa.value.device == sb.value.device;
}

std::string LocalFileSystem::Resolve(const std::string& path) const {
  struct stat st;
  if (path.empty() || ::lstat(path.c_str(), &st) == 0) return path;
  std::size_t end = path.size();
  while (end > 1 && path[end - 1] == kPathSeparator) --end;
  const std::string body = path.substr(0, end);
  const std::string name = FileNameOf(body);
  if (name.empty() || name == "." || name == "..") return path;
  // Every directory of the path is found the same way, so "Karaoke/" finds "karaoke/" too.
  const std::string given = DirectoryOf(body);
  const std::string dir = given.empty() || given == "/" ? given : Resolve(given);
  const std::string tail = path.substr(end);
  if (dir != given && ::lstat((dir + name).c_str(), &st) == 0) return dir + name + tail;
  const std::string found = names_.Lookup(dir.empty() ? std::string(".") : dir, FoldName(name));
  return dir + (found.empty() ? name : found) + tail;
}

std::int64_t StampStepNs(std::int64_t stampNs, bool local) {
  constexpr std::int64_t kMillisecondNs = 1000000LL;
  constexpr std::int64_t kTickStepNs = 20 * kMillisecondNs;      // two ticks of the slowest kernel clock
  constexpr std::int64_t kCoarseStepNs = 2000 * kMillisecondNs;  // coarser than any file system's step
  return local && stampNs % kMillisecondNs != 0 ? kTickStepNs : kCoarseStepNs;
}

bool OnLocalFileSystem(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<std::uint32_t>(fs.f_type)) {
    case 0xEF53u:      // ext2, ext3, ext4
    case 0x58465342u:  // xfs
    case 0x9123683Eu:  // btrfs
    case 0x01021994u:  // tmpfs
    case 0xF2F52010u:  // f2fs
    case 0x2FC12FC1u:  // zfs
    case 0xCA451A4Eu:  // bcachefs
    case 0x794C7630u:  // overlay, over one of these
      return true;
    default:
      return false;
  }
}

std::string FoldedNameCache::Lookup(const std::string& dir, const std::string& folded) {
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::string();
  const std::int64_t stamp = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  std::lock_guard lock(mutex_);
  Entry& e = dirs_[dir];
  // A listing read within the step of the stamp is not trusted to tell that a name is
  // missing: a name added since may have left the stamp as it was.
  const bool changed = !e.valid || e.mtimeNs != stamp || e.inode != st.st_ino;
  if (changed || (e.racy && !e.names.contains(folded))) {
    // The clock is read before the directory: a name added after that moment is in the
    // listing or has a later stamp.
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t listedNs = static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const std::size_t expected = e.names.size();
    e = Entry{};
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
      dirs_.erase(dir);
      return std::string();
    }
    ++listings_;
    e.names.reserve(expected);
    while (const dirent* de = ::readdir(d)) {
      // Of names that differ only in letter case, the first in byte order stands for them,
      // whatever order the listing gives.
      auto [it, inserted] = e.names.try_emplace(FoldName(de->d_name), de->d_name);
      if (!inserted && std::string_view(de->d_name) < it->second) it->second = de->d_name;
    }
    const bool local = OnLocalFileSystem(::dirfd(d));
    ::closedir(d);
    e.valid = true;
    e.racy = stamp > listedNs - StampStepNs(stamp, local);
    e.mtimeNs = stamp;
    e.inode = st.st_ino;
    if (dirs_.size() > 64) {  // keep the cache small: the program works in a few directories
      Entry keep = std::move(e);
      dirs_.clear();
      dirs_[dir] = std::move(keep);
    }
  }
  const Entry& cur = dirs_[dir];
  const auto it = cur.names.find(folded);
  return it == cur.names.end() ? std::string() : it->second;
}

Result<bool> LocalFileSystem::FileExists(const std::string& path) const {
  if (path.empty()) return Result<bool>::Of(false);
  struct stat st;
  if (!StatPath(Resolve(path), st)) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG) return Result<bool>::Of(false);
    return Result<bool>::Fail(FromErrno(err, "Cannot test " + path));
  }
  return Result<bool>::Of(S_ISREG(st.st_mode));
}

Result<bool> LocalFileSystem::DirectoryExists(const std::string& path) const {
  if (path.empty()) return Result<bool>::Of(false);
  struct stat st;
  std::string p = path;
  while (p.size() > 1 && p.back() == kPathSeparator) p.pop_back();
  if (!StatPath(Resolve(p), st)) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG) return Result<bool>::Of(false);
    return Result<bool>::Fail(FromErrno(err, "Cannot test " + path));
  }
  return Result<bool>::Of(S_ISDIR(st.st_mode));
}

Result<std::vector<std::string>> LocalFileSystem::List(const std::string& dir,
                                                       const std::string& pattern) const {
  using R = Result<std::vector<std::string>>;
  const std::string base = dir.empty() ? "." : dir;
  DIR* d = ::opendir(Resolve(base).c_str());
  if (!d) return R::Fail(FromErrno(errno, "Cannot list " + base));
  std::string prefix = Resolve(base);
  if (prefix.back() != kPathSeparator) prefix.push_back(kPathSeparator);
  std::vector<std::string> names;
  for (;;) {
    // Only the end of the listing may leave errno set by readdir itself; the stat of an
    // entry (a dangling link) must not pass for a failed listing.
    errno = 0;
    const dirent* e = ::readdir(d);
    if (!e) break;
    const std::string name = e->d_name;
    if (name == "." || name == ".." || name.front() == '.') continue;  // hidden files are not listed
    if (!MatchesPattern(name, pattern)) continue;
    struct stat st;
    if (e->d_type == DT_REG || ((e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) &&
                                StatPath(prefix + name, st) && S_ISREG(st.st_mode)))
      names.push_back(name);
  }
  const int err = errno;
  ::closedir(d);
  if (err != 0) return R::Fail(FromErrno(err, "Cannot list " + base));
  return R::Of(std::move(names));
}

Status LocalFileSystem::Copy(const std::string& from, const std::string& to) {
  auto bytes = ReadFile(from);
  if (!bytes) return bytes.status;
  return WriteFileAtomic(to, bytes.value);
}

Status LocalFileSystem::Delete(const std::string& path) {
  const std::string real = Resolve(path);
  struct stat st;
  if (StatPath(real, st) && S_ISDIR(st.st_mode))
    return Status::Fail(kErrPathFileAccess, "Cannot delete " + path);
  if (::unlink(real.c_str()) != 0) return FromErrno(errno, "Cannot delete " + path);
  return Status::Ok();
}

Status LocalFileSystem::Rename(const std::string& from, const std::string& to) {
  const std::string src = Resolve(from);
  const std::string dst = Resolve(to);
  struct stat st;
  // A rename that only changes the letter case of the same file is allowed.
  if (StatPath(dst, st) && dst != src) return Status::Fail(kErrFileExists, "File already exists: " + to);
  if (::rename(src.c_str(), dst == src ? to.c_str() : dst.c_str()) != 0)
    return FromErrno(errno, "Cannot rename " + from);
  SyncDirectoryOf(to);
  return Status::Ok();
}

Status LocalFileSystem::Replace(const std::string& from, const std::string& to) {
  const std::string src = Resolve(from);
  const std::string target = FinalTarget(Resolve(to));
  struct stat st;
  if (StatPath(target, st)) ::chmod(src.c_str(), st.st_mode & 07777);  // the file keeps its permissions
  if (::rename(src.c_str(), target.c_str()) != 0) {
    if (errno != EXDEV) return FromErrno(errno, "Cannot replace " + to);
    // A link that leads to another disk: the content goes over through a temporary file
    // beside the link's target, still in one atomic step.
    auto bytes = ReadFile(src);
    if (!bytes) return bytes.status;
    if (Status written = WriteFileAtomic(target, bytes.value); !written) return written;
    ::unlink(src.c_str());
  }
  SyncDirectoryOf(target);
  return Status::Ok();
}

Status LocalFileSystem::MakeDirectory(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == kPathSeparator) p.pop_back();
  if (::mkdir(Resolve(p).c_str(), 0777) != 0) return FromErrno(errno, "Cannot create " + path);
  return Status::Ok();
}

std::string LocalFileSystem::CurrentDirectory() const {
  std::string buf(4096, '\0');
  if (!::getcwd(buf.data(), buf.size())) return std::string();
  buf.resize(std::strlen(buf.c_str()));
  return buf;
}

Status LocalFileSystem::SetCurrentDirectory(const std::string& path) {
  if (::chdir(Resolve(path).c_str()) != 0) return FromErrno(errno, "Cannot change to " + path);
  return Status::Ok();
}

Result<std::string> LocalFileSystem::ReadFile(const std::string& path) const {
  using R = Result<std::string>;
  const std::string real = Resolve(path);
  const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // 57 is kept for a failure once the file is open, so callers can tell the two apart.
    const Status s = FromErrno(errno, "Cannot open " + path);
    return R::Fail(s.code == kErrDeviceIo ? kErrPathFileAccess : s.code, s.message);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return R::Fail(kErrPathFileAccess, "Not a file: " + path);
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return R::Fail(kErrDeviceIo, "Cannot read " + path + ": " + std::strerror(err));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return R::Of(std::move(out));
}

Status LocalFileSystem::WriteFileAtomic(const std::string& path, const std::string& bytes) {
  const std::string target = FinalTarget(Resolve(path));
  const std::string temp = TemporaryNameOf(target);
  const Result<int> opened = OpenOwnTemporary(temp);
  if (!opened)
    return Status::Fail(opened.status.code, "Cannot create " + path + ": " + opened.status.message);
  const int fd = opened.value;
  Status s = ::ftruncate(fd, 0) == 0 ? WriteAll(fd, bytes, path) : FromErrno(errno, "Cannot write " + path);
  struct stat st;
  if (s.ok() && StatPath(target, st)) ::fchmod(fd, st.st_mode & 07777);  // keep the file's permissions
  // The lock is held until the file has its final name, so no other writer takes it meanwhile.
  if (s.ok() && ::rename(temp.c_str(), target.c_str()) != 0) s = FromErrno(errno, "Cannot replace " + path);
  if (!s.ok()) ::unlink(temp.c_str());
  ::close(fd);  // its data is on the disk already: the flush has reported any failure
  if (s.ok()) SyncDirectoryOf(target);
  return s;
}

Status LocalFileSystem::WriteFile(const std::string& path, const std::string& bytes) {
  const std::string target = Resolve(path);
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return FromErrno(errno, "Cannot create " + path);
  Status s = WriteAll(fd, bytes, path);
  if (::close(fd) != 0 && s.ok()) s = FromErrno(errno, "Cannot write " + path);
  return s;
}

Result<FileSystem::Stamp> LocalFileSystem::StampOf(const std::string& path) const {
  struct stat st;
  if (!StatPath(Resolve(path), st)) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return Result<Stamp>::Of(Stamp{});
    return Result<Stamp>::Fail(FromErrno(err, "Cannot test " + path));
  }
  Stamp s;
  s.size = st.st_size;
  s.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  s.inode = st.st_ino;
  s.device = st.st_dev;
  return Result<Stamp>::Of(s);
}

}  // namespace zelto
