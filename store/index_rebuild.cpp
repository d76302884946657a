// Rebuilding the index from the headers of the song files of the database directory.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/name_fold.h"
#include "store/index_list.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/song_name.h"
#include "store/zlt_format.h"
#include "store/zlt_header.h"

namespace zelto {
namespace {

void Skip(RebuildReport& report, const Status& why) {
  if (report.skipped++ == 0) report.firstSkipped = why;
  report.skips.push_back(why);
}

// A phase whose changes could not be written leaves the index as it was: list what it holds.
void Abandon(RebuildReport& report, const Status& why, Profile& profile) {
  report.status = why;
  SvuotaElenco();
  RiempiElencoDaIndice(profile);
}

// The song files of the directory listing, by base name, compared as the file layer compares
// names. Of files whose names differ only in letter case ("Song.zlt" and "song.zlt"), the first
// in byte order is the song: the one the file layer opens for any of those names.
class ListedSongs {
 public:
  explicit ListedSongs(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
      auto [it, inserted] = songs_.try_emplace(FoldName(BaseName(file)), file);
      if (!inserted && file < it->second) it->second = file;
    }
  }
  static std::string BaseName(const std::string& file) {
    return file.substr(0, file.size() - kEstensioneZlt.size());
  }
  // The file that is the song of this name, or "" when there is none.
  const std::string& SongFile(const std::string& name) const {
    static const std::string none;
    const auto it = songs_.find(FoldName(name));
    return it == songs_.end() ? none : it->second;
  }
  bool Has(const std::string& name) const { return !SongFile(name).empty(); }

 private:
  std::unordered_map<std::string, std::string> songs_;  // folded base name -> file
};

// Phase 1: an entry for every song file, from its own header.
bool IndexSongFiles(const IndexServices& s, RebuildReport& report, std::optional<ListedSongs>& listed) {
  const Result<std::vector<std::string>> files = s.fs.List(Config.OpenDir, "*" + std::string(kEstensioneZlt));
  if (!files) {
    report.status = files.status;
    return false;
  }
  listed.emplace(files.value);
  ProfileBatch batch(s.profile);
  std::string title, author, album;
  for (const std::string& file : files.value) {
    const std::string name = ListedSongs::BaseName(file);
    const std::string& song = listed->SongFile(name);
    Status done;
    if (!NomeBranoValido(name)) {
      done = Status::Fail(kErrInvalidData, file + ": " + kMotivoNomeNonValido + ". Rename the file.");
    } else if (song != file) {
      // Two songs under one name would share one entry: the other is left out, and said so.
      done = Status::Fail(kErrFileExists,
                          file + " is left out: " + song + " has the same name in other letter case");
    } else {
      done = ReadHeaderOf(s.fs, Config.OpenDir + file, title, author, album);
      if (done) done = ScriviBrano(s.profile, name, title, author, album);
    }
    if (!done) Skip(report, done);
    s.ui.DoEvents();
  }
  if (const Status written = batch.Commit(); !written) {
    Abandon(report, written, s.profile);
    return false;
  }
  return true;
}

// Phase 2: the song list from the entries whose song file exists; the others go. Whether a
// song file exists is answered by the listing just made (hidden files and directories are not
// song files), which spares a look at the disk for every entry.
void CheckEntries(const IndexServices& s, RebuildReport& report, const ListedSongs& listed) {
  SvuotaElenco();
  ProfileBatch batch(s.profile);
  const std::string names = LeggiChiaveIndice(s.profile, kSezioneBrani, "", "");
  std::string_view rest = names;
  std::string name, title, author, album;
  while (EstraiVoce(rest, name)) {
    if (listed.Has(name)) {
      LeggiBrano(s.profile, name, title, author, album);
      AggiungiAElenco(name, title, author, album);
      if (const Status done = RegistraAlbum(s.profile, album); !done) Skip(report, done);
    } else if (const Status done = EliminaVoceIndice(s.profile, name); !done) {
      Skip(report, done);
    }
    s.ui.DoEvents();
  }
  if (const Status written = batch.Commit(); !written) Abandon(report, written, s.profile);
}

}  // namespace

RebuildReport RicostruisciIndice(const IndexServices& services) {
  RebuildReport report;
  const int pointer = services.ui.MousePointer();
  services.ui.SetMousePointer(vbHourglass);
  std::optional<ListedSongs> listed;
  if (IndexSongFiles(services, report, listed)) CheckEntries(services, report, *listed);
  services.ui.SetMousePointer(pointer);
  return report;
}

}  // namespace zelto
