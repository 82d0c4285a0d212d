/*
 * Checks what the base form TKvForm does when it is created, converted and shown, using forms
 * built from their descriptions in a temporary client installation. The fixture keeps three things
 * alive for the whole test: the installation, a library path that reaches the conversion library,
 * and a system code page. Install sets the code page and writes the profile's interface code page.
 * Each test calls it before creating a form, whose code pages, fonts and language folder follow
 * that profile. The tests cover the base window's values, clearing of input methods, English
 * fonts, disabled glyph images, one-time text conversion, messages, language texts, and language
 * files applied along a form's class chain.
 */
#include "forms/KvForm.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "controls/OrvoEdit.h"
#include "controls/SelectPnl.h"
#include "forms/DisabledGlyph.h"
#include "language/LanguageController.h"
#include "lib/PropertyAccess.h"
#include "outside/avpkgex/BtnDBCombo.h"
#include "platform/controls/Application.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Input.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/StdCtrls.h"
#include "platform/Files.h"
#include "platform/graphics/Canvas.h"
#include "tests/environment/TestInstallation.h"
#include "tests/forms/TestKvForms.h"
#include "tests/support/ScopedFree.h"

#if !defined(PAVANE_OUTSIDE_DIR)
#error "PAVANE_OUTSIDE_DIR names the folder of the conversion library"
#endif

namespace {

// A client installation whose profile names the interface code page, with the conversion
// library on the library path.
class KvFormTest : public ::testing::Test {
protected:
  // Runs before every test, the derived fixture's too, so that the classes the descriptions name
  // are registered before any form is made.
  void SetUp() override { RegisterKvFormTestClasses(); }

  // Emplacing destroys any earlier ScopedCodePage before making the new one, so a second call in
  // one test switches the system code page. The profile is rewritten whole each time, holding only
  // the interface code page.
  void Install(int systemCodePage, const char* uiCodePage) {
    codePage.emplace(systemCodePage);
    installation.write("TillerC.ini", std::string("[CodePage]\r\nUICodePage=") + uiCodePage + "\r\n");
  }
  // A language file of the installation's folder for that interface.
  void WriteLangFile(const char* folder, const AnsiString& packageName, const std::string& xml) {
    // The caller picks the folder to match the interface code page: the tests pair CHS with 936,
    // CHT with 950 and ENG with 437.
    installation.write(std::string("MultiLanguage/") + folder + "/" + packageName + ".Lng", xml);
  }

  // A missing or differently typed component records a non-fatal failure naming it, and null is
  // returned.
  template <class T>
  static T* Get(TComponent* form, const char* name) {
    auto* component = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(component, nullptr) << name;
    return component;
  }

  TestInstallation installation{"ClientPath=<root>\r\n"};
  ScopedEnv libraries{"PAVANE_LIBRARY_PATH", PAVANE_OUTSIDE_DIR};
  // Optional so that Install can replace it; it stays empty until the first Install.
  std::optional<ScopedCodePage> codePage;
  // design is the label's caption as stored in the test form's description, in GB; big5 is the
  // text that converting it for a 950 interface is expected to give.
  const AnsiString design = GbText("个人资料");
  const AnsiString big5 = Utf8ToAnsi("個人資料", 950);
};

// A 936 interface under a 936 system needs no conversion, so these are the values the base form's
// description gives before any showing.
TEST_F(KvFormTest, DescriptionGivesTheBaseWindow) {
  Install(936, "936");
  TScopedFree form(New<TKvForm>(nullptr));
  EXPECT_EQ(form->Name(), "KvForm");
  EXPECT_EQ(form->Width(), 400);
  EXPECT_EQ(form->Height(), 191);
  EXPECT_EQ(form->Caption(), "KVForm");
  EXPECT_EQ(form->Color(), clBtnFace);
  EXPECT_EQ(form->Font()->Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(form->Font()->Color(), clWindowText);
  EXPECT_EQ(form->Font()->Height(), -13);
  EXPECT_EQ(form->Font()->Name(), GbText("宋体"));
  EXPECT_TRUE(form->Font()->Style().Empty());
  EXPECT_TRUE(form->KeyPreview());
  EXPECT_EQ(form->Position(), poScreenCenter);
  EXPECT_FALSE(form->Scaled());
  EXPECT_TRUE(form->ShowHint());
  EXPECT_EQ(form->PixelsPerInch(), 96);
  EXPECT_EQ(form->TextHeight(), 13);
  for (const char* event : {"OnCreate", "OnShow"}) {
    const TMethod handler = GetMethodPropByName(form.get(), event);
    EXPECT_EQ(handler.Data, form.get()) << event;
    // event + 2 skips the "On" prefix, so OnCreate must be bound to the form's FormCreate and
    // OnShow to FormShow, each with the form itself as data.
    EXPECT_EQ(form->ClassType().MethodName(handler.Code), std::string("Form") + (event + 2)) << event;
  }

  // Exactly two components, in this order: the converter, then a language controller of the form's
  // own controller class, created inactive.
  ASSERT_EQ(form->ComponentCount(), 2);
  EXPECT_EQ(form->Components(0), form->KvConverter);
  EXPECT_EQ(form->KvConverter->Name(), "KvConverter");
  EXPECT_EQ(form->KvConverter->DesignType(), dtClient);
  EXPECT_EQ(form->Components(1), form->LangController);
  EXPECT_EQ(form->LangController->Name(), "LangController");
  EXPECT_EQ(form->LangController->ClassName(), "TKvLangController");
  EXPECT_FALSE(form->LangController->Active());
  EXPECT_FALSE(form->Converted());
}

// The profile has no DBCodePage, yet the data conversion comes out as kind 2, the same as the
// interface one, for a 936 system with a 950 interface.
TEST_F(KvFormTest, CodePagesComeFromTheClientProfile) {
  Install(936, "950");
  TScopedFree form(New<TKvForm>(nullptr));
  EXPECT_EQ(form->GetSystemCodePage(), "936");
  EXPECT_EQ(form->GetUICodePage(), "950");
  EXPECT_EQ(form->GetUIConversion(), 2);
  EXPECT_EQ(form->GetDataConversion(), 2);
}

// Every input control of the test form, the embedded lookup combo included, ends with an empty
// ImeName. Calling FormCreate again clears a control added after creation, so the clearing runs
// over the components present at that call.
TEST_F(KvFormTest, InputMethodsAreCleared) {
  Install(936, "936");
  TScopedFree form(New<TfrmKvTest>(nullptr));
  for (const char* name : {"edName", "memNote", "cboKind", "lstNames", "cboFactory"})
    EXPECT_EQ(GetStrPropByName(form->FindComponent(name), "ImeName"), "") << name;
  EXPECT_FALSE(HasProperty(form->FindComponent("lblName"), "ImeName"));

  auto* edit = New<TEdit>(form.get());
  edit->SetImeName(GbText("中文 (简体) - 微软拼音"));
  form->FormCreate(form.get());
  EXPECT_EQ(edit->ImeName(), "");
}

TEST_F(KvFormTest, EnglishInterfaceGetsTahomaInEveryComponentFont) {
  struct Case {
    int systemCodePage;
    const char* uiCodePage;
    bool english;
  };
  // An interface of 437 under a 1252 system counts as English, and each control's font becomes
  // Tahoma with the GB2312 charset. Under 936 the design font, charset and height stay.
  for (const Case& c : {Case{936, "936", false}, Case{1252, "437", true}}) {
    Install(c.systemCodePage, c.uiCodePage);
    TScopedFree form(New<TfrmKvTest>(nullptr));
    int fonts = 0;
    for (int i = 0; i < form->ComponentCount(); ++i) {
      auto* control = dynamic_cast<TControl*>(form->Components(i));
      // Components that are not controls are skipped, and each of them must lack a Font property,
      // so no font goes unchecked.
      if (!control) {
        EXPECT_FALSE(HasProperty(form->Components(i), "Font"));
        continue;
      }
      ++fonts;
      const TFont& font = *control->Font();
      if (c.english) {
        EXPECT_EQ(font.Name(), "Tahoma") << control->Name();
        EXPECT_EQ(font.Charset(), GB2312_CHARSET) << control->Name();
      } else {
        EXPECT_EQ(font.Name(), GbText("宋体")) << control->Name();
        EXPECT_EQ(font.Charset(), DEFAULT_CHARSET) << control->Name();
        EXPECT_EQ(font.Height(), -13) << control->Name();
      }
    }
    // fonts counts the controls checked, and the test form has 12 of them.
    EXPECT_EQ(fonts, 12) << c.uiCodePage;
    // The window's own font is no component's.
    EXPECT_EQ(form->Font()->Name(), GbText("宋体"));
  }
}

// A glyph of one image doubles in width, with NumGlyphs 2 and the disabled image beside it; for
// example, the embedded combo button goes from 12 to 24 pixels. A glyph already of two images
// keeps its width of 32. An empty glyph stays at width 0 with one image. The panel's begin button
// keeps 16 and one image.
TEST_F(KvFormTest, GlyphButtonsOfTheDescriptionGetDisabledImages) {
  Install(936, "936");
  TScopedFree form(New<TfrmKvTest>(nullptr));
  struct Case {
    TSpeedButton* button;
    int width;
    int numGlyphs;
  };
  const Case cases[] = {
      {Get<TSpeedButton>(form.get(), "btnLookup"), 32, 2},                                      // one image
      {Get<TSpeedButton>(form.get(), "btnF2"), 32, 2},                                          // one image
      {Get<TSpeedButton>(form.get(), "btnClear"), 32, 2},                                       // had two images
      {Get<TSpeedButton>(form.get(), "btnNoGlyph"), 0, 1},                                      // no picture
      {Get<TKvBtnDBCombo>(form.get(), "cboFactory")->SpeedButton(), 24, 2},                    // embedded, 12 wide
      {Get<TKvBtnDBEdit>(form.get(), "edLookup")->F2Button(), 32, 2},                          // embedded
      {Get<TSelectPanel>(form.get(), "spFactory")->ListButton(), 32, 2},                       // the panel's three
      {Get<TSelectPanel>(form.get(), "spFactory")->DeleteButton(), 32, 2},
      {Get<TSelectPanel>(form.get(), "spFactory")->ClearButton(), 32, 2},
      {Get<TSelectPanel>(form.get(), "spFactory")->BeginButton(), 16, 1},                      // not a list button
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.button->Glyph()->Width(), c.width) << c.button->Name();
    EXPECT_EQ(c.button->NumGlyphs(), c.numGlyphs) << c.button->Name();
  }
}

// A one-image glyph of 16 x 16: a dark frame around a light square on fuchsia.
void DrawGlyph(TBitmap& glyph) {
  // 16 x 16, so after FormCreate the doubled glyph is expected at 32 x 16.
  glyph.SetSize(16, 16);
  TCanvas& canvas = *glyph.Canvas();
  canvas.Brush()->SetColor(clFuchsia);
  // Fuchsia fills every pixel first, corners included, so the transparent colour checked below is
  // fuchsia.
  canvas.FillRect(Bounds(0, 0, 16, 16));
  canvas.Brush()->SetColor(clNavy);
  // Bounds takes left, top, width and height, so navy covers pixels 3 to 12 and yellow 5 to 10,
  // leaving a navy frame two pixels wide around the yellow square.
  canvas.FillRect(Bounds(3, 3, 10, 10));
  canvas.Brush()->SetColor(clYellow);
  canvas.FillRect(Bounds(5, 5, 6, 6));
}

// FormCreate is called directly after buttons are added in code, so it prepares the components
// present then. A one-image speed or bitmap button gets a 32 x 16 glyph: the original on the left
// and MakeDisabledGlyph's image of it on the right. A button set to two images, or one with no
// glyph, is left as it was.
TEST_F(KvFormTest, OneImageGlyphsOfSpeedAndBitmapButtonsBecomeTwo) {
  Install(936, "936");
  TScopedFree form(New<TKvForm>(nullptr));
  TBitmap original;
  DrawGlyph(original);
  auto* speed = New<TSpeedButton>(form.get());
  speed->SetGlyph(&original);
  auto* bitmap = New<TBitBtn>(form.get());
  bitmap->SetGlyph(&original);
  auto* twoImages = New<TSpeedButton>(form.get());
  twoImages->SetGlyph(&original);
  twoImages->SetNumGlyphs(2);
  auto* noGlyph = New<TBitBtn>(form.get());
  form->FormCreate(form.get());

  const std::unique_ptr<TBitmap> disabled = MakeDisabledGlyph(original);
  for (TBitmap* glyph : {speed->Glyph(), bitmap->Glyph()}) {
    ASSERT_EQ(glyph->Width(), 32);
    ASSERT_EQ(glyph->Height(), 16);
    EXPECT_EQ(glyph->TransparentColor(), clFuchsia);
    int differences = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Each comparison adds 1 when the pixels differ, so one count covers both halves.
        differences += glyph->Pixel(x, y) != original.Pixel(x, y);
        differences += glyph->Pixel(16 + x, y) != disabled->Pixel(x, y);
      }
    EXPECT_EQ(differences, 0);
  }
  EXPECT_EQ(speed->NumGlyphs(), 2);
  EXPECT_EQ(bitmap->NumGlyphs(), 2);
  EXPECT_EQ(twoImages->Glyph()->Width(), 16);
  EXPECT_EQ(twoImages->NumGlyphs(), 2);
  EXPECT_TRUE(noGlyph->Glyph()->Empty());
  EXPECT_EQ(noGlyph->NumGlyphs(), 1);
}

// Under a 950 interface the label switches to Big5 text and charset. The second call leaves that
// text as it is, so already converted text is not converted again.
TEST_F(KvFormTest, ConvertFormConvertsTheWindowOnce) {
  Install(936, "950");
  TScopedFree form(New<TfrmKvTest>(nullptr));
  auto* label = Get<TLabel>(form.get(), "lblName");
  ASSERT_EQ(label->Caption(), design);
  EXPECT_FALSE(form->Converted());
  form->ConvertForm();
  EXPECT_TRUE(form->Converted());
  EXPECT_EQ(label->Caption(), big5);
  EXPECT_EQ(label->Font()->Charset(), CHINESEBIG5_CHARSET);
  form->ConvertForm();
  EXPECT_EQ(label->Caption(), big5);
}

// An empty message returns 0 and shows no dialog.
TEST_F(KvFormTest, ShowMsgAsksThroughTheConverter) {
  Install(936, "936");
  TScopedFree form(New<TKvForm>(nullptr));
  ClearShownDialogs();
  EXPECT_EQ(form->ShowMsg("", mtError, TMsgDlgButtons{mbOK}), 0);
  EXPECT_TRUE(ShownDialogs().empty());

  // The responder answers the modal dialog by clicking No; it is reset right after, so later
  // dialogs are not answered by it.
  Application->ModalResponder = [](TCustomForm& dialog) { ClickOn(*DialogButton(dialog, "No")); };
  const int answer = form->ShowMsg(design, mtConfirmation, TMsgDlgButtons{mbYes, mbNo});
  Application->ModalResponder = nullptr;
  EXPECT_EQ(answer, mrNo);
  ASSERT_EQ(ShownDialogs().size(), 1u);
  EXPECT_EQ(ShownDialogs()[0].Caption, "KVForm");
  // The dialog takes the form's caption, the message followed by six spaces, and the button
  // captions in the order given.
  EXPECT_EQ(ShownDialogs()[0].Text, design + "      ");
  EXPECT_EQ(ShownDialogs()[0].Buttons, (std::vector<AnsiString>{"Yes", "No"}));
}

// With a 950 interface the file is read from the CHT folder. A key present in the section's file
// gives its text, even an empty one, whatever convertDefault is. A missing key, or a section
// without a file, gives the default, converted to Big5 only when convertDefault is true.
TEST_F(KvFormTest, LangTextComesFromTheSectionsFileElseTheDefault) {
  const AnsiString fileText = "Scheme name";
  const AnsiString defaultText = GbText("方案名称");
  const AnsiString convertedDefault = Utf8ToAnsi("方案名稱", 950);
  Install(936, "950");
  WriteLangFile("CHT", "TfrmBaseGene",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TfrmBaseGene>\r\n  <sProjectName Msg=\"Scheme name\"/>\r\n"
                "  <sEmpty Msg=\"\"/>\r\n</TfrmBaseGene>\r\n");
  TScopedFree form(New<TKvForm>(nullptr));
  struct Case {
    const char* section;
    const char* key;
    bool convertDefault;
    AnsiString expected;
  };
  const Case cases[] = {
      {"TfrmBaseGene", "sProjectName", true, fileText},
      {"TfrmBaseGene", "sProjectName", false, fileText},
      {"TfrmBaseGene", "sEmpty", true, ""},
      {"TfrmBaseGene", "sMissing", true, convertedDefault},
      {"TfrmBaseGene", "sMissing", false, defaultText},
      {"TfrmBaseOpt", "sProjectName", true, convertedDefault},
  };
  for (const Case& c : cases) {
    // Starting from "before" shows that in all six cases the out parameter is overwritten, even
    // with an empty text.
    AnsiString text = "before";
    EXPECT_EQ(form->GetLangText(c.section, c.key, text, c.convertDefault, defaultText), c.expected)
        << c.section << " " << c.key << " " << c.convertDefault;
    EXPECT_EQ(text, c.expected);
  }
}

// Language files of the derived test form's class chain, each naming its own class.
class KvFormLanguageTest : public KvFormTest {
protected:
  // Each class in the chain gets a file setting the form caption and the label's caption and hint
  // to the class's own name, so whichever file is applied last shows in them. The TfrmKvTest file
  // is then replaced by one that sets only hints, the edit's among them.
  void SetUp() override {
    KvFormTest::SetUp();
    Install(936, "936");
    for (const char* name : {"TKvForm", "TfrmKvTest", "TfrmKvTestDerived"})
      WriteLangFile("CHS", name,
                    std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<") + name + " Caption=\"" + name +
                        "\">\r\n  <lblName Caption=\"" + name + "\" Hint=\"" + name + "\"/>\r\n</" + name + ">\r\n");
    // The base form's file leaves the label's hint alone.
    WriteLangFile("CHS", "TfrmKvTest",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TfrmKvTest>\r\n  <lblName Hint=\"TfrmKvTest\"/>\r\n"
                  "  <edName Hint=\"edit\"/>\r\n</TfrmKvTest>\r\n");
  }
  TfrmKvTestDerived* MakeForm() {
    auto* form = New<TfrmKvTestDerived>(nullptr);
    // BeforeLoadComponent is bound to the form's LanguageApplying, which records each file's root
    // element as it is applied to the form itself.
    form->LangController->BeforeLoadComponent = Bind<&TfrmKvTest::LanguageApplying>(static_cast<TfrmKvTest*>(form));
    return form;
  }
};

// Show applies the files from TKvForm down to the derived class, so the derived file's caption and
// hint win. The edit's hint comes from the TfrmKvTest file, since no other file sets it.
TEST_F(KvFormLanguageTest, ShowingLoadsTheClassChainMostGeneralFirst) {
  TScopedFree form(MakeForm());
  form->Show();
  EXPECT_EQ(form->Applied, (std::vector<AnsiString>{"TKvForm", "TfrmKvTest", "TfrmKvTestDerived"}));
  EXPECT_EQ(form->Caption(), "TfrmKvTestDerived");
  auto* label = Get<TLabel>(form.get(), "lblName");
  EXPECT_EQ(label->Caption(), "TfrmKvTestDerived");
  EXPECT_EQ(label->Hint(), "TfrmKvTestDerived");
  EXPECT_EQ(Get<TEdit>(form.get(), "edName")->Hint(), "edit");
}

TEST_F(KvFormLanguageTest, MissingFilesAreSkipped) {
  // std::remove returns 0 on success. With the TfrmKvTest file gone, that class is skipped and the
  // edit gets no hint.
  ASSERT_EQ(std::remove((installation.root() + "MultiLanguage/CHS/TfrmKvTest.Lng").c_str()), 0);
  TScopedFree form(MakeForm());
  form->ApplyFormLanguage(true);
  EXPECT_EQ(form->Applied, (std::vector<AnsiString>{"TKvForm", "TfrmKvTestDerived"}));
  EXPECT_EQ(form->Caption(), "TfrmKvTestDerived");
  EXPECT_EQ(Get<TEdit>(form.get(), "edName")->Hint(), "");
}

// LoadLanguage with false applies only the form's own class file. LoadDerivedLanguage applies the
// classes below TKvForm when its flag is true, and only the own class when false. Applied is
// cleared between calls so each list shows one call.
TEST_F(KvFormLanguageTest, OwnClassOnlyOrBelowTheBaseForm) {
  TScopedFree form(MakeForm());
  form->LoadLanguage(form.get(), false);
  EXPECT_EQ(form->Applied, (std::vector<AnsiString>{"TfrmKvTestDerived"}));
  form->Applied.clear();
  form->LoadDerivedLanguage(form.get(), true);
  EXPECT_EQ(form->Applied, (std::vector<AnsiString>{"TfrmKvTest", "TfrmKvTestDerived"}));
  form->Applied.clear();
  form->LoadDerivedLanguage(form.get(), false);
  EXPECT_EQ(form->Applied, (std::vector<AnsiString>{"TfrmKvTestDerived"}));
}

TEST_F(KvFormLanguageTest, UnreadableFileIsNamedAndEarlierTextsStay) {
  // The lblName element is never closed, so this file is not well-formed XML.
  WriteLangFile("CHS", "TfrmKvTest", "<TfrmKvTest><lblName Caption=\"x\"></TfrmKvTest>");
  TScopedFree form(MakeForm());
  // Loading stops at that file with a LanguageControllerError. The TKvForm file applied before it
  // stays in effect, and the derived class's file is never reached.
  EXPECT_THROW(form->ApplyFormLanguage(true), LanguageControllerError);
  EXPECT_EQ(form->Applied, (std::vector<AnsiString>{"TKvForm"}));
  EXPECT_EQ(form->Caption(), "TKvForm");
}

TEST_F(KvFormTest, ShippedLanguageFilesLoadIntoTheBaseWindow) {
  // Each shipped TKvForm.Lng is read from the source tree, or from the current folder when
  // PAVANE_SOURCE_DIR is unset, and copied into the installation under its folder.
  const char* source = std::getenv("PAVANE_SOURCE_DIR");
  const std::string shipped = std::string(source ? source : ".") + "/sample/installation/client/MultiLanguage/";
  struct Case {
    const char* folder;
    int systemCodePage;
    const char* uiCodePage;
    const char* caption;
  };
  for (const Case& c : {Case{"CHS", 936, "936", "KVForm"}, Case{"CHT", 950, "950", "KVForm"},
                        Case{"ENG", 1252, "437", "KV Form"}}) {
    std::string text;
    ASSERT_TRUE(ReadFileBytes(shipped + c.folder + "/TKvForm.Lng", text)) << c.folder << ": run scripts/langfiles.sh";
    WriteLangFile(c.folder, "TKvForm", text);
    Install(c.systemCodePage, c.uiCodePage);
    TScopedFree form(New<TKvForm>(nullptr));
    // The caption is emptied first, so the caption seen after Show is the one the file sets.
    form->SetCaption("");
    form->Show();
    EXPECT_EQ(form->Caption(), c.caption) << c.folder;
  }
}

}  // namespace
