#pragma once
// The wait box: a small window without a title text that shows one line in bold on a raised
// panel while a long operation runs, with an optional Cancel button whose click the operation
// may read in `Cancelled`. The operation keeps serving window events, which is when it paints.

#include <QMargins>
#include <QPoint>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;

namespace zelto {

class FrmMessage : public QWidget {
  Q_OBJECT

 public:
  // Design sizes and places, in twips.
  static constexpr int kClientWidth = 5040;
  static constexpr int kClientHeight = 1455;
  static constexpr int kPanelHeight = 1035;
  static constexpr int kCancelLeft = 1800;
  static constexpr int kCancelTop = 1080;
  static constexpr int kCancelWidth = 1335;
  static constexpr int kCancelHeight = 375;
  // The outer height of a box without the Cancel button.
  static constexpr int kHeightWithoutCancel = 1500;

  // Loads the window: design size, centred on the screen, `Cancelled` cleared.
  FrmMessage();

  // Sets the window's outer height (frame included) in twips, and keeps it when the frame
  // changes.
  void SetOuterHeight(int twips);
  // Moves the window to where centring puts it at its design size.
  void CentreAtDesignSize();

  QLabel* pnlMessage = nullptr;
  QPushButton* cmdCancel = nullptr;
  std::int16_t Cancelled = 0;  // -1 once Cancel was clicked

 protected:
  // The frame around the window, in pixels. A window manager adds it some time after the
  // window is shown (none before), so the geometry is fitted again whenever it changes.
  virtual QMargins FrameMargins() const;
  bool event(QEvent* e) override;

 private:
  void cmdCancel_Click();
  void FitToFrame();
  void ApplyOuterHeight();

  int outerHeightTwips_ = 0;  // 0: the client keeps its own height
  QMargins fittedFrame_;      // the frame the geometry was worked out for
  QPoint centredAt_;          // where the centring put the window
};

// The loaded wait box, or nullptr when it is not loaded.
extern FrmMessage* frmMessage;

}  // namespace zelto
