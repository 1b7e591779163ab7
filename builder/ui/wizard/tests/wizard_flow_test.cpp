/*
 * Tests the screensaver wizard from its page order to the project it produces. MoveFrom and
 * ButtonsOn are given a page and the answers, so the flow is checked without a window.
 * ApplyWizardAnswers turns the same answers into ProjectPages, and Gather turns those into the
 * record whose fields are compared. The last tests pass such pages to a ProjectSession, once to
 * keep them as a new project and once just for the length of a preview.
 */
#include "builder/ui/wizard/wizard_flow.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "builder/project/effect_selection.h"
#include "builder/ui/session/project_session.h"

namespace gd {
namespace {

using P = WizardPage;
using K = WizardMove::Kind;

// Every type's input given, so that no page warns.
WizardAnswers Filled(WizardType type) {
  WizardAnswers a;
  a.type = type;
  a.pictures = {"C:\\pics\\a.jpg", "C:\\pics\\b.png"};
  a.logoFile = "C:\\pics\\logo.png";
  a.videoFile = "C:\\films\\clip.avi";
  return a;
}

// One press of a button: forward is true for Next and false for Back. In a row of kind kFinish the
// page in `to` is not compared.
struct MoveCase {
  WizardType type;
  P from;
  bool forward;
  K kind;
  P to;
};

// type x direction x page: Next from the type page goes to the chosen type's
// page, Back from the information page returns there, type pages lead to the
// information page and back to the type page, and Next on the last page finishes.
const MoveCase kMoves[] = {
    {WizardType::kPictures, P::kType, true, K::kShowPage, P::kPictures},
    {WizardType::kLogo, P::kType, true, K::kShowPage, P::kLogo},
    {WizardType::kVideo, P::kType, true, K::kShowPage, P::kVideo},
    {WizardType::kPictures, P::kType, false, K::kShowPage, P::kType},
    {WizardType::kPictures, P::kPictures, true, K::kShowPage, P::kInformation},
    {WizardType::kPictures, P::kPictures, false, K::kShowPage, P::kType},
    {WizardType::kLogo, P::kLogo, true, K::kShowPage, P::kInformation},
    {WizardType::kLogo, P::kLogo, false, K::kShowPage, P::kType},
    {WizardType::kVideo, P::kVideo, true, K::kShowPage, P::kInformation},
    {WizardType::kVideo, P::kVideo, false, K::kShowPage, P::kType},
    {WizardType::kPictures, P::kInformation, false, K::kShowPage, P::kPictures},
    {WizardType::kLogo, P::kInformation, false, K::kShowPage, P::kLogo},
    {WizardType::kVideo, P::kInformation, false, K::kShowPage, P::kVideo},
    {WizardType::kPictures, P::kInformation, true, K::kShowPage, P::kCreate},
    {WizardType::kVideo, P::kInformation, true, K::kShowPage, P::kCreate},
    {WizardType::kLogo, P::kCreate, true, K::kFinish, P::kCreate},
    {WizardType::kPictures, P::kCreate, false, K::kShowPage, P::kInformation},
    // The unused page leads on like a type page, should it ever show.
    {WizardType::kPictures, P::kUnused, true, K::kShowPage, P::kInformation},
    {WizardType::kLogo, P::kUnused, false, K::kShowPage, P::kType},
};

TEST(WizardFlow, NextAndBackLeadToThePagesOfTheChosenType) {
  for (const MoveCase& c : kMoves) {
    // The answers are filled in, so a type page passes its input check and the move depends on
    // page, direction and type alone.
    const WizardMove move = MoveFrom(c.from, c.forward, Filled(c.type));
    EXPECT_EQ(move.kind, c.kind) << static_cast<int>(c.from) << (c.forward ? " next" : " back");
    if (c.kind == K::kShowPage) {
      EXPECT_EQ(move.page, c.to) << static_cast<int>(c.from) << (c.forward ? " next" : " back");
    }
  }
}

// Walking with Next and Back from the first page, in every type and with any
// sequence of presses, never shows the unused page.
TEST(WizardFlow, NoWalkReachesTheUnusedPage) {
  // Explores the pages as a graph. `open` holds pages whose two buttons are still to be pressed,
  // and `reached` keeps a page from being queued twice, so the walk ends although Back and Next
  // form loops.
  for (WizardType type : {WizardType::kPictures, WizardType::kLogo, WizardType::kVideo}) {
    std::set<P> reached{P::kType};
    std::vector<P> open{P::kType};
    while (!open.empty()) {
      const P from = open.back();
      open.pop_back();
      for (bool forward : {true, false}) {
        const WizardMove move = MoveFrom(from, forward, Filled(type));
        if (move.kind == K::kShowPage && reached.insert(move.page).second) open.push_back(move.page);
      }
    }
    // The comparison is exact: a page missing from the walk fails as surely as the unused page or
    // another type's page turning up in it.
    EXPECT_EQ(reached, (std::set<P>{P::kType, PageOfType(type), P::kInformation, P::kCreate}));
  }
}

TEST(WizardFlow, ATypePageWithoutItsInputWarnsAndStays) {
  struct Case {
    WizardType type;
    P page;
    std::string_view warning;
  };
  const Case cases[] = {
      {WizardType::kPictures, P::kPictures, "Please select at least one image file."},
      {WizardType::kLogo, P::kLogo, "Please select logo image file."},
      {WizardType::kVideo, P::kVideo, "Please select video file."},
  };
  for (const Case& c : cases) {
    // Apart from the type these are the default answers, so the test also needs the defaults to
    // hold no pictures, logo or video.
    WizardAnswers empty;
    empty.type = c.type;
    const WizardMove next = MoveFrom(c.page, true, empty);
    EXPECT_EQ(next.kind, K::kWarn);
    EXPECT_EQ(next.page, c.page);
    EXPECT_EQ(next.warning, c.warning);
    // Back needs nothing.
    EXPECT_EQ(MoveFrom(c.page, false, empty).kind, K::kShowPage);
  }
}

TEST(WizardFlow, ButtonsFollowThePageAndWhatThereIsToPreview) {
  // Stands in for the disk with two existing files. "C:\\a.jpg" is not one of them, yet the
  // picture rows expect a preview: for pictures a filled list is enough, while a logo or video
  // must exist.
  const auto exists = [](const std::string& path) { return path == "C:\\there.png" || path == "C:\\there.avi"; };
  struct Case {
    WizardType type;
    std::vector<std::string> pictures;
    std::string file;
    P page;
    // The expected backVisible, nextIsFinish and previewVisible, which are the last three columns
    // of the rows below.
    bool back, finish, preview;
  };
  // The first and last rows have something to preview and still expect no button, because the type
  // page never offers one. The logo row with a picture but no logo file shows that another type's
  // input does not count.
  const Case cases[] = {
      {WizardType::kPictures, {"C:\\a.jpg"}, "", P::kType, false, false, false},
      {WizardType::kPictures, {}, "", P::kPictures, true, false, false},
      {WizardType::kPictures, {"C:\\a.jpg"}, "", P::kPictures, true, false, true},
      {WizardType::kPictures, {"C:\\a.jpg"}, "", P::kInformation, true, false, true},
      {WizardType::kPictures, {"C:\\a.jpg"}, "", P::kCreate, false, true, true},
      {WizardType::kLogo, {}, "C:\\there.png", P::kLogo, true, false, true},
      {WizardType::kLogo, {}, "C:\\gone.png", P::kLogo, true, false, false},
      {WizardType::kLogo, {"C:\\a.jpg"}, "", P::kInformation, true, false, false},
      {WizardType::kVideo, {}, "C:\\there.avi", P::kCreate, false, true, true},
      {WizardType::kVideo, {}, "C:\\there.avi", P::kType, false, false, false},
  };
  for (const Case& c : cases) {
    WizardAnswers a;
    a.type = c.type;
    a.pictures = c.pictures;
    (c.type == WizardType::kVideo ? a.videoFile : a.logoFile) = c.file;
    const WizardButtons b = ButtonsOn(c.page, a, exists);
    EXPECT_EQ(b.backVisible, c.back) << static_cast<int>(c.page);
    EXPECT_EQ(b.nextIsFinish, c.finish) << static_cast<int>(c.page);
    EXPECT_EQ(b.previewVisible, c.preview) << static_cast<int>(c.page) << " " << c.file;
  }
}

TEST(WizardFlow, HeadersNameEachPage) {
  // The headers are picked by position, so inserting or moving one shifts the texts expected here.
  const auto& headers = WizardHeaders();
  EXPECT_EQ(headers[0].title, "Screensaver Type");
  EXPECT_EQ(headers[1].description, "What pictures would you like to have in the screen saver?");
  EXPECT_TRUE(headers[2].title.empty());
  EXPECT_EQ(headers[5].title, "Enter Screensaver Information");
  EXPECT_EQ(headers[6].description, "You are now ready to generate the screensaver.");
}

// --- the project made from the answers ----------------------------------------

TEST(WizardApply, PicturesGiveTheirItemsInOrderWithTheSecondsAndTexts) {
  // The type is left alone, so this test relies on pictures being the default type.
  WizardAnswers a;
  a.pictures = {"C:\\p\\3.jpg", "C:\\p\\1.png", "C:\\p\\2.gif"};
  a.seconds = 4;
  a.title = "Sea Saver";
  a.authorText = "Ann";
  a.website = "https://example.org";
  const ProjectPages pages = ApplyWizardAnswers(a);
  EXPECT_EQ(pages.media, a.pictures);
  ASSERT_EQ(pages.items.size(), 3u);
  // An item made by the wizard carries the default settings, with nothing taken from the title or
  // the other texts.
  EXPECT_EQ(pages.items[1], ItemSetting{});
  const ProjectRecord record = Gather(pages);
  EXPECT_EQ(record.seconds, 4);
  EXPECT_EQ(record.title, "Sea Saver");
  EXPECT_EQ(record.authorText, "Ann");
  EXPECT_EQ(record.website, "https://example.org");
  EXPECT_EQ(record.stretchMode, 0);
  EXPECT_EQ(pages.effects, AllEffects());
  // Everything else is a new project's.
  ProjectPages expected = ProjectPages::NewProject();
  // The media and items were checked above and are copied over, so the comparison at the end finds
  // a change in any other field that takes part in equality.
  expected.media = pages.media;
  expected.items = pages.items;
  expected.seconds = 4;
  expected.edited.title = "Sea Saver";
  expected.edited.authorText = "Ann";
  expected.edited.website = "https://example.org";
  EXPECT_EQ(pages, expected);
}

TEST(WizardApply, SecondsAreHeldToWhatAProjectAllows) {
  // Seconds are held to 1 through 60: 61 and 600 both become 60, and 0 becomes 1. The first
  // element spells out std::pair because the bare braces after it give the compiler no type to
  // deduce.
  for (const auto& [asked, kept] : {std::pair{1, 1}, {60, 60}, {61, 60}, {600, 60}, {0, 1}}) {
    WizardAnswers a;
    a.pictures = {"C:\\a.jpg"};
    a.seconds = asked;
    EXPECT_EQ(Gather(ApplyWizardAnswers(a)).seconds, kept) << asked;
  }
}

TEST(WizardApply, LogoAtARandomPlaceComesTwiceWithoutEffects) {
  WizardAnswers a = Filled(WizardType::kLogo);
  a.logoPlacement = LogoPlacement::kRandom;
  a.logoBackground = 0x123456;
  const ProjectPages pages = ApplyWizardAnswers(a);
  // The random placement lists the same file twice, and each entry needs its own item setting,
  // hence the two items below.
  EXPECT_EQ(pages.media, (std::vector<std::string>{a.logoFile, a.logoFile}));
  EXPECT_EQ(pages.items.size(), 2u);
  const ProjectRecord record = Gather(pages);
  EXPECT_EQ(record.stretchMode, kOwnSizeRandom);
  // An empty selection text is how the record says that no effect is chosen.
  EXPECT_EQ(record.effectSelection, "");
  EXPECT_EQ(record.backgroundColor1, 0x123456);
}

TEST(WizardApply, EachTypeSetsItsSizeAndPosition) {
  struct Case {
    WizardType type;
    LogoPlacement logo;
    VideoSize video;
    size_t items;
    int32_t stretchMode;
    bool effects;
  };
  // The video rows ask for a random logo as well. Their single item and their own stretch mode
  // show that the logo's placement has no influence on a video.
  const Case cases[] = {
      {WizardType::kLogo, LogoPlacement::kCenter, VideoSize::kResizeToFit, 1, kOwnSizeCentered, false},
      {WizardType::kLogo, LogoPlacement::kRandom, VideoSize::kResizeToFit, 2, kOwnSizeRandom, false},
      {WizardType::kVideo, LogoPlacement::kRandom, VideoSize::kResizeToFit, 1, kResizeCentered, true},
      {WizardType::kVideo, LogoPlacement::kRandom, VideoSize::kOriginalCentred, 1, kOwnSizeCentered, true},
  };
  for (const Case& c : cases) {
    WizardAnswers a = Filled(c.type);
    a.logoPlacement = c.logo;
    a.videoSize = c.video;
    // Both backgrounds are set, to different colours, so taking the one of the wrong type would
    // show.
    a.logoBackground = 0x0000FF;
    a.videoBackground = 0x00FF00;
    const ProjectRecord record = Gather(ApplyWizardAnswers(a));
    EXPECT_EQ(record.mediaItems.size(), c.items);
    EXPECT_EQ(record.stretchMode, c.stretchMode);
    EXPECT_EQ(!record.effectSelection.empty(), c.effects);
    EXPECT_EQ(record.backgroundColor1, c.type == WizardType::kLogo ? 0x0000FF : 0x00FF00);
  }
}

TEST(WizardApply, OnlyTheChosenTypesInputIsApplied) {
  WizardAnswers a = Filled(WizardType::kPictures);
  a.seconds = 9;
  a.logoBackground = 0x0000FF;
  a.videoBackground = 0x00FF00;
  a.type = WizardType::kVideo;  // chosen after filling the pictures and the logo
  ProjectRecord record = Gather(ApplyWizardAnswers(a));
  EXPECT_EQ(LinesOf(record.mediaFiles), std::vector<std::string>{a.videoFile});
  // The 9 seconds belong to the pictures, so a video project has 5 instead.
  EXPECT_EQ(record.seconds, 5);
  EXPECT_EQ(record.backgroundColor1, 0x00FF00);

  // Changing just the type back brings the pictures' input into force again. Their project ignores
  // both background colours and keeps the one of a new project.
  a.type = WizardType::kPictures;
  record = Gather(ApplyWizardAnswers(a));
  EXPECT_EQ(LinesOf(record.mediaFiles), a.pictures);
  EXPECT_EQ(record.seconds, 9);
  EXPECT_EQ(record.backgroundColor1, ProjectRecord::NewProject().backgroundColor1);
  EXPECT_EQ(record.stretchMode, kResizeCentered);
}

// The colon and the question mark each become an underscore, so "a:b?c" gives "a_b_c". A title of
// 40 letters is cut to kWizardTitleLength.
TEST(WizardApply, TheTitleFollowsTheTitleBoxRules) {
  WizardAnswers a;
  a.title = "a:b?c";
  EXPECT_EQ(ApplyWizardAnswers(a).edited.title, "a_b_c");
  a.title = std::string(40, 'x');
  EXPECT_EQ(ApplyWizardAnswers(a).edited.title.size(), kWizardTitleLength);
}

// --- the session ----------------------------------------------------------------

struct QuietHost : SessionHost {
  int replaced = 0;
  // Cancel is the answer that keeps the project, which is why MayCloseProject must return false
  // once the session counts as changed.
  SaveChangesAnswer AskSaveChanges() override { return SaveChangesAnswer::kCancel; }
  std::optional<std::string> ChooseProjectToOpen() override { return std::nullopt; }
  std::optional<std::string> ChooseProjectToSave() override { return std::nullopt; }
  bool AskRemoveMissingFiles() override { return false; }
  void ShowError(const std::string&) override {}
  void PagesReplaced() override { ++replaced; }
};

TEST(WizardSession, TheNewProjectHasNoFileAndCountsAsChanged) {
  QuietHost host;
  ProjectSession session(host, {"English"}, [](const std::string&) { return true; });
  WizardAnswers a;
  a.pictures = {"C:\\a.jpg"};
  // Taking the project marks the session as changed without any edit, since the wizard's result is
  // not in a file yet.
  session.TakeNewProject(ApplyWizardAnswers(a));
  EXPECT_TRUE(session.Modified());
  EXPECT_EQ(session.FileName(), "");
  EXPECT_EQ(session.Pages().media, a.pictures);
  // Replacing it asks first; Cancel keeps it.
  EXPECT_FALSE(session.MayCloseProject());
}

TEST(WizardSession, APreviewPutsTheProjectBackExactlyEvenWhenItFails) {
  QuietHost host;
  ProjectSession session(host, {"English"}, [](const std::string&) { return true; });
  // Writing through Pages() does not mark the session as changed: the first pass of the loop below
  // still expects Modified() to be false.
  session.Pages().media = {"C:\\mine.jpg"};
  session.Pages().items = {ItemSetting{}};
  session.Pages().items[0].labelText = "kept";
  session.Pages().edited.title = "Mine";
  // The first pass runs with an unchanged session and the second with a changed one, so a preview
  // that always set or always cleared the mark would fail in one of them.
  for (bool modified : {false, true}) {
    if (modified) session.MarkModified();
    // This has to be a copy. A reference would follow the session's pages and compare them with
    // themselves.
    const ProjectPages before = session.Pages();
    WizardAnswers a;
    a.pictures = {"C:\\wizard1.jpg", "C:\\wizard2.jpg"};
    ProjectPages seen;
    // The wizard's pages are in the session just while the callback runs, so they are copied out
    // from inside it.
    WithProjectForAWhile(session, ApplyWizardAnswers(a), [&] { seen = session.Pages(); });
    EXPECT_EQ(seen.media, a.pictures);
    EXPECT_EQ(session.Pages(), before);
    EXPECT_EQ(session.Modified(), modified);

    // The exception must reach the caller, and the pages and the mark must be back by then.
    EXPECT_THROW(WithProjectForAWhile(session, ApplyWizardAnswers(a), [] { throw std::runtime_error("failed"); }),
                 std::runtime_error);
    EXPECT_EQ(session.Pages(), before);
    EXPECT_EQ(session.Modified(), modified);
  }
}

}  // namespace
}  // namespace gd
