/*
 * Implements the list view with its items, columns and icon options. Every change to an item's
 * caption, image or selection asks the view's Changing, which OnChanging may refuse, and is
 * reported through Change; both stay silent while SortBy runs. A caption change re-sorts a view
 * sorted by text. TListItems keeps the list order as plain pointers while store_ owns the items,
 * and each Delete first passes through ItemRemoving so the view's focused, anchor and editing
 * pointers are cleared before their item goes. Clicks and keys are mapped to items through
 * ItemRect's per-style layout and end in UserSelect, and caption editing collects typed characters
 * in editorText_ between BeginEditing and EndEditing.
 */
#include "platform/controls/ListView.h"

#include <algorithm>

#include "platform/classes/ClassDecl.h"
#include "platform/graphics/Fonts.h"

// The enum's names, given in the order of its values.
const TTypeInfo& TypeInfoOf(TViewStyle*) {
  static const TTypeInfo t = EnumTypeInfo("TViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"});
  return t;
}
const TTypeInfo& TypeInfoOf(TSortType*) {
  static const TTypeInfo t = EnumTypeInfo("TSortType", {"stNone", "stData", "stText", "stBoth"});
  return t;
}
const TTypeInfo& TypeInfoOf(TItemChange*) {
  static const TTypeInfo t = EnumTypeInfo("TItemChange", {"ctText", "ctImage", "ctState"});
  return t;
}
const TTypeInfo& TypeInfoOf(TIconArrangement*) {
  static const TTypeInfo t = EnumTypeInfo("TIconArrangement", {"iaTop", "iaLeft"});
  return t;
}

PAVANE_EVENT_TYPE(TLVCompareEvent)
PAVANE_EVENT_TYPE(TLVColumnClickEvent)
PAVANE_EVENT_TYPE(TLVEditingEvent)
PAVANE_EVENT_TYPE(TLVEditedEvent)
PAVANE_EVENT_TYPE(TLVChangeEvent)
PAVANE_EVENT_TYPE(TLVChangingEvent)
PAVANE_EVENT_TYPE(TLVSelectItemEvent)

TListItem::TListItem(TListItems& owner) : owner_(owner), subItems_(std::make_unique<TStrings>()) {}

void TListItem::SetCaption(const AnsiString& caption) {
  // An unchanged caption fires nothing, and OnChanging may refuse the change before anything is
  // stored.
  if (caption == caption_) return;
  TListView& view = ListView();
  if (!view.Changing(this, ctText)) return;
  caption_ = caption;
  view.Change(this, ctText);
  // After this call a text-sorted view has re-sorted, so the item's Index may differ.
  view.CaptionChanged(this);
}

void TListItem::SetImageIndex(int index) {
  // Image changes ask and report like caption changes, but never re-sort.
  if (index == imageIndex_ || !ListView().Changing(this, ctImage)) return;
  imageIndex_ = index;
  ListView().Change(this, ctImage);
}

void TListItem::SetSelected(bool selected) {
  if (selected == selected_) return;
  TListView& view = ListView();
  // Without MultiSelect the other selected items are deselected first, each with its own events,
  // before this item's change is asked for.
  if (selected && !view.multiSelect_)
    for (TListItem* other : owner_.items_)
      if (other != this && other->selected_) other->SetSelected(false);
  if (!view.Changing(this, ctState)) return;
  selected_ = selected;
  view.Change(this, ctState);
  // OnSelectItem follows OnChange, for selecting and deselecting alike.
  view.OnSelectItem(&view, this, selected);
}

bool TListItem::Focused() const { return ListView().focused_ == this; }

// Focus is only a pointer in the view and fires no events; clearing it takes effect only on the
// focused item.
void TListItem::SetFocused(bool focused) {
  if (focused) ListView().focused_ = this;
  else if (Focused()) ListView().focused_ = nullptr;
}

// A linear search of the list order.
int TListItem::Index() const { return owner_.IndexOf(this); }

TListView& TListItem::ListView() const { return owner_.view_; }

bool TListItem::EditCaption() { return ListView().BeginEditing(this); }

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  // Out-of-range places are clamped: -3 inserts first, and anything past Count appends.
  index = std::clamp(index, 0, Count());
  auto item = std::make_unique<TListItem>(*this);
  // The new item goes at the end of the store, whatever its place in the list; no change events
  // fire.
  item->slot_ = store_.size();
  items_.insert(items_.begin() + index, item.get());
  store_.push_back(std::move(item));
  return items_[static_cast<size_t>(index)];
}

void TListItems::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  TListItem* item = Item(index);
  // The view drops its pointers to the item before the item is destroyed.
  view_.ItemRemoving(item);
  items_.erase(items_.begin() + index);
  // The last of the store takes the freed slot.
  const size_t slot = item->slot_;
  // With store [A, B, C], deleting A swaps it with C, gives C slot 0 and destroys A, so the store
  // has no holes and no other slot changes. A last item swaps with itself, and item dangles after
  // pop_back.
  std::swap(store_[slot], store_.back());
  store_[slot]->slot_ = slot;
  store_.pop_back();
}

// Skips ItemRemoving and every event; the destructor clears the view's pointers before calling it.
void TListItems::Discard() {
  items_.clear();
  store_.clear();
}

// Deletes from the end, so each step removes the last pointer and each item still passes through
// ItemRemoving.
void TListItems::Clear() {
  while (Count() > 0) Delete(Count() - 1);
}

void TListItems::Move(int from, int to) {
  // Out-of-range positions and from == to do nothing, and no events fire.
  if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
  auto at = items_.begin();
  TListItem* moving = at[from];
  // For [A, B, C, D], from 1 to 3 shifts C and D left and puts B at 3, giving [A, C, D, B]; from 3
  // to 1 shifts B and C right, giving [A, D, B, C].
  if (from < to) std::copy(at + from + 1, at + to + 1, at + from);
  else std::copy_backward(at + to, at + from, at + from + 1);
  at[to] = moving;
}

int TListItems::IndexOf(const TListItem* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return static_cast<int>(i);
  return -1;
}

const TClassInfo& TListColumn::StaticClass() {
  static const TClassInfo info = DescribeClass<TListColumn>(
      "TListColumn", {Prop("Caption", &TListColumn::Caption, &TListColumn::SetCaption),
                      Prop("Width", &TListColumn::Width, &TListColumn::SetWidth),
                      Prop("Alignment", &TListColumn::Alignment, &TListColumn::SetAlignment)});
  return info;
}

void TListColumn::Assign(const TPersistent& source) {
  // The fields are copied directly, so no Changed notification is sent; any other source goes to
  // the base class.
  if (auto* c = dynamic_cast<const TListColumn*>(&source)) {
    caption_ = c->caption_;
    width_ = c->width_;
    alignment_ = c->alignment_;
    return;
  }
  TCollectionItem::Assign(source);
}

const TClassInfo& TListColumns::StaticClass() {
  static const TClassInfo info = DescribeClass<TListColumns>("TListColumns");
  return info;
}

const TClassInfo& TIconOptions::StaticClass() {
  static const TClassInfo info = DescribeClass<TIconOptions>(
      "TIconOptions", {Prop("Arrangement", &TIconOptions::Arrangement, &TIconOptions::SetArrangement),
                       Prop("AutoArrange", &TIconOptions::AutoArrange, &TIconOptions::SetAutoArrange),
                       Prop("WrapText", &TIconOptions::WrapText, &TIconOptions::SetWrapText)});
  return info;
}

void TIconOptions::Assign(const TPersistent& source) {
  // Copies the three options from another TIconOptions; any other source goes to the base class.
  if (auto* o = dynamic_cast<const TIconOptions*>(&source)) {
    arrangement_ = o->arrangement_;
    autoArrange_ = o->autoArrange_;
    wrapText_ = o->wrapText_;
    return;
  }
  TPersistent::Assign(source);
}

const TClassInfo& TListView::StaticClass() {
  static const TClassInfo info = DescribeClass<TListView>(
      "TListView", {Prop("Columns", &TListView::Columns, &TListView::SetColumns),
                    Prop("IconOptions", &TListView::IconOptions, &TListView::SetIconOptions),
                    Prop("LargeImages", &TListView::LargeImages, &TListView::SetLargeImages),
                    Prop("SmallImages", &TListView::SmallImages, &TListView::SetSmallImages),
                    Prop("ViewStyle", &TListView::ViewStyle, &TListView::SetViewStyle),
                    Prop("MultiSelect", &TListView::MultiSelect, &TListView::SetMultiSelect),
                    Prop("RowSelect", &TListView::RowSelect, &TListView::SetRowSelect),
                    Prop("ReadOnly", &TListView::ReadOnly, &TListView::SetReadOnly),
                    Prop("ColumnClick", &TListView::ColumnClick, &TListView::SetColumnClick),
                    Prop("HideSelection", &TListView::HideSelection, &TListView::SetHideSelection),
                    Prop("GridLines", &TListView::GridLines, &TListView::SetGridLines),
                    Prop("ShowColumnHeaders", &TListView::ShowColumnHeaders, &TListView::SetShowColumnHeaders),
                    Prop("SortType", &TListView::SortType, &TListView::SetSortType),
                    Prop("OnCompare", &TListView::OnCompare), Prop("OnColumnClick", &TListView::OnColumnClick),
                    Prop("OnEditing", &TListView::OnEditing), Prop("OnEdited", &TListView::OnEdited),
                    Prop("OnChange", &TListView::OnChange), Prop("OnChanging", &TListView::OnChanging),
                    Prop("OnSelectItem", &TListView::OnSelectItem)});
  return info;
}

TListView::TListView(TComponent* owner)
    : TWinControl(owner),
      items_(std::make_unique<TListItems>(*this)),
      columns_(std::make_unique<TListColumns>()),
      iconOptions_(std::make_unique<TIconOptions>()) {
  SetBounds(0, 0, 250, 150);
  SetTabStop(true);
  setCaptionFromName_ = false;
}

TListView::~TListView() {
  // Items go without change events.
  editing_ = focused_ = anchor_ = nullptr;
  items_->Discard();
}

void TListView::SetLargeImages(TImageList* images) {
  largeImages_ = images;
  // FreeNotification makes the image list call Notification when it is freed, which clears this
  // pointer.
  if (images) images->FreeNotification(this);
}

void TListView::SetSmallImages(TImageList* images) {
  smallImages_ = images;
  if (images) images->FreeNotification(this);
}

void TListView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  // Both are checked, since one image list can serve as both.
  if (component == largeImages_) largeImages_ = nullptr;
  if (component == smallImages_) smallImages_ = nullptr;
}

void TListView::SetColumns(TListColumns* columns) {
  if (columns) columns_->Assign(*columns);
}

void TListView::SetIconOptions(TIconOptions* options) {
  if (options) iconOptions_->Assign(*options);
}

void TListView::SetMultiSelect(bool multi) {
  multiSelect_ = multi;
  // Turning MultiSelect off keeps the first selected item in list order and deselects the rest,
  // each with events.
  if (multi) return;
  bool first = true;
  for (auto& item : items_->items_)
    if (item->selected_) {
      if (!first) item->SetSelected(false);
      first = false;
    }
}

void TListView::SetSortType(TSortType sortType) {
  sortType_ = sortType;
  // stData only records the type, and while loading no sort happens here.
  if ((sortType == stText || sortType == stBoth) && !IsLoading()) AlphaSort();
}

bool TListView::Changing(TListItem* item, TItemChange change) {
  bool allow = true;
  // While SortBy runs, OnChanging is not asked, so every change is allowed.
  if (!sorting_) OnChanging(this, item, change, allow);
  return allow;
}

void TListView::Change(TListItem* item, TItemChange change) {
  if (!sorting_) OnChange(this, item, change);
}

void TListView::ItemRemoving(TListItem* item) {
  // Each pointer naming the leaving item is cleared, so none points at it after Delete destroys
  // it.
  if (editing_ == item) editing_ = nullptr;
  if (focused_ == item) focused_ = nullptr;
  if (anchor_ == item) anchor_ = nullptr;
}

void TListView::SortBy(const std::function<int(TListItem*, TListItem*)>& compare) {
  // The flag stops a re-entrant sort, such as one started through CaptionChanged by a caption set
  // from OnCompare, and it silences Changing and Change meanwhile.
  if (sorting_) return;
  sorting_ = true;
  // Only the pointer order changes; the store and every slot_ stay as they were. A negative
  // compare result puts a first.
  std::stable_sort(items_->items_.begin(), items_->items_.end(),
                   [&](TListItem* a, TListItem* b) { return compare(a, b) < 0; });
  sorting_ = false;
  ItemsSorted();
}

int TListView::CompareItems(TListItem* a, TListItem* b) {
  if (!OnCompare) return CompareText(a->Caption(), b->Caption());
  int result = 0;
  // The data argument is 0. A handler that leaves result alone makes the two items equal, so they
  // keep their order.
  OnCompare(this, a, b, 0, result);
  return result;
}

void TListView::CaptionChanged(TListItem*) {
  if (sortType_ == stText || sortType_ == stBoth) AlphaSort();
}

bool TListView::AlphaSort() {
  SortBy([this](TListItem* a, TListItem* b) { return CompareItems(a, b); });
  return true;
}

bool TListView::CustomSort(TCompareFunction compare, int data) {
  // A null function sorts as AlphaSort does; data is passed to every call of compare.
  if (!compare) return AlphaSort();
  SortBy([compare, data](TListItem* a, TListItem* b) { return compare(a, b, data); });
  return true;
}

TListItem* TListView::Selected() const {
  for (const auto& item : items_->items_)
    if (item->selected_) return item;
  return nullptr;
}

void TListView::SetSelected(TListItem* item) {
  // The old selection is cleared first, with its events. The new item is also focused, while the
  // anchor stays.
  ClearSelection();
  if (item) {
    item->SetSelected(true);
    focused_ = item;
  }
}

int TListView::SelCount() const {
  return static_cast<int>(std::count_if(items_->items_.begin(), items_->items_.end(),
                                        [](const auto& item) { return item->selected_; }));
}

void TListView::ClearSelection() {
  for (auto& item : items_->items_)
    if (item->selected_) item->SetSelected(false);
}

int TListView::ItemsPerLine() const {
  switch (viewStyle_) {
    // Icons fill rows, so a line is the icons across: a width of 250 gives 3. The list view fills
    // columns, so a line is the rows down: a height of 150 gives 8. Each is at least 1.
    case vsIcon: return std::max(Width() / IconCellWidth, 1);
    case vsSmallIcon: return std::max(Width() / SmallIconCellWidth, 1);
    case vsList: return std::max(Height() / RowHeight, 1);
    case vsReport: return 1;
  }
  return 1;
}

TItemPlace TListView::ItemRect(int index) const {
  // An index outside the items gives an empty place, which contains no point.
  if (index < 0 || index >= items_->Count()) return {};
  int perLine = ItemsPerLine();
  switch (viewStyle_) {
    case vsIcon:
      // Index 4 with 3 per row is in column 1, row 1, so left 75 and top 70.
      return {index % perLine * IconCellWidth, index / perLine * IconCellHeight, IconCellWidth, IconCellHeight};
    case vsSmallIcon:
      return {index % perLine * SmallIconCellWidth, index / perLine * RowHeight, SmallIconCellWidth, RowHeight};
    case vsList:
      // The list view runs down, then across: index 9 with 8 per column is in column 1, row 1, at
      // left 120 and top 17.
      return {index / perLine * ListColumnWidth, index % perLine * RowHeight, ListColumnWidth, RowHeight};
    case vsReport: {
      // Rows start under the header when it is shown, so item 2 has top 17 + 34 = 51.
      int top = (showColumnHeaders_ ? HeaderHeight : 0) + index * RowHeight;
      int width = 0;
      for (int c = 0; c < columns_->Count(); ++c) width += columns_->Items(c)->Width();
      // Without RowSelect only the first column's cell belongs to the item.
      int itemWidth = rowSelect_ || columns_->Count() == 0 ? std::max(width, Width()) : columns_->Items(0)->Width();
      return {0, top, itemWidth, RowHeight};
    }
  }
  return {};
}

TListItem* TListView::GetItemAt(int x, int y) const {
  // Returns the first item whose place contains the point, or nullptr for empty space.
  for (int i = 0; i < items_->Count(); ++i)
    if (ItemRect(i).Contains(x, y)) return items_->Item(i);
  return nullptr;
}

void TListView::FitColumnToTexts(int column) {
  // The cell's margins on both sides of the text.
  constexpr int kMargins = 12;
  int widest = 0;
  // Column 0 holds the captions and column n the sub-item n - 1, and rows with fewer sub-items are
  // skipped. With no items the width becomes kMargins.
  for (int i = 0; i < items_->Count(); ++i) {
    const TListItem& row = *items_->Item(i);
    if (column == 0) widest = std::max(widest, TextWidthIn(*Font(), row.Caption()));
    else if (column <= row.SubItems()->Count())
      widest = std::max(widest, TextWidthIn(*Font(), row.SubItems()->Strings(column - 1)));
  }
  // A widest text of 88 pixels makes the column 100 wide.
  columns_->Items(column)->SetWidth(widest + kMargins);
}

int TListView::ColumnAt(int x) const {
  int left = 0;
  // Columns lie side by side from x 0; a point left of 0 or past the last column gives -1.
  for (int c = 0; c < columns_->Count(); ++c) {
    int width = columns_->Items(c)->Width();
    if (x >= left && x < left + width) return c;
    left += width;
  }
  return -1;
}

bool TListView::BeginEditing(TListItem* item) {
  if (!item || readOnly_) return false;
  // An edit in progress is accepted before the new one starts. OnEditing may refuse, and the
  // buffer starts as the current caption.
  if (editing_) EndEditing(true);
  bool allow = true;
  OnEditing(this, item, allow);
  if (!allow) return false;
  editing_ = item;
  editorText_ = item->Caption();
  return true;
}

void TListView::EndEditing(bool accept) {
  TListItem* item = editing_;
  // editing_ is cleared before OnEdited and SetCaption run, so the view is no longer editing while
  // they do.
  editing_ = nullptr;
  if (!item || !accept) return;
  AnsiString text = editorText_;
  OnEdited(this, item, text);
  // The caption still goes through SetCaption, so an unchanged text fires nothing and OnChanging
  // may refuse it.
  item->SetCaption(text);
}

void TListView::UserSelect(TListItem* item, TShiftState shift) {
  // A click on empty space clears the selection unless Ctrl is held, and focus stays where it was.
  if (!item) {
    if (!shift.Contains(ssCtrl)) ClearSelection();
    return;
  }
  // Shift selects every item between the anchor and this one by list index and deselects the rest,
  // and the anchor stays. SetSelected fires events only for items whose state changes. Without
  // MultiSelect, Shift and Ctrl act like a plain click.
  if (multiSelect_ && shift.Contains(ssShift) && anchor_) {
    int from = std::min(anchor_->Index(), item->Index());
    int to = std::max(anchor_->Index(), item->Index());
    for (int i = 0; i < items_->Count(); ++i) items_->Item(i)->SetSelected(i >= from && i <= to);
  } else if (multiSelect_ && shift.Contains(ssCtrl)) {
    item->SetSelected(!item->Selected());
    anchor_ = item;
  } else {
    for (auto& other : items_->items_)
      if (other != item && other->selected_) other->SetSelected(false);
    item->SetSelected(true);
    anchor_ = item;
  }
  // Focus follows every item chosen, including one that a Ctrl toggle just deselected.
  focused_ = item;
}

void TListView::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  if (key == 0) return;
  if (editing_) {
    // While editing, Return accepts and Escape cancels, and Left, Right, Home and End are
    // consumed. Every other key returns without moving the selection and without being consumed.
    if (key == VK_RETURN || key == VK_ESCAPE) EndEditing(key == VK_RETURN);
    else if (key != VK_LEFT && key != VK_RIGHT && key != VK_HOME && key != VK_END) return;
    key = 0;
    return;
  }
  int count = items_->Count();
  int at = focused_ ? focused_->Index() : -1;
  int next = -2;
  // Icons lie in rows, so Up and Down jump a whole row. In the list view Left and Right jump a
  // column, and in report view they do not move.
  bool acrossLines = viewStyle_ == vsIcon || viewStyle_ == vsSmallIcon;
  int line = ItemsPerLine();
  switch (key) {
    case VK_F2:
      if (focused_) BeginEditing(focused_);
      key = 0;
      return;
    case VK_DOWN: next = at + (acrossLines ? line : 1); break;
    case VK_UP: next = at - (acrossLines ? line : 1); break;
    case VK_RIGHT: next = at + (viewStyle_ == vsList ? line : acrossLines ? 1 : 0); break;
    case VK_LEFT: next = at - (viewStyle_ == vsList ? line : acrossLines ? 1 : 0); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    default: return;
  }
  key = 0;
  // The key is consumed even when there are no items.
  if (count == 0) return;
  // With no focused item, every movement key picks item 0; otherwise the target is clamped, so
  // Down in the last row lands on the last item. With 3 icons per row, Down from item 1 goes to
  // item 4.
  next = std::clamp(at < 0 ? 0 : next, 0, count - 1);
  // Only Shift is passed on, so Ctrl with a key selects like a plain move.
  UserSelect(items_->Item(next), shift.Contains(ssShift) ? TShiftState{ssShift} : TShiftState{});
}

void TListView::KeyPress(char& key) {
  TWinControl::KeyPress(key);
  // Characters reach the buffer only while editing, and then every character is consumed; control
  // characters other than backspace are dropped.
  if (key == 0 || !editing_) return;
  if (key == '\b') {
    if (!editorText_.empty()) editorText_.pop_back();
  } else if (static_cast<unsigned char>(key) >= ' ') {
    editorText_ += key;
  }
  key = 0;
}

void TListView::DoExit() {
  // Losing focus accepts the edit.
  if (editing_) EndEditing(true);
  TWinControl::DoExit();
}

void TListView::WndProc(TMessage& message) {
  if (message.Msg == WM_LBUTTONDOWN && Enabled()) {
    auto x = static_cast<std::int16_t>(message.LParam & 0xFFFF);
    auto y = static_cast<std::int16_t>((message.LParam >> 16) & 0xFFFF);
    auto shift = TShiftState::FromBits(static_cast<std::uint32_t>(message.WParam));
    // An edit in progress is accepted before the click is handled, whatever was clicked.
    if (editing_) EndEditing(true);
    TWinControl::WndProc(message);
    // In report view a click on the header never changes the selection, and OnColumnClick fires
    // only with ColumnClick on and a column under x.
    if (viewStyle_ == vsReport && showColumnHeaders_ && y < HeaderHeight) {
      int column = ColumnAt(x);
      if (columnClick_ && column >= 0) OnColumnClick(this, columns_->Items(column));
      return;
    }
    TListItem* item = GetItemAt(x, y);
    // A click on the item that alone was selected and focused edits its caption.
    bool edit = item && shift.Empty() && item == focused_ && item->Selected() && SelCount() == 1;
    // edit is decided before UserSelect changes the selection and the focus.
    UserSelect(item, shift);
    if (edit) BeginEditing(item);
    return;
  }
  // Every other message goes to the base handler unchanged.
  TWinControl::WndProc(message);
}
