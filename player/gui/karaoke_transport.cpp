// Song loading and transport of the main window: the player's state is read from the sequencer
// control each time, never kept.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolBar>

#include "platform/text/ansi.h"
#include "player/enabling.h"
#include "player/focus_loss.h"
#include "player/gui/karaoke_window.h"
#include "player/gui/words_view.h"
#include "player/time_format.h"
#include "player/zlt_reader.h"
#include "store/app_titles.h"
#include "store/number_text.h"
#include "store/settings.h"
#include "store/song_index.h"
#include "store/timeline.h"

namespace zelto {
namespace {

// Loads songs and drives the sequencer control that plays them. CaricaBrano reads the .ZLT file
// and opens the .MID file beside it; only after it succeeds may PreparaBrano set up the slider,
// the length and the words. Play, pause, stop and seek are commands to MMControl1, and
// AbilitaFunzioni derives the state of menus and buttons from what that control reports. The
// slider works both ways: the timer moves it during play, and at other times moving it seeks.
constexpr const char* kEstensioneZlt = ".ZLT";
constexpr const char* kEstensioneMid = ".MID";
constexpr const char* kTagEsterno = "F=";
const std::string kTitolo(kTitoloMessaggi);

void SetLabel(QLabel* label, const std::string& ansi) { label->setText(QString::fromUtf8(AnsiToUtf8(ansi))); }

// A check that fails with an error counts as a missing file.
bool Exists(const FileSystem& fs, const std::string& path) {
  const Result<bool> r = fs.FileExists(path);
  return r.ok() && r.value;
}

}  // namespace

bool frmKaraoke::Loaded() const { return !MMControl1.FileName().empty(); }
bool frmKaraoke::Playing() { return IsPlayingMode(MMControl1.Mode()); }

void frmKaraoke::AbilitaFunzioni() {
  const bool playing = Playing();
  const bool loaded = Loaded();
  // EnablingFor decides everything from three facts: loaded, playing, and standing at position 0.
  // The lines below only hand out its answer.
  const Enabling e = EnablingFor(loaded, playing, MMControl1.Position() == 0);
  mnuFileLoad->setEnabled(e.open);
  mnuVisCalibratura->setEnabled(e.calibrate);
  mnuSoundPlay->setEnabled(e.play);
  mnuSoundPause->setEnabled(e.pause);
  mnuSoundStop->setEnabled(e.stop);
  mnuVisInfo->setEnabled(e.info);
  // Each of these buttons copies its menu entry, so the two cannot disagree. The indices are the
  // button numbers of kToolbar.
  tlbButtons[1]->setEnabled(mnuFileLoad->isEnabled());
  tlbButtons[4]->setEnabled(mnuVisCalibratura->isEnabled());
  tlbButtons[9]->setEnabled(mnuSoundPlay->isEnabled());
  tlbButtons[10]->setEnabled(mnuSoundPause->isEnabled());
  tlbButtons[11]->setEnabled(mnuSoundStop->isEnabled());
  tlbButtons[2]->setEnabled(mnuVisInfo->isEnabled());
  tlbButtons[5]->setEnabled(e.options);
  sldPosition->setEnabled(e.slider);
  // A running timer keeps its count: switching it on again must not restart it.
  if (!e.sliderTimer) {
    tmrSlider.stop();
  } else if (!tmrSlider.isActive()) {
    tmrSlider.start();
  }
}

// The path comes without an extension, since both are appended here. The two files are looked for
// before the Close, so a missing one leaves the current song open; a later failure does not.
bool frmKaraoke::CaricaBrano(const std::string& path) {
  if (!Exists(fs_, path + kEstensioneZlt)) {
    ui_.MsgBox(kMsgZltMancante, vbExclamation, kTitolo);
    ui_.SetMousePointer(vbDefault);
    return false;
  }
  if (!Exists(fs_, path + kEstensioneMid)) {
    ui_.MsgBox(kMsgMidMancante, vbExclamation, kTitolo);
    ui_.SetMousePointer(vbDefault);
    return false;
  }
  ui_.SetMousePointer(vbHourglass);
  (void)MMControl1.setCommand("Close");
  setWindowTitle(QString::fromUtf8(CaptionBase()));
  TotaleEventi = 0;
  EventoCorrente = 0;
  if (!LeggiZlt(fs_, ui_, *this, frmInfo, path)) {
    ui_.SetMousePointer(vbDefault);
    return false;
  }
  Status opened = MMControl1.setTimeFormat(kMciFormatMilliseconds);
  // The file is opened only if the time format was accepted, so the message below reports
  // whichever step failed first.
  if (opened.ok()) {
    MMControl1.setFileName(path + kEstensioneMid);
    opened = MMControl1.setCommand("Open");
  }
  if (!opened.ok()) {
    ui_.SetMousePointer(vbDefault);
    ui_.MsgBox(
        "Can't open " + path + ".mid (err." + std::to_string(opened.code) + " - " + opened.message + ")",
        vbCritical, kTitolo);
    return false;
  }
  MMControl1.Refresh();
  MMControl1.setUpdateInterval(1);
  SetLabel(lblPosition, FormattaTempo(0));
  // The title label carries every "&" doubled, and so does the caption.
  setWindowTitle(QString::fromUtf8(CaptionBase() + " - " + AnsiToUtf8(frmInfo.lblTitolo)));
  ui_.SetMousePointer(vbDefault);
  return true;
}

void frmKaraoke::PreparaBrano() {
  (void)MMControl1.setTimeFormat(kMciFormatMilliseconds);
  // The slider counts whole seconds and the control milliseconds: a length of 185000 gives a
  // maximum of 185.
  const std::int32_t seconds = SecondsFromMs(MMControl1.Length());
  sldPosition->setMinimum(0);
  sldPosition->setMaximum(seconds);
  sldPosition->setValue(0);
  SetLabel(lblTrackLength, FormattaTempo(seconds));
  Parole->Cls();
  mnuSound->setEnabled(true);
  FontAutomatico();
  SincronizzaTesto();
}

void frmKaraoke::mnuFileLoad_Click() {
  if (chooser_ == nullptr) return;  // the song library is not attached
  const std::string tag = chooser_->MostraModale();
  const double chosen = ReadNumber(tag);
  // A number from 1 to gSongCount picks a song of the index, and gSongs is read with it unshifted:
  // "7" takes gSongs[7].
  if (chosen > 0 && chosen <= gSongCount) {
    PercorsoBrano = Config.OpenDir + gSongs[static_cast<std::size_t>(RoundHalfEven(chosen))].FileName;
  } else if (tag.rfind(kTagEsterno, 0) == 0) {
    // Skips the two characters of kTagEsterno: "F=C:\SONGS\ABC" leaves "C:\SONGS\ABC".
    PercorsoBrano = tag.substr(2);
  } else {
    PercorsoBrano.clear();
  }
  if (!PercorsoBrano.empty()) {
    if (!CaricaBrano(PercorsoBrano)) {
      PercorsoBrano.clear();
      return;
    }
    PreparaBrano();
  }
  mnuSound_Click();
  tmrLogo.stop();
  // PreparaBrano does not start the music, so autoplay is decided here alone.
  if (Config.Autoplay != 0) mnuSoundPlay_Click();
}

void frmKaraoke::mnuSound_Click() { AbilitaFunzioni(); }

void frmKaraoke::mnuSoundPlay_Click() {
  ui_.SetMousePointer(vbHourglass);
  (void)MMControl1.setTimeFormat(kMciFormatMilliseconds);
  (void)MMControl1.setCommand("Play");
  // Shows the words for the current position at once, without waiting for the next timeline event.
  SincronizzaTesto();
  ui_.SetMousePointer(vbDefault);
}

void frmKaraoke::mnuSoundPause_Click() {
  (void)MMControl1.setCommand("Pause");
  mnuSound_Click();
}

void frmKaraoke::mnuSoundStop_Click() {
  EventoCorrente = 0;
  MostraPagina("");
  // setTo only names the target; the Seek that follows moves there. Both precede SincronizzaTesto,
  // which reads the position to rebuild the words.
  MMControl1.setTo(0);
  (void)MMControl1.setCommand("Seek");
  sldPosition->setValue(0);
  SetLabel(lblPosition, FormattaTempo(0));
  SincronizzaTesto();
  // Has to follow SincronizzaTesto, whose AbilitaFunzioni call sets this entry as well and would
  // overwrite it.
  mnuSoundStop->setEnabled(false);
}

// Switches between pause and play, and does nothing without a song. The enabling follows with the
// next status notification.
void frmKaraoke::Parole_Click() {
  if (Playing()) {
    (void)MMControl1.setCommand("Pause");
  } else if (Loaded()) {
    (void)MMControl1.setCommand("Play");
  }
}

void frmKaraoke::sldPosition_Change() {
  if (Playing()) return;  // the timer's moves never seek
  // Seconds back to milliseconds, so 90 becomes 90000. The product is formed in 64 bits before it
  // is narrowed.
  MMControl1.setTo(static_cast<std::int32_t>(static_cast<std::int64_t>(sldPosition->value()) * 1000));
  (void)MMControl1.setCommand("Seek");
  // The label shows the position read back from the control, not the one asked for.
  SetLabel(lblPosition, FormattaTempo(SecondsFromMs(MMControl1.Position())));
  SincronizzaTesto();
}

void frmKaraoke::tmrSlider_Timer() {
  // Outside play the slider is the user's, and moving it from here could set off a seek.
  if (!Playing()) return;
  sldPosition->setValue(SecondsFromMs(MMControl1.Position()));
  SetLabel(lblPosition, FormattaTempo(SecondsFromMs(MMControl1.Position())));
}

void frmKaraoke::Form_LostFocus() {
  const QWidget* now = QApplication::activeWindow();
  FocusLoss loss;
  loss.playing = Playing();
  // A null active window means the focus went to another program; a different window of this
  // program sets the flag.
  loss.toPlayerWindow = now != nullptr && now != this;
  // A negative focusCeduto_ means no hand-over is pending, and sinceHandOver keeps its default.
  // Handed over at 100.0 and lost at 100.4, it becomes about 0.4 seconds.
  if (focusCeduto_ >= 0) loss.sinceHandOver = clock_.Seconds() - focusCeduto_;
  // One hand-over covers the one program it brought up.
  focusCeduto_ = -1;
  if (PausaPerFocusPerso(loss)) (void)MMControl1.setCommand("Pause");
}

// To be called before an outside program is started, as the mixer and help page commands do; the
// next Form_LostFocus uses the time up.
void frmKaraoke::CediFocus() { focusCeduto_ = clock_.Seconds(); }

}  // namespace zelto
