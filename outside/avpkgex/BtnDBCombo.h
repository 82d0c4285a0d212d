#pragma once
// TKvBtnDBCombo of the component package AvpkgExF9D5: a data-aware combo box with a speed
// button beside it (its SpeedButton, a one-image glyph of three dots). The button sits right
// of the combo box, as high and as wide as the box is high, and follows its parent, enabling
// and visibility; its click runs OnButtonClick with the combo box.

#include "platform/controls/Buttons.h"
#include "platform/controls/DBCtrls.h"
#include "platform/controls/SideButton.h"

using TDBComboBoxWithButton = TWithSideButton<TDBComboBox, TSpeedButton>;

class TKvBtnDBCombo : public TDBComboBoxWithButton {
  PAVANE_CLASS(TKvBtnDBCombo, TDBComboBox)
public:
  explicit TKvBtnDBCombo(TComponent* owner);
  // nullptr once the button is gone.
  TSpeedButton* SpeedButton() const { return SideButton(); }
  // A negative spacing is ignored.
  void SetButtonSpacing(int spacing);

  TNotifyEvent OnButtonClick;

private:
  void ButtonClicked(TObject* sender);
};

void RegisterAvpkgExClasses();
