/*
 * Loads the settings into the global Config and saves single settings as registry texts.
 * LeggiImpostazione fetches a text or its default, and the small readers convert it to the field's
 * type, falling back to the default again when it does not convert. CaricaConfig runs these for
 * each field and then makes sure the database directory exists. Code that reads Config before that
 * sees the zeros and empty texts of ConfigRec.
 */
#include "store/settings.h"

#include <utility>

#include "platform/registry/user_directories.h"
#include "store/common.h"
#include "store/number_text.h"
#include "store/registry_wrappers.h"

namespace zelto {

ConfigRec Config;

namespace {

// An empty section adds no backslash, so it names the settings key itself.
std::string KeyPathOf(const std::string& section) {
  std::string path = kChiaveImpostazioni;
  if (!section.empty()) path += "\\" + section;
  return path;
}

// Each reader passes its default as text through the same conversion as a stored text, and a
// text that does not convert to the field's type counts as missing.
std::int32_t Whole32(Registry& reg, const char* section, const char* name, std::int32_t def) {
  // The default serves twice: as text when nothing is stored, and as a number when the stored text
  // does not convert.
  return WholeSetting32(LeggiImpostazione(reg, section, name, std::to_string(def)), def);
}

std::int16_t Whole16(Registry& reg, const char* section, const char* name, std::int16_t def) {
  return WholeSetting16(LeggiImpostazione(reg, section, name, std::to_string(def)), def);
}

std::int16_t Truth(Registry& reg, const char* section, const char* name, std::int16_t def) {
  return TruthSetting(LeggiImpostazione(reg, section, name, std::to_string(def)), def);
}

float Single(Registry& reg, const char* section, const char* name, float def, char separator) {
  // Formatting and parsing must use the same separator for the default to survive. A stored "24,5"
  // read with a point as separator does not parse and gives `def`.
  return ParseSingle(LeggiImpostazione(reg, section, name, FormatSingle(def, separator)), separator)
      .value_or(def);
}

// A whole number is written with digits, an optional minus sign and an optional fraction: a
// plus sign or an exponent ("1e3") is no whole number of a setting.
bool IsWholeNumberForm(const std::string& text) { return text.find_first_of("+eE") == std::string::npos; }

// The last character always stays, so a path made only of separators does not become empty.
std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == kPathSeparator) path.pop_back();
  return path;
}

}  // namespace

std::int32_t WholeSetting32(const std::string& text, std::int32_t def) {
  // The form is checked first because ParseWholeNumber32 alone would take "1e3" as 1000. "2.5"
  // passes and rounds to 2.
  return IsWholeNumberForm(text) ? ParseWholeNumber32(text).value_or(def) : def;
}

std::int16_t WholeSetting16(const std::string& text, std::int16_t def) {
  // A number outside 16 bits, such as "40000", gives `def` and is not clipped.
  return IsWholeNumberForm(text) ? ParseWholeNumber16(text).value_or(def) : def;
}

std::int16_t TruthSetting(const std::string& text, std::int16_t def) {
  const auto number = ParseDecimalText(text, '.');
  if (!number) return def;
  // The number is compared unrounded, so "0.5" is true. Signs and exponents are accepted here,
  // unlike in the whole-number settings.
  return *number != 0 ? std::int16_t{-1} : std::int16_t{0};
}

// A stored empty text is returned as empty, not as `def`. Trailing NULs must go because the strict
// number parsers would refuse a text that ends in one.
std::string LeggiImpostazione(Registry& reg, std::string section, const std::string& name,
                              const std::string& def) {
  std::string text = TestoDi(LeggiValoreRegistro(reg, HKEY_CURRENT_USER, KeyPathOf(section), name));
  if (text == kValoreNullo) return def;
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

bool SalvaImpostazione(Registry& reg, std::string section, const std::string& name, std::string value) {
  // Numbers too are stored as text, the form that the readers above convert back.
  return ScriviValoreRegistro(reg, HKEY_CURRENT_USER, KeyPathOf(section), name, std::move(value), kTipoTesto);
}

void CaricaConfig(Registry& reg, FileSystem& fs, std::int32_t screenWidthTwips,
                  const std::string& programDirectory, char decimalSeparator) {
  // Colours hold blue in the high byte: 8421376 is 0x808000, blue and green at 128 and no red, a
  // teal.
  Config.Testo = Whole32(reg, kSezioneColori, "Testo", 8421376);
  Config.Ombreggiatura = Whole32(reg, kSezioneColori, "Ombreggiatura", 8421504);
  Config.Selezione = Whole32(reg, kSezioneColori, "Selezione", 16777215);
  Config.Sfondo = Whole32(reg, kSezioneColori, "Sfondo", 0);

  Config.AutoFont = Whole16(reg, kSezioneFont, "AutoFont", -1);
  Config.Nome = LeggiImpostazione(reg, kSezioneFont, "Nome", "Arial");
  Config.Dimensione = Single(reg, kSezioneFont, "Dimensione", 24.0f, decimalSeparator);
  Config.Grassetto = Whole16(reg, kSezioneFont, "Grassetto", -1);

  Config.Top = Whole32(reg, kSezioneFinestra, "Top", 600);
  Config.Left = Whole32(reg, kSezioneFinestra, "Left", 0);
  Config.Width = Whole32(reg, kSezioneFinestra, "Width", screenWidthTwips);
  Config.Height = Whole32(reg, kSezioneFinestra, "Height", 5800);
  Config.FullScreen = Whole16(reg, kSezioneFinestra, "FullScreen", 0);

  Config.Ombra = Whole16(reg, kSezioneOpzioni, "Ombra", -1);
  Config.Compensazione = Whole32(reg, kSezioneOpzioni, "Compensazione", -1);
  Config.Salva = Whole16(reg, kSezioneOpzioni, "Salva", 0);
  // Autoplay is normalised to -1 or 0, whereas the flags read by Whole16 keep whatever number was
  // stored, so a stored 1 stays 1.
  Config.Autoplay = Truth(reg, kSezioneOpzioni, "Autoplay", -1);

  // The inner call separates the program directory from the folder name, the outer one ends the
  // whole path.
  const std::string defaultDir = AggiungiBackslash(AggiungiBackslash(programDirectory) + kCartellaKaraoke);
  Config.OpenDir = AggiungiBackslash(LeggiImpostazione(reg, kSezioneOpzioni, "OpenDir", defaultDir));

  // The database directory is made when missing; a failure shows later, when the index loads.
  const std::string dir = WithoutTrailingSeparator(Config.OpenDir);
  // A check that itself fails counts as missing, so creation is still tried.
  const auto exists = fs.DirectoryExists(dir);
  if (!exists.ok() || !exists.value) (void)fs.MakeDirectory(dir);
}

std::string DirectoryDatiProgramma() {
  // The folder name is appended directly, so the base directory has to end in a separator.
  return XdgBaseDirectory("XDG_DATA_HOME", ".local/share") + "zelto-player/";
}

}  // namespace zelto
