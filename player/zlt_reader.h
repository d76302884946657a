#pragma once
// The main window's reader of a whole song file: it fills the timeline (store/timeline.h) and
// the captions of the song-information window, and tells the main window to refresh its
// commands when it ends.

#include <string>

#include "platform/fs/file_system.h"
#include "platform/ui/ui.h"
#include "player/info_labels.h"
#include "player/karaoke_window_hooks.h"

namespace zelto {

// Reads `base` + ".ZLT". True when the file was read to its end; false after showing its
// message (missing file, wrong signature, open or read failure). On every path the Song
// Properties command and toolbar button 2 are disabled first and AbilitaFunzioni runs last.
bool LeggiZlt(const FileSystem& fs, Ui& ui, KaraokeWindowHooks& hooks, InfoLabels& labels,
              const std::string& base);

}  // namespace zelto
