/*
 * Checks a rebar wrapper by comparing, as text, the platform calls it makes with the calls
 * expected, so the order and arguments of calls count as much as results. A recorder answers those
 * calls from values the test sets (handles, styles, children, bands) and logs them, while scripted
 * windows give widths in twips and can be told to fail. The fixture holds one recorder, one rebar
 * and one form: Created() attaches the form and makes the strip, and Since() returns what was
 * logged after its last use. Tables that vary how creation goes build their own recorder per case,
 * so nothing carries over.
 */
#include "rebar/crebar.h"

#include <gtest/gtest.h>

#include "tests/platform/winapi/recording_window_functions.h"

namespace zelto {
namespace {

using test::RecordingWindowFunctions;
using test::ScriptedPicture;
using test::ScriptedWindow;
using Calls = std::vector<std::string>;

constexpr Hwnd kForm = 0x100;
// The control and the toolbar are two windows: TBMakeFlat starts from the control's handle and
// looks inside it for the toolbar, which gets the style messages.
constexpr Hwnd kToolbarControl = 0x200;
constexpr Hwnd kToolbarWindow = 0x300;
// The handle the recorder gives for a created window unless a test sets another.
constexpr Hwnd kStrip = 0x500;

Status Failure() { return Status::Fail(kErrInvalidCall, "no window"); }

class RebarTest : public ::testing::Test {
 protected:
  // The recorder serves as both of the rebar's platform arguments. The form is 9000 twips wide,
  // which at 15 twips per pixel is the 600 pixels seen in the expected calls. It is not attached
  // yet, so a test can look at the rebar without a parent.
  RebarTest() : rebar(api, api), form(ScriptedWindow::With(kForm, 9000)) {}

  // The calls since the instance was made.
  // The calls since the last look (at first: since the instance was made).
  Calls Since() {
    // Copies from the remembered index to the end, so the log itself must not be cleared in a test
    // that uses Since(): the index would then lie past the end.
    Calls c(api.calls.begin() + static_cast<std::ptrdiff_t>(seen_), api.calls.end());
    seen_ = api.calls.size();
    return c;
  }
  // Brings the rebar to the state most window tests start from and drops the creation calls from
  // the next Since(). A failed ASSERT here leaves this helper, not the test that called it.
  void Created() {
    rebar.Parent(&form);
    ASSERT_TRUE(rebar.Create());
    (void)Since();
  }

  // Must stay declared before the rebar: members are built in declaration order, and the rebar's
  // constructor already calls the recorder.
  RecordingWindowFunctions api;
  CRebar rebar;
  ScriptedWindow form;

 private:
  // Starts at 1 because constructing the rebar logs one call, the class registration at index 0.
  std::size_t seen_ = 1;
};

TEST_F(RebarTest, ANewInstanceRegistersTheCoolClassesAndHasNoWindow) {
  EXPECT_EQ(api.calls, Calls{"InitCommonControlsEx(8, 0x400)"});
  EXPECT_EQ(rebar.hwnd(), 0);
  EXPECT_EQ(rebar.GetRebarWindow(), 0);
  EXPECT_EQ(rebar.Parent(), nullptr);
}

TEST_F(RebarTest, CreateWithoutParentMakesNoWindow) {
  EXPECT_FALSE(rebar.Create());
  EXPECT_EQ(Since(), Calls{});
  EXPECT_EQ(rebar.hwnd(), 0);
  // Move does nothing without a window; Resize and DestroyRebar act on the handle 0.
  rebar.Move(1, 2, 3, 4);
  rebar.Resize(form);
  rebar.DestroyRebar();
  // Width 592 is the form's 600 pixels less 8. With no children and no bands the teardown has
  // nothing to give back or delete, and with handle 0 there is no DestroyWindow call.
  EXPECT_EQ(Since(), (Calls{"MoveWindow(0x0, 0, 0, 592, 0, 1)", "UpdateWindow(0x0)", "ShowWindow(0x0, 0)",
                            "GetWindow(0x0, 5)", "SendMessageA(0x0, 0x40c, 0, 0)"}));
}

TEST_F(RebarTest, CreateMakesShowsAndParentsTheStrip) {
  rebar.Parent(&form);
  EXPECT_EQ(rebar.Parent(), &form);
  EXPECT_TRUE(rebar.Create());
  // The strip takes the parent's full width, 9000 / 15 = 600, and a height of 60. It is sized a
  // second time through Move before being shown, and SetParent comes last.
  EXPECT_EQ(
      Since(),
      (Calls{"CreateWindowExA(0x0, \"ReBarWindow32\", \"\", 0x56804648, 0, 0, 600, 60, 0x100, 0, "
             "0x400000, null)",
             "MoveWindow(0x500, 0, 0, 600, 60, 1)", "ShowWindow(0x500, 1)", "SetParent(0x500, 0x100)"}));
  EXPECT_EQ(rebar.hWndCache, kStrip);  // Move read the handle
  EXPECT_EQ(rebar.hwnd(), kStrip);
  EXPECT_EQ(rebar.GetRebarWindow(), kStrip);
}

// Create does not stop at the first failure. A width or scale that cannot be used skips the
// creation, yet the show and SetParent calls still go out on handle 0. Without a parent handle
// both the creation and SetParent are skipped, leaving the show call alone. The result is true
// only if a strip was made.
TEST_F(RebarTest, CreateGoesOnPastEveryFailure) {
  const struct {
    const char* what;
    bool widthFails;
    bool handleFails;
    Hwnd created;
    double twipsPerPixel;
    bool result;
    Calls calls;
  } cases[] = {
      {"the platform makes no window",
       false,
       false,
       0,
       15,
       false,
       {"CreateWindowExA(0x0, \"ReBarWindow32\", \"\", 0x56804648, 0, 0, 600, 60, 0x100, 0, 0x400000, null)",
        "ShowWindow(0x0, 1)", "SetParent(0x0, 0x100)"}},
      {"no width", true, false, kStrip, 15, false, {"ShowWindow(0x0, 1)", "SetParent(0x0, 0x100)"}},
      {"no scale", false, false, kStrip, 0, false, {"ShowWindow(0x0, 1)", "SetParent(0x0, 0x100)"}},
      {"no parent window", false, true, kStrip, 15, false, {"ShowWindow(0x0, 1)"}},
  };
  for (const auto& c : cases) {
    RecordingWindowFunctions local;
    local.created = c.created;
    local.twipsPerPixel = c.twipsPerPixel;
    CRebar r(local, local);
    ScriptedWindow parent = ScriptedWindow::With(kForm, 9000);
    if (c.widthFails) parent.width = Result<double>::Fail(Failure());
    if (c.handleFails) parent.handle = Result<Hwnd>::Fail(Failure());
    r.Parent(&parent);
    EXPECT_EQ(r.Create(), c.result) << c.what;
    // Skips the class registration logged by the constructor, since the table lists what Create
    // does.
    EXPECT_EQ(Calls(local.calls.begin() + 1, local.calls.end()), c.calls) << c.what;
    EXPECT_EQ(r.hwnd(), c.result ? kStrip : 0) << c.what;
  }
}

// Both widths are exact halves in four rows: 9007.5 / 15 = 600.5 goes to 600, while 9022.5 / 15 =
// 601.5 goes to 602. Taking off 8 keeps the parity, so 592.5 gives 592 and 593.5 gives 594.
// Rounding halves up would fail the 600.5 and 598.5 rows. Width 0 gives -8 on resize, as there is
// no clamp.
TEST_F(RebarTest, WidthsRoundHalvesToEven) {
  const struct {
    double twips;
    std::int32_t created;
    std::int32_t resized;
  } cases[] = {
      {9000, 600, 592},   {9007.5, 600, 592}, {9022.5, 602, 594},
      {8992.5, 600, 592}, {8977.5, 598, 590}, {0, 0, -8},
  };
  for (const auto& c : cases) {
    RecordingWindowFunctions local;
    CRebar r(local, local);
    ScriptedWindow parent = ScriptedWindow::With(kForm, c.twips);
    r.Parent(&parent);
    (void)r.Create();
    r.Resize(parent);
    const std::string w = std::to_string(c.created);
    // Index 2 follows the registration and the window creation. Index 5 is the first call of
    // Resize, after Create's show and SetParent, so a call added to Create shifts both.
    EXPECT_EQ(local.calls[2], "MoveWindow(0x500, 0, 0, " + w + ", 60, 1)") << c.twips;
    EXPECT_EQ(local.calls[5], "MoveWindow(0x500, 0, 0, " + std::to_string(c.resized) + ", 0, 1)") << c.twips;
  }
}

TEST_F(RebarTest, ResizeTakesTheWindowWidthLessEightWithHeightZero) {
  Created();
  ScriptedWindow window = ScriptedWindow::With(kForm, 9000);
  rebar.Resize(window);
  EXPECT_EQ(Since(), (Calls{"MoveWindow(0x500, 0, 0, 592, 0, 1)", "UpdateWindow(0x500)"}));
  // A window whose width cannot be read, or a screen without a scale: only the repaint.
  window.width = Result<double>::Fail(Failure());
  rebar.Resize(window);
  EXPECT_EQ(Since(), Calls{"UpdateWindow(0x500)"});
  window = ScriptedWindow::With(kForm, 9000);
  // A scale of 0 would be a division by zero in the width, so it has to end like an unreadable
  // width: no move, but still the repaint.
  api.twipsPerPixel = 0;
  rebar.Resize(window);
  EXPECT_EQ(Since(), Calls{"UpdateWindow(0x500)"});
}

// The style is read with 0x439, has 0x8840 merged in (0x9840 for a list) and is written back with
// 0x438. The merge is a bitwise OR: 0x50000100 with 0x9840 gives 0x50009940, and 0x9840 with
// itself stays 0x9840, where a sum would give 0x13080. Bits already present, including those of
// the high word, survive. The strip is not needed, so Created() is not called.
TEST_F(RebarTest, TBMakeFlatAddsTheLowWordBitsOnly) {
  const struct {
    const char* what;
    std::int16_t list;
    std::uint32_t read;
    std::uint32_t written;
  } cases[] = {
      {"plain", CRebar::False, 0, 0x8840},
      {"list", CRebar::True, 0, 0x9840},
      {"style 1", CRebar::False, 1, 0x8841},
      {"style 1, list", CRebar::True, 1, 0x9841},
      {"window bits kept", CRebar::False, 0x56000001, 0x56008841},
      {"window bits kept, list", CRebar::True, 0x50000100, 0x50009940},
      {"flat already: no carry", CRebar::True, 0x9840, 0x9840},
      {"only exactly True means list", 1, 0, 0x8840},
  };
  for (const auto& c : cases) {
    api.found = kToolbarWindow;
    api.style = c.read;
    // A new toolbar per case keeps the refresh count at exactly one.
    ScriptedWindow toolbar = ScriptedWindow::With(kToolbarControl, 8265);
    EXPECT_TRUE(rebar.TBMakeFlat(toolbar, c.list).ok()) << c.what;
    EXPECT_EQ(Since(), (Calls{"FindWindowExA(0x200, 0x0, \"ToolbarWindow32\", null)",
                              "SendMessageA(0x300, 0x439, 0, 0)",
                              "SendMessageA(0x300, 0x438, 0, " + test::Hex(c.written) + ")"}))
        << c.what;
    EXPECT_EQ(toolbar.refreshes, 1) << c.what;
  }
}

// Each failure ends the work at its own point: no handle means no platform call, no inner toolbar
// means the search alone, and a failed refresh comes after the style was written. That last error
// therefore does not mean the toolbar is unchanged.
TEST_F(RebarTest, TBMakeFlatPassesFailuresToTheCaller) {
  ScriptedWindow toolbar = ScriptedWindow::With(kToolbarControl, 8265);
  toolbar.handle = Result<Hwnd>::Fail(Failure());
  EXPECT_FALSE(rebar.TBMakeFlat(toolbar, CRebar::False).ok());
  EXPECT_EQ(Since(), Calls{});
  EXPECT_EQ(toolbar.refreshes, 0);

  toolbar = ScriptedWindow::With(kToolbarControl, 8265);
  api.found = 0;  // no toolbar window inside
  EXPECT_FALSE(rebar.TBMakeFlat(toolbar, CRebar::False).ok());
  EXPECT_EQ(Since(), Calls{"FindWindowExA(0x200, 0x0, \"ToolbarWindow32\", null)"});
  EXPECT_EQ(toolbar.refreshes, 0);

  api.found = kToolbarWindow;
  toolbar.refreshAnswer = Failure();
  EXPECT_EQ(rebar.TBMakeFlat(toolbar, CRebar::False).code, kErrInvalidCall);
  // Search, read and write have all gone out before the refresh reports its error.
  EXPECT_EQ(Since().size(), 3u);
}

TEST_F(RebarTest, DestroyRebarWithoutBandsOrChildrenOnlyHidesAndDestroys) {
  Created();
  rebar.DestroyRebar();
  EXPECT_EQ(Since(), (Calls{"ShowWindow(0x500, 0)", "GetWindow(0x500, 5)", "SendMessageA(0x500, 0x40c, 0, 0)",
                            "DestroyWindow(0x500)"}));
  // After the teardown hwnd() still returns the old value, so a nonzero handle does not prove that
  // the window exists.
  EXPECT_EQ(rebar.hwnd(), kStrip);  // the handle is kept
}

// Children go back to the form before the strip is destroyed, because Windows destroys child
// windows along with their parent. The first child is asked for again after each move, since the
// one just moved is no longer in the strip. Bands are deleted at index 0 three times: the rest
// move down after each deletion, so counting upwards would skip some.
TEST_F(RebarTest, DestroyRebarGivesChildrenBackAndDeletesEveryBand) {
  Created();
  api.children = {0x601, 0x602};
  api.bandCount = 3;
  rebar.DestroyRebar();
  EXPECT_EQ(Since(), (Calls{"ShowWindow(0x500, 0)", "GetWindow(0x500, 5)", "SetParent(0x601, 0x100)",
                            "GetWindow(0x500, 5)", "SetParent(0x602, 0x100)", "GetWindow(0x500, 5)",
                            "SendMessageA(0x500, 0x40c, 0, 0)", "SendMessageA(0x500, 0x402, 0, 0)",
                            "SendMessageA(0x500, 0x402, 0, 0)", "SendMessageA(0x500, 0x402, 0, 0)",
                            "DestroyWindow(0x500)"}));
}

// The hand-back must end even if a child cannot leave. A refused move ends it at once. A move that
// reports success but leaves 0x601 first is noticed at the next look, which would otherwise repeat
// forever. Without a holder handle no move is tried. In all three cases the strip is still
// destroyed.
TEST_F(RebarTest, DestroyRebarStopsGivingBackWhenAChildCannotMove) {
  const Calls stopped = {"ShowWindow(0x500, 0)", "GetWindow(0x500, 5)", "SetParent(0x601, 0x100)",
                         "SendMessageA(0x500, 0x40c, 0, 0)", "DestroyWindow(0x500)"};
  const Calls stuck = {"ShowWindow(0x500, 0)",
                       "GetWindow(0x500, 5)",
                       "SetParent(0x601, 0x100)",
                       "GetWindow(0x500, 5)",
                       "SendMessageA(0x500, 0x40c, 0, 0)",
                       "DestroyWindow(0x500)"};
  const Calls noHolder = {"ShowWindow(0x500, 0)", "GetWindow(0x500, 5)", "SendMessageA(0x500, 0x40c, 0, 0)",
                          "DestroyWindow(0x500)"};
  const struct {
    const char* what;
    bool refuses;
    bool moves;
    bool holderLost;
    const Calls& calls;
  } cases[] = {
      {"the platform refuses the move", true, true, false, stopped},
      {"success, yet the child stays the first one", false, false, false, stuck},
      {"the holding window has no handle", false, true, true, noHolder},
  };
  for (const auto& c : cases) {
    RecordingWindowFunctions local;
    CRebar r(local, local);
    ScriptedWindow holder = ScriptedWindow::With(kForm, 9000);
    r.Parent(&holder);
    ASSERT_TRUE(r.Create());
    // Creation needs a working holder, so the children and failures are set up after it and its
    // calls are dropped.
    local.calls.clear();
    local.children = {0x601, 0x602};
    local.setParentFails = c.refuses;
    local.setParentMoves = c.moves;
    if (c.holderLost) holder.handle = Result<Hwnd>::Fail(Failure());
    r.DestroyRebar();
    EXPECT_EQ(local.calls, c.calls) << c.what;
  }
}

// The lowest style bit marks a new row: row mode 1 gives 0x2a4, modes 0 and 2 give 0x2a5. The
// child's rectangle gives height 48 - 20 = 28, and its width is 100 pixels. A given minimum
// replaces that width, 300 / 15 = 20, unless it is 0. Without a child both minimum sizes stay 0,
// even when a minimum is given. The size 56 is fourteen fields of four bytes.
TEST_F(RebarTest, AddBandsFillsTheRecordAndAppends) {
  Created();
  ScriptedWindow child = ScriptedWindow::With(0x700, 1500);
  api.rects[0x700] = RECT{10, 20, 110, 48};
  ScriptedPicture image;
  image.picture = Result<std::int32_t>::Of(0x7777);
  const struct {
    const char* what;
    std::int32_t rowMode;
    bool withChild;
    std::optional<double> minWidth;
    bool withImage;
    std::string band;
  } cases[] = {
      {"same row, child width", 1, true, std::nullopt, false,
       "{cbSize 56, fMask 0x1bf, fStyle 0x2a4, clrFore 0x12, clrBack 0xc8d0d4, lpText \"Tools\", cch 0, "
       "iImage 0, "
       "hwndChild 0x700, cxMinChild 100, cyMinChild 28, cx 0, hbmBack 0x0, wID 7}"},
      {"new row, given minimum, picture", 2, true, 300.0, true,
       "{cbSize 56, fMask 0x1bf, fStyle 0x2a5, clrFore 0x12, clrBack 0xc8d0d4, lpText \"Tools\", cch 0, "
       "iImage 0, "
       "hwndChild 0x700, cxMinChild 20, cyMinChild 28, cx 0, hbmBack 0x7777, wID 7}"},
      {"minimum 0 keeps the child's width", 0, true, 0.0, false,
       "{cbSize 56, fMask 0x1bf, fStyle 0x2a5, clrFore 0x12, clrBack 0xc8d0d4, lpText \"Tools\", cch 0, "
       "iImage 0, "
       "hwndChild 0x700, cxMinChild 100, cyMinChild 28, cx 0, hbmBack 0x0, wID 7}"},
      {"no child", 1, false, 300.0, false,
       "{cbSize 56, fMask 0x1bf, fStyle 0x2a4, clrFore 0x12, clrBack 0xc8d0d4, lpText \"Tools\", cch 0, "
       "iImage 0, "
       "hwndChild 0x0, cxMinChild 0, cyMinChild 0, cx 0, hbmBack 0x0, wID 7}"},
  };
  for (const auto& c : cases) {
    // AddBands takes no picture argument, so the picture is set, or removed with null, before each
    // band.
    rebar.ImageForRebar(c.withImage ? &image : nullptr);
    rebar.AddBands("Tools", 7, c.withChild ? &child : nullptr, c.rowMode, c.minWidth);
    const Calls calls = Since();
    ASSERT_GE(calls.size(), 2u) << c.what;
    // The append is the call before the last; index -1 puts the band at the end. Earlier calls
    // differ with the child and are left unchecked.
    EXPECT_EQ(calls[calls.size() - 2], "SendMessageA(0x500, 0x401, -1, " + c.band + ")") << c.what;
    EXPECT_EQ(calls.back(), "UpdateWindow(0x500)") << c.what;
  }
}

// A child or picture that cannot be read leaves its fields at 0 and the band is appended all the
// same. The id field is unsigned, so -2 arrives as 4294967296 - 2 = 4294967294.
TEST_F(RebarTest, AddBandsGoesOnWhenTheChildOrPictureFails) {
  Created();
  ScriptedWindow child = ScriptedWindow::With(0x700, 1500);
  child.handle = Result<Hwnd>::Fail(Failure());
  child.width = Result<double>::Fail(Failure());
  ScriptedPicture image;
  image.picture = Result<std::int32_t>::Fail(Failure());
  rebar.ImageForRebar(&image);
  rebar.AddBands("", -2, &child, 1);
  const Calls calls = Since();
  EXPECT_EQ(
      calls[calls.size() - 2],
      "SendMessageA(0x500, 0x401, -1, {cbSize 56, fMask 0x1bf, fStyle 0x2a4, clrFore 0x12, clrBack 0xc8d0d4, "
      "lpText \"\", cch 0, iImage 0, hwndChild 0x0, cxMinChild 0, cyMinChild 0, cx 0, hbmBack 0x0, "
      "wID 4294967294})");
}

// The log shows the record as sent, with just its size and mask filled in. The 42 comes from the
// reply written into that same record.
TEST_F(RebarTest, GetBandIdReadsTheBandIntoAClearedRecord) {
  Created();
  REBARBANDINFO band;
  band.wID = 42;
  api.bands[3] = band;
  EXPECT_EQ(rebar.GetBandId(3), 42);
  EXPECT_EQ(
      Since(),
      Calls{"SendMessageA(0x500, 0x405, 3, {cbSize 56, fMask 0x1bf, fStyle 0x0, clrFore 0x0, "
            "clrBack 0x0, lpText null, cch 0, iImage 0, hwndChild 0x0, cxMinChild 0, cyMinChild 0, cx 0, "
            "hbmBack 0x0, wID 0})"});
}

// Each band is read, given both colours and written back, so the other fields make the round trip:
// wID stays 9 while clrFore changes from 0xFF to 0x12. One count plus four calls for each of two
// bands makes 9, with band i starting at index 1 + 4i.
TEST_F(RebarTest, SetBandColorsGivesEveryBandTheButtonColours) {
  Created();
  api.bandCount = 2;
  REBARBANDINFO band;
  band.cbSize = 56;
  band.fMask = kBandMask;
  band.wID = 9;
  band.clrFore = 0xFF;
  api.bands[0] = band;
  api.bands[1] = band;
  rebar.SetBandColors();
  const Calls calls = Since();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[0], "SendMessageA(0x500, 0x40c, 0, 0)");
  for (int i = 0; i < 2; ++i) {
    const std::string p = std::to_string(i);
    EXPECT_EQ(calls[1 + 4 * i].substr(0, 30), "SendMessageA(0x500, 0x405, " + p + ", ");
    EXPECT_EQ(calls[2 + 4 * i], "GetSysColor(18)");
    EXPECT_EQ(calls[3 + 4 * i], "GetSysColor(15)");
    EXPECT_EQ(
        calls[4 + 4 * i],
        "SendMessageA(0x500, 0x406, " + p +
            ", {cbSize 56, fMask 0x1bf, fStyle 0x0, clrFore 0x12, clrBack 0xc8d0d4, lpText null, cch 0, "
            "iImage 0, hwndChild 0x0, cxMinChild 0, cyMinChild 0, cx 0, hbmBack 0x0, wID 9})");
  }
}

TEST_F(RebarTest, RemoveBandsAndSetMainParentSendTheirMessages) {
  Created();
  rebar.RemoveBands(2);
  ScriptedWindow owner = ScriptedWindow::With(0x800, 100);
  EXPECT_TRUE(rebar.SetMainParent(owner).ok());
  // The owner's handle 0x800 is logged in decimal, as 2048. A failing handle later sends no
  // message at all, so the strip keeps its previous owner.
  EXPECT_EQ(Since(), (Calls{"SendMessageA(0x500, 0x402, 2, 0)", "SendMessageA(0x500, 0x407, 2048, 0)"}));
  owner.handle = Result<Hwnd>::Fail(Failure());
  EXPECT_FALSE(rebar.SetMainParent(owner).ok());
  EXPECT_EQ(Since(), Calls{});
}

// Writing the field does not change the window in use: hwnd() answers from the rebar's own handle
// and overwrites the 77.
TEST_F(RebarTest, HwndRefreshesTheCacheWhichIsOtherwiseAPlainField) {
  rebar.hWndCache = 77;
  EXPECT_EQ(rebar.hWndCache, 77);
  EXPECT_EQ(rebar.hwnd(), 0);
  EXPECT_EQ(rebar.hWndCache, 0);
}

}  // namespace
}  // namespace zelto
