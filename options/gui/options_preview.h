#pragma once
// The preview box `Parole` of the options dialog: a sunken box that keeps what is drawn on it
// in an image, so it stays on show until cleared, also when drawn while hidden. Positions are
// twips from the inside of the border. It also keeps the texts drawn since the last clear,
// which the tests read.

#include <QFrame>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "options/preview.h"

namespace zelto {

class PreviewBox : public QFrame, public PreviewSurface {
 public:
  explicit PreviewBox(QWidget* parent = nullptr);

  void SetBackColor(std::int32_t colour) override;
  void Cls() override;
  void SetFont(const std::string& name, float points, bool bold) override;
  double TextWidth(const std::string& text) override;
  double ScaleWidth() const override;
  void SetCurrentXY(int x, int y) override;
  void SetForeColor(std::int32_t colour) override;
  void Print(const std::string& text) override;

  std::int32_t BackColour() const { return backColour_; }
  const std::vector<PrintedText>& Drawn() const { return drawn_; }
  const QImage& Image() const { return image_; }
  // How many times the box was cleared.
  int Clears() const { return clears_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fill();

  QImage image_;
  std::vector<PrintedText> drawn_;
  std::int32_t backColour_ = 0;
  std::int32_t foreColour_ = 0;
  int currentX_ = 0;
  int currentY_ = 0;
  int clears_ = 0;
};

}  // namespace zelto
