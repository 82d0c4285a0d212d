/*
 * Implements the standard controls' behaviour and registers them for creation by name. Each class
 * publishes the properties a form description may set through a static class description that is
 * built on the first call and then reused. Each constructor gives the control its default size and
 * look. The message and key handlers turn accelerators, dialog keys, mouse messages and typed
 * characters into focus changes, clicks and text edits. Labels and buttons answer CM_DIALOGCHAR
 * and CM_DIALOGKEY themselves and never pass them to the base procedure. Edits and memos edit text
 * only for characters that earlier handlers left nonzero.
 */
#include "platform/controls/StdCtrls.h"

#include <algorithm>

#include "platform/classes/ClassDecl.h"
#include "platform/controls/AlignGrid.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/ComCtrls.h"
#include "platform/controls/DBCtrls.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/Mask.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Spin.h"
#include "platform/controls/Tabs.h"
#include "platform/controls/wwDBComboBox.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

// The description lists each property by its stream name with its getter and setter; the
// function-local static is built once, on the first call.
const TClassInfo& TLabel::StaticClass() {
  static const TClassInfo info = DescribeClass<TLabel>(
      "TLabel", {Prop("Caption", &TLabel::Caption, &TLabel::SetCaption),
                 Prop("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl),
                 Prop("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize),
                 Prop("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)});
  return info;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

// FreeNotification registers the label with the control so that Notification below clears the
// pointer when the control is removed.
void TLabel::SetFocusControl(TWinControl* control) {
  focusControl_ = control;
  if (control) control->FreeNotification(this);
}

// Turning AutoSize on resizes the label at once; turning it off keeps whatever size it has.
void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

// AdjustBounds does nothing while loading, so the size is measured here once the caption, font and
// AutoSize have all been read.
void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustBounds();
}

// Measures the caption by drawing it with DT_CALCRECT on a canvas set to the label's font, then
// keeps Left and Top and takes the measured width and height.
void TLabel::AdjustBounds() {
  if (!autoSize_ || IsLoading()) return;
  // Only a canvas to measure with is needed, so a one-pixel bitmap is enough.
  TBitmap measure(1, 1);
  TCanvas& canvas = *measure.Canvas();
  canvas.SetFont(Font());
  TRect extent = Bounds(0, 0, 0, 0);
  // Without ShowAccelChar, DT_NOPREFIX makes "&" count as a shown character, so the measured width
  // matches what Paint shows.
  canvas.DrawText(Caption(), extent, DT_CALCRECT | DT_LEFT | (showAccelChar_ ? 0u : DT_NOPREFIX));
  SetBounds(Left(), Top(), extent.Width(), extent.Height());
}

// CM_DIALOGCHAR is fully handled here and does not reach the base procedure. Result becomes 1 only
// when the label moved focus.
void TLabel::WndProc(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR) {
    // All five checks must hold: there is a focus control, the label is enabled, accelerators are
    // shown, IsAccel matches the character to the caption, and the target can take focus.
    if (focusControl_ && Enabled() && showAccelChar_ && IsAccel(static_cast<char>(message.WParam), Caption()) &&
        focusControl_->CanFocus()) {
      focusControl_->SetFocus();
      message.Result = 1;
    }
    return;
  }
  TGraphicControl::WndProc(message);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

const TClassInfo& TButton::StaticClass() {
  static const TClassInfo info = DescribeClass<TButton>(
      "TButton", {Prop("Caption", &TButton::Caption, &TButton::SetCaption),
                  Prop("ModalResult", &TButton::ModalResult, &TButton::SetModalResult),
                  Prop("Default", &TButton::Default, &TButton::SetDefault),
                  Prop("Cancel", &TButton::Cancel, &TButton::SetCancel)});
  return info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
  SetColor(clBtnFace);
}

// The parent form's modal result is set before the base Click runs, even when ModalResult is
// mrNone. A button with no parent form only runs the base Click.
void TButton::Click() {
  if (TCustomForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

// The base handler runs first. Space with no modifier keys clicks the button and zeroes the key so
// that no later handler acts on it.
void TButton::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  if (key == VK_SPACE && shift.Empty()) {
    key = 0;
    Click();
  }
}

void TButton::WndProc(TMessage& message) {
  if (message.Msg == CM_DIALOGKEY) {
    // The modifier keys come from LParam. Any modifier held, or a button that cannot take focus,
    // leaves the message unanswered.
    if (!CanFocus() || !TShiftState::FromBits(static_cast<std::uint32_t>(message.LParam)).Empty()) return;
    TCustomForm* form = ParentForm();
    // When the focused control is a button, Enter belongs to that button alone; otherwise it goes
    // to the Default button. For example, with focus on the Cancel button, Enter clicks Cancel and
    // not the Default button.
    bool focusedButton = form && dynamic_cast<TButton*>(form->FocusedControl());
    bool enter = message.WParam == VK_RETURN && (focusedButton ? Focused() : default_);
    if (enter || (message.WParam == VK_ESCAPE && cancel_)) {
      Click();
      message.Result = 1;
    }
    return;
  }
  if (message.Msg == CM_DIALOGCHAR) {
    // The accelerator focuses the button before clicking it, so the click happens with the button
    // focused.
    if (IsAccel(static_cast<char>(message.WParam), Caption()) && CanFocus()) {
      SetFocus();
      Click();
      message.Result = 1;
    }
    return;
  }
  TWinControl::WndProc(message);
}

const TClassInfo& TEdit::StaticClass() {
  static const TClassInfo info = DescribeClass<TEdit>(
      "TEdit", {Prop("Text", &TEdit::Text, &TEdit::SetText), Prop("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly),
                Prop("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength),
                Prop("ImeName", &TEdit::ImeName, &TEdit::SetImeName), Prop("OnChange", &TEdit::OnChange)});
  return info;
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
}

void TEdit::KeyPress(char& key) {
  TWinControl::KeyPress(key);
  // A key zeroed by the base handler counts as consumed. A read-only edit ignores every character.
  if (key == 0 || readOnly_) return;
  // The character edits a copy of the text, which SetText writes back. SetText runs even when a
  // control character left the copy unchanged.
  AnsiString text = Text();
  if (key == '\b') {
    if (!text.empty()) text.pop_back();
  } else if (static_cast<unsigned char>(key) >= ' ' && (maxLength_ == 0 || static_cast<int>(text.size()) < maxLength_)) {
    text += key;
  }
  SetText(text);
}

const TClassInfo& TMemo::StaticClass() {
  static const TClassInfo info = DescribeClass<TMemo>(
      "TMemo", {Prop("Lines", &TMemo::Lines, &TMemo::SetLines), Prop("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly),
                Prop("ImeName", &TMemo::ImeName, &TMemo::SetImeName), Prop("OnChange", &TMemo::OnChange)});
  return info;
}

// Each change of the owned line list, whether typed or assigned, is forwarded to the memo's
// OnChange. The lambda's captured this lives as long as lines_, because the memo owns lines_.
TMemo::TMemo(TComponent* owner) : TWinControl(owner), lines_(std::make_unique<TStrings>()) {
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  setCaptionFromName_ = false;
  lines_->OnChange = [this] { OnChange(this); };
}

// The given list is copied into the memo's own list, which the memo keeps; null is ignored.
void TMemo::SetLines(TStrings* lines) {
  if (lines) lines_->Assign(*lines);
}

// With three lines the caret stays in 0..2. With no lines, std::max keeps the upper bound at 0, so
// the clamp range stays valid.
void TMemo::SetCaretLine(int line) { caretLine_ = std::clamp(line, 0, std::max(lines_->Count() - 1, 0)); }

void TMemo::KeyDown(WORD& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  switch (key) {
    case VK_UP: SetCaretLine(caretLine_ - 1); break;
    case VK_DOWN: SetCaretLine(caretLine_ + 1); break;
    // The new line goes after the caret line, capped at Count. For example, with three lines and
    // the caret on 2, it is inserted at 3 and the caret moves to 3. On an empty memo both the
    // insert and the caret use 0.
    case VK_RETURN:
      if (readOnly_) return;
      lines_->Insert(std::min(caretLine_ + 1, lines_->Count()), "");
      caretLine_ = std::min(caretLine_ + 1, lines_->Count() - 1);
      break;
    // Keys not handled here, and Enter in a read-only memo, return before the key is zeroed, so
    // they stay available to later handlers.
    default: return;
  }
  key = 0;
}

void TMemo::KeyPress(char& key) {
  TWinControl::KeyPress(key);
  // Only printable bytes and backspace edit the lines. The first printable character typed into an
  // empty memo creates its first line.
  if (key == 0 || readOnly_ || (static_cast<unsigned char>(key) < ' ' && key != '\b')) return;
  if (lines_->Count() == 0) {
    if (key == '\b') return;
    lines_->Add("");
  }
  // The caret is clamped again because the lines may have been replaced or shortened since it was
  // last set.
  SetCaretLine(caretLine_);
  AnsiString line = lines_->Strings(caretLine_);
  if (key != '\b') {
    lines_->Put(caretLine_, line + key);
  } else if (!line.empty()) {
    line.pop_back();
    lines_->Put(caretLine_, line);
  } else if (caretLine_ > 0) {
    lines_->Delete(caretLine_--);
  }
}

const TTypeInfo& TypeInfoOf(TPanelBevel*) {
  // The names follow the enum's declaration order.
  static const TTypeInfo t = EnumTypeInfo("TPanelBevel", {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
  return t;
}

const TClassInfo& TPanel::StaticClass() {
  static const TClassInfo info = DescribeClass<TPanel>(
      "TPanel", {Prop("Caption", &TPanel::Caption, &TPanel::SetCaption),
                 Prop("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter),
                 Prop("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner),
                 Prop("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)});
  return info;
}

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  bevelOuter_ = bevel;
  Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  bevelInner_ = bevel;
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  // Widths below 1 are ignored and the old width kept, so each bevel that is not bvNone is drawn
  // at least one pixel wide.
  if (width < 1) return;
  bevelWidth_ = width;
  Invalidate();
}

const TClassInfo& TButtonControl::StaticClass() {
  static const TClassInfo info = DescribeClass<TButtonControl>("TButtonControl");
  return info;
}

void TButtonControl::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN:
      if (Enabled()) pressed_ = true;
      break;
    case WM_LBUTTONUP: {
      if (!Enabled()) return;
      // The low and high 16-bit words of LParam are read as signed coordinates, so a release to
      // the left of or above the control gives a negative x or y.
      auto x = static_cast<std::int16_t>(message.LParam & 0xFFFF);
      auto y = static_cast<std::int16_t>((message.LParam >> 16) & 0xFFFF);
      OnMouseUp(this, mbLeft, TShiftState::FromBits(static_cast<std::uint32_t>(message.WParam)), x, y);
      // A click needs the press to have started on this control and the release to fall inside its
      // width and height; pressed_ is reset either way.
      bool clicked = pressed_ && x >= 0 && y >= 0 && x < Width() && y < Height();
      pressed_ = false;
      // The window tells its control instead of the mouse-up clicking it.
      if (clicked) Perform(CN_COMMAND, BN_CLICKED, 0);
      return;
    }
    case WM_LBUTTONDBLCLK:
      // The double click is turned into a notification and does not reach the base procedure.
      if (Enabled()) Perform(CN_COMMAND, BN_DOUBLECLICKED, 0);
      return;
    default:
      break;
  }
  TWinControl::WndProc(message);
}

// A Space the base handler did not consume is zeroed and reported as BN_CLICKED; returning true
// marks the key as consumed.
bool TButtonControl::DoKeyPress(char& key) {
  if (TWinControl::DoKeyPress(key)) return true;
  if (key != ' ') return false;
  key = 0;
  Perform(CN_COMMAND, BN_CLICKED, 0);
  return true;
}

const TClassInfo& TCustomGroupBox::StaticClass() {
  static const TClassInfo info = DescribeClass<TCustomGroupBox>("TCustomGroupBox");
  return info;
}

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 105);
  SetColor(clBtnFace);
}

const TClassInfo& TGroupBox::StaticClass() {
  static const TClassInfo info =
      DescribeClass<TGroupBox>("TGroupBox", {Prop("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption)});
  return info;
}

// This unit's seven classes are registered first, then each other control unit's registration
// function is called.
void RegisterStandardControls() {
  for (const TClassInfo* c : {&TForm::StaticClass(), &TLabel::StaticClass(), &TButton::StaticClass(),
                              &TEdit::StaticClass(), &TMemo::StaticClass(), &TPanel::StaticClass(),
                              &TGroupBox::StaticClass()})
    RegisterClass(*c);
  RegisterButtonClasses();
  RegisterListControlClasses();
  RegisterMaskClasses();
  RegisterSpinClasses();
  RegisterExtControlClasses();
  RegisterMenuClasses();
  RegisterCommonControlClasses();
  RegisterGridClasses();
  RegisterAlignGridClass();
  RegisterTabClasses();
  RegisterDataControlClasses();
  RegisterInfoPowerClasses();
}
