// The `Activate` handler: the program's main routine.
#include <array>
#include <string_view>

#include "platform/control_names.h"
#include "viewer/tessilon.h"

namespace tessilon {
namespace {

// Which holder fills which entry of `frames`: frame set 0 is Image18 down to
// Image1, frame set 1 is Image36 down to Image19.
constexpr std::array<std::string_view, Tessilon::kFrameCount> kFrameHolders = {
    "Image18", "Image17", "Image16", "Image15", "Image14", "Image13", "Image12", "Image11", "Image10",
    "Image9",  "Image8",  "Image7",  "Image6",  "Image5",  "Image4",  "Image3",  "Image2",  "Image1",
    "Image36", "Image35", "Image34", "Image33", "Image32", "Image31", "Image30", "Image29", "Image28",
    "Image27", "Image26", "Image25", "Image24", "Image23", "Image22", "Image21", "Image20", "Image19",
};

}  // namespace

void Tessilon::Activate() {
  FillFrameTable();
  AssignInitialState();
  TickLoop();
}

// Entry 0 is on show at once; pending input is handled after each later store,
// so the window answers while the table fills.
void Tessilon::FillFrameTable() {
  frames[0] = platform_.picture_of(platform_.control(kFrameHolders[0]));
  ShowPicture(platform_.control(kDisplayBoxName), frames[0]);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    frames[i] = platform_.picture_of(platform_.control(kFrameHolders[i]));
    platform_.process_events();
  }
}

// Whatever the handlers stored into these during the filling is overwritten;
// no event is handled between here and the first tick.
void Tessilon::AssignInitialState() {
  n = 1;
  k = StateValue::Int32(1000000);
  hl = 0;
  updo = 1;
}

}  // namespace tessilon
