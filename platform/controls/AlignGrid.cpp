/*
 * Keeps per-cell hints, and per-cell, per-column and per-row fonts and item lists, in ordered maps
 * beside the string grid's texts. Fonts and lists are owned by their maps: the Ensure functions
 * create them lazily, and the plain getters return nullptr for a place without one. SizeChanged
 * drops every entry that falls outside the new size. DrawCell picks the most specific font for
 * each cell before the base grid draws it.
 */
#include "platform/controls/AlignGrid.h"

#include "platform/classes/ClassDecl.h"
#include "platform/graphics/Canvas.h"

namespace {

// The returned pointer is borrowed; the map keeps ownership.
template <class Map>
auto* Find(const Map& map, const typename Map::key_type& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second.get();
}

template <class Map, class Make>
auto* Ensure(Map& map, const typename Map::key_type& key, Make make) {
  // operator[] inserts an empty slot for a new key, which is then filled. An existing object is
  // kept, so repeated calls return the same pointer.
  auto& slot = map[key];
  if (!slot) slot = make();
  return slot.get();
}

template <class Map, class Beyond>
void DropBeyond(Map& map, Beyond beyond) {
  std::erase_if(map, [&](const auto& entry) { return beyond(entry.first); });
}

}  // namespace

const TClassInfo& TStringAlignGrid::StaticClass() {
  static const TClassInfo info = DescribeClass<TStringAlignGrid>("TStringAlignGrid");
  return info;
}

AnsiString TStringAlignGrid::CellHint(int col, int row) const {
  // No bounds check is needed here: hints outside the grid are never stored, so such lookups
  // simply miss.
  auto it = cellHints_.find({col, row});
  return it == cellHints_.end() ? AnsiString() : it->second;
}

void TStringAlignGrid::SetCellHint(int col, int row, const AnsiString& hint) {
  if (!InGrid(col, row)) return;
  // An empty hint erases the entry, so the map holds only non-empty hints.
  if (hint.empty()) cellHints_.erase({col, row});
  else cellHints_[{col, row}] = hint;
}

TFont* TStringAlignGrid::CellFont(int col, int row) const { return Find(cellFonts_, {col, row}); }
TFont* TStringAlignGrid::ColFont(int col) const { return Find(colFonts_, col); }
TFont* TStringAlignGrid::RowFont(int row) const { return Find(rowFonts_, row); }

std::unique_ptr<TFont> TStringAlignGrid::NewFont() {
  auto font = std::make_unique<TFont>();
  font->Assign(*Font());
  // Any later change to a place's font repaints the grid.
  font->OnChange = [this] { Invalidate(); };
  Invalidate();
  return font;
}

TFont* TStringAlignGrid::EnsureCellFont(int col, int row) {
  if (!InGrid(col, row)) return nullptr;
  return Ensure(cellFonts_, {col, row}, [this] { return NewFont(); });
}

TFont* TStringAlignGrid::EnsureColFont(int col) {
  // Columns are checked against row 0. Example: a grid with 0 rows and 3 columns gets no column
  // font.
  if (!InGrid(col, 0)) return nullptr;
  return Ensure(colFonts_, col, [this] { return NewFont(); });
}

TFont* TStringAlignGrid::EnsureRowFont(int row) {
  if (!InGrid(0, row)) return nullptr;
  return Ensure(rowFonts_, row, [this] { return NewFont(); });
}

const TFont& TStringAlignGrid::CellDrawFont(int col, int row) const {
  // The order of this list is the priority.
  for (const TFont* font : {CellFont(col, row), ColFont(col), RowFont(row)})
    if (font) return *font;
  return *Font();
}

TStrings* TStringAlignGrid::CellItems(int col, int row) const { return Find(cellItems_, {col, row}); }
TStrings* TStringAlignGrid::ColItems(int col) const { return Find(colItems_, col); }
TStrings* TStringAlignGrid::RowItems(int row) const { return Find(rowItems_, row); }

TStrings* TStringAlignGrid::EnsureCellItems(int col, int row) {
  if (!InGrid(col, row)) return nullptr;
  return Ensure(cellItems_, {col, row}, [] { return std::make_unique<TStrings>(); });
}

TStrings* TStringAlignGrid::EnsureColItems(int col) {
  if (!InGrid(col, 0)) return nullptr;
  return Ensure(colItems_, col, [] { return std::make_unique<TStrings>(); });
}

TStrings* TStringAlignGrid::EnsureRowItems(int row) {
  if (!InGrid(0, row)) return nullptr;
  return Ensure(rowItems_, row, [] { return std::make_unique<TStrings>(); });
}

void TStringAlignGrid::SizeChanged() {
  // The base grid resizes first, so the counts that the prune tests read are already the new ones.
  TStringGrid::SizeChanged();
  auto cellBeyond = [this](const TCell& cell) { return !InGrid(cell.first, cell.second); };
  auto colBeyond = [this](int col) { return col >= ColCount(); };
  auto rowBeyond = [this](int row) { return row >= RowCount(); };
  DropBeyond(cellHints_, cellBeyond);
  DropBeyond(cellFonts_, cellBeyond);
  DropBeyond(cellItems_, cellBeyond);
  DropBeyond(colFonts_, colBeyond);
  DropBeyond(colItems_, colBeyond);
  DropBeyond(rowFonts_, rowBeyond);
  DropBeyond(rowItems_, rowBeyond);
}

void TStringAlignGrid::DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) {
  // The current cell keeps the highlight's text colour whatever its font says.
  const TColor color = canvas.Font()->Color();
  canvas.Font()->Assign(CellDrawFont(col, row));
  if (state.Contains(gdSelected)) canvas.Font()->SetColor(color);
  TStringGrid::DrawCell(canvas, col, row, rect, state);
}

void RegisterAlignGridClass() { RegisterClass(TStringAlignGrid::StaticClass()); }
