#pragma once
// The KAR-to-ZLT conversion engine. It reads a MIDI file with karaoke text events through the
// MIDI-file reader, takes the title, author and credit from the "@T" and "@I" tags, turns the
// syllables of the first track that starts a page ("\" a new page, "/" a new line) into pages
// of at most three lines with one highlight step per syllable, times them from the tempo map
// of the first track, and writes the ZLT file beside the source. It shows nothing: failures go
// to the caller's handler and come back in the outcome.

#include <optional>
#include <string>

#include "converter/civil_date.h"
#include "converter/conversion_failure.h"
#include "converter/converter_state.h"
#include "converter/zlt_output.h"
#include "platform/fs/file_system.h"
#include "platform/midifile/midifile.h"
#include "platform/ui/ui.h"

namespace zelto {

// The value of the "*VE" line: the converter's name and the program's version.
std::string VersioneConvertitore();

struct ConversionOutcome {
  // An "@K" tag was seen and a page was started, and the pass ran to its end.
  bool recognised = false;
  // The failure that ended the pass, when it was abandoned.
  std::optional<ConversionFailure> failure;
  // Page, blank-page and highlight lines written.
  int eventLines = 0;
  // The ZLT file written: the directory, the base name and ".zlt".
  std::string zltPath;
};

class KarConverter {
 public:
  KarConverter(Midifile& reader, FileSystem& fs, DateSource today = LocalToday)
      : reader_(reader), fs_(fs), today_(std::move(today)) {}

  // Converts `path` into `directory` + `baseName` + ".zlt" (`directory` ends in the separator;
  // an existing file of that name is replaced). A failed step is put to `onFailure` (no
  // handler: abandon at once); when the pass is abandoned, the reader's file and the ZLT file
  // with the lines written so far are closed. With a `ui`, the normal pointer is set when the
  // pass ends.
  ConversionOutcome Converti(const std::string& path, const std::string& directory,
                             const std::string& baseName, const FailureHandler& onFailure = {},
                             Ui* ui = nullptr);

  // The state as the last conversion left it.
  const ConverterState& Stato() const { return state_; }

 private:
  struct Working;
  Status TrackPass(Working& w, ZltOutput& out);
  Status HandleText(Working& w, ZltOutput& out, const std::string& s, std::int32_t time);

  Midifile& reader_;
  FileSystem& fs_;
  DateSource today_;
  ConverterState state_;
};

}  // namespace zelto
