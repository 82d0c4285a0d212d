#pragma once
// The string grid of the grid pack: besides the cell texts it keeps a hint per cell, and a
// font and an item list per cell, per column and per row. Each is made on demand, so a place
// without its own has none; a cell is drawn with the most particular font it has. What lies
// beyond the grid when it shrinks is dropped, as the texts are.

#include <map>
#include <memory>
#include <utility>

#include "platform/classes/Graphics.h"
#include "platform/classes/Strings.h"
#include "platform/controls/Grids.h"

class TStringAlignGrid : public TStringGrid {
  PAVANE_CLASS(TStringAlignGrid, TStringGrid)
public:
  using TStringGrid::TStringGrid;

  // Empty outside the grid and for a cell without a hint; a hint outside the grid is not kept.
  AnsiString CellHint(int col, int row) const;
  void SetCellHint(int col, int row, const AnsiString& hint);

  // A place's own font; nullptr when it has none (and outside the grid).
  TFont* CellFont(int col, int row) const;
  TFont* ColFont(int col) const;
  TFont* RowFont(int row) const;
  // The place's own font, made on demand as a copy of the grid's; nullptr outside the grid.
  TFont* EnsureCellFont(int col, int row);
  TFont* EnsureColFont(int col);
  TFont* EnsureRowFont(int row);
  // The cell's own font, else its column's, else its row's, else the grid's.
  const TFont& CellDrawFont(int col, int row) const;

  // A place's own item list; nullptr when it has none (and outside the grid).
  TStrings* CellItems(int col, int row) const;
  TStrings* ColItems(int col) const;
  TStrings* RowItems(int row) const;
  // The place's own item list, made empty on demand; nullptr outside the grid.
  TStrings* EnsureCellItems(int col, int row);
  TStrings* EnsureColItems(int col);
  TStrings* EnsureRowItems(int row);

protected:
  void DrawCell(TCanvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) override;
  void SizeChanged() override;

private:
  using TCell = std::pair<int, int>;
  template <class Key, class T>
  using TOwnMap = std::map<Key, std::unique_ptr<T>>;

  bool InGrid(int col, int row) const { return col >= 0 && row >= 0 && col < ColCount() && row < RowCount(); }
  std::unique_ptr<TFont> NewFont();

  std::map<TCell, AnsiString> cellHints_;
  TOwnMap<TCell, TFont> cellFonts_;
  TOwnMap<int, TFont> colFonts_;
  TOwnMap<int, TFont> rowFonts_;
  TOwnMap<TCell, TStrings> cellItems_;
  TOwnMap<int, TStrings> colItems_;
  TOwnMap<int, TStrings> rowItems_;
};

void RegisterAlignGridClass();
