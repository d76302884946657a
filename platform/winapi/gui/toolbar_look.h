#pragma once
// A toolbar's style bits as its look: the flat bit draws the buttons without a raised edge
// until the pointer is over them, the transparent bit lets what lies behind show through, the
// list bit puts captions beside the icons, and without the no-divider bit a line runs along
// the top edge. Buttons added later take the same look.

#include <QObject>
#include <QPointer>
#include <Qt>
#include <cstdint>

class QFrame;
class QToolBar;

namespace zelto {

class ToolbarLook : public QObject {
 public:
  // Belongs to `toolbar`; `style` is applied at once.
  ToolbarLook(QToolBar* toolbar, std::uint32_t style);

  std::uint32_t Style() const { return style_; }
  void SetStyle(std::uint32_t style);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();
  void PlaceDivider();
  void PaintOwnBackground();

  QToolBar* toolbar_;
  QPointer<QFrame> divider_;
  Qt::ToolButtonStyle ownButtonStyle_;
  std::uint32_t style_;
};

}  // namespace zelto
