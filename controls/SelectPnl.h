#pragma once
// The range selection panel: the condition control of every report form. One framed box holds
// a range (begin and final edits with lookup buttons), a list of single values (a list with
// lookup, delete and clear buttons), or both with a check box that chooses between them. The
// panel lays its children out, asks the form for lookups, puts the range in order when the user
// leaves it, and hands its children's events on as its own, so a form sees one control.

#include <memory>
#include <vector>

#include "controls/BtChkBox.h"
#include "controls/F2Button.h"
#include "controls/SelectPnlRange.h"
#include "controls/TarnListView.h"
#include "controls/TarnMaskEdit.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

enum TSelectStyle { sp_Range, sp_Discrete, sp_UserChoice };
const TTypeInfo& TypeInfoOf(TSelectStyle*);

// (Sender = the delete button, var Accept): the shape of the close query.
using TDeleteClickEvent = TCloseQueryEvent;
// (SenderParent = the panel, Sender = the control the lookup is for)
using TOpenWinClickEvent = TEvent<TObject*, TObject*>;
// (Sender, NowStyle, var NewStyle, var Accept)
using TStyleChangingEvent = TEvent<TObject*, TSelectStyle, TSelectStyle&, bool&>;
// (Sender, OldStyle, NewStyle)
using TStyleChangeEvent = TEvent<TObject*, TSelectStyle, TSelectStyle>;
// (Sender, Item, Index of the row, Selected)
using TListViewSelectItemEvent = TEvent<TObject*, TListItem*, int, bool>;
using TListViewDataChangeEvent = TLVChangeEvent;
using TListViewDataChangingEvent = TLVChangingEvent;
const TTypeInfo& TypeInfoOf(TOpenWinClickEvent*);
const TTypeInfo& TypeInfoOf(TStyleChangingEvent*);
const TTypeInfo& TypeInfoOf(TStyleChangeEvent*);
const TTypeInfo& TypeInfoOf(TListViewSelectItemEvent*);

class TSelectPanel : public TGroupBox {
  PAVANE_CLASS(TSelectPanel, TGroupBox)
public:
  explicit TSelectPanel(TComponent* owner);
  ~TSelectPanel() override;

  TSelectStyle Style() const { return style_; }
  void SetStyle(TSelectStyle style);
  TValueType ValueType() const { return rules_.ValueType; }
  void SetValueType(TValueType type) { rules_.ValueType = type; }
  const AnsiString& EditMask() const { return editMask_; }
  // Gives both edits the mask and records the begin edit's empty text under it; the begin
  // text stays, without a change event.
  void SetEditMask(const AnsiString& mask);
  TDateType DateType() const { return rules_.DateType; }
  void SetDateType(TDateType type) { rules_.DateType = type; }
  const AnsiString& DateSign() const { return rules_.DateSign; }
  void SetDateSign(const AnsiString& sign) { rules_.DateSign = sign; }
  bool AutoChangeDateSite() const { return rules_.AutoChangeDateSite; }
  void SetAutoChangeDateSite(bool change) { rules_.AutoChangeDateSite = change; }
  const AnsiString& Discard() const { return rules_.Discard; }
  void SetDiscard(const AnsiString& discard) { rules_.Discard = discard; }
  bool UseDiscard() const { return rules_.UseDiscard; }
  void SetUseDiscard(bool use) { rules_.UseDiscard = use; }
  const AnsiString& EmptyMaskText() const { return rules_.EmptyMaskText; }
  // In sp_UserChoice: true while the range is in use. Assigning it in other styles is ignored.
  bool UserChoice() const { return userChoice_; }
  void SetUserChoice(bool choice);
  const AnsiString& HintWord() const { return hintWord_; }
  void SetHintWord(const AnsiString& word);
  // Entry 0 labels the side-by-side range, entry 1 the stacked one.
  TStrings* BeginWords() const { return beginWords_.get(); }
  void SetBeginWords(TStrings* words);
  TStrings* FinalWords() const { return finalWords_.get(); }
  void SetFinalWords(TStrings* words);
  // The hints of the nine children, in the order of ChildHintTargets.
  TStrings* ChildHints() const { return childHints_.get(); }
  void SetChildHints(TStrings* hints);
  bool CanOpenWin() const { return canOpenWin_; }
  void SetCanOpenWin(bool canOpen);
  int GlyphIndex() const { return glyphIndex_; }
  // A picture that cannot be loaded leaves all three lookup buttons without one (picture 0)
  // and the stored number unchanged.
  void SetGlyphIndex(int index);
  bool UseVertical() const { return useVertical_; }
  void SetUseVertical(bool vertical);
  // The size the panel takes on its next switch between the range and the list.
  int OtherWidth() const { return otherWidth_; }
  void SetOtherWidth(int width) { otherWidth_ = width; }
  int OtherHeight() const { return otherHeight_; }
  void SetOtherHeight(int height) { otherHeight_ = height; }

  // The list's rows; assigning copies them in.
  TListItems* Items() const;
  void SetItems(const TListItems* items);
  TListColumns* Columns() const;
  void SetColumns(TListColumns* columns);
  // Reading refills a scratch list with the column captions (changing it changes no column);
  // assigning makes one automatically sized column per text.
  TStrings* ColumnCaptions() const;
  void SetColumnCaptions(TStrings* captions);
  bool ShowColumnHeader() const;
  void SetShowColumnHeader(bool show);
  bool ColumnsAutoSize() const;
  void SetColumnsAutoSize(bool autoSize);
  bool HideSelection() const;
  void SetHideSelection(bool hide);
  bool SortListBox() const { return listBox_->SortType() == stText; }
  void SetSortListBox(bool sort);
  TCheckDuplicate CheckDuplicate() const;
  // Any check turns sorting on (only neighbours are compared); the list in use is checked at once.
  void SetCheckDuplicate(TCheckDuplicate check);
  int SortColumn() const;
  bool SortAscending() const;

  void RemoveDuplicates();
  // The range is in use (sp_Range, or sp_UserChoice with the check box checked).
  bool IsRangeActive() const;
  int CompareRows(TListItem* a, TListItem* b) const;

  // Lays the children out for the style and orientation.
  void Relayout();
  void SetEnabled(bool enabled) override;
  // Focuses the panel, then the list when the list is in use.
  void SetFocus() override;

  TTarnCheckBox* ChoiceCheckBox() const { return choiceCheckBox_; }
  TPanel* RangePanel() const { return rangePanel_; }
  TLabel* BeginLabel() const { return beginLabel_; }
  TTarnMaskEdit* edBegin() const { return edBegin_; }
  TF2Button* BeginButton() const { return beginButton_; }
  TLabel* FinalLabel() const { return finalLabel_; }
  TTarnMaskEdit* edFinal() const { return edFinal_; }
  TF2Button* FinalButton() const { return finalButton_; }
  TPanel* DiscretePanel() const { return discretePanel_; }
  TF2Button* ListButton() const { return listButton_; }
  TGSpeedButton* DeleteButton() const { return deleteButton_; }
  TGSpeedButton* ClearButton() const { return clearButton_; }
  TTarnListView* ListBox() const { return listBox_; }
  // The children the hints go to, in the order of ChildHints.
  std::vector<TControl*> ChildHintTargets() const;

  TNotifyEvent OnTypeClick;
  TNotifyEvent OnClearClick;
  TDeleteClickEvent OnDeleteClick;
  TOpenWinClickEvent OnOpenWinClick;
  TStyleChangingEvent OnStyleChanging;
  TStyleChangeEvent OnStyleChange;
  TListViewSelectItemEvent OnItemSelect;
  TListViewDataChangeEvent OnItemChange;
  TListViewDataChangingEvent OnItemChanging;
  // The panel's own slots, raised by the panel: OnExit once the range is in order, the key
  // events with the child as Sender.
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

protected:
  void Resized() override { Relayout(); }
  void Loaded() override;
  void FontChanged() override;
  // The focus left the panel and all its children: the range is put in order first.
  void DoExit() override;

private:
  bool IsDesigning() const { return ComponentState().Contains(csDesigning); }
  void CreateChildren();
  void WireEvents();
  void WordsChanged();
  void ApplyChildHints();
  void FitChoiceCheckBox();
  void LayOutFor(TSelectStyle style);
  void ShowStyleControls(TSelectStyle style);
  void SwapOtherSize();
  void PlaceInFront(TPanel* front, TPanel* back);
  void PlaceChoicePanels();
  void ArrangeStacked();
  void ArrangeSideBySide();
  void ArrangeList();
  void AssignWords(TStrings& own, const TStrings* words, TLabel* label);
  // A word the list does not hold is the empty text.
  static AnsiString WordAt(const TStrings& words, int entry);
  void OrderRange();

  // Handlers of the children's events.
  void ChoiceClick(TObject* sender);
  void LookupClick(TObject* sender);
  void DeleteClick(TObject* sender);
  void ClearClick(TObject* sender);
  void ListColumnClick(TObject* sender, TListColumn* column);
  void ListSelectItem(TObject* sender, TListItem* item, bool selected);
  void ListChange(TObject* sender, TListItem* item, TItemChange change);
  void ListChanging(TObject* sender, TListItem* item, TItemChange change, bool& allow);
  void ChildClick(TObject* sender);
  void ChildDblClick(TObject* sender);
  void ChildMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ChildMouseMove(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ChildMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void ChildDragDrop(TObject* sender, TObject* source, int x, int y);
  void ChildDragOver(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept);
  void ChildEndDrag(TObject* sender, TObject* target, int x, int y);
  void ChildStartDrag(TObject* sender, TDragObject*& dragObject);
  void ChildDockDrop(TObject* sender, TDragDockObject* source, int x, int y);
  void ChildDockOver(TObject* sender, TDragDockObject* source, int x, int y, TDragState state, bool& accept);
  void ChildEndDock(TObject* sender, TObject* target, int x, int y);
  void ChildStartDock(TObject* sender, TDragDockObject*& dragObject);
  void ChildGetSiteInfo(TObject* sender, TControl* client, TRect& influenceRect, TPoint mousePos, bool& canDock);
  void ChildUnDock(TObject* sender, TControl* client, TWinControl* newTarget, bool& allow);
  void ChildKeyDown(TObject* sender, WORD& key, TShiftState shift);
  void ChildKeyUp(TObject* sender, WORD& key, TShiftState shift);
  void ChildKeyPress(TObject* sender, char& key);
  // The edits and the list are Senders of their own clicks and mouse events; the rest speak
  // through the panel.
  bool SpeaksForItself(TObject* child) const;
  void ForwardMouse(const TMouseEvent& event, TObject* child, TMouseButton button, TShiftState shift, int x, int y);
  TPoint ToPanel(TObject* child, int x, int y) const;

  TSelectStyle style_ = sp_Range;
  TRangeRules rules_;
  AnsiString editMask_;
  bool userChoice_ = true;
  AnsiString hintWord_;
  std::unique_ptr<TStrings> beginWords_;
  std::unique_ptr<TStrings> finalWords_;
  std::unique_ptr<TStrings> childHints_;
  std::unique_ptr<TStrings> columnCaptions_;
  bool canOpenWin_ = true;
  int glyphIndex_ = 8;
  bool useVertical_ = false;
  int otherWidth_ = 200;
  int otherHeight_ = 105;

  TTarnCheckBox* choiceCheckBox_ = nullptr;
  TPanel* rangePanel_ = nullptr;
  TLabel* beginLabel_ = nullptr;
  TTarnMaskEdit* edBegin_ = nullptr;
  TF2Button* beginButton_ = nullptr;
  TLabel* finalLabel_ = nullptr;
  TTarnMaskEdit* edFinal_ = nullptr;
  TF2Button* finalButton_ = nullptr;
  TPanel* discretePanel_ = nullptr;
  TF2Button* listButton_ = nullptr;
  TGSpeedButton* deleteButton_ = nullptr;
  TGSpeedButton* clearButton_ = nullptr;
  TTarnListView* listBox_ = nullptr;
};

void RegisterSelectPanelClass();
