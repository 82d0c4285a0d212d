#pragma once
// A control that an edit creates and owns to go with it (its caption label, its lookup
// button): it lives on the edit's parent, takes the edit's enabling and visibility, and is
// forgotten when it is destroyed.

#include "platform/controls/Controls.h"

template <class T>
class TEditCompanion {
public:
  // Created owned by the edit and named; the edit asks to be told when it goes.
  void Create(TWinControl& edit, const char* name) {
    edit_ = &edit;
    control_ = New<T>(&edit);
    control_->SetName(name);
    control_->FreeNotification(&edit);
    FollowParent();
  }
  // nullptr once the control is gone.
  T* Control() const { return control_; }
  const TWinControl& Edit() const { return *edit_; }

  void FollowParent() {
    if (control_) control_->SetParent(edit_->Parent());
  }
  void FollowState() {
    if (!control_) return;
    control_->SetEnabled(edit_->Enabled());
    control_->SetVisible(edit_->Visible());
  }
  void Forget(const TComponent* component) {
    if (component == control_) control_ = nullptr;
  }
  // A control created while the edit was being read ends its reading with the edit's.
  void EndReading() {
    if (control_ && control_->IsLoading()) static_cast<TComponent*>(control_)->Loaded();
  }

private:
  TWinControl* edit_ = nullptr;
  T* control_ = nullptr;
};
