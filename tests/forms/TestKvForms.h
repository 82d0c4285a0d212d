#pragma once
// Windows of the base form's tests: a form with a control of every kind the base form prepares
// (description in tests/forms/forms) and a form derived from it without a description.

#include <vector>

#include "forms/KvForm.h"

class TfrmKvTest : public TKvForm {
  PAVANE_CLASS(TfrmKvTest, TKvForm)
public:
  using TKvForm::TKvForm;

  // The language files applied to the window, in order, by their document elements.
  std::vector<AnsiString> Applied;
  void LanguageApplying(TComponent* component, const TXmlNode& node) {
    if (component == this) Applied.push_back(node.NodeName());
  }
};

class TfrmKvTestDerived : public TfrmKvTest {
  PAVANE_CLASS(TfrmKvTestDerived, TfrmKvTest)
public:
  using TfrmKvTest::TfrmKvTest;
};

// Registers the classes the descriptions of the base form and the test forms create.
void RegisterKvFormTestClasses();
