/*
 * Converts between twips and pixels and places widgets by twips. The X and Y functions read the
 * primary screen's DPI afresh on each call, turn it into twips per pixel and pass that to the pure
 * conversions, so nothing is cached when the screen changes.
 */
#include "platform/widgets/twips.h"

#include <QWidget>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "platform/core/rounding.h"

namespace zelto {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kFallbackDpi = 96.0;

// Without an application object there is no screen to ask for.
QScreen* Primary() { return qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr; }

}  // namespace

// A DPI of zero or less counts as 96, which keeps the divisor positive.
double TwipsPerPixelForDpi(double dpi) { return kTwipsPerInch / (dpi > 0 ? dpi : kFallbackDpi); }

// At 15 twips per pixel, 100 twips are 6.67 pixels and give 7.
int TwipsToPixels(double twips, double twipsPerPixel) {
  return static_cast<int>(RoundHalfEven(twips / twipsPerPixel));
}

double PixelsToTwips(int pixels, double twipsPerPixel) { return pixels * twipsPerPixel; }

double LogicalDpiX() {
  QScreen* s = Primary();
  return s != nullptr ? s->logicalDotsPerInchX() : kFallbackDpi;
}

double LogicalDpiY() {
  QScreen* s = Primary();
  return s != nullptr ? s->logicalDotsPerInchY() : kFallbackDpi;
}

double TwipsPerPixelX() { return TwipsPerPixelForDpi(LogicalDpiX()); }
double TwipsPerPixelY() { return TwipsPerPixelForDpi(LogicalDpiY()); }

int TwipsToPixelsX(double twips) { return TwipsToPixels(twips, TwipsPerPixelX()); }
int TwipsToPixelsY(double twips) { return TwipsToPixels(twips, TwipsPerPixelY()); }
double PixelsToTwipsX(int pixels) { return PixelsToTwips(pixels, TwipsPerPixelX()); }
double PixelsToTwipsY(int pixels) { return PixelsToTwips(pixels, TwipsPerPixelY()); }

void PlaceTwips(QWidget& w, double left, double top, double width, double height) {
  PlaceTwips(&w, left, top, width, height);
}

// Zero without a screen, unlike the DPI, which then falls back to 96.
double ScreenWidthTwips() {
  QScreen* s = Primary();
  return s != nullptr ? PixelsToTwipsX(s->geometry().width()) : 0.0;
}

double ScreenHeightTwips() {
  QScreen* s = Primary();
  return s != nullptr ? PixelsToTwipsY(s->geometry().height()) : 0.0;
}

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
  // Position and size are rounded separately, so the right edge can differ by a pixel from left
  // plus width rounded together.
  w->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

}  // namespace zelto
