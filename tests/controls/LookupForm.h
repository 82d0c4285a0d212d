#pragma once
// A form that records the F2 requests it is sent, with whatever had the focus at that moment,
// and the senders of its published LookupDialog handler.

#include <vector>

#include "controls/F2Button.h"
#include "platform/classes/ClassDecl.h"
#include "platform/controls/Forms.h"

class TLookupForm : public TForm {
  PAVANE_CLASS(TLookupForm, TForm)
public:
  using TForm::TForm;
  struct TRequest {
    WPARAM WParam;
    TControl* Control;
    TWinControl* Focused;
  };
  std::vector<TRequest> Requests;
  std::vector<TObject*> Dialogs;

  void LookupDialog(TObject* sender) { Dialogs.push_back(sender); }

  void WndProc(TMessage& message) override {
    if (message.Msg == WM_F2REQUEST)
      Requests.push_back({message.WParam, reinterpret_cast<TControl*>(message.LParam), FocusedControl()});
    TForm::WndProc(message);
  }
};

inline const TClassInfo& TLookupForm::StaticClass() {
  static const TClassInfo info = DescribeClass<TLookupForm>("TLookupForm", {}, {Method<&TLookupForm::LookupDialog>("LookupDialog")});
  return info;
}
