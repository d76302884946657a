// The default synthesizer and output: the sound font search and the silent clock that takes
// over when there is no sound font or no sound device.
#include "platform/sequencer/sequencer_backend.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/platform/sequencer/sequencer_fixture.h"
#include "tests/support/smf_writer.h"

namespace zelto::test {
namespace {

TEST(SoundFontTest, TheEnvironmentNamesTheOnlyCandidate) {
  {
    ScopedEnv env("ZELTO_SOUNDFONT", "/somewhere/my.sf2");
    EXPECT_EQ(SoundFontCandidates(), std::vector<std::string>{"/somewhere/my.sf2"});
  }
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    ScopedEnv env("ZELTO_SOUNDFONT", unset);
    EXPECT_EQ(SoundFontCandidates(), (std::vector<std::string>{"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                                               "/usr/share/sounds/sf2/default-GM.sf2",
                                                               "/usr/share/sounds/sf2/default-GM.sf3"}));
  }
}

TEST(SoundFontTest, FindsTheFirstExistingFile) {
  TempDir dir;
  dir.Write("font.sf2", "RIFF");
  ScopedEnv env("ZELTO_SOUNDFONT", (dir / "font.sf2").c_str());
  EXPECT_EQ(FindSoundFont(), dir / "font.sf2");
  ScopedEnv missing("ZELTO_SOUNDFONT", (dir / "none.sf2").c_str());
  EXPECT_EQ(FindSoundFont(), "");
}

TEST(SoundFontTest, WithoutASoundFontTheControlRunsSilentlyAndSaysWhyOnce) {
  TempDir dir;
  dir.Write("broken.sf2", "not a sound font");
  struct Case {
    std::string font;
    std::string mentions;
  };
  const Case cases[] = {{dir / "absent.sf2", "ZELTO_SOUNDFONT"}, {dir / "broken.sf2", "broken.sf2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    ScopedEnv env("ZELTO_SOUNDFONT", c.font.c_str());
    LocalFileSystem fs;
    MMControl control(fs);
    EXPECT_NE(control.audioWarning().find(c.mentions), std::string::npos) << control.audioWarning();
    EXPECT_NE(control.audioWarning().find("will not be heard"), std::string::npos);
    // The silent clock runs the music's time.
    SmfTrackWriter t;
    t.At(100).End();
    dir.Write("song.mid", SmfBytes(0, 100, {t}));
    control.setFileName(dir / "song.mid");
    ASSERT_TRUE(control.setCommand("Open").ok());
    EXPECT_EQ(control.Length(), 500);
    control.setCommand("Play");
    EXPECT_EQ(control.Mode(), kMciModePlay);
  }
}

TEST(SoundFontTest, TheDefaultControlEitherPlaysOrExplainsWhyNot) {
  // With the sound font installed, this machine's sound device decides; without a device the
  // control must still keep the time, with a warning that names the missing device.
  if (FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
  LocalFileSystem fs;
  MMControl control(fs);
  if (!control.audioWarning().empty()) {
    EXPECT_NE(control.audioWarning().find("sound device"), std::string::npos) << control.audioWarning();
  }
  TempDir dir;
  SmfTrackWriter t;
  t.At(100).End();
  dir.Write("song.mid", SmfBytes(0, 100, {t}));
  control.setFileName(dir / "song.mid");
  ASSERT_TRUE(control.setCommand("Open").ok());
  control.setCommand("Play");
  EXPECT_EQ(control.Mode(), kMciModePlay);
  control.setCommand("Close");
}

}  // namespace
}  // namespace zelto::test
