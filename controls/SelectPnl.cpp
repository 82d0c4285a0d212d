/*
 * Builds the range selection panel and implements its setters. The constructor fills the default
 * word and hint lists, creates all thirteen children in CreateChildren and wires their events. The
 * setters then forward to those children, and the ones that change the layout end in Relayout. The
 * word and hint lists are owned by the panel and react to edits through OnChange. Columns, sorting
 * and duplicate checks live in the list view, and the panel only reads and sets them, using
 * IsRangeActive to decide when duplicates are removed.
 */
#include "controls/SelectPnl.h"

#include <exception>

#include "platform/classes/ClassDecl.h"
#include "platform/graphics/Fonts.h"

// Enum names in declaration order, one per TSelectStyle value.
const TTypeInfo& TypeInfoOf(TSelectStyle*) {
  static const TTypeInfo t = EnumTypeInfo("TSelectStyle", {"sp_Range", "sp_Discrete", "sp_UserChoice"});
  return t;
}
PAVANE_EVENT_TYPE(TOpenWinClickEvent)
PAVANE_EVENT_TYPE(TStyleChangingEvent)
PAVANE_EVENT_TYPE(TStyleChangeEvent)
PAVANE_EVENT_TYPE(TListViewSelectItemEvent)

const TClassInfo& TSelectPanel::StaticClass() {
  using P = TSelectPanel;
  // Each property name is paired with its getter and setter, and each event with its field,
  // including the panel's own OnExit and key slots.
  static const TClassInfo info = DescribeClass<P>(
      "TSelectPanel",
      {Prop("Style", &P::Style, &P::SetStyle), Prop("ValueType", &P::ValueType, &P::SetValueType),
       Prop("EditMask", &P::EditMask, &P::SetEditMask), Prop("DateType", &P::DateType, &P::SetDateType),
       Prop("DateSign", &P::DateSign, &P::SetDateSign),
       Prop("AutoChangeDateSite", &P::AutoChangeDateSite, &P::SetAutoChangeDateSite),
       Prop("Discard", &P::Discard, &P::SetDiscard), Prop("UseDiscard", &P::UseDiscard, &P::SetUseDiscard),
       Prop("UserChoice", &P::UserChoice, &P::SetUserChoice), Prop("HintWord", &P::HintWord, &P::SetHintWord),
       Prop("BeginWords", &P::BeginWords, &P::SetBeginWords), Prop("FinalWords", &P::FinalWords, &P::SetFinalWords),
       Prop("ChildHints", &P::ChildHints, &P::SetChildHints), Prop("CanOpenWin", &P::CanOpenWin, &P::SetCanOpenWin),
       Prop("GlyphIndex", &P::GlyphIndex, &P::SetGlyphIndex), Prop("UseVertical", &P::UseVertical, &P::SetUseVertical),
       Prop("OtherWidth", &P::OtherWidth, &P::SetOtherWidth), Prop("OtherHeight", &P::OtherHeight, &P::SetOtherHeight),
       Prop("Columns", &P::Columns, &P::SetColumns),
       Prop("ColumnCaptions", &P::ColumnCaptions, &P::SetColumnCaptions),
       Prop("ShowColumnHeader", &P::ShowColumnHeader, &P::SetShowColumnHeader),
       Prop("ColumnsAutoSize", &P::ColumnsAutoSize, &P::SetColumnsAutoSize),
       Prop("HideSelection", &P::HideSelection, &P::SetHideSelection),
       Prop("SortListBox", &P::SortListBox, &P::SetSortListBox),
       Prop("CheckDuplicate", &P::CheckDuplicate, &P::SetCheckDuplicate), Prop("OnTypeClick", &P::OnTypeClick),
       Prop("OnClearClick", &P::OnClearClick), Prop("OnDeleteClick", &P::OnDeleteClick),
       Prop("OnOpenWinClick", &P::OnOpenWinClick), Prop("OnStyleChanging", &P::OnStyleChanging),
       Prop("OnStyleChange", &P::OnStyleChange), Prop("OnExit", &P::OnExit), Prop("OnItemSelect", &P::OnItemSelect),
       Prop("OnItemChange", &P::OnItemChange), Prop("OnItemChanging", &P::OnItemChanging),
       Prop("OnKeyDown", &P::OnKeyDown), Prop("OnKeyUp", &P::OnKeyUp), Prop("OnKeyPress", &P::OnKeyPress)});
  return info;
}

void RegisterSelectPanelClass() { RegisterClass(TSelectPanel::StaticClass()); }

namespace {

// Nine default hints, one per child in ChildHintTargets order; ApplyChildHints pairs them with the
// children by index.
const char* const kDefaultChildHints[] = {"用户自定输入方式",     "区间选择-起始信息", "区间选择-起始信息开窗",
                                          "区间选择-截止信息",     "区间选择-截止信息开窗", "多选-己选择的信息",
                                          "多选-信息开窗",         "多选-删除一笔信息", "多选-删除己选信息"};

template <class T>
T* NewChild(TSelectPanel& owner, TWinControl* parent) {
  T* child = New<T>(&owner);
  child->SetParent(parent);
  return child;
}

}  // namespace

TSelectPanel::TSelectPanel(TComponent* owner)
    : TGroupBox(owner),
      beginWords_(std::make_unique<TStrings>()),
      finalWords_(std::make_unique<TStrings>()),
      childHints_(std::make_unique<TStrings>()),
      columnCaptions_(std::make_unique<TStrings>()) {
  // Keeps the position and gives the default size of 353 by 45.
  SetBounds(Left(), Top(), 353, 45);
  hintWord_ = GbText("区间选择");
  // Each word list starts with the same word at entries 0 and 1, so both entries the layout may
  // ask for exist.
  for (TStrings* words : {beginWords_.get(), finalWords_.get()}) {
    words->Add(GbText(words == beginWords_.get() ? "起" : "止"));
    words->Add(words->Strings(0));
    words->OnChange = [this] { WordsChanged(); };
  }
  for (const char* hint : kDefaultChildHints) childHints_->Add(GbText(hint));
  // Hooked only after the defaults are added, because ApplyChildHints dereferences the children,
  // which are nullptr until CreateChildren runs.
  childHints_->OnChange = [this] { ApplyChildHints(); };
  CreateChildren();
  edBegin_->SetText("");
  edFinal_->SetText("");
  WireEvents();
}

TSelectPanel::~TSelectPanel() = default;

void TSelectPanel::CreateChildren() {
  choiceCheckBox_ = NewChild<TTarnCheckBox>(*this, this);
  choiceCheckBox_->SetBounds(16, 17, choiceCheckBox_->Width(), choiceCheckBox_->Height());
  choiceCheckBox_->SetCaption(hintWord_);
  // Checked only at design time, so there IsRangeActive holds for sp_UserChoice.
  choiceCheckBox_->SetChecked(IsDesigning());

  auto innerPanel = [this] {
    auto* panel = NewChild<TPanel>(*this, this);
    panel->SetBevelOuter(bvNone);
    panel->SetBevelInner(bvNone);
    panel->SetCaption(" ");
    return panel;
  };
  // Range buttons align themselves to their edit through AutoAlign, while the list button does
  // not. Every button takes the glyphIndex_ current at creation.
  auto lookupButton = [this](TWinControl* parent, bool autoAlign) {
    auto* button = NewChild<TF2Button>(*this, parent);
    button->SetAutoAlign(autoAlign);
    button->SetFlat(true);
    button->SetGlyphIndex(glyphIndex_);
    button->SetBounds(button->Left(), button->Top(), 23, 23);
    button->SetNumGlyphs(1);
    return button;
  };
  // Reads rangePanel_ when it is called, not when it is made, so it must only run after
  // rangePanel_ is assigned below.
  auto maskEdit = [this](int height) {
    auto* edit = NewChild<TTarnMaskEdit>(*this, rangePanel_);
    edit->SetHeight(height);
    edit->SetEditMask("");
    return edit;
  };

  rangePanel_ = innerPanel();
  beginLabel_ = NewChild<TLabel>(*this, rangePanel_);
  beginLabel_->SetCaption(beginWords_->Strings(1));
  edBegin_ = maskEdit(24);
  beginButton_ = lookupButton(rangePanel_, true);
  finalLabel_ = NewChild<TLabel>(*this, rangePanel_);
  finalLabel_->SetCaption(finalWords_->Strings(1));
  // The final edit copies the begin edit's height so the two edits match.
  edFinal_ = maskEdit(edBegin_->Height());
  finalButton_ = lookupButton(rangePanel_, true);

  discretePanel_ = innerPanel();
  listButton_ = lookupButton(discretePanel_, false);
  auto glyphButton = [this](int glyph, int images) {
    auto* button = NewChild<TGSpeedButton>(*this, discretePanel_);
    button->SetFlat(true);
    button->SetGlyphIndex(glyph);
    button->SetBounds(button->Left(), button->Top(), 23, 23);
    button->SetNumGlyphs(images);
    return button;
  };
  // Delete and clear are plain speed buttons, so SetGlyphIndex and SetCanOpenWin leave them alone.
  deleteButton_ = glyphButton(47, 1);
  clearButton_ = glyphButton(4, 2);

  // Starts unsorted, multi-select and read-only in report view; SetSortListBox and
  // SetCheckDuplicate change the sorting later.
  listBox_ = NewChild<TTarnListView>(*this, discretePanel_);
  listBox_->SetHeight(discretePanel_->Height());
  listBox_->SetCursor(crHandPoint);
  listBox_->SetMultiSelect(true);
  listBox_->SetRowSelect(true);
  listBox_->SetShowColumnHeaders(false);
  listBox_->SetSortType(stNone);
  listBox_->SetViewStyle(vsReport);
  listBox_->SetReadOnly(true);
  listBox_->SetHideSelection(false);
}

std::vector<TControl*> TSelectPanel::ChildHintTargets() const {
  return {choiceCheckBox_, edBegin_, beginButton_, edFinal_, finalButton_, listBox_, listButton_, deleteButton_, clearButton_};
}

void TSelectPanel::ApplyChildHints() {
  const std::vector<TControl*> targets = ChildHintTargets();
  // Pairs hints and targets by index up to the shorter of the two: a tenth hint is ignored, and
  // with only five hints the last four targets keep whatever hints they had.
  for (int i = 0; i < childHints_->Count() && i < static_cast<int>(targets.size()); ++i)
    targets[static_cast<size_t>(i)]->SetHint(childHints_->Strings(i));
}

void TSelectPanel::SetChildHints(TStrings* hints) {
  if (hints) childHints_->Assign(*hints);
  else childHints_->Clear();
}

void TSelectPanel::SetEditMask(const AnsiString& mask) {
  editMask_ = mask;
  // The begin text is emptied before the mask changes, so Text() then yields the mask's empty
  // text, which is recorded. Change events stay off until the old text is back, and the final
  // edit's text is not touched.
  const AnsiString text = edBegin_->Text();
  edBegin_->SetChangeSuppressed(true);
  edBegin_->SetText("");
  edBegin_->SetEditMask(mask);
  edFinal_->SetEditMask(mask);
  rules_.EmptyMaskText = edBegin_->Text();
  edBegin_->SetText(text);
  edBegin_->SetChangeSuppressed(false);
}

void TSelectPanel::SetHintWord(const AnsiString& word) {
  hintWord_ = word;
  choiceCheckBox_->SetCaption(word);
  FitChoiceCheckBox();
}

void TSelectPanel::FitChoiceCheckBox() {
  const TFont& font = *choiceCheckBox_->Font();
  // Width is the caption's text width plus 24 and height the font's text height plus 2, so a
  // caption 48 wide gives 72.
  choiceCheckBox_->SetBounds(choiceCheckBox_->Left(), choiceCheckBox_->Top(), TextWidthIn(font, hintWord_) + 24,
                             TextHeightIn(font) + 2);
}

void TSelectPanel::SetBeginWords(TStrings* words) { AssignWords(*beginWords_, words, beginLabel_); }
void TSelectPanel::SetFinalWords(TStrings* words) { AssignWords(*finalWords_, words, finalLabel_); }

// Keeps the first two words; one word labels the range until the layout asks for the entry it lacks.
void TSelectPanel::AssignWords(TStrings& own, const TStrings* words, TLabel* label) {
  // With words {a, b, c}, own becomes {a, b} and the label shows b in sp_UserChoice or a
  // otherwise. With {a} the label shows a. A null or empty list empties own and leaves both label
  // and layout untouched.
  std::vector<AnsiString> kept;
  for (int i = 0; words && i < words->Count() && i < 2; ++i) kept.push_back(words->Strings(i));
  own.Clear();
  if (kept.empty()) return;
  for (const AnsiString& word : kept) own.Add(word);
  label->SetCaption(kept.size() == 1 ? kept[0] : WordAt(own, style_ == sp_UserChoice ? 1 : 0));
  Relayout();
}

AnsiString TSelectPanel::WordAt(const TStrings& words, int entry) {
  return entry < words.Count() ? words.Strings(entry) : AnsiString();
}

void TSelectPanel::WordsChanged() {
  // Relayout waits until at least one list holds two entries, so an edit that leaves both lists
  // short does not trigger it.
  if (beginWords_->Count() >= 2 || finalWords_->Count() >= 2) Relayout();
}

void TSelectPanel::SetCanOpenWin(bool canOpen) {
  // An unchanged value returns early, skipping the visibility pass and Relayout.
  if (canOpen == canOpenWin_) return;
  canOpenWin_ = canOpen;
  for (TControl* button : {static_cast<TControl*>(listButton_), static_cast<TControl*>(beginButton_),
                           static_cast<TControl*>(finalButton_)})
    button->SetVisible(canOpen);
  Relayout();
}

void TSelectPanel::SetGlyphIndex(int index) {
  if (index == glyphIndex_) return;
  // The begin button tries the index first, and the other two copy the index it actually holds
  // afterwards.
  try {
    beginButton_->SetGlyphIndex(index);
    finalButton_->SetGlyphIndex(beginButton_->GlyphIndex());
    listButton_->SetGlyphIndex(beginButton_->GlyphIndex());
  } catch (const std::exception&) {
    for (TF2Button* button : {beginButton_, finalButton_, listButton_}) button->SetGlyphIndex(0);
    return;
  }
  glyphIndex_ = index;
}

TListItems* TSelectPanel::Items() const { return listBox_->Items(); }

void TSelectPanel::SetItems(const TListItems* items) {
  // The panel's own list is refused, since Clear would empty it before it could be copied; a null
  // list is ignored as well.
  if (!items || items == listBox_->Items()) return;
  listBox_->Items()->Clear();
  for (int i = 0; i < items->Count(); ++i) {
    const TListItem& source = *items->Item(i);
    TListItem* row = listBox_->Items()->Add();
    row->SubItems()->Assign(*source.SubItems());
    row->SetCaption(source.Caption());
  }
}

TListColumns* TSelectPanel::Columns() const { return listBox_->Columns(); }
void TSelectPanel::SetColumns(TListColumns* columns) { listBox_->SetColumns(columns); }

TStrings* TSelectPanel::ColumnCaptions() const {
  // Refilled from the columns on every read; the const method changes it through the owning
  // pointer.
  TStrings& captions = *columnCaptions_;
  captions.Clear();
  for (int i = 0; i < listBox_->Columns()->Count(); ++i) captions.Add(listBox_->Columns()->Items(i)->Caption());
  return &captions;
}

void TSelectPanel::SetColumnCaptions(TStrings* captions) {
  // Old columns are removed first, so a null list leaves none; each new column is sized to its
  // texts at once.
  listBox_->Columns()->Clear();
  if (!captions) return;
  for (int i = 0; i < captions->Count(); ++i) {
    TListColumn* column = listBox_->Columns()->Add();
    column->SetCaption(captions->Strings(i));
    listBox_->FitColumnToTexts(i);
  }
}

bool TSelectPanel::ShowColumnHeader() const { return listBox_->ShowColumnHeaders(); }
void TSelectPanel::SetShowColumnHeader(bool show) { listBox_->SetShowColumnHeaders(show); }
bool TSelectPanel::ColumnsAutoSize() const { return listBox_->ColumnsAutoSize(); }
void TSelectPanel::SetColumnsAutoSize(bool autoSize) { listBox_->SetColumnsAutoSize(autoSize); }
bool TSelectPanel::HideSelection() const { return listBox_->HideSelection(); }
void TSelectPanel::SetHideSelection(bool hide) { listBox_->SetHideSelection(hide); }

// Turning sorting off sets stNone, and SortListBox reads back true only for stText.
void TSelectPanel::SetSortListBox(bool sort) { listBox_->SetSortType(sort ? stText : stNone); }

TCheckDuplicate TSelectPanel::CheckDuplicate() const { return listBox_->CheckDuplicate(); }

void TSelectPanel::SetCheckDuplicate(TCheckDuplicate check) {
  // cd_None leaves sorting as it is, so clearing the check does not unsort the list.
  if (check != cd_None) SetSortListBox(true);
  listBox_->SetCheckDuplicate(check);
  // Existing rows are checked here only while the list is in use; with the range in use they are
  // not touched.
  if (!IsRangeActive()) RemoveDuplicates();
}

int TSelectPanel::SortColumn() const { return listBox_->SortColumn(); }
bool TSelectPanel::SortAscending() const { return listBox_->SortAscending(); }
void TSelectPanel::RemoveDuplicates() { listBox_->RemoveDuplicates(); }
int TSelectPanel::CompareRows(TListItem* a, TListItem* b) const { return listBox_->CompareRows(a, b); }

bool TSelectPanel::IsRangeActive() const {
  // sp_Discrete never counts as range use, and sp_UserChoice follows the check box.
  return style_ == sp_Range || (style_ == sp_UserChoice && choiceCheckBox_->Checked());
}
