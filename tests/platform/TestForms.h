/*
 * Declares the two test form classes. The base form has control pointer fields, which start null,
 * and handlers that append a line to Log. The derived form adds a memo and a second OK handler, so
 * a test can tell from Log which handler a click reached. Log entries read like "show", "enter
 * edFirst" or "derived ok", in the order the events happen.
 */
#pragma once
// Form classes of the platform tests, with their descriptions in tests/platform/forms.

#include <vector>

#include "platform/classes/ClassDecl.h"
#include "platform/controls/Application.h"
#include "platform/controls/StdCtrls.h"
#include "tests/support/ScopedFree.h"

class TfrmTestBase : public TForm {
  PAVANE_CLASS(TfrmTestBase, TForm)
public:
  using TForm::TForm;

  TPanel* pnlTop = nullptr;
  TEdit* edFirst = nullptr;
  TEdit* edSecond = nullptr;
  TButton* btnOk = nullptr;
  std::vector<AnsiString> Log;

  void FormShow(TObject*) { Log.push_back("show"); }
  void ControlEnter(TObject* sender) { Log.push_back("enter " + static_cast<TComponent*>(sender)->Name()); }
  void ControlExit(TObject* sender) { Log.push_back("exit " + static_cast<TComponent*>(sender)->Name()); }
  void btnOkClick(TObject*) { Log.push_back("base ok"); }
};

class TfrmTestDerived : public TfrmTestBase {
  PAVANE_CLASS(TfrmTestDerived, TfrmTestBase)
public:
  using TfrmTestBase::TfrmTestBase;

  TMemo* memNotes = nullptr;
  void DerivedOkClick(TObject*) { Log.push_back("derived ok"); }
};

// Registers the standard controls and the test forms.
void RegisterTestForms();
