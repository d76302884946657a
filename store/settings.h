#pragma once
// The user's settings: one record loaded from the registry at start-up, read everywhere, and
// the two procedures through which every setting is read and written.

#include <cstdint>
#include <string>

#include "platform/fs/file_system.h"
#include "platform/registry/registry.h"

namespace zelto {

// Flags are 16-bit: -1 true, 0 false. Colours are 0x00BBGGRR. Geometry is in twips.
struct ConfigRec {
  std::int32_t Testo = 0;          // colour of the words not yet sung
  std::int32_t Ombreggiatura = 0;  // shadow colour
  std::int32_t Selezione = 0;      // colour of the words already sung
  std::int32_t Sfondo = 0;         // background of the words area
  std::int16_t Ombra = 0;          // draw a shadow under the words
  std::string Nome;                // font name
  float Dimensione = 0;            // font size in points
  std::int16_t Grassetto = 0;      // bold
  std::int16_t AutoFont = 0;       // choose the font size for each song
  std::int32_t Top = 0;
  std::int32_t Left = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int16_t FullScreen = 0;     // the main window was maximised at the last exit
  std::int32_t Compensazione = 0;  // timing compensation, tenths of a second; -1 never calibrated
  std::int16_t Salva = 0;          // kept as loaded, used by nothing
  std::string OpenDir;             // karaoke database directory, always ending in the separator
  std::int16_t Autoplay = 0;       // start playing when a song is opened
  bool operator==(const ConfigRec&) const = default;
};

// The settings of the running program.
extern ConfigRec Config;

// The settings key (under HKEY_CURRENT_USER) and its sections.
inline constexpr const char* kChiaveImpostazioni = "Software\\Orvanta\\Zelto Player";
inline constexpr const char* kSezioneColori = "Colori";
inline constexpr const char* kSezioneFont = "Font";
inline constexpr const char* kSezioneFinestra = "Finestra";
inline constexpr const char* kSezioneOpzioni = "Opzioni";

// The name of the database directory below the program's data directory.
inline constexpr const char* kCartellaKaraoke = "Karaoke";

// The text of setting `name` of `section` (an empty section: the settings key itself), without
// trailing NULs; `def` when it cannot be read.
std::string LeggiImpostazione(Registry& reg, std::string section, const std::string& name,
                              const std::string& def);

// Writes setting `name` of `section` as a text value, creating its key; true when it was
// stored. Failures are silent: a caller that must tell the user looks at the answer.
bool SalvaImpostazione(Registry& reg, std::string section, const std::string& name, std::string value);

// Conversions of a stored text into a field; a text that does not convert gives `def`.
// A whole number: an optional minus sign, digits and an optional fraction after a point, blanks
// around allowed, rounded to the nearest (halves to even) and within the field's range.
std::int32_t WholeSetting32(const std::string& text, std::int32_t def);
std::int16_t WholeSetting16(const std::string& text, std::int16_t def);
// A truth value: any number other than 0 is true (-1), 0 is false.
std::int16_t TruthSetting(const std::string& text, std::int16_t def);

// Fills Config from the registry. `screenWidthTwips` is the default window width,
// `programDirectory` the directory in which the default database "Karaoke" lies, and
// `decimalSeparator` the user's separator of the font size's fraction. Then creates the
// database directory (its last level only) when it is missing; that never fails visibly.
void CaricaConfig(Registry& reg, FileSystem& fs, std::int32_t screenWidthTwips,
                  const std::string& programDirectory, char decimalSeparator);

// The program's own data directory, the parent of the default database:
// $XDG_DATA_HOME/zelto-player/ (default ~/.local/share/zelto-player/).
std::string DirectoryDatiProgramma();

}  // namespace zelto
