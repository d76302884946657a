#pragma once
// One INI file held in memory with the private-profile rules the program relies on:
// - a line ends at LF, CR LF or a CR alone;
// - "[name]" starts a section; lines before the first section belong to none and are never read;
// - "name=value" is a key; names of sections and keys match without regard to letter case
//   (Windows-1252 letters); the first of two equal keys (or sections) is the one that counts;
// - a value read loses the blanks around it and a pair of matching quotes around it;
// - a new key goes after the last line of its section that is not blank, a new section at the
//   end of the file;
// - lines that are not keys (comments, blank lines, text without "=", stray bytes) and every
//   untouched line are written back byte for byte, with their own line ends.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelto {

class IniDocument {
 public:
  // The longest value a single read answers (a read through a buffer of 8192 characters).
  static constexpr std::size_t kMaxValueChars = 8191;

  IniDocument() { Parse({}); }
  explicit IniDocument(std::string_view bytes) { Parse(bytes); }

  void Parse(std::string_view bytes);
  std::string Serialize() const;

  // The value of `key` in `section`, trimmed and unquoted, cut to kMaxValueChars; false when
  // the key is not there.
  bool Read(std::string_view section, std::string_view key, std::string& value) const;
  // The names of the keys of `section` in file order, each once, spelled as in the file.
  std::vector<std::string> KeyNames(std::string_view section) const;
  // Each of those names with its value as Read answers it, in the same order.
  using KeyVisitor = std::function<void(std::string_view name, std::string_view value)>;
  void ForEachKey(std::string_view section, const KeyVisitor& visit) const;

  // Sets `key` = `value`, replacing the first such key in place or adding a new one (and the
  // section when it is missing). The value is a C text: it ends at its first NUL. Answers
  // whether the bytes of the file change.
  bool Write(std::string_view section, std::string_view key, std::string_view value);
  // Removes the first key `key` of `section`; answers whether it was there.
  bool Delete(std::string_view section, std::string_view key);

  // Whether a name can be written as a section or key and be found again under the same name,
  // and whether a value can be written without breaking the line structure.
  static bool IsValidSectionName(std::string_view name);
  static bool IsValidKeyName(std::string_view name);
  static bool IsValidValue(std::string_view value);

 private:
  enum class Eol : std::uint8_t { kNone, kLf, kCr, kCrLf };
  enum class Kind : std::uint8_t { kOther, kHeader, kKey };

  struct Line {
    std::string text;  // without its line end
    Eol eol = Eol::kNone;
    Kind kind = Kind::kOther;
    bool deleted = false;
    std::uint32_t nameBegin = 0;  // key or section name inside `text`
    std::uint32_t nameLength = 0;
    std::uint32_t valueBegin = 0;  // first character after "=" of a key line

    std::string_view Name() const { return std::string_view(text).substr(nameBegin, nameLength); }
  };

  struct Section {
    Line header;             // Kind::kOther and empty for the lines before any section
    std::vector<Line> body;  // up to the last line that is not blank; new keys are appended
    std::vector<Line> tail;  // blank lines that close the section
    std::unordered_map<std::string, std::uint32_t> keys;  // folded name -> first live key
    bool hasDuplicates = false;
    std::size_t deletedLines = 0;  // removed keys still held in `body` until a compaction
  };

  static Line MakeLine(std::string_view text, Eol eol, bool first);
  static std::string_view ValueOf(const Line& l);
  static std::string Fold(std::string_view name);
  // The same in a buffer of the calling thread, valid until its next use.
  static const std::string& FoldForLookup(std::string_view name);
  void CloseSection(Section& s);
  void AddSection(Line header);
  void Compact(Section& s);
  const Section* FindSection(std::string_view name) const;

  std::vector<Section> sections_;                                // sections_[0]: lines before any section
  std::unordered_map<std::string, std::uint32_t> sectionIndex_;  // folded name -> first section
};

}  // namespace zelto
