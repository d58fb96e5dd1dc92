// The display box as drawn on the window surface: background, sunken border
// and the shown picture at the inner top-left corner, at natural size.
//
// Pictures are converted to the window's pixel format once, when the box is
// told of them; showing one after that costs a single blit.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/picture/picture.h"
#include "platform/window_description.h"

namespace tessilon::sdl {

class DisplayBox {
 public:
  // `pixel_format`: the window surface's format (an SDL_PIXELFORMAT_*).
  DisplayBox(const WindowDescription& description, Uint32 pixel_format);
  ~DisplayBox();
  DisplayBox(const DisplayBox&) = delete;
  DisplayBox& operator=(const DisplayBox&) = delete;

  // Converts `picture` for the screen. False, with SDL's error set, if it
  // cannot be.
  bool prepare(const PictureRef& picture);

  // Makes `picture` the box's picture (none for an empty reference); it is
  // drawn by the next present(). False, with SDL's error set, if a picture
  // not prepared before cannot be converted.
  bool show(PictureRef picture);

  // Everything must be drawn again (the window was exposed).
  void invalidate() { damage_ = Damage::kAll; }

  // Draws what changed since the last call onto the window. False, with
  // SDL's error set, when the window system refuses.
  bool present(SDL_Window* window);

 private:
  enum class Damage { kNone, kPicture, kAll };
  struct Prepared {
    PictureRef picture;
    SDL_Surface* surface;
  };

  SDL_Surface* surface_of(const Picture* picture) const;
  void draw_box(SDL_Surface* target) const;
  SDL_Rect picture_rect() const;

  WindowDescription description_;
  Uint32 pixel_format_;
  std::vector<Prepared> prepared_;
  PictureRef shown_;
  SDL_Surface* shown_surface_ = nullptr;
  Damage damage_ = Damage::kAll;
  int drawn_width_ = -1;   // size of the picture on screen, -1 when none
  int drawn_height_ = -1;
};

}  // namespace tessilon::sdl
