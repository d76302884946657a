// Answers of the open-file chooser and the parts of its filter text.
#include "platform/dialogs/chooser_answers.h"

#include "platform/fs/file_system.h"

namespace zelto {

// Converts between lists and flat texts: ChooserAnswer joins paths with NULs, while ParseFilter
// cuts a filter at its bars and pairs the parts.
std::string ChooserAnswer(const std::vector<std::string>& paths) {
  if (paths.empty()) return std::string();
  if (paths.size() == 1) return paths.front();
  std::string directory = DirectoryOf(paths.front());
  // The size test keeps the root "/" whole, while "/songs/" becomes "/songs".
  if (directory.size() > 1 && directory.back() == kPathSeparator) directory.pop_back();
  std::string answer = directory;
  for (const std::string& path : paths) {
    answer += '\0';
    answer += FileNameOf(path);
  }
  return answer;
}

std::vector<FilterEntry> ParseFilter(const std::string& filter) {
  std::vector<std::string> parts;
  // Without this test an empty filter would yield one empty part, and so an entry with the pattern
  // "*".
  if (!filter.empty()) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t bar = filter.find('|', start);
      parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
  }
  std::vector<FilterEntry> entries;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    // "A|*.x|B" has three parts, so at i = 2 there is no parts[3] and B gets "*".
    entries.push_back({parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string("*")});
  }
  return entries;
}

bool IsNamePattern(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

}  // namespace zelto
