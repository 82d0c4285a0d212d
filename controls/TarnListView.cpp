/*
 * A list view that keeps bookkeeping on its rows: per-column text lengths, the widest sub-item
 * count, a known row count, whether the rows are in sort order and which duplicate check they have
 * passed. With this, AddRow can add a row by local work: a binary insert, a look at the row's
 * neighbours and a column fit from the stored lengths. When the bookkeeping cannot be relied on,
 * AddRowOverAll works over every row and LearnRows rebuilds it.
 */
#include "controls/TarnListView.h"

#include <algorithm>
#include <exception>

#include "platform/classes/ClassDecl.h"
#include "platform/controls/Application.h"
#include "platform/graphics/Fonts.h"

const TTypeInfo& TypeInfoOf(TCheckDuplicate*) {
  static const TTypeInfo t = EnumTypeInfo("TCheckDuplicate", {"cd_None", "cd_CheckCase", "cd_CaseInsensitive"});
  return t;
}

const TClassInfo& TTarnListView::StaticClass() {
  static const TClassInfo info = DescribeClass<TTarnListView>(
      "TTarnListView", {Prop("ColumnsAutoSize", &TTarnListView::ColumnsAutoSize, &TTarnListView::SetColumnsAutoSize)});
  return info;
}

TTarnListView::TTarnListView(TComponent* owner) : TListView(owner) {}

// Column k above 0 is sub-item k - 1. Past the last sub-item a static empty string is returned, so
// the reference outlives the call.
const AnsiString& TTarnListView::ColumnText(const TListItem& row, int column) {
  static const AnsiString missing;
  if (column == 0) return row.Caption();
  return column <= row.SubItems()->Count() ? row.SubItems()->Strings(column - 1) : missing;
}

int TTarnListView::CompareRows(TListItem* a, TListItem* b) const {
  const int c = sortColumn_;
  int k = c;
  int result = 0;
  // Ties fall back to column 0, then column 1, each compared once. Sort column 2 compares 2, 0, 1;
  // column 0 compares 0, 1; column 1 compares 1, 0. Descending negates the whole result.
  for (;;) {
    result = CompareText(ColumnText(*a, k), ColumnText(*b, k));
    if (result != 0) break;
    if (k == 0 && c != 1) k = 1;
    else if (k == c && c > 0) k = 0;
    else break;
  }
  return sortAscending_ ? result : -result;
}

void TTarnListView::SetSortOrder(int column, bool ascending) {
  // A changed order only marks the rows unordered; the caller must call SortRows.
  if (column == sortColumn_ && ascending == sortAscending_) return;
  sortColumn_ = column;
  sortAscending_ = ascending;
  ordered_ = false;
}

void TTarnListView::SortRows() {
  AlphaSort();
  ordered_ = true;
}

// Equal captions may have become neighbours; and a sort by another rule than CompareRows (a
// custom one) leaves the rows out of its order.
void TTarnListView::ItemsSorted() {
  ordered_ = false;
  freeOfDuplicates_ = cd_None;
}

bool TTarnListView::SameCaption(const TListItem& a, const TListItem& b) const {
  // Any other level, cd_None included, compares without case.
  if (checkDuplicate_ == cd_CheckCase) return a.Caption() == b.Caption();
  return SameText(a.Caption(), b.Caption());
}

void TTarnListView::RemoveDuplicates() {
  if (checkDuplicate_ == cd_None) return;
  // The flag stops ItemRemoving from clearing freeOfDuplicates_ during these deletions.
  removingDuplicates_ = true;
  // Only neighbours are compared, walking backwards so that deletions never shift rows still to be
  // visited. With case-insensitive checking, A, a, a, B becomes A, B.
  for (int i = Items()->Count() - 1; i >= 1; --i)
    if (SameCaption(*Items()->Item(i), *Items()->Item(i - 1))) Items()->Delete(i);
  removingDuplicates_ = false;
  freeOfDuplicates_ = checkDuplicate_;
}

// Only the new row can equal a neighbour: the others were free of duplicates before, and equal
// captions are transitive, so it equals at most one of them.
void TTarnListView::RemoveDuplicatesAround(int index) {
  if (checkDuplicate_ == cd_None) {
    freeOfDuplicates_ = cd_None;
    return;
  }
  // Enum order lets a case-insensitive pass cover a case-sensitive check, but a weaker earlier
  // pass forces a full one.
  if (freeOfDuplicates_ < checkDuplicate_) return RemoveDuplicates();
  removingDuplicates_ = true;
  TListItems& rows = *Items();
  // The row after is checked first, so deleting it keeps index valid. An equal row before the new
  // row makes the new row itself go.
  if (index + 1 < rows.Count() && SameCaption(*rows[index + 1], *rows[index])) rows.Delete(index + 1);
  if (index > 0 && SameCaption(*rows[index], *rows[index - 1])) rows.Delete(index);
  removingDuplicates_ = false;
  freeOfDuplicates_ = checkDuplicate_;
}

void TTarnListView::PadSubItems() {
  int most = 0;
  for (int i = 0; i < Items()->Count(); ++i) most = std::max(most, Items()->Item(i)->SubItems()->Count());
  for (int i = 0; i < Items()->Count(); ++i) {
    TStrings& subItems = *Items()->Item(i)->SubItems();
    while (subItems.Count() < most) subItems.Add("");
  }
}

int TTarnListView::CharWidth() {
  // The width of 'W' is measured again only on first use or after a font change.
  if (charWidth_ < 0 || !(measuredFont_ == *Font())) {
    measuredFont_.Assign(*Font());
    charWidth_ = TextWidthIn(*Font(), "W");
  }
  return charWidth_;
}

void TTarnListView::AutoSizeColumns() {
  const int w = CharWidth();
  for (int k = 0; k < Columns()->Count(); ++k) {
    size_t longest = Columns()->Items(k)->Caption().size();
    for (int i = 0; i < Items()->Count(); ++i) {
      const TListItem& row = *Items()->Item(i);
      if (k == 0 || k <= row.SubItems()->Count()) longest = std::max(longest, ColumnText(row, k).size());
    }
    // Width is the character count of the longest header or cell times the width of 'W': width 9
    // and 7 characters give 63.
    Columns()->Items(k)->SetWidth(w * static_cast<int>(longest));
  }
}

void TTarnListView::FitColumns() {
  const int w = CharWidth();
  for (int k = 0; k < Columns()->Count(); ++k) {
    TListColumn& column = *Columns()->Items(k);
    // Stored lengths replace a scan of the rows.
    int width = w * std::max(static_cast<int>(column.Caption().size()), lengths_.Longest(k));
    if (column.Width() != width) column.SetWidth(width);
  }
}

void TTarnListView::AddColumnsFor(int count) {
  // With 2 columns and 4 values, Data3 and Data4 are added.
  for (int number = Columns()->Count() + 1; number <= count; ++number) Columns()->Add()->SetCaption("Data" + IntToStr(number));
}

TListItem* TTarnListView::AppendRow(const std::vector<AnsiString>& values) {
  TListItem* row = Items()->Add();
  newRowAt_ = Items()->Count() - 1;
  // adding_ marks only this caption as the new row's for CaptionChanged, and it is cleared before
  // any rethrow. values must not be empty.
  adding_ = true;
  try {
    row->SetCaption(values[0]);
  } catch (...) {
    adding_ = false;
    throw;
  }
  adding_ = false;
  for (size_t i = 1; i < values.size(); ++i) row->SubItems()->Add(values[i]);
  return row;
}

void TTarnListView::CaptionChanged(TListItem* item) {
  // An edited caption leaves the stored lengths and order unreliable, so the next add goes over
  // all rows.
  if (!adding_) {
    known_ = false;
    return TListView::CaptionChanged(item);
  }
  if (Sorting()) PlaceNewRow(item);
}

// The rows before the new one are in order, so the new one goes after every row that does not
// sort after it: where a stable sort of all rows would put it.
void TTarnListView::PlaceNewRow(TListItem* item) {
  TListItems& rows = *Items();
  if (!ordered_) {
    SortRows();
    newRowAt_ = rows.IndexOf(item);
    return;
  }
  // high starts at the new last row, so the search covers only the older rows and finds the first
  // that sorts after the new one. With keys 1, 3, 5 and a new 3, the new row lands at index 2,
  // after the old 3.
  int low = 0, high = rows.Count() - 1;
  // Look-ups mostly come in key order: a row that sorts after the last one stays where it is.
  if (high > 0 && CompareRows(item, rows[high - 1]) >= 0) low = high;
  while (low < high) {
    int middle = low + (high - low) / 2;
    if (CompareRows(item, rows[middle]) < 0) high = middle;
    else low = middle + 1;
  }
  rows.Move(rows.Count() - 1, low);
  newRowAt_ = low;
}

bool TTarnListView::InOrderAt(int index) {
  TListItems& rows = *Items();
  if (index > 0 && CompareRows(rows[index], rows[index - 1]) < 0) return false;
  return index + 1 >= rows.Count() || CompareRows(rows[index + 1], rows[index]) >= 0;
}

void TTarnListView::CountRow(const TListItem& row, bool add) {
  const TStrings& subItems = *row.SubItems();
  if (add) lengths_.Add(0, row.Caption());
  else lengths_.Remove(0, row.Caption());
  for (int k = 0; k < subItems.Count(); ++k)
    if (add) lengths_.Add(k + 1, subItems.Strings(k));
    else lengths_.Remove(k + 1, subItems.Strings(k));
}

void TTarnListView::WndProc(TMessage& message) {
  if (message.Msg == WM_LBUTTONDOWN && Enabled()) {
    // If the view still lacks focus, the click is dropped.
    if (!Focused() && CanFocus()) SetFocus();
    if (!Focused()) return;
  }
  TListView::WndProc(message);
}

void TTarnListView::ItemRemoving(TListItem* item) {
  TListView::ItemRemoving(item);
  // A removal elsewhere can make equal captions neighbours: A, B, a losing B.
  if (!removingDuplicates_) freeOfDuplicates_ = cd_None;
  if (!KnowsRows()) {
    known_ = false;
    return;
  }
  // The texts must be the ones counted when the row was added.
  CountRow(*item, false);
  --knownCount_;
}

void TTarnListView::AddRowQuickly(const std::vector<AnsiString>& values) {
  const int subItemsBefore = knownCount_ == 0 ? 0 : subItemCount_;
  ++knownCount_;
  TListItem* row = AppendRow(values);
  const int subItems = static_cast<int>(values.size()) - 1;
  // A wider row pads every row, while a narrower row is padded itself. With 2 sub-items per row,
  // values of size 2 get one empty sub-item, and values of size 5 make every row 4 wide.
  if (subItems > subItemsBefore) {
    PadSubItems();
    subItemCount_ = subItems;
  } else {
    while (row->SubItems()->Count() < subItemsBefore) row->SubItems()->Add("");
    subItemCount_ = subItemsBefore;
  }
  CountRow(*row, true);
  // Order holds only while sorting is on and the row fits between its neighbours.
  ordered_ = Sorting() && ordered_ && InOrderAt(newRowAt_);
  RemoveDuplicatesAround(newRowAt_);
  if (columnsAutoSize_) FitColumns();
}

void TTarnListView::AddRowOverAll(const std::vector<AnsiString>& values) {
  // ordered_ is cleared first, so placing the row while sorting sorts all rows instead of
  // inserting.
  ordered_ = false;
  AppendRow(values);
  PadSubItems();
  RemoveDuplicates();
  if (columnsAutoSize_) AutoSizeColumns();
  LearnRows();
}

void TTarnListView::LearnRows() {
  TListItems& rows = *Items();
  lengths_.Clear();
  subItemCount_ = 0;
  ordered_ = Sorting();
  for (int i = 0; i < rows.Count(); ++i) {
    CountRow(*rows[i], true);
    subItemCount_ = std::max(subItemCount_, rows[i]->SubItems()->Count());
    if (i > 0 && ordered_ && CompareRows(rows[i], rows[i - 1]) < 0) ordered_ = false;
  }
  if (checkDuplicate_ == cd_None) freeOfDuplicates_ = cd_None;
  knownCount_ = rows.Count();
  known_ = true;
}

bool TTarnListView::AddRow(const std::vector<AnsiString>& values) {
  if (values.empty()) return false;
  try {
    AddColumnsFor(static_cast<int>(values.size()));
    if (KnowsRows()) AddRowQuickly(values);
    else AddRowOverAll(values);
    return true;
  } catch (const std::exception& e) {
    // The bookkeeping may be part-way updated, so the next add goes over all rows.
    known_ = false;
    Application->HandleException(this, e);
    return false;
  }
}

void TTarnListView::ClearRows() {
  Items()->Clear();
  lengths_.Clear();
  subItemCount_ = 0;
  knownCount_ = 0;
  known_ = true;
  ordered_ = true;
  // An empty list is ordered and duplicate-free at the strictest level, so later adds need no full
  // pass.
  freeOfDuplicates_ = cd_CaseInsensitive;
}
