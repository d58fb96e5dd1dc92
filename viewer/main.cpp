// The program: the window `Tessilon` on the real platform. Its Activate
// handler is the viewer's main routine; this only creates and runs it.
#include "platform/process/end_limit.h"
#include "platform/sdl/sdl_platform.h"
#include "viewer/tessilon.h"
#include "viewer/tessilon_description.h"

int main() {
  tessilon::process::catch_end_signals();
  tessilon::SdlPlatform platform(tessilon::kTessilonDescription, tessilon::frame_record);
  tessilon::Tessilon window(platform);
  return platform.run();
}
