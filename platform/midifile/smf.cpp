#include "platform/midifile/smf.h"

#include <algorithm>

namespace zelto {
namespace {

// A cursor over the bytes of one chunk. `end` is where the chunk ends within the file; when the
// chunk's stated length runs past the end of the file, `end` is the end of the file and
// `clipped` is set, so that running out of bytes there reads as a truncated file rather than as
// content that contradicts itself.
class Cursor {
 public:
  Cursor(std::string_view bytes, std::size_t pos, std::size_t end, bool clipped)
      : bytes_(bytes), pos_(pos), end_(end), clipped_(clipped) {}

  std::size_t pos() const { return pos_; }
  bool AtEnd() const { return pos_ >= end_; }
  std::size_t Left() const { return end_ - pos_; }
  bool clipped() const { return clipped_; }

  bool Byte(std::uint8_t& out) {
    if (pos_ >= end_) return false;
    out = static_cast<std::uint8_t>(bytes_[pos_++]);
    return true;
  }
  std::uint8_t Peek() const { return static_cast<std::uint8_t>(bytes_[pos_]); }

  bool Take(std::size_t n, std::string& out) {
    if (n > Left()) return false;
    out.assign(bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_;
  std::size_t end_;
  bool clipped_;
};

std::uint32_t BigEndian(std::string_view b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// Number of data bytes that follow a status byte of a channel, system common or real-time
// message.
int DataLength(std::uint8_t status) {
  switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
      return 1;
    case 0xF0:
      return status == 0xF2 ? 2 : (status == 0xF1 || status == 0xF3) ? 1 : 0;
    default:
      return 2;
  }
}

std::string At(std::size_t offset) { return " at byte " + std::to_string(offset); }

// Why the reading of a track stopped early.
enum class Stop { kNone, kCut, kDamaged };

struct TrackReader {
  Cursor& in;
  int trackNumber;
  std::string error;

  Stop Fail(const std::string& what, std::size_t offset) {
    error = "track " + std::to_string(trackNumber) + ": " + what + At(offset);
    return Stop::kDamaged;
  }
  // Running out of bytes: a truncated file when the chunk was clipped by the end of the file,
  // otherwise an event that does not fit its chunk.
  Stop OutOfBytes(std::size_t eventStart) {
    if (in.clipped()) return Stop::kCut;
    return Fail("event runs past the end of its chunk", eventStart);
  }

  Stop ReadNumber(std::uint32_t& value, std::size_t eventStart) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b = 0;
      if (!in.Byte(b)) return OutOfBytes(eventStart);
      value = (value << 7) | (b & 0x7Fu);
      if ((b & 0x80) == 0) return Stop::kNone;
    }
    return Fail("variable-length number longer than four bytes", in.pos() - 4);
  }

  Stop ReadEvents(SmfTrack& track) {
    std::uint8_t running = 0;  // last channel status, 0 = none yet
    std::uint64_t ticks = 0;
    while (!in.AtEnd()) {
      const std::size_t start = in.pos();
      SmfEvent ev;
      if (Stop s = ReadNumber(ev.delta, start); s != Stop::kNone) return s;
      ticks += ev.delta;
      ev.ticks = ticks;
      if (in.AtEnd()) return OutOfBytes(start);
      std::uint8_t status = in.Peek();
      if (status < 0x80) {
        // Running status: the data bytes continue the last channel message. It survives meta,
        // system-exclusive and system messages in between, as files in the wild expect.
        if (running == 0) return Fail("data byte without a status byte", in.pos());
        status = running;
      } else {
        in.Byte(status);
      }
      ev.status = status;
      if (status == kSmfMeta) {
        std::uint32_t length = 0;
        if (!in.Byte(ev.metaType)) return OutOfBytes(start);
        if (Stop s = ReadNumber(length, start); s != Stop::kNone) return s;
        if (!in.Take(length, ev.data)) return OutOfBytes(start);
      } else if (status == kSmfSysEx || status == kSmfSysExEscape) {
        std::uint32_t length = 0;
        if (Stop s = ReadNumber(length, start); s != Stop::kNone) return s;
        if (!in.Take(length, ev.data)) return OutOfBytes(start);
      } else {
        if (status < 0xF0) running = status;
        const int n = DataLength(status);
        for (int i = 0; i < n; ++i) {
          std::uint8_t b = 0;
          if (!in.Byte(b)) return OutOfBytes(start);
          if (b >= 0x80) return Fail("status byte where a data byte belongs", in.pos() - 1);
          ev.data.push_back(static_cast<char>(b));
        }
      }
      const bool end = ev.IsMeta() && ev.metaType == kMetaEndOfTrack;
      track.events.push_back(std::move(ev));
      if (end) break;
    }
    return Stop::kNone;
  }
};

}  // namespace

Result<SmfFile> ParseSmf(std::string_view bytes) {
  using R = Result<SmfFile>;
  if (bytes.size() < 8 || bytes.substr(0, 4) != "MThd") return R::Fail(kErrInvalidData, "not a MIDI file");
  const std::uint32_t headerLength = BigEndian(bytes, 4, 4);
  if (headerLength < 6) return R::Fail(kErrInvalidData, "MIDI header too short");
  if (headerLength > bytes.size() - 8) return R::Fail(kErrInvalidData, "MIDI header cut short");

  SmfFile file;
  file.format = static_cast<std::uint16_t>(BigEndian(bytes, 8, 2));
  file.declaredTracks = static_cast<std::uint16_t>(BigEndian(bytes, 10, 2));
  file.division = static_cast<std::uint16_t>(BigEndian(bytes, 12, 2));

  std::size_t pos = 8 + static_cast<std::size_t>(headerLength);
  // Each chunk needs its 8 header bytes; fewer left over at the end are ignored.
  while (file.tracks.size() < file.declaredTracks && bytes.size() - pos >= 8) {
    const std::string_view type = bytes.substr(pos, 4);
    const std::uint64_t stated = BigEndian(bytes, pos + 4, 4);
    const std::size_t begin = pos + 8;
    const bool clipped = stated > bytes.size() - begin;
    const std::size_t end = clipped ? bytes.size() : begin + static_cast<std::size_t>(stated);
    if (type == "MTrk") {
      Cursor in(bytes, begin, end, clipped);
      TrackReader reader{in, static_cast<int>(file.tracks.size()) + 1, {}};
      SmfTrack track;
      const Stop stop = reader.ReadEvents(track);
      if (stop == Stop::kDamaged) return R::Fail(kErrInvalidData, reader.error);
      const bool ended = !track.events.empty() && track.events.back().IsMeta() &&
                         track.events.back().metaType == kMetaEndOfTrack;
      track.cutShort = stop == Stop::kCut || (clipped && !ended);
      file.tracks.push_back(std::move(track));
    }
    pos = end;
  }
  return R::Of(std::move(file));
}

}  // namespace zelto
