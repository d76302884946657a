/*
 * Checks when the song file type may be registered and what the registration writes. The guard is
 * a decision on a value already read, while the writing is tried on a file-backed registry in a
 * temporary directory and read back through the same registry calls.
 */
#include "player/file_type_registration.h"

#include <gtest/gtest.h>

#include "platform/fs/file_system.h"
#include "platform/profile/ini_profile.h"
#include "platform/registry/file_registry.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

// Only a null or empty text allows registration, and a lone NUL counts as empty. A number blocks
// it even when it is zero, so a value of an unexpected kind is left alone.
TEST(FileTypeRegistration, TheGuardLetsOnlyAMissingOrEmptyTypeBeRegistered) {
  const struct {
    const char* what;
    ValoreRegistro answer;
    bool registers;
  } cases[] = {
      {"missing key or value", std::string(kValoreNullo), true},
      {"empty text", std::string(), true},
      {"empty text stored with its NUL", std::string(1, '\0'), true},
      {"registered by the player", std::string("ZLTfile"), false},
      {"registered with its NUL", std::string("ZLTfile") + '\0', false},
      {"another program's type", std::string("OtherPlayer.Song"), false},
      {"a number", std::int32_t{0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(RegistrazioneNecessaria(c.answer), c.registers) << c.what;
}

TEST(FileTypeRegistration, TypesAreWrittenAsStated) {
  // Declared first, so the directory is destroyed after the objects that work inside it.
  test::TempDir dir;
  LocalFileSystem fs;
  FileRegistry reg(fs, dir / "registry/");
  IniProfile profile(fs);
  RegistraTipoFile(reg, profile, dir / "win.ini", "/usr/bin/zelto-player");
  HKEY key = 0;
  ASSERT_EQ(reg.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\ZLTfile", KEY_QUERY_VALUE, &key), 0);
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  // With no data buffer the query reports only type and length; a REG_DWORD takes four bytes.
  ASSERT_EQ(reg.RegQueryValueExA(key, "EditFlags", &type, nullptr, &size), 0);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(size, 4u);
  // The empty name stands for the key's default value.
  ASSERT_EQ(reg.RegQueryValueExA(key, "", &type, nullptr, &size), 0);
  EXPECT_EQ(type, REG_SZ);
  (void)reg.RegCloseKey(key);
  for (const char* k : {"SOFTWARE\\Classes\\ZLTfile\\Shell", "SOFTWARE\\Classes\\ZLTfile\\Shell\\open"}) {
    ASSERT_EQ(reg.RegOpenKeyExA(HKEY_LOCAL_MACHINE, k, KEY_QUERY_VALUE, &key), 0) << k;
    (void)reg.RegCloseKey(key);
  }
  EXPECT_EQ(TestoDi(LeggiValoreRegistro(reg, HKEY_LOCAL_MACHINE, kChiaveEstensione, "")), "ZLTfile");
  // Nothing else owns the settings root.
  EXPECT_NE(reg.RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Classes", KEY_QUERY_VALUE, &key), 0);
}

}  // namespace
}  // namespace zelto
