/*
 * Describes the properties of the three captioned edits for class registration and implements the
 * button edit. Its flat side button is set up in the constructor and carries the glyph index and
 * hint. On a click the button either raises OnDialog or focuses the edit and sends the edit's
 * owner the F2 request.
 */
#include "controls/OrvoEdit.h"

#include "controls/F2Button.h"
#include "platform/classes/ClassDecl.h"

const TClassInfo& TKvEdit::StaticClass() {
  static const TClassInfo info = DescribeClass<TKvEdit>(
      "TKvEdit", {Prop("Caption", &TKvEdit::Caption, &TKvEdit::SetCaption),
                  Prop("LabelPosition", &TKvEdit::LabelPosition, &TKvEdit::SetLabelPosition),
                  Prop("LabelSpacing", &TKvEdit::LabelSpacing, &TKvEdit::SetLabelSpacing)});
  return info;
}

const TClassInfo& TKvDBEdit::StaticClass() {
  static const TClassInfo info = DescribeClass<TKvDBEdit>(
      "TKvDBEdit", {Prop("Caption", &TKvDBEdit::Caption, &TKvDBEdit::SetCaption),
                    Prop("LabelPosition", &TKvDBEdit::LabelPosition, &TKvDBEdit::SetLabelPosition),
                    Prop("LabelSpacing", &TKvDBEdit::LabelSpacing, &TKvDBEdit::SetLabelSpacing),
                    Prop<TKvDBEdit>("DataField", &TKvDBEdit::DataField, &TKvDBEdit::SetDataField)});
  return info;
}

// The base assignment runs first so Field() resolves the new name. At run time the caption stays
// as it is, and a name that resolves to no field leaves it unchanged too.
void TKvDBEdit::SetDataField(const AnsiString& name) {
  TDBEdit::SetDataField(name);
  if (!ComponentState().Contains(csDesigning)) return;
  if (TField* field = Field()) SetCaption(field->DisplayLabel());
}

const TClassInfo& TKvBtnDBEdit::StaticClass() {
  static const TClassInfo info = DescribeClass<TKvBtnDBEdit>(
      "TKvBtnDBEdit",
      {Prop<TKvBtnDBEdit>("ButtonSpacing", &TKvBtnDBEdit::ButtonSpacing, &TKvBtnDBEdit::SetButtonSpacing),
       Prop("GlyphIndex", &TKvBtnDBEdit::GlyphIndex, &TKvBtnDBEdit::SetGlyphIndex),
       Prop("ButtonHint", &TKvBtnDBEdit::ButtonHint, &TKvBtnDBEdit::SetButtonHint),
       Prop("OnDialog", &TKvBtnDBEdit::OnDialog)});
  return info;
}

// glyphIndex_ already holds its default of 8 here, since members are initialized before the
// constructor body runs.
TKvBtnDBEdit::TKvBtnDBEdit(TComponent* owner) : TKvDBEditWithButton(owner, "F2Button") {
  TGSpeedButton* button = F2Button();
  button->SetFlat(true);
  button->SetGlyphIndex(glyphIndex_);
  button->OnClick = Bind<&TKvBtnDBEdit::ButtonClicked>(this);
}

// The button takes the index before it is stored, so with no button GlyphIndex keeps its last
// value.
void TKvBtnDBEdit::SetGlyphIndex(int index) {
  if (!F2Button()) return;
  F2Button()->SetGlyphIndex(index);
  glyphIndex_ = index;
}

AnsiString TKvBtnDBEdit::ButtonHint() const { return F2Button() ? F2Button()->Hint() : AnsiString(); }

void TKvBtnDBEdit::SetButtonHint(const AnsiString& hint) {
  if (F2Button()) F2Button()->SetHint(hint);
}

void TKvBtnDBEdit::ButtonClicked(TObject*) {
  if (OnDialog)
    OnDialog(this);
  else
    RequestLookupFor(*this);
}

void RegisterOrvoEditClasses() {
  for (const TClassInfo* c : {&TKvEdit::StaticClass(), &TKvDBEdit::StaticClass(), &TKvBtnDBEdit::StaticClass()})
    RegisterClass(*c);
}
