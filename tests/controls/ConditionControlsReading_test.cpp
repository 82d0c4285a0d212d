/*
 * Reads whole form descriptions and checks the condition controls once loading is done. A
 * captioned data edit and a data label must get their place and caption only after every component
 * they refer to exists, even when the label comes first in the text. The sample form must hold
 * each condition control class, with every visible control inside its parent and clear of its
 * siblings. Read registers the classes the text names and hands back the form in a pointer that
 * frees it with Free.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "controls/ConditionControls.h"
#include "controls/DBLabel.h"
#include "controls/OrvoEdit.h"
#include "lib/PropertyAccess.h"
#include "platform/Files.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Snapshot.h"

namespace {

using TFormPtr = std::unique_ptr<TForm, void (*)(TForm*)>;

TFormPtr Read(std::string_view text) {
  RegisterStandardControls();
  RegisterFieldClasses();
  RegisterOrvoEditClasses();
  RegisterDBLabelClass();
  return TFormPtr(FormFromDescription(text), [](TForm* form) { form->Free(); });
}

}  // namespace

TEST(ConditionControlsReading, LabelsArePlacedAndCaptionedOnceTheFormIsRead) {
  // The label comes before the control it names, and the data source after both.
  TFormPtr form = Read(R"(object frmNotes: TForm
  object lblSignIn: TDBLabel
    Left = 1
    Top = 1
    FocusControl = edSignIn
    Pos = psTop
    Gap = 2
  end
  object edNoteID: TKvDBEdit
    Left = 120
    Top = 10
    Width = 60
    Height = 21
    Caption = 'Note'
    LabelPosition = lpRight
    LabelSpacing = 3
    DataSource = dsNote
    DataField = 'NOTE_ID'
  end
  object edSignIn: TDBEdit
    Left = 120
    Top = 60
    Width = 60
    Height = 21
    DataSource = dsNote
    DataField = 'SIGN_IN'
  end
  object cdsNote: TDataSet
    object cdsNoteSIGN_IN: TStringField
      FieldName = 'SIGN_IN'
      DisplayLabel = 'Signed by'
    end
  end
  object dsNote: TDataSource
    DataSet = cdsNote
  end
end
)");
  // edNoteID's label is placed right of it and centred on its height.
  auto* edit = dynamic_cast<TKvDBEdit*>(form->FindComponent("edNoteID"));
  ASSERT_NE(edit, nullptr);
  TLabel* editLabel = edit->EditLabel();
  // Loading has finished for the label itself.
  EXPECT_FALSE(editLabel->IsLoading());
  EXPECT_EQ(editLabel->Parent(), form.get());
  EXPECT_GT(editLabel->Width(), 0);
  // Right of the edit: 120 + 60 + LabelSpacing 3 = 183.
  EXPECT_EQ(editLabel->Left(), 120 + 60 + 3);
  EXPECT_EQ(editLabel->Top(), 10 + (21 - editLabel->Height()) / 2);
  EXPECT_EQ(edit->Caption(), "Note");

  auto* label = dynamic_cast<TDBLabel*>(form->FindComponent("lblSignIn"));
  ASSERT_NE(label, nullptr);
  // The caption is the field's DisplayLabel, reached through edSignIn and dsNote, which is read
  // last.
  EXPECT_EQ(label->Caption(), "Signed by");
  EXPECT_EQ(label->Left(), 120);
  // With psTop and Gap 2, the label keeps edSignIn's Left and ends 2 pixels above its Top of 60.
  EXPECT_EQ(label->Top(), 60 - label->Height() - 2);
}

namespace {

// Edges are compared strictly, so controls that only touch do not overlap: a at Left 0, Width 10
// and b at Left 10 give 10 < 10, which is false.
bool Overlap(const TControl& a, const TControl& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
         b.Top() < a.Top() + a.Height();
}

// Every visible control lies inside its parent's client area and clear of its visible siblings.
void ExpectTidy(const TWinControl& parent) {
  std::vector<const TControl*> shown;
  for (int i = 0; i < parent.ControlCount(); ++i)
    if (parent.Controls(i)->Visible()) shown.push_back(parent.Controls(i));
  // Child positions are client coordinates, so only the client width and height bound them.
  const TRect client = parent.ClientBounds();
  for (size_t i = 0; i < shown.size(); ++i) {
    const TControl& c = *shown[i];
    EXPECT_TRUE(c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= client.Width() &&
                c.Top() + c.Height() <= client.Height())
        << c.Name() << " leaves " << parent.Name();
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(c, *shown[j])) << c.Name() << " overlaps " << shown[j]->Name();
    // Recurses into windowed children, so nested containers are checked against their own client
    // areas.
    if (auto* w = dynamic_cast<const TWinControl*>(&c)) ExpectTidy(*w);
  }
}

}  // namespace

TEST(ConditionControlsReading, SampleFormShowsEveryConditionControlWithoutOverlaps) {
  const char* source = std::getenv("PAVANE_SOURCE_DIR");
  // Skips rather than fails when the source tree is not given; an empty value counts as not set.
  if (!source || !*source) GTEST_SKIP() << "PAVANE_SOURCE_DIR is not set";
  std::string text;
  ASSERT_TRUE(ReadFileBytes(std::string(source) + "/sample/forms/ConditionControls.dfm", text));
  RegisterConditionControls();
  TFormPtr form = Read(text);
  std::set<std::string> classes;
  // Only components the form owns are listed, so each class must appear as a direct component of
  // the form.
  for (int i = 0; i < form->ComponentCount(); ++i) classes.insert(form->Components(i)->ClassName());
  for (const char* name : {"TGSpeedButton", "TF2Button", "TBitCheckBox", "TTarnCheckBox", "TKvRadioButton",
                           "TKvRadioGroup", "TKvEdit", "TKvDBEdit", "TKvBtnDBEdit", "TDBLabel", "TKvSpinEdit",
                           "TExtPageControl"})
    EXPECT_TRUE(classes.count(name)) << name;
  ExpectTidy(*form);
}
