#pragma once
// The MIDI-file reader component as the converter drives it: name a file, open it, then ask
// for its tracks and, per selected track, for its events one by one. Tracks and events are
// numbered from 1 in file order. Every operation answers with a value or a failure: 5 when it
// cannot apply (no file open, no track or event selected), 9 for a number out of range, the
// file system's error number when the file can't be read, 1000 when it is not a MIDI file or
// is damaged.

#include <cstdint>
#include <string>

#include "platform/core/result.h"
#include "platform/fs/file_system.h"
#include "platform/midifile/smf.h"

namespace zelto {

class Midifile {
 public:
  explicit Midifile(const FileSystem& fs) : fs_(fs) {}

  // The file that the next Open reads.
  void SetFileName(std::string path) { fileName_ = std::move(path); }
  const std::string& FileName() const { return fileName_; }

  // Reads and parses the named file; a file already open is closed first, also when this
  // fails.
  Status Open();
  // Releases the open file; fails when none is open.
  Status Close();
  bool IsOpen() const { return open_; }

  // Number of tracks read from the file.
  Result<int> TrackCount() const;
  // The division field of the header as stored, 0 to 65535.
  Result<int> Division() const;

  // Makes `track` (1 to TrackCount) the track the event operations refer to; no event is
  // selected afterwards.
  Status SelectTrack(int track);
  // Number of events of the selected track, of every kind, end of track included.
  Result<int> EventCount() const;
  // Makes `event` (1 to EventCount) the event the queries below refer to.
  Status SelectEvent(int event);

  // 255 for a meta event, otherwise the event's own status byte (running status applied).
  Result<int> StatusByte() const;
  // The type byte of a meta event; 0 for any other event.
  Result<int> MetaType() const;
  // Ticks since the previous event of the track (for the first event, since its start).
  Result<std::int32_t> DeltaTime() const;
  // The data bytes of a meta or system-exclusive event (the text of a text event); "" for a
  // channel message.
  Result<std::string> Text() const;
  // Microseconds per quarter note of a set-tempo event; 0 for any other event. A set-tempo
  // event with fewer than three data bytes is damaged and fails.
  Result<std::int32_t> Tempo() const;

 private:
  Status NeedOpen() const;
  Result<const SmfEvent*> Selected() const;

  const FileSystem& fs_;
  std::string fileName_;
  bool open_ = false;
  SmfFile file_;
  int track_ = 0;  // selected track, 0 = none
  int event_ = 0;  // selected event of that track, 0 = none
};

}  // namespace zelto
