/*
 * Tests the captioned edits. Each owns a label named EditLabel on the edit's parent, placed around
 * the edit's bounds by LabelPosition and LabelSpacing, and the button edit also owns a flat
 * F2Button placed ButtonSpacing to its right. Label and button follow the edit's parent, bounds,
 * enabling and visibility, and setters that need them do nothing once they are freed. The data
 * edit takes a field's DisplayLabel as caption only while designed. A click on the button either
 * runs OnDialog or focuses the edit and sends the form an F2 request.
 */
#include "controls/OrvoEdit.h"

#include "platform/classes/TypInfo.h"
#include "platform/streaming/FormReader.h"
#include "platform/streaming/FormText.h"
#include "tests/controls/LookupForm.h"
#include "tests/platform/ControlFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

// One expected placement: the side and spacing go in, and the label's Left and Top come out.
struct PlacementCase {
  TLabelPosition Position;
  int Spacing;
  int Left, Top;
};

}  // namespace

class CaptionedEditTest : public ControlTest {
protected:
  // An edit at 42, 4, 45 × 21 whose label is 30 × 13.
  template <class T>
  T* AddCaptioned() {
    auto* edit = Add<T>("edHour", 42, 4, 45, 21);
    // AutoSize is turned off so the label keeps a fixed 30 × 13 whatever its caption.
    edit->EditLabel()->SetAutoSize(false);
    edit->EditLabel()->SetBounds(0, 0, 30, 13);
    return edit;
  }
};

TEST_F(CaptionedEditTest, LabelSitsOnTheChosenSideAndFollowsTheBounds) {
  auto* edit = AddCaptioned<TKvEdit>();
  TLabel* label = edit->EditLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Name(), "EditLabel");
  EXPECT_EQ(label->Owner(), edit);
  EXPECT_EQ(label->FocusControl(), edit);
  EXPECT_EQ(label->Parent(), form);
  EXPECT_EQ(edit->Caption(), "");
  // Left with spacing 4: 42 − 30 − 4 = 8 and Top 4 + (21 − 13) / 2 = 8. Right: 42 + 45 + 4 = 91.
  // Above: 4 − 13 − 4 = −13. Below: 4 + 21 + 4 = 29. Left with spacing 0: 12.
  for (const PlacementCase& c : {PlacementCase{lpLeft, 4, 8, 8}, PlacementCase{lpRight, 4, 91, 8},
                                 PlacementCase{lpAbove, 4, 42, -13}, PlacementCase{lpBelow, 4, 42, 29},
                                 PlacementCase{lpLeft, 0, 12, 8}}) {
    // The last case leaves the spacing at 0, which the bounds check after the loop relies on.
    edit->SetLabelSpacing(c.Spacing);
    edit->SetLabelPosition(c.Position);
    EXPECT_EQ(label->Left(), c.Left) << c.Position;
    EXPECT_EQ(label->Top(), c.Top) << c.Position;
    EXPECT_EQ(label->Width(), 30);
    EXPECT_EQ(label->Height(), 13);
  }
  // An odd difference of heights rounds toward zero.
  edit->SetLabelPosition(lpRight);
  edit->SetBounds(100, 50, 60, 20);
  EXPECT_EQ(label->Left(), 160);
  // Right side with spacing 0 gives Left 100 + 60 = 160 and Top 50 + (20 − 13) / 2 = 50 + 3 = 53.
  EXPECT_EQ(label->Top(), 53);
}

TEST_F(CaptionedEditTest, NegativeSpacingIsIgnored) {
  auto* edit = AddCaptioned<TKvEdit>();
  edit->SetLabelSpacing(6);
  edit->SetLabelSpacing(-1);
  EXPECT_EQ(edit->LabelSpacing(), 6);
  // The spacing is still 6: 42 − 30 − 6 = 6.
  EXPECT_EQ(edit->EditLabel()->Left(), 42 - 30 - 6);
}

TEST_F(CaptionedEditTest, LabelTakesParentEnablingAndVisibility) {
  auto* edit = AddCaptioned<TKvEdit>();
  auto* panel = Add<TPanel>("pnHours", 10, 100, 200, 60);
  edit->SetParent(panel);
  EXPECT_EQ(edit->EditLabel()->Parent(), panel);
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->EditLabel()->Enabled());
  edit->Hide();
  EXPECT_FALSE(edit->EditLabel()->Visible());
  edit->Show();
  edit->SetEnabled(true);
  EXPECT_TRUE(edit->EditLabel()->Visible());
  EXPECT_TRUE(edit->EditLabel()->Enabled());
}

TEST_F(CaptionedEditTest, CaptionIsTheLabelsTextAndEmptyOnceTheLabelIsGone) {
  auto* edit = Add<TKvEdit>("edEveryHour", 60, 10, 45, 21);
  const TPropInfo* caption = GetPropInfo(*edit, "Caption");
  ASSERT_NE(caption, nullptr);
  // The caption is set through the published property, as a form description would set it.
  SetStrProp(*edit, *caption, "Every");
  EXPECT_EQ(edit->EditLabel()->Caption(), "Every");
  // The label sized itself to the caption and was placed after that.
  EXPECT_EQ(edit->EditLabel()->Left(), 60 - edit->EditLabel()->Width() - 4);
  // The edit's text is still its name; the caption went only to the label.
  EXPECT_EQ(edit->Text(), "edEveryHour");
  edit->EditLabel()->Free();
  // Freeing the label clears the edit's pointer to it, so later caption and bounds changes have no
  // label to act on.
  EXPECT_EQ(edit->EditLabel(), nullptr);
  EXPECT_EQ(edit->Caption(), "");
  edit->SetCaption("x");
  edit->SetBounds(0, 0, 10, 10);
  EXPECT_EQ(edit->Caption(), "");
}

TEST_F(CaptionedEditTest, LabelAcceleratorFocusesTheEdit) {
  auto* first = Add<TEdit>("edFirst", 200, 10, 45, 21);
  auto* edit = Add<TKvEdit>("edHour", 60, 40, 45, 21);
  edit->SetCaption("&Hour");
  form->Show();
  first->SetFocus();
  // The & makes H the accelerator; Alt+H on the label moves the focus to the edit, its
  // FocusControl.
  PressKey(*form, 'H', {ssAlt});
  EXPECT_TRUE(edit->Focused());
}

class DBEditTest : public CaptionedEditTest {
protected:
  void SetUp() override {
    CaptionedEditTest::SetUp();
    dataSet = New<TDataSet>(form);
    field = New<TStringField>(form);
    field->SetFieldName("NOTE_ID");
    field->SetDisplayLabel("Note");
    field->SetDataSet(dataSet);
    source = New<TDataSource>(form);
    // One data set holds NOTE_ID with the display label Note, reached through source.
    source->SetDataSet(dataSet);
  }
  TDataSet* dataSet = nullptr;
  TStringField* field = nullptr;
  TDataSource* source = nullptr;
};

TEST_F(DBEditTest, ChoosingAFieldWhileDesignedTakesItsDisplayLabel) {
  auto* edit = Add<TKvDBEdit>("edNoteID", 60, 10, 45, 21);
  edit->SetDataSource(source);
  // A lower-case name still finds NOTE_ID, so field names match without regard to case.
  edit->SetDataField("note_id");
  EXPECT_EQ(edit->Field(), field);
  EXPECT_EQ(edit->Caption(), "") << "at run time the caption stays";
  edit->SetDesigning(true);
  edit->SetDataField("NOTE_ID");
  EXPECT_EQ(edit->Caption(), "Note");
  edit->SetDataField("MISSING");
  // A missing field leaves the last caption in place.
  EXPECT_EQ(edit->Caption(), "Note");
  // The binding forgets a data source that goes.
  source->Free();
  EXPECT_EQ(edit->DataSource(), nullptr);
  EXPECT_EQ(edit->Field(), nullptr);
}

namespace {

// Gives a control's bounds as one rectangle, for comparing whole placements.
TRect PlaceOf(const TControl& c) { return Bounds(c.Left(), c.Top(), c.Width(), c.Height()); }

}  // namespace

TEST_F(CaptionedEditTest, LookupButtonIsFlatWithTheLookupPictureAndSitsBesideTheEdit) {
  auto* edit = Add<TKvBtnDBEdit>("edNoteID", 100, 8, 85, 21);
  TGSpeedButton* button = edit->F2Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Name(), "F2Button");
  EXPECT_EQ(button->Owner(), edit);
  EXPECT_EQ(button->Parent(), form);
  EXPECT_TRUE(button->Flat());
  EXPECT_EQ(button->GlyphIndex(), 8);
  EXPECT_FALSE(button->Glyph()->Empty());
  EXPECT_EQ(edit->GlyphIndex(), 8);
  EXPECT_EQ(edit->ButtonSpacing(), 2);
  EXPECT_EQ(edit->ButtonHint(), "");
  // 100 + 85 + ButtonSpacing 2 = 187; the button is square, each side the edit's Height of 21.
  EXPECT_EQ(PlaceOf(*button), Bounds(187, 8, 21, 21));
  // The button follows every change of the edit's bounds and of the spacing.
  edit->SetBounds(40, 60, 120, 25);
  // 40 + 120 + 2 = 162, with a square of 25.
  EXPECT_EQ(PlaceOf(*button), Bounds(162, 60, 25, 25));
  edit->SetButtonSpacing(0);
  EXPECT_EQ(PlaceOf(*button), Bounds(160, 60, 25, 25));
  // The caption label is still there, on its side.
  edit->SetCaption("Note");
  // The label keeps its own spacing of 4, apart from ButtonSpacing.
  EXPECT_EQ(edit->EditLabel()->Left(), 40 - edit->EditLabel()->Width() - 4);
}

TEST_F(CaptionedEditTest, GlyphIndexAndHintGoToTheButtonWhileItExists) {
  auto* edit = Add<TKvBtnDBEdit>("edNoteID", 100, 8, 85, 21);
  edit->SetGlyphIndex(81);
  edit->SetButtonHint("Look up notes");
  EXPECT_EQ(edit->F2Button()->GlyphIndex(), 81);
  EXPECT_EQ(edit->F2Button()->Hint(), "Look up notes");
  // ButtonHint is read back from the button.
  EXPECT_EQ(edit->ButtonHint(), "Look up notes");

  edit->F2Button()->Free();
  EXPECT_EQ(edit->F2Button(), nullptr);
  edit->SetGlyphIndex(9);
  // With the button gone, the new index is dropped and the last one, 81, is read.
  EXPECT_EQ(edit->GlyphIndex(), 81);
  edit->SetButtonHint("x");
  // The hint reads empty once no button holds it.
  EXPECT_EQ(edit->ButtonHint(), "");
  // Bounds, spacing and enabling still work without a button, and the label still follows the
  // edit.
  edit->SetBounds(0, 0, 50, 21);
  edit->SetButtonSpacing(5);
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->EditLabel()->Enabled());
}

TEST_F(CaptionedEditTest, LabelAndButtonTakeParentEnablingAndVisibility) {
  auto* edit = Add<TKvBtnDBEdit>("edNoteID", 100, 8, 85, 21);
  auto* panel = Add<TPanel>("pnNote", 10, 100, 300, 60);
  edit->SetParent(panel);
  EXPECT_EQ(edit->EditLabel()->Parent(), panel);
  EXPECT_EQ(edit->F2Button()->Parent(), panel);
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->EditLabel()->Enabled());
  EXPECT_FALSE(edit->F2Button()->Enabled());
  edit->Hide();
  EXPECT_FALSE(edit->EditLabel()->Visible());
  EXPECT_FALSE(edit->F2Button()->Visible());
  edit->Show();
  edit->SetEnabled(true);
  EXPECT_TRUE(edit->F2Button()->Visible());
  EXPECT_TRUE(edit->F2Button()->Enabled());
}

class LookupEditTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStandardControls();
    RegisterOrvoEditClasses();
    form = New<TLookupForm>(nullptr);
    form->SetBounds(0, 0, 320, 200);
    other = New<TEdit>(form);
    other->SetParent(form);
    other->SetBounds(100, 60, 85, 21);
  }
  void TearDown() override { form->Free(); }
  // Reads the edit and its panel from a description, as a form of this class would.
  void Read(const char* extra) {
    // The description stops inside edNote, so the extra lines become more of its properties before
    // the closing ends.
    TFormObject d = ParseFormText(std::string(R"(object frmLookup: TLookupForm
  object pnNote: TPanel
    Left = 4
    Top = 4
    Width = 300
    Height = 40
    object edNote: TKvBtnDBEdit
      Left = 100
      Top = 8
      Width = 85
      Height = 21
      Caption = 'Note'
      ButtonSpacing = 4
      GlyphIndex = 81
      ButtonHint = 'Look up notes'
)") + extra + "    end\n  end\nend\n");
    // Reading into the existing form lets OnDialog = LookupDialog resolve through TLookupForm's
    // published methods.
    ReadDescriptions(*form, {&d});
    edit = dynamic_cast<TKvBtnDBEdit*>(form->FindComponent("edNote"));
    ASSERT_NE(edit, nullptr);
    // Focus goes to the other edit so a test can see whether the lookup moved it.
    form->SetActiveControl(other);
    form->Show();
  }
  ScopedCodePage codePage{936};
  TLookupForm* form = nullptr;
  TEdit* other = nullptr;
  TKvBtnDBEdit* edit = nullptr;
};

TEST_F(LookupEditTest, ReadFromADescriptionTheButtonIsPlacedOnTheEditsParent) {
  Read("");
  TGSpeedButton* button = edit->F2Button();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsLoading());
  EXPECT_EQ(button->Parent(), form->FindComponent("pnNote"));
  // Coordinates are the panel's: 100 + 85 + ButtonSpacing 4 = 189, with a square of 21.
  EXPECT_EQ(PlaceOf(*button), Bounds(189, 8, 21, 21));
  EXPECT_EQ(button->GlyphIndex(), 81);
  EXPECT_FALSE(button->Glyph()->Empty());
  EXPECT_EQ(edit->ButtonHint(), "Look up notes");
  EXPECT_EQ(edit->EditLabel()->Parent(), button->Parent());
  EXPECT_EQ(edit->Caption(), "Note");
}

TEST_F(LookupEditTest, ClickWithoutOnDialogFocusesTheEditAndAsksTheFormAtOnce) {
  Read("");
  ClickOn(*edit->F2Button());
  ASSERT_EQ(form->Requests.size(), 1u);
  EXPECT_EQ(form->Requests[0].WParam, 0u);
  // LParam names the edit, not the button that was clicked.
  EXPECT_EQ(form->Requests[0].Control, edit);
  EXPECT_EQ(form->Requests[0].Focused, edit);
  EXPECT_FALSE(Application->HasPendingMessages());
  EXPECT_TRUE(form->Dialogs.empty());
}

TEST_F(LookupEditTest, ClickWithOnDialogRunsItInsteadOfTheRequest) {
  Read("      OnDialog = LookupDialog\n");
  ClickOn(*edit->F2Button());
  EXPECT_EQ(form->Dialogs, std::vector<TObject*>{edit});
  EXPECT_TRUE(form->Requests.empty());
  // OnDialog ran with the edit as sender; the focus did not move and no request was sent.
  EXPECT_EQ(form->FocusedControl(), other);
}

TEST_F(LookupEditTest, AnEditThatCannotTakeTheFocusIsNotLookedUp) {
  Read("");
  // The button is disabled with the edit, so only a click by program reaches it.
  edit->SetEnabled(false);
  // The edit is disabled, so the click moves no focus and sends no request.
  edit->F2Button()->Click();
  EXPECT_TRUE(form->Requests.empty());
  EXPECT_EQ(form->FocusedControl(), other);
}
