#include "player/zlt_reader.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "player/event_timeline.h"
#include "store/app_titles.h"
#include "store/common.h"
#include "store/number_text.h"
#include "store/timeline.h"
#include "store/zlt_format.h"

namespace zelto {

namespace {

constexpr int kToolbarInfoButton = 2;
constexpr std::size_t kMaxRighePagina = 4;
// A first event at the very start moves to this many tenths before the second one.
constexpr std::int32_t kAnticipoIniziale = 20;

constexpr std::string_view kPaginaLunga =
    "This Karaoke contains some pages with more than 4 text lines!\r\n\r\n"
    "The song words may result incomplete: please edit the ZLT file to correct this problem.";

// Characters `start` (from 0) to `start` + `count` of `text`, as far as it reaches.
std::string_view Mid(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos) {
  return start >= text.size() ? std::string_view() : text.substr(start, count);
}

// A header caption: the value after the tag with every "&" doubled.
bool CaptionOf(std::string line, std::string& caption) {
  if (!SostituisciTesto(line, "&", "&&").ok()) return false;
  caption = std::string(Mid(line, 3));
  return true;
}

// A page as the screen takes it: trailing separators dropped, lines joined by CR LF, at most
// four lines. `cut` tells whether lines were dropped.
bool ShapePage(std::string& text, bool& cut) {
  while (text.size() >= kSeparatorePagina.size() && text.ends_with(kSeparatorePagina))
    text.resize(text.size() - kSeparatorePagina.size());
  auto count = SostituisciTesto(text, kSeparatorePagina, kFineRiga);
  if (!count.ok()) return false;
  cut = count.value > static_cast<std::int16_t>(kMaxRighePagina - 1);
  if (cut) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < kMaxRighePagina; ++n)
      at = text.find(kFineRiga, n == 0 ? 0 : at + kFineRiga.size());
    text.resize(at);
  }
  return true;
}

class Reader {
 public:
  Reader(Ui& ui, InfoLabels& labels) : ui_(ui), labels_(labels) {}

  // Steps after the signature: the body lines, the version captions and the lead-in.
  bool ReadBody(const std::vector<std::string>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (!ReadLine(lines[i])) return false;
    if (!version_.empty() && !date_.empty()) {
      labels_.lblVersione = version_;
      labels_.lblData = date_;
    }
    if (TotaleEventi > 2 && Eventi[1].Tempo == 0 && Eventi[2].Tempo > kAnticipoIniziale)
      Eventi[1].Tempo = Eventi[2].Tempo - kAnticipoIniziale;
    return true;
  }

 private:
  bool ReadLine(const std::string& line) {
    if (HaTag(line, kTagTitolo)) return CaptionOf(line, labels_.lblTitolo);
    if (HaTag(line, kTagAutore)) return CaptionOf(line, labels_.lblAutore);
    if (HaTag(line, kTagKaraokeBy)) return CaptionOf(line, labels_.lblKaraokeBy);
    if (HaTag(line, kTagVersione)) {
      version_ = std::string(Mid(line, 3));
      return true;
    }
    if (HaTag(line, kTagData)) {
      date_ = std::string(Mid(line, 3));
      return true;
    }
    if (line.empty() || line.front() == ';' || line.front() == '*') return true;

    const std::optional<std::int32_t> time = RoundToInt32(ReadNumber(Mid(line, 0, 5)));
    const std::optional<std::int16_t> type = RoundToInt16(ReadNumber(Mid(line, 5, 2)));
    if (!time || !type) return false;
    std::string text(Mid(line, 7));
    switch (*type) {
      case kEventoNessuno:
      case kEventoEvidenzia:
        return InserisciEvento(*time, *type, std::move(text)).ok();
      case kEventoPagina: {
        if (!InserisciEvento(*time, kEventoPagina, std::move(text)).ok()) return false;
        bool cut = false;
        if (!ShapePage(Eventi[static_cast<std::size_t>(TotaleEventi)].Testo, cut)) return false;
        if (cut && !longPageReported_) {
          ui_.MsgBox(std::string(kPaginaLunga), vbExclamation, std::string(kTitoloMessaggi));
          longPageReported_ = true;
        }
        return true;
      }
      default:
        return true;  // other types are not stored
    }
  }

  Ui& ui_;
  InfoLabels& labels_;
  std::string version_;
  std::string date_;
  bool longPageReported_ = false;
};

bool Read(const FileSystem& fs, Ui& ui, KaraokeWindowHooks& hooks, InfoLabels& labels,
          const std::string& base) {
  TotaleEventi = 0;
  EventoCorrente = 0;
  labels = InfoLabels{};
  hooks.SetMnuVisInfoEnabled(false);
  hooks.SetToolbarButtonEnabled(kToolbarInfoButton, hooks.MnuVisInfoEnabled());

  const std::string path = base + ".ZLT";
  const std::string title(kTitoloMessaggi);
  auto openFailure = [&] {
    ui.MsgBox("Error opening " + path + "!", vbOKOnly, std::string(kTitoloApplicazione));
    return false;
  };
  auto readFailure = [&] {
    ui.MsgBox("Error reading " + path + "!", vbOKOnly, std::string(kTitoloApplicazione));
    return false;
  };

  const auto exists = fs.FileExists(path);
  if (!exists.ok()) return openFailure();
  if (!exists.value) {
    ui.MsgBox("Can't find or open the Karaoke file (" + path + ") for this song!!!", vbCritical, title);
    return false;
  }
  // The file is read in one call: a failure once it is open is a read failure all the same.
  const auto content = fs.ReadFile(path);
  if (!content.ok()) return content.status.code == kErrDeviceIo ? readFailure() : openFailure();

  const std::vector<std::string> lines = DividiRighe(content.value);
  if (lines.empty()) return readFailure();  // nothing to read, not even the signature line
  if (Mid(lines[0], 0, kFirmaZlt.size()) != kFirmaZlt) {
    ui.MsgBox("That's not a " + std::string(kFirmaZlt) + " file!", vbCritical, title);
    return false;
  }
  Reader reader(ui, labels);
  if (!reader.ReadBody(lines)) return readFailure();
  return true;
}

}  // namespace

bool LeggiZlt(const FileSystem& fs, Ui& ui, KaraokeWindowHooks& hooks, InfoLabels& labels,
              const std::string& base) {
  const bool result = Read(fs, ui, hooks, labels, base);
  hooks.AbilitaFunzioni();
  return result;
}

}  // namespace zelto
