// Any bytes as the file to convert: the whole conversion pass ends recognised, not recognised
// or in a failure of its classes, with the reader closed and a ZLT file of whole CR LF lines.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "converter/kar_converter.h"

namespace {

// Files kept in memory, so that each input costs no disk work.
class MemoryFileSystem : public zelto::FileSystem {
 public:
  // Contents by full path; the harness puts the input here and looks for the result here after the
  // pass.
  std::map<std::string, std::string> files;

  std::string Resolve(const std::string& path) const override { return path; }
  zelto::Result<bool> FileExists(const std::string& p) const override {
    return zelto::Result<bool>::Of(files.count(p) > 0);
  }
  // Every directory exists, so the check in ZltOutput::Create passes for any input.
  zelto::Result<bool> DirectoryExists(const std::string&) const override {
    return zelto::Result<bool>::Of(true);
  }
  zelto::Result<std::vector<std::string>> List(const std::string&, const std::string&) const override {
    return zelto::Result<std::vector<std::string>>::Of({});
  }
  zelto::Status Copy(const std::string& from, const std::string& to) override {
    auto r = ReadFile(from);
    if (!r) return r.status;
    files[to] = r.value;
    return zelto::Status::Ok();
  }
  zelto::Status Delete(const std::string& p) override {
    // Deleting a file that is not there still succeeds.
    files.erase(p);
    return zelto::Status::Ok();
  }
  zelto::Status Rename(const std::string& from, const std::string& to) override { return Replace(from, to); }
  zelto::Status Replace(const std::string& from, const std::string& to) override {
    // The source entry is taken out before the target is set, so replacing a file with itself
    // keeps its bytes, and an existing target is overwritten.
    auto node = files.extract(from);
    if (node.empty()) return zelto::Status::Fail(zelto::kErrFileNotFound, from);
    node.key() = to;
    files.insert_or_assign(to, std::move(node.mapped()));
    return zelto::Status::Ok();
  }
  zelto::Status MakeDirectory(const std::string&) override { return zelto::Status::Ok(); }
  std::string CurrentDirectory() const override { return "/"; }
  zelto::Status SetCurrentDirectory(const std::string&) override { return zelto::Status::Ok(); }
  zelto::Result<std::string> ReadFile(const std::string& p) const override {
    auto it = files.find(p);
    if (it == files.end()) return zelto::Result<std::string>::Fail(zelto::kErrFileNotFound, p);
    return zelto::Result<std::string>::Of(it->second);
  }
  // A plain write will do, since one assignment in memory has no half-written state on a disk to
  // guard against.
  zelto::Status WriteFileAtomic(const std::string& p, const std::string& bytes) override {
    return WriteFile(p, bytes);
  }
  zelto::Status WriteFile(const std::string& p, const std::string& bytes) override {
    files[p] = bytes;
    return zelto::Status::Ok();
  }
  zelto::Result<Stamp> StampOf(const std::string&) const override { return zelto::Result<Stamp>::Of({}); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFileSystem fs;
  fs.files["/in/song.kar"] = std::string(reinterpret_cast<const char*>(data), size);
  zelto::Midifile reader(fs);
  // A fixed date keeps the output the same for the same input, whatever day it is run.
  zelto::KarConverter converter(reader, fs, [] { return zelto::CivilDate{1, 2, 2003}; });
  // With no failure handler each failed step cancels at once, so no input can keep the retry loop
  // going.
  const zelto::ConversionOutcome r = converter.Converti("/in/song.kar", "/in/", "song");
  if (reader.IsOpen()) std::abort();
  // Converti sets recognised only after its last step has succeeded, so the two exclude each
  // other.
  if (r.failure && r.recognised) std::abort();
  // A pass abandoned after Create still closes its output, so files cut short by a failure are
  // checked here too.
  const auto it = fs.files.find("/in/song.zlt");
  if (it != fs.files.end()) {
    const std::string& zlt = it->second;
    if (!zlt.empty() && (zlt.compare(0, 13, "Sorvalindo1.0") != 0 || zlt.size() < 2 ||
                         zlt.compare(zlt.size() - 2, 2, "\r\n") != 0))
      std::abort();
    // Every CR is the start of a line end and every LF ends one.
    for (std::size_t i = 0; i < zlt.size(); ++i) {
      // The bounds test comes first, so a CR as the last byte is caught without reading past the
      // end.
      if (zlt[i] == '\r' && (i + 1 >= zlt.size() || zlt[i + 1] != '\n')) std::abort();
      if (zlt[i] == '\n' && (i == 0 || zlt[i - 1] != '\r')) std::abort();
    }
  } else if (!r.failure) {
    // Without a failure the output was closed, and closing is what puts the file in the map; it
    // may be absent only when the pass failed.
    std::abort();
  }
  return 0;
}
