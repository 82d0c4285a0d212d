/*
 * Drives the select panel through its events and checks what reaches the form and the bound
 * handlers. The tests cover the lookup buttons sending WM_F2REQUEST and the list's delete, clear
 * and header-sort clicks. They also cover the ordering of the begin and final texts when the focus
 * leaves the panel, enabling and focus, and how the children's mouse, key, drag and dock events
 * are passed on. Most tests bind TPanelLog methods and compare its Lines; one loads panels from a
 * stored form description.
 */
#include "controls/SelectPnl.h"

#include "platform/controls/Snapshot.h"
#include "tests/controls/SelectPanelFixture.h"

namespace {

using SelectPanelEvents = SelectPanelTest;

TEST_F(SelectPanelEvents, ALookupButtonAsksTheFormBeforeTellingTheHandler) {
  panel->Relayout();
  panel->OnOpenWinClick = Bind<&TPanelLog::OpenWin>(log);
  form->Show();
  ClickOn(*panel->BeginButton());
  ASSERT_EQ(form->Requests.size(), 1u);
  EXPECT_EQ(form->Requests[0], panel->edBegin());
  // The click has already put the focus on edBegin when the form receives the request.
  EXPECT_EQ(form->FocusedAtRequest[0], panel->edBegin());
  // The form's lookup has filled the edit before the handler runs.
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"openwin sp01 TTarnMaskEdit 'A100'"}));

  // The final button sends edFinal, and the form fills it with the same LookupText.
  ClickOn(*panel->FinalButton());
  EXPECT_EQ(form->Requests.back(), panel->edFinal());
  EXPECT_EQ(panel->edFinal()->Text(), "A100");
}

// A plain TForm leaves WM_F2REQUEST unanswered, so the click only moves the focus and the edit
// stays empty. This form has no owner, so the test frees it itself.
TEST_F(SelectPanelEvents, AnUnansweredLookupOnlyMovesTheFocus) {
  panel->Relayout();
  auto* plain = New<TForm>(nullptr);
  auto* alone = New<TSelectPanel>(plain);
  alone->SetParent(plain);
  alone->Relayout();
  plain->Show();
  ClickOn(*alone->BeginButton());
  EXPECT_EQ(plain->FocusedControl(), alone->edBegin());
  EXPECT_EQ(alone->edBegin()->Text(), "");
  plain->Free();
}

TEST_F(SelectPanelEvents, TheListButtonAddsTheLookedUpRow) {
  panel->SetStyle(sp_Discrete);
  form->Show();
  // The form reads LookupText when the request arrives, so changing it after Show still gives the
  // row "F01".
  form->LookupText = "F01";
  ClickOn(*panel->ListButton());
  EXPECT_EQ(form->Requests.back(), panel->ListBox());
  EXPECT_EQ(Captions(*panel->ListBox()), (std::vector<AnsiString>{"F01"}));
}

TEST_F(SelectPanelEvents, DeleteRemovesTheSelectedRowsUnlessRefused) {
  panel->SetStyle(sp_Discrete);
  for (const char* code : {"A", "B", "C", "D"}) panel->ListBox()->AddRow({code});
  // Rows 1 and 2 (B and C) are selected; the refused click keeps all four and the accepted one
  // leaves A and D.
  panel->ListBox()->Items()->Item(1)->SetSelected(true);
  panel->ListBox()->Items()->Item(2)->SetSelected(true);
  panel->OnDeleteClick = Bind<&TPanelLog::DeleteClick>(log);
  form->Show();
  log->Accept = false;
  ClickOn(*panel->DeleteButton());
  EXPECT_EQ(Captions(*panel->ListBox()), (std::vector<AnsiString>{"A", "B", "C", "D"}));
  log->Accept = true;
  ClickOn(*panel->DeleteButton());
  EXPECT_EQ(Captions(*panel->ListBox()), (std::vector<AnsiString>{"A", "D"}));
  // The handler runs on both clicks, refused or not, and sees the unnamed delete button, which is
  // logged by its class.
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"delete TGSpeedButton", "delete TGSpeedButton"}));
}

TEST_F(SelectPanelEvents, ClearEmptiesTheListAndFocusesIt) {
  panel->SetStyle(sp_Discrete);
  panel->ListBox()->AddRow({"A"});
  panel->OnClearClick = Bind<&TPanelLog::Notify>(log);
  form->Show();
  // The focus starts on the other edit, so the check below shows that the clear button moved it to
  // the list.
  other->SetFocus();
  ClickOn(*panel->ClearButton());
  EXPECT_EQ(panel->ListBox()->Items()->Count(), 0);
  EXPECT_EQ(form->FocusedControl(), panel->ListBox());
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"notify TGSpeedButton"}));
}

TEST_F(SelectPanelEvents, AColumnHeaderSortsAndASecondClickTurnsTheOrder) {
  panel->SetStyle(sp_Discrete);
  panel->SetShowColumnHeader(true);
  TTarnListView& list = *panel->ListBox();
  list.AddRow({"B", "x"});
  list.AddRow({"a", "z"});
  list.AddRow({"C", "y"});
  form->Show();
  // Clicks 3 pixels inside the header of the given column: its left edge is the list's origin on
  // the form plus the widths of all earlier columns.
  auto clickHeader = [&](int column) {
    int x = 0, y = 0;
    ControlOrigin(list, x, y);
    int left = 0;
    for (int c = 0; c < column; ++c) left += list.Columns()->Items(c)->Width();
    Click(*form, x + left + 3, y + 3);
  };
  // Sorting on column 1 orders by x, y, z and gives B, C, a; a second click on the same column
  // reverses this to a, C, B.
  clickHeader(1);
  EXPECT_EQ(panel->SortColumn(), 1);
  EXPECT_EQ(Captions(list), (std::vector<AnsiString>{"B", "C", "a"}));
  clickHeader(1);
  EXPECT_FALSE(panel->SortAscending());
  EXPECT_EQ(Captions(list), (std::vector<AnsiString>{"a", "C", "B"}));
  // Column 0 sorted ascending gives a, B, C, so captions are not compared by character code, under
  // which a would come last.
  clickHeader(0);
  EXPECT_TRUE(panel->SortAscending());
  EXPECT_EQ(Captions(list), (std::vector<AnsiString>{"a", "B", "C"}));
}

// One row of the ordering table: the value and date types, the texts typed into begin and final,
// and what each holds after the focus leaves. Name becomes the test's name.
struct TOrderCase {
  const char* Name;
  TValueType ValueType;
  TDateType DateType;
  const char* Begin;
  const char* Final;
  const char* BeginAfter;
  const char* FinalAfter;
};

class SelectPanelOrder : public SelectPanelTest, public ::testing::WithParamInterface<TOrderCase> {};

TEST_P(SelectPanelOrder, LeavingThePanelPutsTheRangeInOrder) {
  const TOrderCase& c = GetParam();
  panel->SetValueType(c.ValueType);
  panel->SetDateType(c.DateType);
  panel->OnExit = Bind<&TPanelLog::Notify>(log);
  LeaveRange(c.Begin, c.Final);
  EXPECT_EQ(panel->edBegin()->Text(), c.BeginAfter);
  EXPECT_EQ(panel->edFinal()->Text(), c.FinalAfter);
  // OnExit fires once, with the panel itself as sender.
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"notify sp01"}));
}

// Worked cases: B200 and A100 swap. 10 and 9 swap by value, though "10" sorts first as text. An
// unreadable number counts as zero, so x before 5 stays. A month without a day counts as its first
// day, so 2005/03 before 2005/02/15 swaps. An invalid final date counts as earliest and moves to
// begin. Under dt_NoneCare dates compare as text, so 2005/3/1 follows 2005/12/1. Decimals are
// rewritten: 10.50 becomes 10.5 and 1.0 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectPanelOrder,
    ::testing::Values(TOrderCase{"StringSwapped", vt_String, dt_NoneCare, "B200", "A100", "A100", "B200"},
                      TOrderCase{"PrefixIsSmaller", vt_String, dt_NoneCare, "A", "A1", "A", "A1"},
                      TOrderCase{"BlanksTrimmed", vt_String, dt_NoneCare, " B ", " A", "A", "B"},
                      TOrderCase{"OneEmptyStays", vt_String, dt_NoneCare, "B", "", "B", ""},
                      TOrderCase{"NumbersByValue", vt_Number, dt_NoneCare, "10", "9", "9", "10"},
                      TOrderCase{"UnreadableNumberIsZero", vt_Number, dt_NoneCare, "x", "5", "x", "5"},
                      TOrderCase{"MonthIsItsFirstDay", vt_Date, dt_YYYYMMDD, "2005/03", "2005/02/15", "2005/02/15",
                                 "2005/03"},
                      TOrderCase{"EraYears", vt_Date, dt_YYMMDD, "94/03/01", "94/02/28", "94/02/28", "94/03/01"},
                      TOrderCase{"MonthFirstWithoutDay", vt_Date, dt_MMDDYYYY, "03/2005", "02/28/2005",
                                 "02/28/2005", "03/2005"},
                      TOrderCase{"InvalidBeginStays", vt_Date, dt_YYYYMMDD, "2005/13/01", "2004/01/01", "2005/13/01",
                                 "2004/01/01"},
                      TOrderCase{"InvalidFinalIsEarliest", vt_Date, dt_YYYYMMDD, "2004/01/01", "2005/13/01",
                                 "2005/13/01", "2004/01/01"},
                      TOrderCase{"DatesWithoutOrderCompareAsText", vt_Date, dt_NoneCare, "2005/3/1", "2005/12/1",
                                 "2005/12/1", "2005/3/1"},
                      TOrderCase{"DecimalsNormalised", vt_Float, dt_NoneCare, "10.50", "9.7", "9.7", "10.5"},
                      TOrderCase{"DecimalNotANumberStays", vt_Float, dt_NoneCare, "abc", "1.0", "abc", "1"},
                      TOrderCase{"OtherMaskNeverOrdered", vt_OtherMask, dt_NoneCare, "B", "A", "B", "A"}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST_F(SelectPanelEvents, DatesStayWhenTheSiteIsNotChangedAutomatically) {
  panel->SetValueType(vt_Date);
  panel->SetDateType(dt_YYYYMMDD);
  // With the automatic change off, a later begin date is left in place.
  panel->SetAutoChangeDateSite(false);
  LeaveRange("2005/03/01", "2004/01/01");
  EXPECT_EQ(panel->edBegin()->Text(), "2005/03/01");
}

TEST_F(SelectPanelEvents, ADiscardedBeginIsNeverSwapped) {
  // '-' (45) sorts after '+' (43), so without the discard rule these two texts would be swapped.
  panel->SetDiscard("-");
  panel->SetUseDiscard(true);
  LeaveRange("-", "+");
  EXPECT_EQ(panel->edBegin()->Text(), "-");
  EXPECT_EQ(panel->edFinal()->Text(), "+");
}

TEST_F(SelectPanelEvents, AMaskStartingWithBangKeepsTheBlanks) {
  // A mask starting with '!' keeps the leading blanks: the texts are swapped without trimming and
  // come back padded to four characters.
  panel->SetEditMask("!cccc;1;_");
  LeaveRange(" B", " A");
  EXPECT_EQ(panel->edBegin()->Text(), " A  ");
  EXPECT_EQ(panel->edFinal()->Text(), " B  ");
}

TEST_F(SelectPanelEvents, AnEmptyDateUnderTheMaskIsNotOrdered) {
  panel->SetValueType(vt_Date);
  panel->SetDateType(dt_YYYYMMDD);
  panel->SetEditMask("!9999/99/99;1;_");
  // The empty final reads back as the mask's empty text and is not compared, so the begin date
  // stays.
  LeaveRange("2005/03/01", "");
  EXPECT_EQ(panel->edFinal()->Text(), panel->EmptyMaskText());
  EXPECT_EQ(panel->edBegin()->Text(), "2005/03/01");
}

TEST_F(SelectPanelEvents, MovingInsideThePanelDoesNotOrder) {
  form->Show();
  panel->edBegin()->SetFocus();
  panel->edBegin()->SetText("B");
  panel->edFinal()->SetText("A");
  // Moving from begin to final stays inside the panel, so the texts are ordered only when the
  // focus goes to the other edit.
  panel->edFinal()->SetFocus();
  EXPECT_EQ(panel->edBegin()->Text(), "B");
  other->SetFocus();
  EXPECT_EQ(panel->edBegin()->Text(), "A");
}

TEST_F(SelectPanelEvents, EnablingReachesEveryChild) {
  // Disabling the panel disables each child checked below; enabling it again reaches edFinal too.
  panel->SetEnabled(false);
  EXPECT_FALSE(panel->Enabled());
  for (TControl* child : {static_cast<TControl*>(panel->RangePanel()), static_cast<TControl*>(panel->edBegin()),
                          static_cast<TControl*>(panel->BeginLabel()), static_cast<TControl*>(panel->ClearButton()),
                          static_cast<TControl*>(panel->ListBox()), static_cast<TControl*>(panel->ChoiceCheckBox())})
    EXPECT_FALSE(child->Enabled());
  panel->SetEnabled(true);
  EXPECT_TRUE(panel->edFinal()->Enabled());
}

TEST_F(SelectPanelEvents, FocusGoesToTheListWhenTheListIsInUse) {
  form->Show();
  // While the range is in use the panel keeps the focus itself; in sp_Discrete it hands the focus
  // to the list.
  panel->SetFocus();
  EXPECT_EQ(form->FocusedControl(), panel);
  other->SetFocus();
  panel->SetStyle(sp_Discrete);
  panel->SetFocus();
  EXPECT_EQ(form->FocusedControl(), panel->ListBox());
}

TEST_F(SelectPanelEvents, MouseEventsSpeakForThePanelExceptTheEditorsAndTheList) {
  panel->Relayout();
  panel->OnMouseDown = Bind<&TPanelLog::Mouse>(log);
  panel->OnClick = Bind<&TPanelLog::Notify>(log);
  form->Show();
  const TLabel& label = *panel->BeginLabel();
  // Form point (0,0) lies outside the panel, which starts at (10,10), so this click logs nothing.
  Click(*form, 0, 0);
  int x = 0, y = 0;
  ControlOrigin(label, x, y);
  Click(*form, x + 3, y + 4);
  // A label click is reported as the panel's, with the point moved into panel coordinates by
  // adding the label's and the range panel's offsets. An edit click keeps the edit as sender and
  // its own (3,4).
  const int panelX = label.Left() + panel->RangePanel()->Left() + 3, panelY = label.Top() + panel->RangePanel()->Top() + 4;
  ControlOrigin(*panel->edBegin(), x, y);
  Click(*form, x + 3, y + 4);
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"mouse sp01 " + TPanelLog::At(panelX, panelY), "notify sp01",
                                                 "mouse TTarnMaskEdit (3,4)", "notify TTarnMaskEdit"}));
}

TEST_F(SelectPanelEvents, TheButtonsOnlyHandTheMouseOn) {
  panel->SetStyle(sp_Discrete);
  panel->OnMouseDown = Bind<&TPanelLog::Mouse>(log);
  panel->OnClick = Bind<&TPanelLog::Notify>(log);
  form->Show();
  int x = 0, y = 0;
  ControlOrigin(*panel->DeleteButton(), x, y);
  Click(*form, x + 1, y + 2);
  const TGSpeedButton& button = *panel->DeleteButton();
  // Only the mouse-down is logged, as the panel's, with the point moved through the discrete
  // panel; the button click raises no panel OnClick.
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"mouse sp01 " + TPanelLog::At(button.Left() + panel->DiscretePanel()->Left() + 1,
                                                                               button.Top() + panel->DiscretePanel()->Top() + 2)}));
}

TEST_F(SelectPanelEvents, KeysOfTheChildrenReachThePanelsOwnSlots) {
  panel->OnKeyDown = Bind<&TPanelLog::Key>(log);
  panel->OnKeyPress = Bind<&TPanelLog::KeyPress>(log);
  form->Show();
  panel->edFinal()->SetFocus();
  // The edit stays the sender in both handlers; 55 is the key code of '7'.
  PressKey(*form, '7');
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"key TTarnMaskEdit 55", "char TTarnMaskEdit 7"}));
}

TEST_F(SelectPanelEvents, DragAndDockEventsAreHandedOnByTheirKind) {
  panel->Relayout();
  panel->OnDragDrop = Bind<&TPanelLog::DragDrop>(log);
  panel->OnGetSiteInfo = Bind<&TPanelLog::SiteInfo>(log);
  panel->OnStartDock = Bind<&TPanelLog::StartDock>(log);
  // Null source and dock objects suffice because the handlers ignore them. A drop on edBegin is
  // reported by the panel, with the point in panel coordinates. The site request keeps edFinal as
  // sender, with the panel as client and the mouse point unchanged. The label's dock start is
  // reported by the panel.
  panel->edBegin()->DragDrop(nullptr, 3, 4);
  TRect influence;
  bool canDock = true;
  panel->edFinal()->GetSiteInfo(nullptr, influence, {7, 8}, canDock);
  TDragDockObject* dock = nullptr;
  panel->BeginLabel()->StartDock(dock);
  const TControl& edit = *panel->edBegin();
  EXPECT_EQ(log->Lines,
            (std::vector<AnsiString>{"drop sp01 " + TPanelLog::At(edit.Left() + panel->RangePanel()->Left() + 3,
                                                                  edit.Top() + panel->RangePanel()->Top() + 4),
                                     "site TTarnMaskEdit sp01 (7,8)", "startdock sp01"}));
}

TEST_F(SelectPanelEvents, ListSelectionComesWithTheRowIndex) {
  panel->SetStyle(sp_Discrete);
  panel->ListBox()->AddRow({"A"});
  panel->ListBox()->AddRow({"B"});
  panel->OnItemSelect = Bind<&TPanelLog::ItemSelect>(log);
  // Selecting row 1 reports the list as sender, with caption B, index 1 and the selected state.
  panel->ListBox()->Items()->Item(1)->SetSelected(true);
  EXPECT_EQ(log->Lines, (std::vector<AnsiString>{"select TTarnListView B 1 on"}));
}

TEST_F(SelectPanelEvents, AStoredPanelKeepsItsSizeAndTakesItsHints) {
  TForm* stored = FormFromDescription(R"(object frmStored: TForm
  Left = 0
  Top = 0
  Width = 500
  Height = 300
  object spFactory: TSelectPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 105
    Caption = 'Factory'
    Style = sp_Discrete
    ChildHints.Strings = (
      'choice'
      'begin')
    OtherWidth = 353
    OtherHeight = 45
  end
  object spDate: TSelectPanel
    Left = 8
    Top = 120
    Width = 300
    Height = 80
    UseVertical = True
    Style = sp_Range
  end
end
)");
  auto* factory = dynamic_cast<TSelectPanel*>(stored->FindComponent("spFactory"));
  ASSERT_NE(factory, nullptr);
  // The list-style panel keeps its stored 200 by 105 size and its stored OtherWidth of 353 instead
  // of exchanging them; its list fills the discrete panel's height.
  EXPECT_EQ(PlaceOf(*factory), Bounds(8, 8, 200, 105));
  EXPECT_EQ(factory->OtherWidth(), 353);
  EXPECT_TRUE(factory->DiscretePanel()->Visible());
  EXPECT_EQ(factory->ListBox()->Height(), factory->DiscretePanel()->Height());
  // The two stored hints go to the first two targets, the check box and edBegin; the begin button
  // beyond them keeps its empty hint.
  EXPECT_EQ(factory->edBegin()->Hint(), "begin");
  EXPECT_EQ(factory->BeginButton()->Hint(), "");
  // Loading has ended for the panel and its children once the form is built.
  EXPECT_FALSE(factory->IsLoading());
  EXPECT_FALSE(factory->edBegin()->IsLoading());

  auto* date = dynamic_cast<TSelectPanel*>(stored->FindComponent("spDate"));
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(PlaceOf(*date), Bounds(8, 120, 300, 80));
  EXPECT_TRUE(date->UseVertical());
  // UseVertical puts the begin label above the final label.
  EXPECT_LT(date->BeginLabel()->Top(), date->FinalLabel()->Top());
  stored->Free();
}

}  // namespace
