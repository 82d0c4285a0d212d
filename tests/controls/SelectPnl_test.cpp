/*
 * Checks the select panel's model and layout without user input. Model tests cover the defaults,
 * the owned children and their settings, and how the hint, word, mask, duplicate, column, item and
 * glyph properties reach the children. They also cover which of the range or the list is in use,
 * and property access by name. Layout tests trace the geometry of the side-by-side, stacked and
 * list arrangements, the size exchange between range and list styles through OtherWidth and
 * OtherHeight, and refused or redirected style changes.
 */
#include "controls/SelectPnl.h"

#include "lib/PropertyAccess.h"
#include "platform/classes/TypInfo.h"
#include "platform/graphics/Fonts.h"
#include "tests/controls/SelectPanelFixture.h"

namespace {

using SelectPanelModel = SelectPanelTest;
using SelectPanelLayout = SelectPanelTest;

TEST_F(SelectPanelModel, ANewPanelHasItsDefaults) {
  auto* fresh = New<TSelectPanel>(form);
  // The range style starts at 353 by 45, while 200 by 105 waits in OtherWidth and OtherHeight for
  // the list style.
  EXPECT_EQ(fresh->Width(), 353);
  EXPECT_EQ(fresh->Height(), 45);
  EXPECT_EQ(fresh->Style(), sp_Range);
  EXPECT_EQ(fresh->ValueType(), vt_String);
  EXPECT_EQ(fresh->DateType(), dt_NoneCare);
  EXPECT_EQ(fresh->DateSign(), "/");
  EXPECT_TRUE(fresh->AutoChangeDateSite());
  EXPECT_TRUE(fresh->UserChoice());
  EXPECT_TRUE(fresh->CanOpenWin());
  EXPECT_FALSE(fresh->UseVertical());
  EXPECT_EQ(fresh->GlyphIndex(), 8);
  EXPECT_EQ(fresh->OtherWidth(), 200);
  EXPECT_EQ(fresh->OtherHeight(), 105);
  EXPECT_EQ(fresh->HintWord(), GbText("区间选择"));
  EXPECT_EQ(fresh->BeginWords()->Text(), GbText("起\r\n起\r\n"));
  EXPECT_EQ(fresh->FinalWords()->Text(), GbText("止\r\n止\r\n"));
  // Nine default hints, one for each entry of ChildHintTargets.
  ASSERT_EQ(fresh->ChildHints()->Count(), 9);
  EXPECT_EQ(fresh->ChildHints()->Strings(6), GbText("多选-信息开窗"));
  EXPECT_EQ(fresh->EmptyMaskText(), "");
  EXPECT_FALSE(fresh->SortListBox());
  EXPECT_EQ(fresh->CheckDuplicate(), cd_None);
  EXPECT_TRUE(fresh->ColumnsAutoSize());
  EXPECT_EQ(fresh->SortColumn(), 0);
  EXPECT_TRUE(fresh->SortAscending());
  // The default hints reach the children only when the list next changes.
  EXPECT_EQ(fresh->edBegin()->Hint(), "");
}

TEST_F(SelectPanelModel, ChildrenAreOwnedInCreationOrderWithTheirSettings) {
  // Components follow creation order: the check box, then the range panel with its label, edit and
  // button pairs, then the discrete panel with its three buttons and the list.
  std::vector<TComponent*> expected{panel->ChoiceCheckBox(), panel->RangePanel(),   panel->BeginLabel(),
                                    panel->edBegin(),        panel->BeginButton(),  panel->FinalLabel(),
                                    panel->edFinal(),        panel->FinalButton(),  panel->DiscretePanel(),
                                    panel->ListButton(),     panel->DeleteButton(), panel->ClearButton(),
                                    panel->ListBox()};
  ASSERT_EQ(panel->ComponentCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < panel->ComponentCount(); ++i) EXPECT_EQ(panel->Components(i), expected[static_cast<size_t>(i)]);

  EXPECT_EQ(panel->edBegin()->Parent(), panel->RangePanel());
  EXPECT_EQ(panel->ListBox()->Parent(), panel->DiscretePanel());
  EXPECT_EQ(panel->edBegin()->Height(), 24);
  EXPECT_EQ(panel->edFinal()->Height(), 24);
  EXPECT_FALSE(panel->ChoiceCheckBox()->Checked());
  EXPECT_EQ(panel->RangePanel()->Caption(), " ");
  EXPECT_EQ(panel->RangePanel()->BevelOuter(), bvNone);
  EXPECT_TRUE(panel->BeginButton()->AutoAlign());
  // Unlike the begin button, the list button neither aligns itself nor has an F2 control.
  EXPECT_FALSE(panel->ListButton()->AutoAlign());
  EXPECT_EQ(panel->ListButton()->F2Control(), nullptr);
  EXPECT_EQ(panel->DeleteButton()->GlyphIndex(), 47);
  EXPECT_EQ(panel->DeleteButton()->NumGlyphs(), 1);
  EXPECT_EQ(panel->ClearButton()->GlyphIndex(), 4);
  EXPECT_EQ(panel->ClearButton()->NumGlyphs(), 2);
  for (TControl* button : {static_cast<TControl*>(panel->BeginButton()), static_cast<TControl*>(panel->ClearButton())}) {
    EXPECT_EQ(button->Width(), 23);
    EXPECT_EQ(button->Height(), 23);
  }
  const TTarnListView& list = *panel->ListBox();
  EXPECT_EQ(list.Cursor(), crHandPoint);
  EXPECT_TRUE(list.MultiSelect());
  EXPECT_TRUE(list.RowSelect());
  EXPECT_TRUE(list.ReadOnly());
  EXPECT_FALSE(list.ShowColumnHeaders());
  EXPECT_FALSE(list.HideSelection());
  EXPECT_EQ(list.ViewStyle(), vsReport);
  EXPECT_EQ(list.SortType(), stNone);
}

TEST_F(SelectPanelModel, ChildHintsGoToTheChildrenInTableOrder) {
  TStrings hints;
  for (const char* h : {"h0", "h1", "h2", "h3", "h4", "h5", "h6", "h7", "h8"}) hints.Add(h);
  panel->SetChildHints(&hints);
  // Hint i lands on target i: index 1 is edBegin, 5 is the list, and 8, the last, is the clear
  // button.
  std::vector<TControl*> targets = panel->ChildHintTargets();
  ASSERT_EQ(targets.size(), 9u);
  EXPECT_EQ(targets[1], panel->edBegin());
  EXPECT_EQ(targets[5], panel->ListBox());
  for (size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i]->Hint(), "h" + IntToStr(static_cast<int>(i)));

  // A shorter list leaves the children beyond its end with their hints.
  TStrings two;
  two.Add("x0");
  two.Add("x1");
  panel->SetChildHints(&two);
  EXPECT_EQ(panel->ChoiceCheckBox()->Hint(), "x0");
  EXPECT_EQ(panel->edBegin()->Hint(), "x1");
  EXPECT_EQ(panel->ClearButton()->Hint(), "h8");
}

TEST_F(SelectPanelModel, HintWordCaptionsAndFitsTheCheckBox) {
  panel->SetHintWord("Range or list");
  const TFont& font = *panel->ChoiceCheckBox()->Font();
  EXPECT_EQ(panel->ChoiceCheckBox()->Caption(), "Range or list");
  // The box is sized to its text: text width plus 24 wide and text height plus 2 high, so 80
  // pixels of text give a width of 104.
  EXPECT_EQ(panel->ChoiceCheckBox()->Width(), TextWidthIn(font, "Range or list") + 24);
  EXPECT_EQ(panel->ChoiceCheckBox()->Height(), TextHeightIn(font) + 2);
}

TEST_F(SelectPanelModel, OneWordLabelsTheRangeUntilALayoutAsksForTheSecond) {
  TStrings one;
  one.Add("From");
  panel->SetBeginWords(&one);
  EXPECT_EQ(panel->BeginWords()->Count(), 1);
  EXPECT_EQ(panel->BeginLabel()->Caption(), "From");
  // The stacked layout takes the second word, so with only one word the label goes blank.
  panel->SetUseVertical(true);
  EXPECT_EQ(panel->BeginLabel()->Caption(), "");

  TStrings three;
  for (const char* w : {"From", "Begin", "Extra"}) three.Add(w);
  // Only the first two words are kept, and the stacked label shows the second; an empty list is
  // taken as it is.
  panel->SetBeginWords(&three);
  EXPECT_EQ(panel->BeginWords()->Text(), "From\r\nBegin\r\n");
  EXPECT_EQ(panel->BeginLabel()->Caption(), "Begin");
  TStrings none;
  panel->SetFinalWords(&none);
  EXPECT_EQ(panel->FinalWords()->Count(), 0);
}

TEST_F(SelectPanelModel, EditMaskRecordsTheEmptyTextAndKeepsTheBeginText) {
  panel->edBegin()->SetText("2005/03/01");
  panel->edFinal()->SetText("x");
  panel->edBegin()->OnChange = Bind<&TPanelLog::Notify>(log);
  // The mask goes to both edits, and its empty text is recorded with the literal slashes kept and
  // each digit place blank. Setting it neither fires OnChange nor clears begin's text, and
  // ChangeSuppressed reads false afterwards.
  panel->SetEditMask("9999/99/99;1;_");
  EXPECT_EQ(panel->EditMask(), "9999/99/99;1;_");
  EXPECT_EQ(panel->edFinal()->EditMask(), "9999/99/99;1;_");
  EXPECT_EQ(panel->EmptyMaskText(), "    /  /  ");
  EXPECT_EQ(panel->edBegin()->Text(), "2005/03/01");
  EXPECT_TRUE(log->Lines.empty());
  EXPECT_FALSE(panel->edBegin()->ChangeSuppressed());
}

TEST_F(SelectPanelModel, CheckDuplicateTurnsSortingOnAndChecksTheListInUse) {
  panel->SetStyle(sp_Discrete);
  for (const char* code : {"ABC", "abc", "B01"}) panel->ListBox()->AddRow({code});
  EXPECT_EQ(Captions(*panel->ListBox()), (std::vector<AnsiString>{"ABC", "abc", "B01"}));

  // Case-sensitive checking finds no duplicate among ABC, abc and B01, but it still turns sorting
  // on.
  panel->SetCheckDuplicate(cd_CheckCase);
  EXPECT_TRUE(panel->SortListBox());
  EXPECT_EQ(panel->ListBox()->Items()->Count(), 3);
  // Case-insensitive checking drops abc as a copy of ABC, and a later b01 is refused as a copy of
  // B01.
  panel->SetCheckDuplicate(cd_CaseInsensitive);
  EXPECT_EQ(Captions(*panel->ListBox()), (std::vector<AnsiString>{"ABC", "B01"}));
  panel->ListBox()->AddRow({"b01"});
  EXPECT_EQ(panel->ListBox()->Items()->Count(), 2);
  // Sorting stays on after the check is turned off.
  panel->SetCheckDuplicate(cd_None);
  EXPECT_TRUE(panel->SortListBox());
}

TEST_F(SelectPanelModel, CheckDuplicateWaitsWhileTheRangeIsInUse) {
  for (const char* code : {"A", "a"}) panel->ListBox()->AddRow({code});
  // In the range style the list is not in use, so no rows are checked and A and a both stay.
  panel->SetCheckDuplicate(cd_CaseInsensitive);
  EXPECT_EQ(panel->ListBox()->Items()->Count(), 2);
}

TEST_F(SelectPanelModel, ColumnCaptionsReadAFreshListAndWriteColumns) {
  panel->ListBox()->AddRow({"A01", "Alpha"});
  TStrings captions;
  captions.Add("Code");
  captions.Add("Name");
  panel->SetColumnCaptions(&captions);
  ASSERT_EQ(panel->Columns()->Count(), 2);
  EXPECT_EQ(panel->Columns()->Items(1)->Caption(), "Name");
  // Columns widen to fit their contents, so the Name column is wider than "Alpha".
  EXPECT_GT(panel->Columns()->Items(1)->Width(), TextWidthIn(*panel->ListBox()->Font(), "Alpha"));

  // ColumnCaptions returns a new list built from the columns; adding to it leaves the columns at
  // two.
  TStrings* read = panel->ColumnCaptions();
  read->Add("More");
  EXPECT_EQ(panel->Columns()->Count(), 2);
  EXPECT_EQ(panel->ColumnCaptions()->Text(), "Code\r\nName\r\n");
}

TEST_F(SelectPanelModel, ItemsAreCopiedIn) {
  auto* source = New<TListView>(form);
  TListItem* row = source->Items()->Add();
  row->SetCaption("A01");
  row->SubItems()->Add("Alpha");
  panel->SetItems(source->Items());
  ASSERT_EQ(panel->Items()->Count(), 1);
  EXPECT_EQ(panel->Items()->Item(0)->Caption(), "A01");
  EXPECT_EQ(panel->Items()->Item(0)->SubItems()->Strings(0), "Alpha");
  // The rows were copied in, so clearing the source leaves the panel's row.
  source->Items()->Clear();
  EXPECT_EQ(panel->Items()->Count(), 1);
}

TEST_F(SelectPanelModel, GlyphIndexGoesToTheThreeLookupButtons) {
  // Index 63 reaches the begin, final and list buttons; the delete button keeps its 47.
  panel->SetGlyphIndex(63);
  EXPECT_EQ(panel->GlyphIndex(), 63);
  for (TF2Button* button : {panel->BeginButton(), panel->FinalButton(), panel->ListButton()})
    EXPECT_EQ(button->GlyphIndex(), 63);
  EXPECT_EQ(panel->DeleteButton()->GlyphIndex(), 47);
}

TEST_F(SelectPanelModel, TheRangeIsInUseByStyleAndChoice) {
  struct Case {
    TSelectStyle Style;
    bool Checked;
    bool RangeActive;
  } cases[] = {{sp_Range, false, true},
               {sp_Discrete, true, false},
               {sp_UserChoice, true, true},
               {sp_UserChoice, false, false}};
  for (const Case& c : cases) {
    panel->SetStyle(c.Style);
    panel->ChoiceCheckBox()->SetChecked(c.Checked);
    EXPECT_EQ(panel->IsRangeActive(), c.RangeActive) << c.Style << " " << c.Checked;
  }
}

TEST_F(SelectPanelModel, PropertiesAreReachedByName) {
  // Enum and boolean values are set from their names as text; UserChoice False in the choice style
  // makes the list the one in use.
  SetPropertyByPath(panel, "Style", Variant("sp_UserChoice"));
  SetPropertyByPath(panel, "UserChoice", Variant("False"));
  EXPECT_EQ(panel->Style(), sp_UserChoice);
  EXPECT_FALSE(panel->UserChoice());
  EXPECT_FALSE(panel->IsRangeActive());
  SetPropertyByPath(panel, "CheckDuplicate", Variant("cd_CaseInsensitive"));
  EXPECT_EQ(panel->CheckDuplicate(), cd_CaseInsensitive);
  // Both the event and the column caption list are published properties.
  ASSERT_NE(GetPropInfo(*panel, "OnOpenWinClick"), nullptr);
  ASSERT_NE(GetPropInfo(*panel, "ColumnCaptions"), nullptr);
}

TEST_F(SelectPanelLayout, SideBySideSharesTheWidthBetweenTheTwoEditors) {
  panel->Relayout();
  const int textHeight = TextHeightIn(*panel->Font());
  // The range panel sits 2 in and one text height plus 3 down, 5 narrower and 3 shorter than what
  // remains: with a text height of 13 it is 348 wide and 26 high, at top 16.
  EXPECT_EQ(PlaceOf(*panel->RangePanel()), Bounds(2, textHeight + 3, 353 - 2 - 1 - 2, 45 - (textHeight + 3) - 1 - 2));
  EXPECT_EQ(PlaceOf(*panel->DiscretePanel()), PlaceOf(*panel->RangePanel()));
  EXPECT_TRUE(panel->RangePanel()->Visible());

  const TLabel& beginLabel = *panel->BeginLabel();
  const TLabel& finalLabel = *panel->FinalLabel();
  const int panelWidth = panel->RangePanel()->Width();
  // The row of 24-high edits is centred vertically: at 26 high, the top is (26 - 24) / 2 = 1.
  const int top = (panel->RangePanel()->Height() - 24) / 2;
  // The labels, two 23-wide buttons and 8 pixels of gaps are taken off, and the rest is split
  // between the edits: at 348 wide with labels of 12, rest is 268 and each edit 133.
  const int rest = panelWidth - 2 - beginLabel.Width() - 23 - finalLabel.Width() - 23 - 8;
  EXPECT_EQ(beginLabel.Caption(), GbText("起"));
  EXPECT_EQ(PlaceOf(beginLabel).Left, 2);
  EXPECT_EQ(beginLabel.Top(), top);
  // Gaps: label to edit 1, edit to button 2, button to final label 2, final label to edit 2, edit
  // to button 2.
  EXPECT_EQ(PlaceOf(*panel->edBegin()), Bounds(2 + beginLabel.Width() + 1, top, rest / 2 - 1, 24));
  const TRect beginEdit = PlaceOf(*panel->edBegin());
  EXPECT_EQ(PlaceOf(*panel->BeginButton()), Bounds(beginEdit.Right + 2, top, 23, 23));
  EXPECT_EQ(finalLabel.Left(), panel->BeginButton()->Left() + 23 + 2);
  EXPECT_EQ(PlaceOf(*panel->edFinal()), Bounds(finalLabel.Left() + finalLabel.Width() + 2, top, rest / 2 - 1, 24));
  EXPECT_EQ(panel->FinalButton()->Left(), panel->edFinal()->Left() + panel->edFinal()->Width() + 2);
}

TEST_F(SelectPanelLayout, WithoutLookupTheEditorsTakeTheButtonsRoom) {
  panel->SetCanOpenWin(false);
  EXPECT_FALSE(panel->BeginButton()->Visible());
  EXPECT_FALSE(panel->ListButton()->Visible());
  // With the buttons hidden only 4 pixels of gaps are reserved, and the final label sits 4 after
  // the begin edit.
  const int rest = panel->RangePanel()->Width() - 2 - panel->BeginLabel()->Width() - panel->FinalLabel()->Width() - 4;
  EXPECT_EQ(panel->edBegin()->Width(), rest / 2 - 1);
  EXPECT_EQ(panel->FinalLabel()->Left(), panel->edBegin()->Left() + panel->edBegin()->Width() + 4);
}

TEST_F(SelectPanelLayout, StackedPutsBeginAboveFinal) {
  panel->SetBounds(10, 10, 200, 105);
  TStrings words;
  words.Add("from");
  words.Add("From:");
  panel->SetBeginWords(&words);
  panel->SetUseVertical(true);
  const TLabel& beginLabel = *panel->BeginLabel();
  // The free height around two 24-high edits is split into three equal gaps: a 60-high panel gives
  // 4, putting begin at 4 and final at 32.
  const int gap = (panel->RangePanel()->Height() - 48) / 3;
  EXPECT_EQ(beginLabel.Caption(), "From:");
  EXPECT_EQ(beginLabel.Top(), gap);
  // Each edit spans the width left after the label, one button and 4 pixels of gaps; its button
  // follows 1 pixel after it.
  const int editWidth = panel->RangePanel()->Width() - 2 - beginLabel.Width() - 23 - 4;
  EXPECT_EQ(PlaceOf(*panel->edBegin()), Bounds(2 + beginLabel.Width() + 2, gap, editWidth, 24));
  EXPECT_EQ(panel->BeginButton()->Left(), panel->edBegin()->Left() + editWidth + 1);
  EXPECT_EQ(panel->FinalLabel()->Top(), gap + gap + 24);
  // Final shares begin's left, width and button column, one gap and one edit lower.
  EXPECT_EQ(PlaceOf(*panel->edFinal()), Bounds(panel->edBegin()->Left(), gap + gap + 24, editWidth, 24));
  EXPECT_EQ(panel->FinalButton()->Left(), panel->BeginButton()->Left());
  EXPECT_EQ(panel->FinalButton()->Top(), panel->FinalLabel()->Top());
}

TEST_F(SelectPanelLayout, TheListKeepsAColumnForItsButtons) {
  panel->SetStyle(sp_Discrete);
  const TPanel& discrete = *panel->DiscretePanel();
  EXPECT_TRUE(discrete.Visible());
  EXPECT_FALSE(panel->RangePanel()->Visible());
  // The list fills the discrete panel's height and leaves 26 (23 + 3) for the button column, where
  // the list, delete and clear buttons stack at 0, 23 and 46.
  EXPECT_EQ(PlaceOf(*panel->ListBox()), Bounds(0, 0, discrete.Width() - 23 - 3, discrete.Height()));
  EXPECT_EQ(PlaceOf(*panel->ListButton()), Bounds(panel->ListBox()->Width() + 2, 0, 23, 23));
  EXPECT_EQ(PlaceOf(*panel->DeleteButton()), Bounds(panel->ListBox()->Width() + 2, 23, 23, 23));
  EXPECT_EQ(PlaceOf(*panel->ClearButton()), Bounds(panel->ListBox()->Width() + 2, 46, 23, 23));
  panel->SetCanOpenWin(false);
  // Hiding the lookup keeps the list's width, so the button column stays reserved.
  EXPECT_EQ(panel->ListBox()->Width(), discrete.Width() - 23 - 3);
}

TEST_F(SelectPanelLayout, ChoiceShowsTheCheckBoxAboveThePanelInUse) {
  panel->SetStyle(sp_Discrete);
  panel->SetStyle(sp_UserChoice);
  const TTarnCheckBox& box = *panel->ChoiceCheckBox();
  EXPECT_TRUE(box.Visible());
  // The box sits 16 in and one pixel below a text height of the panel's font; the panel in use
  // starts 2 below the box's text.
  EXPECT_EQ(box.Left(), 16);
  EXPECT_EQ(box.Top(), TextHeightIn(*panel->Font()) + 1);
  const int top = TextHeightIn(*box.Font()) + box.Top() + 2;
  // UserChoice reads true while the box is clear: the range panel lies in front, the list shows.
  EXPECT_EQ(PlaceOf(*panel->RangePanel()), Bounds(2, top, panel->Width() - 4, panel->Height() - top - 2));
  EXPECT_EQ(panel->Controls(panel->ControlCount() - 1), panel->RangePanel());
  EXPECT_TRUE(panel->DiscretePanel()->Visible());
  EXPECT_EQ(panel->BeginLabel()->Caption(), GbText("起"));

  // Setting UserChoice checks the box and shows only the range; clearing it brings the discrete
  // panel back to the front.
  panel->SetUserChoice(true);
  EXPECT_TRUE(box.Checked());
  EXPECT_TRUE(panel->RangePanel()->Visible());
  EXPECT_FALSE(panel->DiscretePanel()->Visible());
  panel->SetUserChoice(false);
  EXPECT_EQ(panel->Controls(panel->ControlCount() - 1), panel->DiscretePanel());
  EXPECT_TRUE(panel->DiscretePanel()->Visible());
}

TEST_F(SelectPanelLayout, SwitchingBetweenRangeAndListExchangesTheSizes) {
  panel->SetStyle(sp_Discrete);
  // Switching to the list takes the stored 200 by 105 and stores the range's 353 by 45 in their
  // place. The choice style keeps the size, and back in the range style they swap again.
  EXPECT_EQ(PlaceOf(*panel), Bounds(10, 10, 200, 105));
  EXPECT_EQ(panel->OtherWidth(), 353);
  EXPECT_EQ(panel->OtherHeight(), 45);
  panel->SetStyle(sp_UserChoice);
  EXPECT_EQ(PlaceOf(*panel), Bounds(10, 10, 200, 105));
  panel->SetStyle(sp_Range);
  EXPECT_EQ(PlaceOf(*panel), Bounds(10, 10, 353, 45));
  EXPECT_EQ(panel->OtherWidth(), 200);
}

TEST_F(SelectPanelLayout, StackingExchangesTheSizesOnlyForTheRange) {
  panel->SetStyle(sp_Discrete);
  panel->SetUseVertical(true);
  // Stacking is ignored in the list style; in the range style it takes the other size, 200 by 105.
  EXPECT_FALSE(panel->UseVertical());
  panel->SetStyle(sp_Range);
  panel->SetUseVertical(true);
  EXPECT_TRUE(panel->UseVertical());
  EXPECT_EQ(PlaceOf(*panel), Bounds(10, 10, 200, 105));
  // Stacked, a switch to the list keeps the size.
  panel->SetStyle(sp_Discrete);
  EXPECT_EQ(PlaceOf(*panel), Bounds(10, 10, 200, 105));
}

TEST_F(SelectPanelLayout, AStyleChangeCanBeRefusedOrRedirected) {
  panel->OnStyleChanging = Bind<&TPanelLog::StyleChanging>(log);
  panel->OnStyleChange = Bind<&TPanelLog::StyleChange>(log);
  log->Accept = false;
  // A refusal leaves the style, the size and the visible panel as they were.
  panel->SetStyle(sp_Discrete);
  EXPECT_EQ(panel->Style(), sp_Range);
  EXPECT_EQ(PlaceOf(*panel), Bounds(10, 10, 353, 45));
  EXPECT_TRUE(panel->RangePanel()->Visible());

  log->Accept = true;
  log->ForceStyle = sp_UserChoice;
  // The handler turns the request into sp_UserChoice, and the change is reported from 0 to 2 while
  // Style still reads sp_Range. The refused request was logged too, so two changing lines come
  // before the one change line.
  panel->SetStyle(sp_Discrete);
  EXPECT_EQ(panel->Style(), sp_UserChoice);
  EXPECT_EQ(log->StyleDuringChange, sp_Range);
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"changing 0->1", "changing 0->1", "change 0->2"}));
}

TEST_F(SelectPanelLayout, TheUserTogglesTheChoiceWithTheCheckBox) {
  panel->SetStyle(sp_UserChoice);
  // Each click on the box toggles UserChoice and fires OnTypeClick with the panel as sender.
  panel->OnTypeClick = Bind<&TPanelLog::Notify>(log);
  form->Show();
  ClickOn(*panel->ChoiceCheckBox());
  EXPECT_TRUE(panel->UserChoice());
  EXPECT_TRUE(panel->RangePanel()->Visible());
  ClickOn(*panel->ChoiceCheckBox());
  EXPECT_FALSE(panel->UserChoice());
  EXPECT_TRUE(panel->DiscretePanel()->Visible());
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"notify sp01", "notify sp01"}));
}

TEST_F(SelectPanelLayout, AssigningUserChoiceOutsideTheChoiceStyleIsIgnored) {
  // Outside the choice style the value stays true and the box stays clear.
  panel->SetUserChoice(false);
  EXPECT_TRUE(panel->UserChoice());
  EXPECT_FALSE(panel->ChoiceCheckBox()->Checked());
}

TEST_F(SelectPanelLayout, AFontChangeLaysThePanelOutAgain) {
  panel->Relayout();
  const int before = panel->RangePanel()->Top();
  // The font change lays the panel out again, so the range panel moves down to the new text height
  // plus 3.
  panel->Font()->SetHeight(-24);
  EXPECT_GT(panel->RangePanel()->Top(), before);
  EXPECT_EQ(panel->RangePanel()->Top(), TextHeightIn(*panel->Font()) + 3);
}

}  // namespace
