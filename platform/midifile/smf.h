#pragma once
// Standard MIDI File parser: the bytes of a file become its header values and, per track, the
// list of its events in file order, with running status resolved and absolute tick positions.
// Every read is bounds-checked; a damaged file gives a failure with a code and a message, never
// a read outside the bytes. Allocation is bounded by the size of the input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace zelto {

// Status byte values of the non-channel events a track can hold.
inline constexpr std::uint8_t kSmfMeta = 0xFF;
inline constexpr std::uint8_t kSmfSysEx = 0xF0;
inline constexpr std::uint8_t kSmfSysExEscape = 0xF7;

// Meta event types the program looks at.
inline constexpr std::uint8_t kMetaText = 0x01;
inline constexpr std::uint8_t kMetaLyric = 0x05;
inline constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
inline constexpr std::uint8_t kMetaSetTempo = 0x51;

struct SmfEvent {
  // Ticks since the previous event of the same track (for the first event: since the start).
  std::uint32_t delta = 0;
  // Sum of the deltas of the track up to and including this event.
  std::uint64_t ticks = 0;
  // 0xFF for a meta event, 0xF0 or 0xF7 for a system-exclusive event, 0x80..0xEF for a channel
  // message (running status already applied), 0xF1..0xFE for a system common or real-time
  // message (out of place in a file; kept so that the track's timing stays right).
  std::uint8_t status = 0;
  // The type byte of a meta event; 0 for every other event.
  std::uint8_t metaType = 0;
  // The data bytes: for a meta or system-exclusive event the bytes after its length; for a
  // channel, system common or real-time message its data bytes (without the status byte).
  std::string data;

  bool IsMeta() const { return status == kSmfMeta; }
  bool IsSysEx() const { return status == kSmfSysEx || status == kSmfSysExEscape; }
  bool IsChannel() const { return status >= 0x80 && status < 0xF0; }
  // Channel 0..15 of a channel message.
  int Channel() const { return status & 0x0F; }
  // Kind of a channel message: 0x80 note off, 0x90 note on, ... 0xE0 pitch bend.
  int Command() const { return status & 0xF0; }
  // The i-th data byte as a number (0 when the event has fewer).
  int Byte(std::size_t i) const { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0; }
  bool IsTempo() const { return IsMeta() && metaType == kMetaSetTempo && data.size() >= 3; }
  // Microseconds per quarter note of a set-tempo event (its first three data bytes, big-endian);
  // 0 for any other event.
  std::int32_t Tempo() const { return IsTempo() ? (Byte(0) << 16) | (Byte(1) << 8) | Byte(2) : 0; }
};

struct SmfTrack {
  std::vector<SmfEvent> events;
  // True when the file ends inside this track's chunk: the events complete before the cut are
  // kept, the cut one is dropped. Truncated downloads are the common damage, and what they
  // still hold stays playable.
  bool cutShort = false;
};

struct SmfFile {
  std::uint16_t format = 0;
  // Number of tracks the header announces (the tracks actually present are `tracks`).
  std::uint16_t declaredTracks = 0;
  // The division field exactly as stored: ticks per quarter note when the top bit is clear,
  // SMPTE frames and ticks per frame otherwise.
  std::uint16_t division = 0;
  std::vector<SmfTrack> tracks;
};

// Largest delta time a variable-length quantity can hold (four bytes of seven bits).
inline constexpr std::uint32_t kSmfMaxDelta = 0x0FFFFFFF;

// Parses a whole file. Chunks of other types are skipped, bytes after the announced tracks are
// ignored, and a file cut short keeps what it holds (see SmfTrack::cutShort). Content that
// contradicts itself fails with kErrInvalidData and a message that names what is wrong and at
// which byte offset: no "MThd" header, a data byte without a status, a variable-length number
// of more than four bytes, an event that runs past the end of its chunk.
Result<SmfFile> ParseSmf(std::string_view bytes);

}  // namespace zelto
