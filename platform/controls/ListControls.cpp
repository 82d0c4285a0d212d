/*
 * Implements the combo box and the list box, each over an item list it owns whose OnChange calls
 * ItemsChanged. ItemsChanged re-sorts the list when Sorted is on and brings the index, text,
 * selection flags and top row back in range. Keys and clicks reach both controls through KeyDown,
 * KeyPress and WndProc. They share the index arithmetic of MoveIndex and end in Select or
 * UserSelect, which fire OnChange or OnClick for a user's choice. An ItemIndex set while loading
 * is held until Loaded, when the items are there to check it against.
 */
#include "platform/controls/ListControls.h"

#include <algorithm>

#include "platform/classes/ClassDecl.h"

// The enum's names, given in the order of its values.
const TTypeInfo& TypeInfoOf(TComboBoxStyle*) {
  static const TTypeInfo t = EnumTypeInfo(
      "TComboBoxStyle", {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"});
  return t;
}
const TTypeInfo& TypeInfoOf(TListBoxStyle*) {
  static const TTypeInfo t = EnumTypeInfo("TListBoxStyle", {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"});
  return t;
}

namespace {

// Sorts without letter case; a list already in order is left alone, so no change is reported.
void SortStrings(TStrings& items) {
  // The lines are copied out so the order check and the stable sort run on a plain vector; lines
  // equal without case keep their relative order.
  std::vector<AnsiString> lines;
  for (int i = 0; i < items.Count(); ++i) lines.push_back(items[i]);
  auto less = [](const AnsiString& a, const AnsiString& b) { return CompareText(a, b) < 0; };
  if (std::is_sorted(lines.begin(), lines.end(), less)) return;
  std::stable_sort(lines.begin(), lines.end(), less);
  TStringList sorted;
  for (const AnsiString& line : lines) sorted.Add(line);
  items.TStringList::Assign(sorted);
}

// The item after index that starts with the character (without letter case), -1 for none.
int NextStartingWith(const TStrings& items, int index, char c) {
  int count = items.Count();
  // Starts one past index and wraps, so the item at index is checked last: with 4 items and index
  // 2 the order is 3, 0, 1, 2, and index -1 starts at 0. With no items the loop never runs, so
  // there is no modulo by zero.
  for (int step = 1; step <= count; ++step) {
    int i = (index + step + count) % count;
    if (!items[i].empty() && CompareText(items[i].substr(0, 1), AnsiString(1, c)) == 0) return i;
  }
  return -1;
}

// The item an arrow or paging key moves to from index.
int MoveIndex(WORD key, int index, int count, int page) {
  // -1 means there is no item to move to and -2 a key this function does not handle; both callers
  // do nothing with either.
  if (count == 0) return -1;
  switch (key) {
    // From no selection (-1), both Down and Up land on item 0.
    case VK_DOWN:
    case VK_RIGHT: return std::min(index + 1, count - 1);
    case VK_UP:
    case VK_LEFT: return std::max(index - 1, 0);
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    // Paging from -1 counts from 0; with 10 items, index 7 and a page of 5, VK_NEXT gives min(12,
    // 9) = 9 and VK_PRIOR gives max(2, 0) = 2.
    case VK_NEXT: return std::min(std::max(index, 0) + page, count - 1);
    case VK_PRIOR: return std::max(index - page, 0);
    default: return -2;
  }
}

}  // namespace

const TClassInfo& TComboBox::StaticClass() {
  static const TClassInfo info = DescribeClass<TComboBox>(
      "TComboBox", {Prop("Style", &TComboBox::Style, &TComboBox::SetStyle),
                    Prop("Items", &TComboBox::Items, &TComboBox::SetItems),
                    Prop("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex),
                    Prop("Text", &TComboBox::Text, &TComboBox::SetText),
                    Prop("Sorted", &TComboBox::Sorted, &TComboBox::SetSorted),
                    Prop("DropDownCount", &TComboBox::DropDownCount, &TComboBox::SetDropDownCount),
                    Prop("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight),
                    Prop("MaxLength", &TComboBox::MaxLength, &TComboBox::SetMaxLength),
                    Prop("ImeName", &TComboBox::ImeName, &TComboBox::SetImeName),
                    Prop("OnChange", &TComboBox::OnChange), Prop("OnDropDown", &TComboBox::OnDropDown)});
  return info;
}

// The control owns its item list, and every change to the list calls back into ItemsChanged.
TComboBox::TComboBox(TComponent* owner) : TWinControl(owner), itemsList_(std::make_unique<TStrings>()) {
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  setCaptionFromName_ = false;
  itemsList_->OnChange = [this] { ItemsChanged(); };
}

void TComboBox::SetItems(TStrings* items) {
  // Copies the contents into the owned list, so the caller keeps its own; a null list is ignored.
  if (items) itemsList_->Assign(*items);
}

void TComboBox::ItemsChanged() {
  // The index keeps its number through a sort, so afterwards it may name a different string, which
  // a drop-down list then shows. An index past the new end becomes -1 without clearing the text.
  if (sorted_) SortStrings(*itemsList_);
  if (itemIndex_ >= itemsList_->Count()) itemIndex_ = -1;
  else if (itemIndex_ >= 0 && !Editable()) TControl::SetText(itemsList_->Strings(itemIndex_));
}

void TComboBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  // Turning sorting off keeps the current order.
  if (sorted) SortStrings(*itemsList_);
}

void TComboBox::SetItemIndex(int index) {
  // While loading, the range check below could run before the items are there, so the index waits
  // for Loaded.
  if (IsLoading()) {
    loadedItemIndex_ = index;
    return;
  }
  // Any index outside -1..Count-1 clears both the selection and the text; no OnChange fires here.
  if (index < -1 || index >= itemsList_->Count()) index = -1;
  itemIndex_ = index;
  TControl::SetText(index >= 0 ? itemsList_->Strings(index) : AnsiString());
}

void TComboBox::Loaded() {
  TWinControl::Loaded();
  // Only an index of 0 or more is applied.
  if (loadedItemIndex_ >= 0) SetItemIndex(loadedItemIndex_);
}

void TComboBox::SetText(const AnsiString& text) {
  int found = itemsList_->IndexOf(text);
  // A non-editable combo takes text only when it names an item. Empty text clears the selection,
  // and any other text is ignored.
  if (!Editable()) {
    // A drop-down list shows only its items' texts.
    if (found >= 0 || text.empty()) SetItemIndex(found);
    return;
  }
  // An editable combo takes any text; the index becomes the matching item's, or -1.
  itemIndex_ = found;
  TControl::SetText(text);
}

void TComboBox::SetDroppedDown(bool dropped) {
  // A simple combo has no list to drop; OnDropDown fires only on opening.
  if (dropped == droppedDown_ || style_ == csSimple) return;
  droppedDown_ = dropped;
  if (dropped) OnDropDown(this);
}

void TComboBox::Select(int index) {
  // Negative indexes from MoveIndex or NextStartingWith do nothing, and so does the current index,
  // so OnChange fires only on a real change.
  if (index < 0 || index == itemIndex_) return;
  SetItemIndex(index);
  OnChange(this);
}

void TComboBox::KeyDown(WORD& key, TShiftState shift) {
  // The base gets the key first; a key it set to 0 is already handled.
  TWinControl::KeyDown(key, shift);
  if (key == 0) return;
  if ((key == VK_DOWN && shift.Contains(ssAlt)) || key == VK_F4) {
    SetDroppedDown(!droppedDown_);
  } else if (droppedDown_ && (key == VK_RETURN || key == VK_ESCAPE)) {
    SetDroppedDown(false);
  } else if (key == VK_UP || key == VK_DOWN || ((key == VK_HOME || key == VK_END) && !Editable())) {
    Select(MoveIndex(key, itemIndex_, itemsList_->Count(), dropDownCount_));
  } else {
    return;
  }
  // Only the keys acted on are consumed.
  key = 0;
}

void TComboBox::KeyPress(char& key) {
  TWinControl::KeyPress(key);
  // Control characters other than backspace are ignored.
  if (key == 0 || (static_cast<unsigned char>(key) < ' ' && key != '\b')) return;
  if (!Editable()) {
    // Typing in a drop-down list jumps to the next item starting with that character, wrapping
    // around.
    Select(NextStartingWith(*itemsList_, itemIndex_, key));
    return;
  }
  AnsiString text = Text();
  if (key == '\b') {
    if (!text.empty()) text.pop_back();
  } else if (maxLength_ == 0 || static_cast<int>(text.size()) < maxLength_) {
    // MaxLength 0 means no limit; at the limit the character is dropped.
    text += key;
  }
  // Backspace on empty text, or a character over the limit, leaves the text as it was and fires
  // nothing.
  if (text == Text()) return;
  // Typed text detaches the index, even when the text equals an item.
  itemIndex_ = -1;
  TControl::SetText(text);
  OnChange(this);
}

// The click's x is the low word of LParam, read as a signed 16-bit value; the arrow is the
// rightmost ArrowWidth pixels.
void TComboBox::WndProc(TMessage& message) {
  // A click on a drop-down list, or on the arrow of a drop-down combo, opens or closes the list.
  if (message.Msg == WM_LBUTTONDOWN && Enabled() && style_ != csSimple &&
      (!Editable() || static_cast<std::int16_t>(message.LParam & 0xFFFF) >= Width() - ArrowWidth))
    SetDroppedDown(!droppedDown_);
  // The base handler runs for every message, the toggling click included.
  TWinControl::WndProc(message);
}

const TClassInfo& TListBox::StaticClass() {
  static const TClassInfo info = DescribeClass<TListBox>(
      "TListBox", {Prop("Style", &TListBox::Style, &TListBox::SetStyle), Prop("Items", &TListBox::Items, &TListBox::SetItems),
                   Prop("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex),
                   Prop("MultiSelect", &TListBox::MultiSelect, &TListBox::SetMultiSelect),
                   Prop("ExtendedSelect", &TListBox::ExtendedSelect, &TListBox::SetExtendedSelect),
                   Prop("Sorted", &TListBox::Sorted, &TListBox::SetSorted),
                   Prop("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight),
                   Prop("ImeName", &TListBox::ImeName, &TListBox::SetImeName)});
  return info;
}

// Wired like the combo box, with a larger default size.
TListBox::TListBox(TComponent* owner) : TWinControl(owner), itemsList_(std::make_unique<TStrings>()) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
  setCaptionFromName_ = false;
  itemsList_->OnChange = [this] { ItemsChanged(); };
}

void TListBox::SetItems(TStrings* items) {
  if (items) itemsList_->Assign(*items);
}

void TListBox::ItemsChanged() {
  if (sorted_) SortStrings(*itemsList_);
  // A change of the items drops every multiple selection. The flags are rebuilt at the new count,
  // and only the current index, if still in range, is marked again.
  selected_.assign(static_cast<size_t>(itemsList_->Count()), false);
  if (itemIndex_ >= itemsList_->Count()) itemIndex_ = -1;
  if (itemIndex_ >= 0) selected_[static_cast<size_t>(itemIndex_)] = true;
  // The top row stays within the items, or 0 when there are none.
  topIndex_ = std::clamp(topIndex_, 0, std::max(itemsList_->Count() - 1, 0));
}

void TListBox::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted) SortStrings(*itemsList_);
}

void TListBox::SetMultiSelect(bool multi) {
  multiSelect_ = multi;
  // multiSelect_ is set first, so SetItemIndex clears every flag except the current item's.
  if (!multi) SetItemIndex(itemIndex_);
}

void TListBox::SetItemIndex(int index) {
  if (IsLoading()) {
    loadedItemIndex_ = index;
    return;
  }
  if (index < -1 || index >= itemsList_->Count()) index = -1;
  itemIndex_ = index;
  // The anchor is where a later Shift range starts.
  anchor_ = index;
  // With MultiSelect the other selections stay, and this item is added to them.
  if (!multiSelect_) std::fill(selected_.begin(), selected_.end(), false);
  if (index >= 0) selected_[static_cast<size_t>(index)] = true;
  ScrollIntoView();
}

void TListBox::Loaded() {
  TWinControl::Loaded();
  if (loadedItemIndex_ >= 0) SetItemIndex(loadedItemIndex_);
}

bool TListBox::Selected(int index) const {
  return index >= 0 && index < static_cast<int>(selected_.size()) && selected_[static_cast<size_t>(index)];
}

void TListBox::SetSelected(int index, bool selected) {
  if (index < 0 || index >= static_cast<int>(selected_.size())) return;
  // Without MultiSelect this maps onto the index. Selecting makes the item current, deselecting
  // the current item sets -1, and deselecting any other item keeps the current one.
  if (!multiSelect_) return SetItemIndex(selected ? index : (index == itemIndex_ ? -1 : itemIndex_));
  // With MultiSelect only the flag changes; the index, the anchor and OnClick are untouched.
  selected_[static_cast<size_t>(index)] = selected;
}

int TListBox::SelCount() const {
  // -1 without MultiSelect.
  return multiSelect_ ? static_cast<int>(std::count(selected_.begin(), selected_.end(), true)) : -1;
}

void TListBox::SetTopIndex(int index) { topIndex_ = std::clamp(index, 0, std::max(itemsList_->Count() - 1, 0)); }

void TListBox::ScrollIntoView() {
  // visible is the number of whole rows, at least 1: a height of 97 with rows of 13 gives 7, and
  // item 10 under a top of 0 moves the top to 10 - 7 + 1 = 4.
  int visible = std::max(Height() / itemHeight_, 1);
  if (itemIndex_ < 0) return;
  if (itemIndex_ < topIndex_) topIndex_ = itemIndex_;
  else if (itemIndex_ >= topIndex_ + visible) topIndex_ = itemIndex_ - visible + 1;
}

int TListBox::ItemAtPos(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
  // With a top of 3 and rows of 13, y = 30 falls in row 2, so item 5; a point below the last item
  // gives -1.
  int index = topIndex_ + y / itemHeight_;
  return index < itemsList_->Count() ? index : -1;
}

void TListBox::UserSelect(int index, TShiftState shift) {
  if (index < 0) return;
  // A Shift range replaces the selection with every item between the anchor and index. The anchor
  // stays, so further Shift clicks grow or shrink the same range.
  if (multiSelect_ && extendedSelect_ && shift.Contains(ssShift) && anchor_ >= 0) {
    std::fill(selected_.begin(), selected_.end(), false);
    for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) selected_[static_cast<size_t>(i)] = true;
    itemIndex_ = index;
  } else if (multiSelect_ && (shift.Contains(ssCtrl) || !extendedSelect_)) {
    // Ctrl toggles one item and moves the anchor; without ExtendedSelect every click toggles this
    // way.
    selected_[static_cast<size_t>(index)] = !selected_[static_cast<size_t>(index)];
    itemIndex_ = anchor_ = index;
  } else {
    // A plain click selects the item alone, and SetItemIndex also moves the anchor.
    std::fill(selected_.begin(), selected_.end(), false);
    SetItemIndex(index);
  }
  ScrollIntoView();
  // OnClick fires for every click on an item, including one that was already selected.
  OnClick(this);
}

void TListBox::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  // A page is one row less than the visible rows, at least 1: a height of 97 with rows of 13 gives
  // 6.
  int page = std::max(Height() / itemHeight_ - 1, 1);
  int next = MoveIndex(key, itemIndex_, itemsList_->Count(), page);
  // Keys MoveIndex does not handle, including a key already set to 0, pass on untouched.
  if (next == -2) return;
  key = 0;
  // Moves go through UserSelect like a click, so Shift or Ctrl with a key extends or toggles the
  // selection.
  if (next != itemIndex_) UserSelect(next, shift);
}

void TListBox::WndProc(TMessage& message) {
  if (message.Msg == WM_LBUTTONDOWN && Enabled()) {
    // The base handler runs first. The point is then read from LParam as two signed 16-bit values,
    // and the modifier keys from WParam's bits.
    TWinControl::WndProc(message);
    auto x = static_cast<std::int16_t>(message.LParam & 0xFFFF);
    auto y = static_cast<std::int16_t>((message.LParam >> 16) & 0xFFFF);
    UserSelect(ItemAtPos(x, y), TShiftState::FromBits(static_cast<std::uint32_t>(message.WParam)));
    return;
  }
  // The list's click is the selection's, not the mouse button's.
  if (message.Msg == WM_LBUTTONUP) return;
  TWinControl::WndProc(message);
}

void RegisterListControlClasses() {
  for (const TClassInfo* c : {&TComboBox::StaticClass(), &TListBox::StaticClass()}) RegisterClass(*c);
}
