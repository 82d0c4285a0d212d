// The library's main block: runs when the plug-in is loaded and unloaded.

#include "controls/ConditionControls.h"
#include "language/LangCommon.h"
#include "lib/PropertyAccess.h"
#include "outside/avpkgex/BtnDBCombo.h"
#include "platform/controls/StdCtrls.h"

namespace {

// A static object, so that unloading unregisters before the class information it made goes.
struct TLibraryMain {
  TLibraryMain() {
    RegisterStandardControls();
    RegisterFieldClasses();
    RegisterConditionControls();
    RegisterLanguageClasses();
    RegisterAvpkgExClasses();
  }
  ~TLibraryMain() { UnregisterFieldClasses(); }
  TLibraryMain(const TLibraryMain&) = delete;
  TLibraryMain& operator=(const TLibraryMain&) = delete;
};

const TLibraryMain libraryMain;

}  // namespace
