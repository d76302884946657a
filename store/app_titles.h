#pragma once
// The application's name and version as the user sees them.

#include <string_view>

namespace zelto {

// The application's title: the main window's caption and the title of some message boxes.
inline constexpr std::string_view kTitoloApplicazione = "Zelto Player 98";
// The title of most message boxes.
inline constexpr std::string_view kTitoloMessaggi = "Zelto Karaoke Player";

inline constexpr int kVersioneMaggiore = 4;
inline constexpr int kVersioneMinore = 1;
inline constexpr int kVersioneRevisione = 11;

}  // namespace zelto
