/*
 * Tests TCodeConverter on windows built from a text description holding GB texts in many kinds of
 * control. Each test sets a system code page and a client profile with interface and database code
 * pages, and these choose the conversion kind. When the system and interface pages are the same,
 * the kind is 0 and nothing changes. A 936 system with a 950 interface gives kind 2, which
 * converts texts and fonts to Big5. A 950 system with a 936 interface gives kind 4, which keeps
 * the texts but sets GB fonts. Other tests cover variant values both ways, fonts by kind,
 * messages, a missing library and an align grid's per-place data.
 */
#include "language/CodeConverter.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "controls/ConditionControls.h"
#include "controls/SelectPnl.h"
#include "platform/controls/AlignGrid.h"
#include "platform/controls/Application.h"
#include "platform/controls/ComCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/Input.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Snapshot.h"
#include "platform/controls/StdCtrls.h"
#include "platform/controls/Tabs.h"
#include "platform/Exceptions.h"
#include "tests/environment/TestInstallation.h"

#if !defined(PAVANE_OUTSIDE_DIR)
#error "PAVANE_OUTSIDE_DIR names the folder of the conversion library"
#endif

namespace {

// The two GB strings differ, so each control's converted text can be told apart. The tree, the
// grids and the list view's rows are left empty here and filled by MakeWindow or the test itself.
// pmList is an empty popup menu whose owner-draw setting is still checked.
const char kWindow[] = R"(object frmSample: TForm
  Caption = '个人资料'
  Hint = '选择工厂编号'
  object spFactory: TSelectPanel
    Caption = '选择工厂编号'
    Style = sp_Discrete
  end
  object lblName: TLabel
    Caption = '个人资料'
    Hint = '选择工厂编号'
  end
  object edName: TEdit
    Text = '个人资料'
  end
  object cboOpen: TComboBox
    Items.Strings = ('个人资料' '选择工厂编号')
  end
  object cboList: TComboBox
    Style = csDropDownList
    Items.Strings = ('个人资料' '选择工厂编号')
    ItemIndex = 1
  end
  object cboSimple: TComboBox
    Style = csSimple
    Items.Strings = ('个人资料')
  end
  object lbNames: TListBox
    Items.Strings = ('个人资料')
  end
  object mmNote: TMemo
    Lines.Strings = ('个人资料')
  end
  object lstRows: TListView
    Columns = <
      item
        Caption = '个人资料'
      end
      item
        Caption = '选择工厂编号'
      end>
    ViewStyle = vsReport
  end
  object tsPages: TTabSet
    Tabs.Strings = ('个人资料' '选择工厂编号')
    TabIndex = 1
  end
  object sbMain: TStatusBar
    Panels = <
      item
        Text = '个人资料'
      end>
  end
  object tvTree: TTreeView
  end
  object sgCells: TStringGrid
    ColCount = 2
    RowCount = 1
  end
  object grReceive: TStringAlignGrid
    ColCount = 3
    RowCount = 3
  end
  object mnuMain: TMainMenu
    object miFile: TMenuItem
      Caption = '个人资料'
    end
  end
  object pmList: TPopupMenu
  end
end
)";

// The process's screen fonts and hint setting, put back after a test.
class ScreenFontsKept {
public:
  // Copies the icon, hint and menu fonts, which conversion changes on the global Screen, so that
  // the destructor can put them back for the next test.
  ScreenFontsKept() {
    for (size_t i = 0; i < fonts_.size(); ++i) saved_[i].Assign(*fonts_[i]);
  }
  ~ScreenFontsKept() {
    for (size_t i = 0; i < fonts_.size(); ++i) fonts_[i]->Assign(saved_[i]);
  }

private:
  // The pointers are read from Screen when the fixture is built, so the destructor restores the
  // same font objects.
  std::array<TFont*, 3> fonts_{Screen->IconFont(), Screen->HintFont(), Screen->MenuFont()};
  std::array<TFont, 3> saved_;
};

class CodeConverterTest : public ::testing::Test {
protected:
  // A client installation whose profile sets the interface and database code pages.
  void Install(int systemCodePage, const char* uiCodePage, const char* dbCodePage = "936") {
    codePage.emplace(systemCodePage);
    installation.emplace("ClientPath=<root>\r\nServerPath=<root>\r\n");
    installation->write("TillerC.ini", std::string("[CodePage]\r\nUICodePage=") + uiCodePage +
                                           "\r\nDBCodePage=" + dbCodePage + "\r\n");
  }
  // Registers the control classes, builds kWindow and gives it a converter with the form as owner.
  // The list view row has a caption and two sub-items for a two-column view, so the second
  // sub-item lies past the columns.
  void MakeWindow() {
    RegisterStandardControls();
    RegisterConditionControls();
    form = FormFromDescription(kWindow);
    converter = New<TCodeConverter>(form);
    auto* view = Get<TListView>("lstRows");
    TListItem* item = view->Items()->Add();
    item->SetCaption(gb);
    item->SubItems()->Add(gb2);
    item->SubItems()->Add(gb);
    auto* tree = Get<TTreeView>("tvTree");
    // A parent item with one child, so item 0 is the parent and item 1 the child.
    tree->Items()->AddChild(tree->Items()->Add(nullptr, gb), gb2);
    Get<TStringGrid>("sgCells")->SetCells(1, 0, gb);
  }
  // Only the form is freed here; tests that make a converter without an owner free it themselves.
  void TearDown() override {
    if (form) form->Free();
  }
  template <class T>
  T* Get(const char* name) const {
    // static_cast does no check, so the named component must exist with that type.
    return static_cast<T*>(form->FindComponent(name));
  }

  const AnsiString gb = GbText("个人资料");
  const AnsiString gb2 = GbText("选择工厂编号");
  const AnsiString big5 = Utf8ToAnsi("個人資料", 950);
  const AnsiString big5_2 = Utf8ToAnsi("選擇工廠編號", 950);
  ScopedEnv libraries{"PAVANE_LIBRARY_PATH", PAVANE_OUTSIDE_DIR};
  ScreenFontsKept screenFonts;
  std::optional<ScopedCodePage> codePage;
  std::optional<TestInstallation> installation;
  TForm* form = nullptr;
  TCodeConverter* converter = nullptr;
};

// Same system and interface code page gives kind 0. The label's font is compared with a copy taken
// before conversion, and texts, combo styles and menus stay as designed. The integer in the array
// keeps its type, and the panel's default hint word keeps its GB text.
TEST_F(CodeConverterTest, KindZeroChangesNothing) {
  Install(936, "936");
  MakeWindow();
  EXPECT_EQ(converter->UIConversion, 0);
  TFont labelFont;
  labelFont.Assign(*Get<TLabel>("lblName")->Font());
  converter->ConvertForm(form, true);
  EXPECT_EQ(*Get<TLabel>("lblName")->Font(), labelFont);
  EXPECT_EQ(Get<TLabel>("lblName")->Caption(), gb);
  EXPECT_EQ(Get<TComboBox>("cboOpen")->Style(), csDropDown);
  EXPECT_FALSE(Get<TMainMenu>("mnuMain")->OwnerDraw());
  const Variant texts = Variant::ArrayOf({Variant(gb), Variant(12)});
  EXPECT_EQ(converter->SourceToScreen(texts)[1].Type(), varInteger);
  EXPECT_EQ(converter->GbToBig5Text(gb), gb);
  EXPECT_EQ(converter->ConvertValue(2, Variant(gb)).AsString(), gb);
  auto* panel = Get<TSelectPanel>("spFactory");
  EXPECT_EQ(panel->HintWord(), GbText("区间选择"));
  EXPECT_EQ(panel->Font()->Charset(), DEFAULT_CHARSET);
}

TEST_F(CodeConverterTest, KindTwoShowsTheProgramsTextsInBig5) {
  Install(936, "950");
  MakeWindow();
  ASSERT_EQ(converter->UIConversion, 2);
  // ShowHint is saved so the test can see that conversion leaves the application's hint setting
  // alone.
  const bool showHint = Application->ShowHint;
  // Kind 2 converts text properties and fonts to Big5, but the form caption and the edit's text
  // stay GB. Drop-down and list combos become owner-draw fixed: the list combo keeps its selection
  // of 1 and the drop-down ends at index 0. The simple combo keeps its style.
  converter->ConvertForm(form, true);
  EXPECT_EQ(Application->ShowHint, showHint);
  EXPECT_EQ(form->Caption(), gb);  // the system code page is not 950
  EXPECT_EQ(form->Hint(), big5_2);
  auto* label = Get<TLabel>("lblName");
  EXPECT_EQ(label->Caption(), big5);
  EXPECT_EQ(label->Hint(), big5_2);
  EXPECT_EQ(label->Font()->Name(), "SimSun");
  EXPECT_EQ(label->Font()->Charset(), CHINESEBIG5_CHARSET);
  EXPECT_EQ(Screen->MenuFont()->Charset(), CHINESEBIG5_CHARSET);
  EXPECT_EQ(Get<TEdit>("edName")->Text(), gb);

  auto* open = Get<TComboBox>("cboOpen");
  EXPECT_EQ(open->Items()->Text(), big5 + "\r\n" + big5_2 + "\r\n");
  EXPECT_EQ(open->Style(), csOwnerDrawFixed);
  EXPECT_EQ(open->ItemIndex(), 0);
  auto* list = Get<TComboBox>("cboList");
  EXPECT_EQ(list->Style(), csOwnerDrawFixed);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(list->Text(), big5_2);
  EXPECT_EQ(Get<TComboBox>("cboSimple")->Style(), csSimple);
  EXPECT_EQ(Get<TListBox>("lbNames")->Style(), lbOwnerDrawFixed);
  EXPECT_EQ(Get<TListBox>("lbNames")->Items()->Strings(0), big5);
  EXPECT_EQ(Get<TMemo>("mmNote")->Lines()->Strings(0), big5);

  auto* view = Get<TListView>("lstRows");
  EXPECT_EQ(view->Columns()->Items(0)->Caption(), big5);
  EXPECT_EQ(view->Columns()->Items(1)->Caption(), big5_2);
  EXPECT_EQ(view->Items()->Item(0)->Caption(), big5);
  // Sub-items of columns the view has are converted, the one past them is not.
  EXPECT_EQ(view->Items()->Item(0)->SubItems()->Text(), big5_2 + "\r\n" + gb + "\r\n");
  auto* tabs = Get<TTabSet>("tsPages");
  EXPECT_EQ(tabs->Tabs()->Strings(1), big5_2);
  EXPECT_EQ(tabs->TabIndex(), 1);
  EXPECT_EQ(Get<TStatusBar>("sbMain")->Panels()->Items(0)->Text(), big5);
  EXPECT_EQ(Get<TTreeView>("tvTree")->Items()->Item(1)->Text(), big5_2);
  EXPECT_EQ(Get<TStringGrid>("sgCells")->Cells(1, 0), big5);
  EXPECT_EQ(Get<TMenuItem>("miFile")->Caption(), big5);
  EXPECT_TRUE(Get<TMainMenu>("mnuMain")->OwnerDraw());
  EXPECT_TRUE(Get<TPopupMenu>("pmList")->OwnerDraw());
  auto* panel = Get<TSelectPanel>("spFactory");
  EXPECT_EQ(panel->Caption(), big5_2);
  EXPECT_EQ(panel->HintWord(), Utf8ToAnsi("區間選擇", 950));
  EXPECT_EQ(panel->ListBox()->Font()->Charset(), CHINESEBIG5_CHARSET);
}

// The choice-style panel's caption, hint word, child hints, word lists and list rows are
// converted. The check box shows the converted hint word and the begin label the converted second
// begin word. The ASCII column caption Data1 is left as it is.
TEST_F(CodeConverterTest, APanelsOwnTextsAndListAreConverted) {
  Install(936, "950");
  RegisterStandardControls();
  RegisterConditionControls();
  form = FormFromDescription(R"(object frmPanel: TForm
  object spFactory: TSelectPanel
    Caption = '个人资料'
    Style = sp_UserChoice
    HintWord = '选择工厂编号'
    BeginWords.Strings = (
      '起'
      '个人资料')
    ChildHints.Strings = (
      '个人资料'
      '选择工厂编号')
  end
end
)");
  converter = New<TCodeConverter>(form);
  auto* panel = Get<TSelectPanel>("spFactory");
  panel->ListBox()->AddRow({gb, gb2});
  converter->ConvertForm(form, true);
  EXPECT_EQ(panel->Caption(), big5);
  EXPECT_EQ(panel->HintWord(), big5_2);
  EXPECT_EQ(panel->ChoiceCheckBox()->Caption(), big5_2);
  EXPECT_EQ(panel->ChildHints()->Text(), big5 + "\r\n" + big5_2 + "\r\n");
  EXPECT_EQ(panel->edBegin()->Hint(), big5_2);
  EXPECT_EQ(panel->BeginWords()->Strings(1), big5);
  // The choice style shows the stacked word.
  EXPECT_EQ(panel->BeginLabel()->Caption(), big5);
  EXPECT_EQ(panel->FinalWords()->Strings(0), Utf8ToAnsi("止", 950));
  EXPECT_EQ(panel->ListBox()->Columns()->Items(0)->Caption(), "Data1");
  EXPECT_EQ(panel->ListBox()->Items()->Item(0)->Caption(), big5);
  EXPECT_EQ(panel->ListBox()->Items()->Item(0)->SubItems()->Strings(0), big5_2);
  EXPECT_EQ(panel->Font()->Charset(), CHINESEBIG5_CHARSET);
}

// With deep false the label is converted, but the tree items and grid cells keep their GB text.
TEST_F(CodeConverterTest, TreesAndGridsOnlyWhenDeep) {
  Install(936, "950");
  MakeWindow();
  converter->ConvertForm(form, false);
  EXPECT_EQ(Get<TTreeView>("tvTree")->Items()->Item(0)->Text(), gb);
  EXPECT_EQ(Get<TStringGrid>("sgCells")->Cells(1, 0), gb);
  EXPECT_EQ(Get<TLabel>("lblName")->Caption(), big5);
}

// A 950 system with a 936 interface gives kind 4: texts keep GB and fonts get the GB2312 charset.
// The drop-down combo becomes owner-draw variable with no selection, and the list combo becomes
// owner-draw fixed with its selection kept.
TEST_F(CodeConverterTest, KindFourKeepsTextsAndSetsGbFonts) {
  Install(950, "936");
  MakeWindow();
  ASSERT_EQ(converter->UIConversion, 4);
  converter->ConvertForm(form, true);
  EXPECT_EQ(form->Caption(), Utf8ToAnsi("個人資料", 950));
  auto* label = Get<TLabel>("lblName");
  EXPECT_EQ(label->Caption(), gb);
  EXPECT_EQ(label->Font()->Name(), "SimSun");
  EXPECT_EQ(label->Font()->Charset(), GB2312_CHARSET);
  EXPECT_EQ(Screen->IconFont()->Charset(), GB2312_CHARSET);
  EXPECT_EQ(Get<TComboBox>("cboOpen")->Style(), csOwnerDrawVariable);
  EXPECT_EQ(Get<TComboBox>("cboOpen")->ItemIndex(), -1);
  EXPECT_EQ(Get<TComboBox>("cboList")->Style(), csOwnerDrawFixed);
  EXPECT_EQ(Get<TComboBox>("cboList")->ItemIndex(), 1);
  EXPECT_TRUE(Get<TMainMenu>("mnuMain")->OwnerDraw());
  EXPECT_EQ(Get<TListView>("lstRows")->Columns()->Items(0)->Caption(), gb);
  auto* panel = Get<TSelectPanel>("spFactory");
  EXPECT_EQ(panel->Caption(), gb2);
  EXPECT_EQ(panel->HintWord(), GbText("区间选择"));
  EXPECT_EQ(panel->Font()->Charset(), GB2312_CHARSET);
  EXPECT_EQ(panel->ListBox()->Font()->Charset(), GB2312_CHARSET);
}

TEST_F(CodeConverterTest, ValuesInArraysBothWays) {
  Install(936, "936", "950");  // data in BIG5 under a GB interface
  RegisterStandardControls();
  converter = New<TCodeConverter>(nullptr);
  // The same interface and system pages with Big5 data give data kind 1 and interface kind 0.
  ASSERT_EQ(converter->DataConversion, 1);
  ASSERT_EQ(converter->UIConversion, 0);
  // Without a translator values come back as they are.
  EXPECT_EQ(converter->DataToScreen(Variant(big5)).AsString(), big5);
  converter->Free();

  Install(936, "950", "936");  // data in GB under a BIG5 interface
  converter = New<TCodeConverter>(nullptr);
  ASSERT_EQ(converter->DataConversion, 2);
  // A 2 x 2 array with index bounds 0 to 1 in each dimension; element (1,0) is left unset.
  Variant rows = Variant::CreateArray({{0, 1}, {0, 1}});
  rows.PutElement(Variant(gb), {0, 0});
  rows.PutElement(Variant(7), {0, 1});
  rows.PutElement(Variant(gb2), {1, 1});
  // Strings are converted, the integer 7 comes back typed as a string, and the unset element stays
  // empty.
  const Variant screen = converter->DataToScreen(rows);
  EXPECT_EQ(screen.GetElement({0, 0}).AsString(), big5);
  EXPECT_EQ(screen.GetElement({1, 1}).AsString(), big5_2);
  EXPECT_EQ(screen.GetElement({0, 1}).Type(), varString);
  EXPECT_TRUE(screen.GetElement({1, 0}).IsEmpty());

  // Arrays inside arrays are converted element by element: 12 becomes the string "12", and the
  // inner GB string becomes Big5. ScreenToData then turns both Big5 texts back into GB.
  const Variant nested = Variant::ArrayOf({Variant(gb), Variant(12), Variant::ArrayOf({Variant(gb2)})});
  const Variant shown = converter->DataToScreen(nested);
  EXPECT_EQ(shown[0].AsString(), big5);
  EXPECT_EQ(shown[1].Type(), varString);
  EXPECT_EQ(shown[1].AsString(), "12");
  EXPECT_EQ(shown[2][0].AsString(), big5_2);
  const Variant back = converter->ScreenToData(shown);
  EXPECT_EQ(back[0].AsString(), gb);
  EXPECT_EQ(back[2][0].AsString(), gb2);
  EXPECT_EQ(converter->ScreenToSource(Variant(big5)).AsString(), gb);
  EXPECT_EQ(converter->SourceToScreen(Variant(gb)).AsString(), big5);
  EXPECT_EQ(converter->Big5ToGbText(big5), gb);
  EXPECT_EQ(converter->GbToBig5Text(""), "");
  EXPECT_TRUE(converter->DataToScreen(Variant()).IsEmpty());
  // Kind 3 on this converter gives the GB text back unchanged.
  EXPECT_TRUE(converter->ConvertValue(3, Variant(gb)).AsString() == gb);

  // An element that cannot be read as text: the forward direction raises, the way back
  // keeps the value and writes the failure to the alert log.
  const Variant withNull = Variant::ArrayOf({Variant(gb), Variant::Null()});
  EXPECT_THROW(converter->DataToScreen(withNull), EVariantError);
  // The clock is frozen so that the alert log's file name, which carries the day, is known to the
  // check below.
  FrozenClock clock(EncodeDate(2026, 12, 11));
  const Variant kept = converter->ScreenToData(withNull);
  EXPECT_EQ(kept[0].AsString(), gb);
  EXPECT_TRUE(kept[1].IsNull());
  EXPECT_NE(installation->read("Log/Alert_CodeConverter_20261211.log").find("back failed"), std::string::npos);
  converter->Free();
  converter = nullptr;
}

// Pointing the library path at an empty folder makes creation throw an Exception whose message
// names the library. Reaching the line after New records a failure.
TEST_F(CodeConverterTest, LibraryMissingFailsTheCreation) {
  Install(936, "950");
  TempFolder empty;
  ScopedEnv noLibrary("PAVANE_LIBRARY_PATH", empty.path());
  try {
    New<TCodeConverter>(nullptr);
    ADD_FAILURE() << "created without its library";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Load Library Kvlanguage.dll Error!");
  }
}

// A converter created from a description keeps its stored DesignType dtServer, yet its code pages
// come from the client profile. It gets interface 950 and kind 2, not the 936 written to
// TillerS.ini.
TEST_F(CodeConverterTest, DescriptionsCreateItByNameWithTheClientsCodePages) {
  Install(936, "950");
  installation->write("TillerS.ini", "[CodePage]\r\nUICodePage=936\r\n");
  RegisterStandardControls();
  RegisterLanguageClasses();
  form = FormFromDescription(R"(object frmX: TForm
  object KvConverter: TCodeConverter
    DesignType = dtServer
  end
end
)");
  auto* stored = dynamic_cast<TCodeConverter*>(form->FindComponent("KvConverter"));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->DesignType(), dtServer);
  EXPECT_EQ(stored->UICodePage, "950");
  EXPECT_EQ(stored->UIConversion, 2);
}

TEST(LangFont, FontByConversionKind) {
  struct Case {
    int kind;
    const char* name;
    TFontCharset charset;
  };
  // Kinds 0, 1 and 4 give SimSun with GB2312, and kinds 2 and 3 give SimSun with Big5. Kind 5
  // leaves the font with the Tahoma name and ANSI charset set before the call.
  const std::vector<Case> cases = {{0, "SimSun", GB2312_CHARSET},       {1, "SimSun", GB2312_CHARSET},
                                   {4, "SimSun", GB2312_CHARSET},       {2, "SimSun", CHINESEBIG5_CHARSET},
                                   {3, "SimSun", CHINESEBIG5_CHARSET},  {5, "Tahoma", ANSI_CHARSET}};
  for (const auto& c : cases) {
    TFont font;
    font.SetName("Tahoma");
    font.SetCharset(ANSI_CHARSET);
    TCodeConverter::ApplyLangFont(c.kind, &font);
    EXPECT_EQ(font.Name(), c.name) << c.kind;
    EXPECT_EQ(font.Charset(), c.charset) << c.kind;
  }
}

// Showing a converted message restores the minimized owner form to normal. The dialog gets a Big5
// font charset, the form's GB caption, and the text plus six spaces. An empty message returns 0
// and adds no dialog.
TEST_F(CodeConverterTest, ConvertedMessageTakesTheWindowsCaptionAndFont) {
  Install(936, "950");
  MakeWindow();
  form->SetWindowState(wsMinimized);
  ClearShownDialogs();
  TFontCharset charset = DEFAULT_CHARSET;
  // The responder records the dialog's font charset and answers No; it is cleared right after the
  // call.
  Application->ModalResponder = [&](TCustomForm& dialog) {
    charset = dialog.Font()->Charset();
    ClickOn(*DialogButton(dialog, "No"));
  };
  EXPECT_EQ(converter->ShowConvertedMessage(big5, mtConfirmation, TMsgDlgButtons{mbYes, mbNo}), mrNo);
  Application->ModalResponder = nullptr;
  EXPECT_EQ(form->WindowState(), wsNormal);
  EXPECT_EQ(charset, CHINESEBIG5_CHARSET);
  ASSERT_EQ(ShownDialogs().size(), 1u);
  EXPECT_EQ(ShownDialogs()[0].Caption, gb);
  EXPECT_EQ(ShownDialogs()[0].Text, big5 + "      ");  // the system code page is 936
  EXPECT_EQ(converter->ShowConvertedMessage("", mtError, TMsgDlgButtons{mbOK}), 0);
  EXPECT_EQ(ShownDialogs().size(), 1u);
}

}  // namespace

// Sets texts, a hint, fonts for one cell, one column and one row, and item lists at each level.
// With deep false none of them changes. With deep true every text, hint and item list is
// converted, and each font that exists, the grid's own included, becomes SimSun with Big5.
TEST_F(CodeConverterTest, AlignGridTextsHintsFontsAndItemListsWhenDeep) {
  Install(936, "950");
  MakeWindow();
  auto* grid = Get<TStringAlignGrid>("grReceive");
  grid->SetCells(0, 0, gb);
  grid->SetCells(2, 2, gb2);
  grid->SetCellHint(0, 1, gb2);
  // The Ensure calls create a font for that place, so only these three places and the grid itself
  // hold fonts to convert.
  grid->EnsureCellFont(1, 1);
  grid->EnsureColFont(2);
  grid->EnsureRowFont(0);
  grid->EnsureCellItems(1, 2)->Add(gb);
  grid->EnsureColItems(1)->SetText(gb + "\r\n" + gb2 + "\r\n");
  grid->EnsureRowItems(2)->Add(gb2);

  converter->ConvertForm(form, false);
  EXPECT_EQ(grid->Cells(0, 0), gb);
  EXPECT_EQ(grid->CellHint(0, 1), gb2);
  EXPECT_EQ(grid->ColItems(1)->Strings(0), gb);
  EXPECT_NE(grid->ColFont(2)->Charset(), CHINESEBIG5_CHARSET);

  converter->ConvertForm(form, true);
  EXPECT_EQ(grid->Cells(0, 0), big5);
  EXPECT_EQ(grid->Cells(2, 2), big5_2);
  EXPECT_EQ(grid->CellHint(0, 1), big5_2);
  EXPECT_EQ(grid->CellHint(1, 1), "") << "a cell without a hint gets none";
  for (TFont* font : {grid->CellFont(1, 1), grid->ColFont(2), grid->RowFont(0), grid->Font()}) {
    EXPECT_EQ(font->Name(), "SimSun");
    EXPECT_EQ(font->Charset(), CHINESEBIG5_CHARSET);
  }
  EXPECT_EQ(grid->CellFont(2, 2), nullptr) << "places without a font of their own get none";
  EXPECT_EQ(grid->ColFont(0), nullptr);
  EXPECT_EQ(grid->RowFont(1), nullptr);
  EXPECT_EQ(grid->CellItems(1, 2)->Text(), big5 + "\r\n");
  EXPECT_EQ(grid->ColItems(1)->Text(), big5 + "\r\n" + big5_2 + "\r\n");
  EXPECT_EQ(grid->RowItems(2)->Text(), big5_2 + "\r\n");
  EXPECT_EQ(grid->ColItems(0), nullptr);
}
