/*
 * Gives each test form a class description under its own name, built once on first use, and
 * registers every class family that the forms' descriptions create by name.
 */
#include "tests/forms/TestKvForms.h"

#include "controls/ConditionControls.h"
#include "language/LangCommon.h"
#include "outside/avpkgex/BtnDBCombo.h"
#include "platform/classes/ClassDecl.h"
#include "platform/controls/StdCtrls.h"

const TClassInfo& TfrmKvTest::StaticClass() {
  static const TClassInfo info = DescribeClass<TfrmKvTest>("TfrmKvTest");
  return info;
}

const TClassInfo& TfrmKvTestDerived::StaticClass() {
  static const TClassInfo info = DescribeClass<TfrmKvTestDerived>("TfrmKvTestDerived");
  return info;
}

void RegisterKvFormTestClasses() {
  RegisterStandardControls();
  RegisterConditionControls();
  RegisterLanguageClasses();
  RegisterAvpkgExClasses();
}
