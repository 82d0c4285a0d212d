/*
 * Tests how TStringAlignGrid keeps fonts, item lists and hints for single cells, whole columns and
 * whole rows. Getters never create these, the Ensure calls create them, and places outside the
 * grid keep nothing. Shrinking the grid drops what lies beyond its new size. Drawing picks the
 * most particular font, and the grid can be created from a form description. Each test starts from
 * the fixture's grid of 4 by 4 cells, so valid indexes run from 0 to 3.
 */
#include "platform/controls/AlignGrid.h"

#include "platform/controls/Snapshot.h"
#include "platform/streaming/FormReader.h"
#include "platform/streaming/FormText.h"
#include "tests/platform/ControlFixture.h"
#include "tests/support/Pixels.h"

namespace {

// Each test gets its own grid at (10, 10), 330 by 130, added to the fixture's form, then sized to
// four columns and four rows.
class AlignGrid : public ControlTest {
protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TStringAlignGrid>("grReceive", 10, 10, 330, 130);
    grid->SetColCount(4);
    grid->SetRowCount(4);
  }
  // Where cell (col, row) is painted, inside the grid's 2-pixel edge.
  TRect CellRect(int col, int row) const {
    // With column width W and row height H, cell (1, 2) starts at x = 2 + W and y = 2 + 2H. Its
    // size is W by H, and the 2 is the grid's edge.
    return Bounds(2 + col * grid->DefaultColWidth(), 2 + row * grid->DefaultRowHeight(), grid->DefaultColWidth(),
                  grid->DefaultRowHeight());
  }
  TStringAlignGrid* grid = nullptr;
};

// The plain getters only look things up and return null or an empty hint. The Ensure calls create
// a font or list on first use and return the same pointer on every later call.
TEST_F(AlignGrid, PlacesHaveNoFontOrItemsUntilAskedForThem) {
  EXPECT_EQ(grid->CellFont(1, 1), nullptr);
  EXPECT_EQ(grid->ColFont(1), nullptr);
  EXPECT_EQ(grid->RowFont(1), nullptr);
  EXPECT_EQ(grid->CellItems(1, 1), nullptr);
  EXPECT_EQ(grid->ColItems(1), nullptr);
  EXPECT_EQ(grid->RowItems(1), nullptr);
  EXPECT_EQ(grid->CellHint(1, 1), "");

  grid->Font()->SetName("Tahoma");
  TFont* font = grid->EnsureColFont(2);
  ASSERT_NE(font, nullptr);
  // The new column font is a separate copy made from the grid font, Tahoma name included. Turning
  // it red leaves the grid's own font at clWindowText.
  EXPECT_EQ(*font, *grid->Font()) << "a new font starts as the grid's";
  font->SetColor(clRed);
  EXPECT_EQ(grid->EnsureColFont(2), font);
  EXPECT_EQ(grid->ColFont(2), font);
  EXPECT_EQ(grid->Font()->Color(), clWindowText);
  // A lookup at one level never falls back to another: the column has a font, yet cell (2, 1)
  // still reports none of its own.
  EXPECT_EQ(grid->CellFont(2, 1), nullptr) << "the column's font is not its cells' own";

  TStrings* items = grid->EnsureCellItems(3, 2);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->Count(), 0);
  items->Add("1.a");
  EXPECT_EQ(grid->EnsureCellItems(3, 2), items);
  EXPECT_EQ(grid->CellItems(3, 2), items);
  // A cell's list belongs to that cell only; its column and row get nothing.
  EXPECT_EQ(grid->ColItems(3), nullptr);
  EXPECT_EQ(grid->RowItems(2), nullptr);

  grid->SetCellHint(0, 1, "[F2]");
  EXPECT_EQ(grid->CellHint(0, 1), "[F2]");
  EXPECT_EQ(grid->CellHint(1, 0), "");
}

TEST_F(AlignGrid, NothingIsKeptOutsideTheGrid) {
  // -1 and 4 sit just outside the valid range 0..3 on each side, for columns and rows alike.
  for (int outside : {-1, 4}) {
    EXPECT_EQ(grid->EnsureCellFont(outside, 1), nullptr) << outside;
    EXPECT_EQ(grid->EnsureCellFont(1, outside), nullptr) << outside;
    EXPECT_EQ(grid->EnsureColFont(outside), nullptr) << outside;
    EXPECT_EQ(grid->EnsureRowFont(outside), nullptr) << outside;
    EXPECT_EQ(grid->EnsureCellItems(outside, 0), nullptr) << outside;
    EXPECT_EQ(grid->EnsureColItems(outside), nullptr) << outside;
    EXPECT_EQ(grid->EnsureRowItems(outside), nullptr) << outside;
    // A hint set outside the grid is dropped without an error, so reading it back gives an empty
    // string.
    grid->SetCellHint(outside, 0, "x");
    EXPECT_EQ(grid->CellHint(outside, 0), "") << outside;
  }
}

TEST_F(AlignGrid, ShrinkingDropsWhatLiesBeyondAndGrowingBringsNothingBack) {
  grid->SetCells(3, 3, "last");
  grid->SetCellHint(3, 3, "hint");
  grid->EnsureCellFont(3, 3);
  grid->EnsureCellItems(3, 3);
  grid->EnsureColFont(3);
  grid->EnsureColItems(3);
  grid->EnsureRowFont(3);
  grid->EnsureRowItems(3);
  grid->SetCellHint(2, 2, "kept");
  TFont* kept = grid->EnsureRowFont(2);

  // Shrinking to 3 by 3 and growing back to 4 by 4 must clear everything at index 3. Index 2 must
  // keep its hint and the very same row font pointer.
  grid->SetColCount(3);
  grid->SetRowCount(3);
  grid->SetColCount(4);
  grid->SetRowCount(4);
  EXPECT_EQ(grid->Cells(3, 3), "");
  EXPECT_EQ(grid->CellHint(3, 3), "");
  EXPECT_EQ(grid->CellFont(3, 3), nullptr);
  EXPECT_EQ(grid->CellItems(3, 3), nullptr);
  EXPECT_EQ(grid->ColFont(3), nullptr);
  EXPECT_EQ(grid->ColItems(3), nullptr);
  EXPECT_EQ(grid->RowFont(3), nullptr);
  EXPECT_EQ(grid->RowItems(3), nullptr);
  EXPECT_EQ(grid->CellHint(2, 2), "kept");
  EXPECT_EQ(grid->RowFont(2), kept);
}

// The font order is cell, then column, then row, then the grid's font. Cell (2, 1) has all three
// and gets the cell font. Cell (2, 2) has only the column font, (1, 1) only the row font, and (1,
// 2) none, so it gets grid->Font().
TEST_F(AlignGrid, CellIsDrawnWithItsMostParticularFont) {
  TFont* row = grid->EnsureRowFont(1);
  TFont* col = grid->EnsureColFont(2);
  TFont* cell = grid->EnsureCellFont(2, 1);
  struct Case {
    int Col, Row;
    const TFont* Expected;
  };
  for (const Case& c : {Case{2, 1, cell}, Case{2, 2, col}, Case{1, 1, row}, Case{1, 2, grid->Font()}})
    EXPECT_EQ(&grid->CellDrawFont(c.Col, c.Row), c.Expected) << c.Col << ", " << c.Row;
}

// Every non-fixed cell holds "WWW", so each has enough glyph pixels to count. Column 1 is red and
// cell (1, 2) is blue. The current cell is (1, 3), in the red column.
TEST_F(AlignGrid, PaintingUsesTheFontsAndTheCurrentCellKeepsTheHighlightText) {
  for (int row = 1; row < 4; ++row)
    for (int col = 1; col < 4; ++col) grid->SetCells(col, row, "WWW");
  grid->EnsureColFont(1)->SetColor(clRed);
  grid->EnsureCellFont(1, 2)->SetColor(clBlue);
  grid->SetCol(1);
  grid->SetRow(3);
  TBitmap bitmap;
  RenderControl(*grid, bitmap);
  // More than 10 pixels is enough to show the text was drawn in that colour, without depending on
  // exact glyph shapes.
  EXPECT_GT(CountColor(bitmap, CellRect(1, 1), clRed), 10);
  EXPECT_EQ(CountColor(bitmap, CellRect(1, 2), clRed), 0);
  EXPECT_GT(CountColor(bitmap, CellRect(1, 2), clBlue), 10);
  EXPECT_EQ(CountColor(bitmap, CellRect(2, 1), clRed), 0);
  EXPECT_GT(CountColor(bitmap, CellRect(2, 1), clWindowText), 10);
  // The current cell is highlighted, its text in the highlight's colour.
  EXPECT_EQ(CountColor(bitmap, CellRect(1, 3), clRed), 0);
  EXPECT_GT(CountColor(bitmap, CellRect(1, 3), clHighlightText), 10);

  // A finished render leaves nothing to paint. Changing only the style of a column font must mark
  // the grid for a repaint.
  EXPECT_FALSE(grid->NeedsPaint());
  grid->ColFont(1)->SetStyle(TFontStyles{fsBold});
  EXPECT_TRUE(grid->NeedsPaint()) << "a changed font repaints the grid";
}

TEST_F(AlignGrid, DescriptionsCreateItByName) {
  TFormObject d = ParseFormText(R"(object frmNotify: TForm
  object grUser: TStringAlignGrid
    Left = 8
    Top = 8
    Width = 320
    Height = 300
    ColCount = 2
    RowCount = 3
    FixedCols = 0
    DefaultRowHeight = 18
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRowSelect]
  end
end
)");
  // The grid is created by its registered class name in the description and owned by the fixture's
  // form.
  ReadDescriptions(*form, {&d});
  auto* read = dynamic_cast<TStringAlignGrid*>(form->FindComponent("grUser"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ColCount(), 2);
  EXPECT_EQ(read->FixedCols(), 0);
  EXPECT_EQ(read->DefaultRowHeight(), 18);
  EXPECT_TRUE(read->Options().Contains(goRowSelect));
}

}  // namespace
