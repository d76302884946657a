/*
 * Checks IniDocument, an INI file held in memory that is parsed from bytes, queried and changed by
 * section and key, and turned back into bytes by Serialize. Two demands run through the tests:
 * lines that are not edited keep their exact bytes, and lookups follow fixed rules on case,
 * blanks, quotes and duplicates. Where a change is made, several tests parse the serialized result
 * again, to show that what was written can also be found. Names and values for which that would
 * fail are refused.
 */
#include "platform/profile/ini_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelto {
namespace {

using Names = std::vector<std::string>;
using namespace std::string_literals;

// The marker keeps an absent key apart from a key whose value is empty, since Read answers true
// for the latter.
std::string Value(const IniDocument& doc, const std::string& section, const std::string& key) {
  std::string v;
  return doc.Read(section, key, v) ? v : "<missing>";
}

TEST(IniDocument, UntouchedFileIsWrittenBackByteForByte) {
  // The samples mix line ends, a byte order mark, an unclosed section header, repeated sections
  // and stray bytes. The one with zero bytes needs the s suffix, as a plain literal would end at
  // the first zero.
  const std::vector<std::string> files = {
      "",
      "[Songs]\r\na=1\r\n",
      "[Songs]\na=1\nb=2",  // LF only, no final line end
      "\xEF\xBB\xBF[Songs]\r\na=1\r\n",
      "orphan=1\r\n; comment\r\n\r\n[Songs]\r\n  spaced  =  x  \r\nno equals here\r\n=nameless\r\n",
      "[S]\r\nk\0ey=1\r\nv=a\0b\r\n\xff\xfe\x01\r\r\n\r\n"s,
      "[a]\r\n[a]\r\nx=1\r\n[b\r\ny=2\r\n\r\n\r\n",
      "\n\n\r\n\r",
      "[Songs]\ra=1\rb=2\r",
      "[Songs]\r\na=1\rb=2\nc=3\r\r\n",
  };
  for (const std::string& bytes : files) {
    const IniDocument doc(bytes);
    EXPECT_EQ(doc.Serialize(), bytes);
  }
}

TEST(IniDocument, NamesMatchWithoutRegardToCaseAndValuesAreTrimmedAndUnquoted) {
  // Blanks around a value go first, then one pair of equal quotes. That is why the blank inside
  // "quoted " survives, why the unequal quotes in mixed stay, and why a single quote character is
  // kept as the value.
  const IniDocument doc(
      "[Songs]\r\n"
      "Plain=Title|Author|Album\r\n"
      "  Spaced\t=   a b  \r\n"
      "dq=\"quoted \"\r\n"
      "sq= 'single' \r\n"
      "mixed=\"a'\r\n"
      "one=\"\r\n"
      "eq=a=b\r\n"
      "empty=\r\n"
      "\xC9t\xE9=accents\r\n");
  EXPECT_EQ(Value(doc, "songs", "PLAIN"), "Title|Author|Album");
  EXPECT_EQ(Value(doc, "SONGS", "spaced"), "a b");
  EXPECT_EQ(Value(doc, "Songs", "dq"), "quoted ");
  EXPECT_EQ(Value(doc, "Songs", "sq"), "single");
  EXPECT_EQ(Value(doc, "Songs", "mixed"), "\"a'");
  EXPECT_EQ(Value(doc, "Songs", "one"), "\"");
  // The line is split at its first equals sign; later ones belong to the value.
  EXPECT_EQ(Value(doc, "Songs", "eq"), "a=b");
  EXPECT_EQ(Value(doc, "Songs", "empty"), "");
  EXPECT_EQ(Value(doc, "Songs", "\xE9T\xC9"), "accents");  // Windows-1252 letters fold too
  EXPECT_EQ(Value(doc, "Songs", "absent"), "<missing>");
  EXPECT_EQ(Value(doc, "Other", "plain"), "<missing>");
}

TEST(IniDocument, ACarriageReturnAloneEndsALine) {
  const struct {
    const char* what;
    std::string bytes;
    Names names;
  } cases[] = {
      {"CR only", "[Songs]\ra=T|A|?\rb=U|B|?\r", {"a", "b"}},
      {"CR only, no final line end", "[Songs]\ra=T|A|?\rb=U|B|?", {"a", "b"}},
      {"mixed line ends", "[Songs]\r\na=T|A|?\rb=U|B|?\nc=V|C|?\r\n", {"a", "b", "c"}},
      {"blank lines of CRs", "\r\r[Songs]\r\ra=T|A|?\r\r", {"a"}},
  };
  for (const auto& c : cases) {
    IniDocument doc(c.bytes);
    EXPECT_EQ(doc.KeyNames("Songs"), c.names) << c.what;
    EXPECT_EQ(Value(doc, "Songs", "a"), "T|A|?") << c.what;
    // A new key lands on a line of its own, after the keys that were there.
    ASSERT_TRUE(doc.Write("Songs", "new", "N|N|?")) << c.what;
    Names more = c.names;
    more.push_back("new");
    const IniDocument again(doc.Serialize());
    EXPECT_EQ(again.KeyNames("Songs"), more) << c.what;
    EXPECT_EQ(Value(again, "Songs", "new"), "N|N|?") << c.what;
  }
}

TEST(IniDocument, ASingleValueIsCutAt8191Characters) {
  const std::string big(20000, 'x');
  const IniDocument doc("[S]\r\nk=" + big + "\r\n");
  // Only the answer of Read is limited. The round trips above show that the document keeps its
  // bytes.
  EXPECT_EQ(Value(doc, "S", "k"), big.substr(0, 8191));
}

TEST(IniDocument, HandEditedLinesLoadWhatTheyCan) {
  const IniDocument doc(
      ("before=section\r\n"
       "[Songs]\r\n"
       "no equals sign\r\n"
       "=no name\r\n"
       "; a=comment\r\n"
       "ok=1\r\n"
       "nul\0name=2\r\n"
       "Ok=second\r\n"
       "val=x\0y\r\n"
       "[songs]\r\n"
       "later=3\r\n"s));
  // Left out are the line without an equals sign, the nameless one, the comment, the name with a
  // zero byte and the second spelling of ok.
  EXPECT_EQ(doc.KeyNames("Songs"), (Names{"ok", "val"}));
  EXPECT_EQ(Value(doc, "Songs", "OK"), "1");  // the first of two equal keys counts
  EXPECT_EQ(Value(doc, "Songs", "val"), "x");
  EXPECT_EQ(Value(doc, "Songs", "later"), "<missing>");  // the first of two equal sections counts
  // Keys that stand before the first section header belong to no section, and the empty name does
  // not reach them either.
  EXPECT_EQ(Value(doc, "", "before"), "<missing>");
  EXPECT_TRUE(doc.KeyNames("").empty());
}

// A walk over a section gives what its list of names followed by a read of each name gives.
TEST(IniDocument, AWalkOverASectionAnswersTheListAndEveryRead) {
  IniDocument afterDelete("[S]\r\na=1\r\nb=2\r\nA=3\r\nB=4\r\n");
  // With the first a gone, b=2, A=3 and B=4 remain. The walk must now give b and A, and still skip
  // B as a repeat of b.
  afterDelete.Delete("S", "a");
  const struct {
    const char* what;
    IniDocument doc;
  } cases[] = {
      {"trimmed and quoted values",
       IniDocument(
           "[S]\r\n  Spaced\t=   a b  \r\ndq=\"quoted \"\r\nmixed=\"a'\r\nempty=\r\n\xC9t\xE9=x\r\n")},
      {"hand-edited lines",
       IniDocument("before=section\r\n[S]\r\nno equals\r\n=no name\r\nok=1\r\nnul\0name=2\r\n"
                   "OK=second\r\nval=x\0y\r\n[s]\r\nlater=3\r\n"s)},
      {"twins, one of them deleted", afterDelete},
      {"CR line ends", IniDocument("[S]\ra=T|A|?\rb=U|B|?")},
      {"a value past the read's limit", IniDocument("[S]\r\nk=" + std::string(9000, 'x') + "\r\n")},
      {"no such section", IniDocument("[T]\r\na=1\r\n")},
  };
  for (const auto& c : cases) {
    Names names;
    std::vector<std::string> values;
    // The section is asked for in lower case here and in upper case below, so the walk has to fold
    // case as well. The views are copied so that the check does not depend on how long they stay
    // valid.
    c.doc.ForEachKey("s", [&](std::string_view name, std::string_view value) {
      names.emplace_back(name);
      values.emplace_back(value);
    });
    // This is an ASSERT because the loop below uses the position of a name to index the values.
    ASSERT_EQ(names, c.doc.KeyNames("S")) << c.what;
    for (std::size_t i = 0; i < names.size(); ++i)
      EXPECT_EQ(values[i], Value(c.doc, "S", names[i])) << c.what;
  }
}

TEST(IniDocument, DeletingTheFirstOfTwinKeysUncoversTheSecond) {
  IniDocument doc("[S]\r\na=1\r\nb=2\r\nA=3\r\n");
  // Only the first matching line is removed, not all keys of that name.
  EXPECT_TRUE(doc.Delete("s", "a"));
  EXPECT_EQ(Value(doc, "S", "a"), "3");
  EXPECT_EQ(doc.KeyNames("S"), (Names{"b", "A"}));
  EXPECT_EQ(doc.Serialize(), "[S]\r\nb=2\r\nA=3\r\n");
}

TEST(IniDocument, WritesReplaceInPlaceAndAppendNewKeysAtTheEndOfTheirSection) {
  IniDocument doc(
      "; header comment\r\n"
      "[Songs]\r\n"
      "a=old\r\n"
      "b=2\r\n"
      "\r\n"
      "[Album]\r\n"
      "x=|");
  // The value is replaced, but the spelling of the key in the file stays: the line remains a=,
  // though A was written.
  EXPECT_TRUE(doc.Write("songs", "A", "new"));
  // The new key goes after b=2 and before the blank line, so the gap between the two sections is
  // kept.
  EXPECT_TRUE(doc.Write("SONGS", "c", "3"));
  // x=| was the last line and had no line end, so it receives one before y is added.
  EXPECT_TRUE(doc.Write("Album", "y", "|"));
  EXPECT_TRUE(doc.Write("Extra", "k", "v"));
  EXPECT_EQ(doc.Serialize(),
            "; header comment\r\n"
            "[Songs]\r\n"
            "a=new\r\n"
            "b=2\r\n"
            "c=3\r\n"
            "\r\n"
            "[Album]\r\n"
            "x=|\r\n"
            "y=|\r\n"
            "[Extra]\r\n"
            "k=v\r\n");
  EXPECT_EQ(doc.KeyNames("songs"), (Names{"a", "b", "c"}));
}

TEST(IniDocument, FirstWriteCreatesTheSection) {
  IniDocument doc;
  EXPECT_TRUE(doc.Write("Songs", "song", "T|A|?"));
  EXPECT_EQ(doc.Serialize(), "[Songs]\r\nsong=T|A|?\r\n");
}

TEST(IniDocument, WriteAnswersWhetherTheFileChanges) {
  IniDocument doc("[S]\r\nk=v\r\nq = \"v\"\r\n");
  // False means here that nothing had to change, not that the write was refused.
  EXPECT_FALSE(doc.Write("S", "K", "v"));
  EXPECT_TRUE(doc.Write("S", "q", "v"));  // same value read, but the line is rewritten
  EXPECT_EQ(doc.Serialize(), "[S]\r\nk=v\r\nq=v\r\n");
  EXPECT_FALSE(doc.Delete("S", "absent"));
  EXPECT_FALSE(doc.Delete("Absent", "k"));
}

TEST(IniDocument, AValueEndsAtItsFirstNul) {
  // The bytes from the zero on are dropped at the write, in line with reading, where a value ends
  // at its first zero byte too.
  IniDocument doc;
  doc.Write("S", "k", "ab\0cd"s);
  EXPECT_EQ(doc.Serialize(), "[S]\r\nk=ab\r\n");
}

TEST(IniDocument, NamesThatCouldNotBeFoundAgainAreRefused) {
  struct Case {
    std::string name;
    bool key;
    bool section;
  };
  // The columns differ where a character has a meaning in one place only. A key a=b would be read
  // back as a with the value b=v, while a section may contain the sign; a]b would end a section
  // name early but does no harm in a key.
  const std::vector<Case> cases = {
      {"song", true, true},   {"", false, false},     {" lead", false, false}, {"trail ", false, false},
      {"a=b", false, true},   {"[x", false, true},    {";x", false, true},     {"a]b", true, false},
      {"a\nb", false, false}, {"a\rb", false, false}, {"a\0b"s, false, false}, {"?", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniDocument::IsValidKeyName(c.name), c.key) << c.name;
    EXPECT_EQ(IniDocument::IsValidSectionName(c.name), c.section) << c.name;
    // Each case starts from a fresh document, because Write also answers false for an unchanged
    // value. Here false can only mean that the name was refused.
    IniDocument doc("[S]\r\n");
    EXPECT_EQ(doc.Write("S", c.name, "v"), c.key) << c.name;
  }
  EXPECT_FALSE(IniDocument::IsValidValue("a\nb"));
  EXPECT_FALSE(IniDocument::IsValidValue("a\rb|c"));  // a CR alone ends a line too
  EXPECT_TRUE(IniDocument::IsValidValue("a b|c"));
}

TEST(IniDocument, ManyDeletionsKeepOrderAndLookups) {
  IniDocument doc;
  for (int i = 0; i < 500; ++i) doc.Write("S", "k" + std::to_string(i), std::to_string(i));
  for (int i = 0; i < 500; i += 2) ASSERT_TRUE(doc.Delete("S", "k" + std::to_string(i)));
  doc.Write("S", "new", "n");
  const Names names = doc.KeyNames("S");
  ASSERT_EQ(names.size(), 251u);
  EXPECT_EQ(names.front(), "k1");
  // The 250 odd numbers remain in order, so position i holds k(2i+1), and position 249 holds k499.
  // The key added last makes 251.
  EXPECT_EQ(names[249], "k499");
  EXPECT_EQ(names.back(), "new");
  EXPECT_EQ(Value(doc, "S", "k301"), "301");
  EXPECT_EQ(Value(doc, "S", "k300"), "<missing>");
  EXPECT_EQ(IniDocument(doc.Serialize()).KeyNames("S"), names);
}

TEST(IniDocument, TheKeyListIsNeverCut) {
  IniDocument doc;
  // The names add up to more than 390000 characters, far past the 8191 at which a single value is
  // cut. No such limit may apply to the list.
  for (int i = 0; i < 30000; ++i) doc.Write("Songs", "song number " + std::to_string(i), "t|a|?");
  const Names names = IniDocument(doc.Serialize()).KeyNames("songs");
  ASSERT_EQ(names.size(), 30000u);
  EXPECT_EQ(names.back(), "song number 29999");
}

}  // namespace
}  // namespace zelto
