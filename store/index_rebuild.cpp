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
  explicit ListedSongs(const std::vector<std::string>& files) : songOf_(files.size()) {
    songs_.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      auto [it, inserted] = songs_.try_emplace(FoldName(BaseName(files[i])), i);
      if (!inserted && files[i] < files[it->second]) it->second = i;
      songOf_[i] = &it->second;
    }
  }
  static std::string BaseName(const std::string& file) {
    return file.substr(0, file.size() - kEstensioneZlt.size());
  }
  // Which file listed is the song of the name of the `i`th: itself, or one whose name differs
  // only in letter case.
  std::size_t SongOfListed(std::size_t i) const { return *songOf_[i]; }
  bool Has(const std::string& name) const {
    FoldNameInto(name, folded_);
    return songs_.contains(folded_);
  }

 private:
  std::unordered_map<std::string, std::size_t> songs_;  // folded base name -> index of its file
  std::vector<const std::size_t*> songOf_;              // per file, its entry of `songs_`
  mutable std::string folded_;                          // the name looked up last, folded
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
  AlbumsWritten albums;
  std::string title, author, album;
  for (std::size_t i = 0; i < files.value.size(); ++i) {
    const std::string& file = files.value[i];
    const std::string name = ListedSongs::BaseName(file);
    const std::string& song = files.value[listed->SongOfListed(i)];
    Status done;
    if (!NomeBranoValido(name)) {
      done = Status::Fail(kErrInvalidData, file + ": " + kMotivoNomeNonValido + ". Rename the file.");
    } else if (song != file) {
      // Two songs under one name would share one entry: the other is left out, and said so.
      done = Status::Fail(kErrFileExists,
                          file + " is left out: " + song + " has the same name in other letter case");
    } else {
      done = ReadHeaderOf(s.fs, Config.OpenDir + file, title, author, album);
      if (done) done = ScriviBrano(s.profile, name, title, author, album, &albums);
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
  // The entries as they stand before any is removed, each with its value: one pass over the
  // section instead of a lookup of every name.
  std::vector<std::pair<std::string, std::string>> entries;
  (void)s.profile.ReadSection(PercorsoIndice(), kSezioneBrani,
                              [&](std::string_view name, std::string_view value) {
                                entries.emplace_back(std::string(name), std::string(value));
                              });
  AlbumsWritten albums;
  std::string title, author, album;
  for (const auto& [name, value] : entries) {
    if (listed.Has(name)) {
      SplitSongValue(value, title, author, album);
      AggiungiAElenco(name, title, author, album);
      if (const Status done = RegistraAlbum(s.profile, album, &albums); !done) Skip(report, done);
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
