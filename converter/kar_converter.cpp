/*
 * Runs one conversion from start to end. The tempo map is read in full first; then the tracks are
 * walked until one has started a page, and their text events become header lines or extend the
 * page gathered in state_. A page goes to ElaboraPagina when the next one begins, and the last one
 * when its track ends. Working is carried from track to track, so tags in an early track count for
 * words in a later one.
 */
#include "converter/kar_converter.h"

#include "converter/elabora_pagina.h"
#include "converter/tempo_map.h"
#include "converter/track_walk.h"
#include "store/app_titles.h"
#include "store/zlt_format.h"

namespace zelto {
namespace {

// The neutral text that follows the signature on the first line.
constexpr std::string_view kCreditoFirma = " - converted from a MIDI karaoke file by Zelto Player";

}  // namespace

std::string VersioneConvertitore() {
  return "RadConv " + std::to_string(kVersioneMaggiore) + "." + std::to_string(kVersioneMinore) + "." +
         std::to_string(kVersioneRevisione);
}

// Values that live for one conversion.
struct KarConverter::Working {
  bool karaokeSeen = false;
  bool pageStarted = false;
  // Becomes FinePaginaPrec once the page it belongs to has been handed on.
  std::int32_t lastStepTime = 0;
  std::int16_t linesOnPage = 0;
  std::string title;
  std::string author;
  std::string credit;
  std::int32_t division = 0;
};

ConversionOutcome KarConverter::Converti(const std::string& path, const std::string& directory,
                                         const std::string& baseName, const FailureHandler& onFailure,
                                         Ui* ui) {
  ConversionOutcome outcome;
  outcome.zltPath = directory + baseName + std::string(kEstensioneZlt);
  ZltOutput out(fs_, outcome.zltPath);
  Working w;

  // Runs one step until it succeeds or the handler gives up on it.
  const auto step = [&](FailureClass kind, const auto& body) -> bool {
    for (;;) {
      Status s = body();
      if (s.ok()) return true;
      ConversionFailure failure{kind, std::move(s)};
      // The handler hears of every failure, but its wish to retry counts only for a class that
      // Retryable accepts; without a handler the first failure ends the pass.
      const FailureAnswer answer = onFailure ? onFailure(failure) : FailureAnswer::kCancel;
      if (!Retryable(kind) || answer != FailureAnswer::kRetry) {
        outcome.failure = std::move(failure);
        return false;
      }
    }
  };
  bool closing = false;
  const auto abandon = [&]() {
    // Keeps the lines written so far; the pass has failed anyway. A close the user gave up on
    // is not tried again behind his back.
    if (out.IsOpen() && !closing) out.Close().ok();
    state_.FileUscita = 0;
    if (reader_.IsOpen()) reader_.Close().ok();
    outcome.eventLines = out.EventLines();
    return outcome;
  };

  reader_.SetFileName(path);
  if (!step(FailureClass::kOpening, [&] { return reader_.Open(); })) return abandon();
  if (!step(FailureClass::kOpening, [&] { return LeggiTempi(reader_, state_); })) return abandon();

  // state_ outlives the call, so a page left by an abandoned conversion must be dropped here, or
  // TrackPass would take it for one of this file.
  state_.NumEventi = 0;
  state_.FinePaginaPrec = -1;
  if (!step(FailureClass::kOpening, [&] {
        const Result<int> division = reader_.Division();
        if (!division) return division.status;
        // The 16-bit field taken as a signed count of ticks per quarter note.
        w.division = static_cast<std::int16_t>(static_cast<std::uint16_t>(division.value));
        return Status::Ok();
      }))
    return abandon();

  if (!step(FailureClass::kWrite, [&] {
        state_.FileUscita = 1;
        return Status::Ok();
      }))
    return abandon();
  if (!step(FailureClass::kWrite, [&] { return out.Create(); })) return abandon();
  out.WriteLine(std::string(kFirmaZlt) + std::string(kCreditoFirma));

  if (!step(FailureClass::kConversion, [&] { return TrackPass(w, out); })) return abandon();
  // Putting the file in place is where a full disk shows: the user may free room and retry.
  closing = true;
  if (!step(FailureClass::kWrite, [&] { return out.Close(); })) return abandon();
  state_.FileUscita = 0;
  // The ZLT file is already closed here, so giving up now leaves it in place and still reports the
  // failure.
  if (!step(FailureClass::kConversion, [&] { return reader_.Close(); })) return abandon();
  if (ui) ui->SetMousePointer(vbDefault);

  outcome.recognised = w.karaokeSeen && w.pageStarted;
  outcome.eventLines = out.EventLines();
  return outcome;
}

Status KarConverter::TrackPass(Working& w, ZltOutput& out) {
  const Result<std::int16_t> tracks = Conteggio16(reader_.TrackCount());
  if (!tracks) return tracks.status;
  for (int t = 1; t <= tracks.value; ++t) {
    const Status walked = PercorriTraccia(reader_, t, [&](const EventoTraccia& ev) {
      if (ev.status != 255 || ev.metaType != 1) return Status::Ok();
      const Result<std::string> text = reader_.Text();
      if (!text) return text.status;
      const Result<std::int32_t> time = TempoDiTick(state_, w.division, ev.tick);
      if (!time) return time.status;
      return HandleText(w, out, text.value, time.value);
    });
    if (!walked) return walked;
    // No later page marker will push out the track's last page, so it is done here. A track that
    // starts no page leaves NumEventi at 0 and the next track is tried.
    if (state_.NumEventi > 0) {
      if (Status s = ElaboraPagina(state_, out); !s) return s;
    }
    // The words come from the first track that starts a page.
    if (w.pageStarted) break;
  }
  return Status::Ok();
}

Status KarConverter::HandleText(Working& w, ZltOutput& out, const std::string& s, std::int32_t time) {
  ConverterState& st = state_;
  Evento& page = st.Pagina[1];
  // Slot 1 holds the page with its whole text, the slots after it one highlight step each. A step
  // stores the length of the text so far, so it must come after the append: "\Hel" and then "lo"
  // give steps "3" and "5".
  const auto stepHere = [&]() {
    ++st.NumEventi;
    st.Pagina[static_cast<std::size_t>(st.NumEventi)] = {time, kEventoEvidenzia,
                                                         std::to_string(page.Testo.size())};
    w.lastStepTime = time;
  };

  if (!s.empty() && s[0] == '@') {
    const std::string_view tag = std::string_view(s).substr(0, 2);
    const std::string value = s.size() > 2 ? s.substr(2) : std::string();
    if (tag == "@K") {
      w.karaokeSeen = true;
      out.WriteLine(std::string(kTagVersione) + VersioneConvertitore());
      out.WriteLine(std::string(kTagData) + DataBreve(today_()));
    } else if (tag == "@T") {
      // The first "@T" with a value gives the title, the next one the author; later ones are
      // ignored.
      if (w.title.empty()) {
        w.title = value;
        out.WriteLine(std::string(kTagTitolo) + w.title);
      } else if (w.author.empty()) {
        w.author = value;
        out.WriteLine(std::string(kTagAutore) + w.author);
      }
    } else if (tag == "@I") {
      if (w.credit.empty()) {
        w.credit = value;
        out.WriteLine(std::string(kTagKaraokeBy) + w.credit);
      }
    }
    return Status::Ok();
  }

  // On a started page an empty text counts as a syllable: it adds no characters but still takes a
  // step at its time.
  char c = s.empty() ? ' ' : s[0];
  // A new line on a page that already has its full number of lines opens a new page instead, and
  // so does one that comes before any page.
  if (c == '/' && (w.linesOnPage == kRighePagina || (st.NumEventi == 0 && !w.pageStarted))) c = '\\';
  const std::string rest = s.empty() ? std::string() : s.substr(1);
  if (c == '\\') {
    if (st.NumEventi > 0) {
      // The old page goes out before slot 1 is overwritten, and FinePaginaPrec moves only
      // afterwards, so ElaboraPagina is still given the end of the page before it.
      if (Status e = ElaboraPagina(st, out); !e) return e;
      st.FinePaginaPrec = w.lastStepTime;
    }
    page = {time, kEventoPagina, rest};
    st.NumEventi = 1;
    stepHere();
    w.pageStarted = true;
    w.linesOnPage = 1;
  } else if (c == '/') {
    page.Testo += kSeparatorePagina;
    page.Testo += rest;
    // A full buffer still takes the line's text, but no step, and the line is not counted.
    if (st.NumEventi < kSlotPagina) {
      stepHere();
      ++w.linesOnPage;
    }
  } else if (w.pageStarted) {
    // Plain text ahead of the first page never gets here and is dropped.
    page.Testo += s;
    if (st.NumEventi < kSlotPagina) stepHere();
  }
  return Status::Ok();
}

}  // namespace zelto
