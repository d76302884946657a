// The splash and About window, the song-information window, the words area's clicks, and the
// main window's icon and relayout on a resize.
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QWindow>

#include "platform/widgets/twips.h"
#include "player/gui/artwork.h"
#include "player/gui/frm_info.h"
#include "player/gui/frm_splash.h"
#include "player/gui/toolbar_icons.h"
#include "player/gui/words_view.h"
#include "tests/player/gui/window_fixture.h"
#include "tests/support/layout_expectations.h"

namespace zelto {
namespace {

using test::Twips;

TEST(ArtworkTest, EveryPictureHasItsSize) {
  EXPECT_EQ(SfondoSplash().size(), QSize(492, 265));
  EXPECT_EQ(IconaProgramma(44, 40).size(), QSize(44, 40));
  EXPECT_EQ(LogoFermo().size(), QSize(140, 40));
  for (int frame = 1; frame <= kFotogrammiLogo; ++frame) {
    EXPECT_EQ(FotogrammaLogoImmagine(frame).size(), QSize(140, 40)) << frame;
    // Each frame must differ from the still logo, so a frame that merely repeats it would fail
    // here.
    EXPECT_NE(FotogrammaLogoImmagine(frame).toImage(), LogoFermo().toImage()) << frame;
  }
  // value(0) returns an invalid size when an icon has no picture, so a missing one fails the
  // height check instead of reading past the list. Only the height is fixed; the widths may
  // differ.
  for (int icon = 1; icon <= kIconeToolbar; ++icon)
    EXPECT_EQ(IconaToolbar(icon).availableSizes().value(0).height(), 16) << icon;
  // The icon has a drawing, not only a background, at the smallest size it is installed in.
  const QImage small = IconaProgramma(16, 16);
  EXPECT_NE(small.pixelColor(8, 5), small.pixelColor(2, 2));
}

// The constructor argument says whether the main window is already on screen. Without it the form
// is a splash that closes by timer; with it, an About box that waits for OK. Texts, fonts and
// placement are the same in both, so they are checked inside the loop.
TEST(SplashTest, TheLoadingDecidesBetweenSplashAndAbout) {
  const struct {
    bool mainVisible;
    bool okShown;
    bool timerOn;
  } cases[] = {{false, false, true}, {true, true, false}};
  for (const auto& c : cases) {
    FrmSplash splash(c.mainVisible);
    // The form is not shown here, so isVisible() would be false for the button in both cases.
    // isHidden() tells whether the button itself was hidden.
    EXPECT_EQ(!splash.cmdOk->isHidden(), c.okShown) << c.mainVisible;
    EXPECT_EQ(splash.tmrClose.isActive(), c.timerOn) << c.mainVisible;
    EXPECT_EQ(splash.tmrClose.interval(), 5000);
    EXPECT_EQ(splash.lblVersion->text(), "Version 4.1.11beta");
    EXPECT_EQ(splash.lblProductName->text(), "Zelto Player 98");
    EXPECT_EQ(splash.lblPlatform->text(), "for Windows 95");
    EXPECT_TRUE(splash.windowTitle().isEmpty());
    // Sizes are given in twips and converted with the screen's resolution. At 15 twips a pixel,
    // 7380 is 492 pixels, the width of the splash background.
    EXPECT_EQ(splash.size(), QSize(TwipsToPixelsX(7380), TwipsToPixelsY(4005)));
    EXPECT_EQ(splash.cmdOk->text(), "&Ok");
    EXPECT_TRUE(splash.cmdOk->isDefault());
    EXPECT_EQ(splash.cmdOk->geometry(), Twips(420, 2460, 1395, 315));
    EXPECT_EQ(splash.imgLogo->geometry(), Twips(420, 960, 1395, 1305));
    EXPECT_EQ(splash.imgLogo->pixmap().size(), QSize(44, 40));
    EXPECT_EQ(splash.lblProductName->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(splash.lblProductName->font().pointSizeF(), 32.25);
    EXPECT_TRUE(splash.lblProductName->font().bold());
    EXPECT_EQ(splash.lblProductName->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_DOUBLE_EQ(splash.lblPlatform->font().pointSizeF(), 15.75);
    EXPECT_DOUBLE_EQ(splash.lblVersion->font().pointSizeF(), 12);
    // Sized to their texts, every caption stays on the window.
    for (const QLabel* l : {splash.lblProductName, splash.lblPlatform, splash.lblVersion}) {
      EXPECT_TRUE(splash.rect().contains(l->geometry())) << l->objectName().toStdString();
      // A label narrower than its size hint would cut its text, even though its rectangle lies
      // inside the window.
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
    }
  }
}

TEST(SplashTest, TheTimerAndOkUnloadIt) {
  FrmSplash splash(false);
  splash.show();
  // Calling the handler directly avoids waiting the five seconds. Unloading must also stop the
  // timer, or it would fire again on a form that has gone.
  splash.tmrClose_Timer();
  EXPECT_FALSE(splash.Caricato());
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.tmrClose.isActive());
  FrmSplash about(true);
  about.show();
  about.cmdOk->click();
  EXPECT_FALSE(about.Caricato());
  EXPECT_FALSE(about.isVisible());
}

class AboutTest : public test::WindowTest {};

// The choice between splash and About is made when the form is loaded, not when it is shown, so
// the same menu command can show either one.
TEST_F(AboutTest, AboutKeepsWhatTheLoadingDecided) {
  SalvaImpostazione(registry, kSezioneOpzioni, "Compensazione", "0");
  Make();
  std::vector<bool> okShown;
  // This hook stands in for the modal display, so the test does not block. It notes the state of
  // the OK button at the moment of showing; the cast relies on the splash form being the only
  // dialog that comes through here.
  window->mostraModale = [&](QDialog& d) {
    okShown.push_back(!static_cast<FrmSplash&>(d).cmdOk->isHidden());
  };
  window->Form_Load("");
  // Within its five seconds the start-up's splash is still loaded: About shows it as it is.
  window->mnuHelpAbout_Click();
  ASSERT_NE(window->Splash(), nullptr);
  // Unloading makes Splash() null, which lets the next About command build a new form.
  window->Splash()->tmrClose_Timer();
  EXPECT_EQ(window->Splash(), nullptr);
  // Loaded afresh with the main window on screen: the About box, with OK and no timer.
  window->mnuHelpAbout_Click();
  ASSERT_NE(window->Splash(), nullptr);
  EXPECT_FALSE(window->Splash()->tmrClose.isActive());
  // Exactly two entries also show that Form_Load itself put up no dialog through the hook.
  EXPECT_EQ(okShown, (std::vector<bool>{false, true}));
}

TEST_F(AboutTest, TheAboutBoxBelongsToTheMainWindowAndShowsNoProgramName) {
  SalvaImpostazione(registry, kSezioneOpzioni, "Compensazione", "0");
  Make();
  const QDialog* about = nullptr;
  QString handedTitle;
  // The native window exists only once the dialog has been shown, so windowHandle() has to be read
  // between show() and hide(). Its title is what the desktop receives, which can differ from
  // windowTitle().
  window->mostraModale = [&](QDialog& d) {
    about = &d;
    d.show();
    handedTitle = d.windowHandle()->title();
    d.hide();
  };
  window->Form_Load("");
  window->Splash()->tmrClose_Timer();  // the start-up's splash has gone
  window->mnuHelpAbout_Click();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->parentWidget(), window.get()) << "a window of its own in the task switcher";
  // A dialog with a parent is still a top-level window; the parent makes it belong to the main
  // window without embedding it.
  EXPECT_TRUE(about->isWindow());
  // An empty title would be replaced by the program's name on the desktop.
  EXPECT_FALSE(handedTitle.isEmpty());
  // The title handed over consists of blanks alone: not empty, yet nothing readable.
  EXPECT_TRUE(handedTitle.trimmed().isEmpty());
}

TEST(InfoTest, ControlsStandWhereTheDesignPutsThem) {
  FrmInfo info;
  EXPECT_EQ(info.windowTitle(), "Song informations");
  EXPECT_EQ(info.size(), QSize(TwipsToPixelsX(4665), TwipsToPixelsY(3375)));
  EXPECT_EQ(info.fraBrano->title(), "Original song");
  EXPECT_EQ(info.fraKaraoke->title(), "Karaoke");
  const struct {
    QWidget* w;
    QRect at;
  } places[] = {
      {info.SSPanel1, Twips(0, 0, 4665, 2955)},          {info.fraBrano, Twips(120, 60, 4395, 1095)},
      {info.lblTitolo, Twips(900, 300, 3435, 315)},      {info.lblAutore, Twips(900, 660, 3435, 315)},
      {info.fraKaraoke, Twips(120, 1260, 4395, 1515)},   {info.lblKaraokeBy, Twips(1500, 300, 2835, 315)},
      {info.lblData, Twips(2520, 660, 1815, 315)},       {info.lblVersione, Twips(2520, 1020, 1815, 315)},
      {info.lblLabelArtista, Twips(120, 600, 735, 405)}, {info.cmdChiudi, Twips(1800, 3000, 1155, 345)}};
  // geometry() is relative to the parent widget, so positions of controls in different frames
  // can't be compared directly.
  for (const auto& p : places) EXPECT_EQ(p.w->geometry(), p.at) << p.w->objectName().toStdString();
  const struct {
    QLabel* l;
    const char* text;
  } captions[] = {{info.lblLabelTitolo, "Title"},
                  {info.lblLabelArtista, "Author/ performer"},
                  {info.lblLabelKaraokeBy, "Karaoke made by"},
                  {info.lblLabelData, "Karaoke creation date"},
                  {info.lblLabelVersione, "Karaoke editor version"}};
  for (const auto& c : captions) {
    EXPECT_EQ(c.l->text(), c.text);
    EXPECT_DOUBLE_EQ(c.l->font().pointSizeF(), 8.25);
    // No caption is cut, and none runs into the value boxes beside it.
    if (!c.l->wordWrap()) {
      // Captions that wrap are left out, since they may be narrower than their hint and continue
      // on a second line.
      EXPECT_GE(c.l->width(), c.l->sizeHint().width()) << c.text;
    }
  }
  // The values are in the captions' font, not the desktop's larger one: a long title fits.
  info.MostraEtichette({"Somewhere Over the Rainbow (Live 1998)", "Harold Arlen and Yip Harburg",
                        "The Zelto karaoke team", "Karaoke Editor 4.1", "24 October 1998"});
  for (QLabel* value : {info.lblTitolo, info.lblAutore, info.lblKaraokeBy, info.lblData, info.lblVersione}) {
    const std::string name = value->objectName().toStdString();
    EXPECT_EQ(value->font().family(), info.lblLabelTitolo->font().family()) << name;
    EXPECT_DOUBLE_EQ(value->font().pointSizeF(), 8.25) << name;
    // contentsRect() leaves out the label's frame, so the text is measured against the room it
    // really has.
    EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->contentsRect().width()) << name;
  }
  // right() is the last pixel column inside the caption, so being less than the value's x means
  // that the two do not overlap.
  EXPECT_LT(info.lblLabelKaraokeBy->geometry().right(), info.lblKaraokeBy->x());
  EXPECT_LT(info.lblLabelData->geometry().right(), info.lblData->x());
  EXPECT_LT(info.lblLabelVersione->geometry().right(), info.lblVersione->x());
  EXPECT_EQ(info.cmdChiudi->text(), "Ok");
  EXPECT_TRUE(info.cmdChiudi->isDefault());
  // The window must be shown first; otherwise isVisible() would be false whether or not the click
  // closed it.
  info.show();
  info.cmdChiudi->click();
  EXPECT_FALSE(info.isVisible());
}

// Delivers a left-button event straight to the widget, without the event queue, so its handlers
// have finished on return. A release reports no button as still held, as Qt does for a real one.
void Mouse(QWidget* w, QEvent::Type type) {
  QMouseEvent e(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// Qt replaces the second press of a double click with a double-click event, but still sends the
// second release. Counting each release would therefore give two clicks here.
TEST(WordsClickTest, ADoubleClickIsOneClick) {
  WordsView view;
  view.resize(100, 50);
  int clicks = 0;
  view.onClick = [&] { ++clicks; };
  Mouse(&view, QEvent::MouseButtonPress);
  Mouse(&view, QEvent::MouseButtonRelease);
  Mouse(&view, QEvent::MouseButtonDblClick);
  Mouse(&view, QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks, 1);
  // An ordinary click afterwards must count again, so nothing remembered from the double click may
  // suppress it.
  Mouse(&view, QEvent::MouseButtonPress);
  Mouse(&view, QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks, 2);
}

class RelayoutTest : public test::WindowTest {};

TEST_F(RelayoutTest, TheWindowHasTheProgramsIcon) { EXPECT_FALSE(window->windowIcon().isNull()); }

TEST_F(RelayoutTest, AResizeCentresThePageAgainForTheNewWidth) {
  const std::string midi = test::OneNoteMidi(5000);
  const std::string song = WriteSong("song", {"Sorvalindo1.0", "0000001Hello"}, &midi);
  // The song is given quoted and with its extension, while the automatic-size test below passes
  // the bare path; the window takes both forms.
  window->Form_Load("\"" + song + ".zlt\"");
  window->sldPosition->setValue(2);  // a seek: the page is on screen
  window->resize(TwipsToPixelsX(12000), window->height());
  // Reads the widths anew on each call, so the expected position follows the current window. In a
  // width of 12000 twips, a text of 600 belongs at 5700.
  const auto centred = [&] {
    const auto& drawn = window->Parole->Drawn();
    EXPECT_FALSE(drawn.empty());
    // EXPECT_FALSE does not end the lambda, so this return keeps back() from being called on an
    // empty list.
    if (drawn.empty()) return false;
    const double expected = (window->Parole->Width() - window->Parole->TextWidth("Hello")) / 2;
    // Two pixels of tolerance absorb rounding, 30 twips at 15 a pixel. A position left from the
    // earlier width would miss by far more.
    return std::abs(drawn.back().x - expected) <= 2 * TwipsPerPixelX();
  };
  EXPECT_TRUE(centred());
  // The second resize makes the window narrower, so the page must be centred again from a position
  // that was already right for the wider one.
  window->resize(TwipsToPixelsX(9000), window->height());
  EXPECT_TRUE(centred());
}

// The settings are stored before Form_Load because the font must be fitted to the width restored
// from them. Fitted to a wider window, this long line could overflow the words area.
TEST_F(RelayoutTest, TheAutomaticSizeFitsThePlacedWindowBeforeItIsShown) {
  SalvaImpostazione(registry, kSezioneFont, "AutoFont", "-1");
  SalvaImpostazione(registry, kSezioneFinestra, "Width", "9000");
  const std::string midi = test::OneNoteMidi(5000);
  const std::string song =
      WriteSong("song", {"Sorvalindo1.0", "0000001A rather long line of words for a narrow window"}, &midi);
  window->Form_Load(song);
  EXPECT_LE(window->Parole->TextWidth("A rather long line of words for a narrow window"),
            window->Parole->Width());
  // Confirms that the saved width was used and not nearly the whole screen. At 15 twips a pixel,
  // 9000 is 600 pixels, so the test needs a screen wider than 700.
  EXPECT_LT(window->width(), TwipsToPixelsX(ScreenWidthTwips()) - 100);
}

}  // namespace
}  // namespace zelto
