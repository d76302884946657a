#pragma once
// A words area for tests: it records what is drawn since the last clear and measures text with
// a fixed-pitch model (each character FontSize x 10 twips wide, a line FontSize x 20 high).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/words_canvas.h"

namespace zelto::test {

struct Printed {
  int x = 0;
  int y = 0;
  std::int32_t colour = 0;
  std::string text;
  bool operator==(const Printed&) const = default;
};

class RecordingCanvas : public WordsCanvas {
 public:
  std::vector<Printed> printed;  // since the last clear
  int clears = 0;
  std::int32_t backColour = -1;
  std::string fontName;
  float fontSize = 10;
  bool bold = false;
  double width = 9000;
  double height = 0;
  double top = 0;
  // How a requested size is realised (identity unless a test says otherwise).
  std::function<float(float)> realise = [](float s) { return s; };
  int widthCalls = 0;

  void SetBackColor(std::int32_t colour) override {
    backColour = colour;
    Clear();
  }
  void Cls() override { Clear(); }
  void SetCurrentXY(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void SetForeColor(std::int32_t colour) override { fore_ = colour; }
  void Print(const std::string& text) override { printed.push_back({x_, y_, fore_, text}); }
  double TextWidth(const std::string& text) override {
    ++widthCalls;
    std::size_t widest = 0;
    std::size_t start = 0;
    for (;;) {
      const std::size_t brk = text.find("\r\n", start);
      widest = std::max(widest, (brk == std::string::npos ? text.size() : brk) - start);
      if (brk == std::string::npos) break;
      start = brk + 2;
    }
    return static_cast<double>(widest) * fontSize * 10;
  }
  double TextHeight(const std::string&) override { return fontSize * 20; }
  void SetFontName(const std::string& name) override { fontName = name; }
  float FontSize() const override { return fontSize; }
  void SetFontSize(float points) override { fontSize = realise(points); }
  void SetFontBold(bool b) override { bold = b; }
  double Width() const override { return width; }
  double Height() const override { return height; }
  void SetHeight(double twips) override { height = twips; }
  void SetTop(double twips) override { top = twips; }

  // The texts drawn in one colour, in order.
  std::vector<std::string> TextsIn(std::int32_t colour) const {
    std::vector<std::string> out;
    for (const Printed& p : printed) {
      if (p.colour == colour) out.push_back(p.text);
    }
    return out;
  }

 private:
  void Clear() {
    ++clears;
    printed.clear();
  }
  int x_ = 0;
  int y_ = 0;
  std::int32_t fore_ = 0;
};

class FixedHost : public WordsHost {
 public:
  double toolbar = 420;
  double inner = 5520;
  double ToolbarHeight() const override { return toolbar; }
  double InnerHeight() const override { return inner; }
};

}  // namespace zelto::test
