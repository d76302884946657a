#pragma once
// The words area `Parole`: a drawing box that keeps what is drawn on it in an image (so it
// survives being covered), measures and draws in twips, and realises font sizes at whole
// pixels. It also keeps the list of texts drawn since the last clear, which tests and the
// benchmark read.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/words_canvas.h"

namespace zelto {

class WordsView : public QWidget, public WordsCanvas {
 public:
  struct DrawnText {
    int x = 0;  // twips
    int y = 0;
    std::int32_t colour = 0;
    std::string text;  // Windows-1252
    bool operator==(const DrawnText&) const = default;
  };

  explicit WordsView(QWidget* parent = nullptr);

  void SetBackColor(std::int32_t colour) override;
  void Cls() override;
  void SetCurrentXY(int x, int y) override;
  void SetForeColor(std::int32_t colour) override;
  void Print(const std::string& text) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void SetFontName(const std::string& name) override;
  float FontSize() const override { return fontSize_; }
  void SetFontSize(float points) override;
  void SetFontBold(bool bold) override;
  double Width() const override;
  double Height() const override;
  void SetHeight(double twips) override;
  void SetTop(double twips) override;

  std::int32_t BackColour() const { return backColour_; }
  const std::string& FontName() const { return fontName_; }
  bool FontBold() const { return bold_; }
  const QImage& Image() const { return image_; }
  // Everything drawn since the last clear, in order.
  const std::vector<DrawnText>& Drawn() const { return drawn_; }

  // A click with the left button on the area.
  std::function<void()> onClick;
  // Called after the area has been painted on screen.
  std::function<void()> onPainted;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second press of a double-click is not a click of its own: a double-click is one click.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void UpdateFont();
  void Fill();

  QImage image_;
  std::vector<DrawnText> drawn_;
  std::int32_t backColour_ = 0;
  std::int32_t foreColour_ = 0;
  int currentX_ = 0;
  int currentY_ = 0;
  std::string fontName_;
  float fontSize_ = 24;
  bool bold_ = false;
  bool pressed_ = false;
};

}  // namespace zelto
