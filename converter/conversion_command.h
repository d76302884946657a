#pragma once
// The conversion command of the song chooser: the user picks a KAR file (or a MIDI file with
// karaoke text events) outside the database directory, the engine writes its ZLT file beside
// it, a KAR file's music is copied to a MIDI file there and, when the user agrees, both files
// move into the database, the song gets its index entry, the chooser shows and selects it and
// the properties editor opens on it. Every message is titled "Zelto Karaoke Player".

#include <string>

#include "converter/civil_date.h"
#include "converter/conversion_failure.h"
#include "platform/dialogs/common_dialog.h"
#include "platform/fs/file_system.h"
#include "platform/midifile/midifile.h"
#include "platform/profile/profile.h"
#include "platform/ui/ui.h"
#include "store/song_messages.h"

namespace zelto {

inline constexpr const char* kTitoloConverti = "Select KAR file to be converted";
inline constexpr std::uint32_t kFlagsConverti = 0x281004;
inline constexpr const char* kFiltroConverti = "MIDI Karaoke file (*.kar)|*.kar|MIDI file (*.mid)|*.mid";

inline constexpr const char* kMsgKarStessaDirectory =
    "You can't convert KAR stored in the same directory of the karaoke database! Move the files to be "
    "converted to another directory before trying again: Zelto Player will automatically copy the "
    "required files for you after a successful conversion.";
inline constexpr const char* kMsgZltEsistente = "The ZLT file aready exists: do you want to overwrite it?";
inline constexpr const char* kMsgNonRiconosciuto =
    "Conversion failed: this KAR file isn't either in standard Midi Karaoke format or it's incompatible "
    "with this converter version.";
inline constexpr const char* kMsgConversioneCompletata =
    "Conversion completed. both the ZLT and MID files have been stored in the same directory where the "
    "corresponding KAR resides.\r\n\r\nPlease note not all KAR songs can be correctly converted, sometimes "
    "it "
    "is necessary to manually edit ZLT files (using Notepad or, better, a ZLT editor).";
inline constexpr const char* kMsgAggiungereAlDatabase =
    "Do you want to add the converted song to the current database?";
inline constexpr const char* kMsgRicordaImporta =
    "Remember you can import it later using the \"Add a song\" button of the sng selecion panel.";
inline constexpr const char* kMsgRimuoviKar =
    "The song has been imported. Do you want to remove the old KAR file?";

// The message and style of a failure of the command.
struct FailureMessage {
  std::string text;
  int style = 0;
  bool operator==(const FailureMessage&) const = default;
};
FailureMessage MessaggioErrore(const ConversionFailure& failure);

// The chosen path split into its directory (ending in the separator) and its base name: the
// path less its last four characters, the extension with its point taken to be four long.
struct PercorsoScelto {
  std::string directory;
  std::string baseName;
  bool operator==(const PercorsoScelto&) const = default;
};
PercorsoScelto DividiPercorso(const std::string& path);

// What the command needs of the chooser window it runs in.
class ConversionChooser {
 public:
  virtual ~ConversionChooser() = default;
  virtual void AggiornaLista() = 0;
  virtual void SelezionaBrano(int songIndex) = 0;
  // Opens the properties editor on the selected song.
  virtual void ModificaBrano() = 0;
};

struct ConversionCommandServices {
  Ui& ui;
  FileSystem& fs;
  Profile& profile;
  CMDialog& dialog;  // the chooser's common-dialog control
  Midifile& reader;  // the chooser's MIDI-file reader
  ConversionChooser& chooser;
  DateSource today = LocalToday;
};

// The command. Config.OpenDir is the database directory; gSongs is reloaded after an import.
void ConvertiKar(const ConversionCommandServices& s);

}  // namespace zelto
