#pragma once
// The rebar strip: a band of the desktop's button colour along the top of its window, behind
// the window's other controls. It sets its own height: the rows of its bands, each as tall as
// its tallest child; without bands, the toolbars that stand on its top edge, which it frames.
// Positions and sizes are pixels; band colours 0x00BBGGRR.

#include <QFrame>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/winapi/window_functions.h"

namespace zelto {

class RebarStrip : public QFrame {
  Q_OBJECT

 public:
  struct Band {
    QPointer<QWidget> child;
    Hwnd childHandle = 0;
    std::string ansiText;
    std::uint32_t style = 0;
    std::uint32_t fore = 0;
    std::uint32_t back = 0;
    std::int32_t image = 0;
    std::uint32_t minWidth = 0;
    std::uint32_t minHeight = 0;
    std::uint32_t width = 0;
    std::int32_t bitmap = 0;
    std::uint32_t id = 0;
  };

  RebarStrip(QWidget* parent, std::uint32_t style);

  // Moves the strip; its height is its own.
  void Place(int x, int y, int width);
  // Lays the bands out again and takes the height they need.
  void Relayout();
  int NaturalHeight() const;

  const std::vector<Band>& Bands() const { return bands_; }
  // `position` -1 or past the end appends. False for a position before the first band.
  bool Insert(int position, Band band);
  bool Delete(int position);
  Band* At(int position);

  // The window that receives the strip's notifications.
  Hwnd notify = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The rectangles of the bands, in order.
  std::vector<QRect> BandRects() const;
  int TextWidth(const Band& band) const;

  std::uint32_t style_;
  std::vector<Band> bands_;
};

}  // namespace zelto
