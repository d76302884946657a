// The editor's rules and the writes of its answer and its album operations.
#include <string>

#include "library/song_properties.h"
#include "tests/library/library_fixture.h"

namespace zelto {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of EsitoAlbum and outside the unnamed one below. With it a failed comparison prints the three
// fields by name instead of raw bytes.
void PrintTo(const EsitoAlbum& e, std::ostream* os) {
  *os << "{done " << e.done << ", keyKept " << e.keyKept << ", changed " << e.changed << "}";
}
}  // namespace zelto

namespace zelto::test {
namespace {

using std::string;

// The rows pin four rules. Delete needs a selected entry other than exactly "<None>"; rename and
// new need a typed, non-empty name; OK needs the edited flag and some text, wherever the text came
// from. Blanks are not trimmed here, so two spaces enable the buttons and the refusal comes later,
// when the name is used.
TEST(AbilitaBottoniAlbumTest, FollowsTheAlbumBoxAndTheEditedFlag) {
  const struct {
    const char* what;
    bool selected;
    string text;
    bool modificato;
    PulsantiAlbum expected;  // delete, rename, new, ok
  } cases[] = {
      {"album selected, unedited", true, "Rock", false, {true, false, false, false}},
      {"album selected, edited", true, "Rock", true, {true, false, false, true}},
      {"<None> selected", true, "<None>", true, {false, false, false, true}},
      {"<none> is an album name", true, "<none>", false, {true, false, false, false}},
      {"typed name", false, "Jazz", false, {false, true, true, false}},
      {"typed name, edited", false, "Jazz", true, {false, true, true, true}},
      {"blanks count as a name", false, "  ", true, {false, true, true, true}},
      {"empty text", false, "", true, {false, false, false, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AbilitaBottoniAlbum(c.selected, c.text, c.modificato), c.expected) << c.what;
}

// The comparison with "<None>" comes before the trim. " <None>" therefore ends as an album really
// called "<None>"; trimming first would turn it into "?". Blanks inside a name stay as typed.
TEST(AlbumDaCasellaTest, NoneOnlyWhenExactlyShownSoOtherwiseTrimmed) {
  const struct {
    const char* text;
    const char* album;
  } cases[] = {{"<None>", "?"},      {" <None>", "<None>"}, {"<NONE>", "<NONE>"},
               {"  Hits  ", "Hits"}, {"   ", ""},           {"Greatest  Hits", "Greatest  Hits"}};
  for (const auto& c : cases) EXPECT_EQ(AlbumDaCasella(c.text), c.album) << "[" << c.text << "]";
}

// Five songs are the starting point of each test: s1, s3 and s5 in "Rock", s2 in "ROCK" and s4 in
// "?". The two spellings are different albums to a song but one key to the index, and many
// expectations below rest on that.
class PropertiesTest : public LibraryTest {
 protected:
  // Load comes last because it fills gSongs from the index that the StoreSong calls write. Song sN
  // then stands at position N, which is the number the save tests pass.
  void SetUp() override {
    StoreSong("s1", "One", "A", "Rock");
    StoreSong("s2", "Two", "B", "ROCK");
    StoreSong("s3", "Three", "C", "Rock");
    StoreSong("s4", "Four", "D", "?");
    StoreSong("s5", "Five", "E", "Rock");
    Load();
    refills = 0;
  }
  // The callback counts its calls in the fixture, so a test can tell one refill for a whole
  // operation from none at all. It captures `this` and must not outlive the test.
  std::function<void()> Refill() {
    return [this] { ++refills; };
  }
  // Entry 0 of gSongs is a placeholder, so the songs run from 1 to gSongCount inclusive.
  std::vector<string> Albums() const {
    std::vector<string> out;
    for (int i = 1; i <= gSongCount; ++i) out.push_back(gSongs[static_cast<size_t>(i)].Album);
    return out;
  }
  int refills = 0;
};

TEST_F(PropertiesTest, TheAlbumListKeepsTheIndexOrderAndShowsNone) {
  ASSERT_TRUE(RegistraAlbum(profile, "?").ok());
  // Jazz is written last and must be listed last. A list sorted by name would put "Rock" at the
  // end instead.
  ASSERT_TRUE(NuovoAlbum(profile, "Jazz").ok());
  // "ROCK" shares the key of "Rock": the index tells key names apart without regard to case.
  EXPECT_EQ(AlbumDellIndice(profile),
            (std::vector<VoceAlbum>{{"Rock", "Rock"}, {"?", "<None>"}, {"Jazz", "Jazz"}}));
}

TEST_F(PropertiesTest, SavingTrimsAndWritesListIndexAndFile) {
  // Position 4 is s4. The blanks around all three texts must be gone in the list, the index entry
  // and the song file alike, so the checks below read each of the three places.
  EXPECT_TRUE(SalvaProprieta(services, 4, "  New title ", " Me", "  Greatest Hits  "));
  EXPECT_EQ(gSongs[4], (SongEntry{"s4", "New title", "Me", "Greatest Hits"}));
  EXPECT_EQ(Entry("s4"), "New title|Me|Greatest Hits");
  EXPECT_TRUE(AlbumKey("Greatest Hits"));
  EXPECT_EQ(AlbumLine("s4"), "*ALGreatest Hits");
  EXPECT_NE(db.Read("s4.zlt").find("*TINew title\r\n"), string::npos);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PropertiesTest, SavingWithNoneWritesTheQuestionMarkKey) {
  EXPECT_TRUE(SalvaProprieta(services, 1, "One", "A", "<None>"));
  EXPECT_EQ(gSongs[1].Album, "?");
  EXPECT_EQ(Entry("s1"), "One|A|?");
  // The default passed is empty, so "|" can only come from a key that the save wrote. Choosing no
  // album thus registers "?" in the album section as well.
  EXPECT_EQ(LeggiChiaveIndice(profile, kSezioneAlbum, "?", ""), "|");
  EXPECT_EQ(AlbumLine("s1"), "*AL?");
}

// A save touches the song file, the index and the list. Each row breaks one of the two disk
// writes, and whichever it is, all three places must still hold what they held before the call.
TEST_F(PropertiesTest, AFailedSaveChangesNothingAnywhere) {
  const struct {
    const char* what;
    FsOp op;
    const char* path;
  } cases[] = {{"song file", FsOp::kReplace, "s1.zlt"}, {"index", FsOp::kWriteFileAtomic, "zelto.zix"}};
  for (const auto& c : cases) {
    const string index = Index(), file = db.Read("s1.zlt");
    // The message list grows over the whole test; emptied here, the count of 1 below speaks for
    // this case alone.
    ui.shown.clear();
    fs.fault = FaultyFileSystem::Fail(c.op, c.path, kErrDiskFull, 1);
    EXPECT_FALSE(SalvaProprieta(services, 1, "Changed", "A", "Pop")) << c.what;
    fs.fault = nullptr;
    EXPECT_EQ(gSongs[1], (SongEntry{"s1", "One", "A", "Rock"})) << c.what;
    EXPECT_EQ(Index(), index) << c.what;
    EXPECT_EQ(db.Read("s1.zlt"), file) << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    // rfind from position 0 is a starts-with test: only the fixed opening of the message is
    // compared, and what follows it is left open.
    EXPECT_EQ(ui.shown[0].text.rfind(kMsgNonSalvato, 0), 0u) << ui.shown[0].text;
  }
}

TEST_F(PropertiesTest, RenameMovesExactlyTheSongsOfTheAlbum) {
  // The backup's name differs from the song's "s1" in letter case. It must neither stop the
  // rewrite of s1 nor remain afterwards, which the last check of this test verifies.
  db.Write("S1.BAK", "left by an interrupted rewrite");
  ui.answers = {vbOK};
  const EsitoAlbum e = RinominaAlbum(services, "Rock", "Pop", Refill());
  // The values are done, keyKept and changed. The 3 counts s1, s3 and s5; s2 is left out because
  // songs are matched with regard to case.
  EXPECT_EQ(e, (EsitoAlbum{true, true, 3}));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Rename album \"Rock\" in \"Pop\" and assign to it currently assigned songs?");
  EXPECT_EQ(ui.shown[0].style, 257);
  EXPECT_EQ(Albums(), (std::vector<string>{"Pop", "ROCK", "Pop", "?", "Pop"}));
  EXPECT_EQ(Entry("s3"), "Three|C|Pop");
  EXPECT_EQ(Entry("s2"), "Two|B|ROCK");
  EXPECT_EQ(AlbumLine("s5"), "*ALPop");
  EXPECT_EQ(AlbumLine("s2"), "*ALROCK");
  EXPECT_EQ(LeggiChiaveIndice(profile, kSezioneAlbum, "Pop", ""), "0");
  // "ROCK" still uses the key that "Rock" shares with it.
  EXPECT_TRUE(AlbumKey("Rock"));
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(ui.pointer, vbDefault);
  EXPECT_FALSE(db.Exists("zelto.tmp"));
  EXPECT_FALSE(db.Exists("S1.BAK"));
}

TEST_F(PropertiesTest, TheHourglassShowsWhileSongFilesAreRewritten) {
  std::vector<int> pointers;
  fs.fault = [&](FsOp op, const string& path) {
    // The fault hook serves only as an observer here: it notes the pointer at each song file write
    // and lets each operation succeed. The length test comes first because size() - 4 would wrap
    // round on a shorter path and make substr throw.
    if (op == FsOp::kWriteFileAtomic && path.size() > 4 && path.substr(path.size() - 4) == ".zlt")
      pointers.push_back(ui.pointer);
    return Status::Ok();
  };
  ui.answers = {vbOK};
  RinominaAlbum(services, "Rock", "Pop", Refill());
  ui.answers = {vbOK, vbOK};
  EliminaAlbum(services, "Pop", Refill());
  // Six writes are expected: s1, s3 and s5 when "Rock" becomes "Pop", and the same three again
  // when "Pop" is deleted.
  EXPECT_EQ(pointers, std::vector<int>(6, vbHourglass));
  EXPECT_EQ(ui.pointer, vbDefault);
}

// The order matters. While s1, s3 and s5 are still in "Rock", moving s2 out of "ROCK" must keep
// the shared key; only the second rename takes away its last users, so keyKept turns false and the
// key goes.
TEST_F(PropertiesTest, RenameOfTheLastUseRemovesTheOldKey) {
  ui.answers = {vbOK};
  EXPECT_EQ(RinominaAlbum(services, "ROCK", "Metal", Refill()), (EsitoAlbum{true, true, 1}));
  ui.answers = {vbOK};
  EXPECT_EQ(RinominaAlbum(services, "Rock", "Pop", Refill()), (EsitoAlbum{true, false, 3}));
  EXPECT_FALSE(AlbumKey("Rock"));
  EXPECT_TRUE(AlbumKey("Metal"));
}

TEST_F(PropertiesTest, RenameToATakenNameOrCancelledChangesNothing) {
  ASSERT_TRUE(NuovoAlbum(profile, "Pop").ok());
  const string index = Index();
  // "pop" collides with the existing "Pop" because index keys ignore case. The refusal comes
  // before any question, hence the single message.
  EXPECT_FALSE(RinominaAlbum(services, "Rock", "pop", Refill()).done);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Can't reate album \"pop\" because it already exists!");
  EXPECT_EQ(ui.shown[0].style, 48);
  EXPECT_FALSE(RinominaAlbum(services, "Rock", "Jazz", Refill()).done);  // Cancel is the default
  EXPECT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(refills, 0);
}

TEST_F(PropertiesTest, ANameThatCannotBeAKeyIsRefusedByRenameAndSaveAlike) {
  const string index = Index();
  const std::vector<string> files = {db.Read("s1.zlt"), db.Read("s4.zlt")};
  for (const string name : {"Jazz= ", "a=b", " Rock", "[x", ";x"}) {
    ui.shown.clear();
    // OK is queued although no question is expected: a rename that asked anyway would be
    // confirmed, go through and fail the checks. Rename takes the name untrimmed, so " Rock" and
    // "Jazz= " are refused for their blanks too.
    ui.answers = {vbOK};
    EXPECT_FALSE(RinominaAlbum(services, "Rock", name, Refill()).done) << name;
    ASSERT_EQ(ui.shown.size(), 1u) << name;
    EXPECT_EQ(ui.shown[0].text, MessaggioAlbumNonAmmesso(name)) << name;
    EXPECT_EQ(ui.shown[0].style, vbExclamation) << name;
  }
  // OK trims the album box: what remains is refused as well, blanks alone among it.
  for (const string box : {"a=b", "  ", "[x"}) {
    ui.shown.clear();
    EXPECT_FALSE(SalvaProprieta(services, 4, "Four", "D", box)) << box;
    ASSERT_EQ(ui.shown.size(), 1u) << box;
    // The message quotes the name after trimming, so for a box of two blanks it is built from the
    // empty string.
    EXPECT_EQ(ui.shown[0].text, MessaggioAlbumNonAmmesso(AlbumDaCasella(box))) << box;
  }
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(Albums(), (std::vector<string>{"Rock", "ROCK", "Rock", "?", "Rock"}));
  EXPECT_EQ((std::vector<string>{db.Read("s1.zlt"), db.Read("s4.zlt")}), files);
  EXPECT_EQ(refills, 0);
}

TEST_F(PropertiesTest, RenameFromNoneChangesNoSongAndWritesTheNewKey) {
  ui.answers = {vbOK};
  // Renaming from "<None>" does not collect the songs without an album: s4 keeps "?", the count is
  // 0, and all that is written is the new key.
  EXPECT_EQ(RinominaAlbum(services, "<None>", "Misc", Refill()), (EsitoAlbum{true, false, 0}));
  EXPECT_EQ(Albums(), (std::vector<string>{"Rock", "ROCK", "Rock", "?", "Rock"}));
  EXPECT_EQ(LeggiChiaveIndice(profile, kSezioneAlbum, "Misc", ""), "0");
}

TEST_F(PropertiesTest, ASongFileThatCannotBeRewrittenKeepsItsAlbumAndIsTold) {
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "s3.zlt", kErrPermissionDenied);
  ui.answers = {vbOK};
  // One failing file does not stop the operation. s5, which comes after s3, is still moved, done
  // stays true and the count drops to 2. The key stays because s3 and s2 both still use it.
  EXPECT_EQ(RinominaAlbum(services, "Rock", "Pop", Refill()), (EsitoAlbum{true, true, 2}));
  EXPECT_EQ(Albums(), (std::vector<string>{"Pop", "ROCK", "Rock", "?", "Pop"}));
  EXPECT_EQ(Entry("s3"), "Three|C|Rock");
  EXPECT_EQ(AlbumLine("s3"), "*ALRock");
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[1].text.rfind(kMsgBraniNonCambiati, 0), 0u);
  EXPECT_NE(ui.shown[1].text.find("s3"), string::npos);
  EXPECT_EQ(ui.shown[1].text.find("s1"), string::npos);
}

TEST_F(PropertiesTest, AnIndexThatCannotBeWrittenPutsTheSongFilesBack) {
  const string index = Index(), file = db.Read("s1.zlt");
  fs.fault = FaultyFileSystem::Fail(FsOp::kWriteFileAtomic, "zelto.zix", kErrDiskFull, 1);
  ui.answers = {vbOK, vbOK};
  EXPECT_FALSE(EliminaAlbum(services, "Rock", Refill()).done);
  EXPECT_EQ(Albums(), (std::vector<string>{"Rock", "ROCK", "Rock", "?", "Rock"}));
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(db.Read("s1.zlt"), file);
  EXPECT_EQ(refills, 0);
  // Two questions were answered and the third message reports the failure. Nothing was moved in
  // the end, so no refill is due either.
  ASSERT_EQ(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[2].text.rfind(kMsgIndiceNonScrittoAlbum, 0), 0u);
}

TEST_F(PropertiesTest, DeleteAsksTwiceAndMovesTheSongsToNoAlbum) {
  ui.answers = {vbOK, vbOK};
  // The key of "Rock" survives its own deletion here, since s2 in "ROCK" still uses it; that is
  // the second value.
  EXPECT_EQ(EliminaAlbum(services, "Rock", Refill()), (EsitoAlbum{true, true, 3}));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Remove album \"Rock\"?");
  EXPECT_EQ(ui.shown[0].style, 289);
  EXPECT_EQ(
      ui.shown[1].text,
      "Selected album has 3 songs: if you remove it, all songs will be assigned to the \"generic\" album. "
      "Do you really want to do so?");
  EXPECT_EQ(ui.shown[1].style, 289);
  EXPECT_EQ(ui.shown[1].pointerWhileShown, vbDefault);
  EXPECT_EQ(Albums(), (std::vector<string>{"?", "ROCK", "?", "?", "?"}));
  EXPECT_EQ(Entry("s5"), "Five|E|?");
  EXPECT_EQ(AlbumLine("s1"), "*AL?");
  // Moving songs to "?" by a delete leaves no "?" key behind, unlike a save with "<None>", which
  // writes one.
  EXPECT_FALSE(AlbumKey("?"));
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(ui.pointer, vbDefault);
}

TEST_F(PropertiesTest, DeleteOfAnUnusedAlbumAsksOnceAndRefillsNothing) {
  ASSERT_TRUE(NuovoAlbum(profile, "Empty").ok());
  ui.answers = {vbOK};
  // Without songs to reassign the second question is skipped, and with no song changed there is
  // nothing to refill.
  EXPECT_EQ(EliminaAlbum(services, "Empty", Refill()), (EsitoAlbum{true, false, 0}));
  EXPECT_EQ(ui.shown.size(), 1u);
  EXPECT_FALSE(AlbumKey("Empty"));
  EXPECT_EQ(refills, 0);
}

TEST_F(PropertiesTest, CancelAtEitherDeleteQuestionKeepsEverything) {
  // One answer is used per question: the first script stops at the first question, the second at
  // the one that names the song count. Neither changes anything, so both rounds start from the
  // same state.
  for (const auto& answers : {std::deque<int>{vbCancel}, std::deque<int>{vbOK, vbCancel}}) {
    const string index = Index();
    ui.answers = answers;
    EXPECT_FALSE(EliminaAlbum(services, "Rock", Refill()).done);
    EXPECT_EQ(Index(), index);
    EXPECT_EQ(Albums(), (std::vector<string>{"Rock", "ROCK", "Rock", "?", "Rock"}));
    EXPECT_EQ(ui.pointer, vbDefault);
  }
}

}  // namespace
}  // namespace zelto::test
