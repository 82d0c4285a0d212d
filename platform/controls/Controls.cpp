/*
 * Implements the control tree. TControl holds a control's bounds, visibility, text, colour and
 * font, and turns mouse messages into its events. TWinControl keeps every child in controls_,
 * where the order is the painting z-order, and its windowed children in tabList_, where the order
 * is the tab order. It also places aligned children and routes keys through the form. SetParent
 * and the destructors keep parent_ and both lists in step through InsertControl and RemoveControl.
 * Colour, font and Ctl3D are inherited the same way: a setter pushes the change to the children,
 * and each child copies the new value while its Parent flag is set.
 */
#include "platform/controls/Controls.h"

#include <algorithm>

#include "platform/classes/ClassDecl.h"
#include "platform/controls/Application.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/Canvas.h"

// Each TypeInfoOf builds its descriptor once, as a function-local static, and hands every caller
// the same instance by reference.
const TTypeInfo& TypeInfoOf(TShiftStateItem*) {
  static const TTypeInfo t = EnumTypeInfo("TShiftStateItem", {"ssShift", "ssAlt", "ssCtrl", "ssLeft", "ssRight", "ssMiddle", "ssDouble"});
  return t;
}
const TTypeInfo& TypeInfoOf(TShiftState*) {
  static const TTypeInfo t = SetTypeInfo("TShiftState", TypeInfoFor<TShiftStateItem>());
  return t;
}
const TTypeInfo& TypeInfoOf(TMouseButton*) {
  static const TTypeInfo t = EnumTypeInfo("TMouseButton", {"mbLeft", "mbRight", "mbMiddle"});
  return t;
}
const TTypeInfo& TypeInfoOf(TKeyEvent*) {
  static const TTypeInfo t = EventTypeInfo("TKeyEvent");
  return t;
}
const TTypeInfo& TypeInfoOf(TKeyPressEvent*) {
  static const TTypeInfo t = EventTypeInfo("TKeyPressEvent");
  return t;
}
const TTypeInfo& TypeInfoOf(TMouseEvent*) {
  static const TTypeInfo t = EventTypeInfo("TMouseEvent");
  return t;
}
// The names are listed in the order of the enum's declaration in Controls.h.
const TTypeInfo& TypeInfoOf(TAlignment*) {
  static const TTypeInfo t = EnumTypeInfo("TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"});
  return t;
}
const TTypeInfo& TypeInfoOf(TAlign*) {
  static const TTypeInfo t = EnumTypeInfo("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
  return t;
}
const TTypeInfo& TabOrderTypeInfo() {
  static const TTypeInfo t = IntegerTypeInfo("TTabOrder");
  return t;
}

// Only the first single '&' decides the result, and a later marker is never looked at. "&&" is
// skipped as a literal ampersand. A '&' in the last position is never examined, because the loop
// stops one short of the end. Example: "Save && &Load" with key 'l' skips the "&&", then compares
// 'L' with upper('l') and returns true.
bool IsAccel(char key, const AnsiString& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // Folds only ASCII a-z, so other characters must match exactly.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return upper(caption[i + 1]) == upper(key);
  }
  return false;
}

const TClassInfo& TControl::StaticClass() {
  static const TClassInfo info = DescribeClass<TControl>(
      "TControl",
      {Prop("Left", &TControl::Left, &TControl::SetLeft), Prop("Top", &TControl::Top, &TControl::SetTop),
       Prop("Width", &TControl::Width, &TControl::SetWidth), Prop("Height", &TControl::Height, &TControl::SetHeight),
       Prop("Align", &TControl::Align, &TControl::SetAlign),
       Prop("Visible", &TControl::Visible, &TControl::SetVisible),
       Prop("Enabled", &TControl::Enabled, &TControl::SetEnabled), Prop("Hint", &TControl::Hint, &TControl::SetHint),
       Prop("ShowHint", &TControl::ShowHint, &TControl::SetShowHint),
       Prop("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint),
       Prop("Color", &TControl::Color, &TControl::SetColor, &ColorTypeInfo()),
       Prop("ParentColor", &TControl::ParentColor, &TControl::SetParentColor),
       Prop("Font", &TControl::Font, &TControl::SetFont),
       Prop("ParentFont", &TControl::ParentFont, &TControl::SetParentFont),
       Prop("Cursor", &TControl::Cursor, &TControl::SetCursor, &CursorTypeInfo()),
       Prop("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu), Prop("OnClick", &TControl::OnClick),
       Prop("OnDblClick", &TControl::OnDblClick), Prop("OnMouseDown", &TControl::OnMouseDown),
       Prop("OnMouseUp", &TControl::OnMouseUp), Prop("OnMouseMove", &TControl::OnMouseMove),
       Prop("OnDragDrop", &TControl::OnDragDrop), Prop("OnDragOver", &TControl::OnDragOver),
       Prop("OnEndDrag", &TControl::OnEndDrag), Prop("OnStartDrag", &TControl::OnStartDrag),
       Prop("OnEndDock", &TControl::OnEndDock), Prop("OnStartDock", &TControl::OnStartDock)});
  return info;
}

// The font's OnChange routes every change through FontChanged, including copies from the parent.
// The lambda's captured this cannot outlive the control, because the font is owned by the control.
TControl::TControl(TComponent* owner) : TComponent(owner), font_(std::make_unique<TFont>()) {
  font_->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
  // Unlinks from the parent so that its lists keep no pointer to this control. A windowed control
  // has already left its parent in ~TWinControl, so parent_ is null here.
  if (parent_) parent_->RemoveControl(this);
}

// SetParent never sets parent_ itself. RemoveControl clears it, and InsertControl sets it and
// pulls in the inherited font, colour and Ctl3D.
void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // A parent that is not windowed is ignored and leaves the control where it was.
  if (auto* win = dynamic_cast<TWinControl*>(parent)) SetParent(win);
}

void TControl::SetName(const AnsiString& name) {
  // Computed before the rename, because it compares the caption with the old name. Example: a
  // control named "Button1" with the caption "Button1" renamed to "OK" gets the caption "OK". One
  // captioned "Save" keeps its caption. Nothing follows while the control or its owner is being
  // read, so captions that were read in stay.
  bool follow = setCaptionFromName_ && !IsLoading() && text_ == TComponent::Name() &&
                !(Owner() && Owner()->IsLoading());
  TComponent::SetName(name);
  if (follow) SetText(name);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Compared before the fields are overwritten. The control and its parent are both invalidated so
  // that the old area is repainted.
  bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
  if (parent_) parent_->Invalidate();
  if (resized) Resized();
  // The parent's AlignControls may call SetBounds on this control again. The parent's aligning_
  // flag makes that inner call return at once.
  if (align_ != alNone && parent_) parent_->AlignControls(this);
  // A resized container re-places its own aligned children to fit the new client area.
  if (auto* container = dynamic_cast<TWinControl*>(this); container && resized) container->AlignControls();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->AlignControls(this);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  popupMenu_ = menu;
  // Asks to be told when the menu is destroyed, so that Notification can clear the pointer.
  if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == popupMenu_) popupMenu_ = nullptr;
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Invalidate();
  if (parent_) parent_->Invalidate();
  VisibleChanged();
  // AlignControls skips hidden controls, so showing or hiding an aligned control moves its
  // siblings.
  if (align_ != alNone && parent_) parent_->AlignControls(this);
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Invalidate();
  EnabledChanged();
}

bool TControl::IsShowing() const {
  // The walk includes this control and stops at the top of the chain.
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void TControl::SetText(const AnsiString& text) {
  // Setting an equal text does nothing, so TextChanged runs only on a real change.
  if (text == text_) return;
  text_ = text;
  Invalidate();
  TextChanged();
}

bool TControl::ShowHint() const {
  // While the flag is set, the value comes from the nearest ancestor that has ParentShowHint
  // cleared, or else from the top control's own showHint_.
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  parentShowHint_ = false;
}

void TControl::SetColor(TColor color) {
  // Any explicit colour detaches the control from its parent's, even when the colour is unchanged.
  parentColor_ = false;
  if (color == color_) return;
  color_ = color;
  Invalidate();
  // Only direct children are told. Each child that follows its parent calls SetColor in turn, so
  // the change goes down through every level whose ParentColor is set.
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (TControl* c : win->controls_) c->ParentColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
  parentColor_ = parentColor;
  if (parentColor) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (parentColor_ && parent_) {
    SetColor(parent_->Color());
    // SetColor cleared the flag, so it is set again to keep following the parent.
    parentColor_ = true;
  }
}

void TControl::SetFont(TFont* font) {
  // Copying fires OnChange, and FontChanged then clears ParentFont. A null font changes nothing.
  if (font) font_->Assign(*font);
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  if (parentFont) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // Raised around the copy so that FontChanged keeps ParentFont set.
  updatingFont_ = true;
  font_->Assign(*parent_->Font());
  updatingFont_ = false;
}

void TControl::FontChanged() {
  if (!updatingFont_) parentFont_ = false;
  Invalidate();
  // Children that follow this font copy it, and that copy cascades further down in the same way.
  if (auto* win = dynamic_cast<TWinControl*>(this))
    for (TControl* c : win->controls_) c->ParentFontChanged();
}

LRESULT TControl::Perform(unsigned msg, WPARAM wParam, LPARAM lParam) {
  // Result starts at 0, so a message that no case handles returns 0.
  TMessage message{msg, wParam, lParam, 0};
  WndProc(message);
  return message.Result;
}

void TControl::WndProc(TMessage& message) {
  // The low and high 16 bits are read as signed, so coordinates left or above the control stay
  // negative. Example: an LParam of 0xFFFF0005 gives x = 5 and y = -1.
  auto x = static_cast<std::int16_t>(message.LParam & 0xFFFF);
  auto y = static_cast<std::int16_t>((message.LParam >> 16) & 0xFFFF);
  TShiftState shift = TShiftState::FromBits(static_cast<std::uint32_t>(message.WParam));
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      if (!enabled_) return;
      // Only a press on this control makes the matching release a click.
      clicked_ = true;
      OnMouseDown(this, mbLeft, shift.Include(ssLeft), x, y);
      return;
    case WM_LBUTTONUP:
      if (!enabled_) return;
      OnMouseUp(this, mbLeft, shift, x, y);
      if (clicked_) {
        clicked_ = false;
        // The release must also fall inside the control. A zero width or height counts as
        // unbounded on that axis. Example: for a control 80 wide, a release at x = 80 gives no
        // click.
        if (x >= 0 && y >= 0 && (x < width_ || width_ == 0) && (y < height_ || height_ == 0)) Click();
      }
      return;
    case WM_LBUTTONDBLCLK:
      if (enabled_) OnDblClick(this);
      return;
    case WM_MOUSEMOVE:
      if (enabled_) OnMouseMove(this, mbLeft, shift, x, y);
      return;
    case WM_RBUTTONUP:
      // The menu is told which control it pops up for before it is shown at the screen point of
      // the release.
      if (enabled_ && popupMenu_ && popupMenu_->AutoPopup()) {
        TPoint screen = ScreenPoint({x, y});
        popupMenu_->SetPopupComponent(this);
        popupMenu_->Popup(screen.X, screen.Y);
      }
      return;
    default:
      return;
  }
}

TPoint TControl::ScreenPoint(TPoint point) const {
  // A parentless control gets a point in its client area, so the client offset is added first.
  if (!parent_) {
    TRect client = ClientBounds();
    point = {point.X + client.Left, point.Y + client.Top};
  }
  // Each step adds the control's own position and then its parent's client offset. Example: a form
  // at (100,50) with its client area at (4,30) holds a button at (10,20). The point (0,0) of the
  // button goes to (10,20), then (14,50), then (114,100).
  for (const TControl* c = this; c; c = c->parent_) {
    point = {point.X + c->left_, point.Y + c->top_};
    if (!c->parent_) break;
    TRect client = c->parent_->ClientBounds();
    point = {point.X + client.Left, point.Y + client.Top};
  }
  return point;
}

TPoint TControl::ScreenToClient(TPoint point) const {
  // The mapping is a pure translation, so subtracting the screen origin reverses it.
  const TPoint origin = ScreenPoint({0, 0});
  return {point.X - origin.X, point.Y - origin.Y};
}

void TControl::BringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->controls_;
  auto at = std::find(siblings.begin(), siblings.end(), this);
  // Rotating moves this control to the end, which is painted last and so ends up on top. The other
  // siblings keep their order, and tabList_ is not touched.
  std::rotate(at, at + 1, siblings.end());
  parent_->Invalidate();
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto& siblings = parent_->controls_;
  auto at = std::find(siblings.begin(), siblings.end(), this);
  // Rotating moves this control to the front of the list, leaving the others in order.
  std::rotate(siblings.begin(), at, at + 1);
  parent_->Invalidate();
}

void TControl::DragDrop(TObject* source, int x, int y) { OnDragDrop(this, source, x, y); }

void TControl::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  accept = static_cast<bool>(OnDragOver);
  OnDragOver(this, source, x, y, state, accept);
}

void TControl::EndDrag(TObject* target, int x, int y) { OnEndDrag(this, target, x, y); }
void TControl::StartDrag(TDragObject*& dragObject) { OnStartDrag(this, dragObject); }
void TControl::EndDock(TObject* target, int x, int y) { OnEndDock(this, target, x, y); }
void TControl::StartDock(TDragDockObject*& dragObject) { OnStartDock(this, dragObject); }

void TWinControl::DockDrop(TDragDockObject* source, int x, int y) { OnDockDrop(this, source, x, y); }

void TWinControl::DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept) {
  accept = static_cast<bool>(OnDockOver);
  OnDockOver(this, source, x, y, state, accept);
}

void TWinControl::GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos, bool& canDock) {
  OnGetSiteInfo(this, client, influenceRect, mousePos, canDock);
}

void TWinControl::UnDock(TControl* client, TWinControl* newTarget, bool& allow) {
  OnUnDock(this, client, newTarget, allow);
}

TCustomForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->parent_) top = top->parent_;
  // Returns null when the top of the chain is not a form.
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(top));
}

void TControl::Click() { OnClick(this); }

void TControl::Paint(TCanvas&) {}

void TControl::PaintTo(TCanvas& canvas, int x, int y) {
  TCanvas::TStateSaver saved(canvas);
  canvas.MoveOrigin(x, y);
  canvas.IntersectClipRect(Bounds(0, 0, width_, height_));
  // Cleared before the clip test, so a control that is fully clipped also counts as painted.
  needsPaint_ = false;
  if (canvas.ClipRect().IsEmpty()) return;
  canvas.SetFont(font_.get());
  canvas.Brush()->SetColor(color_);
  auto* win = dynamic_cast<TWinControl*>(this);
  // A window erases its background before it paints, as the platform's windows do.
  if (win) canvas.FillRect(Bounds(0, 0, width_, height_));
  Paint(canvas);
  if (!win || win->controls_.empty()) return;
  TRect client = ClientBounds();
  // Children are clipped to the client area, so they cannot draw over anything outside it.
  canvas.IntersectClipRect(client);
  // The pass over graphic controls comes first, so every windowed child paints over every graphic
  // one. Hidden children are skipped.
  for (bool windowed : {false, true})
    for (TControl* c : win->controls_)
      if (c->visible_ && (dynamic_cast<TWinControl*>(c) != nullptr) == windowed)
        c->PaintTo(canvas, client.Left + c->left_, client.Top + c->top_);
}

void TControl::Invalidate() {
  // Marks every ancestor as well, so a paint pass from the top can find the dirty branch.
  for (TControl* c = this; c; c = c->parent_) c->needsPaint_ = true;
}

const TClassInfo& TWinControl::StaticClass() {
  static const TClassInfo info = DescribeClass<TWinControl>(
      "TWinControl", {Prop("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, &TabOrderTypeInfo()),
                      Prop("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop),
                      Prop("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D),
                      Prop("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D),
                      Prop("OnEnter", &TWinControl::OnEnter), Prop("OnExit", &TWinControl::OnExit),
                      Prop("OnKeyDown", &TWinControl::OnKeyDown), Prop("OnKeyUp", &TWinControl::OnKeyUp),
                      Prop("OnKeyPress", &TWinControl::OnKeyPress), Prop("OnDockDrop", &TWinControl::OnDockDrop),
                      Prop("OnDockOver", &TWinControl::OnDockOver),
                      Prop("OnGetSiteInfo", &TWinControl::OnGetSiteInfo), Prop("OnUnDock", &TWinControl::OnUnDock)});
  return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Leave the parent while still whole, so it forgets this control in every list.
  if (Parent()) Parent()->RemoveControl(this);
  DestroyHandle();
  // Remaining children are orphaned, not destroyed. Clearing parent_ stops their destructors from
  // calling into this control after it is gone.
  for (TControl* c : controls_) c->parent_ = nullptr;
}

void TWinControl::DestroyHandle() {
  if (handle_) Application->ReleaseHandle(handle_);
  handle_ = 0;
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

HWND TWinControl::Handle() {
  // The handle is made on first request, but never while the control is being destroyed.
  if (!handle_ && !IsDestroying()) handle_ = Application->AllocateHandle(this);
  return handle_;
}

void TWinControl::InsertControl(TControl* control) {
  // A new child goes last, which puts it frontmost and last in tab order.
  controls_.push_back(control);
  control->parent_ = this;
  if (auto* win = dynamic_cast<TWinControl*>(control)) tabList_.push_back(win);
  Invalidate();
  // Each of these calls copies only when the child's own Parent flag for that property is set.
  control->ParentFontChanged();
  control->ParentColorChanged();
  if (auto* win = dynamic_cast<TWinControl*>(control)) win->ParentCtl3DChanged();
  if (control->Align() != alNone) AlignControls(control);
}

void TWinControl::SetCtl3D(bool ctl3D) {
  // Any explicit setting detaches the control from its parent's 3-D look, even when the value is
  // unchanged.
  parentCtl3D_ = false;
  if (ctl3D == ctl3D_) return;
  ctl3D_ = ctl3D;
  Ctl3DChanged();
  // Only windowed children have Ctl3D, so only tabList_ is walked.
  for (TWinControl* c : tabList_) c->ParentCtl3DChanged();
}

void TWinControl::SetParentCtl3D(bool parentCtl3D) {
  parentCtl3D_ = parentCtl3D;
  if (parentCtl3D) ParentCtl3DChanged();
}

void TWinControl::ParentCtl3DChanged() {
  if (!parentCtl3D_ || !Parent()) return;
  SetCtl3D(Parent()->Ctl3D());
  // SetCtl3D cleared the flag, so it is set again.
  parentCtl3D_ = true;
}

void TWinControl::RemoveControl(TControl* control) {
  // The form is told while the control is still linked and listed.
  if (TCustomForm* form = ParentForm()) form->ControlRemoving(control);
  std::erase(controls_, control);
  if (auto* win = dynamic_cast<TWinControl*>(control)) std::erase(tabList_, win);
  control->parent_ = nullptr;
  Invalidate();
  // Called without a changed control, so the remaining aligned siblings keep their creation order
  // on ties.
  if (control->Align() != alNone) AlignControls();
}

void TWinControl::AlignControls(const TControl* changed) {
  // Being read or destroyed defers the layout. Loaded does it after reading.
  if (aligning_ || IsLoading() || IsDestroying()) return;
  aligning_ = true;
  // Children count from the client area's top-left corner, so the area starts at the origin.
  TRect area = Bounds(0, 0, ClientWidth(), ClientHeight());
  for (TAlign edge : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> placed;
    for (TControl* c : controls_)
      if (c->Align() == edge && c->Visible()) placed.push_back(c);
    // Nearest the edge first; ties keep the order of creation.
    auto distance = [edge](const TControl* c) {
      switch (edge) {
        case alTop: return c->Top();
        // Right and bottom use the negated far edge, so the control closest to that edge sorts
        // first.
        case alBottom: return -(c->Top() + c->Height());
        case alLeft: return c->Left();
        case alRight: return -(c->Left() + c->Width());
        default: return 0;
      }
    };
    std::stable_sort(placed.begin(), placed.end(), [&](const TControl* a, const TControl* b) {
      if (distance(a) != distance(b)) return distance(a) < distance(b);
      // On equal distances the changed control goes first, and otherwise stable_sort keeps
      // creation order.
      return a == changed && b != changed;
    });
    for (TControl* c : placed) {
      // Clamped at zero when earlier edges have used up the area. Every alClient control gets the
      // same remaining area. Example: a 200x100 client with alTop heights 30 then 20 gives
      // (0,0,200,30) and (0,30,200,20), leaving (0,50,200,50) for an alClient control.
      int width = std::max(area.Right - area.Left, 0), height = std::max(area.Bottom - area.Top, 0);
      switch (edge) {
        case alTop:
          c->SetBounds(area.Left, area.Top, width, c->Height());
          area.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(area.Left, area.Bottom - c->Height(), width, c->Height());
          area.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(area.Left, area.Top, c->Width(), height);
          area.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(area.Right - c->Width(), area.Top, c->Width(), height);
          area.Right -= c->Width();
          break;
        default:
          c->SetBounds(area.Left, area.Top, width, height);
          break;
      }
    }
  }
  aligning_ = false;
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  // The index in the parent's tabList_, or -1 without a parent.
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  // While the control is being read, siblings may not exist yet, so the order is only stored for
  // Loaded.
  if (IsLoading()) {
    loadedTabOrder_ = order;
    return;
  }
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  std::erase(list, this);
  // A negative or too-large order puts the control last. Example: in [A,B,C], B.SetTabOrder(0)
  // gives [B,A,C], and B.SetTabOrder(9) gives [A,C,B].
  size_t at = order < 0 ? list.size() : std::min(static_cast<size_t>(order), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  // Tab orders read from a description apply once all siblings exist.
  std::stable_sort(tabList_.begin(), tabList_.end(), [](const TWinControl* a, const TWinControl* b) {
    // Children without a stored order sort after those with one, and keep their relative order.
    auto key = [](const TWinControl* c) { return c->loadedTabOrder_ < 0 ? INT32_MAX : c->loadedTabOrder_; };
    return key(a) < key(b);
  });
  // Applied here only when the parent is not being read. Otherwise the parent's Loaded sorts this
  // control along with its siblings.
  if (loadedTabOrder_ >= 0 && Parent() && !Parent()->IsLoading()) SetTabOrder(loadedTabOrder_);
  AlignControls();
}

bool TWinControl::CanFocus() const {
  const TCustomForm* form = ParentForm();
  if (!form) return false;
  // The form's own visibility and enabling are not checked, only those of the controls below it.
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() const {
  const TCustomForm* form = ParentForm();
  // True only while the form is active and holds this control as its focused control.
  return form && form->Active() && form->FocusedControl() == this;
}

void TWinControl::SetFocus() {
  TCustomForm* form = ParentForm();
  if (!form) throw EInvalidOperation("Cannot focus a control that is on no form");
  form->FocusControl(this);
}

// Each windowed child is followed by its own descendants. Example: a panel holding E1 and E2, then
// a button B, gives [panel, E1, E2, B].
std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> list;
  for (TWinControl* c : tabList_) {
    list.push_back(c);
    std::vector<TWinControl*> inner = c->TabOrderList();
    list.insert(list.end(), inner.begin(), inner.end());
  }
  return list;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list = TabOrderList();
  if (list.empty()) return nullptr;
  auto found = std::find(list.begin(), list.end(), current);
  size_t count = list.size();
  // When current is not in the list, starting at the last entry going forward, or at the first
  // going backward, makes the first step land on the first or last entry respectively.
  size_t start = found != list.end() ? static_cast<size_t>(found - list.begin()) : (goForward ? count - 1 : 0);
  size_t i = start;
  // Visits each entry once and ends on start itself, so current can be returned when it is the
  // only match. Example: count 3 and start 2, forward, tries 0, 1, then 2.
  do {
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* c = list[i];
    if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this)) return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  // When tab stops are ignored, only direct children of this control are candidates.
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}

bool TWinControl::DoKeyDown(WORD& key, TShiftState shift) {
  TCustomForm* form = ParentForm();
  // A form previewing keys sees them first, but not its own keys again. A handler that sets the
  // key to 0 consumes it.
  if (form && form != this && form->KeyPreview() && form->DoKeyDown(key, shift)) return true;
  KeyDown(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyPress(char& key) {
  TCustomForm* form = ParentForm();
  if (form && form != this && form->KeyPreview() && form->DoKeyPress(key)) return true;
  KeyPress(key);
  return key == 0;
}

void TWinControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN: {
      auto key = static_cast<WORD>(message.WParam);
      // Unlike the mouse messages, key messages carry the shift bits in LParam.
      auto shift = TShiftState::FromBits(static_cast<std::uint32_t>(message.LParam));
      // Assumed handled unless the form's dialog-key answer below replaces it.
      message.Result = 1;
      if (DoKeyDown(key, shift)) return;
      TCustomForm* form = ParentForm();
      if (!form) return;
      // Tab moves among tab stops, and Shift+Tab moves backward. A Tab with Ctrl or Alt goes to
      // the form as a dialog key.
      if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt))
        form->SelectNext(this, !shift.Contains(ssShift), true);
      else
        message.Result = form->Perform(CM_DIALOGKEY, key, message.LParam);
      return;
    }
    case WM_KEYUP: {
      auto key = static_cast<WORD>(message.WParam);
      OnKeyUp(this, key, TShiftState::FromBits(static_cast<std::uint32_t>(message.LParam)));
      return;
    }
    case WM_CHAR: {
      char key = static_cast<char>(message.WParam);
      message.Result = 1;
      if (DoKeyPress(key) || WantsChars()) return;
      TCustomForm* form = ParentForm();
      // The character is widened through unsigned char, so codes above 127 stay positive. Without
      // a form, the result is 0.
      message.Result = form ? form->Perform(CM_DIALOGCHAR, static_cast<unsigned char>(key), 0) : 0;
      return;
    }
    case WM_SYSCHAR:
      if (TCustomForm* form = ParentForm())
        message.Result = form->Perform(CM_DIALOGCHAR, message.WParam, TShiftState{ssAlt}.Bits());
      return;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR: {
      // Offered to every control below until one takes it.
      std::vector<TControl*> children = controls_;
      // Iterates over a copy, so a handler may change the children safely. A windowed child passes
      // the message down through this same case.
      for (TControl* c : children) {
        if (!c->Visible()) continue;
        message.Result = c->Perform(message.Msg, message.WParam, message.LParam);
        if (message.Result) return;
      }
      return;
    }
    case WM_LBUTTONDOWN:
      // Focus moves before the mouse-down event is raised, so OnMouseDown sees the new focus.
      if (FocusOnClick() && CanFocus() && !Focused()) SetFocus();
      TControl::WndProc(message);
      return;
    case CM_ENTER:
      DoEnter();
      return;
    case CM_EXIT:
      DoExit();
      return;
    default:
      TControl::WndProc(message);
  }
}

// TGraphicControl adds no properties of its own.
const TClassInfo& TGraphicControl::StaticClass() {
  static const TClassInfo info = DescribeClass<TGraphicControl>("TGraphicControl");
  return info;
}

const TClassInfo& TCustomControl::StaticClass() {
  static const TClassInfo info = DescribeClass<TCustomControl>("TCustomControl");
  return info;
}
