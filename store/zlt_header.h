#pragma once
// Reading and rewriting the title, author and album of a song file in the database directory
// (Config.OpenDir). A failure (a missing or unreadable file, a write, delete or rename that
// fails) ends the procedure and comes back as the Status for the caller to handle.

#include <string>

#include "platform/core/result.h"
#include "platform/fs/file_system.h"
#include "platform/ui/ui.h"

namespace zelto {

// Title, author and album of song `name` (base name without directory and extension), read
// from the header lines before the first line beginning with "0". Missing tags leave "", ""
// and "?"; the three outputs are set to those before the file is read.
Status LeggiIntestazione(const FileSystem& fs, const std::string& name, std::string& title,
                         std::string& author, std::string& album);

// The same for the song file at `path`, named exactly as the directory lists it.
Status ReadHeaderOf(const FileSystem& fs, const std::string& path, std::string& title, std::string& author,
                    std::string& album);

// Rewrites the title, author and album lines of song `name` (album "?" for none). Existing
// tag lines take the new values wherever they stand; tags missing before the first line
// beginning with "0" are inserted just before it; comments and empty lines are dropped; every
// other line is kept in its order. A CR or LF in a new value is written as a blank. A title or
// author line whose value the index holds as the new value (a "|" as its stand-in) is kept as it
// is. The new content is written to "zelto.tmp" in full and then put in place of the song file in
// one atomic step, so the song always has a whole file under its name; a stale ".bak" of the song
// is deleted, and neither file remains. The hourglass pointer is shown meanwhile.
Status ScriviIntestazione(FileSystem& fs, Ui& ui, const std::string& name, const std::string& title,
                          const std::string& author, const std::string& album);

// The rewritten content of a song file (the line rules above), CR LF after every line.
std::string RiscriviIntestazione(std::string_view content, const std::string& title,
                                 const std::string& author, const std::string& album);

}  // namespace zelto
