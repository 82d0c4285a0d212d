/*
 * Tests how controls paint. Each control is rendered alone into a bitmap, and the test counts
 * pixels of one colour inside a rectangle. The checks cover check box marks, list and list view
 * selection, speed button glyph images, and page control tabs drawn through OnDrawTab. A last test
 * places one control of each named class on a form and paints it. TTabLog is the hook target: its
 * DrawTab is bound to the page control's OnDrawTab, fills each tab red and records each call.
 */
#include "tests/platform/ControlFixture.h"

#include "platform/controls/Buttons.h"
#include "platform/controls/ComCtrls.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/Snapshot.h"
#include "platform/graphics/Canvas.h"
#include "tests/support/Pixels.h"

namespace {

// Has class info like the other components, so New can create it owned by the form.
class TTabLog : public TComponent {
  PAVANE_CLASS(TTabLog, TComponent)
public:
  using TComponent::TComponent;
  void DrawTab(TObject* control, int index, const TRect& rect, bool active) {
    // Assumes the sender is a page control; it is only ever bound to pgMain.
    auto* pages = static_cast<TPageControl*>(control);
    // Filling the whole tab rectangle red lets the test check that the hook drew on the control's
    // own canvas at the place it was given.
    pages->Canvas()->Brush()->SetColor(clRed);
    pages->Canvas()->FillRect(rect);
    Tabs.push_back({index, rect, active});
  }
  struct TDrawn {
    int Index;
    TRect Rect;
    bool Active;
  };
  std::vector<TDrawn> Tabs;
};

}  // namespace

const TClassInfo& TTabLog::StaticClass() {
  // Built once, on the first call, and shared by all later calls.
  static const TClassInfo info = DescribeClass<TTabLog>("TTabLog");
  return info;
}

class Painting : public ControlTest {
protected:
  // The control painted alone into a bitmap.
  std::unique_ptr<TBitmap> Render(TControl& control) {
    auto bitmap = std::make_unique<TBitmap>();
    RenderControl(control, *bitmap);
    return bitmap;
  }
};

TEST_F(Painting, CheckBoxShowsItsMarkOnlyWhenChecked) {
  auto* check = Add<TCheckBox>("chkAll", 0, 0, 97, 17);
  // The 7 by 7 square where the check mark is expected, relative to the control.
  TRect box = Bounds(3, 5, 7, 7);
  auto unchecked = Render(*check);
  EXPECT_EQ(CountColor(*unchecked, box, clWindowText), 0);
  check->SetChecked(true);
  auto checked = Render(*check);
  EXPECT_GT(CountColor(*checked, box, clWindowText), 10);
  // Grayed: the mark in grey on the face colour.
  check->SetState(cbGrayed);
  auto grayed = Render(*check);
  EXPECT_EQ(CountColor(*grayed, box, clWindowText), 0);
  EXPECT_GT(CountColor(*grayed, box, clGrayText), 10);
}

TEST_F(Painting, ListBoxHighlightsTheSelectedRow) {
  auto* list = Add<TListBox>("lstNames", 0, 0, 100, 60);
  list->Items()->SetText("one\r\ntwo\r\nthree");
  list->SetItemIndex(1);
  auto bitmap = Render(*list);
  // The second row starts below the 2-pixel edge and one item: with item height h, its top is 2 +
  // h. The first row at top 2 must show no highlight.
  int rowTop = 2 + list->ItemHeight();
  EXPECT_GT(CountColor(*bitmap, Bounds(2, rowTop, 96, list->ItemHeight()), clHighlight), 200);
  EXPECT_EQ(CountColor(*bitmap, Bounds(2, 2, 96, list->ItemHeight()), clHighlight), 0);
}

TEST_F(Painting, SpeedButtonShowsTheGlyphImageOfItsState) {
  // A two-image glyph: blue normal image, green disabled image, a fuchsia transparent corner.
  TBitmap glyph(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) glyph.SetPixel(x, y, x < 4 ? clBlue : clLime);
  glyph.SetPixel(0, 3, clFuchsia);
  glyph.SetPixel(4, 3, clFuchsia);
  auto* button = Add<TSpeedButton>("btnGo", 0, 0, 24, 24);
  button->SetGlyph(&glyph);
  button->SetNumGlyphs(2);
  TRect whole = Bounds(0, 0, 24, 24);
  auto normal = Render(*button);
  EXPECT_EQ(CountColor(*normal, whole, clBlue), 15);
  EXPECT_EQ(CountColor(*normal, whole, clLime), 0);
  // The transparent corner shows the face.
  EXPECT_EQ(CountColor(*normal, whole, clFuchsia), 0);
  button->SetEnabled(false);
  auto disabled = Render(*button);
  // Disabled, the button shows only the second image: 15 lime pixels and no blue.
  EXPECT_EQ(CountColor(*disabled, whole, clLime), 15);
  EXPECT_EQ(CountColor(*disabled, whole, clBlue), 0);
}

// Three sheets with the second hidden, so the hook runs twice. The second call has Index 1
// although it draws the third sheet, so the index counts visible tabs. The first tab is the active
// one.
TEST_F(Painting, PageControlTabsGoThroughTheDrawHook) {
  auto* pages = Add<TPageControl>("pgMain", 0, 0, 200, 100);
  for (const char* caption : {"One", "Two", "Three"}) {
    auto* sheet = New<TTabSheet>(form);
    sheet->SetPageControl(pages);
    sheet->SetCaption(caption);
  }
  pages->Pages(1)->SetTabVisible(false);
  auto* hook = New<TTabLog>(form);
  pages->OnDrawTab = Bind<&TTabLog::DrawTab>(hook);
  auto bitmap = Render(*pages);
  ASSERT_EQ(hook->Tabs.size(), 2u);
  EXPECT_TRUE(hook->Tabs[0].Active);
  EXPECT_FALSE(hook->Tabs[1].Active);
  EXPECT_EQ(hook->Tabs[1].Index, 1);
  const TRect& second = hook->Tabs[1].Rect;
  // Every pixel of the second tab is red, so nothing painted over the hook's fill afterwards.
  EXPECT_EQ(CountColor(*bitmap, second, clRed), second.Width() * second.Height());
  // After rendering, the page control has no canvas; the hook can only use it during drawing.
  EXPECT_EQ(pages->Canvas(), nullptr);
}

// Report view with two 90-pixel columns. The first item is selected, row select spans the whole
// row, and HideSelection is off.
TEST_F(Painting, ReportRowsShowCaptionsSubItemsAndTheSelection) {
  auto* view = Add<TListView>("lvRows", 0, 0, 200, 80);
  view->SetViewStyle(vsReport);
  view->SetHideSelection(false);
  view->SetRowSelect(true);
  for (int c = 0; c < 2; ++c) view->Columns()->Add()->SetWidth(90);
  TListItem* item = view->Items()->Add();
  item->SetCaption("row");
  item->SubItems()->Add("sub");
  view->Items()->Add()->SetCaption("other");
  item->SetSelected(true);
  auto bitmap = Render(*view);
  // Rows start below the 2-pixel edge and the header. The selected first row is mostly highlight;
  // the second row has none.
  int top = 2 + TListView::HeaderHeight;
  EXPECT_GT(CountColor(*bitmap, Bounds(2, top, 180, TListView::RowHeight), clHighlight), 1000);
  EXPECT_EQ(CountColor(*bitmap, Bounds(2, top + TListView::RowHeight, 180, TListView::RowHeight), clHighlight), 0);
  // Text is drawn in both columns of the row.
  EXPECT_GT(CountColor(*bitmap, Bounds(2, top, 88, TListView::RowHeight), clHighlightText), 5);
  // 94 lies past the first column's 90 pixels plus the edge, so this area is the sub-item column,
  // also drawn in highlight text.
  EXPECT_GT(CountColor(*bitmap, Bounds(94, top, 88, TListView::RowHeight), clHighlightText), 5);
}

// Each of the 20 classes is created by name, must be a control, and is placed 70 pixels after the
// previous one, wrapping every 400. For example, the seventh gets left = 420, so it goes to x =
// 420 % 400 = 20 and y = 420 / 400 * 60 = 60.
TEST_F(Painting, EveryRegisteredControlPaintsOnAForm) {
  const char* classes[] = {"TCheckBox", "TRadioButton", "TBitBtn", "TSpeedButton", "TComboBox", "TListBox",
                           "TMaskEdit", "TSpinEdit", "TSplitter", "TBevel", "TListView", "TPageControl",
                           "TStatusBar", "TToolBar", "TTreeView", "TAnimate", "TTabSet", "TDBNavigator",
                           "TStringGrid", "TStringAlignGrid"};
  int left = 0;
  for (const char* name : classes) {
    TComponent* c = FindClass(name).Create(form);
    auto* control = dynamic_cast<TControl*>(c);
    ASSERT_NE(control, nullptr) << name;
    control->SetParent(form);
    control->SetBounds(left % 400, left / 400 * 60, 60, 50);
    left += 70;
  }
  // The form is shown before rendering so its children paint as part of it.
  form->Show();
  auto bitmap = Render(*form);
  EXPECT_EQ(bitmap->Width(), form->Width());
  // The controls drew something of their own over the form's face.
  EXPECT_LT(CountColor(*bitmap, form->ClientBounds(), clBtnFace), form->ClientWidth() * form->ClientHeight());
}
