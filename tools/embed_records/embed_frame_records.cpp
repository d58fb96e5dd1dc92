// Build step: wraps Image1.bmp … Image36.bmp in picture records and writes
// them as a C++ source defining tessilon::frame_record().
//
//   embed_frame_records <output.cpp> <Image1.bmp> … <Image36.bmp>
//
// The files are carried as they are, even when damaged: whether a picture can
// be read is decided when the window is created.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/picture/bmp_rle8.h"

using tessilon::make_picture_record;
using tessilon::PictureError;

namespace {

constexpr int kHolders = 36;

bool read_file(const char* path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// A string literal, split into lines; bytes outside plain text become
// three-digit octal escapes so no following digit can join them.
void write_literal(std::string& out, const std::vector<unsigned char>& bytes) {
  std::size_t column = 0;
  out += "    \"";
  for (unsigned char b : bytes) {
    if (column >= 76) {
      out += "\"\n    \"";
      column = 0;
    }
    if (b >= 0x20 && b < 0x7f && b != '"' && b != '\\' && b != '?') {
      out += static_cast<char>(b);
      column += 1;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", b);
      out += escape;
      column += 4;
    }
  }
  out += "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 + kHolders) {
    std::fprintf(stderr, "usage: embed_frame_records <output.cpp> <Image1.bmp> ... <Image36.bmp>\n");
    return 2;
  }
  std::string out =
      "// Written by embed_frame_records from the frame pictures; not edited by hand.\n"
      "#include \"assets/frame_records.h\"\n\n"
      "namespace tessilon {\nnamespace {\n\n";
  for (int holder = 1; holder <= kHolders; ++holder) {
    std::vector<unsigned char> bmp;
    if (!read_file(argv[1 + holder], bmp)) {
      std::fprintf(stderr, "embed_frame_records: cannot read %s\n", argv[1 + holder]);
      return 1;
    }
    out += "const unsigned char kImage" + std::to_string(holder) + "[] =\n";
    std::vector<unsigned char> record;
    try {
      record = make_picture_record(bmp);
    } catch (const PictureError& error) {
      std::fprintf(stderr, "embed_frame_records: %s: %s\n", argv[1 + holder], error.what());
      return 1;
    }
    write_literal(out, record);
    out += ";\n\n";
  }
  out += "// The literals' closing zero is not part of a record.\n"
         "const std::span<const std::uint8_t> kRecords[kFrameHolderCount] = {\n";
  for (int holder = 1; holder <= kHolders; ++holder)
    out += "    {kImage" + std::to_string(holder) + ", sizeof kImage" + std::to_string(holder) + " - 1},\n";
  out += "};\n\n}  // namespace\n\n"
         "std::span<const std::uint8_t> frame_record(int holder) {\n"
         "  if (holder < 1 || holder > kFrameHolderCount) return {};\n"
         "  return kRecords[holder - 1];\n"
         "}\n\n}  // namespace tessilon\n";
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << out;
  if (!file) {
    std::fprintf(stderr, "embed_frame_records: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
