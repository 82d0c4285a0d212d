/*
 * Builds a greyed-out second image for a button glyph from its own pixels. DisabledGlyphOutline
 * picks the pixels to draw, MakeDisabledGlyph turns them into a monochrome mask and embosses it
 * onto a button-face bitmap with two raster blits, and AddDisabledGlyph widens the glyph and draws
 * the original and the embossed copy side by side. Each function calls the one before it, so a
 * caller needs only AddDisabledGlyph.
 */
#include "forms/DisabledGlyph.h"

#include <algorithm>

#include "platform/graphics/Canvas.h"

namespace {

// Brush where the source is white, destination where it is black.
constexpr DWORD ROP_DSPDxax = 0x00E20746;

// Keeps the low 24 bits, so colours compare by red, green and blue alone.
std::uint32_t Rgb(TColor color) { return static_cast<std::uint32_t>(color) & 0xFFFFFFu; }

// Example: (100, 100, 100) sums to 300 and is dark; (200, 200, 0) sums to 400 and is not.
bool IsDark(std::uint32_t rgb) { return (rgb & 0xFFu) + ((rgb >> 8) & 0xFFu) + ((rgb >> 16) & 0xFFu) < 384; }

void Fill(TBitmap& bitmap, TColor color) {
  bitmap.Canvas()->Brush()->SetColor(color);
  bitmap.Canvas()->FillRect(Bounds(0, 0, bitmap.Width(), bitmap.Height()));
}

}  // namespace

std::unique_ptr<TBitmap> DisabledGlyphOutline(const TBitmap& glyph) {
  // The transparent colour goes through ColorToRGB before masking, so it compares with the plain
  // RGB values that Pixel returns.
  const std::uint32_t transparent = Rgb(ColorToRGB(glyph.TransparentColor()));
  const int width = glyph.Width(), height = glyph.Height();
  auto outline = std::make_unique<TBitmap>(width, height);
  outline->SetPixelFormat(pf24bit);
  Fill(*outline, static_cast<TColor>(transparent));
  auto at = [&](int x, int y) {
    // Example: at(-1, 5) reads pixel (0, 5).
    return Rgb(glyph.Pixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)));
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = at(x, y);
      if (pixel == transparent) continue;
      const bool edge = at(x, y - 1) == transparent || at(x, y + 1) == transparent || at(x - 1, y) == transparent ||
                        at(x + 1, y) == transparent;
      // A light pixel inside the picture stays transparent in the outline, so only dark areas and
      // borders survive into the disabled image.
      if (IsDark(pixel) || edge) outline->SetPixel(x, y, clBlack);
    }
  return outline;
}

std::unique_ptr<TBitmap> MakeDisabledGlyph(const TBitmap& glyph) {
  std::unique_ptr<TBitmap> image = DisabledGlyphOutline(glyph);
  // The outline's black pixels become the mask's white ones, where the raster operation
  // puts the brush.
  TBitmap mask;
  mask.Assign(*image);
  mask.Mask(clBlack);
  const int width = image->Width(), height = image->Height();
  TCanvas& canvas = *image->Canvas();
  Fill(*image, clBtnFace);
  // These colours decide how the mask's two pixel values map when it is blitted onto the colour
  // canvas.
  canvas.Font()->SetColor(clBlack);
  canvas.SetBkColor(clWhite);
  canvas.Brush()->SetColor(clBtnHighlight);
  // The highlight goes first, one pixel down and right. The shadow blit at (0, 0) then covers it
  // wherever both land, so the highlight shows only along the lower right edges.
  BitBlt(canvas, 1, 1, width, height, mask.Canvas(), 0, 0, ROP_DSPDxax);
  canvas.Brush()->SetColor(clBtnShadow);
  BitBlt(canvas, 0, 0, width, height, mask.Canvas(), 0, 0, ROP_DSPDxax);
  return image;
}

void AddDisabledGlyph(TBitmap* glyph) {
  if (!glyph || glyph->Empty()) return;
  // The glyph is switched to 24-bit before its pixels are read and before its copy is taken.
  glyph->SetPixelFormat(pf24bit);
  const TColor transparent = glyph->TransparentColor();
  const std::unique_ptr<TBitmap> disabled = MakeDisabledGlyph(*glyph);
  TBitmap image;
  image.Assign(*glyph);
  // The copy is drawn opaque, so its transparent-colour pixels are copied as they are; the fill
  // below already uses that same colour.
  image.SetTransparent(false);
  const int width = glyph->Width();
  // Example: a 16-pixel glyph becomes 32 wide, with the disabled image drawn from x = 16.
  glyph->SetWidth(2 * width);
  Fill(*glyph, transparent);
  glyph->Canvas()->Draw(0, 0, image);
  glyph->Canvas()->Draw(width, 0, *disabled);
}
