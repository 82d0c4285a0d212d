#pragma once
// Edits that carry their own caption label (EditLabel): the plain edit, the data-aware edit
// and the data-aware edit with a lookup button.

#include "controls/EditLabel.h"
#include "controls/GSpdBtn.h"
#include "platform/controls/DBCtrls.h"
#include "platform/controls/SideButton.h"

class TKvEdit : public TCaptionedEdit<TEdit> {
  PAVANE_CLASS(TKvEdit, TCaptionedEdit<TEdit>)
public:
  using TCaptionedEdit<TEdit>::TCaptionedEdit;
};

class TKvDBEdit : public TCaptionedEdit<TDBEdit> {
  PAVANE_CLASS(TKvDBEdit, TCaptionedEdit<TDBEdit>)
public:
  using TCaptionedEdit<TDBEdit>::TCaptionedEdit;
  // While the form is designed, choosing a field takes its display label as the caption.
  void SetDataField(const AnsiString& name) override;
};

// A data-aware captioned edit with a lookup button beside it (the flat "F2Button", owned by
// the edit). A click on the button runs OnDialog, or else asks the form for a lookup window
// for the edit as F2 in it would.
using TKvDBEditWithButton = TWithSideButton<TKvDBEdit, TGSpeedButton>;

class TKvBtnDBEdit : public TKvDBEditWithButton {
  PAVANE_CLASS(TKvBtnDBEdit, TKvDBEdit)
public:
  explicit TKvBtnDBEdit(TComponent* owner);
  // nullptr once the button is gone.
  TGSpeedButton* F2Button() const { return SideButton(); }
  int GlyphIndex() const { return glyphIndex_; }
  // Kept only while the button exists.
  void SetGlyphIndex(int index);
  // Empty once the button is gone.
  AnsiString ButtonHint() const;
  void SetButtonHint(const AnsiString& hint);

  // Sender is the edit.
  TNotifyEvent OnDialog;

private:
  void ButtonClicked(TObject* sender);

  int glyphIndex_ = 8;
};

void RegisterOrvoEditClasses();
