#pragma once
// A windowed control with a button beside it, created and owned by the control: the button
// sits at the control's right edge plus ButtonSpacing, at its top, as wide and high as the
// control is high, after every change of the control's bounds and of the spacing, and goes
// with the control's parent, enabling and visibility.

#include "platform/controls/CompanionControl.h"

template <class Base, class Button>
class TWithSideButton : public Base {
public:
  TWithSideButton(TComponent* owner, const char* buttonName) : Base(owner) {
    button_.Create(*this, buttonName);
    PlaceButton();
  }

  // nullptr once the button is gone.
  Button* SideButton() const { return button_.Control(); }
  int ButtonSpacing() const { return buttonSpacing_; }
  void SetButtonSpacing(int spacing) {
    buttonSpacing_ = spacing;
    PlaceButton();
  }

  void SetBounds(int left, int top, int width, int height) override {
    Base::SetBounds(left, top, width, height);
    PlaceButton();
  }
  void SetParent(TWinControl* parent) override {
    Base::SetParent(parent);
    button_.FollowParent();
  }
  void Loaded() override {
    Base::Loaded();
    button_.EndReading();
    PlaceButton();
  }

protected:
  void EnabledChanged() override {
    Base::EnabledChanged();
    button_.FollowState();
  }
  void VisibleChanged() override {
    Base::VisibleChanged();
    button_.FollowState();
  }
  void Notification(TComponent* component, TOperation operation) override {
    Base::Notification(component, operation);
    if (operation == opRemove) button_.Forget(component);
  }

private:
  void PlaceButton() {
    if (Button* button = SideButton())
      button->SetBounds(this->Left() + this->Width() + buttonSpacing_, this->Top(), this->Height(), this->Height());
  }

  TCompanionControl<Button> button_;
  int buttonSpacing_ = 2;
};
