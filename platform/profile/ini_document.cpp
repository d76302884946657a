/*
 * Splits the bytes of an INI file into sections of classified lines, answers lookups and edits on
 * them, and joins the lines back into bytes. Parse builds two levels of index: folded section name
 * to position in sections_, and folded key name to position in that section's body. Reads go
 * through both and cut the value out of the line's text when asked; Write and Delete change lines
 * and indexes together. Because the indexes hold positions, a deleted line stays in place, marked,
 * until Compact drops it and rebuilds the key index.
 */
#include "platform/profile/ini_document.h"

#include <algorithm>

#include "platform/text/ansi.h"
#include "platform/text/name_fold.h"

namespace zelto {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Tested byte by byte: a search for any of a set of bytes costs a scan of the set per byte.
bool IsLineBreakOrNul(char c) { return c == '\r' || c == '\n' || c == '\0'; }

// An empty line counts as blank too, since all_of holds for an empty range.
bool IsBlankLine(std::string_view s) { return std::all_of(s.begin(), s.end(), IsBlank); }

// A value as the caller of a write gives it: a C text, so it ends at its first NUL.
std::string_view AsCText(std::string_view s) { return s.substr(0, s.find('\0')); }

std::string KeyLine(std::string_view name, std::string_view value) {
  std::string line;
  line.reserve(name.size() + 1 + value.size());
  line.append(name).append(1, '=').append(value);
  return line;
}

std::uint32_t U32(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

std::string IniDocument::Fold(std::string_view name) { return FoldName(name); }

// The reference is to one buffer per thread, so the next call on that thread overwrites the
// result. Use up one folded name before folding the next, as Read and Write do with the section
// and then the key.
const std::string& IniDocument::FoldForLookup(std::string_view name) {
  thread_local std::string folded;
  FoldNameInto(name, folded);
  return folded;
}

// Offsets count from the start of the untouched text, so the line can be written back as it came:
// " key = v" gives nameBegin 1, nameLength 3 and valueBegin 6.
IniDocument::Line IniDocument::MakeLine(std::string_view text, Eol eol, bool first) {
  Line line;
  line.text.assign(text);
  line.eol = eol;
  std::size_t s = 0;
  // A file saved by an editor that marks UTF-8 still has its first section.
  if (first && text.substr(0, kUtf8Bom.size()) == kUtf8Bom) s = kUtf8Bom.size();
  while (s < text.size() && IsBlank(text[s])) ++s;
  if (s >= text.size() || text[s] == ';') return line;
  if (text[s] == '[') {
    const std::size_t close = text.find(']', s + 1);
    // Without a "]" the name runs to the end of the line. Text after the "]" stays in the line but
    // is not part of the name.
    const std::size_t end = close == std::string_view::npos ? text.size() : close;
    std::size_t b = s + 1, e = end;
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    line.kind = Kind::kHeader;
    line.nameBegin = U32(b);
    line.nameLength = U32(e - b);
    return line;
  }
  // The first "=" splits the line, so "a=b=c" is the key a with the value b=c.
  const std::size_t eq = text.find('=', s);
  if (eq == std::string_view::npos) return line;
  std::size_t e = eq;
  while (e > s && IsBlank(text[e - 1])) --e;
  // A line without a name, or with a NUL in it, could not be listed as a name: not a key.
  if (e == s || text.substr(s, e - s).find('\0') != std::string_view::npos) return line;
  line.kind = Kind::kKey;
  line.nameBegin = U32(s);
  line.nameLength = U32(e - s);
  line.valueBegin = U32(eq + 1);
  return line;
}

// Moves the run of blank lines at the end of the body into the tail, so that a key appended later
// lands before the gap that separates two sections. With the body "a=1", "", "" k stops at 1 and
// two lines move; blank lines between keys stay where they are.
void IniDocument::CloseSection(Section& s) {
  std::size_t k = s.body.size();
  while (k > 0 && s.body[k - 1].kind == Kind::kOther && IsBlankLine(s.body[k - 1].text)) --k;
  s.tail.insert(s.tail.begin(), std::make_move_iterator(s.body.begin() + static_cast<std::ptrdiff_t>(k)),
                std::make_move_iterator(s.body.end()));
  s.body.resize(k);
}

void IniDocument::AddSection(Line header) {
  const std::string folded = Fold(header.Name());
  // The index is taken before the push, so it is the position the new section gets. For a repeated
  // name try_emplace keeps the first position; the later section is still written back but no
  // lookup reaches it.
  sectionIndex_.try_emplace(folded, U32(sections_.size()));
  Section s;
  s.header = std::move(header);
  sections_.push_back(std::move(s));
}

void IniDocument::Parse(std::string_view bytes) {
  sections_.clear();
  sectionIndex_.clear();
  // Section 0 exists even for empty input and is not in sectionIndex_, so lookups miss it and
  // sections_.back() is valid below.
  sections_.emplace_back();
  std::size_t pos = 0;
  bool first = true;
  // The next CR and the next LF, each found by its own scan: a test of every byte against both
  // would cost the parse of a large index more than all the rest.
  std::size_t nextCr = bytes.find('\r'), nextLf = bytes.find('\n');
  while (pos < bytes.size()) {
    // A line ends at LF, at CR LF, or at a CR alone (as old editors saved them).
    if (nextCr < pos) nextCr = bytes.find('\r', pos);
    // A position is searched again only once pos has passed it. When a byte no longer occurs its
    // position is npos, which is not below pos, so the rest is not scanned again for it.
    if (nextLf < pos) nextLf = bytes.find('\n', pos);
    const std::size_t end = std::min(nextCr, nextLf);
    std::string_view text;
    Eol eol = Eol::kNone;
    if (end == std::string_view::npos) {
      text = bytes.substr(pos);
      pos = bytes.size();
    } else {
      text = bytes.substr(pos, end - pos);
      pos = end + 1;
      if (bytes[end] == '\n') {
        eol = Eol::kLf;
      } else if (pos < bytes.size() && bytes[pos] == '\n') {
        // For "a\r\nb" the CR is at 1, pos becomes 2 and finds the LF there, and the next line
        // starts at 3. Without this step the LF would end an extra empty line.
        eol = Eol::kCrLf;
        ++pos;
      } else {
        eol = Eol::kCr;
      }
    }
    Line line = MakeLine(text, eol, first);
    first = false;
    if (line.kind == Kind::kHeader) {
      CloseSection(sections_.back());
      AddSection(std::move(line));
      continue;
    }
    Section& sec = sections_.back();
    if (line.kind == Kind::kKey) {
      if (sections_.size() == 1) {
        line.kind = Kind::kOther;  // keys before any section belong to none
      } else if (!sec.keys.try_emplace(Fold(line.Name()), U32(sec.body.size())).second) {
        // The twin stays in the body as a key line but not in the index, which tells ForEachKey to
        // filter and Delete to look for a successor.
        sec.hasDuplicates = true;
      }
    }
    sec.body.push_back(std::move(line));
  }
  CloseSection(sections_.back());
}

std::string IniDocument::Serialize() const {
  std::size_t total = 0;
  for (const Section& s : sections_) {
    // Two bytes is the longest line end, so the total is an upper bound and the output does not
    // grow while it is filled.
    total += s.header.text.size() + 2;
    for (const Line& l : s.body) total += l.text.size() + 2;
    for (const Line& l : s.tail) total += l.text.size() + 2;
  }
  std::string out;
  out.reserve(total);
  bool open = false;  // the last line written has no line end yet
  auto emit = [&](const Line& l) {
    if (l.deleted) return;
    if (open) out += "\r\n";  // only a line that was last in the file lacks one
    out += l.text;
    open = l.eol == Eol::kNone;
    if (l.eol == Eol::kLf) out += '\n';
    if (l.eol == Eol::kCr) out += '\r';
    if (l.eol == Eol::kCrLf) out += "\r\n";
  };
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    // Section 0 has no real header. Emitting its empty line, which has no line end, would put a
    // stray CR LF at the top of the output.
    if (i > 0) emit(s.header);
    for (const Line& l : s.body) emit(l);
    for (const Line& l : s.tail) emit(l);
  }
  return out;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  const auto it = sectionIndex_.find(FoldForLookup(name));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

// Blanks go first, then one pair of quotes, so blanks inside the quotes survive: the text ' "a " '
// reads as "a" and a blank. A lone quote character is left alone by the size test. The length
// limit applies after the quotes are gone.
std::string_view IniDocument::ValueOf(const Line& l) {
  std::string_view v = Trim(AsCText(std::string_view(l.text).substr(l.valueBegin)));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v.remove_prefix(1);
    v.remove_suffix(1);
  }
  return v.substr(0, kMaxValueChars);
}

// On false the value is left untouched.
bool IniDocument::Read(std::string_view section, std::string_view key, std::string& value) const {
  const Section* sec = FindSection(section);
  if (!sec) return false;
  const auto it = sec->keys.find(FoldForLookup(key));
  if (it == sec->keys.end()) return false;
  value.assign(ValueOf(sec->body[it->second]));
  return true;
}

// The visitor gets views into the stored lines and runs inside the loop over them, so it must not
// change this document and must copy what it wants to keep.
void IniDocument::ForEachKey(std::string_view section, const KeyVisitor& visit) const {
  const Section* sec = FindSection(section);
  if (!sec) return;
  for (std::size_t i = 0; i < sec->body.size(); ++i) {
    const Line& l = sec->body[i];
    if (l.kind != Kind::kKey || l.deleted) continue;
    // Names are folded and looked up only in sections that have had twins; elsewhere each live key
    // line is the indexed one.
    if (sec->hasDuplicates) {
      const auto it = sec->keys.find(FoldForLookup(l.Name()));
      if (it == sec->keys.end() || it->second != i) continue;  // a later twin of a key
    }
    visit(l.Name(), ValueOf(l));
  }
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  ForEachKey(section, [&names](std::string_view name, std::string_view) { names.emplace_back(name); });
  return names;
}

bool IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
  value = AsCText(value);
  if (!IsValidSectionName(section) || !IsValidKeyName(key) || !IsValidValue(value)) return false;
  auto sit = sectionIndex_.find(FoldForLookup(section));
  if (sit == sectionIndex_.end()) {
    Line header;
    header.text.reserve(section.size() + 2);
    header.text += '[';
    header.text += section;
    header.text += ']';
    header.eol = Eol::kCrLf;
    header.kind = Kind::kHeader;
    header.nameBegin = 1;
    header.nameLength = U32(section.size());
    AddSection(std::move(header));
    sit = sectionIndex_.find(FoldForLookup(section));
  }
  // Taken after AddSection, because the push there can move the sections in memory.
  Section& sec = sections_[sit->second];
  const std::string& folded = FoldForLookup(key);
  const auto kit = sec.keys.find(folded);
  if (kit != sec.keys.end()) {
    Line& l = sec.body[kit->second];
    // The line becomes its name, "=" and the value: unchanged when it already is just that.
    if (l.nameBegin == 0 && l.valueBegin == l.nameLength + 1 &&
        std::string_view(l.text).substr(l.valueBegin) == value)
      return false;
    // KeyLine builds a new string before the assignment, so the name it reads from the old text is
    // still intact. The name's length does not change, only its start, now 0.
    l.text = KeyLine(l.Name(), value);
    l.nameBegin = 0;
    l.valueBegin = l.nameLength + 1;
    return true;
  }
  Line l;
  l.text = KeyLine(key, value);
  l.eol = Eol::kCrLf;
  l.kind = Kind::kKey;
  l.nameLength = U32(key.size());
  l.valueBegin = U32(key.size() + 1);
  // The index must be taken before the push. The folded name is still valid here because nothing
  // since has reused the lookup buffer.
  sec.keys.emplace(folded, U32(sec.body.size()));
  sec.body.push_back(std::move(l));
  return true;
}

bool IniDocument::Delete(std::string_view section, std::string_view key) {
  const auto sit = sectionIndex_.find(FoldForLookup(section));
  if (sit == sectionIndex_.end()) return false;
  Section& sec = sections_[sit->second];
  const std::string folded = Fold(key);
  const auto kit = sec.keys.find(folded);
  if (kit == sec.keys.end()) return false;
  const std::size_t at = kit->second;
  // Erasing the line here would shift the ones after it and make their positions in the key index
  // wrong.
  sec.body[at].deleted = true;
  ++sec.deletedLines;
  if (sec.hasDuplicates) {
    // The next equal key, hidden until now, becomes the one that counts.
    for (std::size_t j = at + 1; j < sec.body.size(); ++j) {
      const Line& l = sec.body[j];
      if (l.kind == Kind::kKey && !l.deleted && Fold(l.Name()) == folded) {
        // With "a=1" at 0 and "A=2" at 1, deleting "a" moves the entry to 1, and the next read
        // answers 2.
        kit->second = U32(j);
        return true;
      }
    }
  }
  sec.keys.erase(kit);
  // At 33 deleted lines a body of 65 is compacted (66 > 65) and one of 66 is not. Both conditions
  // keep the cost of a rebuild rare compared with the deletions.
  if (sec.deletedLines > 32 && sec.deletedLines * 2 > sec.body.size()) Compact(sec);
  return true;
}

// Every position may shift, so the key index is rebuilt from nothing, in file order so that the
// first of equal keys wins again. Iterators into the old index do not survive this.
void IniDocument::Compact(Section& sec) {
  std::erase_if(sec.body, [](const Line& l) { return l.deleted; });
  sec.deletedLines = 0;
  sec.keys.clear();
  sec.hasDuplicates = false;
  for (std::size_t i = 0; i < sec.body.size(); ++i) {
    const Line& l = sec.body[i];
    if (l.kind == Kind::kKey && !sec.keys.try_emplace(Fold(l.Name()), U32(i)).second)
      sec.hasDuplicates = true;
  }
}

// Outer blanks would be trimmed when the file is parsed again, and a "]" would end the name early.
bool IniDocument::IsValidSectionName(std::string_view name) {
  return !name.empty() && Trim(name).size() == name.size() &&
         std::none_of(name.begin(), name.end(), [](char c) { return c == ']' || IsLineBreakOrNul(c); });
}

// A leading "[" or ";" would turn the line into a header or a comment on the next parse, and a "="
// would cut the name short.
bool IniDocument::IsValidKeyName(std::string_view name) {
  return !name.empty() && Trim(name).size() == name.size() && name.front() != '[' && name.front() != ';' &&
         std::none_of(name.begin(), name.end(), [](char c) { return c == '=' || IsLineBreakOrNul(c); });
}

bool IniDocument::IsValidValue(std::string_view value) {
  return value.find('\r') == std::string_view::npos && value.find('\n') == std::string_view::npos;
}

}  // namespace zelto
