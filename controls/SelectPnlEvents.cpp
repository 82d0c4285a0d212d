// What the range selection panel does with its children's events: the lookup and list buttons,
// the column headers, the ordering of the range when the user leaves the panel, and the events it
// hands on as its own.

#include "controls/SelectPnl.h"

#include <utility>

// Re-raises most child events as the panel's own and handles the buttons, the list and the choice
// box itself. Click and mouse events from the two editors and the list keep their sender. From any
// other child they come from the panel, with mouse points turned into panel client coordinates.
// Drag and dock events always come from the panel with translated points, while key, site-info and
// undock events keep the child as sender. On exit, OrderRange tidies the two range texts and puts
// them in order before OnExit fires.
void TSelectPanel::WireEvents() {
  using P = TSelectPanel;
  // The five buttons get only these three, because their clicks are bound to their own handlers
  // further down.
  auto mouse = [this](TControl* c) {
    c->OnMouseDown = Bind<&P::ChildMouseDown>(this);
    c->OnMouseMove = Bind<&P::ChildMouseMove>(this);
    c->OnMouseUp = Bind<&P::ChildMouseUp>(this);
  };
  // Clicks, mouse, dragging and the docking events every control has.
  auto control = [this, &mouse](TControl* c) {
    c->OnClick = Bind<&P::ChildClick>(this);
    c->OnDblClick = Bind<&P::ChildDblClick>(this);
    mouse(c);
    c->OnDragDrop = Bind<&P::ChildDragDrop>(this);
    c->OnDragOver = Bind<&P::ChildDragOver>(this);
    c->OnEndDrag = Bind<&P::ChildEndDrag>(this);
    c->OnStartDrag = Bind<&P::ChildStartDrag>(this);
    c->OnEndDock = Bind<&P::ChildEndDock>(this);
    c->OnStartDock = Bind<&P::ChildStartDock>(this);
  };
  // A window also takes part in docking as a site.
  auto window = [this, &control](TWinControl* c) {
    control(c);
    c->OnDockDrop = Bind<&P::ChildDockDrop>(this);
    c->OnDockOver = Bind<&P::ChildDockOver>(this);
    c->OnGetSiteInfo = Bind<&P::ChildGetSiteInfo>(this);
    c->OnUnDock = Bind<&P::ChildUnDock>(this);
  };
  // Only the four controls of the first loop pass keys on; the inner panels and the labels do not.
  auto keys = [this](TWinControl* c) {
    c->OnKeyDown = Bind<&P::ChildKeyDown>(this);
    c->OnKeyUp = Bind<&P::ChildKeyUp>(this);
    c->OnKeyPress = Bind<&P::ChildKeyPress>(this);
  };

  // The check box gets the generic ChildClick here, and ChoiceClick replaces it just after, so
  // this loop must come first.
  for (TWinControl* c : std::initializer_list<TWinControl*>{choiceCheckBox_, edBegin_, edFinal_, listBox_}) {
    window(c);
    keys(c);
  }
  // Its click toggles the choice.
  choiceCheckBox_->OnClick = Bind<&P::ChoiceClick>(this);
  window(rangePanel_);
  window(discretePanel_);
  control(beginLabel_);
  control(finalLabel_);
  for (TControl* button : std::initializer_list<TControl*>{beginButton_, finalButton_, listButton_, deleteButton_,
                                                           clearButton_})
    mouse(button);
  // The three lookup buttons share one handler, which tells them apart by sender.
  for (TF2Button* button : {beginButton_, finalButton_, listButton_}) button->OnClick = Bind<&P::LookupClick>(this);
  deleteButton_->OnClick = Bind<&P::DeleteClick>(this);
  clearButton_->OnClick = Bind<&P::ClearClick>(this);
  listBox_->OnColumnClick = Bind<&P::ListColumnClick>(this);
  listBox_->OnSelectItem = Bind<&P::ListSelectItem>(this);
  listBox_->OnChange = Bind<&P::ListChange>(this);
  listBox_->OnChanging = Bind<&P::ListChanging>(this);
}

void TSelectPanel::Loaded() {
  TGroupBox::Loaded();
  // The children were made while the panel was being read; their reading ends with the panel's.
  for (int i = 0; i < ComponentCount(); ++i)
    if (Components(i)->IsLoading()) Components(i)->Loaded();
  // Layout reads the children's sizes and fonts, so it runs only after they have finished loading.
  Relayout();
}

void TSelectPanel::LookupClick(TObject* sender) {
  if (IsDesigning()) return;
  // The begin button targets the begin editor and the final button the final editor; any other
  // sender, here the list button, targets the list.
  TWinControl* target = sender == beginButton_ ? static_cast<TWinControl*>(edBegin_)
                        : sender == finalButton_ ? static_cast<TWinControl*>(edFinal_)
                                                 : static_cast<TWinControl*>(listBox_);
  // Focus moves to the target first, when it can take it; the owner is then sent the request and
  // OnOpenWinClick receives the same target.
  if (target->CanFocus()) target->SetFocus();
  SendF2Request(Owner(), target);
  OnOpenWinClick(this, target);
}

void TSelectPanel::DeleteClick(TObject*) {
  bool accept = true;
  // A handler can refuse the deletion by clearing accept; at design time no event fires and the
  // deletion goes ahead.
  if (!IsDesigning()) OnDeleteClick(deleteButton_, accept);
  if (!accept) return;
  TListItems& rows = *listBox_->Items();
  // The index only advances past kept rows, because Delete shifts later rows down. With rows 0 to
  // 3 and rows 1 and 2 selected, row 1 goes, the old row 2 moves to index 1 and goes too, and the
  // old row 3 stays.
  for (int i = 0; i < rows.Count();) {
    if (rows.Item(i)->Selected()) rows.Delete(i);
    else ++i;
  }
}

void TSelectPanel::ClearClick(TObject*) {
  listBox_->ClearRows();
  if (listBox_->CanFocus()) listBox_->SetFocus();
  // Clearing cannot be refused; the event fires only after the rows are gone.
  if (!IsDesigning()) OnClearClick(clearButton_);
}

void TSelectPanel::ListColumnClick(TObject*, TListColumn* column) {
  const int index = column->Index();
  // A click on the current sort column reverses its direction, while any other column starts
  // ascending. If column 2 is sorted ascending, clicking column 2 gives descending and clicking
  // column 0 gives column 0 ascending.
  listBox_->SetSortOrder(index, index == listBox_->SortColumn() ? !listBox_->SortAscending() : true);
  listBox_->SortRows();
}

void TSelectPanel::ListSelectItem(TObject*, TListItem* item, bool selected) {
  // The row's index is looked up and added, and the list stands as sender.
  OnItemSelect(listBox_, item, listBox_->Items()->IndexOf(item), selected);
}

void TSelectPanel::ListChange(TObject* sender, TListItem* item, TItemChange change) { OnItemChange(sender, item, change); }

void TSelectPanel::ListChanging(TObject* sender, TListItem* item, TItemChange change, bool& allow) {
  OnItemChanging(sender, item, change, allow);
}

void TSelectPanel::DoExit() {
  // The range is ordered first so OnExit handlers already see the tidied texts.
  OrderRange();
  OnExit(this);
}

void TSelectPanel::OrderRange() {
  // Both texts are trimmed unless the begin editor's mask starts with '!'; an empty mask trims
  // too.
  if (edBegin_->EditMask().empty() || edBegin_->EditMask()[0] != '!') {
    edBegin_->SetText(Trim(edBegin_->Text()));
    edFinal_->SetText(Trim(edFinal_->Text()));
  }
  AnsiString begin = edBegin_->Text(), final = edFinal_->Text();
  // If either side is empty, nothing is normalised or swapped.
  if (begin.empty() || final.empty()) return;
  if (rules_.ValueType == vt_Float) {
    // Each number is written back in its normal form; a text that is no number stays as it is.
    if (AnsiString normal; NormalDecimal(begin, normal)) edBegin_->SetText(begin = normal);
    if (AnsiString normal; NormalDecimal(final, normal)) edFinal_->SetText(final = normal);
  }
  // For floats, begin and final already hold the normal forms, so those are what get swapped.
  if (!RangeOutOfOrder(rules_, begin, final)) return;
  edBegin_->SetText(final);
  edFinal_->SetText(begin);
}

void TSelectPanel::SetEnabled(bool enabled) {
  TGroupBox::SetEnabled(enabled);
  // The lambda takes itself as self because a lambda cannot name itself. This way every descendant
  // is reached, not only the direct children.
  auto enableAll = [enabled](auto& self, const TWinControl& parent) -> void {
    for (int i = 0; i < parent.ControlCount(); ++i) {
      TControl* child = parent.Controls(i);
      child->SetEnabled(enabled);
      if (auto* container = dynamic_cast<TWinControl*>(child); container && container->ControlCount() > 0)
        self(self, *container);
    }
  };
  enableAll(enableAll, *this);
}

void TSelectPanel::SetFocus() {
  TGroupBox::SetFocus();
  // When IsRangeActive is false, focus goes on to the list if it can take it.
  if (!IsRangeActive() && listBox_->CanFocus()) listBox_->SetFocus();
}

bool TSelectPanel::SpeaksForItself(TObject* child) const {
  return child == edBegin_ || child == edFinal_ || child == listBox_;
}

TPoint TSelectPanel::ToPanel(TObject* child, int x, int y) const {
  // The point goes from child client to screen, then from screen to panel client. A child whose
  // client area starts at panel point (10, 20) turns (3, 4) into (13, 24).
  return ScreenToClient(static_cast<TControl*>(child)->ScreenPoint({x, y}));
}

void TSelectPanel::ChildClick(TObject* sender) { OnClick(SpeaksForItself(sender) ? sender : this); }
void TSelectPanel::ChildDblClick(TObject* sender) { OnDblClick(SpeaksForItself(sender) ? sender : this); }

void TSelectPanel::ForwardMouse(const TMouseEvent& event, TObject* child, TMouseButton button, TShiftState shift,
                                int x, int y) {
  if (SpeaksForItself(child)) return event(child, button, shift, x, y);
  const TPoint p = ToPanel(child, x, y);
  event(this, button, shift, p.X, p.Y);
}

void TSelectPanel::ChildMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
  ForwardMouse(OnMouseDown, sender, button, shift, x, y);
}
void TSelectPanel::ChildMouseMove(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
  ForwardMouse(OnMouseMove, sender, button, shift, x, y);
}
void TSelectPanel::ChildMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
  ForwardMouse(OnMouseUp, sender, button, shift, x, y);
}

void TSelectPanel::ChildDragDrop(TObject* sender, TObject* source, int x, int y) {
  // Drag events always come from the panel, the editors and the list included, with the point
  // translated.
  const TPoint p = ToPanel(sender, x, y);
  OnDragDrop(this, source, p.X, p.Y);
}

void TSelectPanel::ChildDragOver(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept) {
  const TPoint p = ToPanel(sender, x, y);
  OnDragOver(this, source, p.X, p.Y, state, accept);
}

void TSelectPanel::ChildEndDrag(TObject* sender, TObject* target, int x, int y) {
  const TPoint p = ToPanel(sender, x, y);
  OnEndDrag(this, target, p.X, p.Y);
}

void TSelectPanel::ChildStartDrag(TObject*, TDragObject*& dragObject) { OnStartDrag(this, dragObject); }

void TSelectPanel::ChildDockDrop(TObject* sender, TDragDockObject* source, int x, int y) {
  const TPoint p = ToPanel(sender, x, y);
  OnDockDrop(this, source, p.X, p.Y);
}

void TSelectPanel::ChildDockOver(TObject* sender, TDragDockObject* source, int x, int y, TDragState state,
                                 bool& accept) {
  const TPoint p = ToPanel(sender, x, y);
  OnDockOver(this, source, p.X, p.Y, state, accept);
}

void TSelectPanel::ChildEndDock(TObject* sender, TObject* target, int x, int y) {
  const TPoint p = ToPanel(sender, x, y);
  OnEndDock(this, target, p.X, p.Y);
}

void TSelectPanel::ChildStartDock(TObject*, TDragDockObject*& dragObject) { OnStartDock(this, dragObject); }

void TSelectPanel::ChildGetSiteInfo(TObject* sender, TControl*, TRect& influenceRect, TPoint mousePos,
                                    bool& canDock) {
  // The child stays the sender, and the panel is passed in place of the control that was given.
  OnGetSiteInfo(sender, this, influenceRect, mousePos, canDock);
}

void TSelectPanel::ChildUnDock(TObject* sender, TControl*, TWinControl* newTarget, bool& allow) {
  OnUnDock(sender, this, newTarget, allow);
}

void TSelectPanel::ChildKeyDown(TObject* sender, WORD& key, TShiftState shift) { OnKeyDown(sender, key, shift); }
void TSelectPanel::ChildKeyUp(TObject* sender, WORD& key, TShiftState shift) { OnKeyUp(sender, key, shift); }
void TSelectPanel::ChildKeyPress(TObject* sender, char& key) { OnKeyPress(sender, key); }
