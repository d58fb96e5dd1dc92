#include "platform/sdl/x11_icon.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <vector>

#include "platform/icon/icon.h"
#include "platform/sdl/x11_handle.h"

namespace tessilon::sdl {
namespace {

// _NET_WM_ICON: for each picture its width, its height, then its pixels as
// ARGB, one CARDINAL (a long on the client side) each.
std::vector<unsigned long> net_wm_icon() {
  std::vector<unsigned long> data;
  for (const int size : kIconSizes) {
    const IconPicture picture = colour_icon(size);
    data.push_back(static_cast<unsigned long>(size));
    data.push_back(static_cast<unsigned long>(size));
    for (const IconPixel& p : picture.pixels) {
      data.push_back((static_cast<unsigned long>(p.a) << 24) | (static_cast<unsigned long>(p.r) << 16) |
                     (static_cast<unsigned long>(p.g) << 8) | p.b);
    }
  }
  return data;
}

// A bitmap in X's own layout: rows padded to whole bytes, the leftmost pixel
// in the lowest bit.
template <typename Set>
std::vector<char> bitmap_bits(const IconPicture& picture, Set is_set) {
  const int row_bytes = (picture.size + 7) / 8;
  std::vector<char> bits(static_cast<std::size_t>(row_bytes * picture.size), 0);
  for (int row = 0; row < picture.size; ++row) {
    for (int column = 0; column < picture.size; ++column) {
      if (!is_set(picture.pixels[static_cast<std::size_t>(row * picture.size + column)])) continue;
      char& byte = bits[static_cast<std::size_t>(row * row_bytes + column / 8)];
      byte = static_cast<char>(byte | (1 << (column % 8)));
    }
  }
  return bits;
}

void set_two_colour_icon(Display* display, Window xwindow) {
  const IconPicture picture = two_colour_icon();
  const auto size = static_cast<unsigned>(picture.size);
  // In an icon bitmap 1 is the foreground, which window managers draw black.
  const std::vector<char> black =
      bitmap_bits(picture, [](const IconPixel& p) { return p.a != 0 && p.r == 0; });
  const std::vector<char> opaque = bitmap_bits(picture, [](const IconPixel& p) { return p.a != 0; });
  const Pixmap icon = XCreateBitmapFromData(display, xwindow, black.data(), size, size);
  const Pixmap mask = XCreateBitmapFromData(display, xwindow, opaque.data(), size, size);
  XWMHints* hints = XGetWMHints(display, xwindow);
  if (hints == nullptr) hints = XAllocWMHints();
  if (hints == nullptr) return;
  hints->flags |= IconPixmapHint | IconMaskHint;
  hints->icon_pixmap = icon;
  hints->icon_mask = mask;
  XSetWMHints(display, xwindow, hints);
  XFree(hints);
}

}  // namespace

bool set_icon_pictures(SDL_Window* window) {
  const auto x = x11_of(window);
  if (!x) return false;
  const Atom icon_atom = XInternAtom(x->display, "_NET_WM_ICON", False);
  const std::vector<unsigned long> icon = net_wm_icon();
  XChangeProperty(x->display, x->window, icon_atom, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
  set_two_colour_icon(x->display, x->window);
  XFlush(x->display);
  return true;
}

}  // namespace tessilon::sdl
