// The X tools a user's actions and eyes are replaced with: xdotool to type
// and use the mouse; xwininfo to find windows and read their geometry; xprop
// to read their properties; xwd to read their pixels back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/process.h"
#include "tests/e2e/screen_image.h"

namespace tessilon::e2e {

using WindowId = unsigned long;

struct Geometry {
  int x = 0;  // absolute, on the screen
  int y = 0;
  int width = 0;
  int height = 0;
  bool viewable = false;
};

class Desktop {
 public:
  explicit Desktop(std::string display) : display_(std::move(display)) {}
  const std::string& display() const { return display_; }  // ":N"

  // Runs an X client on this display; fails the running test if it cannot
  // finish in time.
  CommandResult tool(const std::vector<std::string>& args) const;

  // Viewable windows, top-level or in a window manager's frame, whose name
  // matches the regular expression.
  std::vector<WindowId> windows_named(const std::string& pattern) const;

  std::optional<Geometry> geometry(WindowId window) const;
  // `xprop`'s text for one property, without the leading name.
  std::string property(WindowId window, const std::string& name) const;
  std::optional<ScreenImage> capture(WindowId window) const;
  // Saves the window's picture as a PNG file.
  bool save_png(WindowId window, const std::string& path) const;

  // Input through the X server's test extension: as a user's, to whichever
  // window has the focus or lies under the pointer.
  void key(const std::string& keysym) const;
  void type(const std::string& text) const;
  void move_pointer(int x, int y) const;
  void click(int button, int count = 1) const;
  void press(int button) const;
  void release(int button) const;
  // A key sent to one window (for a message box, which gets no focus); false
  // if xdotool failed.
  bool key_to(WindowId window, const std::string& keysym) const;
  // One xdotool command chain; fails the running test if xdotool does.
  void xdotool(const std::vector<std::string>& chain) const;

  // Whether the X server has a font matching the XLFD pattern.
  bool has_font(const std::string& pattern) const;

 private:
  std::string display_;
};

}  // namespace tessilon::e2e
