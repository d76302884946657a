// The INI reader on any bytes: no crash, an untouched file is written back byte for byte, and
// after edits what is written reads back as the same keys and values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/ini_document.h"

namespace {

using zelto::IniDocument;

void Require(bool ok) {
  if (!ok) std::abort();
}

// The same sections, key lists and values in both documents.
void RequireSame(const IniDocument& a, const IniDocument& b, const std::vector<std::string>& sections) {
  for (const std::string& s : sections) {
    const std::vector<std::string> keys = a.KeyNames(s);
    Require(keys == b.KeyNames(s));
    for (const std::string& k : keys) {
      std::string va, vb;
      Require(a.Read(s, k, va));
      Require(b.Read(s, k, vb));
      Require(va == vb);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniDocument doc(bytes);
  Require(doc.Serialize() == bytes);

  // Names to try: the usual sections and the first pieces of the input itself.
  std::vector<std::string> sections = {"Songs", "Album", "songs", "Extensions"};
  std::vector<std::string> pieces;
  std::size_t pos = 0;
  while (pos < bytes.size() && pieces.size() < 12) {
    std::size_t end = bytes.find_first_of("\n=]", pos);
    if (end == std::string_view::npos) end = bytes.size();
    pieces.emplace_back(bytes.substr(pos, end - pos));
    pos = end + 1;
  }
  for (const std::string& p : pieces) sections.push_back(p);
  for (const std::string& s : sections)
    for (const std::string& k : doc.KeyNames(s)) {
      std::string v;
      Require(doc.Read(s, k, v));
      Require(v.size() <= IniDocument::kMaxValueChars);
    }

  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& section = sections[i % sections.size()];
    const std::string& key = pieces[i];
    if (i % 3 == 0) {
      doc.Delete(section, key);
    } else {
      const std::string& value = pieces[(i + 1) % pieces.size()];
      const bool valid = IniDocument::IsValidSectionName(section) && IniDocument::IsValidKeyName(key) &&
                         IniDocument::IsValidValue(value.substr(0, value.find('\0')));
      doc.Write(section, key, value);
      std::string back;
      Require(doc.Read(section, key, back) || !valid);
    }
  }
  const std::string out = doc.Serialize();
  const IniDocument again(out);
  Require(again.Serialize() == out);
  RequireSame(doc, again, sections);
  return 0;
}
