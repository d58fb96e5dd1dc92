// The fixed settings the platform creates the window and its controls from,
// and the mapping from the display box's pixels to its user scale.
#pragma once

#include <string_view>

namespace tessilon {

struct WindowDescription {
  std::string_view caption;
  int client_width = 0;   // pixels; the window cannot be resized
  int client_height = 0;
  int box_width = 0;      // the display box, aligned to the top of the client
  int box_height = 0;     // area; it may run below the window
  int box_border = 0;     // sunken border, on every side
  float scale_width = 0;  // user scale over the box's inner area
  float scale_height = 0;
  int holder_count = 0;   // hidden image holders "Image1" … "ImageN"

  int inner_width() const { return box_width - 2 * box_border; }
  int inner_height() const { return box_height - 2 * box_border; }

  // X and Y of a mouse event for a pixel column and row of the inner area
  // (0, 0 at its top-left pixel; may lie outside it while a drag goes on).
  float user_x(int column) const {
    return static_cast<float>(column * static_cast<double>(scale_width) / inner_width());
  }
  float user_y(int row) const {
    return static_cast<float>(row * static_cast<double>(scale_height) / inner_height());
  }
};

}  // namespace tessilon
