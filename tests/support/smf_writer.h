#pragma once
// Builds Standard MIDI Files byte by byte for tests. A track is written event by event; the
// position of the next event is set with Wait (ticks after the previous event) or At (absolute
// tick), and each event takes the delta time that the position gives. Raw lets a test write
// bytes that no well-formed event would produce.
//
//   SmfTrack t;
//   t.Tempo(500000).At(960).Text("\\Hello").End();
//   std::string bytes = SmfBytes(1, 480, {t});

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zelto::test {

inline std::string Vlq(std::uint32_t value) {
  std::string out(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return out;
}

inline std::string BigEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

class SmfTrackWriter {
 public:
  // Ticks between the previous event and the next one.
  SmfTrackWriter& Wait(std::uint32_t ticks) {
    pending_ += ticks;
    return *this;
  }
  // The next event lies at this absolute tick (not before the previous event).
  SmfTrackWriter& At(std::uint64_t tick) {
    pending_ = static_cast<std::uint32_t>(tick - now_);
    return *this;
  }

  SmfTrackWriter& Meta(std::uint8_t type, std::string_view data) {
    Delta();
    bytes_ += '\xFF';
    bytes_ += static_cast<char>(type);
    bytes_ += Vlq(static_cast<std::uint32_t>(data.size()));
    bytes_.append(data);
    return *this;
  }
  SmfTrackWriter& Text(std::string_view text) { return Meta(0x01, text); }
  SmfTrackWriter& Lyric(std::string_view text) { return Meta(0x05, text); }
  SmfTrackWriter& Tempo(std::uint32_t microsPerQuarter) { return Meta(0x51, BigEndian(microsPerQuarter, 3)); }
  SmfTrackWriter& End() { return Meta(0x2F, {}); }

  // A channel message written with its status byte.
  SmfTrackWriter& Channel(std::uint8_t status, std::initializer_list<std::uint8_t> data) {
    Delta();
    bytes_ += static_cast<char>(status);
    for (std::uint8_t b : data) bytes_ += static_cast<char>(b);
    return *this;
  }
  SmfTrackWriter& NoteOn(int channel, int key, int velocity) {
    return Channel(static_cast<std::uint8_t>(0x90 | channel),
                   {static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(velocity)});
  }
  SmfTrackWriter& NoteOff(int channel, int key) {
    return Channel(static_cast<std::uint8_t>(0x80 | channel), {static_cast<std::uint8_t>(key), 0x40});
  }
  // Data bytes only: the message continues the running status.
  SmfTrackWriter& Running(std::initializer_list<std::uint8_t> data) {
    Delta();
    for (std::uint8_t b : data) bytes_ += static_cast<char>(b);
    return *this;
  }
  SmfTrackWriter& SysEx(std::string_view data) {
    Delta();
    bytes_ += '\xF0';
    bytes_ += Vlq(static_cast<std::uint32_t>(data.size()));
    bytes_.append(data);
    return *this;
  }
  // Bytes appended as they are (no delta time).
  SmfTrackWriter& Raw(std::string_view bytes) {
    bytes_.append(bytes);
    return *this;
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  void Delta() {
    bytes_ += Vlq(pending_);
    now_ += pending_;
    pending_ = 0;
  }

  std::string bytes_;
  std::uint64_t now_ = 0;
  std::uint32_t pending_ = 0;
};

// A whole file: header chunk and one "MTrk" chunk per track, each with its true length.
inline std::string SmfBytes(int format, int division, const std::vector<SmfTrackWriter>& tracks) {
  std::string out = "MThd" + BigEndian(6, 4) + BigEndian(static_cast<std::uint32_t>(format), 2) +
                    BigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                    BigEndian(static_cast<std::uint32_t>(division), 2);
  for (const SmfTrackWriter& t : tracks)
    out += "MTrk" + BigEndian(static_cast<std::uint32_t>(t.Bytes().size()), 4) + t.Bytes();
  return out;
}

}  // namespace zelto::test
