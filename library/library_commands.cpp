// Adding songs to the database, deleting one, and opening a song file outside it.
#include "library/library_commands.h"

#include "platform/text/ansi.h"
#include "platform/text/name_fold.h"
#include "store/app_titles.h"
#include "store/common.h"
#include "store/database_copies.h"
#include "store/settings.h"
#include "store/song_name.h"
#include "store/zlt_format.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

constexpr std::string_view kEstensioneMid = ".mid";
constexpr const char* kCrLf = "\r\n";

// The chooser's settings shared by the two commands; what they do not set keeps its value.
void PreparaDialogo(CMDialog& dialog, const FileSystem& fs, const char* title, std::uint32_t flags) {
  dialog.DialogTitle = title;
  dialog.Flags = flags;
  dialog.DefaultExt = "zlt";
  dialog.InitDir = fs.CurrentDirectory();
  dialog.FileName = "*.zlt";
  // The file-type filter keeps the value of the last use; the name "*.zlt" shows song files.
}

std::string Titolo() { return std::string(kTitoloMessaggi); }

// Adds one chosen song: its base name is tested, then both files are copied and the entry
// written; a song that cannot come in whole is taken out of the database again and told.
// Answers whether it was added.
bool AggiungiUno(const IndexServices& s, const std::string& directory, const std::string& name,
                 const std::string& base) {
  const auto tell = [&s, &base](const std::string& text) {
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(text, vbExclamation, base);
    s.ui.SetMousePointer(vbHourglass);
  };
  if (!NomeBranoValido(base)) {
    tell(MessaggioNomeNonValido(name));
    return false;
  }
  const std::string midSource = directory + base + std::string(kEstensioneMid);
  if (!s.fs.FileExists(midSource).value) {
    tell(kMsgMidMancante);
    return false;
  }
  const std::string zltTarget = Config.OpenDir + base + std::string(kEstensioneZlt);
  if (s.fs.FileExists(zltTarget).value) {
    tell(kMsgBranoPresente);
    return false;
  }
  DatabaseCopies copies(s.fs);
  // The chosen file itself, not another whose name differs only in letter case.
  Status copia = copies.Copy(directory + name, zltTarget);
  if (copia) copia = copies.Copy(midSource, Config.OpenDir + base + std::string(kEstensioneMid));
  Status entry;
  if (copia) {
    std::string title, author, album;
    (void)LeggiIntestazione(s.fs, base, title, author, album);
    entry = ScriviBrano(s.profile, base, title, author, album);
    if (entry) return true;
  }
  std::string text = copia ? kMsgIndiceNonScritto + entry.message : kMsgCopiaFallita + copia.message;
  if (const Status undone = copies.Undo(); !undone)
    text += std::string(kCrLf) + kMsgCopiaRimasta + undone.message;
  tell(text);
  return false;
}

}  // namespace

SceltaFile DividiScelta(const std::string& answer) {
  SceltaFile scelta;
  const std::size_t nul = answer.find('\0');
  std::string rest;
  if (nul != std::string::npos) {
    scelta.directory = AggiungiBackslash(answer.substr(0, nul));
    rest = answer.substr(nul + 1);
  } else {
    scelta.directory = DirectoryOf(answer);
    rest = FileNameOf(answer);
  }
  std::size_t start = 0;
  while (start <= rest.size()) {
    const std::size_t end = std::min(rest.find('\0', start), rest.size());
    if (end > start) scelta.names.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return scelta;
}

std::string NomeBase(const std::string& fileName) {
  return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

std::string MessaggioImportati(int count) {
  return count == 1 ? std::string(kMsgUnBrano) : std::to_string(count) + kMsgNBrani;
}

void AggiungiBrani(CMDialog& dialog, const IndexServices& s, const std::function<void()>& aggiornaLista) {
  PreparaDialogo(dialog, s.fs, kTitoloAggiungi, kFlagsAggiungi);
  dialog.MaxFileSize = kLunghezzaNomiAggiungi;
  const Status shown = dialog.ShowOpen();
  if (!shown.ok()) {
    if (shown.code == kErrDialogBufferTooSmall) s.ui.MsgBox(kMsgTroppiFile, vbExclamation, Titolo());
    return;
  }
  s.ui.SetMousePointer(vbHourglass);
  SceltaFile scelta = DividiScelta(dialog.FileName);
  scelta.directory = AggiungiBackslash(scelta.directory);
  // Compared as the file layer compares names, and as the directory it is on the disk, so a
  // link to the database directory is refused too.
  if (SameDirectory(s.fs, scelta.directory, Config.OpenDir)) {
    s.ui.SetMousePointer(vbDefault);
    s.ui.MsgBox(kMsgStessaDirectory, vbExclamation, Titolo());
    return;
  }
  int added = 0;
  for (const std::string& name : scelta.names) {
    const std::string base = NomeBase(name);
    if (base.empty()) continue;
    if (AggiungiUno(s, scelta.directory, name, base)) ++added;
  }
  if (added > 0) {
    CaricaIndice(s);
    if (aggiornaLista) aggiornaLista();
  }
  s.ui.SetMousePointer(vbDefault);
  if (added > 0) s.ui.MsgBox(MessaggioImportati(added), vbExclamation, Titolo());
}

std::vector<std::string> FileDelBrano(const FileSystem& fs, const std::string& name) {
  std::vector<std::string> candidates;
  if (name.empty()) return candidates;
  const Result<std::vector<std::string>> listed = fs.List(Config.OpenDir, name + ".*");
  for (const std::string& f : listed.value) {
    // The pattern may match more than the song's own files when its name holds "*" or "?".
    const std::size_t point = f.rfind('.');
    if (point == std::string::npos || point + 1 == f.size()) continue;
    if (!NameEqualNoCase(std::string_view(f).substr(0, point), name)) continue;
    if (AnsiEqualNoCase(f, kFileIndice)) continue;
    candidates.push_back(f);
  }
  const auto base = [](const std::string& f) { return f.substr(0, f.rfind('.')); };
  const auto hasSongFile = [&](const std::string& spelling) {
    for (const std::string& c : candidates)
      if (base(c) == spelling && NameEqualNoCase(c.substr(spelling.size()), kEstensioneZlt)) return true;
    return false;
  };
  // A file is the song's when its name is the song's name exactly; one whose name differs in
  // letter case only when the file layer would open it for the song's name (no exact file of
  // that name is there) and it is not one of the files of another song spelt that way, which
  // has its own song file beside the song's.
  std::vector<std::string> files;
  for (const std::string& f : candidates) {
    const std::string spelling = base(f);
    if (spelling != name) {
      const std::string opened = FileNameOf(fs.Resolve(Config.OpenDir + name + f.substr(spelling.size())));
      if (opened != f || (hasSongFile(name) && hasSongFile(spelling))) continue;
    }
    files.push_back(f);
  }
  return files;
}

bool EliminaBrano(const IndexServices& s, int songIndex) {
  if (songIndex < 1 || songIndex > gSongCount) return false;
  const SongEntry song = gSongs[static_cast<std::size_t>(songIndex)];
  const std::string question = "Delete the song \"" + AnsiToUtf8(song.Title) + "\"?" + kCrLf +
                               "Warning: both ZLT and MID files will be removed!";
  if (s.ui.MsgBox(question, vbOKCancel | vbDefaultButton2, Titolo()) != vbOK) return false;

  std::string failures;
  bool zltLeft = false;
  for (const std::string& f : FileDelBrano(s.fs, song.FileName)) {
    const Status deleted = s.fs.Delete(Config.OpenDir + f);
    if (deleted) continue;
    failures += std::string(kCrLf) + f + ": " + deleted.message;
    if (NameEqualNoCase(f.substr(f.rfind('.')), kEstensioneZlt)) zltLeft = true;
  }
  // The entry goes unless the song file itself is still there: a song that can still be played
  // stays listed, as a rebuild would list it again anyway. Another song's file whose name
  // differs only in letter case does not count.
  Status entry;
  if (!zltLeft) entry = EliminaVoceIndice(s.profile, song.FileName);
  if (!failures.empty() || !entry.ok()) {
    std::string text;
    if (!failures.empty()) text = kMsgFileNonEliminati + failures;
    if (!entry.ok()) text += (text.empty() ? "" : kCrLf) + std::string(kMsgIndiceNonScritto) + entry.message;
    if (zltLeft || !entry.ok()) text += std::string(kCrLf) + kMsgBranoRimasto;
    s.ui.MsgBox(text, vbExclamation, Titolo());
  }
  CaricaIndice(s);
  return true;
}

std::string ApriZltEsterno(CMDialog& dialog, const FileSystem& fs, Ui& ui) {
  PreparaDialogo(dialog, fs, kTitoloApriEsterno, kFlagsApriEsterno);
  if (const Status shown = dialog.ShowOpen(); !shown) {
    if (shown.code == kErrDialogBufferTooSmall) ui.MsgBox(kMsgPercorsoTroppoLungo, vbExclamation, Titolo());
    return std::string();
  }
  const std::string path = NomeBase(dialog.FileName);
  if (path.empty()) return std::string();
  if (!fs.FileExists(path + std::string(kEstensioneMid)).value) {
    ui.MsgBox(kMsgMidMancante, vbExclamation, Titolo());
    return std::string();
  }
  return "F=" + path;
}

}  // namespace zelto
