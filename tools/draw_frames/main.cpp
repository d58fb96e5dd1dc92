// Draws the 36 frame pictures and writes them as Image1.bmp … Image36.bmp
// into the folder given on the command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets/frame_numbering.h"
#include "platform/picture/bmp_rle8.h"
#include "tools/draw_frames/frame.h"

int main(int argc, char** argv) {
  using namespace tessilon;
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_frames <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  // A failure here is not reported; it shows up as the write error for the first file below.
  std::filesystem::create_directories(folder, error);
  const art::Layout layout;
  // The cams are derived once and shared by all 36 frames, because their shapes do not change from
  // frame to frame.
  const art::Cams cams = art::make_cams(layout);
  for (int set = 0; set < art::kSets; ++set) {
    for (int position = 0; position < art::kPositions; ++position) {
      const std::vector<std::uint8_t> bmp = write_bmp(art::draw_frame(layout, cams, set, position));
      // The name comes from holder_of for this set and position, not from the loop counters.
      const std::filesystem::path file =
          folder / tessilon::picture_file_name(tessilon::holder_of(set, position));
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
      // Checked after the write, so a failed open or a failed write both stop the run with status
      // 1, and files already written stay in place.
      if (!out) {
        std::fprintf(stderr, "draw_frames: cannot write %s\n", file.string().c_str());
        return 1;
      }
    }
  }
  return 0;
}
