/*
 * Keeps one parsed file in memory together with a selection of two numbers, track and event,
 * through which the event queries read. Open loads and parses everything at once, so later queries
 * don't go back to the disk. Calls build on each other: Open, SelectTrack, SelectEvent, then the
 * queries; one made too early gets a failure passed up from NeedOpen, EventCount or Selected.
 */
#include "platform/midifile/midifile.h"

namespace zelto {

Status Midifile::Open() {
  // State is cleared before the first possible failure, and open_ turns true only after a
  // successful parse.
  open_ = false;
  file_ = SmfFile{};
  track_ = 0;
  event_ = 0;
  if (fileName_.empty()) return Status::Fail(kErrBadFileName, "no MIDI file named");
  Result<std::string> bytes = fs_.ReadFile(fileName_);
  if (!bytes) return bytes.status;
  Result<SmfFile> parsed = ParseSmf(bytes.value);
  // The parser sees only bytes, so the file name is added here; its error code is kept.
  if (!parsed) return Status::Fail(parsed.status.code, fileName_ + ": " + parsed.status.message);
  file_ = std::move(parsed.value);
  open_ = true;
  return Status::Ok();
}

Status Midifile::Close() {
  // fileName_ survives closing, so Open can read the same file again.
  if (Status s = NeedOpen(); !s) return s;
  open_ = false;
  file_ = SmfFile{};
  track_ = 0;
  event_ = 0;
  return Status::Ok();
}

Status Midifile::NeedOpen() const {
  return open_ ? Status::Ok() : Status::Fail(kErrInvalidCall, "no MIDI file is open");
}

Result<int> Midifile::TrackCount() const {
  if (Status s = NeedOpen(); !s) return Result<int>::Fail(s);
  return Result<int>::Of(static_cast<int>(file_.tracks.size()));
}

Result<int> Midifile::Division() const {
  if (Status s = NeedOpen(); !s) return Result<int>::Fail(s);
  return Result<int>::Of(file_.division);
}

Status Midifile::SelectTrack(int track) {
  if (Status s = NeedOpen(); !s) return s;
  if (track < 1 || track > static_cast<int>(file_.tracks.size()))
    return Status::Fail(kErrSubscript, "no track " + std::to_string(track));
  track_ = track;
  // An event number is valid only for its own track: event 40 kept while moving to a track of 3
  // events would make Selected index past the end.
  event_ = 0;
  return Status::Ok();
}

Result<int> Midifile::EventCount() const {
  if (Status s = NeedOpen(); !s) return Result<int>::Fail(s);
  if (track_ == 0) return Result<int>::Fail(kErrInvalidCall, "no track selected");
  const auto& events = file_.tracks[static_cast<std::size_t>(track_ - 1)].events;
  return Result<int>::Of(static_cast<int>(events.size()));
}

Status Midifile::SelectEvent(int event) {
  Result<int> count = EventCount();
  if (!count) return count.status;
  if (event < 1 || event > count.value)
    return Status::Fail(kErrSubscript,
                        "no event " + std::to_string(event) + " in track " + std::to_string(track_));
  event_ = event;
  return Status::Ok();
}

// The pointer leads into file_, so it is good only until the next Open or Close. Indexes need no
// range check here because SelectTrack and SelectEvent store only checked numbers.
Result<const SmfEvent*> Midifile::Selected() const {
  using R = Result<const SmfEvent*>;
  if (Status s = NeedOpen(); !s) return R::Fail(s);
  if (track_ == 0 || event_ == 0) return R::Fail(kErrInvalidCall, "no event selected");
  return R::Of(
      &file_.tracks[static_cast<std::size_t>(track_ - 1)].events[static_cast<std::size_t>(event_ - 1)]);
}

Result<int> Midifile::StatusByte() const {
  auto ev = Selected();
  if (!ev) return Result<int>::Fail(ev.status);
  return Result<int>::Of(ev.value->status);
}

Result<int> Midifile::MetaType() const {
  auto ev = Selected();
  if (!ev) return Result<int>::Fail(ev.status);
  // A meta event of type 0 also gives 0; StatusByte tells the two apart.
  return Result<int>::Of(ev.value->IsMeta() ? ev.value->metaType : 0);
}

Result<std::int32_t> Midifile::DeltaTime() const {
  auto ev = Selected();
  if (!ev) return Result<std::int32_t>::Fail(ev.status);
  // The parser takes at most four 7-bit groups, so the largest delta, 268435455, fits.
  return Result<std::int32_t>::Of(static_cast<std::int32_t>(ev.value->delta));
}

Result<std::string> Midifile::Text() const {
  auto ev = Selected();
  if (!ev) return Result<std::string>::Fail(ev.status);
  if (ev.value->IsMeta() || ev.value->IsSysEx()) return Result<std::string>::Of(ev.value->data);
  return Result<std::string>::Of({});
}

Result<std::int32_t> Midifile::Tempo() const {
  auto ev = Selected();
  if (!ev) return Result<std::int32_t>::Fail(ev.status);
  const SmfEvent& e = *ev.value;
  if (!e.IsMeta() || e.metaType != kMetaSetTempo) return Result<std::int32_t>::Of(0);
  if (!e.IsTempo())
    return Result<std::int32_t>::Fail(
        kErrInvalidData,
        "set-tempo event with " + std::to_string(e.data.size()) + " data bytes instead of 3");
  return Result<std::int32_t>::Of(e.Tempo());
}

}  // namespace zelto
