// The reference: a bare SDL2 program with nothing of the viewer in it. It
// opens a window of the viewer's client size and shows the same pictures,
// read by the same picture support and converted once to the window's format.
//
//   bare_sdl startup          open, show one picture, report the time
//   bare_sdl startup36        the same, after reading and converting all 36
//   bare_sdl loop SECONDS     show frame after frame, pumping events once per
//                             frame and doing nothing else; report the rate
//
// Results are printed as key=value lines.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/frame_records.h"
#include "bench/bench_clock.h"
#include "platform/picture/bmp_rle8.h"

namespace {

using tessilon::bench::now_ns;
using tessilon::bench::resident_kib;

constexpr int kClientWidth = 454;
constexpr int kClientHeight = 503;
constexpr int kBorder = 2;
constexpr std::int64_t kFootprintFrames = 10000;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "bare_sdl: %s: %s\n", what, SDL_GetError());
  std::exit(1);
}

SDL_Surface* converted(int holder, Uint32 format) {
  const tessilon::Picture picture = tessilon::read_picture_record(tessilon::frame_record(holder));
  SDL_Surface* indexed =
      SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 8, SDL_PIXELFORMAT_INDEX8);
  if (indexed == nullptr) fail("surface");
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i) {
    const tessilon::Rgb& entry = picture.palette[static_cast<std::size_t>(i)];
    colours[i] = SDL_Color{entry.red, entry.green, entry.blue, 255};
  }
  SDL_SetPaletteColors(indexed->format->palette, colours, 0, 256);
  for (int row = 0; row < picture.height; ++row) {
    std::copy_n(picture.pixels.data() + static_cast<std::size_t>(row) * picture.width, picture.width,
                static_cast<Uint8*>(indexed->pixels) + static_cast<std::ptrdiff_t>(row) * indexed->pitch);
  }
  SDL_Surface* result = SDL_ConvertSurfaceFormat(indexed, format, 0);
  SDL_FreeSurface(indexed);
  if (result == nullptr) fail("convert");
  return result;
}

void pump() {
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (event.type == SDL_QUIT) std::exit(0);
  }
}

void show(SDL_Window* window, SDL_Surface* picture) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  SDL_Rect where{kBorder, kBorder, picture->w, picture->h};
  if (SDL_BlitSurface(picture, nullptr, target, &where) != 0) fail("blit");
  SDL_Rect visible{kBorder, kBorder, picture->w, kClientHeight - kBorder - 1};
  if (SDL_UpdateWindowSurfaceRects(window, &visible, 1) != 0) fail("update");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const double seconds = argc > 2 ? std::atof(argv[2]) : 0.0;
  if (mode != "startup" && mode != "startup36" && !(mode == "loop" && seconds > 0)) {
    std::fputs("usage: bare_sdl startup | startup36 | loop SECONDS\n", stderr);
    return 2;
  }
  // The plain X11 framebuffer, as the viewer's window uses: no GL context.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("init");
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kClientWidth, kClientHeight, 0);
  if (window == nullptr) fail("window");
  const Uint32 format = SDL_GetWindowSurface(window)->format->format;

  if (mode == "startup" || mode == "startup36") {
    std::vector<SDL_Surface*> others;
    if (mode == "startup36") {
      for (int holder = 1; holder <= 36; ++holder) {
        if (holder != 18) others.push_back(converted(holder, format));
      }
    }
    SDL_Surface* picture = converted(18, format);
    for (bool visible = false; !visible;) {
      SDL_Event event;
      while (SDL_PollEvent(&event) == 1) {
        visible = visible || (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                                                                event.window.event == SDL_WINDOWEVENT_EXPOSED));
      }
      if (!visible) SDL_Delay(1);
    }
    show(window, picture);
    const std::int64_t first_frame = now_ns();
    std::printf("startup_ms=%.3f\nrss_startup_kib=%ld\n",
                static_cast<double>(first_frame - tessilon::bench::launch_ns()) / 1e6, resident_kib());
    SDL_FreeSurface(picture);
    for (SDL_Surface* other : others) SDL_FreeSurface(other);
  } else {
    // Frame set 0 as the viewer runs it forwards: Image18 down to Image1.
    std::vector<SDL_Surface*> frames;
    for (int holder = 18; holder >= 1; --holder) frames.push_back(converted(holder, format));
    for (int holder = 36; holder >= 19; --holder) frames.push_back(converted(holder, format));
    const long rss_startup = resident_kib();
    long rss_after = -1;
    std::int64_t shown = 0;
    const std::int64_t start = now_ns();
    const auto wanted = static_cast<std::int64_t>(seconds * 1e9);
    std::int64_t now = start;
    while (now - start < wanted || shown < kFootprintFrames) {
      show(window, frames[static_cast<std::size_t>(shown % 18)]);
      pump();
      ++shown;
      if (shown == kFootprintFrames) rss_after = resident_kib();
      now = now_ns();
    }
    std::printf("ticks=%lld\nticks_per_second=%.1f\nrss_startup_kib=%ld\nrss_after_ticks_kib=%ld\n",
                static_cast<long long>(shown), static_cast<double>(shown) * 1e9 / static_cast<double>(now - start),
                rss_startup, rss_after);
    for (SDL_Surface* frame : frames) SDL_FreeSurface(frame);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
