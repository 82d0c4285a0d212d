/*
 * Provides the fixture shared by the select panel tests. SetUp registers the control classes and
 * builds a TRangeForm that owns a TPanelLog, a TSelectPanel named sp01 at 353 by 45, and a TEdit
 * named edOther that takes the focus away from the panel. Tests bind TPanelLog methods to panel
 * events and compare its Lines with the expected text. Meanwhile TRangeForm answers the panel's
 * WM_F2REQUEST messages and records which control asked and which one had the focus.
 */
#pragma once
// A form with one range selection panel, a plain edit to move the focus to, and a recorder of
// the panel's events.

#include <vector>

#include "controls/ConditionControls.h"
#include "controls/SelectPnl.h"
#include "platform/controls/Dialogs.h"
#include "tests/platform/ControlFixture.h"
#include "tests/support/ScopedEnv.h"

class TPanelLog : public TComponent {
  PAVANE_CLASS(TPanelLog, TComponent)
public:
  using TComponent::TComponent;
  // One entry per handler call, in call order; tests compare the whole vector, so an extra or
  // missing event fails.
  std::vector<AnsiString> Lines;
  // Copied into the accept flag by DeleteClick and StyleChanging, so clearing it refuses a delete
  // or a style change.
  bool Accept = true;
  // When set, OnStyleChanging turns the new style into this one.
  int ForceStyle = -1;
  // What a handler saw of the panel's Style while OnStyleChange ran.
  TSelectStyle StyleDuringChange = sp_Range;
  TSelectPanel* Panel = nullptr;

  // A sender that is not a component gives "?". A component with an empty Name gives its class
  // name, which is how unnamed children appear, e.g. "delete TGSpeedButton".
  static AnsiString NameOf(TObject* sender) {
    auto* c = dynamic_cast<TComponent*>(sender);
    if (!c) return "?";
    return c->Name().empty() ? AnsiString(c->ClassName()) : c->Name();
  }
  static AnsiString At(int x, int y) { return "(" + IntToStr(x) + "," + IntToStr(y) + ")"; }

  void Notify(TObject* sender) { Lines.push_back("notify " + NameOf(sender)); }
  void DeleteClick(TObject* sender, bool& accept) {
    Lines.push_back("delete " + NameOf(sender));
    accept = Accept;
  }
  void OpenWin(TObject* parent, TObject* sender) {
    auto* edit = dynamic_cast<TTarnMaskEdit*>(sender);
    Lines.push_back("openwin " + NameOf(parent) + " " + NameOf(sender) + (edit ? " '" + edit->Text() + "'" : ""));
  }
  // The line is written before ForceStyle rewrites next, so it shows the request as made: asking
  // 0->1 logs "changing 0->1" even when next becomes 2.
  void StyleChanging(TObject*, TSelectStyle now, TSelectStyle& next, bool& accept) {
    Lines.push_back("changing " + IntToStr(now) + "->" + IntToStr(next));
    if (ForceStyle >= 0) next = static_cast<TSelectStyle>(ForceStyle);
    accept = Accept;
  }
  void StyleChange(TObject*, TSelectStyle old, TSelectStyle next) {
    Lines.push_back("change " + IntToStr(old) + "->" + IntToStr(next));
    if (Panel) StyleDuringChange = Panel->Style();
  }
  void ItemSelect(TObject* sender, TListItem* item, int index, bool selected) {
    Lines.push_back("select " + NameOf(sender) + " " + item->Caption() + " " + IntToStr(index) + (selected ? " on" : " off"));
  }
  void Mouse(TObject* sender, TMouseButton, TShiftState, int x, int y) {
    Lines.push_back("mouse " + NameOf(sender) + " " + At(x, y));
  }
  void Key(TObject* sender, WORD& key, TShiftState) { Lines.push_back("key " + NameOf(sender) + " " + IntToStr(key)); }
  void KeyPress(TObject* sender, char& key) { Lines.push_back("char " + NameOf(sender) + " " + AnsiString(1, key)); }
  void DragDrop(TObject* sender, TObject*, int x, int y) { Lines.push_back("drop " + NameOf(sender) + " " + At(x, y)); }
  void SiteInfo(TObject* sender, TControl* client, TRect&, TPoint mouse, bool&) {
    Lines.push_back("site " + NameOf(sender) + " " + NameOf(client) + " " + At(mouse.X, mouse.Y));
  }
  void StartDock(TObject* sender, TDragDockObject*&) { Lines.push_back("startdock " + NameOf(sender)); }
};

inline const TClassInfo& TPanelLog::StaticClass() {
  static const TClassInfo info = DescribeClass<TPanelLog>("TPanelLog");
  return info;
}

// A form that answers the F2 request the way a condition form does: it fills the control it is
// asked for, and records the request with the control that had the focus.
class TRangeForm : public TForm {
  PAVANE_CLASS(TRangeForm, TForm)
public:
  using TForm::TForm;
  std::vector<TControl*> Requests;
  std::vector<TControl*> FocusedAtRequest;
  AnsiString LookupText = "A100";

  // The control pointer travels in LParam. The focus is recorded at the moment of the request, and
  // every message, this one included, still goes on to TForm::WndProc.
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_F2REQUEST) {
      auto* control = reinterpret_cast<TControl*>(message.LParam);
      Requests.push_back(control);
      FocusedAtRequest.push_back(FocusedControl());
      // Only an edit gets its text set and only a list view gets a row; any other control is
      // recorded and left as it was.
      if (auto* edit = dynamic_cast<TTarnMaskEdit*>(control)) edit->SetText(LookupText);
      if (auto* list = dynamic_cast<TTarnListView*>(control)) list->AddRow({LookupText});
    }
    TForm::WndProc(message);
  }
};

inline const TClassInfo& TRangeForm::StaticClass() {
  static const TClassInfo info = DescribeClass<TRangeForm>("TRangeForm");
  return info;
}

class SelectPanelTest : public ::testing::Test {
protected:
  // The control classes are registered before any control is created. The log is made before the
  // panel, and its Panel pointer is set once the panel exists.
  void SetUp() override {
    RegisterStandardControls();
    RegisterConditionControls();
    ClearShownDialogs();
    form = New<TRangeForm>(nullptr);
    form->SetName("frmRange");
    form->SetBounds(0, 0, 520, 400);
    log = New<TPanelLog>(form);
    panel = New<TSelectPanel>(form);
    panel->SetName("sp01");
    panel->SetParent(form);
    panel->SetBounds(10, 10, 353, 45);
    log->Panel = panel;
    other = New<TEdit>(form);
    other->SetName("edOther");
    other->SetParent(form);
    other->SetBounds(10, 300, 100, 21);
  }
  void TearDown() override {
    // Reset so that a responder set by one test does not carry into the next.
    Application->ModalResponder = nullptr;
    // Only the form is freed here; the log, panel and edit were all created with it as owner.
    form->Free();
  }
  static TRect PlaceOf(const TControl& c) { return Bounds(c.Left(), c.Top(), c.Width(), c.Height()); }
  static std::vector<AnsiString> Captions(const TListView& list) {
    std::vector<AnsiString> out;
    for (int i = 0; i < list.Items()->Count(); ++i) out.push_back(list.Items()->Item(i)->Caption());
    return out;
  }
  // The focus enters the range and leaves the panel for the plain edit.
  void LeaveRange(const AnsiString& begin, const AnsiString& final) {
    form->Show();
    panel->edBegin()->SetFocus();
    panel->edBegin()->SetText(begin);
    panel->edFinal()->SetText(final);
    other->SetFocus();
  }

  // As a field it is constructed before SetUp and destroyed after TearDown, so the code page holds
  // for the whole test.
  ScopedCodePage codePage{936};
  TRangeForm* form = nullptr;
  TPanelLog* log = nullptr;
  TSelectPanel* panel = nullptr;
  TEdit* other = nullptr;
};
