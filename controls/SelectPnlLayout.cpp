// How the range selection panel lays its children out for each style and orientation, and how it
// switches between the range and the list.

#include "controls/SelectPnl.h"

#include "platform/graphics/Fonts.h"

namespace {

// Places the panel's children for each style. The range style puts the two editors, their labels
// and lookup buttons in one inner panel, stacked or side by side. The discrete style fills the
// other inner panel with the list and its button column. The user-choice style arranges both under
// a check box that picks which panel lies in front with the same bounds. Entering or leaving the
// range style, or changing orientation, trades the panel's size with a stored other size.
void Place(TControl* control, int left, int top, int width, int height) { control->SetBounds(left, top, width, height); }
void Move(TControl* control, int left, int top) { Place(control, left, top, control->Width(), control->Height()); }

}  // namespace

void TSelectPanel::Relayout() { LayOutFor(style_); }

// The style is a parameter because SetStyle lays out for the new style before style_ changes.
void TSelectPanel::LayOutFor(TSelectStyle style) {
  // Children are made after the panel's first size; nothing to place until then.
  if (!listBox_) return;
  FitChoiceCheckBox();
  switch (style) {
    case sp_Range:
      choiceCheckBox_->Hide();
      PlaceInFront(rangePanel_, discretePanel_);
      if (useVertical_) ArrangeStacked();
      else ArrangeSideBySide();
      break;
    case sp_Discrete:
      choiceCheckBox_->Hide();
      PlaceInFront(discretePanel_, rangePanel_);
      ArrangeList();
      break;
    // Both contents are arranged here, because ChoiceClick only swaps the panels. In this style
    // the range is always stacked, whatever useVertical_ says.
    case sp_UserChoice:
      choiceCheckBox_->Show();
      PlaceChoicePanels();
      ArrangeStacked();
      ArrangeList();
      break;
  }
}

void TSelectPanel::FontChanged() {
  TGroupBox::FontChanged();
  Relayout();
}

// One inner panel in front under the caption, the other behind it with the same bounds.
void TSelectPanel::PlaceInFront(TPanel* front, TPanel* back) {
  choiceCheckBox_->SendToBack();
  front->BringToFront();
  back->SendToBack();
  // The panels start 3 px below the caption text and leave 2 px plus the bevel at the right and
  // bottom. With text height 13, a 200 by 100 panel and bevel 1, the front panel is at (2, 16)
  // with size 195 by 81.
  const int top = TextHeightIn(*Font()) + 3, bevel = front->BevelWidth();
  Place(front, 2, top, Width() - 2 - bevel - 2, Height() - top - bevel - 2);
  Place(back, front->Left(), front->Top(), front->Width(), front->Height());
}

void TSelectPanel::PlaceChoicePanels() {
  choiceCheckBox_->BringToFront();
  Move(choiceCheckBox_, 16, TextHeightIn(*Font()) + 1);
  // A checked box puts the range panel in front; an unchecked one puts the list panel there.
  TPanel* front = userChoice_ ? rangePanel_ : discretePanel_;
  TPanel* back = userChoice_ ? discretePanel_ : rangePanel_;
  front->BringToFront();
  back->SendToBack();
  // The panels begin 2 px below the check box text, with no bevel allowance.
  const int top = TextHeightIn(*choiceCheckBox_->Font()) + choiceCheckBox_->Top() + 2;
  Place(front, 2, top, Width() - 2 - 2, Height() - top - 2);
  Place(back, front->Left(), front->Top(), front->Width(), front->Height());
}

void TSelectPanel::ArrangeStacked() {
  const int panelWidth = rangePanel_->Width();
  // Stacked labels take word 1 of their word lists; side by side they take word 0.
  beginLabel_->SetCaption(WordAt(*beginWords_, 1));
  // The free height is split into three equal gaps: above, between and below the editors. A panel
  // 70 high with editors 21 high gives gap 9, the begin row at 9 and the final row at 39.
  const int gap = (rangePanel_->Height() - edBegin_->Height() - edFinal_->Height()) / 3;
  Move(beginLabel_, 2, gap);
  const int editLeft = beginLabel_->Left() + beginLabel_->Width() + 2;
  // With lookups, the editor leaves room for the button plus 4 px; the final row copies this left
  // and width.
  const int editWidth = canOpenWin_ ? panelWidth - beginLabel_->Left() - beginLabel_->Width() - beginButton_->Width() - 4
                                    : panelWidth - beginLabel_->Left() - beginLabel_->Width() - 2;
  Place(edBegin_, editLeft, beginLabel_->Top(), editWidth, edBegin_->Height());
  if (canOpenWin_) Move(beginButton_, edBegin_->Left() + edBegin_->Width() + 1, beginLabel_->Top());
  finalLabel_->SetCaption(WordAt(*finalWords_, 1));
  Move(finalLabel_, beginLabel_->Left(), gap + beginLabel_->Top() + edBegin_->Height());
  Place(edFinal_, edBegin_->Left(), finalLabel_->Top(), edBegin_->Width(), edFinal_->Height());
  if (canOpenWin_) Move(finalButton_, beginButton_->Left(), finalLabel_->Top());
}

void TSelectPanel::ArrangeSideBySide() {
  const int panelWidth = rangePanel_->Width();
  beginLabel_->SetCaption(WordAt(*beginWords_, 0));
  // The row is centred vertically: height 41 with editors 21 high gives top 10.
  const int top = (rangePanel_->Height() - edBegin_->Height()) / 2;
  Move(beginLabel_, 2, top);
  // The final label's width before it takes its side-by-side word, as the editors share the rest.
  const int rest = canOpenWin_ ? panelWidth - beginLabel_->Left() - beginLabel_->Width() - beginButton_->Width() -
                                     finalLabel_->Width() - finalButton_->Width() - 8
                               : panelWidth - beginLabel_->Left() - beginLabel_->Width() - finalLabel_->Width() - 4;
  // Each editor gets half the rest less 1; the final editor copies that width.
  Place(edBegin_, beginLabel_->Left() + beginLabel_->Width() + 1, top, rest / 2 - 1, edBegin_->Height());
  if (canOpenWin_) Move(beginButton_, edBegin_->Left() + edBegin_->Width() + 2, top);
  finalLabel_->SetCaption(WordAt(*finalWords_, 0));
  Move(finalLabel_,
       canOpenWin_ ? beginButton_->Left() + beginButton_->Width() + 2 : edBegin_->Left() + edBegin_->Width() + 4, top);
  Place(edFinal_, finalLabel_->Left() + finalLabel_->Width() + 2, top, edBegin_->Width(), edFinal_->Height());
  if (canOpenWin_) Move(finalButton_, edFinal_->Left() + edFinal_->Width() + 2, top);
}

// The button column stays reserved even when the lookup button is hidden.
void TSelectPanel::ArrangeList() {
  // The list keeps its left, fills the height and leaves the button column plus 3 px; the buttons
  // then stack down from its top.
  Place(listBox_, listBox_->Left(), 0, discretePanel_->Width() - listBox_->Left() - listButton_->Width() - 3,
        discretePanel_->Height());
  Move(listButton_, listBox_->Width() + 2, listBox_->Top());
  Move(deleteButton_, listButton_->Left(), listButton_->Top() + listButton_->Height());
  Move(clearButton_, deleteButton_->Left(), deleteButton_->Top() + deleteButton_->Height());
}

void TSelectPanel::ShowStyleControls(TSelectStyle style) {
  if (IsDesigning()) return;
  choiceCheckBox_->SetVisible(style == sp_UserChoice);
  rangePanel_->SetVisible(style == sp_Range || (choiceCheckBox_->Visible() && choiceCheckBox_->Checked()));
  // The list panel shows exactly when the range panel does not.
  discretePanel_->SetVisible(!rangePanel_->Visible());
  // While the panel is being read (or otherwise busy) it lays itself out, as its size notification would.
  if (!ComponentState().Empty()) Relayout();
}

void TSelectPanel::SwapOtherSize() {
  if (!Parent()) return;
  const TComponentState state = Parent()->ComponentState();
  const TComponentState reading{csLoading, csReading};
  const TComponentState readingInherited{csLoading, csReading, csDesigning, csAncestor};
  // Only these two exact parent states skip the swap; any other combination still swaps.
  if (state == reading || state == readingInherited) return;
  const int width = Width(), height = Height();
  // A 300 by 50 panel with a stored 150 by 120 becomes 150 by 120 and stores 300 by 50, so a
  // second call restores it.
  SetBounds(Left(), Top(), otherWidth_, otherHeight_);
  otherWidth_ = width;
  otherHeight_ = height;
}

void TSelectPanel::SetStyle(TSelectStyle style) {
  TSelectStyle newStyle = style;
  bool accept = true;
  // A handler can veto through accept; at design time neither event fires.
  if (!IsDesigning()) OnStyleChanging(this, style_, newStyle, accept);
  if (!accept) return;
  ShowStyleControls(newStyle);
  // Sizes are traded only when entering or leaving the range style in a horizontal layout outside
  // loading. Range to discrete swaps; discrete to user choice does not.
  if (newStyle != style_ && (newStyle == sp_Range || style_ == sp_Range) && !useVertical_ && !IsLoading())
    SwapOtherSize();
  LayOutFor(newStyle);
  // OnStyleChange still sees the old style_, which is replaced only afterwards.
  if (!IsDesigning()) OnStyleChange(this, style_, newStyle);
  style_ = newStyle;
}

void TSelectPanel::SetUseVertical(bool vertical) {
  if (vertical == useVertical_ || style_ != sp_Range) return;
  useVertical_ = vertical;
  if (!IsLoading()) SwapOtherSize();
  Relayout();
}

void TSelectPanel::SetUserChoice(bool choice) {
  if (style_ != sp_UserChoice) return;
  choiceCheckBox_->SetChecked(choice);
  // Calling the click handler applies the choice as a click would, so OnTypeClick fires too
  // outside design time.
  ChoiceClick(choiceCheckBox_);
}

void TSelectPanel::ChoiceClick(TObject*) {
  if (style_ != sp_UserChoice) return;
  // userChoice_ is set before PlaceChoicePanels, which reads it.
  userChoice_ = choiceCheckBox_->Checked();
  PlaceChoicePanels();
  ShowStyleControls(style_);
  if (!IsDesigning()) OnTypeClick(this);
}
