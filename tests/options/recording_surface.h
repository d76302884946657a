#pragma once
// A preview box for tests: it records what is drawn since the last clear and measures every
// text at a width the test sets.

#include <cstdint>
#include <string>
#include <vector>

#include "options/preview.h"

namespace zelto::test {

class RecordingSurface : public PreviewSurface {
 public:
  std::vector<PrintedText> drawn;
  std::int32_t back = -1;
  std::string font;
  float points = 0;
  bool bold = false;
  int clears = 0;
  double scaleWidth = 5235;
  double textWidth = 1000;  // of every text

  void SetBackColor(std::int32_t colour) override { back = colour; }
  void Cls() override {
    drawn.clear();
    ++clears;
  }
  void SetFont(const std::string& name, float size, bool isBold) override {
    font = name;
    points = size;
    bold = isBold;
  }
  double TextWidth(const std::string& /*text*/) override { return textWidth; }
  double ScaleWidth() const override { return scaleWidth; }
  void SetCurrentXY(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void SetForeColor(std::int32_t colour) override { fore_ = colour; }
  void Print(const std::string& text) override { drawn.push_back({x_, y_, fore_, text}); }

 private:
  int x_ = 0;
  int y_ = 0;
  std::int32_t fore_ = 0;
};

}  // namespace zelto::test
