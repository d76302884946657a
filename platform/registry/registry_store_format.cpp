/*
 * Turns a tree of registry keys into lines of text and back. Writing goes depth first, putting a
 * key's line and values before its subkeys and growing one shared path string of escaped names.
 * Reading keeps a pointer to the key opened last and stores value lines into it. The first fault
 * is remembered while reading goes on, so the tree and the failure are returned together. Both
 * directions rest on the escaping, which keeps quotes, closing brackets and line breaks out of
 * names and data.
 */
#include "platform/registry/registry_store_format.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/registry/registry.h"

namespace zelto {

namespace {

constexpr std::string_view kEndLine = "END";
constexpr char kHex[] = "0123456789ABCDEF";

// A backslash is not escaped, so a key name holding one would read back as two names;
// IsValidKeyPath refuses such names beforehand.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c > 0x7E || c == '"' || c == '%' || c == ']'; }

void AppendEscaped(std::string& out, std::string_view bytes) {
  // Bytes are taken as unsigned, since a negative char would give an index outside kHex. Byte 0x05
  // splits into 0 and 5 and becomes "%05".
  for (unsigned char c : bytes) {
    if (NeedsEscape(c)) {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Decodes "%XX" sequences; any other byte stands for itself.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // Two characters must follow the percent sign. "%4" fails because 0 + 2 reaches its size of 2,
    // while "%41" passes and gives 4 * 16 + 1 = 65, the letter A.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = HexDigit(text[i + 1]);
    const int lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return out;
}

// `path` is the escaped path of `key` and is the same again on return. The root comes with an
// empty path, which gives the line "[]"; its own name is not written.
void FormatKey(std::string& out, const RegistryKey& key, std::string& path) {
  out.push_back('[');
  out += path;
  out += "]\n";
  for (const RegistryValue& v : key.values) {
    out.push_back('"');
    AppendEscaped(out, v.name);
    out += "\"=";
    out += std::to_string(v.type);
    out += ":\"";
    AppendEscaped(out, v.data);
    out += "\"\n";
  }
  for (const RegistryKey& sub : key.subkeys) {
    // The old length is kept so that the sibling after this one starts from the parent's path:
    // "Software" grows to "Software\A" and is cut back to 8 characters.
    const std::size_t keep = path.size();
    if (!path.empty()) path.push_back('\\');
    AppendEscaped(path, sub.name);
    FormatKey(out, sub, path);
    path.resize(keep);
  }
}

// One value line: "name"=type:"data".
bool ParseValueLine(std::string_view line, RegistryValue& value) {
  if (line.size() < 2 || line.front() != '"') return false;
  // The next quote must end the name, because a quote within it is written as "%22".
  const std::size_t nameEnd = line.find('"', 1);
  if (nameEnd == std::string_view::npos) return false;
  auto name = Unescape(line.substr(1, nameEnd - 1));
  if (!name || name->size() > kMaxValueNameLength) return false;
  std::size_t i = nameEnd + 1;
  if (i >= line.size() || line[i] != '=') return false;
  ++i;
  std::uint64_t type = 0;
  const std::size_t digitsStart = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    type = type * 10 + static_cast<std::uint64_t>(line[i] - '0');
    // Checking after each digit keeps the number far from overflowing 64 bits; 4294967296 is the
    // first value refused.
    if (type > 0xFFFFFFFFull) return false;
    ++i;
  }
  // At least one digit is required, and the limit of ten also refuses long runs of leading zeros.
  if (i == digitsStart || i - digitsStart > 10) return false;
  if (i + 1 >= line.size() || line[i] != ':' || line[i + 1] != '"') return false;
  i += 2;
  // The second test keeps the opening quote of the data from passing as the closing one. In
  // `"a"=1:"` the data would start at 7 but the last quote is at 6, so the line is refused;
  // `"a"=1:""` is valid empty data.
  if (line.back() != '"' || line.size() - 1 < i) return false;
  std::string_view body = line.substr(i, line.size() - 1 - i);
  if (body.find('"') != std::string_view::npos) return false;
  auto data = Unescape(body);
  if (!data) return false;
  value = RegistryValue{std::move(*name), static_cast<std::uint32_t>(type), std::move(*data)};
  return true;
}

// One key line: [name\name\...]; "[]" is the root. Returns the key, created when missing; a line
// that is not a whole key path creates nothing.
RegistryKey* ParseKeyLine(std::string_view line, RegistryKey& root) {
  if (line.size() < 2 || line.front() != '[' || line.back() != ']') return nullptr;
  std::string_view inner = line.substr(1, line.size() - 2);
  std::vector<std::string> names;
  // "[]" skips the loop and yields the root. A trailing or doubled separator leaves an empty name,
  // which is refused here, unlike in SplitKeyPath.
  for (std::size_t start = 0; !inner.empty();) {
    std::size_t end = inner.find('\\', start);
    if (end == std::string_view::npos) end = inner.size();
    auto name = Unescape(inner.substr(start, end - start));
    // The backslash test is made after decoding, so "%5C" cannot bring in a name that no key path
    // could reach.
    if (!name || name->empty() || name->size() > kMaxKeyNameLength || name->find('\\') != std::string::npos)
      return nullptr;
    if (names.size() == kMaxKeyDepth) return nullptr;
    names.push_back(std::move(*name));
    if (end == inner.size()) break;
    start = end + 1;
  }
  RegistryKey* key = &root;
  for (const std::string& name : names) {
    bool created = false;
    key = &key->SubkeyFor(name, created);
  }
  return key;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

}  // namespace

std::string FormatRegistryStore(const RegistryKey& root) {
  std::string out(kRegistryStoreSignature);
  out.push_back('\n');
  std::string path;
  FormatKey(out, root, path);
  out += kEndLine;
  out.push_back('\n');
  return out;
}

Result<RegistryKey> ParseRegistryStore(std::string_view bytes) {
  RegistryKey root;
  // Adding keys can move others in memory, so this pointer is good only until the next key line,
  // which replaces it. Value lines change only the values of the key and leave it valid.
  RegistryKey* current = nullptr;
  bool ended = false;
  std::size_t lineNo = 0;
  std::size_t pos = 0;
  Status damage;
  // Only the first damage is kept; later notes change nothing.
  const auto note = [&](const char* what) {
    if (damage.ok()) damage = Status::Fail(kErrInvalidData, "line " + std::to_string(lineNo) + ": " + what);
  };
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    ++lineNo;
    if (end == std::string_view::npos) {
      // A file cut short: its last line still counts when it is whole.
      note("line without an end");
      end = bytes.size();
    }
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1) {
      // A wrong first line is noted and then read like any other, so a file that lacks just its
      // signature still yields its keys.
      if (line == kRegistryStoreSignature) continue;
      note("not a registry store");
    }
    if (ended) {
      // An editor's blank line after the end is harmless; any other text is damage, but
      // whatever it holds that reads as keys and values is kept.
      if (IsBlankLine(line)) continue;
      note("text after the end line");
    }
    if (line == kEndLine) {
      ended = true;
      continue;
    }
    if (!line.empty() && line.front() == '[') {
      // A key line opens (or reopens) the key that the value lines below it belong to; the
      // values below a damaged key line belong to no known key and are passed over.
      current = ParseKeyLine(line, root);
      if (!current) note("bad key line");
      continue;
    }
    RegistryValue value;
    // Blank lines before the end line arrive here too and count as damage.
    if (!current || !ParseValueLine(line, value)) {
      note("bad value line");
      continue;
    }
    // A name that occurs twice under one key keeps the later type and data, and this is not noted
    // as damage.
    current->SetValue(value.name, value.type, std::move(value.data));
  }
  if (lineNo == 0) note("empty registry store");
  if (!ended) note("registry store cut short");
  return {std::move(root), std::move(damage)};
}

}  // namespace zelto
