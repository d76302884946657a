/*
 * Checks the text form of a registry tree in both directions: formatting a tree, parsing text, and
 * formatting the parsed tree again. A parse result carries a status and a tree side by side, and
 * the tree holds whatever could be read even when the status is a failure. The tests therefore
 * look at the two separately: some only ask whether text is accepted, others compare the salvaged
 * tree with the text it should produce.
 */
#include "platform/registry/registry_store_format.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/registry/registry.h"

namespace zelto {
namespace {

// Builds a tree with the awkward cases of the format: an empty key, an unnamed value, embedded
// nuls, and names containing the format's own quotes, brackets and percent signs. The created flag
// is required by SubkeyFor but not used here.
RegistryKey SampleTree() {
  RegistryKey root;
  bool created = false;
  root.SetValue("", REG_SZ, "root default");
  RegistryKey& software = root.SubkeyFor("Software", created);
  RegistryKey& player = software.SubkeyFor("Orvanta", created).SubkeyFor("Zelto Player", created);
  player.SubkeyFor("Empty key", created);
  RegistryKey& colori = player.SubkeyFor("Colori", created);
  colori.SetValue("Testo", REG_SZ, "8421376");
  colori.SetValue("Compensazione", REG_DWORD, std::string("\x05\x00\x00\x00", 4));
  // Nine bytes covering nul, line breaks, the quote and escape characters, and values from 0x7F
  // up. The explicit length is needed because the first byte is nul.
  colori.SetValue("odd \"name\" 100%]", REG_BINARY, std::string("\0\r\n\"%]\x7f\x80\xff", 9));
  colori.SetValue("with nul", REG_SZ, std::string("abc\0", 4));
  colori.SetValue("multi", REG_MULTI_SZ, std::string("a\0b\0\0", 5));
  // The largest type that fits 32 bits, 4294967295, together with empty data. One more is refused
  // in the damaged-text test.
  colori.SetValue("big type", 0xFFFFFFFFu, "");
  software.SubkeyFor("Caf\xe9 [x]", created).SetValue("n", REG_EXPAND_SZ, "%HOME%");
  return root;
}

TEST(RegistryStoreFormat, RoundTripKeepsEveryByteTypeAndEmptyKey) {
  const RegistryKey tree = SampleTree();
  const std::string text = FormatRegistryStore(tree);
  auto parsed = ParseRegistryStore(text);
  ASSERT_TRUE(parsed.ok()) << parsed.status.message;
  EXPECT_EQ(parsed.value, tree);
  // Formatting the parsed tree must give the same text, so loading and saving does not alter a
  // store.
  EXPECT_EQ(FormatRegistryStore(parsed.value), text);
}

TEST(RegistryStoreFormat, WritesReadableLines) {
  RegistryKey root;
  bool created = false;
  RegistryKey& key = root.SubkeyFor("Software", created).SubkeyFor("Zelto Player", created);
  key.SetValue("Testo", REG_SZ, "8421376");
  key.SetValue("N", REG_DWORD, std::string("\x05\x00\x00\x00", 4));
  // Every key gets a line with its full path, even the root and keys without values. Types are
  // written as numbers, and bytes such as 5 and nul become escapes like %05 and %00.
  EXPECT_EQ(FormatRegistryStore(root),
            "ZELTO-REGISTRY 1\n"
            "[]\n"
            "[Software]\n"
            "[Software\\Zelto Player]\n"
            "\"Testo\"=1:\"8421376\"\n"
            "\"N\"=4:\"%05%00%00%00\"\n"
            "END\n");
}

TEST(RegistryStoreFormat, AcceptsCrLfAndLowerCaseEscapes) {
  auto parsed = ParseRegistryStore("ZELTO-REGISTRY 1\r\n[A\\B]\r\n\"v\"=3:\"%0a%ff\"\r\nEND\r\n");
  ASSERT_TRUE(parsed.ok()) << parsed.status.message;
  // No line names A alone; the line for A\B must create both keys. The lookup uses lower case on
  // purpose.
  const RegistryKey* b = parsed.value.FindPath({"a", "b"});
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->FindValue("V"), nullptr);
  EXPECT_EQ(b->FindValue("V")->data, "\n\xff");
}

// Each case differs from valid text by one defect. For example, 4294967296 is one above the 32-bit
// maximum, and "%0" is followed by the closing quote where a second hex digit is due.
TEST(RegistryStoreFormat, RefusesDamagedText) {
  const std::string head = "ZELTO-REGISTRY 1\n[K]\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"other file", "hello\n"},
      {"no end line", head + "\"a\"=1:\"x\"\n"},
      {"cut in a line", head + "\"a\"=1:\"x"},
      {"text after the end", head + "END\n[K]\n"},
      {"value before any key", "ZELTO-REGISTRY 1\n\"a\"=1:\"x\"\nEND\n"},
      {"bad escape", head + "\"a\"=1:\"%G0\"\nEND\n"},
      {"escape cut short", head + "\"a\"=1:\"%0\"\nEND\n"},
      {"type too large", head + "\"a\"=4294967296:\"\"\nEND\n"},
      {"type missing", head + "\"a\"=:\"\"\nEND\n"},
      {"quote inside data", head + "\"a\"=1:\"x\"y\"\nEND\n"},
      {"no quotes", head + "a=1:x\nEND\n"},
      {"empty key name", "ZELTO-REGISTRY 1\n[A\\\\B]\nEND\n"},
      {"key name too long", "ZELTO-REGISTRY 1\n[" + std::string(256, 'k') + "]\nEND\n"},
      {"unclosed key line", "ZELTO-REGISTRY 1\n[A\nEND\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseRegistryStore(c.text).ok()) << c.what;
}

TEST(RegistryStoreFormat, DamageKeepsEveryKeyAndValueThatCanBeRead) {
  const std::string sig = "ZELTO-REGISTRY 1\n";
  const std::string good = "[K]\n\"a\"=1:\"one\"\n";
  const std::string kept = sig + "[]\n" + good + "END\n";  // the tree read, as written again
  // The whole field is the expected status and tree is the salvaged result. A complete value line
  // counts even if the text stops right after it, but a value below an unreadable key line is
  // dropped, since putting it into the previous key would be wrong. A key line with one bad name
  // creates nothing, not even its valid first part X.
  const struct {
    const char* what;
    std::string text;
    bool whole;
    std::string tree;
  } cases[] = {
      {"blank lines after the end", sig + good + "END\n\n \r\n\t\n", true, kept},
      {"no end line", sig + good, false, kept},
      {"cut in a line", sig + good + "\"b\"=1:\"tw", false, kept},
      {"cut after a whole line", sig + good + "\"b\"=1:\"two\"", false,
       sig + "[]\n[K]\n\"a\"=1:\"one\"\n\"b\"=1:\"two\"\nEND\n"},
      {"a bad line among good ones", sig + "[K]\ngarbage\n\"a\"=1:\"one\"\nEND\n", false, kept},
      {"values below a bad key line", sig + good + "[bad\n\"lost\"=1:\"x\"\nEND\n", false, kept},
      {"a bad key line creates no key", sig + good + "[X\\" + std::string(300, 'k') + "]\nEND\n", false,
       kept},
      {"text after the end", sig + "[K]\nEND\n\"a\"=1:\"one\"\n", false, kept},
      {"a damaged first line", "ZELTO-REGISTRY 9\n" + good + "END\n", false, kept},
      {"the first line lost", good + "END\n", false, kept},
      {"empty file", "", false, sig + "[]\nEND\n"},
  };
  for (const auto& c : cases) {
    const Result<RegistryKey> parsed = ParseRegistryStore(c.text);
    EXPECT_EQ(parsed.ok(), c.whole) << c.what;
    // Comparing formatted text checks keys, values and their order at once.
    EXPECT_EQ(FormatRegistryStore(parsed.value), c.tree) << c.what;
  }
}

TEST(RegistryStoreFormat, RefusesKeysDeeperThanTheLimit) {
  std::string path = "k";
  // Starting at 1 gives exactly kMaxKeyDepth names: a limit of 4 would build k\k\k\k. That depth
  // is accepted and one name more is refused.
  for (std::size_t i = 1; i < kMaxKeyDepth; ++i) path += "\\k";
  EXPECT_TRUE(ParseRegistryStore("ZELTO-REGISTRY 1\n[" + path + "]\nEND\n").ok());
  EXPECT_FALSE(ParseRegistryStore("ZELTO-REGISTRY 1\n[" + path + "\\k]\nEND\n").ok());
}

TEST(RegistryStoreFormat, LaterDuplicateValueWins) {
  auto parsed = ParseRegistryStore("ZELTO-REGISTRY 1\n[K]\n\"a\"=1:\"old\"\n[k]\n\"A\"=1:\"new\"\nEND\n");
  ASSERT_TRUE(parsed.ok());
  // [K] and [k] must merge into one key, and "a" and "A" into one value that holds the later data.
  ASSERT_EQ(parsed.value.subkeys.size(), 1u);
  ASSERT_EQ(parsed.value.subkeys[0].values.size(), 1u);
  EXPECT_EQ(parsed.value.subkeys[0].values[0].data, "new");
}

}  // namespace
}  // namespace zelto
