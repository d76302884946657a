#include "store/zlt_header.h"

#include "store/settings.h"
#include "store/song_index.h"
#include "store/zlt_format.h"

namespace zelto {

namespace {

// Restores the pointer found on entry when the rewrite ends, on every path.
class PointerGuard {
 public:
  explicit PointerGuard(Ui& ui) : ui_(ui), saved_(ui.MousePointer()) { ui_.SetMousePointer(vbHourglass); }
  ~PointerGuard() { ui_.SetMousePointer(saved_); }
  PointerGuard(const PointerGuard&) = delete;
  PointerGuard& operator=(const PointerGuard&) = delete;

 private:
  Ui& ui_;
  int saved_;
};

// The new tag line for an old one. The song list holds a title or author as the index does, a
// "|" as its stand-in: a value that only thus differs from the file's keeps the file's spelling,
// so saving a song unchanged leaves its header as it was.
std::string TagLine(const std::string& old, std::string_view tag, const std::string& value,
                    const std::string& line) {
  return TestoVoce(std::string_view(old).substr(tag.size())) == value ? old : line;
}

std::string SongPath(const std::string& name, std::string_view extension) {
  return Config.OpenDir + name + std::string(extension);
}

}  // namespace

Status LeggiIntestazione(const FileSystem& fs, const std::string& name, std::string& title,
                         std::string& author, std::string& album) {
  return ReadHeaderOf(fs, SongPath(name, kEstensioneZlt), title, author, album);
}

Status ReadHeaderOf(const FileSystem& fs, const std::string& path, std::string& title, std::string& author,
                    std::string& album) {
  title.clear();
  author.clear();
  album = kNessunAlbum;
  auto content = fs.ReadFile(path);
  if (!content.ok()) return content.status;
  for (const std::string& line : DividiRighe(content.value)) {
    if (HaTag(line, kTagTitolo)) {
      title = line.substr(kTagTitolo.size());
    } else if (HaTag(line, kTagAutore)) {
      author = line.substr(kTagAutore.size());
    } else if (HaTag(line, kTagAlbum)) {
      album = line.substr(kTagAlbum.size());
    } else if (!line.empty() && line.front() == '0') {
      break;
    }
  }
  return Status::Ok();
}

std::string RiscriviIntestazione(std::string_view content, const std::string& title,
                                 const std::string& author, const std::string& album) {
  const std::string titleLine = std::string(kTagTitolo) + SenzaFineRiga(title);
  const std::string authorLine = std::string(kTagAutore) + SenzaFineRiga(author);
  const std::string albumLine = std::string(kTagAlbum) + SenzaFineRiga(album);
  bool titleSeen = false, authorSeen = false, albumSeen = false, tagsPlaced = false;
  std::string out;
  out.reserve(content.size() + titleLine.size() + authorLine.size() + albumLine.size() + 8);
  auto emit = [&out](const std::string& line) {
    out += line;
    out += kFineRiga;
  };
  for (std::string line : DividiRighe(content)) {
    if (HaTag(line, kTagTitolo)) {
      line = TagLine(line, kTagTitolo, title, titleLine);
      titleSeen = true;
    } else if (HaTag(line, kTagAutore)) {
      line = TagLine(line, kTagAutore, author, authorLine);
      authorSeen = true;
    } else if (HaTag(line, kTagAlbum)) {
      line = albumLine;
      albumSeen = true;
    } else if (!line.empty() && line.front() == ';') {
      line.clear();
    } else if (!tagsPlaced && !line.empty() && line.front() == '0') {
      tagsPlaced = true;
      if (!titleSeen) emit(titleLine);
      if (!authorSeen) emit(authorLine);
      if (!albumSeen) emit(albumLine);
    }
    if (!line.empty()) emit(line);
  }
  return out;
}

Status ScriviIntestazione(FileSystem& fs, Ui& ui, const std::string& name, const std::string& title,
                          const std::string& author, const std::string& album) {
  PointerGuard pointer(ui);
  const std::string songPath = fs.Resolve(SongPath(name, kEstensioneZlt));
  const std::string tempPath = Config.OpenDir + std::string(kFileTemporaneo);
  const std::string backupPath = SongPath(name, kEstensioneBak);

  auto content = fs.ReadFile(songPath);
  if (!content.ok()) return content.status;
  // The new content is complete and flushed before anything else changes.
  if (Status written = fs.WriteFile(tempPath, RiscriviIntestazione(content.value, title, author, album));
      !written.ok()) {
    (void)fs.Delete(tempPath);
    return written;
  }
  auto fail = [&](Status s) {
    (void)fs.Delete(tempPath);
    return s;
  };
  // A backup left behind by an interrupted rewrite goes first.
  auto backup = fs.FileExists(backupPath);
  if (!backup.ok()) return fail(backup.status);
  if (backup.value) {
    if (Status deleted = fs.Delete(backupPath); !deleted.ok()) return fail(deleted);
  }
  // One atomic step: the song file is the old or the new content, never missing.
  if (Status replaced = fs.Replace(tempPath, songPath); !replaced.ok()) return fail(replaced);
  return Status::Ok();
}

}  // namespace zelto
