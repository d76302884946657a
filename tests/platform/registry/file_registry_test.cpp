/*
 * Drives the file-backed registry through its Reg* calls and then checks result codes, values read
 * back and the files left on disk. The fixture's Set and Get wrap the create-or-open, use, close
 * sequence, so tests that are not about handles stay short. A second or third FileRegistry on the
 * same directory shows that data came from the store file and not from one instance's memory.
 * Faults are assigned to the shared file system partway through a test and stay in place
 * afterwards, so the setup steps must come before the assignment.
 */
#include "platform/registry/file_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

using test::FaultyFileSystem;
using test::FsOp;
using test::TempDir;

// The low six access bits are all set, for tests where rights play no part. The access test passes
// single rights instead.
constexpr std::uint32_t kAll = 0x3F;

// The outcome of Get. The code starts at -1, which is not ERROR_SUCCESS, so a Read that was never
// filled in cannot pass as a success.
struct Read {
  std::int32_t code = -1;
  std::uint32_t type = 0;
  std::string data;
};

class FileRegistryTest : public ::testing::Test {
 protected:
  // Creates the key when it is missing and returns the first error, so a failure may come from
  // either the create or the set. The length passed is data.size(), with no terminating nul added:
  // "abc" is stored as 3 bytes.
  std::int32_t Set(FileRegistry& reg, const std::string& path, const std::string& name, std::uint32_t type,
                   const std::string& data) {
    HKEY key = 0;
    std::int32_t r = reg.RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, kAll, &key, nullptr);
    if (r != ERROR_SUCCESS) return r;
    r = reg.RegSetValueExA(key, name, type, reinterpret_cast<const std::uint8_t*>(data.data()),
                           static_cast<std::uint32_t>(data.size()));
    reg.RegCloseKey(key);
    return r;
  }

  // Opens without creating. A missing key and a missing value both come back as
  // ERROR_FILE_NOT_FOUND, so the code alone does not tell them apart.
  Read Get(FileRegistry& reg, const std::string& path, const std::string& name,
           HKEY root = HKEY_CURRENT_USER) {
    Read out;
    HKEY key = 0;
    out.code = reg.RegOpenKeyExA(root, path, kAll, &key);
    if (out.code != ERROR_SUCCESS) return out;
    std::uint32_t size = 0;
    // With a null buffer this call fetches the type and the size, which the second call needs for
    // its buffer.
    out.code = reg.RegQueryValueExA(key, name, &out.type, nullptr, &size);
    if (out.code == ERROR_SUCCESS) {
      // Even for an empty value data() is not null, so the next call still reads data and does not
      // turn into another size query.
      out.data.assign(size, '\0');
      out.code =
          reg.RegQueryValueExA(key, name, nullptr, reinterpret_cast<std::uint8_t*>(out.data.data()), &size);
      out.data.resize(size);
    }
    reg.RegCloseKey(key);
    return out;
  }

  // Must stay declared above storeDir: members are initialized in declaration order, and storeDir
  // is built from dir.
  TempDir dir;
  FaultyFileSystem fs;
  std::string storeDir = dir / "config/zelto-player/";
};

TEST_F(FileRegistryTest, CreatesEveryKeyOfAPathAndReportsWhetherItWasNew) {
  FileRegistry reg(fs, storeDir);
  HKEY key = 0;
  std::uint32_t disposition = 0;
  ASSERT_EQ(
      reg.RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Orvanta\\Zelto Player", 0, kAll, &key, &disposition),
      ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(reg.RegCloseKey(key), ERROR_SUCCESS);
  // The three spellings differ in letter case from the created path, so this checks both that the
  // parent keys exist and that names match without regard to case.
  for (const char* path : {"Software", "software\\ORVANTA", "Software\\Orvanta\\zelto player"}) {
    EXPECT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, path, kAll, &key), ERROR_SUCCESS) << path;
    reg.RegCloseKey(key);
  }
  // This key came into being only as a parent in the first call, yet it must count as existing.
  ASSERT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\orvanta", 0, kAll, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  reg.RegCloseKey(key);
  EXPECT_EQ(reg.OpenHandleCount(), 0u);
  EXPECT_TRUE(dir.Exists("config/zelto-player/HKEY_CURRENT_USER.reg"));
}

// The first instance lives in an inner scope and is gone before the second one reads, so the
// values can come from the store file alone.
TEST_F(FileRegistryTest, ValuesKeepTheirBytesAndTypeAcrossInstances) {
  {
    FileRegistry reg(fs, storeDir);
    ASSERT_EQ(Set(reg, "K", "text", REG_SZ, "abc"), ERROR_SUCCESS);
    // The trailing nul counts as data: this value has 4 bytes and "text" has 3, and neither length
    // may change on the way.
    ASSERT_EQ(Set(reg, "K", "with nul", REG_SZ, std::string("abc\0", 4)), ERROR_SUCCESS);
    ASSERT_EQ(Set(reg, "K", "", REG_SZ, "default"), ERROR_SUCCESS);
    ASSERT_EQ(Set(reg, "K", "number", REG_DWORD, std::string("\x05\0\0\0", 4)), ERROR_SUCCESS);
    // Each value is named after its type number, giving t2, t3, t7 and t11 as in the table below.
    // The explicit length 3 keeps the "y" behind the embedded nul, where a plain C string would
    // end after "x".
    for (std::uint32_t type : {REG_EXPAND_SZ, REG_BINARY, REG_MULTI_SZ, 11u})
      ASSERT_EQ(Set(reg, "K", "t" + std::to_string(type), type, std::string("x\0y", 3)), ERROR_SUCCESS);
  }
  FileRegistry again(fs, storeDir);
  const struct {
    const char* name;
    std::uint32_t type;
    std::string data;
  } expected[] = {
      {"TEXT", REG_SZ, "abc"},
      {"with nul", REG_SZ, std::string("abc\0", 4)},
      {"", REG_SZ, "default"},
      {"number", REG_DWORD, std::string("\x05\0\0\0", 4)},
      {"t2", REG_EXPAND_SZ, std::string("x\0y", 3)},
      {"t3", REG_BINARY, std::string("x\0y", 3)},
      {"t7", REG_MULTI_SZ, std::string("x\0y", 3)},
      {"t11", 11u, std::string("x\0y", 3)},
  };
  for (const auto& e : expected) {
    // Key and value were written as "K" and "text" but are looked up as "k" and "TEXT", so case is
    // ignored after a reload too.
    const Read r = Get(again, "k", e.name);
    EXPECT_EQ(r.code, ERROR_SUCCESS) << e.name;
    EXPECT_EQ(r.type, e.type) << e.name;
    EXPECT_EQ(r.data, e.data) << e.name;
  }
}

TEST_F(FileRegistryTest, RootsAreSeparate) {
  FileRegistry reg(fs, storeDir);
  HKEY key = 0;
  ASSERT_EQ(reg.RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\.zlt", 0, kAll, &key, nullptr),
            ERROR_SUCCESS);
  reg.RegCloseKey(key);
  EXPECT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE", kAll, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(reg.RegOpenKeyExA(HKEY_CLASSES_ROOT, "SOFTWARE", kAll, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(dir.Exists("config/zelto-player/HKEY_LOCAL_MACHINE.reg"));
  // The failed open under this root must not leave a file behind.
  EXPECT_FALSE(dir.Exists("config/zelto-player/HKEY_CURRENT_USER.reg"));
}

TEST_F(FileRegistryTest, SizeQueryAndShortBuffer) {
  FileRegistry reg(fs, storeDir);
  ASSERT_EQ(Set(reg, "K", "v", REG_SZ, "hello"), ERROR_SUCCESS);
  HKEY key = 0;
  ASSERT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "K", kAll, &key), ERROR_SUCCESS);
  std::uint32_t type = 0, size = 0;
  EXPECT_EQ(reg.RegQueryValueExA(key, "v", &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 5u);
  std::uint8_t small[3] = {};
  // The size goes in as the buffer's capacity and comes out as the value's length, so it has to be
  // set again before each read. Here 3 goes in and 5 comes out with ERROR_MORE_DATA, which tells
  // the caller how much to allocate.
  size = sizeof small;
  EXPECT_EQ(reg.RegQueryValueExA(key, "v", nullptr, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 5u);
  std::uint8_t big[8] = {};
  size = sizeof big;
  EXPECT_EQ(reg.RegQueryValueExA(key, "v", nullptr, big, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(big), 5), "hello");
  EXPECT_EQ(reg.RegQueryValueExA(key, "missing", &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  // A buffer without a size pointer is refused, because its capacity would be unknown.
  EXPECT_EQ(reg.RegQueryValueExA(key, "v", nullptr, big, nullptr), ERROR_INVALID_PARAMETER);
  reg.RegCloseKey(key);
}

TEST_F(FileRegistryTest, HandlesAndParameters) {
  FileRegistry reg(fs, storeDir);
  HKEY key = 0;
  std::uint32_t size = 0;
  EXPECT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "Nothing", kAll, &key), ERROR_FILE_NOT_FOUND);
  // 12345 stands for a handle that this registry never gave out; each of the four calls must
  // reject it.
  EXPECT_EQ(reg.RegOpenKeyExA(12345, "", kAll, &key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(reg.RegQueryValueExA(12345, "v", nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(reg.RegSetValueExA(12345, "v", REG_SZ, nullptr, 0), ERROR_INVALID_HANDLE);
  EXPECT_EQ(reg.RegCloseKey(12345), ERROR_INVALID_HANDLE);
  // A root is not a handle from an open call, and closing it succeeds without effect on the later
  // calls that use it.
  EXPECT_EQ(reg.RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
  // The third argument must be zero; any use of 1 here is an invalid parameter.
  EXPECT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, "V", 1, kAll, &key, nullptr), ERROR_INVALID_PARAMETER);
  // A single key name of 256 characters is already over the length limit.
  EXPECT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, std::string(256, 'k'), 0, kAll, &key, nullptr),
            ERROR_INVALID_PARAMETER);
  // Null data with a length of 3 promises bytes that are not there.
  EXPECT_EQ(reg.RegSetValueExA(HKEY_CURRENT_USER, "v", REG_SZ, nullptr, 3), ERROR_INVALID_PARAMETER);

  // A handle closes once; a key opened twice gives two handles.
  ASSERT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B", 0, kAll, &key, nullptr), ERROR_SUCCESS);
  HKEY same = 0, child = 0;
  // An empty path opens the key behind the handle itself, under a new handle.
  ASSERT_EQ(reg.RegOpenKeyExA(key, "", kAll, &same), ERROR_SUCCESS);
  EXPECT_NE(same, key);
  ASSERT_EQ(reg.RegCreateKeyExA(key, "C", 0, kAll, &child, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(reg.RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(reg.RegCloseKey(key), ERROR_INVALID_HANDLE);
  reg.RegCloseKey(same);
  // The child handle is closed after its parent's handle, and the count of zero below shows that
  // it was still tracked on its own.
  reg.RegCloseKey(child);
  EXPECT_EQ(reg.OpenHandleCount(), 0u);
  // Finding C under A\B from the root proves that the create through the handle was relative to
  // that key.
  ASSERT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "a\\b\\c", kAll, &key), ERROR_SUCCESS);
  reg.RegCloseKey(key);
}

TEST_F(FileRegistryTest, AccessRightsOfAHandleAreEnforced) {
  FileRegistry reg(fs, storeDir);
  ASSERT_EQ(Set(reg, "K", "v", REG_SZ, "x"), ERROR_SUCCESS);
  HKEY readOnly = 0, writeOnly = 0, sub = 0;
  // Both handles refer to the same key but carry one right each, so the refusals below depend on
  // the handle and not on the key.
  ASSERT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "K", KEY_QUERY_VALUE, &readOnly), ERROR_SUCCESS);
  ASSERT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "K", KEY_SET_VALUE, &writeOnly), ERROR_SUCCESS);
  std::uint32_t size = 0;
  EXPECT_EQ(reg.RegQueryValueExA(readOnly, "v", nullptr, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(reg.RegSetValueExA(readOnly, "v", REG_SZ, nullptr, 0), ERROR_ACCESS_DENIED);
  EXPECT_EQ(reg.RegQueryValueExA(writeOnly, "v", nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
  // Creating a subkey needs more than the right to query values.
  EXPECT_EQ(reg.RegCreateKeyExA(readOnly, "Sub", 0, kAll, &sub, nullptr), ERROR_ACCESS_DENIED);
  reg.RegCloseKey(readOnly);
  reg.RegCloseKey(writeOnly);
  // The refused set must have left the old data in place.
  EXPECT_EQ(Get(reg, "K", "v").data, "x");
}

TEST_F(FileRegistryTest, AChangeSavedByAnotherInstanceIsSeen) {
  // Both instances exist before anything is saved, so neither can have picked up the other's data
  // when it was constructed.
  FileRegistry first(fs, storeDir);
  FileRegistry second(fs, storeDir);
  ASSERT_EQ(Set(first, "K", "v", REG_SZ, "one"), ERROR_SUCCESS);
  EXPECT_EQ(Get(second, "K", "v").data, "one");
  ASSERT_EQ(Set(second, "K", "w", REG_SZ, "two"), ERROR_SUCCESS);
  EXPECT_EQ(Get(first, "K", "w").data, "two");
  // The first instance's next save keeps what the second one wrote.
  ASSERT_EQ(Set(first, "K", "v", REG_SZ, "three"), ERROR_SUCCESS);
  // A fresh instance shows what is really in the file. Had the first one saved from a stale tree,
  // "w" would be missing here.
  FileRegistry third(fs, storeDir);
  EXPECT_EQ(Get(third, "K", "w").data, "two");
  EXPECT_EQ(Get(third, "K", "v").data, "three");
}

// Each case plants a store file, lets a read load it, and checks three things: the readable value
// survives, a damaged original is kept byte for byte under another name, and the store still
// accepts writes.
TEST_F(FileRegistryTest, ADamagedStoreKeepsWhatCanBeReadAndIsSetAside) {
  std::filesystem::create_directories(dir / "config/zelto-player");
  // A valid signature, key and value but no END line, so this text is damaged until a case adds
  // the ending.
  const std::string head = "ZELTO-REGISTRY 1\n[K]\n\"a\"=1:\"kept\"\n";
  const struct {
    const char* what;
    std::string text;
    bool setAside;
  } cases[] = {
      {"a blank line after the end", head + "END\n\n", false},
      {"cut in a line", head + "\"v\"=1:\"x", true},
      {"no end line", head, true},
      {"a bad line before the end", head + "junk\nEND\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the set-aside file of the previous case, which would otherwise satisfy or spoil the
    // existence check.
    std::filesystem::remove_all(dir / "config/zelto-player");
    std::filesystem::create_directories(dir / "config/zelto-player");
    dir.Write("config/zelto-player/HKEY_CURRENT_USER.reg", c.text);
    FileRegistry reg(fs, storeDir);
    EXPECT_EQ(Get(reg, "K", "a").data, "kept");
    // In the case cut inside a line, "v" has no closing quote and must be dropped, not read as a
    // shortened value.
    EXPECT_EQ(Get(reg, "K", "v").code, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(dir.Exists("config/zelto-player/HKEY_CURRENT_USER.reg.damaged"), c.setAside);
    if (c.setAside) {
      EXPECT_EQ(dir.Read("config/zelto-player/HKEY_CURRENT_USER.reg.damaged"), c.text);
    }
    // What was read stands in the store file, so the next start finds it too.
    FileRegistry next(fs, storeDir);
    EXPECT_EQ(Get(next, "K", "a").data, "kept");
    ASSERT_EQ(Set(reg, "K", "v", REG_SZ, "fresh"), ERROR_SUCCESS);
    FileRegistry again(fs, storeDir);
    EXPECT_EQ(Get(again, "K", "v").data, "fresh");
    EXPECT_EQ(Get(again, "K", "a").data, "kept");
  }
}

// The first damaged store gets the plain suffix and later ones are numbered from 2, so no earlier
// copy is replaced.
TEST_F(FileRegistryTest, EachDamagedStoreIsSetAsideUnderANameOfItsOwn) {
  std::filesystem::create_directories(dir / "config/zelto-player");
  const std::vector<std::string> names = {"HKEY_CURRENT_USER.reg.damaged", "HKEY_CURRENT_USER.reg.2.damaged",
                                          "HKEY_CURRENT_USER.reg.3.damaged"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    dir.Write("config/zelto-player/HKEY_CURRENT_USER.reg", "damage number " + std::to_string(i));
    // A new instance in each round has to load the newly planted file; the read below makes sure
    // that the load has happened.
    FileRegistry reg(fs, storeDir);
    EXPECT_EQ(Get(reg, "K", "v").code, ERROR_FILE_NOT_FOUND);
  }
  // Checked after all the rounds, so a later round that overwrote an earlier copy would show up.
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(dir.Read("config/zelto-player/" + names[i]), "damage number " + std::to_string(i)) << names[i];
}

TEST_F(FileRegistryTest, ADamagedStoreThatCannotBeSetAsideIsReadButNeverOverwritten) {
  std::filesystem::create_directories(dir / "config/zelto-player");
  const std::string damaged = "ZELTO-REGISTRY 1\n[K]\n\"a\"=1:\"kept\"\n";
  dir.Write("config/zelto-player/HKEY_CURRENT_USER.reg", damaged);
  // The rename that would move the damaged file away fails. Saving now would destroy the only copy
  // of the original, so reads work while writes get ERROR_ACCESS_DENIED.
  fs.fault = FaultyFileSystem::Fail(FsOp::kRename, ".reg", kErrPermissionDenied);
  FileRegistry reg(fs, storeDir);
  EXPECT_EQ(Get(reg, "K", "a").data, "kept");
  EXPECT_EQ(Set(reg, "K", "a", REG_SZ, "new"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(dir.Read("config/zelto-player/HKEY_CURRENT_USER.reg"), damaged);
}

TEST_F(FileRegistryTest, ADamagedStoreSetAsideByAnotherInstanceMeanwhileStaysWritable) {
  std::filesystem::create_directories(dir / "config/zelto-player");
  dir.Write("config/zelto-player/HKEY_CURRENT_USER.reg", "ZELTO-REGISTRY 1\n[K]\n\"a\"=1:\"kept\"\n");
  // Here the rename reports that the file is gone, as when another instance has just moved it. No
  // original is left to protect, so unlike the permission failure this must not block writing.
  fs.fault = FaultyFileSystem::Fail(FsOp::kRename, ".reg", kErrFileNotFound, 1);
  FileRegistry reg(fs, storeDir);
  EXPECT_EQ(Get(reg, "K", "a").data, "kept");
  EXPECT_EQ(Set(reg, "K", "b", REG_SZ, "new"), ERROR_SUCCESS);
  FileRegistry again(fs, storeDir);
  EXPECT_EQ(Get(again, "K", "a").data, "kept");
  EXPECT_EQ(Get(again, "K", "b").data, "new");
}

TEST_F(FileRegistryTest, APathThatStartsWithTheSeparatorIsABadPathName) {
  FileRegistry reg(fs, storeDir);
  ASSERT_EQ(Set(reg, "Software", "v", REG_SZ, "x"), ERROR_SUCCESS);
  HKEY software = 0;
  ASSERT_EQ(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "Software", kAll, &software), ERROR_SUCCESS);
  // The rule holds for a root and for an ordinary key as the parent, and for opening as well as
  // creating.
  for (const HKEY parent : {HKEY_CURRENT_USER, software}) {
    for (const std::string path : {"\\Software", "\\", "\\\\Software\\New", "\\New\\Key"}) {
      HKEY key = 0;
      EXPECT_EQ(reg.RegOpenKeyExA(parent, path, kAll, &key), ERROR_BAD_PATHNAME) << path;
      EXPECT_EQ(reg.RegCreateKeyExA(parent, path, 0, kAll, &key, nullptr), ERROR_BAD_PATHNAME) << path;
    }
  }
  reg.RegCloseKey(software);
  EXPECT_EQ(reg.OpenHandleCount(), 0u);
  EXPECT_EQ(Get(reg, "New", "").code, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Get(reg, "Software\\New", "").code, ERROR_FILE_NOT_FOUND);
  // Separators elsewhere in the path are passed over as before.
  EXPECT_EQ(Get(reg, "Software\\", "v").data, "x");
}

TEST_F(FileRegistryTest, AFailedSaveChangesNothing) {
  FileRegistry reg(fs, storeDir);
  ASSERT_EQ(Set(reg, "K", "v", REG_SZ, "old"), ERROR_SUCCESS);
  // Taken before the fault is set, as the reference for the file's bytes at the end.
  const std::string before = dir.Read("config/zelto-player/HKEY_CURRENT_USER.reg");
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, ".reg", kErrDiskFull);
  EXPECT_EQ(Set(reg, "K", "v", REG_SZ, "new"), ERROR_DISK_FULL);
  HKEY key = 0;
  EXPECT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, "Other", 0, kAll, &key, nullptr), ERROR_DISK_FULL);
  // Read through the instance whose save failed, so the new value must not linger in its memory
  // either.
  EXPECT_EQ(Get(reg, "K", "v").data, "old");
  EXPECT_EQ(Get(reg, "Other", "").code, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(dir.Read("config/zelto-player/HKEY_CURRENT_USER.reg"), before);
}

TEST_F(FileRegistryTest, AStoreThatCannotBeReadIsNeverOverwritten) {
  {
    FileRegistry reg(fs, storeDir);
    ASSERT_EQ(Set(reg, "K", "v", REG_SZ, "kept"), ERROR_SUCCESS);
  }
  const std::string before = dir.Read("config/zelto-player/HKEY_CURRENT_USER.reg");
  // Set before the instance is built, so the fault is in place whenever the store is first read.
  fs.fault = FaultyFileSystem::Fail(FsOp::kReadFile, ".reg", kErrDeviceIo);
  FileRegistry reg(fs, storeDir);
  EXPECT_EQ(Get(reg, "K", "v").code, ERROR_FILE_NOT_FOUND);
  // The contents are unknown, and a save would replace them with a tree that lacks "v". The write
  // is therefore refused.
  EXPECT_EQ(Set(reg, "K", "v", REG_SZ, "lost?"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(dir.Read("config/zelto-player/HKEY_CURRENT_USER.reg"), before);
  // Being unreadable is not the same as being damaged: the file stays under its own name.
  EXPECT_FALSE(dir.Exists("config/zelto-player/HKEY_CURRENT_USER.reg.damaged"));
}

TEST_F(FileRegistryTest, SettingTheSameValueAgainDoesNotRewriteTheFile) {
  FileRegistry reg(fs, storeDir);
  ASSERT_EQ(Set(reg, "K", "v", REG_SZ, "same"), ERROR_SUCCESS);
  // Counted after the first Set, so a difference can come only from the second one, which both
  // opens the existing key and sets equal data.
  const int writes = fs.Calls(FsOp::kWriteFileAtomic);
  ASSERT_EQ(Set(reg, "K", "v", REG_SZ, "same"), ERROR_SUCCESS);
  EXPECT_EQ(fs.Calls(FsOp::kWriteFileAtomic), writes);
}

}  // namespace
}  // namespace zelto
