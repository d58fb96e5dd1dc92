/*
 * Draws the display box on the window surface. show() wraps a picture's 8-bit pixels and palette
 * in an SDL surface without copying them, and records how much of the box must be drawn again.
 * present() then draws only that much. The damage state links the calls: show() and invalidate()
 * raise it, and a successful present() clears it, so a second present() with nothing changed sends
 * nothing.
 */
#include "platform/sdl/display_box.h"

#include <cstddef>
#include <cstdint>

#include "platform/sdl/box_style.h"

namespace tessilon::sdl {
namespace {

void fill(SDL_Surface* target, int x, int y, int w, int h, Colour colour) {
  const SDL_Rect rect{x, y, w, h};
  SDL_FillRect(target, &rect, SDL_MapRGB(target->format, colour.red, colour.green, colour.blue));
}

// An 8-bit surface over the picture's own pixels (no copy), with its
// palette. SDL only reads from it: it is never a blit's target.
SDL_Surface* surface_over(const Picture& picture) {
  const auto expected =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  // The pitch passed below equals the width, so the rows must be packed: a 4 x 3 picture needs
  // exactly 12 bytes.
  if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != expected) {
    SDL_SetError("the picture's pixels do not match its size");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.pixels.data()), picture.width, picture.height, 8,
      picture.width, SDL_PIXELFORMAT_INDEX8);
  if (surface == nullptr) return nullptr;
  SDL_Color colours[256];
  for (std::size_t i = 0; i < picture.palette.size(); ++i) {
    const Rgb& entry = picture.palette[i];
    colours[i] = SDL_Color{entry.red, entry.green, entry.blue, SDL_ALPHA_OPAQUE};
  }
  // With no blending, the blit converts each index through the palette and copies the result as it
  // is.
  if (SDL_SetPaletteColors(surface->format->palette, colours, 0, 256) != 0 ||
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE) != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace

bool DisplayBox::show(PictureRef picture) {
  if (picture == shown_) return true;  // the same picture: nothing to send
  SDL_Surface* surface = nullptr;
  if (picture) {
    surface = surface_over(*picture);
    if (surface == nullptr) return false;
  }
  // A picture of another size, or none, does not cover the one before it.
  const bool covers = surface_ != nullptr && surface != nullptr && surface_->w == surface->w &&
                      surface_->h == surface->h;
  // A 100 x 80 picture after another 100 x 80 one needs only its own rectangle. A 50 x 40 one
  // after it needs the whole box, so that the background hides the uncovered rest.
  if (!covers) {
    damage_ = Damage::kAll;
  } else if (damage_ == Damage::kNone) {
    damage_ = Damage::kPicture;
  }
  // The old surface borrows the old picture's pixels, so it is freed before shown_ gives that
  // picture up.
  SDL_FreeSurface(surface_);
  surface_ = surface;
  shown_ = std::move(picture);
  return true;
}

void DisplayBox::draw_box(SDL_Surface* target) const {
  const int w = description_.box_width;
  const int h = description_.box_height;
  const int b = description_.box_border;
  fill(target, 0, 0, w, h, kBoxStyle.background);
  // Each ring of the bevel: top and left edges first, then bottom and right
  // over their ends, as the system draws a sunken edge.
  for (int ring = 0; ring < b; ++ring) {
    const bool outer = ring == 0;
    const Colour dark = outer ? kBoxStyle.outer_top_left : kBoxStyle.inner_top_left;
    const Colour light = outer ? kBoxStyle.outer_bottom_right : kBoxStyle.inner_bottom_right;
    const int x0 = ring;
    const int y0 = ring;
    const int x1 = w - 1 - ring;
    const int y1 = h - 1 - ring;
    // For a 10 x 8 box, ring 0 runs as follows. Dark top at y 0 over x 0..8, and dark left at x 0
    // over y 0..6. Light bottom at y 7 over x 0..9, and light right at x 9 over y 0..7. The
    // corners at (9,0) and (0,7) are therefore light.
    fill(target, x0, y0, x1 - x0, 1, dark);
    fill(target, x0, y0, 1, y1 - y0, dark);
    fill(target, x0, y1, x1 - x0 + 1, 1, light);
    fill(target, x1, y0, 1, y1 - y0 + 1, light);
  }
}

bool DisplayBox::present(SDL_Window* window) {
  if (damage_ == Damage::kNone) return true;
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return false;
  if (damage_ == Damage::kAll) draw_box(target);

  const int b = description_.box_border;
  const SDL_Rect inner{b, b, description_.inner_width(), description_.inner_height()};
  SDL_Rect drawn{0, 0, 0, 0};
  if (surface_ != nullptr) {
    // Clipping keeps a picture larger than the inner area off the bevel.
    SDL_SetClipRect(target, &inner);
    SDL_Rect destination{b, b, surface_->w, surface_->h};
    const int result = SDL_BlitSurface(surface_, nullptr, target, &destination);
    SDL_SetClipRect(target, nullptr);
    if (result < 0) return false;
    drawn = destination;  // clipped by the blit
  }

  int result = 0;
  // With kPicture only the picture's clipped rectangle, cut to the window, is sent. If nothing was
  // drawn, nothing is sent, yet the damage is still cleared.
  if (damage_ == Damage::kAll) {
    result = SDL_UpdateWindowSurface(window);
  } else {
    SDL_Rect visible;
    const SDL_Rect client{0, 0, target->w, target->h};
    if (SDL_IntersectRect(&drawn, &client, &visible)) {
      result = SDL_UpdateWindowSurfaceRects(window, &visible, 1);
    }
  }
  if (result < 0) return false;
  damage_ = Damage::kNone;
  return true;
}

}  // namespace tessilon::sdl
