/*
 * Splits file bytes into lines and flattens line breaks inside a value.
 */
#include "store/zlt_format.h"

namespace zelto {

std::vector<std::string> DividiRighe(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(start));
      break;
    }
    lines.emplace_back(bytes.substr(start, end - start));
    // In "a\r\n\r\nb" the CR at 1 has an LF after it, so the next start is 3 and the empty line is
    // kept.
    start = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

std::string SenzaFineRiga(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace zelto
