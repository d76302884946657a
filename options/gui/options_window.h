#pragma once
// The options dialog `frmOpzioni`: three tabs (General, Screen, Advanced) over a working copy
// of the settings, with a live preview of the words, and OK and Cancel. One window serves one
// showing: it is made, loaded with Form_Load, shown modally and discarded.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "options/font_sizes.h"
#include "options/options_ok.h"
#include "platform/dialogs/common_dialog.h"
#include "store/settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace zelto {

class PreviewBox;
class TabPage;

// The client area, twips.
inline constexpr double kLarghezzaOpzioni = 5550;
inline constexpr double kAltezzaOpzioni = 3765;
inline constexpr int kCompensazioneMinima = -100;
inline constexpr int kCompensazioneMassima = 100;

inline constexpr const char* kTitoloCartella = "Karaoke directory selection";
inline constexpr std::uint32_t kFlagsCartella = 0x280804;
inline constexpr std::uint32_t kFlagsColore = CC_RGBINIT | CC_PREVENTFULLOPEN;

class frmOpzioni : public QDialog {
 public:
  // `probe` gives the size the screen realises for a font and a request in points; null: the
  // screen's font engine.
  using SizeProbe = std::function<float(const std::string& font, float points)>;
  frmOpzioni(OptionsServices services, DialogBackend& dialogs, QWidget* parent = nullptr,
             SizeProbe probe = nullptr);
  ~frmOpzioni() override;

  // Loading: the working copy from Config, the controls set from it, the window centred.
  void Form_Load();
  // True once OK, Cancel or the close box has closed the dialog.
  bool Unloaded() const { return unloaded_; }

  // Handlers.
  void lstFontName_Click();
  void lstFontSize_Click();
  void chkFontBold_Click();
  void chkAutoFont_Click();
  void chkOmbra_Click();
  void chkAutoplay_Click();
  void cmdColoreTesto_Click();
  void cmdColoreSfondo_Click();
  void cmdColoreSelezione_Click();
  void cmdColoreOmbra_Click();
  void cmdSfogliaDatabase_Click();
  void vscCompensation_Change();
  void cmdOk_Click();
  void cmdAnnulla_Click();

  // Redraws the preview; draws one text in it.
  void DisegnaEsempio();
  void ScriviTesto(std::int16_t x, std::int16_t y, std::int32_t colour, const std::string& text);

  // The working copy.
  ConfigRec NuovaConfig;
  CMDialog CMDialog1;

  // Controls.
  QTabWidget* SSTab1 = nullptr;
  TabPage* tabGeneral = nullptr;
  TabPage* tabScreen = nullptr;
  TabPage* tabAdvanced = nullptr;
  QLabel* lblOpzDatabase = nullptr;
  QLabel* lblOpenDir = nullptr;
  QPushButton* cmdSfogliaDatabase = nullptr;
  QCheckBox* chkAutoplay = nullptr;
  PreviewBox* Parole = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* lstFontName = nullptr;
  QComboBox* lstFontSize = nullptr;
  QCheckBox* chkFontBold = nullptr;
  QGroupBox* fraColori = nullptr;
  QPushButton* cmdColoreTesto = nullptr;
  QPushButton* cmdColoreSfondo = nullptr;
  QPushButton* cmdColoreSelezione = nullptr;
  QPushButton* cmdColoreOmbra = nullptr;
  QGroupBox* fraOpzioni = nullptr;
  QCheckBox* chkAutoFont = nullptr;
  QCheckBox* chkOmbra = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblCompensation = nullptr;
  QScrollBar* vscCompensation = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdAnnulla = nullptr;

 protected:
  void reject() override;

 private:
  // One tab each, building its controls.
  void CreaGenerale();
  void CreaSchermo();
  void CreaAvanzate();
  void ImpostaOrdineTab();
  void CaricaFont();
  void ScegliColore(const char* title, std::int32_t& field);
  void Scarica();
  float Realizzata(float points) const;

  OptionsServices services_;
  SizeProbe probe_;
  bool unloaded_ = false;
};

}  // namespace zelto
