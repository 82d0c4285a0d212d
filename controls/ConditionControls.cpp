/*
 * Gathers the registration of the condition control classes into one call, each class handed to
 * RegisterClass either from its static description here or through its header's own register
 * function.
 */
#include "controls/ConditionControls.h"

#include "controls/BtChkBox.h"
#include "controls/DBLabel.h"
#include "controls/ExtPage.h"
#include "controls/F2Button.h"
#include "controls/GSpdBtn.h"
#include "controls/KvRadioButton.h"
#include "controls/KvRadioGroup.h"
#include "controls/KvSpin.h"
#include "controls/OrvoEdit.h"
#include "controls/SelectPnl.h"

void RegisterConditionControls() {
  // The two button classes are registered here straight from their static class descriptions.
  for (const TClassInfo* c : {&TGSpeedButton::StaticClass(), &TF2Button::StaticClass()}) RegisterClass(*c);
  RegisterBitCheckBoxClasses();
  RegisterKvRadioButtonClass();
  RegisterKvRadioGroupClass();
  RegisterOrvoEditClasses();
  RegisterDBLabelClass();
  RegisterKvSpinClass();
  RegisterExtPageClass();
  RegisterSelectPanelClass();
}
