#pragma once
// The disabled image of a one-image button glyph: the dark parts and the outline of the
// picture, embossed grey on the button face, put beside the normal image.

#include <memory>

#include "platform/graphics/Bitmap.h"

// The pixels the disabled image draws, black on the glyph's transparent colour: every pixel
// that is not transparent and either dark (red + green + blue < 384) or beside a transparent
// one (above, below, left or right; the edges count as the pixel itself).
std::unique_ptr<TBitmap> DisabledGlyphOutline(const TBitmap& glyph);
// The embossed rendering of the outline, the size of the glyph: button face, the drawn pixels
// in the button shadow colour with their button highlight one pixel down and right.
std::unique_ptr<TBitmap> MakeDisabledGlyph(const TBitmap& glyph);
// Doubles the glyph's width: the image as it was on the left, its disabled image on the
// right, the rest in its transparent colour. A missing or empty glyph is left alone.
void AddDisabledGlyph(TBitmap* glyph);
