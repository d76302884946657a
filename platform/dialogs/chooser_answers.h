#pragma once
// The texts an open-file chooser takes and gives: the answer formed from the chosen paths,
// and the file-type filter "Description|pattern|Description|pattern" taken apart. Paths are
// the system's bytes (UTF-8 on Linux).

#include <string>
#include <vector>

namespace zelto {

// With one path the path itself; with several (all in one directory) the directory, without
// a trailing separator unless it is the root, a NUL, and the names separated by NUL.
std::string ChooserAnswer(const std::vector<std::string>& paths);

// One entry of a file-type filter; a pattern may hold several, separated by ";".
struct FilterEntry {
  std::string description;
  std::string pattern;
  bool operator==(const FilterEntry&) const = default;
};

// The entries of a filter text, in order. A description without its pattern (an odd count of
// parts) gets "*"; empty parts between separators are kept as they stand.
std::vector<FilterEntry> ParseFilter(const std::string& filter);

// True when a file name holds "*" or "?": the chooser then shows the files matching it rather
// than proposing it as the name.
bool IsNamePattern(const std::string& name);

}  // namespace zelto
