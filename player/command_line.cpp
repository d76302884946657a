/*
 * Strips the wrapping from a song path in two independent steps, each working on its own copy of
 * the text.
 */
#include "player/command_line.h"

namespace zelto {

std::string TogliVirgolette(std::string commandLine) {
  if (!commandLine.empty() && commandLine.front() == '"') {
    commandLine.erase(0, 1);
    if (!commandLine.empty()) commandLine.pop_back();
  }
  return commandLine;
}

std::string TogliApostrofiEdEstensione(std::string path) {
  if (!path.empty() && path.front() == '\'') path.erase(0, 1);
  if (!path.empty() && path.back() == '\'') path.pop_back();
  // Runs after the apostrophes are gone, or 'a.mid' would keep its extension.
  if (path.ends_with(".mid") || path.ends_with(".zlt")) path.resize(path.size() - 4);
  return path;
}

}  // namespace zelto
