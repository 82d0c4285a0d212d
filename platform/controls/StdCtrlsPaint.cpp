// The standard controls painted in the classic look.

#include "platform/controls/StdCtrls.h"
#include "platform/graphics/ClassicLook.h"

namespace {

// The control's whole area in its own coordinates, with the origin at 0,0.
TRect Whole(const TControl& control) { return Bounds(0, 0, control.Width(), control.Height()); }

// The sunken box of edits and memos with its window-coloured inside.
TRect PaintEditBox(TCanvas& canvas, const TControl& control) {
  // DrawEdge returns the rectangle inside the sunken border; that inside is filled with the
  // canvas's current brush.
  TRect inner = DrawEdge(canvas, Whole(control), edSunken);
  canvas.FillRect(inner);
  return inner;
}

}  // namespace

void TLabel::Paint(TCanvas& canvas) {
  canvas.FillRect(Whole(*this));
  DrawCaption(canvas, Caption(), Whole(*this), DT_LEFT | DT_EXPANDTABS, Enabled());
}

void TButton::Paint(TCanvas& canvas) {
  bool focused = Focused();
  TRect content = DrawButtonFace(canvas, Whole(*this), false, default_ || focused, focused);
  DrawCaption(canvas, Caption(), content, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Enabled());
}

void TEdit::Paint(TCanvas& canvas) {
  TRect inner = PaintEditBox(canvas, *this);
  // The text sits one pixel inside the border, and clipping to the inner box keeps long text off
  // the border.
  TRect text = InflateRect(inner, -1, -1);
  canvas.IntersectClipRect(inner);
  canvas.Brush()->SetStyle(bsClear);
  if (!Enabled()) canvas.Font()->SetColor(clGrayText);
  canvas.TextOut(text.Left, text.Top, Text());
  if (Focused()) {
    // The edit keeps no caret position, so the caret is drawn after the whole text. The height of
    // "Wg" spans both ascenders and descenders.
    int caret = text.Left + canvas.TextWidth(Text());
    canvas.Pen()->SetColor(clWindowText);
    canvas.MoveTo(caret, text.Top);
    canvas.LineTo(caret, text.Top + canvas.TextHeight("Wg"));
  }
}

void TMemo::Paint(TCanvas& canvas) {
  TRect inner = PaintEditBox(canvas, *this);
  canvas.IntersectClipRect(inner);
  canvas.Brush()->SetStyle(bsClear);
  if (!Enabled()) canvas.Font()->SetColor(clGrayText);
  int lineHeight = canvas.TextHeight("Wg");
  int y = inner.Top + 1;
  // Drawing stops at the first line that would start below the inner box; a line that only partly
  // fits is cut off by the clip.
  for (int i = 0; i < lines_->Count() && y < inner.Bottom; ++i, y += lineHeight)
    canvas.TextOut(inner.Left + 1, y, lines_->Strings(i));
}

void TPanel::Paint(TCanvas& canvas) {
  TRect r = Whole(*this);
  // The outer bevel is drawn first, then the inner, each BevelWidth times, and each pass shrinks
  // r. bvSpace only shrinks r by a pixel per pass. With width 2, raised outer and lowered inner,
  // two raised edges come first, then two sunken ones. The caption is centred in what remains.
  for (TPanelBevel bevel : {bevelOuter_, bevelInner_}) {
    if (bevel == bvNone) continue;
    for (int i = 0; i < bevelWidth_; ++i)
      r = bevel == bvSpace ? InflateRect(r, -1, -1) : DrawEdge(canvas, r, bevel == bvRaised ? edRaisedInner : edSunkenOuter);
  }
  DrawCaption(canvas, Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Enabled());
}

void TCustomGroupBox::Paint(TCanvas& canvas) {
  int textHeight = canvas.TextHeight("0");
  // The frame's top edge is drawn at half the text height minus one, so the caption's middle sits
  // on the line.
  DrawEdge(canvas, {0, textHeight / 2 - 1, Width(), Height()}, edEtched);
  if (Caption().empty()) return;
  TRect text = Bounds(8, 0, canvas.TextWidth(Caption()), textHeight);
  // The filled area reaches two pixels past each side of the caption at x 8, so the frame line is
  // broken behind the text. An empty caption leaves the frame unbroken.
  canvas.FillRect(InflateRect(text, 2, 0));
  DrawCaption(canvas, Caption(), text, DT_LEFT | DT_SINGLELINE, Enabled());
}
