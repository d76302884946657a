#pragma once
// `frmSplash`: the splash window of the start-up and the About box. Its loading decides which
// of the two it is, from whether the main window is visible then: the splash has no OK button
// and unloads itself 5000 ms after its loading; the About box has its OK button and no timer.

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <string>

class QLabel;
class QPushButton;

namespace zelto {

// "Version 4.1.11beta".
std::string TestoVersione();

class FrmSplash : public QDialog {
 public:
  // Client area at design, twips.
  static constexpr double kClientWidth = 7380;
  static constexpr double kClientHeight = 4005;
  static constexpr int kIntervalloChiusura = 5000;

  // Loads the window (Form_Load): `mainWindowVisible` is whether the main window is visible.
  explicit FrmSplash(bool mainWindowVisible, QWidget* parent = nullptr);

  void cmdOk_Click();
  void tmrClose_Timer();
  // Unloads the window: hidden for good (a modal showing returns); the next use loads a new one.
  void Scarica();
  bool Caricato() const { return loaded_; }
  // Escape closes it like OK.
  void reject() override;

  QLabel* lblProductName = nullptr;
  QLabel* lblPlatform = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* imgLogo = nullptr;
  QPushButton* cmdOk = nullptr;
  QTimer tmrClose;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage background_;
  bool loaded_ = true;
};

}  // namespace zelto
