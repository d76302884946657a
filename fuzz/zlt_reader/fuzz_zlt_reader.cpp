// Reads arbitrary bytes as a song's words file: the reader must answer with a result and at
// most its messages, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "player/zlt_reader.h"
#include "store/timeline.h"
#include "tests/support/scripted_ui.h"

namespace {

using namespace zelto;

// A file layer that holds the one song file in memory.
class OneFileSystem : public FileSystem {
 public:
  OneFileSystem(std::string path, std::string bytes) : path_(std::move(path)), bytes_(std::move(bytes)) {}
  std::string Resolve(const std::string& path) const override { return path; }
  Result<bool> FileExists(const std::string& path) const override { return Result<bool>::Of(path == path_); }
  Result<bool> DirectoryExists(const std::string&) const override { return Result<bool>::Of(false); }
  Result<std::vector<std::string>> List(const std::string&, const std::string&) const override {
    return Result<std::vector<std::string>>::Of({});
  }
  Status Copy(const std::string&, const std::string&) override { return Refused(); }
  Status Delete(const std::string&) override { return Refused(); }
  Status Rename(const std::string&, const std::string&) override { return Refused(); }
  Status Replace(const std::string&, const std::string&) override { return Refused(); }
  Status MakeDirectory(const std::string&) override { return Refused(); }
  std::string CurrentDirectory() const override { return "/"; }
  Status SetCurrentDirectory(const std::string&) override { return Refused(); }
  Result<std::string> ReadFile(const std::string& path) const override {
    if (path != path_) return Result<std::string>::Fail(kErrFileNotFound, "not found");
    return Result<std::string>::Of(bytes_);
  }
  Status WriteFileAtomic(const std::string&, const std::string&) override { return Refused(); }
  Status WriteFile(const std::string&, const std::string&) override { return Refused(); }
  Result<Stamp> StampOf(const std::string&) const override { return Result<Stamp>::Of(Stamp{}); }

 private:
  static Status Refused() { return Status::Fail(kErrPermissionDenied, "read-only"); }
  std::string path_;
  std::string bytes_;
};

struct NoWindow : KaraokeWindowHooks {
  bool visInfo = true;
  int refreshed = 0;
  void AbilitaFunzioni() override { ++refreshed; }
  bool MnuVisInfoEnabled() const override { return visInfo; }
  void SetMnuVisInfoEnabled(bool enabled) override { visInfo = enabled; }
  void SetToolbarButtonEnabled(int, bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OneFileSystem fs("/songs/fuzz.ZLT", std::string(reinterpret_cast<const char*>(data), size));
  test::ScriptedUi ui;
  NoWindow hooks;
  InfoLabels labels;
  const bool ok = LeggiZlt(fs, ui, hooks, labels, "/songs/fuzz");
  // Every path refreshes the commands once. The long-page warning comes at most once; a
  // failure ends with exactly one message of its own.
  if (hooks.refreshed != 1 || hooks.visInfo) std::abort();
  const std::size_t warnings = !ui.shown.empty() && ui.shown.front().style == vbExclamation ? 1 : 0;
  if (ui.shown.size() != warnings + (ok ? 0 : 1)) std::abort();
  if (TotaleEventi < 0 || TotaleEventi > MaxEventi || Eventi.size() < static_cast<std::size_t>(MaxEventi) + 1)
    std::abort();
  for (int i = 1; i <= TotaleEventi; ++i) {
    const Evento& e = Eventi[static_cast<std::size_t>(i)];
    if (e.Tipo != 0 && e.Tipo != 1 && e.Tipo != 2) std::abort();
  }
  return 0;
}
