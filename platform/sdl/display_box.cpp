#include "platform/sdl/display_box.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/box_style.h"

namespace tessilon::sdl {
namespace {

Uint32 map(const SDL_Surface* target, Colour colour) {
  return SDL_MapRGB(target->format, colour.red, colour.green, colour.blue);
}

void fill(SDL_Surface* target, int x, int y, int w, int h, Colour colour) {
  const SDL_Rect rect{x, y, w, h};
  SDL_FillRect(target, &rect, map(target, colour));
}

// An 8-bit surface over a copy of the picture's pixels, with its palette.
SDL_Surface* indexed_surface(const Picture& picture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 8,
                                                        SDL_PIXELFORMAT_INDEX8);
  if (surface == nullptr) return nullptr;
  SDL_Color colours[256];
  for (std::size_t i = 0; i < picture.palette.size(); ++i) {
    const Rgb& entry = picture.palette[i];
    colours[i] = SDL_Color{entry.red, entry.green, entry.blue, 255};
  }
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
  const auto row_bytes = static_cast<std::size_t>(picture.width);
  for (int row = 0; row < picture.height; ++row) {
    std::memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch,
                picture.pixels.data() + static_cast<std::size_t>(row) * row_bytes, row_bytes);
  }
  return surface;
}

}  // namespace

DisplayBox::DisplayBox(const WindowDescription& description, Uint32 pixel_format)
    : description_(description), pixel_format_(pixel_format) {}

DisplayBox::~DisplayBox() {
  for (Prepared& entry : prepared_) SDL_FreeSurface(entry.surface);
}

DisplayBox::Prepared& DisplayBox::entry_of(const PictureRef& picture) {
  for (Prepared& entry : prepared_) {
    if (entry.picture == picture) return entry;
  }
  return prepared_.emplace_back(Prepared{picture, nullptr});
}

void DisplayBox::add(const PictureRef& picture) { entry_of(picture); }

bool DisplayBox::convert(Prepared& entry) {
  if (entry.surface != nullptr) return true;
  const Picture& picture = *entry.picture;
  const std::size_t expected =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != expected) {
    SDL_SetError("the picture's pixels do not match its size");
    return false;
  }
  SDL_Surface* indexed = indexed_surface(picture);
  if (indexed == nullptr) return false;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(indexed, pixel_format_, 0);
  SDL_FreeSurface(indexed);
  if (converted == nullptr) return false;
  SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
  entry.surface = converted;
  return true;
}

bool DisplayBox::show(PictureRef picture) {
  // Once, not on every tick: the rest wait only until a frame is on screen.
  if (picture_on_screen_ && !all_converted_) {
    for (Prepared& entry : prepared_) {
      if (!convert(entry)) return false;
    }
    all_converted_ = true;
  }
  SDL_Surface* surface = nullptr;
  if (picture) {
    Prepared& entry = entry_of(picture);
    if (!convert(entry)) return false;
    surface = entry.surface;
  }
  shown_ = std::move(picture);
  shown_surface_ = surface;
  if (damage_ == Damage::kNone) damage_ = Damage::kPicture;
  return true;
}

SDL_Rect DisplayBox::picture_rect() const {
  const int border = description_.box_border;
  const int width = std::min(shown_surface_->w, description_.inner_width());
  const int height = std::min(shown_surface_->h, description_.inner_height());
  return SDL_Rect{border, border, width, height};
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

  const bool same_size = shown_surface_ != nullptr && shown_surface_->w == drawn_width_ &&
                         shown_surface_->h == drawn_height_;
  const bool whole = damage_ == Damage::kAll || !same_size;
  if (whole) draw_box(target);

  const int b = description_.box_border;
  const SDL_Rect inner{b, b, description_.inner_width(), description_.inner_height()};
  SDL_Rect drawn{0, 0, 0, 0};
  if (shown_surface_ != nullptr) {
    SDL_SetClipRect(target, &inner);
    drawn = picture_rect();
    SDL_Rect destination = drawn;
    const int result = SDL_BlitSurface(shown_surface_, nullptr, target, &destination);
    SDL_SetClipRect(target, nullptr);
    if (result < 0) return false;
    drawn_width_ = shown_surface_->w;
    drawn_height_ = shown_surface_->h;
  } else {
    drawn_width_ = drawn_height_ = -1;
  }

  int result = 0;
  if (whole) {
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
  if (shown_surface_ != nullptr) picture_on_screen_ = true;
  return true;
}

}  // namespace tessilon::sdl
