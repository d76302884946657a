#pragma once
// The shape of a ZLT song file, shared by its readers and writers: a signature line, header
// lines "*" + tag + value, comment lines ";" and event lines of five time digits, two type
// digits and a text, in Windows-1252 bytes with CR LF line ends.

#include <string>
#include <string_view>
#include <vector>

namespace zelto {

// The first 13 characters of every song file.
inline constexpr std::string_view kFirmaZlt = "Sorvalindo1.0";

// Header tags (compared exactly, letter case included).
inline constexpr std::string_view kTagTitolo = "*TI";
inline constexpr std::string_view kTagAutore = "*AU";
inline constexpr std::string_view kTagAlbum = "*AL";
inline constexpr std::string_view kTagKaraokeBy = "*BY";
inline constexpr std::string_view kTagVersione = "*VE";
inline constexpr std::string_view kTagData = "*DA";

// The album of a song without one.
inline constexpr std::string_view kNessunAlbum = "?";

// Joins the lines of a page in a file; the reader turns it into CR LF.
inline constexpr std::string_view kSeparatorePagina = "$E";
inline constexpr std::string_view kFineRiga = "\r\n";

// Extensions of a song's files as the database names them.
inline constexpr std::string_view kEstensioneZlt = ".zlt";
inline constexpr std::string_view kEstensioneBak = ".bak";
// The scratch file of a header rewrite, in the database directory.
inline constexpr std::string_view kFileTemporaneo = "zelto.tmp";

// The lines of a file's bytes. A line ends at CR LF, and also at a lone CR or LF (files edited
// on other systems); a last line without an end counts. An empty file has no lines.
std::vector<std::string> DividiRighe(std::string_view bytes);

// `text` with every CR and LF made a blank, one byte for one: a title, author or album that
// holds a line break (a pasted text) must not start a new line of a song file or of the index.
std::string SenzaFineRiga(std::string_view text);

// True when `line` starts with `tag`.
inline bool HaTag(std::string_view line, std::string_view tag) { return line.substr(0, tag.size()) == tag; }

}  // namespace zelto
