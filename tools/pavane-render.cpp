// Renders a form description to a PNG file, so a person can look at a window on a machine
// without a display.
//
//   pavane-render <form description .dfm> <out.png> [<client installation> CHS|CHT|ENG]
//
// The root becomes a plain form and event bindings are left out (see FormFromDescription).
// With an installation the window shows as a user of that interface on a GB system sees it: a
// working copy of the installation's language files gets a client profile with the interface's
// code page, and the window goes through what the base form does when it is shown: the English
// interface's fonts, the language file of its class, then the code converter.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "controls/ConditionControls.h"
#include "forms/KvForm.h"
#include "language/CodeConverter.h"
#include "language/LanguageController.h"
#include "lib/PropertyAccess.h"
#include "outside/avpkgex/BtnDBCombo.h"
#include "platform/Files.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Snapshot.h"
#include "platform/controls/StdCtrls.h"
#include "platform/streaming/FormText.h"

namespace fs = std::filesystem;

namespace {

const char* InterfaceCodePage(const std::string& interface) {
  if (interface == "CHS") return "936";
  if (interface == "CHT") return "950";
  if (interface == "ENG") return "437";
  return nullptr;
}

// A client installation of its own for the run: the language files, a profile naming the
// interface's code page, and the registry key that leads to it. Removed when done.
class TWorkInstallation {
public:
  TWorkInstallation(const fs::path& installation, const char* uiCodePage) {
    std::string pattern = GetTempPath() + "pavane-render-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Exception("cannot make a work folder in " + GetTempPath());
    root_ = pattern;
    const fs::path languages = installation / "MultiLanguage";
    if (!fs::is_directory(languages)) throw Exception("no MultiLanguage folder in " + installation.string());
    fs::copy(languages, root_ / "MultiLanguage", fs::copy_options::recursive);
    const std::string root = root_.string() + "/";
    AppendToFile(root + "TillerC.ini", std::string("[CodePage]\r\nUICodePage=") + uiCodePage + "\r\n");
    AppendToFile(root + "registry.txt", "[HKEY_LOCAL_MACHINE\\Software\\ORVO\\Tiller]\r\nClientPath=" + root + "\r\n");
    setenv("PAVANE_REGISTRY", (root + "registry.txt").c_str(), 1);
  }
  ~TWorkInstallation() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  TWorkInstallation(const TWorkInstallation&) = delete;
  TWorkInstallation& operator=(const TWorkInstallation&) = delete;

private:
  fs::path root_;
};

void ShowAsUserSees(TForm& form, const AnsiString& formClass) {
  auto* converter = New<TCodeConverter>(&form);
  if (converter->UICodePage == "437")
    for (int i = 0; i < form.ComponentCount(); ++i) UseEnglishInterfaceFont(form.Components(i));
  auto* controller = New<TKvLangController>(&form);
  controller->SetLangPackageName(formClass);
  if (FileExists(controller->FileName())) {
    controller->SetActive(true);
    controller->GetReader().ReadComponent(&form);
  }
  converter->ConvertForm(&form, true);
}

}  // namespace

int main(int argc, char** argv) {
  const bool asUser = argc == 5;
  if ((argc != 3 && !asUser) || (asUser && !InterfaceCodePage(argv[4]))) {
    std::cerr << "usage: pavane-render <form description .dfm> <out.png> [<client installation> CHS|CHT|ENG]\n";
    return 2;
  }
  std::string text;
  if (!ReadFileBytes(argv[1], text)) {
    std::cerr << "pavane-render: cannot read " << argv[1] << "\n";
    return 1;
  }
  // Design texts are GB; drawing decodes them by the fonts' character sets.
  if (GetACP() != 936) SetACP(936);
  RegisterStandardControls();
  RegisterConditionControls();
  RegisterFieldClasses();
  RegisterAvpkgExClasses();
  RegisterLanguageClasses();
  try {
    std::optional<TWorkInstallation> installation;
    if (asUser) installation.emplace(argv[3], InterfaceCodePage(argv[4]));
    TForm* form = FormFromDescription(text);
    try {
      if (asUser) ShowAsUserSees(*form, ParseFormText(text).ClassName);
      SaveControlToPng(*form, argv[2]);
    } catch (...) {
      form->Free();
      throw;
    }
    std::cout << argv[2] << ": " << form->Width() << " x " << form->Height() << "\n";
    form->Free();
  } catch (const std::exception& e) {
    std::cerr << "pavane-render: " << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
