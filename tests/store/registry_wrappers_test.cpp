/*
 * Tests the wrappers that read and write registry values, using a FileRegistry stored in a
 * temporary directory. ScriviValoreRegistro creates the missing keys and reports no failure, so
 * tests read the value back to see what happened. LeggiValoreRegistro answers with text, a number
 * or the text "#NULL#" for whatever it cannot deliver. StoreRaw and RawBytes bypass the wrappers
 * to plant other types and to see the stored bytes. The handle count at the end of a test shows
 * whether each path closed its key.
 */
#include "store/registry_wrappers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/registry/file_registry.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

class RegistryWrappersTest : public ::testing::Test {
 protected:
  // Stores raw bytes with any type, the way another program would.
  void StoreRaw(const std::string& path, const std::string& name, std::uint32_t type,
                const std::string& bytes) {
    HKEY key = 0;
    ASSERT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, kAccessoChiave, &key, nullptr), ERROR_SUCCESS);
    ASSERT_EQ(reg.RegSetValueExA(key, name, type, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                 static_cast<std::uint32_t>(bytes.size())),
              ERROR_SUCCESS);
    reg.RegCloseKey(key);
  }
  // Answers "<no key>" or "<no value>" instead of failing, so a missing value can be told from an
  // empty one, which gives "".
  std::string RawBytes(const std::string& path, const std::string& name) {
    HKEY key = 0;
    if (reg.RegOpenKeyExA(HKEY_CURRENT_USER, path, kAccessoChiave, &key) != ERROR_SUCCESS) return "<no key>";
    std::uint32_t size = 0;
    std::string bytes;
    // Without a buffer the query only reports the size; the second call then fills a string of
    // that length.
    if (reg.RegQueryValueExA(key, name, nullptr, nullptr, &size) == ERROR_SUCCESS) {
      bytes.resize(size);
      reg.RegQueryValueExA(key, name, nullptr, reinterpret_cast<std::uint8_t*>(bytes.data()), &size);
    } else {
      bytes = "<no value>";
    }
    reg.RegCloseKey(key);
    return bytes;
  }

  test::TempDir dir;
  test::FaultyFileSystem fs;
  // Must stay below dir and fs: members are built in the order of declaration, and this one uses
  // both.
  FileRegistry reg{fs, dir.path()};
};

TEST_F(RegistryWrappersTest, WritingUnderAMissingPathCreatesEveryKey) {
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "A\\B\\C", "v", std::string("abc"), kTipoTesto);
  EXPECT_TRUE(
      std::holds_alternative<std::string>(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "A\\B\\C", "v")));
  EXPECT_EQ(TestoDi(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "A\\B\\C", "v")), "abc");
  EXPECT_EQ(RawBytes("A\\B\\C", "v"), "abc") << "stored as 3 bytes, without a NUL";
  EXPECT_EQ(reg.OpenHandleCount(), 0u);
}

TEST_F(RegistryWrappersTest, ReadsAnswerTextNumberOrNull) {
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "K", "empty", std::string(), kTipoTesto);
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "K", "number", std::int32_t{-5}, kTipoNumero);
  // The type argument decides what is stored, not the type of the value passed: the text "12"
  // becomes a number here, and the number 42 becomes text on the next line.
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "K", "from text", std::string("12"), kTipoNumero);
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "K", "as text", std::int32_t{42}, kTipoTesto);
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "K", "", std::string("default"), kTipoTesto);
  // Type 3 is neither text nor number, so nothing is stored, as the raw check below confirms.
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "K", "unsupported", std::string("x"), 3);
  StoreRaw("K", "with nul", REG_SZ, std::string("abc\0", 4));
  StoreRaw("K", "expand", REG_EXPAND_SZ, "x");
  StoreRaw("K", "binary", REG_BINARY, "x");
  StoreRaw("K", "multi", REG_MULTI_SZ, std::string("x\0\0", 3));
  // A stored text equal to the null marker reads the same as a missing value; callers cannot tell
  // them apart.
  StoreRaw("K", "null text", REG_SZ, "#NULL#");

  const struct {
    const char* name;
    ValoreRegistro value;
  } cases[] = {
      {"empty", std::string()},
      {"number", std::int32_t{-5}},
      {"from text", std::int32_t{12}},
      {"as text", std::string("42")},
      {"", std::string("default")},
      {"with nul", std::string("abc\0", 4)},
      {"unsupported", std::string(kValoreNullo)},
      {"expand", std::string(kValoreNullo)},
      {"binary", std::string(kValoreNullo)},
      {"multi", std::string(kValoreNullo)},
      {"missing", std::string(kValoreNullo)},
      {"null text", std::string(kValoreNullo)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "K", c.name), c.value) << c.name;
  EXPECT_EQ(RawBytes("K", "empty"), "");
  // -5 as four bytes in two's complement, lowest byte first.
  EXPECT_EQ(RawBytes("K", "number"), std::string("\xfb\xff\xff\xff", 4));
  EXPECT_EQ(RawBytes("K", "unsupported"), "<no value>");
  EXPECT_EQ(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "No\\Such\\Key", "v"),
            ValoreRegistro(std::string("#NULL#")));
  EXPECT_EQ(reg.OpenHandleCount(), 0u) << "every path closes its key";
}

TEST_F(RegistryWrappersTest, LowLevelAnswers) {
  HKEY key = 0;
  ASSERT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, "K", 0, kAccessoChiave, &key, nullptr), ERROR_SUCCESS);
  // An unknown type answers 0, which means success, yet stores nothing: the query for "x" below
  // does not find it.
  EXPECT_EQ(ImpostaValoreChiave(reg, key, "x", 7, std::string("ignored")), 0);
  EXPECT_EQ(ImpostaValoreChiave(reg, key, "n", kTipoNumero, std::string("letters")), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(ImpostaValoreChiave(reg, 999, "n", kTipoTesto, std::string("a")), ERROR_INVALID_HANDLE);
  // A recognisable start value, to see whether a failed query changes it.
  ValoreRegistro out = std::int32_t{77};
  EXPECT_EQ(InterrogaValoreChiave(reg, key, "x", out), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(out, ValoreRegistro(std::int32_t{77})) << "a failed size query leaves the value alone";
  StoreRaw("K", "bin", REG_BINARY, "zz");
  // -1 stands for a value that exists but is neither text nor number.
  EXPECT_EQ(InterrogaValoreChiave(reg, key, "bin", out), -1);
  // Two bytes fill only the low half of the number: 07 01, lowest byte first, is 0x107, with the
  // upper half zero.
  StoreRaw("K", "short number", REG_DWORD, std::string("\x07\x01", 2));
  EXPECT_EQ(InterrogaValoreChiave(reg, key, "short number", out), 0);
  EXPECT_EQ(out, ValoreRegistro(std::int32_t{0x107}));
  StoreRaw("K", "long number", REG_DWORD, std::string(8, '\x01'));
  // Eight bytes do not fit the four of a number, so the query fails instead of cutting the value.
  EXPECT_EQ(InterrogaValoreChiave(reg, key, "long number", out), ERROR_MORE_DATA);
  reg.RegCloseKey(key);
}

TEST_F(RegistryWrappersTest, CreateAnswersWhetherTheKeyExists) {
  EXPECT_TRUE(CreaChiaveRegistro(reg, HKEY_CLASSES_ROOT, ".zlt"));
  // A key that already exists is also a success.
  EXPECT_TRUE(CreaChiaveRegistro(reg, HKEY_CLASSES_ROOT, ".zlt"));
  EXPECT_FALSE(CreaChiaveRegistro(reg, 12345, "x"));
  // Set after the first two calls, so that only the creations below meet a registry that cannot
  // save its file.
  fs.fault = test::FaultyFileSystem::Fail(test::FsOp::kWriteFileAtomic, ".reg", kErrPermissionDenied);
  EXPECT_FALSE(CreaChiaveRegistro(reg, HKEY_CLASSES_ROOT, "ZLTfile"));
  // A write whose key cannot be created does nothing, silently.
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "New", "v", std::string("x"), kTipoTesto);
  EXPECT_EQ(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "New", "v"), ValoreRegistro(std::string("#NULL#")));
  EXPECT_EQ(reg.OpenHandleCount(), 0u);
}

TEST_F(RegistryWrappersTest, APathThatStartsWithTheSeparatorReachesNoKey) {
  // Creates the key without the leading separator first, so the misses below come from the path
  // and not from an absent key.
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "Software", "v", std::string("x"), kTipoTesto);
  EXPECT_FALSE(CreaChiaveRegistro(reg, HKEY_CURRENT_USER, "\\Software\\New"));
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "\\Software", "w", std::string("y"), kTipoTesto);
  EXPECT_EQ(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "\\Software", "v"),
            ValoreRegistro(std::string("#NULL#")));
  // The write to "\\Software" must not land in "Software" either.
  EXPECT_EQ(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "Software", "w"),
            ValoreRegistro(std::string("#NULL#")));
  EXPECT_EQ(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "Software\\New", "v"),
            ValoreRegistro(std::string("#NULL#")));
  EXPECT_EQ(reg.OpenHandleCount(), 0u);
}

// A registry whose keys can be read with fewer rights but not opened with 0x3F.
class NarrowRegistry : public FileRegistry {
 public:
  using FileRegistry::FileRegistry;
  std::int32_t RegOpenKeyExA(HKEY key, const std::string& subKey, std::uint32_t access,
                             HKEY* result) override {
    // The wrappers open keys with 0x3F, which includes the right to set values, so even a plain
    // read is refused here.
    if ((access & KEY_SET_VALUE) != 0) return ERROR_ACCESS_DENIED;
    return FileRegistry::RegOpenKeyExA(key, subKey, access, result);
  }
};

TEST_F(RegistryWrappersTest, AKeyThatCannotBeOpenedWithFullRightsReadsAsNull) {
  NarrowRegistry narrow(fs, dir.path());
  ScriviValoreRegistro(reg, HKEY_CURRENT_USER, "K", "v", std::string("x"), kTipoTesto);
  // The refusal looks the same to the caller as a missing key or value.
  EXPECT_EQ(LeggiValoreRegistro(narrow, HKEY_CURRENT_USER, "K", "v"), ValoreRegistro(std::string("#NULL#")));
}

}  // namespace
}  // namespace zelto
