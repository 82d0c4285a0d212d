/*
 * Tests the picture buttons. TGSpeedButton loads a numbered picture from the resource library, or
 * shows the number as its caption when none loads. TF2Button places itself beside one control and,
 * when clicked, focuses it and sends its form an F2 request. The fixtures record the dialogs shown
 * and answer any modal one with Return, so refusals can be checked without blocking. TLookupForm
 * records each request with the control that had the focus at that moment.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/ConditionControls.h"
#include "controls/F2Button.h"
#include "outside/avres/AvResD5.h"
#include "platform/Files.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/Snapshot.h"
#include "tests/controls/LookupForm.h"
#include "tests/platform/ControlFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

TRect PlaceOf(const TControl& c) { return Bounds(c.Left(), c.Top(), c.Width(), c.Height()); }

class GlyphButtons : public ControlTest {
protected:
  void SetUp() override {
    ControlTest::SetUp();
    RegisterConditionControls();
    ClearShownDialogs();
    // Any modal dialog is closed by pressing Return so a message box cannot stop the test, and
    // ShownDialogs still records it.
    Application->ModalResponder = [](TCustomForm& dialog) { PressKey(dialog, VK_RETURN); };
  }
  // The code page is held for each test's lifetime; the refusal text below is compared through
  // GbText under it.
  ScopedCodePage codePage{936};
};

TEST_F(GlyphButtons, GlyphIndexLoadsThePictureAndClearsTheCaption) {
  auto* button = Add<TGSpeedButton>("btnLook", 10, 10, 23, 22);
  button->SetGlyphIndex(8);
  EXPECT_EQ(button->Caption(), "");
  EXPECT_EQ(button->Glyph()->Width(), 16);
  EXPECT_EQ(button->Glyph()->Height(), 16);
  // One 16 × 16 square gives one glyph; the 32-wide picture number 4 gives 32 / 16 = 2.
  EXPECT_EQ(button->NumGlyphs(), 1);
  button->SetGlyphIndex(4);
  EXPECT_EQ(button->Glyph()->Width(), 32);
  EXPECT_EQ(button->NumGlyphs(), 2);
  EXPECT_TRUE(ShownDialogs().empty());
}

TEST_F(GlyphButtons, GlyphIndexZeroDropsThePictureAndShowsTheNumber) {
  auto* button = Add<TGSpeedButton>("btnLook", 10, 10, 23, 22);
  button->SetGlyphIndex(9);
  button->SetGlyphIndex(0);
  EXPECT_TRUE(button->Glyph()->Empty());
  // Zero loads nothing, so the earlier picture is dropped and the number itself becomes the
  // caption.
  EXPECT_EQ(button->Caption(), "0");
}

TEST_F(GlyphButtons, NumberBeyondTheLibraryShowsAsCaptionWithoutMessage) {
  auto* button = Add<TGSpeedButton>("btnLook", 10, 10, 23, 22);
  button->SetGlyphIndex(8);
  // One past GetMaxBmpID loads nothing; the button falls back to the number as its caption and
  // raises no message.
  button->SetGlyphIndex(GetMaxBmpID() + 1);
  EXPECT_TRUE(button->Glyph()->Empty());
  EXPECT_EQ(button->Caption(), IntToStr(GetMaxBmpID() + 1));
  EXPECT_TRUE(ShownDialogs().empty());
}

TEST_F(GlyphButtons, NewF2ButtonIsFlatWithTheLookupPicture) {
  auto* button = Add<TF2Button>("btnF2", 0, 0, 23, 22);
  EXPECT_TRUE(button->Flat());
  EXPECT_EQ(button->GlyphIndex(), 8);
  EXPECT_FALSE(button->Glyph()->Empty());
  EXPECT_TRUE(button->AutoAlign());
  EXPECT_EQ(button->Gap(), 2);
  EXPECT_EQ(button->F2Control(), nullptr);
}

TEST_F(GlyphButtons, F2ButtonSitsBesideItsControl) {
  auto* edit = Add<TEdit>("edDate", 100, 8, 85, 21);
  auto* button = Add<TF2Button>("btnDate", 0, 0, 23, 22);
  button->SetF2Control(edit);
  // Left = 100 + 85 + default gap 2 = 187; Top and both sides take the edit's Top 8 and Height 21.
  EXPECT_EQ(button->Left(), 187);
  EXPECT_EQ(button->Top(), 8);
  EXPECT_EQ(button->Width(), 21);
  EXPECT_EQ(button->Height(), 21);
}

}  // namespace

namespace {

class F2Buttons : public GlyphButtons {
protected:
  void SetUp() override {
    GlyphButtons::SetUp();
    edit = Add<TEdit>("edDate", 100, 8, 85, 21);
    button = Add<TF2Button>("btnDate", 0, 40, 23, 22);
    // Each click adds a line naming the button to the fixture's log.
    button->OnClick = Bind<&TEventLog::Clicked>(log);
  }
  TEdit* edit = nullptr;
  TF2Button* button = nullptr;
};

TEST_F(F2Buttons, WithoutAutoAlignAssignmentsLeaveTheButtonWhereItIs) {
  button->SetAutoAlign(false);
  button->SetF2Control(edit);
  button->SetGap(10);
  EXPECT_EQ(PlaceOf(*button), Bounds(0, 40, 23, 22));
  button->SetAutoAlign(true);
  // Turning AutoAlign on places the button with the gap already set: 100 + 85 + 10 = 195.
  EXPECT_EQ(PlaceOf(*button), Bounds(195, 8, 21, 21));
}

TEST_F(F2Buttons, PlacedOnlyWhenAPropertyIsAssigned) {
  button->SetF2Control(edit);
  // Moving the edit alone leaves the button at 187, 8; only the next property assignment places it
  // again.
  edit->SetBounds(50, 60, 100, 25);
  EXPECT_EQ(PlaceOf(*button), Bounds(187, 8, 21, 21));
  button->SetGap(4);
  // Gap 4 against the moved edit gives 50 + 100 + 4 = 154, Top 60 and sides of 25.
  EXPECT_EQ(PlaceOf(*button), Bounds(154, 60, 25, 25));
}

TEST_F(F2Buttons, SecondButtonForTheSameControlIsRefusedWithAMessage) {
  button->SetF2Control(edit);
  auto* second = Add<TF2Button>("btnDate2", 0, 70, 23, 22);
  second->SetF2Control(edit);
  EXPECT_EQ(second->F2Control(), nullptr);
  // The refused button keeps its old place, since it never took the control.
  EXPECT_EQ(PlaceOf(*second), Bounds(0, 70, 23, 22));
  ASSERT_EQ(ShownDialogs().size(), 1u);
  EXPECT_EQ(ShownDialogs()[0].Text, GbText("不能同时有两个 F2Button 指到同一个 Edit."));
  EXPECT_EQ(ShownDialogs()[0].Kind, mtError);
  EXPECT_EQ(ShownDialogs()[0].Buttons, std::vector<AnsiString>{"OK"});

  // Assigning the same control again to the button that already holds it is no duplicate and shows
  // nothing.
  button->SetF2Control(edit);
  EXPECT_EQ(button->F2Control(), edit);
  EXPECT_EQ(ShownDialogs().size(), 1u);
}

TEST_F(F2Buttons, ButtonForgetsAControlThatIsFreed) {
  button->SetF2Control(edit);
  edit->Free();
  // Freeing the edit clears the link, so the later click runs only OnClick.
  EXPECT_EQ(button->F2Control(), nullptr);
  form->Show();
  ClickOn(*button);
  EXPECT_EQ(log->Lines, std::vector<AnsiString>{"click btnDate"});
}

class F2Requests : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStandardControls();
    form = New<TLookupForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    log = New<TEventLog>(form);
    edit = New<TEdit>(form);
    edit->SetName("edNote");
    edit->SetParent(form);
    edit->SetBounds(100, 8, 85, 21);
    other = New<TEdit>(form);
    other->SetParent(form);
    other->SetBounds(100, 40, 85, 21);
    button = New<TF2Button>(form);
    button->SetName("btnNote");
    button->SetParent(form);
    button->OnClick = Bind<&TEventLog::Clicked>(log);
    button->SetF2Control(edit);
    // Focus starts on the other edit so a test can tell whether the click moved it to edNote.
    form->SetActiveControl(other);
    form->Show();
  }
  // The form owns every control and the log, so freeing it frees them all.
  void TearDown() override { form->Free(); }
  ScopedCodePage codePage{936};
  TLookupForm* form = nullptr;
  TEventLog* log = nullptr;
  TEdit* edit = nullptr;
  TEdit* other = nullptr;
  TF2Button* button = nullptr;
};

TEST_F(F2Requests, ClickFocusesTheControlAndAsksTheFormAtOnce) {
  ClickOn(*button);
  EXPECT_EQ(log->Lines, std::vector<AnsiString>{"click btnNote"});
  ASSERT_EQ(form->Requests.size(), 1u);
  // The request carries WParam 0 and the edit in LParam, and the edit already had the focus when
  // the form got it.
  EXPECT_EQ(form->Requests[0].WParam, 0u);
  EXPECT_EQ(form->Requests[0].Control, edit);
  EXPECT_EQ(form->Requests[0].Focused, edit);
  // No message is left pending, so the request was handled before ClickOn returned.
  EXPECT_FALSE(Application->HasPendingMessages());
}

TEST_F(F2Requests, DisabledOrHiddenControlGetsOnlyTheClick) {
  for (bool hide : {false, true}) {
    log->Lines.clear();
    // The first pass disables a visible edit, the second hides an enabled one.
    edit->SetEnabled(hide);
    edit->SetVisible(!hide);
    ClickOn(*button);
    EXPECT_EQ(log->Lines, std::vector<AnsiString>{"click btnNote"}) << hide;
    EXPECT_TRUE(form->Requests.empty()) << hide;
    // In both passes focus stays on the other edit.
    EXPECT_EQ(form->FocusedControl(), other) << hide;
  }
}

}  // namespace

namespace {

TEST_F(GlyphButtons, PictureIsDrawnWithoutItsBackground) {
  auto* button = Add<TF2Button>("btnLook", 0, 0, 21, 21);
  TBitmap face;
  RenderControl(*button, face);
  // The flat 21 x 21 face centres the 16 x 16 image at (2, 2); the lens's rim starts at (3, 1).
  EXPECT_EQ(face.Pixel(2 + 3, 2 + 1), clBlack);
  // The image's background lets the face show, as at the corner outside the image.
  EXPECT_EQ(face.Pixel(2, 2), face.Pixel(0, 0));
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x) ASSERT_NE(face.Pixel(x, y), clFuchsia) << x << ", " << y;
}

TEST_F(GlyphButtons, EveryPictureTheFormsUseIsAStripOfSquares) {
  for (int number : {4, 8, 9, 39, 47, 63, 81}) {
    TBitmap picture;
    ASSERT_TRUE(LoadBmp(&picture, number)) << number;
    EXPECT_EQ(picture.Height(), 16) << number;
    EXPECT_EQ(picture.Width(), number == 4 ? 32 : 16) << number;
    // Each picture's transparent colour is its bottom-left pixel.
    EXPECT_EQ(picture.TransparentColor(), picture.Pixel(0, 15)) << number;
  }
  TBitmap untouched(3, 3);
  // Picture 5 fails to load and leaves the bitmap's own 3 × 3 size untouched.
  EXPECT_FALSE(LoadBmp(&untouched, 5));
  EXPECT_EQ(untouched.Width(), 3);
}

TEST_F(GlyphButtons, SampleFormLoadsPicturesAndPlacesItsLookupButton) {
  const char* source = std::getenv("PAVANE_SOURCE_DIR");
  if (!source || !*source) GTEST_SKIP() << "PAVANE_SOURCE_DIR is not set";
  std::string text;
  ASSERT_TRUE(ReadFileBytes(std::string(source) + "/sample/forms/GlyphButtons.dfm", text));
  TForm* sample = FormFromDescription(text);
  auto* range = dynamic_cast<TGSpeedButton*>(sample->FindComponent("btnRange"));
  auto* note = dynamic_cast<TF2Button*>(sample->FindComponent("btnNote"));
  auto* edit = dynamic_cast<TEdit*>(sample->FindComponent("edNote"));
  ASSERT_TRUE(range && note && edit);
  EXPECT_EQ(range->GlyphIndex(), 63);
  EXPECT_FALSE(range->Glyph()->Empty());
  EXPECT_EQ(note->F2Control(), edit);
  // The sample's button sits 4 pixels right of edNote and takes its Top, with both sides equal to
  // its Height.
  EXPECT_EQ(PlaceOf(*note), Bounds(edit->Left() + edit->Width() + 4, edit->Top(), edit->Height(), edit->Height()));
  EXPECT_TRUE(ShownDialogs().empty());
  sample->Free();
}

}  // namespace
