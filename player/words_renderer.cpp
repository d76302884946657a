/*
 * Draws pages and highlights on a WordsCanvas, with positions taken from the layout functions.
 * MostraPagina stores the split page and the x of its lines, and ColoraTesto paints over the same
 * lines from that stored state, so a page must be shown before it can be highlighted.
 * ApplicaAspetto and FontAutomatico set the font those measurements depend on, so they belong
 * before MostraPagina; a later font change leaves the stored x values as they were.
 */
#include "player/words_renderer.h"

#include "store/timeline.h"

namespace zelto {
namespace {
constexpr const char* kLetteraRiga = "T";  // its height is the distance between two lines
}

WordsRenderer::WordsRenderer(WordsCanvas& parole, const WordsHost& host, const ConfigRec& look, Ui& ui)
    : parole_(parole), host_(host), look_(look), ui_(ui) {
  page_.numeroRighe = kRigheMassime;
}

void WordsRenderer::ScriviTesto(int x, int y, std::int32_t colour, const std::string& text) {
  parole_.SetCurrentXY(x, y);
  parole_.SetForeColor(colour);
  parole_.Print(text);
}

void WordsRenderer::ScriviConOmbra(int x, int y, std::int32_t colour, const std::string& text) {
  if (WantsShadow(look_.Ombra, colour, look_.Testo)) {
    // Drawn first so that the text itself lands on top of it.
    ScriviTesto(x + kScostamentoOmbra, y + kScostamentoOmbra, look_.Ombreggiatura, text);
  }
  ScriviTesto(x, y, colour, text);
}

void WordsRenderer::MostraPagina(const std::string& text) {
  parole_.SetBackColor(look_.Sfondo);
  parole_.Cls();
  page_ = SplitPage(text);
  for (int i = 0; i < page_.numeroRighe; ++i) {
    xRiga_[i] = CentredX(parole_.Width(), parole_.TextWidth(page_.righe[i]));
  }
  ResizeParole(page_.numeroRighe);
  // The full length in the text colour draws the whole page, with a shadow when Ombra is on.
  ColoraTesto(page_.length, look_.Testo);
}

void WordsRenderer::ColoraTesto(int chars, std::int32_t colour) {
  const std::vector<ColouredPiece> pieces = ColouredPieces(page_, chars);
  if (pieces.empty()) return;
  const double heightOfT = parole_.TextHeight(kLetteraRiga);
  for (const ColouredPiece& piece : pieces) {
    ScriviConOmbra(xRiga_[piece.line], LineY(piece.line, heightOfT), colour, piece.text);
  }
}

void WordsRenderer::ResizeParole(int lines) {
  parole_.SetHeight(WordsAreaHeight(lines, parole_.TextHeight(kLetteraRiga)));
  // The top follows the height the area really took (whole pixels).
  parole_.SetTop(WordsAreaTop(parole_.Height(), host_.ToolbarHeight(), host_.InnerHeight()));
}

void WordsRenderer::FontAutomatico(bool avvisa) {
  if (look_.AutoFont == 0) return;
  parole_.SetFontSize(look_.Dimensione + kFontAutomaticoAggiunta);
  bool warned = false;
  // The size carries over from page to page and only shrinks, so the final size also suits the
  // pages already measured. With Dimensione 12 it starts at 20, then tries 19, 18 and so on.
  for (int i = 1; i <= TotaleEventi; ++i) {
    const Evento& e = Eventi[static_cast<std::size_t>(i)];
    if (e.Tipo != kEventoPagina) continue;
    while (parole_.TextWidth(e.Testo) > parole_.Width() && parole_.FontSize() > kFontAutomaticoMinimo) {
      const float before = parole_.FontSize();
      parole_.SetFontSize(before - kFontAutomaticoPasso);
      // A font engine that cannot go smaller ends the shrinking.
      if (!(parole_.FontSize() < before)) break;
    }
    if (avvisa && parole_.FontSize() <= kFontAutomaticoAvviso && !warned) {
      ui_.MsgBox(kAvvisoFontPiccolo, vbInformation, kTitoloAvvisoFont);
      warned = true;
    }
  }
}

void WordsRenderer::ApplicaAspetto() {
  parole_.SetBackColor(look_.Sfondo);
  parole_.SetFontName(look_.Nome);
  // At -1 the size is left alone here, for FontAutomatico to choose.
  if (look_.AutoFont != -1) parole_.SetFontSize(look_.Dimensione);
  parole_.SetFontBold(look_.Grassetto != 0);
}

}  // namespace zelto
