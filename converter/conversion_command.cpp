// The conversion command: choosing the file, the conversion pass, the music copy and the move
// of the song into the database, with the messages and retries of each failure.
#include "converter/conversion_command.h"

#include <functional>

#include "converter/kar_converter.h"
#include "platform/text/name_fold.h"
#include "store/app_titles.h"
#include "store/common.h"
#include "store/database_copies.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/song_name.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

const std::string kTitolo(kTitoloMessaggi);

bool FileThere(const FileSystem& fs, const std::string& path) {
  const Result<bool> r = fs.FileExists(path);
  return r.ok() && r.value;
}

bool EndsWithKarNoCase(const std::string& path) {
  return path.size() >= 3 && NameEqualNoCase(std::string_view(path).substr(path.size() - 3), "kar");
}

// Runs one step of the copy phase until it succeeds or the user cancels: false when cancelled.
bool CopyStep(Ui& ui, const std::function<Status()>& step) {
  for (;;) {
    const Status st = step();
    if (st.ok()) return true;
    ui.SetMousePointer(vbDefault);
    const FailureMessage m = MessaggioErrore({FailureClass::kCopy, st});
    if (ui.MsgBox(m.text, m.style, kTitolo) != vbRetry) return false;
    ui.SetMousePointer(vbHourglass);
  }
}

}  // namespace

FailureMessage MessaggioErrore(const ConversionFailure& failure) {
  const std::string number = std::to_string(failure.status.code);
  switch (failure.kind) {
    case FailureClass::kOpening:
      return {
          "Warning! An error occured while opening the file to be converted (the file is currently opened "
          "by another application?). Correct the problem and click on Retry, or click on Cancel to abort "
          "the conversion.",
          vbRetryCancel + vbCritical};
    case FailureClass::kWrite:
      return {
          "Warning! An error occured while writing to ZLT file (disk full?). Correct the problem and click "
          "on Retry, or click on Cancel to abort the conversion.",
          vbRetryCancel + vbCritical};
    case FailureClass::kConversion:
      return {
          "Warning! An error occured while converting the song (error " + number +
              ")! This file is not a standard MIDI Karaoke file or is damaged. Click on Cancel to abort the "
              "conversion.",
          vbCritical};
    case FailureClass::kCopy:
      break;
  }
  return {"Warning! An error occured while copying the file to be converted (error " + number +
              "): the disk is full or one or more files are locked or opened by another application. Correct "
              "the problem and click on Retry, or click on Cancel to abort the conversion.",
          vbRetryCancel + vbCritical};
}

PercorsoScelto DividiPercorso(const std::string& path) {
  PercorsoScelto p;
  p.baseName = path.size() > 4 ? path.substr(0, path.size() - 4) : std::string();
  // Every directory level moves from the base name to the directory, first one first.
  for (std::size_t sep = p.baseName.find(kPathSeparator); sep != std::string::npos;
       sep = p.baseName.find(kPathSeparator)) {
    p.directory += p.baseName.substr(0, sep + 1);
    p.baseName.erase(0, sep + 1);
  }
  p.directory = AggiungiBackslash(p.directory);
  return p;
}

void ConvertiKar(const ConversionCommandServices& s) {
  Ui& ui = s.ui;
  FileSystem& fs = s.fs;

  s.dialog.DialogTitle = kTitoloConverti;
  s.dialog.Flags = kFlagsConverti;
  s.dialog.DefaultExt = "kar";
  s.dialog.InitDir = fs.CurrentDirectory();
  s.dialog.FileName = "*.kar";
  s.dialog.Filter = kFiltroConverti;
  s.dialog.FilterIndex = 1;
  if (const Status shown = s.dialog.ShowOpen(); !shown) {
    // Cancelled or failed: nothing to say, unless the path was too long to be taken.
    if (shown.code == kErrDialogBufferTooSmall) ui.MsgBox(kMsgPercorsoTroppoLungo, vbExclamation, kTitolo);
    return;
  }
  const std::string chosen = s.dialog.FileName;

  const PercorsoScelto p = DividiPercorso(chosen);
  const std::string& dir = p.directory;
  const std::string& base = p.baseName;
  if (SameDirectory(fs, dir, Config.OpenDir)) {
    ui.MsgBox(kMsgKarStessaDirectory, vbExclamation, kTitolo);
    return;
  }
  // Tested before anything is written: a song that could get no index entry is not converted
  // for the database at all.
  if (!NomeBranoValido(base)) {
    ui.MsgBox(MessaggioNomeNonValido(FileNameOf(chosen)), vbExclamation, kTitolo);
    return;
  }
  if (FileThere(fs, dir + base + ".zlt") && ui.MsgBox(kMsgZltEsistente, 289, kTitolo) != vbOK) return;

  KarConverter converter(s.reader, fs, s.today);
  const FailureHandler onFailure = [&ui](const ConversionFailure& f) {
    ui.SetMousePointer(vbDefault);
    const FailureMessage m = MessaggioErrore(f);
    const int answer = ui.MsgBox(m.text, m.style, kTitolo);
    return Retryable(f.kind) && answer == vbRetry ? FailureAnswer::kRetry : FailureAnswer::kCancel;
  };
  const ConversionOutcome outcome = converter.Converti(chosen, dir, base, onFailure, &ui);
  if (outcome.failure) return;  // the user was told and chose to stop
  if (!outcome.recognised) {
    ui.MsgBox(kMsgNonRiconosciuto, vbInformation, kTitolo);
    return;
  }

  // The music is the chosen file itself, never another one whose name differs only in letter
  // case ("Case.mid" beside the chosen "Case.MID").
  const bool kar = EndsWithKarNoCase(chosen);
  const std::string music = kar ? dir + base + ".mid" : chosen;
  if (kar && !CopyStep(ui, [&] { return fs.Copy(chosen, music); })) return;

  ui.MsgBox(kMsgConversioneCompletata, vbInformation, kTitolo);
  if (ui.MsgBox(kMsgAggiungereAlDatabase, vbYesNo + vbQuestion, kTitolo) != vbYes) {
    ui.MsgBox(kMsgRicordaImporta, vbInformation, kTitolo);
    return;
  }
  // Either file of the song already there, in whatever letter case, would be overwritten.
  const std::string db = Config.OpenDir + base;
  if (FileThere(fs, db + ".zlt") || FileThere(fs, db + ".mid")) {
    ui.MsgBox(kMsgBranoPresente, vbExclamation, kTitolo);
    return;
  }

  // The song comes into the database whole or not at all: each copy is put in place whole, and
  // when a copy, the header or the entry cannot be done the copies made go again and the
  // sources stay. The sources go only once the song is in the index; one that cannot be
  // deleted stays beside a song that is complete.
  ui.SetMousePointer(vbHourglass);
  std::string title, author, album;
  DatabaseCopies copies(fs);
  const bool moved = CopyStep(ui, [&] { return copies.Copy(dir + base + ".zlt", db + ".zlt"); }) &&
                     CopyStep(ui, [&] { return copies.Copy(music, db + ".mid"); }) &&
                     CopyStep(ui, [&] { return LeggiIntestazione(fs, base, title, author, album); }) &&
                     CopyStep(ui, [&] { return ScriviBrano(s.profile, base, title, author, album); });
  if (!moved) {
    const Status undone = copies.Undo();
    ui.SetMousePointer(vbDefault);
    if (!undone) ui.MsgBox(kMsgCopiaRimasta + undone.message, vbExclamation, kTitolo);
    return;
  }
  if (CopyStep(ui, [&] { return fs.Delete(dir + base + ".zlt"); }))
    (void)CopyStep(ui, [&] { return fs.Delete(music); });
  CaricaIndice({fs, s.profile, ui});
  s.chooser.AggiornaLista();
  ui.SetMousePointer(vbDefault);

  // The index key is the base name as written; a key that already stood in another letter
  // case keeps its spelling, and is the same song for the case-insensitive file names.
  int found = 0;
  for (int i = 1; i <= gSongCount && found == 0; ++i)
    if (gSongs[static_cast<std::size_t>(i)].FileName == base) found = i;
  for (int i = 1; i <= gSongCount && found == 0; ++i)
    if (NameEqualNoCase(gSongs[static_cast<std::size_t>(i)].FileName, base)) found = i;
  if (found == 0) return;
  s.chooser.SelezionaBrano(found);
  if (kar && ui.MsgBox(kMsgRimuoviKar, vbYesNo + vbQuestion, kTitolo) == vbYes) (void)fs.Delete(chosen);
  s.chooser.ModificaBrano();
}

}  // namespace zelto
