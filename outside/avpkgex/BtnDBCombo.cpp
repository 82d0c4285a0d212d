/*
 * Implements TKvBtnDBCombo. The constructor draws a 12-by-12 glyph of three dots onto the side
 * button, marks it as a one-image glyph, and routes the button's click to OnButtonClick with the
 * combo box as the sender. RegisterAvpkgExClasses registers the class description.
 */
#include "outside/avpkgex/BtnDBCombo.h"

#include "platform/classes/ClassDecl.h"
#include "platform/graphics/Canvas.h"

namespace {

constexpr int GlyphSize = 12;

// Three dots on a transparent ground (the bottom-left colour).
void DrawDots(TBitmap& glyph) {
  glyph.SetSize(GlyphSize, GlyphSize);
  // The olive ground fills the whole glyph. It still covers the bottom-left pixel after the dots
  // are drawn, so that corner gives the transparent colour.
  glyph.Canvas()->Brush()->SetColor(clOlive);
  glyph.Canvas()->FillRect(Bounds(0, 0, GlyphSize, GlyphSize));
  glyph.Canvas()->Brush()->SetColor(clBlack);
  // Example: the dots are 2-by-2 squares at x = 1, 5 and 9, all at y = 8.
  for (int dot = 0; dot < 3; ++dot) glyph.Canvas()->FillRect(Bounds(1 + dot * 4, 8, 2, 2));
}

}  // namespace

const TClassInfo& TKvBtnDBCombo::StaticClass() {
  static const TClassInfo info = DescribeClass<TKvBtnDBCombo>(
      "TKvBtnDBCombo",
      {Prop("SpeedButton", &TKvBtnDBCombo::SpeedButton, nullptr),
       Prop<TKvBtnDBCombo>("ButtonSpacing", &TKvBtnDBCombo::ButtonSpacing, &TKvBtnDBCombo::SetButtonSpacing),
       Prop("OnButtonClick", &TKvBtnDBCombo::OnButtonClick)});
  return info;
}

TKvBtnDBCombo::TKvBtnDBCombo(TComponent* owner) : TDBComboBoxWithButton(owner, "SpeedButton") {
  DrawDots(*SpeedButton()->Glyph());
  // One glyph lets a TKvForm add the disabled half beside it when it is created.
  SpeedButton()->SetNumGlyphs(1);
  SpeedButton()->OnClick = Bind<&TKvBtnDBCombo::ButtonClicked>(this);
}

void TKvBtnDBCombo::SetButtonSpacing(int spacing) {
  if (spacing >= 0) TDBComboBoxWithButton::SetButtonSpacing(spacing);
}

void TKvBtnDBCombo::ButtonClicked(TObject*) { OnButtonClick(this); }

void RegisterAvpkgExClasses() { RegisterClass(TKvBtnDBCombo::StaticClass()); }
