#pragma once
// Where the program keeps a user's files, following the XDG base directory rules.

#include <string>

#include "platform/core/result.h"
#include "platform/fs/file_system.h"

namespace zelto {

// The base directory named by the environment variable `variable` when it holds an absolute
// path, else the user's home followed by `homeRelative` ("/.config"-style, without a leading
// separator: ".config"). Always ends with the path separator.
std::string XdgBaseDirectory(const char* variable, const char* homeRelative);

// The directory of the registry store files: $XDG_CONFIG_HOME/zelto-player/.
std::string RegistryStoreDirectory();

// Creates `path` and every missing directory above it; an existing directory is success.
Status MakeDirectories(FileSystem& fs, const std::string& path);

}  // namespace zelto
