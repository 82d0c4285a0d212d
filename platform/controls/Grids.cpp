/*
 * Implements a string grid whose texts are stored row by row in one vector of ColCount times
 * RowCount. Each column has its own width, all rows share one height, and the leading fixed rows
 * and columns cannot hold the current cell. Every change of a count goes through Resize, which
 * rebuilds the store and clamps the fixed counts and the current cell. Moves of the current cell
 * from keys and clicks go through MoveTo, where OnSelectCell can refuse them.
 */
#include "platform/controls/Grids.h"

#include <algorithm>

#include "platform/classes/ClassDecl.h"
#include "platform/graphics/ClassicLook.h"

const TTypeInfo& TypeInfoOf(TGridOption*) {
  static const TTypeInfo t = EnumTypeInfo(
      "TGridOption", {"goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect",
                      "goDrawFocusSelected", "goRowSizing", "goColSizing", "goRowMoving", "goColMoving", "goEditing",
                      "goTabs", "goRowSelect", "goAlwaysShowEditor", "goThumbTracking"});
  return t;
}
const TTypeInfo& TypeInfoOf(TGridOptions*) {
  static const TTypeInfo t = SetTypeInfo("TGridOptions", TypeInfoFor<TGridOption>());
  return t;
}
const TTypeInfo& TypeInfoOf(TSelectCellEvent*) {
  static const TTypeInfo t = EventTypeInfo("TSelectCellEvent");
  return t;
}

const TClassInfo& TStringGrid::StaticClass() {
  static const TClassInfo info = DescribeClass<TStringGrid>(
      "TStringGrid", {Prop("ColCount", &TStringGrid::ColCount, &TStringGrid::SetColCount),
                      Prop("RowCount", &TStringGrid::RowCount, &TStringGrid::SetRowCount),
                      Prop("FixedCols", &TStringGrid::FixedCols, &TStringGrid::SetFixedCols),
                      Prop("FixedRows", &TStringGrid::FixedRows, &TStringGrid::SetFixedRows),
                      Prop("DefaultColWidth", &TStringGrid::DefaultColWidth, &TStringGrid::SetDefaultColWidth),
                      Prop("DefaultRowHeight", &TStringGrid::DefaultRowHeight, &TStringGrid::SetDefaultRowHeight),
                      Prop("Options", &TStringGrid::Options, &TStringGrid::SetOptions),
                      Prop("OnSelectCell", &TStringGrid::OnSelectCell)});
  return info;
}

TStringGrid::TStringGrid(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 320, 120);
  SetTabStop(true);
  setCaptionFromName_ = false;
  Resize();
}

// The old column count is read from colWidths_ before it is resized. Each kept cell moves from
// r*oldCols+c to r*colCount_+c: going from 3 to 2 columns, column 1 of row 1 moves from index 4 to
// 3, and column 2 is dropped. Rows new to the store stay empty.
void TStringGrid::Resize() {
  std::vector<AnsiString> cells(static_cast<size_t>(colCount_ * rowCount_));
  int oldCols = static_cast<int>(colWidths_.size());
  for (int r = 0; r < rowCount_; ++r)
    for (int c = 0; c < std::min(colCount_, oldCols); ++c) {
      size_t from = static_cast<size_t>(r * oldCols + c);
      if (from < cells_.size()) cells[static_cast<size_t>(r * colCount_ + c)] = std::move(cells_[from]);
    }
  cells_ = std::move(cells);
  colWidths_.resize(static_cast<size_t>(colCount_), defaultColWidth_);
  // Keeps at least one column and one row unfixed, then keeps the current cell inside the unfixed
  // area.
  fixedCols_ = std::min(fixedCols_, colCount_ - 1);
  fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
  col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
  row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
  SizeChanged();
}

// Counts below 1 become 1.
void TStringGrid::SetColCount(int count) {
  colCount_ = std::max(count, 1);
  Resize();
}

void TStringGrid::SetRowCount(int count) {
  rowCount_ = std::max(count, 1);
  Resize();
}

void TStringGrid::SetFixedCols(int count) {
  fixedCols_ = std::clamp(count, 0, colCount_ - 1);
  Resize();
}

void TStringGrid::SetFixedRows(int count) {
  fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
  Resize();
}

// Overwrites every column width, including widths set with SetColWidths.
void TStringGrid::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
  std::fill(colWidths_.begin(), colWidths_.end(), width);
}

void TStringGrid::SetDefaultRowHeight(int height) { defaultRowHeight_ = std::max(height, 1); }

int TStringGrid::ColWidths(int col) const {
  return col >= 0 && col < colCount_ ? colWidths_[static_cast<size_t>(col)] : defaultColWidth_;
}

void TStringGrid::SetColWidths(int col, int width) {
  if (col >= 0 && col < colCount_) colWidths_[static_cast<size_t>(col)] = std::max(width, 0);
}

// Cells outside the grid read as empty, and writes to them are ignored.
AnsiString TStringGrid::Cells(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  return cells_[static_cast<size_t>(row * colCount_ + col)];
}

void TStringGrid::SetCells(int col, int row, const AnsiString& text) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
  cells_[static_cast<size_t>(row * colCount_ + col)] = text;
}

// The target is clamped into the unfixed area, so a key past an edge lands on the edge cell. An
// unchanged cell or a refusal from OnSelectCell answers false. With FixedCols 1 and current column
// 1, Left asks for column 0, which clamps to 1, so nothing moves.
bool TStringGrid::MoveTo(int col, int row) {
  col = std::clamp(col, fixedCols_, colCount_ - 1);
  row = std::clamp(row, fixedRows_, rowCount_ - 1);
  if (col == col_ && row == row_) return false;
  bool canSelect = true;
  OnSelectCell(this, col, row, canSelect);
  if (!canSelect) return false;
  col_ = col;
  row_ = row;
  return true;
}

// Adds column widths until x falls inside one, and all rows share DefaultRowHeight. With widths 64
// and 64, x 70 stops at column 1, and y 40 with height 24 gives row 1. Points past the last column
// or row answer false.
bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  if (x < 0 || y < 0) return false;
  int left = 0;
  for (col = 0; col < colCount_ && x >= left + ColWidths(col); ++col) left += ColWidths(col);
  row = y / defaultRowHeight_;
  return col < colCount_ && row < rowCount_;
}

// Handled keys are zeroed so they count as consumed; other keys, and Tab without goTabs, pass on
// unchanged.
void TStringGrid::KeyDown(WORD& key, TShiftState shift) {
  TCustomControl::KeyDown(key, shift);
  switch (key) {
    case VK_LEFT: MoveTo(col_ - 1, row_); break;
    case VK_RIGHT: MoveTo(col_ + 1, row_); break;
    case VK_UP: MoveTo(col_, row_ - 1); break;
    case VK_DOWN: MoveTo(col_, row_ + 1); break;
    case VK_HOME: MoveTo(fixedCols_, row_); break;
    case VK_END: MoveTo(colCount_ - 1, row_); break;
    case VK_TAB:
      if (!options_.Contains(goTabs)) return;
      MoveTo(col_ + (shift.Contains(ssShift) ? -1 : 1), row_);
      break;
    default: return;
  }
  key = 0;
}

// With goEditing, printable characters are appended to the current cell and Backspace drops its
// last character. A key already zeroed by then does nothing.
void TStringGrid::KeyPress(char& key) {
  TCustomControl::KeyPress(key);
  if (key == 0 || !options_.Contains(goEditing)) return;
  AnsiString text = Cells(col_, row_);
  if (key == '\b') {
    if (!text.empty()) text.pop_back();
  } else if (static_cast<unsigned char>(key) >= ' ') {
    text += key;
  }
  SetCells(col_, row_, text);
}

// The click position is read from the signed low and high words of LParam. A click on a fixed cell
// does not move the current cell.
void TStringGrid::WndProc(TMessage& message) {
  if (message.Msg == WM_LBUTTONDOWN && Enabled()) {
    int col = 0, row = 0;
    auto x = static_cast<std::int16_t>(message.LParam & 0xFFFF);
    auto y = static_cast<std::int16_t>((message.LParam >> 16) & 0xFFFF);
    if (MouseToCell(x, y, col, row) && col >= fixedCols_ && row >= fixedRows_) MoveTo(col, row);
  }
  TCustomControl::WndProc(message);
}

// Cells are drawn clipped and shifted into the sunken frame's interior, stopping at the first row
// or column that starts past it. The current cell is highlighted only without goEditing, and it
// gets a focus rectangle while the grid has the focus.
void TStringGrid::Paint(TCanvas& canvas) {
  TRect inner = DrawEdge(canvas, Bounds(0, 0, Width(), Height()), edSunken);
  canvas.FillRect(inner);
  canvas.IntersectClipRect(inner);
  canvas.MoveOrigin(inner.Left, inner.Top);
  for (int row = 0, top = 0; row < rowCount_ && top < inner.Height(); ++row, top += defaultRowHeight_) {
    for (int col = 0, left = 0; col < colCount_ && left < inner.Width(); left += ColWidths(col), ++col) {
      TRect cell = Bounds(left, top, ColWidths(col), defaultRowHeight_);
      TGridDrawState state;
      TCanvas::TStateSaver saved(canvas);
      if (col < fixedCols_ || row < fixedRows_) {
        state.Include(gdFixed);
        canvas.Brush()->SetColor(clBtnFace);
        canvas.FillRect(cell);
        Frame3D(canvas, cell, clBtnHighlight, clBtnShadow);
      } else {
        bool current = col == col_ && row == row_;
        if (current && !options_.Contains(goEditing)) {
          state.Include(gdSelected);
          canvas.Brush()->SetColor(clHighlight);
          canvas.Font()->SetColor(clHighlightText);
          canvas.FillRect(cell);
        }
        canvas.Brush()->SetColor(clSilver);
        if (options_.Contains(goVertLine)) canvas.FillRect({cell.Right - 1, cell.Top, cell.Right, cell.Bottom});
        if (options_.Contains(goHorzLine)) canvas.FillRect({cell.Left, cell.Bottom - 1, cell.Right, cell.Bottom});
        if (current && Focused()) {
          state.Include(gdFocused);
          canvas.DrawFocusRect(InflateRect(cell, -1, -1));
        }
      }
      canvas.Brush()->SetStyle(bsClear);
      DrawCell(canvas, col, row, cell, state);
    }
  }
}

// Insets the text 2 pixels on the left and 1 on the right, draws it on one line, vertically
// centred, and shows & literally.
void TStringGrid::DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState) {
  TRect text = {rect.Left + 2, rect.Top, rect.Right - 1, rect.Bottom};
  canvas.DrawText(Cells(col, row), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void RegisterGridClasses() { RegisterClass(TStringGrid::StaticClass()); }
