#include "forms/DisabledGlyph.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TColor kRust = 0x005A64C8;  // red 200, green 100, blue 90: 390, not dark
constexpr TColor kDark = 0x00646464;  // 300
constexpr TColor kPale = 0x00FAFAFA;  // 750

// A bitmap from rows of letters: "." transparent white, "r" rust, "d" dark, "p" pale.
std::unique_ptr<TBitmap> Picture(const std::vector<std::string>& rows) {
  auto bitmap = std::make_unique<TBitmap>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < bitmap->Height(); ++y)
    for (int x = 0; x < bitmap->Width(); ++x) {
      const char letter = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      bitmap->SetPixel(x, y, letter == 'r' ? kRust : letter == 'd' ? kDark : letter == 'p' ? kPale : clWhite);
    }
  bitmap->SetTransparentColor(clWhite);
  return bitmap;
}

// The bitmap as rows of letters by the colours given.
std::vector<std::string> Letters(const TBitmap& bitmap, const std::vector<std::pair<TColor, char>>& colours) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      char letter = '?';
      for (auto [colour, l] : colours)
        if (bitmap.Pixel(x, y) == ColorToRGB(colour)) letter = l;
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Outline(const std::vector<std::string>& rows) {
  return Letters(*DisabledGlyphOutline(*Picture(rows)), {{clWhite, '.'}, {clBlack, '#'}});
}

TEST(DisabledGlyph, LightPixelsCountOnlyBesideTheTransparentColour) {
  // The rust pixel in the middle has no transparent neighbour; those around it have one.
  EXPECT_EQ(Outline({".....", ".rrr.", ".rrr.", ".rrr.", "....."}),
            (std::vector<std::string>{".....", ".###.", ".#.#.", ".###.", "....."}));
  // A dark pixel counts wherever it is.
  EXPECT_EQ(Outline({".....", ".rrr.", ".rdr.", ".rrr.", "....."}),
            (std::vector<std::string>{".....", ".###.", ".###.", ".###.", "....."}));
  // Touching on one side is enough, a diagonal is not.
  EXPECT_EQ(Outline({"rrrr", "rrr.", "rrrr", "rrrr"}), (std::vector<std::string>{"...#", "..#.", "...#", "...."}));
  // Beyond the edge is the pixel itself, not the transparent colour; pale is as light as rust.
  EXPECT_EQ(Outline({"pr", "rr"}), (std::vector<std::string>{"..", ".."}));
}

TEST(DisabledGlyph, OutlineIsEmbossedOnTheButtonFace) {
  const std::unique_ptr<TBitmap> image = MakeDisabledGlyph(*Picture({".....", ".rrr.", ".rrr.", ".rrr.", "....."}));
  EXPECT_EQ(image->PixelFormat(), pf24bit);
  // Shadow where the outline is, its highlight one pixel down and right, face elsewhere.
  EXPECT_EQ(Letters(*image, {{clBtnFace, '.'}, {clBtnShadow, 'S'}, {clBtnHighlight, 'H'}}),
            (std::vector<std::string>{".....", ".SSS.", ".SHSH", ".SSSH", "..HHH"}));
}

TEST(DisabledGlyph, TransparentColourIsTheBottomLeftPixelUnlessFixed) {
  const std::unique_ptr<TBitmap> bitmap = Picture({"rr", "r."});
  bitmap->SetTransparentColor(clDefault);
  EXPECT_EQ(Letters(*DisabledGlyphOutline(*bitmap), {{kRust, 'r'}, {clBlack, '#'}}),
            (std::vector<std::string>{"rr", "r#"}));
}

TEST(DisabledGlyph, AddedBesideTheImageAndOnlyToAGlyph) {
  const std::unique_ptr<TBitmap> picture = Picture({"....", ".dd.", ".rr.", "...."});
  TBitmap& glyph = *picture;
  TBitmap original;
  original.Assign(glyph);
  AddDisabledGlyph(&glyph);
  ASSERT_EQ(glyph.Width(), 8);
  ASSERT_EQ(glyph.Height(), 4);
  const std::unique_ptr<TBitmap> disabled = MakeDisabledGlyph(original);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(glyph.Pixel(x, y), original.Pixel(x, y)) << x << "," << y;
      EXPECT_EQ(glyph.Pixel(4 + x, y), disabled->Pixel(x, y)) << x << "," << y;
    }
  EXPECT_EQ(glyph.TransparentColor(), clWhite);

  TBitmap empty;
  AddDisabledGlyph(&empty);
  EXPECT_TRUE(empty.Empty());
  AddDisabledGlyph(nullptr);
}

}  // namespace
