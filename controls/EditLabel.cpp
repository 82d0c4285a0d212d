/*
 * Keeps an edit's caption label beside it: each change of caption, side or spacing goes through
 * TEditLabelLink and ends in Place, which reads the edit's bounds and moves the label while
 * keeping its size.
 */
#include "controls/EditLabel.h"

#include "platform/classes/ClassDecl.h"

// Names the label positions in enum order, lpAbove through lpRight.
const TTypeInfo& TypeInfoOf(TLabelPosition*) {
  static const TTypeInfo t = EnumTypeInfo("TLabelPosition", {"lpAbove", "lpBelow", "lpLeft", "lpRight"});
  return t;
}

void TEditLabelLink::Create(TWinControl& edit) {
  label_.Create(edit, "EditLabel");
  Label()->SetCaption("");
  Label()->SetFocusControl(&edit);
  Place();
}

void TEditLabelLink::SetCaption(const AnsiString& caption) {
  if (!Label()) return;
  Label()->SetCaption(caption);
  Place();
}

void TEditLabelLink::SetPosition(TLabelPosition position) {
  position_ = position;
  Place();
}

void TEditLabelLink::SetSpacing(int spacing) {
  if (spacing < 0) return;
  spacing_ = spacing;
  Place();
}

// For lpLeft with the edit at left 100, top 50, height 21, a 30x13 label and spacing 4, the label
// lands at left 66, top 54, centred on the edit's height with integer division rounding down.
void TEditLabelLink::Place() {
  TLabel* label = Label();
  if (!label) return;
  const TWinControl& e = label_.Master();
  int width = label->Width(), height = label->Height();
  int left = e.Left(), top = e.Top();
  switch (position_) {
    case lpAbove: top = e.Top() - height - spacing_; break;
    case lpBelow: top = e.Top() + e.Height() + spacing_; break;
    case lpLeft:
      left = e.Left() - width - spacing_;
      top = e.Top() + (e.Height() - height) / 2;
      break;
    case lpRight:
      left = e.Left() + e.Width() + spacing_;
      top = e.Top() + (e.Height() - height) / 2;
      break;
  }
  label->SetBounds(left, top, width, height);
}

void TEditLabelLink::Loaded() {
  label_.EndReading();
  Place();
}
