#pragma once
// The base window of every form of the plug-in: the interface code-page conversion and the
// language files of the client, applied once; no forced input method, English-interface fonts
// and disabled images for glyph buttons; helpers for messages, code pages and translated texts.

#include "language/CodeConverter.h"
#include "language/LanguageController.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/Forms.h"

// The English interface's font of a component that has one: "Tahoma" in the GB2312 character
// set, so that texts left in Chinese still show.
void UseEnglishInterfaceFont(TComponent* component);

class TKvForm : public TForm {
  PAVANE_CLASS(TKvForm, TForm)
public:
  using TForm::TForm;

  TCodeConverter* KvConverter = nullptr;
  TKvLangController* LangController = nullptr;

  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);

  // Converts the window to the interface code page, the first time only.
  void ConvertForm();
  bool Converted() const { return converted_; }
  // A message dialog through the converter; 0, and nothing shown, for an empty text.
  int ShowMsg(const AnsiString& text, TMsgDlgType dlgType, TMsgDlgButtons buttons);
  // "936", "950" or "437".
  AnsiString GetSystemCodePage() const;
  // "936", "950" or "437" (English).
  AnsiString GetUICodePage() const;
  int GetUIConversion() const;
  int GetDataConversion() const;
  // Text := entry Key of the language file of Section (a class name), else the default, which
  // is first converted to the interface code page when ConvertDefault is set. Answers Text.
  AnsiString GetLangText(const AnsiString& section, const AnsiString& key, AnsiString& text, bool convertDefault,
                         const AnsiString& defaultText);

  // Applies the language files of Target's class and, WithAncestors, of its ancestors below
  // the class library's form class, the most general first; missing files are skipped.
  virtual void LoadLanguage(TComponent* target, bool withAncestors);
  // The same, for the classes below TKvForm.
  virtual void LoadDerivedLanguage(TComponent* target, bool withAncestors);
  void ApplyFormLanguage(bool withAncestors);

private:
  void LoadLanguageFiles(TComponent* target, bool withAncestors, const TClassInfo& stopClass);

  bool converted_ = false;
  bool loadLanguageOnShow_ = false;
};
