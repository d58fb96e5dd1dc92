// What the viewer needs of the platform, and nothing more: its one window,
// the display box `Picture1` and the hidden frame holders `Image1` … `Image36`.
// No window-system type appears here; the real platform and the scripted one
// used by the tests both implement it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture/picture.h"

namespace tessilon {

// Run-time errors the platform's error handler reports.
enum class ErrorNumber : int {
  kIndexOutOfRange = 1,
  kFloatingPoint = 2,
  kInvalidPicture = 3,
  kOperationFailed = 4,  // a platform operation gave a failure result code
  kUnknownControl = 5,
  kPlatformFailure = 6,  // the window system itself failed
};

struct RuntimeError {
  ErrorNumber number;
  std::string source;       // the control or window, e.g. "Picture1"
  std::string description;  // what failed, one line

  // "Run-time error 1 in Picture1: index out of range (36)".
  std::string message() const;
};

// Result codes of the operations that report one.
using ResultCode = std::int32_t;
inline constexpr ResultCode kResultOk = 0;

inline bool failed(ResultCode code) { return code != kResultOk; }

// The window's handlers, bound by control and event. The platform calls them
// on its one thread: `Activate` once, when the window first becomes active;
// the others only inside process_events().
class WindowEvents {
 public:
  virtual void Activate() = 0;
  virtual void Picture1_Click() = 0;
  virtual void Picture1_DblClick() = 0;
  virtual void Picture1_KeyPress(std::int16_t& KeyAscii) = 0;
  virtual void Picture1_MouseMove(std::int16_t Button, std::int16_t Shift, float& X, float& Y) = 0;

 protected:
  ~WindowEvents() = default;
};

// A control of the window, as handed out by Platform::control().
struct Control {
  int id = 0;
  bool operator==(const Control&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Binds the window's handlers; called once, by the window object.
  virtual void bind(WindowEvents& window) = 0;

  // Gets a control by name: "Picture1", "Image1" … "Image36". An unknown name
  // goes to the run-time error handler.
  virtual Control control(std::string_view name) = 0;

  // The picture an image control holds, shared with it, never copied.
  virtual PictureRef picture_of(Control image) = 0;

  // Makes `picture` the display box's picture in place of the one before,
  // drawn at its natural size at the inner top-left corner. It reaches the
  // screen at the latest in the next process_events().
  virtual ResultCode show_picture(Control box, PictureRef picture) = 0;

  // Runs the handlers of all pending events, in their order, then returns.
  virtual void process_events() = 0;

  // The window's built-in operation the program end calls first.
  virtual ResultCode hide_window() = 0;

  // Ends the program at once, from inside a handler: nothing of the viewer
  // runs after it.
  [[noreturn]] virtual void end_now() = 0;

  // The run-time error handler: reports the error and ends the program.
  [[noreturn]] virtual void raise_error(const RuntimeError& error) = 0;
};

}  // namespace tessilon
