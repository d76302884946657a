/*
 * Checks how settings are loaded from a registry into the global Config record, how one setting is
 * read or written, and how stored texts become numbers and truth values. The fixture keeps the
 * registry and the song database in two temporary folders and passes both registry and loader one
 * file system on which a test can make an operation fail. A typical test stores values, calls Load
 * and then compares fields of Config; a value stored after Load has no effect until the next Load.
 * Unusable texts are expected to give the field's default, so many expectations are the defaults
 * listed in the first test.
 */
#include "store/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/registry/file_registry.h"
#include "store/registry_wrappers.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_dir.h"

namespace zelto {
namespace {

// Passed to the loader as the screen width. It comes back as Width when no usable width is stored,
// and it differs from every other default, so a mix-up of fields would show.
constexpr std::int32_t kScreenTwips = 19200;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Config is global: without this reset, a field left over from one test could pass for one
    // loaded in the next.
    Config = ConfigRec{};
    // The default database is a subfolder of data, and loading creates only the last level of a
    // path, so data itself must exist before Load.
    std::filesystem::create_directories(data / "");
  }
  void Store(const std::string& section, const std::string& name, const ValoreRegistro& value,
             std::uint32_t kind = kTipoTesto) {
    ScriviValoreRegistro(reg, HKEY_CURRENT_USER, std::string(kChiaveImpostazioni) + "\\" + section, name,
                         value, kind);
  }
  // Writes through the registry calls themselves, so the stored bytes and their count are exactly
  // those given, NULs included.
  void StoreRaw(const std::string& section, const std::string& name, const std::string& bytes) {
    HKEY key = 0;
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_EQ(reg.RegCreateKeyExA(HKEY_CURRENT_USER, std::string(kChiaveImpostazioni) + "\\" + section, 0,
                                  0x3F, &key, nullptr),
              ERROR_SUCCESS);
    reg.RegSetValueExA(key, name, REG_SZ, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                       static_cast<std::uint32_t>(bytes.size()));
    reg.RegCloseKey(key);
  }
  void Load(char separator = '.') { CaricaConfig(reg, fs, kScreenTwips, data.path(), separator); }

  test::TempDir config;
  test::TempDir data;
  test::FaultyFileSystem fs;
  // The registry is built from fs and from config's path, so both must stay declared above it:
  // members are constructed in order of declaration and destroyed in reverse.
  FileRegistry reg{fs, config.path()};
};

TEST_F(SettingsTest, FirstRunGivesTheDefaultsAndCreatesTheDatabase) {
  Load();
  ConfigRec expected;
  expected.Testo = 8421376;
  expected.Ombreggiatura = 8421504;
  expected.Selezione = 16777215;
  expected.Sfondo = 0;
  // True is held as -1 and false as 0, the same two values that TruthSetting gives for numbers.
  expected.Ombra = -1;
  expected.Nome = "Arial";
  expected.Dimensione = 24;
  expected.Grassetto = -1;
  expected.AutoFont = -1;
  expected.Top = 600;
  expected.Left = 0;
  expected.Width = kScreenTwips;
  expected.Height = 5800;
  expected.FullScreen = 0;
  expected.Compensazione = -1;
  expected.Salva = 0;
  expected.OpenDir = data.path() + "Karaoke/";
  expected.Autoplay = -1;
  EXPECT_EQ(Config, expected);
  EXPECT_TRUE(std::filesystem::is_directory(data / "Karaoke"));
  // Loading has to close each key that it opens; one forgotten handle would leave this count above
  // zero.
  EXPECT_EQ(reg.OpenHandleCount(), 0u);
}

TEST_F(SettingsTest, StoredTextsConvertToTheirFields) {
  // Every field gets a text whose conversion differs from its default and from what an
  // untouched record holds, or one that must give a default unlike what a misreading gives.
  Store("Colori", "Testo", std::string("letters"));
  Store("Colori", "Sfondo", std::string("255"));
  Store("Colori", "Selezione", std::string(""));
  Store("Colori", "Ombreggiatura", std::string("1e3"));
  // Together with 13.5 for Top this fixes the rounding: a half goes to the even neighbour, so 12.5
  // gives 12 and 13.5 gives 14. Rounding halves up would give 13 here, and cutting the fraction
  // off would give 13 for Top.
  Store("Opzioni", "Compensazione", std::string("12.5"));
  Store("Finestra", "Top", std::string("13.5"));
  Store("Finestra", "Left", std::string("-300"));
  Store("Finestra", "Height", std::string("99999999999"));
  Store("Finestra", "Width", std::string("+7000"));
  Store("Finestra", "FullScreen", std::string("-1"));
  Store("Opzioni", "Ombra", std::string("0"));
  Store("Opzioni", "Salva", std::string("-1"));
  Store("Font", "Nome", std::string("Liberation Sans"));
  // 40000 fits in 32 bits but is above 32767, so the default comes back only if this field is
  // converted with the 16-bit range.
  Store("Font", "Grassetto", std::string("40000"));
  // Stored as 1 and not -1 on purpose: a conversion to a truth value would turn it into -1.
  Store("Font", "AutoFont", std::string("1"));
  Load();
  EXPECT_EQ(Config.Testo, 8421376) << "letters give the default";
  EXPECT_EQ(Config.Sfondo, 255);
  EXPECT_EQ(Config.Selezione, 16777215) << "an empty text gives the default";
  EXPECT_EQ(Config.Ombreggiatura, 8421504) << "an exponent gives the default";
  EXPECT_EQ(Config.Compensazione, 12);
  EXPECT_EQ(Config.Top, 14);
  EXPECT_EQ(Config.Left, -300);
  EXPECT_EQ(Config.Height, 5800) << "out of range gives the default";
  EXPECT_EQ(Config.Width, kScreenTwips) << "a plus sign gives the default";
  EXPECT_EQ(Config.FullScreen, -1);
  EXPECT_EQ(Config.Ombra, 0);
  EXPECT_EQ(Config.Salva, -1);
  EXPECT_EQ(Config.Nome, "Liberation Sans");
  EXPECT_EQ(Config.Grassetto, -1) << "out of 16-bit range gives the default";
  EXPECT_EQ(Config.AutoFont, 1) << "a whole-number flag keeps the number stored";
}

// A text is taken whole or not at all: "12abc" gives the default 77, not 12. Blanks before or
// after the number are ignored, digits may be absent on one side of the point, and halves round to
// the even neighbour, so -2.5 gives -2 and .5 gives 0.
TEST(SettingConversions, AWholeNumberIsDigitsWithAnOptionalMinusAndFraction) {
  // The default 77 is no value any of these texts could be misread as.
  const struct {
    std::string text;
    // The last row spells the 32-bit minimum as a subtraction because C++ has no negative
    // literals, and 2147483648 by itself does not fit in a 32-bit int.
    std::int32_t whole;
  } cases[] = {
      {"8421376", 8421376},
      {"-1", -1},
      {" 5 ", 5},
      {"\t6", 6},
      {"12.5", 12},
      {"13.5", 14},
      {"-2.5", -2},
      {".5", 0},
      {"5.", 5},
      {"-0", 0},
      {"1e3", 77},
      {"1E3", 77},
      {"2e-1", 77},
      {"+5", 77},
      {"+0", 77},
      {"", 77},
      {"-", 77},
      {"abc", 77},
      {"12abc", 77},
      {"1 2", 77},
      {"&H10", 77},
      {"0x10", 77},
      {"2147483648", 77},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeSetting32(c.text, 77), c.whole) << '"' << c.text << '"';
  const struct {
    std::string text;
    std::int16_t whole;
  } shorts[] = {{"-1", -1}, {"32767", 32767}, {"32768", 77}, {"-32769", 77}, {"1e2", 77}, {"+1", 77}};
  for (const auto& c : shorts) EXPECT_EQ(WholeSetting16(c.text, 77), c.whole) << '"' << c.text << '"';
}

TEST(SettingConversions, ATruthValueIsAnyNumberOtherThanZero) {
  const struct {
    std::string text;
    // Each row with a number has the default opposite to its result, so merely returning the
    // default cannot pass. The unreadable texts appear with both defaults to show that the default
    // comes back unchanged. 0.4 is true, so zero is tested before any rounding.
    std::int16_t def;
    std::int16_t value;
  } cases[] = {
      {"0", -1, 0}, {"  0 ", -1, 0}, {"-0", -1, 0},   {"-1", 0, -1}, {"1", 0, -1}, {"0.4", 0, -1},
      {"7", 0, -1}, {"yes", 0, 0},   {"yes", -1, -1}, {"", 0, 0},    {"", -1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TruthSetting(c.text, c.def), c.value) << '"' << c.text << "\" with default " << c.def;
}

TEST_F(SettingsTest, AutoplayIsLoadedAsATruthValue) {
  // The default is true: only texts that load as false, or as true after a false one, tell
  // whether the stored value was read.
  const struct {
    std::string stored;
    std::int16_t loaded;
  } cases[] = {{"0", 0}, {"1", -1}, {"  0 ", 0}, {"-1", -1}, {"-0", 0}, {"0.4", -1}};
  for (const auto& c : cases) {
    Store("Opzioni", "Autoplay", c.stored);
    Load();
    EXPECT_EQ(Config.Autoplay, c.loaded) << '"' << c.stored << '"';
  }
}

TEST_F(SettingsTest, NumbersStoredAsDwordAndTextsWithNuls) {
  Store("Opzioni", "Compensazione", std::int32_t{5}, kTipoNumero);
  // The explicit length 9 takes in seven letters and two NULs; without it the string would end at
  // the first NUL. Loading must drop them for the comparison with plain "Verdana" to hold.
  StoreRaw("Font", "Nome", std::string("Verdana\0\0", 9));
  StoreRaw("Colori", "Testo", std::string("123\0", 4));
  Load();
  EXPECT_EQ(Config.Compensazione, 5);
  EXPECT_EQ(Config.Nome, "Verdana");
  EXPECT_EQ(Config.Testo, 123);
}

TEST_F(SettingsTest, FontSizeUsesTheUsersDecimalSeparator) {
  Store("Font", "Dimensione", std::string("8,25"));
  Load(',');
  EXPECT_FLOAT_EQ(Config.Dimensione, 8.25f);
  // The same stored text is loaded again under a point: the 8.25 of the load before must give way
  // to the default, not stay in Config.
  Load('.');
  EXPECT_FLOAT_EQ(Config.Dimensione, 24.0f) << "another separator does not read";
  Store("Font", "Dimensione", std::string("30"));
  Load(',');
  EXPECT_FLOAT_EQ(Config.Dimensione, 30.0f);
}

TEST_F(SettingsTest, OpenDirAlwaysEndsInTheSeparator) {
  test::TempDir songs;
  std::string stored = songs.path();
  // Takes off the separator that path() ends with, so the loaded path can only end in one if
  // loading adds it.
  stored.pop_back();
  Store("Opzioni", "OpenDir", stored);
  Load();
  EXPECT_EQ(Config.OpenDir, songs.path());
}

TEST_F(SettingsTest, OnlyTheLastLevelOfTheDatabaseIsCreated) {
  Store("Opzioni", "OpenDir", data / "missing/Karaoke");
  Load();
  EXPECT_EQ(Config.OpenDir, data / "missing/Karaoke/");
  // Two levels are absent here. Creating only Karaoke cannot succeed without its parent, and Load
  // passes over that without leaving any part of the path behind.
  EXPECT_FALSE(std::filesystem::exists(data / "missing"));

  // A failing existence test also leads to the creation, whose failure stays silent.
  Store("Opzioni", "OpenDir", data / "songs");
  fs.fault = test::FaultyFileSystem::Fail(test::FsOp::kDirectoryExists, "songs", kErrDiskNotReady);
  Load();
  // Only the existence test was made to fail, so the creation that follows it succeeds.
  EXPECT_TRUE(std::filesystem::is_directory(data / "songs"));
}

TEST_F(SettingsTest, ReadAndWriteOneSetting) {
  EXPECT_EQ(LeggiImpostazione(reg, "Opzioni", "Nothing", "fallback"), "fallback");
  SalvaImpostazione(reg, "Opzioni", "Autoplay", "0");
  EXPECT_EQ(LeggiImpostazione(reg, "Opzioni", "Autoplay", "x"), "0");
  // The key path is spelled out instead of built from the constant, so a change in where settings
  // are kept fails here even if reading and writing still agree with each other.
  EXPECT_EQ(TestoDi(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "Software\\Orvanta\\Zelto Player\\Opzioni",
                                        "Autoplay")),
            "0");
  // An empty section is the settings key itself.
  SalvaImpostazione(reg, "", "Direct", "yes");
  EXPECT_EQ(TestoDi(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, "Software\\Orvanta\\Zelto Player", "Direct")),
            "yes");
  EXPECT_EQ(LeggiImpostazione(reg, "", "Direct", "no"), "yes");
  // A stored "#NULL#" cannot be told from a missing value.
  SalvaImpostazione(reg, "Opzioni", "Odd", "#NULL#");
  EXPECT_EQ(LeggiImpostazione(reg, "Opzioni", "Odd", "default"), "default");
}

TEST_F(SettingsTest, AFailedSaveIsSilentAndKeepsTheOldValue) {
  SalvaImpostazione(reg, "Opzioni", "Compensazione", "3");
  fs.fault = test::FaultyFileSystem::Fail(test::FsOp::kWriteFileAtomic, ".reg", kErrDiskFull);
  SalvaImpostazione(reg, "Opzioni", "Compensazione", "7");
  // The read goes through the same registry object, so 3 shows that the refused 7 stayed neither
  // in the file nor in memory. The fallback -1 would show that the old value was lost.
  EXPECT_EQ(LeggiImpostazione(reg, "Opzioni", "Compensazione", "-1"), "3");
}

}  // namespace
}  // namespace zelto
