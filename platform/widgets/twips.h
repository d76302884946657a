#pragma once
// Window geometry in twips (1/1440 inch). A pixel is 1440 / logical DPI twips, read from the
// primary screen (15 at 96 DPI); the pure forms take the DPI so they are tested without one.

class QWidget;

namespace zelto {

double TwipsPerPixelForDpi(double dpi);
// Twips to whole pixels (nearest, halves to even) and back.
int TwipsToPixels(double twips, double twipsPerPixel);
double PixelsToTwips(int pixels, double twipsPerPixel);

// The primary screen's logical DPI, 96 when there is no screen.
double LogicalDpiX();
double LogicalDpiY();
double TwipsPerPixelX();
double TwipsPerPixelY();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// Places `w` in its parent at a rectangle given in twips.
void PlaceTwips(QWidget* w, double left, double top, double width, double height);
void PlaceTwips(QWidget& w, double left, double top, double width, double height);

// The primary screen's size in twips.
double ScreenWidthTwips();
double ScreenHeightTwips();

}  // namespace zelto
