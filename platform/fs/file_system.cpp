#include "platform/fs/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>

#include "platform/text/ansi.h"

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

bool MatchAt(std::string_view name, std::size_t n, std::string_view pat, std::size_t p) {
  // Iterative wildcard match with backtracking on the last "*".
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    // A "*" of the pattern is a wildcard even where the name holds a "*" itself.
    if (p < pat.size() && pat[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
      ++n;
      ++p;
    } else if (starP != std::string_view::npos) {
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
  const std::string n = AnsiLower(name), p = AnsiLower(pattern);
  return MatchAt(n, 0, p, 0);
}

std::string DirectoryOf(const std::string& path) {
  const auto pos = path.find_last_of(kPathSeparator);
  return pos == std::string::npos ? std::string() : path.substr(0, pos + 1);
}

std::string FileNameOf(const std::string& path) {
  const auto pos = path.find_last_of(kPathSeparator);
  return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string LocalFileSystem::Resolve(const std::string& path) const {
  struct stat st;
  if (path.empty() || StatPath(path, st)) return path;
  const std::string dir = DirectoryOf(path);
  const std::string name = FileNameOf(path);
  if (name.empty()) return path;
  const std::string found = names_.Lookup(dir.empty() ? std::string(".") : dir, AnsiLower(name));
  return found.empty() ? path : dir + found;
}

std::string FoldedNameCache::Lookup(const std::string& dir, const std::string& folded) {
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::string();
  const std::int64_t stamp = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  std::lock_guard lock(mutex_);
  Entry& e = dirs_[dir];
  // A directory's time stamp moves whenever a name in it is added, removed or renamed, but in
  // coarse steps: a name added within the step of the reading leaves the stamp as it was. So
  // a listing read while the stamp was that recent is not trusted to tell that a name is
  // missing.
  const bool changed = !e.valid || e.mtimeNs != stamp || e.inode != st.st_ino;
  if (changed || (e.racy && !e.names.contains(folded))) {
    e = Entry{};
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
      dirs_.erase(dir);
      return std::string();
    }
    while (const dirent* de = ::readdir(d)) {
      auto [it, inserted] = e.names.try_emplace(AnsiLower(de->d_name), de->d_name);
      if (!inserted) it->second.clear();  // two names differ only in case: no single match
    }
    ::closedir(d);
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNs = static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    constexpr std::int64_t kStampStepNs = 2000000000LL;  // coarser than any file system's step
    e.valid = true;
    e.racy = stamp > nowNs - kStampStepNs;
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
  if (::rename(src.c_str(), Resolve(to).c_str()) != 0) return FromErrno(errno, "Cannot replace " + to);
  SyncDirectoryOf(to);
  return Status::Ok();
}

Status LocalFileSystem::MakeDirectory(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == kPathSeparator) p.pop_back();
  if (::mkdir(p.c_str(), 0777) != 0) return FromErrno(errno, "Cannot create " + path);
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
  if (fd < 0) return R::Fail(FromErrno(errno, "Cannot open " + path));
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
      return R::Fail(FromErrno(err, "Cannot read " + path));
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return R::Of(std::move(out));
}

Status LocalFileSystem::WriteFileAtomic(const std::string& path, const std::string& bytes) {
  const std::string target = Resolve(path);
  const std::string temp =
      DirectoryOf(target) + "." + FileNameOf(target) + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return FromErrno(errno, "Cannot create " + path);
  struct stat st;
  if (StatPath(target, st)) ::fchmod(fd, st.st_mode & 07777);  // keep the file's permissions
  Status s = WriteAll(fd, bytes, path);
  if (::close(fd) != 0 && s.ok()) s = FromErrno(errno, "Cannot write " + path);
  if (s.ok() && ::rename(temp.c_str(), target.c_str()) != 0) s = FromErrno(errno, "Cannot replace " + path);
  if (!s.ok()) {
    ::unlink(temp.c_str());
    return s;
  }
  SyncDirectoryOf(target);
  return Status::Ok();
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
  return Result<Stamp>::Of(s);
}

}  // namespace zelto
