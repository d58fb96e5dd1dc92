// The display box as drawn on the window surface: background, sunken border
// and the shown picture at the inner top-left corner, at natural size.
//
// The box keeps the picture as it is, 8-bit with its palette, and converts
// it to the window's format while drawing it. Only what changed goes to the
// window system: a new picture once, the whole box after an expose, and
// nothing while the same picture stays on show.
#pragma once

#include <SDL.h>

#include "platform/picture/picture.h"
#include "platform/window_description.h"

namespace tessilon::sdl {

class DisplayBox {
 public:
  explicit DisplayBox(const WindowDescription& description) : description_(description) {}
  ~DisplayBox() { SDL_FreeSurface(surface_); }
  DisplayBox(const DisplayBox&) = delete;
  DisplayBox& operator=(const DisplayBox&) = delete;

  // Makes `picture` the box's picture (none for an empty reference); the next
  // present() draws it unless it is the one on show already. False, with
  // SDL's error set, if the picture cannot be drawn.
  bool show(PictureRef picture);

  // Everything must be drawn again (the window was exposed).
  void invalidate() { damage_ = Damage::kAll; }

  // Sends what changed since the last call to the window system, nothing if
  // nothing did. False, with SDL's error set, when the window system refuses.
  bool present(SDL_Window* window);

 private:
  enum class Damage { kNone, kPicture, kAll };

  void draw_box(SDL_Surface* target) const;

  WindowDescription description_;
  PictureRef shown_;
  SDL_Surface* surface_ = nullptr;  // 8-bit, over the shown picture's pixels
  Damage damage_ = Damage::kAll;
};

}  // namespace tessilon::sdl
