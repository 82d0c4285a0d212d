/*
 * Converts interface and data texts between Big5 and GB and applies matching Chinese fonts, using
 * code pages and conversion kinds read from the server or client profile. The constructor reads
 * those settings and creates the translator only when UIConversion is non-zero. Without it, every
 * conversion returns its input and ConvertForm does nothing. ConvertValue handles strings and one-
 * or two-dimensional variant arrays, and the ScreenTo functions undo it through ConvertBack with
 * the reverse kind. ConvertForm passes each owned component through ConvertGeneric, which works by
 * property names, and then through ConvertByClass, which handles class-specific contents.
 * ShowConvertedMessage builds and frees a message dialog that carries the converter's language
 * font.
 */
#include "language/CodeConverter.h"

#include <functional>
#include <utility>

#include "controls/SelectPnl.h"
#include "environment/AlertLog.h"
#include "environment/TillerINI.h"
#include "lib/PropertyAccess.h"
#include "platform/classes/ClassDecl.h"
#include "platform/controls/AlignGrid.h"
#include "platform/controls/Application.h"
#include "platform/controls/ComCtrls.h"
#include "platform/controls/DBCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/ListControls.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Menus.h"
#include "platform/controls/Tabs.h"

namespace {

// Only these two kinds translate text. ApplyLangFont also understands kinds 0, 3 and 4, which
// change fonts only.
constexpr int kBig5ToGb = 1;
constexpr int kGbToBig5 = 2;

bool TranslatesTexts(int kind) { return kind == kBig5ToGb || kind == kGbToBig5; }

using TConvertText = std::function<AnsiString(const AnsiString&)>;

void ConvertLines(TStrings& lines, const TConvertText& convert) {
  for (int i = 0; i < lines.Count(); ++i) lines.Put(i, convert(lines[i]));
}

// Column captions, then each row's caption and the sub-items under the further columns.
void ConvertListView(TListView& view, const TConvertText& convert) {
  const int columns = view.Columns()->Count();
  // A view with no columns is left alone, item captions included.
  if (columns == 0) return;
  for (int c = 0; c < columns; ++c) view.Columns()->Items(c)->SetCaption(convert(view.Columns()->Items(c)->Caption()));
  for (int i = 0; i < view.Items()->Count(); ++i) {
    TListItem* item = view.Items()->Item(i);
    item->SetCaption(convert(item->Caption()));
    // Sub-item c - 1 belongs to column c. Example: with 3 columns and 5 sub-items, sub-items 0 and
    // 1 are converted and the rest stay as they are.
    for (int c = 1; c < columns && c - 1 < item->SubItems()->Count(); ++c)
      item->SubItems()->Put(c - 1, convert(item->SubItems()->Strings(c - 1)));
  }
}

// Every cell is translated, fixed rows and columns included.
void ConvertCells(TStringGrid& grid, const TConvertText& translate) {
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, row, translate(grid.Cells(col, row)));
}

// What the grid pack's grid keeps besides its texts: the cell hints, and the fonts and item
// lists of its cells, columns and rows that have their own.
void ConvertAlignGridPlaces(TStringAlignGrid& grid, int kind, const TConvertText& translate) {
  // A place that has no font of its own gets a nullptr font, and one without items gets a nullptr
  // list; either is then skipped.
  auto convert = [&](TFont* font, TStrings* items) {
    if (font) TCodeConverter::ApplyLangFont(kind, font);
    if (items) ConvertLines(*items, translate);
  };
  for (int row = 0; row < grid.RowCount(); ++row) {
    convert(grid.RowFont(row), grid.RowItems(row));
    for (int col = 0; col < grid.ColCount(); ++col) {
      // Empty hints are skipped, because SetCellHint would only erase them.
      if (const AnsiString hint = grid.CellHint(col, row); !hint.empty()) grid.SetCellHint(col, row, translate(hint));
      convert(grid.CellFont(col, row), grid.CellItems(col, row));
    }
  }
  for (int col = 0; col < grid.ColCount(); ++col) convert(grid.ColFont(col), grid.ColItems(col));
}

}  // namespace

TCodeConverter::TCodeConverter(TComponent* owner) : TComponent(owner) {
  ReadCodePages();
  // With UIConversion at 0 there is no translator, even when DataConversion is set, so
  // DataToScreen also returns its input unchanged.
  if (UIConversion != 0) translator_ = std::make_unique<TTranslator>();
}

TCodeConverter::~TCodeConverter() = default;

void TCodeConverter::ReadCodePages() {
  auto copy = [this](const TTillerIni& profile) {
    SystemCodePage = profile.SystemCodePage;
    UICodePage = profile.UICodePage;
    DBCodePage = profile.DBCodePage;
    UIConversion = profile.UIConversion;
    DataConversion = profile.DataConversion;
  };
  // The design type chooses which profile the five settings come from.
  if (designType_ == dtServer) copy(TTillerIniS());
  else copy(TTillerIniC());
}

AnsiString TCodeConverter::Translate(int kind, const AnsiString& text) const {
  if (!translator_) return text;
  if (kind == kBig5ToGb) return translator_->Big5ToGb(text);
  if (kind == kGbToBig5) return translator_->GbToBig5(text);
  return text;
}

Variant TCodeConverter::ConvertValue(int kind, const Variant& value) const {
  Variant result = value;
  // Kind 0, a missing translator, or an Empty or Null value returns the value as given.
  if (kind == 0 || !translator_ || value.IsEmpty() || value.IsNull()) return result;
  // A scalar is translated as a string only for kinds 1 and 2; any other kind returns it
  // unchanged.
  if (!value.IsArray()) return TranslatesTexts(kind) ? Variant(Translate(kind, value.AsString())) : result;
  // In one dimension, nested arrays recurse and the other elements are translated. In two
  // dimensions, every element recurses. Arrays of three or more dimensions come back as an
  // unchanged copy.
  if (value.DimCount() == 1) {
    for (int i = value.LowBound(1); i <= value.HighBound(1); ++i) {
      Variant& element = result.GetElement({i});
      if (element.IsArray()) element = ConvertValue(kind, element);
      else if (TranslatesTexts(kind)) element = Variant(Translate(kind, element.AsString()));
    }
  } else if (value.DimCount() == 2) {
    for (int i = value.LowBound(1); i <= value.HighBound(1); ++i)
      for (int j = value.LowBound(2); j <= value.HighBound(2); ++j) {
        Variant& element = result.GetElement({i, j});
        element = ConvertValue(kind, element);
      }
  }
  return result;
}

// The reverse kind undoes the conversion. A failure is logged and the original value is returned,
// as it is for any conversion other than 1 or 2.
Variant TCodeConverter::ConvertBack(int conversion, const Variant& value) const {
  try {
    if (conversion == kBig5ToGb) return ConvertValue(kGbToBig5, value);
    if (conversion == kGbToBig5) return ConvertValue(kBig5ToGb, value);
  } catch (const std::exception& e) {
    WriteAlertLog("CodeConverter", AnsiString("Converting a value back failed: ") + e.what(), "D");
  }
  return value;
}

Variant TCodeConverter::DataToScreen(const Variant& value) const { return ConvertValue(DataConversion, value); }
Variant TCodeConverter::ScreenToData(const Variant& value) const { return ConvertBack(DataConversion, value); }
Variant TCodeConverter::SourceToScreen(const Variant& value) const { return ConvertValue(UIConversion, value); }
Variant TCodeConverter::ScreenToSource(const Variant& value) const { return ConvertBack(UIConversion, value); }

// An empty text stays empty without reaching the translator.
AnsiString TCodeConverter::Big5ToGbText(const AnsiString& text) const {
  return text.empty() ? AnsiString() : Translate(kBig5ToGb, text);
}

AnsiString TCodeConverter::GbToBig5Text(const AnsiString& text) const {
  return text.empty() ? AnsiString() : Translate(kGbToBig5, text);
}

// Example: kind 2 sets SimSun in the Big5 character set. Kind 0 still switches the font to SimSun
// in GB2312, and kind 5 leaves the font untouched.
void TCodeConverter::ApplyLangFont(int kind, TFont* font) {
  if (!font) return;
  TFontCharset charset;
  if (kind == 0 || kind == 1 || kind == 4) charset = GB2312_CHARSET;
  else if (kind == 2 || kind == 3) charset = CHINESEBIG5_CHARSET;
  else return;
  font->SetName("SimSun");
  font->SetCharset(charset);
}

void TCodeConverter::ConvertForm(TCustomForm* form, bool deep) {
  if (!translator_ || !form) return;
  const int kind = UIConversion;
  // The form caption goes from GB to Big5 whenever the system code page is "950", whatever the
  // conversion kind.
  if (SystemCodePage == "950") form->SetCaption(translator_->GbToBig5(form->Caption()));
  for (const char* name : {"Hint", "ButtonHint"}) {
    const AnsiString text = GetStrPropByName(form, name);
    if (!text.empty()) SetStrPropByName(form, name, ConvertValue(kind, text).AsString());
  }
  // These fonts are screen-wide, so they change for every window, not only this form.
  ApplyLangFont(kind, Screen->IconFont());
  ApplyLangFont(kind, Screen->HintFont());
  ApplyLangFont(kind, Screen->MenuFont());
  // Switching hints off and on again makes the hint window take the new hint font.
  Application->ShowHint = !Application->ShowHint;
  Application->ShowHint = !Application->ShowHint;
  // Each owned component goes first through the property-name pass and then through the
  // class-specific pass.
  for (int i = 0; i < form->ComponentCount(); ++i) {
    TComponent* component = form->Components(i);
    ConvertGeneric(component, kind);
    ConvertByClass(component, kind, deep);
  }
}

void TCodeConverter::ConvertGeneric(TComponent* component, int kind) {
  auto convert = [this, kind](const AnsiString& text) { return ConvertValue(kind, text).AsString(); };
  for (const char* name : {"Font", "TitleFont"})
    if (HasPropertyOfType(component, name, "TFont"))
      ApplyLangFont(kind, dynamic_cast<TFont*>(GetClassProperty(component, name)));
  // Caption is rewritten only when it is a string property.
  if (const TPropInfo* caption = GetPropInfo(*component, "Caption"); caption && caption->PropType->Kind == tkString)
    SetStrPropByName(component, "Caption", convert(GetStrPropByName(component, "Caption")));
  for (const char* name : {"Hint", "ButtonHint"}) {
    const AnsiString text = GetStrPropByName(component, name);
    if (!text.empty()) SetStrPropByName(component, name, convert(text));
  }
  auto* combo = dynamic_cast<TComboBox*>(component);
  // The combo's selection is saved because SetText replaces every line. It is restored only when
  // Items was the list just rewritten and the list is not empty.
  const int savedIndex = combo ? combo->ItemIndex() : -1;
  for (const char* name : {"Items", "Lines"}) {
    if (!HasPropertyOfType(component, name, "TStrings")) continue;
    auto* lines = dynamic_cast<TStrings*>(GetClassProperty(component, name));
    if (!lines) continue;
    lines->SetText(convert(lines->Text()));
    if (combo && combo->Items()->Count() > 0 && lines == combo->Items()) combo->SetItemIndex(savedIndex);
  }
  // For any non-zero kind, drop-down combo styles become owner-drawn: csDropDown becomes
  // csOwnerDrawVariable and csDropDownList becomes csOwnerDrawFixed. The saved index is then put
  // back if the style change cleared it.
  if (kind != 0 && HasPropertyOfType(component, "Style", "TComboBoxStyle")) {
    const int style = GetOrdPropByName(component, "Style");
    if (style == csDropDown) SetOrdPropByName(component, "Style", csOwnerDrawVariable);
    else if (style == csDropDownList) SetOrdPropByName(component, "Style", csOwnerDrawFixed);
    if (combo && combo->Items()->Count() > 0 && combo->ItemIndex() == -1) combo->SetItemIndex(savedIndex);
  } else if (kind != 0 && HasPropertyOfType(component, "Style", "TListBoxStyle")) {
    if (GetOrdPropByName(component, "Style") == lbStandard) SetOrdPropByName(component, "Style", lbOwnerDrawFixed);
  }
  if (HasPropertyOfType(component, "Panels", "TStatusPanels"))
    if (auto* panels = dynamic_cast<TStatusPanels*>(GetClassProperty(component, "Panels")))
      for (int i = 0; i < panels->Count(); ++i) panels->Items(i)->SetText(convert(panels->Items(i)->Text()));
}

void TCodeConverter::ConvertByClass(TComponent* component, int kind, bool deep) {
  // Menus become owner-drawn for every kind, before the kind check below.
  if (auto* menu = dynamic_cast<TMenu*>(component)) menu->SetOwnerDraw(true);
  // Only kinds 1 and 2 reach the class-specific conversions.
  if (!TranslatesTexts(kind)) return;
  auto translate = [this, kind](const AnsiString& text) { return Translate(kind, text); };
  // Only the first matching class is handled.
  if (auto* view = dynamic_cast<TListView*>(component)) {
    ConvertListView(*view, translate);
  } else if (auto* panel = dynamic_cast<TSelectPanel*>(component)) {
    ConvertLines(*panel->ChildHints(), translate);
    // Each word list is translated into a fresh list and handed over through its setter, rather
    // than being edited in place.
    for (auto [words, assign] : {std::pair{panel->BeginWords(), &TSelectPanel::SetBeginWords},
                                 std::pair{panel->FinalWords(), &TSelectPanel::SetFinalWords}}) {
      TStrings translated;
      for (int i = 0; i < words->Count(); ++i) translated.Add(translate(words->Strings(i)));
      (panel->*assign)(&translated);
    }
    panel->SetHintWord(translate(panel->HintWord()));
    ConvertListView(*panel->ListBox(), translate);
  } else if (auto* tabs = dynamic_cast<TTabSet*>(component)) {
    // The tab index is kept because replacing the text rebuilds the tabs.
    const int tabIndex = tabs->TabIndex();
    tabs->Tabs()->SetText(translate(tabs->Tabs()->Text()));
    tabs->SetTabIndex(tabIndex);
  } else if (auto* combo = dynamic_cast<TComboBox*>(component)) {
    // A combo box with no selection is set to its first item.
    if (combo->Style() != csSimple) combo->SetStyle(csOwnerDrawFixed);
    if (combo->ItemIndex() == -1) combo->SetItemIndex(0);
  } else if (auto* navigator = dynamic_cast<TDBNavigator*>(component)) {
    ConvertLines(*navigator->Hints(), translate);
  } else if (auto* tree = dynamic_cast<TTreeView*>(component); tree && deep) {
    for (int i = 0; i < tree->Items()->Count(); ++i) tree->Items()->Item(i)->SetText(translate(tree->Items()->Item(i)->Text()));
  } else if (auto* grid = dynamic_cast<TStringGrid*>(component); grid && deep) {
    ConvertCells(*grid, translate);
    if (auto* alignGrid = dynamic_cast<TStringAlignGrid*>(grid)) ConvertAlignGridPlaces(*alignGrid, kind, translate);
  }
}

int TCodeConverter::ShowConvertedMessage(const AnsiString& text, TMsgDlgType kind, TMsgDlgButtons buttons) {
  // An empty text returns 0 and shows nothing.
  if (text.empty()) return 0;
  AnsiString shown = text;
  // Six spaces are appended when either the UI or the system code page is "936".
  if (UICodePage == "936" || SystemCodePage == "936") shown += "      ";
  auto* window = dynamic_cast<TCustomForm*>(Owner());
  TMessageForm* dialog = CreateMessageDialog(shown, kind, buttons);
  // The guard frees the dialog on every way out of the function, including an exception thrown by
  // ShowModal.
  struct TFreeDialog {
    TMessageForm* dialog;
    ~TFreeDialog() { dialog->Free(); }
  } freeDialog{dialog};
  if (window) {
    // A minimized owner window is restored first, and the dialog takes the owner's caption.
    if (window->WindowState() == wsMinimized) window->SetWindowState(wsNormal);
    dialog->SetCaption(window->Caption());
  }
  ApplyLangFont(UIConversion, dialog->Font());
  return dialog->ShowModal();
}

const TClassInfo& TCodeConverter::StaticClass() {
  static const TClassInfo info = DescribeClass<TCodeConverter>(
      "TCodeConverter", {Prop("DesignType", &TCodeConverter::DesignType, &TCodeConverter::SetDesignType)});
  return info;
}
