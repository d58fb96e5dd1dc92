// The display box as drawn on the window surface: background, sunken border
// and the shown picture at the inner top-left corner, at natural size.
//
// Each picture is converted to the window's pixel format once, so that
// showing it costs a single blit. The first picture shown is converted then;
// the others the box was told of wait until that frame is on screen and are
// converted together by the next show, so the window opens without waiting
// for them.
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

  // A picture the box will be asked to show.
  void add(const PictureRef& picture);

  // Makes `picture` the box's picture (none for an empty reference); it is
  // drawn by the next present(). False, with SDL's error set, if a picture
  // not converted before cannot be.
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
    SDL_Surface* surface;  // null until converted
  };

  Prepared& entry_of(const PictureRef& picture);
  // Converts the entry's picture for the screen unless done before. False,
  // with SDL's error set, if it cannot be.
  bool convert(Prepared& entry);
  void draw_box(SDL_Surface* target) const;
  SDL_Rect picture_rect() const;

  WindowDescription description_;
  Uint32 pixel_format_;
  std::vector<Prepared> prepared_;
  PictureRef shown_;
  SDL_Surface* shown_surface_ = nullptr;
  Damage damage_ = Damage::kAll;
  bool picture_on_screen_ = false;  // a picture has been presented
  bool all_converted_ = false;      // every picture the box was told of
  int drawn_width_ = -1;   // size of the picture on screen, -1 when none
  int drawn_height_ = -1;
};

}  // namespace tessilon::sdl
