#pragma once
// The words renderer: draws a page as up to four centred lines with an optional drop shadow,
// colours the sung part of the page over it, places the words area in the window and picks
// the automatic font size. The main window's drawing procedures are these.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/ui.h"
#include "player/renderer_layout.h"
#include "player/words_canvas.h"
#include "store/settings.h"

namespace zelto {

// Shown by FontAutomatico once per call when the words get very small.
inline constexpr const char* kAvvisoFontPiccolo =
    "Warning! The selected song contains one or more long text lines! The words will be displayed "
    "using a very small font.\r\n\r\nTo have a regular karaoke, please edit the ZLT and avoid having too "
    "long text lines.";
inline constexpr const char* kTitoloAvvisoFont = "Zelto Karaoke";

class WordsRenderer {
 public:
  // `look` is read at every call (the program passes the global Config).
  WordsRenderer(WordsCanvas& parole, const WordsHost& host, const ConfigRec& look, Ui& ui);

  // Clears the area and draws `text` (lines separated by CR LF) in the text colour.
  void MostraPagina(const std::string& text);
  // Draws the first `chars` characters of the page on screen in `colour` over what is there;
  // each line break counts 2 characters.
  void ColoraTesto(int chars, std::int32_t colour);
  void ScriviConOmbra(int x, int y, std::int32_t colour, const std::string& text);
  void ScriviTesto(int x, int y, std::int32_t colour, const std::string& text);
  // Height and top of the words area for `lines` lines, centred below the toolbar.
  void ResizeParole(int lines);
  // With the automatic size on: the largest size from Dimensione + 8 down in steps of 1 at
  // which every page of the timeline fits, stopping at 8 points. `avvisa` false keeps the
  // small-font warning back (a window that is only resized fits its words again quietly).
  void FontAutomatico(bool avvisa = true);
  // The look settings applied to the words area (background, font name, fixed size, bold).
  void ApplicaAspetto();

  int NumeroRighe() const { return page_.numeroRighe; }
  void SetNumeroRighe(int lines) { page_.numeroRighe = lines; }
  const PageLines& Pagina() const { return page_; }
  const std::array<int, kRigheMassime>& XRiga() const { return xRiga_; }

 private:
  WordsCanvas& parole_;
  const WordsHost& host_;
  const ConfigRec& look_;
  Ui& ui_;
  PageLines page_;  // Righe and NumeroRighe
  std::array<int, kRigheMassime> xRiga_{};
};

}  // namespace zelto
