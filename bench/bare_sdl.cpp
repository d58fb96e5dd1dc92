// The reference: a bare SDL2 program with nothing of the viewer in it. It
// loads the same BMP files with SDL_LoadBMP as 8-bit surfaces, opens a window
// of the viewer's client size and blits a picture at (2, 2) onto the window
// surface, converting while blitting.
//
//   bare_sdl startup   one picture: open, show it, report the time and memory
//   bare_sdl loop      all 36: show the next picture every frame and poll
//                      events once, until ended; the window at the screen's
//                      top-left corner, beside the viewer's
//   bare_sdl keys      all 36: poll events without pause; each key shows the
//                      next picture, and nothing is drawn in between
//
// The window is measured from outside (x_watch) except for start-up, which
// prints key=value lines.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/frame_records.h"
#include "bench/bench_clock.h"

namespace {

constexpr int kClientWidth = 454;
constexpr int kClientHeight = 503;
constexpr int kBorder = 2;
constexpr int kRecordHeader = 8;  // the picture record around the BMP file

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "bare_sdl: %s: %s\n", what, SDL_GetError());
  std::exit(1);
}

SDL_Surface* load(int holder) {
  const auto record = tessilon::frame_record(holder);
  SDL_RWops* file = SDL_RWFromConstMem(record.data() + kRecordHeader,
                                       static_cast<int>(record.size()) - kRecordHeader);
  SDL_Surface* picture = SDL_LoadBMP_RW(file, 1);
  if (picture == nullptr) fail("load");
  return picture;
}

// Frame set 0 as the viewer runs it forwards (Image18 down to Image1), then
// frame set 1.
std::vector<SDL_Surface*> load_all() {
  std::vector<SDL_Surface*> pictures;
  for (int holder = 18; holder >= 1; --holder) pictures.push_back(load(holder));
  for (int holder = 36; holder >= 19; --holder) pictures.push_back(load(holder));
  return pictures;
}

// Polls the events once; true when a key went down.
bool poll() {
  bool key = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    if (event.type == SDL_QUIT) std::exit(0);
    key = key || event.type == SDL_KEYDOWN;
  }
  return key;
}

void show(SDL_Window* window, SDL_Surface* picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  SDL_Rect where{kBorder, kBorder, picture->w, picture->h};
  if (SDL_BlitSurface(picture, nullptr, target, &where) != 0) fail("blit");
  SDL_Rect visible{kBorder, kBorder, picture->w, kClientHeight - kBorder - 1};
  if (SDL_UpdateWindowSurfaceRects(window, &visible, 1) != 0) fail("update");
}

void wait_until_visible() {
  for (bool visible = false; !visible;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
      visible = visible || (event.type == SDL_WINDOWEVENT &&
                            (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                             event.window.event == SDL_WINDOWEVENT_EXPOSED));
    }
    if (!visible) SDL_Delay(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode != "startup" && mode != "loop" && mode != "keys") {
    std::fputs("usage: bare_sdl startup | loop | keys\n", stderr);
    return 2;
  }
  // The plain X11 framebuffer, as the viewer's window uses: no GL context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("init");
  std::vector<SDL_Surface*> pictures;
  if (mode == "startup") {
    pictures.push_back(load(18));
  } else {
    pictures = load_all();
  }
  const int place = mode == "loop" ? 0 : SDL_WINDOWPOS_CENTERED;
  SDL_Window* window =
      SDL_CreateWindow("bare", place, place, kClientWidth, kClientHeight, 0);
  if (window == nullptr) fail("window");
  wait_until_visible();
  show(window, pictures[0]);

  if (mode == "startup") {
    const std::int64_t first_frame = tessilon::bench::now_ns();
    std::printf("startup_ms=%.3f\nrss_startup_kib=%ld\n",
                static_cast<double>(first_frame - tessilon::bench::launch_ns()) / 1e6,
                tessilon::bench::resident_kib());
  } else if (mode == "loop") {
    for (std::size_t shown = 1;; ++shown) {
      show(window, pictures[shown % 18]);
      poll();
    }
  } else {
    SDL_SetWindowInputFocus(window);
    for (std::size_t shown = 0;;) {
      if (poll()) show(window, pictures[++shown % 18]);
    }
  }
  for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
