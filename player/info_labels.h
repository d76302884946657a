#pragma once
// The five captions of the song-information window that the words reader fills. Texts are
// Windows-1252 bytes; the title, author and karaoke credit carry every "&" doubled, since a
// caption shows "&&" as one "&".

#include <string>

namespace zelto {

struct InfoLabels {
  std::string lblTitolo;     // title
  std::string lblAutore;     // author or performer
  std::string lblKaraokeBy;  // who made the karaoke
  std::string lblVersione;   // name and version of the program that wrote the file
  std::string lblData;       // creation date
  bool operator==(const InfoLabels&) const = default;
};

// What a caption shows for `caption`: "&&" is one "&" and a single "&" marks the access key,
// so it is not shown.
std::string TestoEtichetta(const std::string& caption);

}  // namespace zelto
