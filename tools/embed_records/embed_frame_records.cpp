// Build step: wraps Image1.bmp … Image36.bmp in picture records, writes each
// record to a file of its own, and writes a C++ source defining
// tessilon::frame_record() that includes those files with the assembler's
// .incbin.
//
//   embed_frame_records <output.cpp> <record folder> <Image1.bmp> … <Image36.bmp>
//
// The assembler include keeps the build fast and is taken by every compiler
// we build with; 2.4 MB as a C++ byte array would take many seconds to
// compile, and as a string literal it is past the length C++ promises.
//
// The files are carried as they are, even when damaged: whether a picture can
// be read is decided when the window is created.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/frame_numbering.h"
#include "platform/picture/bmp_rle8.h"

using tessilon::make_picture_record;
using tessilon::PictureError;

namespace {

bool read_file(const std::filesystem::path& path, std::vector<unsigned char>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file);
}

// A path as an assembler string: quotes and backslashes escaped.
std::string quoted(const std::string& path) {
  std::string out = "\\\"";
  for (const char c : path) {
    if (c == '"' || c == '\\') out += "\\\\\\";
    out += c;
  }
  return out + "\\\"";
}

std::string symbol(int holder, const char* end) {
  return "tessilon_frame_record_" + std::to_string(holder) + end;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kHolders = tessilon::kFrameHolderCount;
  if (argc != 3 + kHolders) {
    std::fprintf(stderr,
                 "usage: embed_frame_records <output.cpp> <record folder> <Image1.bmp> ... "
                 "<Image36.bmp>\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::absolute(argv[2]);
  std::error_code made;
  std::filesystem::create_directories(folder, made);

  std::string symbols;
  std::string includes;
  std::string table;
  for (int holder = 1; holder <= kHolders; ++holder) {
    const char* source = argv[2 + holder];
    std::vector<unsigned char> bmp;
    if (!read_file(source, bmp)) {
      std::fprintf(stderr, "embed_frame_records: cannot read %s\n", source);
      return 1;
    }
    std::vector<unsigned char> record;
    try {
      record = make_picture_record(bmp);
    } catch (const PictureError& error) {
      std::fprintf(stderr, "embed_frame_records: %s: %s\n", source, error.what());
      return 1;
    }
    const std::filesystem::path file = folder / (tessilon::holder_name(holder) + ".record");
    if (!write_file(file, std::string(record.begin(), record.end()))) {
      std::fprintf(stderr, "embed_frame_records: cannot write %s\n", file.c_str());
      return 1;
    }
    const std::string begin = symbol(holder, "_begin");
    const std::string end = symbol(holder, "_end");
    symbols += "extern const std::uint8_t " + begin + "[];\nextern const std::uint8_t " + end +
               "[];\n";
    includes += "    \".hidden " + begin + "\\n.globl " + begin + "\\n" + begin + ":\\n\"\n" +
                "    \".incbin " + quoted(file.string()) + "\\n\"\n" + "    \".hidden " + end +
                "\\n.globl " + end + "\\n" + end + ":\\n\"\n";
    table += "    {" + begin + ", " + end + "},\n";
  }

  const std::string out =
      "// Written by embed_frame_records from the frame pictures; not edited by hand.\n"
      "#include <cstdint>\n\n"
      "#include \"assets/frame_records.h\"\n\n"
      "extern \"C\" {\n" + symbols + "}\n\n"
      "asm(\".pushsection .rodata.tessilon_frame_records, \\\"a\\\"\\n\"\n" + includes +
      "    \".popsection\\n\");\n\n"
      "namespace tessilon {\nnamespace {\n\n"
      "struct Extent {\n  const std::uint8_t* begin;\n  const std::uint8_t* end;\n};\n\n"
      "const Extent kRecords[kFrameHolderCount] = {\n" + table + "};\n\n"
      "}  // namespace\n\n"
      "std::span<const std::uint8_t> frame_record(int holder) {\n"
      "  if (holder < 1 || holder > kFrameHolderCount) return {};\n"
      "  const Extent& record = kRecords[holder - 1];\n"
      "  return {record.begin, record.end};\n"
      "}\n\n}  // namespace tessilon\n";
  if (!write_file(argv[1], out)) {
    std::fprintf(stderr, "embed_frame_records: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
