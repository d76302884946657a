/*
 * Finds a user's base directories from the environment and creates directory chains through a
 * FileSystem. The directory getters return paths ending in a separator, so names can be appended
 * directly, while MakeDirectories strips trailing separators before it looks anything up.
 */
#include "platform/registry/user_directories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zelto {

namespace {

std::string HomeDirectory() {
  // An empty or relative HOME is passed over for the password database.
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::string WithSeparator(std::string path) {
  if (path.empty() || path.back() != kPathSeparator) path.push_back(kPathSeparator);
  return path;
}

}  // namespace

std::string XdgBaseDirectory(const char* variable, const char* homeRelative) {
  // An empty or relative value counts as unset: with HOME=/home/u and ".config" the result is then
  // "/home/u/.config/".
  if (const char* value = std::getenv(variable); value && *value == '/') return WithSeparator(value);
  return WithSeparator(WithSeparator(HomeDirectory()) + homeRelative);
}

std::string RegistryStoreDirectory() {
  return XdgBaseDirectory("XDG_CONFIG_HOME", ".config") + "zelto-player/";
}

Status MakeDirectories(FileSystem& fs, const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == kPathSeparator) trimmed.pop_back();
  if (trimmed.empty()) return Status::Ok();
  if (auto exists = fs.DirectoryExists(trimmed); exists.ok() && exists.value) return Status::Ok();
  const std::string parent = DirectoryOf(trimmed);
  // Parents are made first; the recursion ends when DirectoryOf yields nothing or the same path
  // again.
  if (!parent.empty() && parent != trimmed && parent != trimmed + kPathSeparator) {
    if (Status up = MakeDirectories(fs, parent); !up.ok()) return up;
  }
  Status made = fs.MakeDirectory(trimmed);
  if (!made.ok()) {
    // Someone else may have made it meanwhile.
    if (auto exists = fs.DirectoryExists(trimmed); exists.ok() && exists.value) return Status::Ok();
  }
  return made;
}

}  // namespace zelto
