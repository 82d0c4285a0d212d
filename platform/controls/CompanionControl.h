#pragma once
// A control that a windowed control creates and owns to go with it (an edit's caption label,
// the button beside a box): it lives on its master's parent, takes the master's enabling and
// visibility, and is forgotten when it is destroyed.

#include "platform/controls/Controls.h"

template <class T>
class TCompanionControl {
public:
  // Created owned by the master and named; the master asks to be told when it goes.
  void Create(TWinControl& master, const char* name) {
    master_ = &master;
    control_ = New<T>(&master);
    control_->SetName(name);
    control_->FreeNotification(&master);
    FollowParent();
  }
  // nullptr once the control is gone.
  T* Control() const { return control_; }
  const TWinControl& Master() const { return *master_; }

  void FollowParent() {
    if (control_) control_->SetParent(master_->Parent());
  }
  void FollowState() {
    if (!control_) return;
    control_->SetEnabled(master_->Enabled());
    control_->SetVisible(master_->Visible());
  }
  // For the master's Notification.
  void Forget(const TComponent* component) {
    if (component == control_) control_ = nullptr;
  }
  // A control created while the master was being read ends its reading with the master's.
  void EndReading() {
    if (control_ && control_->IsLoading()) static_cast<TComponent*>(control_)->Loaded();
  }

private:
  TWinControl* master_ = nullptr;
  T* control_ = nullptr;
};
