#pragma once
// `frmInfo`, "Song informations": the header of the loaded song (title, author, who made the
// karaoke, the creation date and the editor's version), shown modally by the main window.

#include <QDialog>

#include "player/info_labels.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zelto {

class FrmInfo : public QDialog {
 public:
  // Client area at design, twips.
  static constexpr double kClientWidth = 4665;
  static constexpr double kClientHeight = 3375;

  explicit FrmInfo(QWidget* parent = nullptr);

  // The five value labels take the captions the words reader filled.
  void MostraEtichette(const InfoLabels& labels);
  // Hides the window; it stays loaded.
  void cmdChiudi_Click();

  QFrame* SSPanel1 = nullptr;
  QGroupBox* fraBrano = nullptr;
  QGroupBox* fraKaraoke = nullptr;
  QLabel* lblLabelTitolo = nullptr;
  QLabel* lblLabelArtista = nullptr;
  QLabel* lblLabelKaraokeBy = nullptr;
  QLabel* lblLabelData = nullptr;
  QLabel* lblLabelVersione = nullptr;
  QLabel* lblTitolo = nullptr;
  QLabel* lblAutore = nullptr;
  QLabel* lblKaraokeBy = nullptr;
  QLabel* lblData = nullptr;
  QLabel* lblVersione = nullptr;
  QPushButton* cmdChiudi = nullptr;
};

}  // namespace zelto
