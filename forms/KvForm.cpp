/*
 * Base form that prepares its components when it is created and loads language files when it is
 * shown. FormCreate walks every owned component: it clears ImeName, sets the English interface
 * font when the UI code page is "437", and gives glyph buttons their disabled image. Code-page
 * queries, messages and form conversion all go through KvConverter, and translated texts go
 * through LangController. Both must be set before FormCreate runs, because the code-page check
 * there already reads KvConverter. LoadLanguageFiles builds the list of class names whose language
 * files are read into a component.
 */
#include "forms/KvForm.h"

#include "controls/OrvoEdit.h"
#include "controls/SelectPnl.h"
#include "forms/DisabledGlyph.h"
#include "language/LangCommon.h"
#include "lib/PropertyAccess.h"
#include "outside/avpkgex/BtnDBCombo.h"
#include "platform/classes/ClassDecl.h"
#include "platform/controls/Buttons.h"
#include "platform/Files.h"

namespace {

// The glyph buttons a component carries, by the first rule that matches its class.
std::vector<TControl*> GlyphButtons(TComponent* component) {
  // Only the first class that matches counts, so a component gets the buttons of its most specific
  // rule.
  if (auto* edit = dynamic_cast<TKvBtnDBEdit*>(component)) return {edit->F2Button()};
  if (auto* combo = dynamic_cast<TKvBtnDBCombo*>(component)) return {combo->SpeedButton()};
  if (auto* button = dynamic_cast<TSpeedButton*>(component)) return {button};
  if (auto* button = dynamic_cast<TBitBtn*>(component)) return {button};
  if (auto* panel = dynamic_cast<TSelectPanel*>(component))
    return {panel->ListButton(), panel->DeleteButton(), panel->ClearButton()};
  return {};
}

// A one-image glyph gets its disabled image beside it. Without a picture the count stays, so
// that a picture given later is not shown as two halves.
void AddDisabledImage(TControl* button) {
  // A glyph with NumGlyphs already at 2 is skipped, so running this again does not widen the
  // bitmap a second time.
  if (!button || GetOrdPropByName(button, "NumGlyphs") != 1) return;
  auto* glyph = dynamic_cast<TBitmap*>(GetClassProperty(button, "Glyph"));
  if (!glyph || glyph->Empty()) return;
  AddDisabledGlyph(glyph);
  // The count goes to 2 only after the bitmap is widened, so the button then splits it into its
  // normal and disabled halves.
  SetOrdPropByName(button, "NumGlyphs", 2);
}

}  // namespace

void UseEnglishInterfaceFont(TComponent* component) {
  if (!HasProperty(component, "Font")) return;
  SetPropertyByPath(component, "Font.Charset", GB2312_CHARSET);
  SetPropertyByPath(component, "Font.Name", "Tahoma");
}

const TClassInfo& TKvForm::StaticClass() {
  static const TClassInfo info = DescribeClass<TKvForm>(
      "TKvForm", {}, {Method<&TKvForm::FormCreate>("FormCreate"), Method<&TKvForm::FormShow>("FormShow")},
      {Field("KvConverter", &TKvForm::KvConverter), Field("LangController", &TKvForm::LangController)});
  return info;
}

void TKvForm::FormCreate(TObject*) {
  converted_ = false;
  loadLanguageOnShow_ = true;
  // The code page is compared as the string "437".
  const bool english = GetUICodePage() == "437";
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* component = Components(i);
    if (HasProperty(component, "ImeName")) SetStrPropByName(component, "ImeName", "");
    if (english) UseEnglishInterfaceFont(component);
    for (TControl* button : GlyphButtons(component)) AddDisabledImage(button);
  }
}

void TKvForm::FormShow(TObject*) {
  // The flag is set in FormCreate, and nothing in this class clears it, so each show reapplies the
  // language files.
  if (loadLanguageOnShow_) ApplyFormLanguage(true);
}

void TKvForm::ConvertForm() {
  // FormCreate resets the flag, so a form converts once per creation.
  if (converted_) return;
  KvConverter->ConvertForm(this, true);
  converted_ = true;
}

int TKvForm::ShowMsg(const AnsiString& text, TMsgDlgType dlgType, TMsgDlgButtons buttons) {
  return KvConverter->ShowConvertedMessage(text, dlgType, buttons);
}

AnsiString TKvForm::GetSystemCodePage() const { return KvConverter->SystemCodePage; }
AnsiString TKvForm::GetUICodePage() const { return KvConverter->UICodePage; }
int TKvForm::GetUIConversion() const { return KvConverter->UIConversion; }
int TKvForm::GetDataConversion() const { return KvConverter->DataConversion; }

AnsiString TKvForm::GetLangText(const AnsiString& section, const AnsiString& key, AnsiString& text,
                                bool convertDefault, const AnsiString& defaultText) {
  // The default is converted only when asked to be. The result is the fallback text whenever the
  // language file has no entry for the key.
  const AnsiString fallback = convertDefault ? KvConverter->SourceToScreen(defaultText).AsString() : defaultText;
  // A server design type reads the server's language messages; any other type reads the client's.
  text = GetLangMsg(LangController->DesignType() == dtServer, section, key, fallback);
  return text;
}

void TKvForm::LoadLanguage(TComponent* target, bool withAncestors) {
  LoadLanguageFiles(target, withAncestors, TForm::StaticClass());
}

void TKvForm::LoadDerivedLanguage(TComponent* target, bool withAncestors) {
  LoadLanguageFiles(target, withAncestors, TKvForm::StaticClass());
}

void TKvForm::ApplyFormLanguage(bool withAncestors) { LoadLanguage(this, withAncestors); }

void TKvForm::LoadLanguageFiles(TComponent* target, bool withAncestors, const TClassInfo& stopClass) {
  std::vector<AnsiString> names;
  if (withAncestors) {
    // Walks up from the target's class, stopping before stopClass, and inserts each name at the
    // front so the most general class comes first. Example: for TMyForm derived from TKvForm,
    // stopping at TForm gives {TKvForm, TMyForm}, and stopping at TKvForm gives {TMyForm}.
    for (const TClassInfo* c = &target->ClassType(); c && c != &stopClass; c = c->Parent())
      names.insert(names.begin(), c->Name());
  } else {
    // Without ancestors, only the target's own class name is used.
    names.push_back(target->ClassName());
  }
  for (const AnsiString& name : names) {
    LangController->SetLangPackageName(name);
    // A class without a language file is skipped. Files that do exist are read in order, so a
    // later, more specific class overrides the earlier ones.
    if (!FileExists(LangController->FileName())) continue;
    LangController->SetActive(true);
    LangController->GetReader().ReadComponent(target);
  }
}
