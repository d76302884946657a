#pragma once
// What the words renderer asks of the words area: a drawing box measured in twips, with a
// current drawing position, a drawing colour and one font. The window implements it with a
// Qt widget; tests use a recording double.

#include <cstdint>
#include <string>

namespace zelto {

class WordsCanvas {
 public:
  virtual ~WordsCanvas() = default;

  // Background colour (0x00BBGGRR); setting it clears the area, as the classic box did.
  virtual void SetBackColor(std::int32_t colour) = 0;
  // Fills the area with the background colour and forgets everything drawn.
  virtual void Cls() = 0;
  virtual void SetCurrentXY(int x, int y) = 0;
  virtual void SetForeColor(std::int32_t colour) = 0;
  // Draws a Windows-1252 text with its top left at the current position.
  virtual void Print(const std::string& text) = 0;

  // Size of a text in the current font, twips; a text with CR LF measures its widest line.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;

  virtual void SetFontName(const std::string& name) = 0;
  // The size reads back as realised by the font engine (whole pixels).
  virtual float FontSize() const = 0;
  virtual void SetFontSize(float points) = 0;
  virtual void SetFontBold(bool bold) = 0;

  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual void SetHeight(double twips) = 0;
  virtual void SetTop(double twips) = 0;
};

// The window around the words area: what its vertical placement depends on (twips).
class WordsHost {
 public:
  virtual ~WordsHost() = default;
  virtual double ToolbarHeight() const = 0;
  virtual double InnerHeight() const = 0;
};

}  // namespace zelto
