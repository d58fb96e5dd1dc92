/*
 * Runs X client tools on one display and turns their text output into window ids, geometry,
 * property values, pictures and yes-or-no answers. Every call goes through tool(), which passes
 * DISPLAY and allows the tool 20 seconds. windows_named lists the whole window tree once, then
 * runs xwininfo again for each window whose name matches, keeping only the viewable ones.
 */
#include "tests/e2e/desktop.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace tessilon::e2e {
namespace {

constexpr std::chrono::seconds kToolLimit{20};

// The number after `label` in xwininfo's output.
std::optional<int> number_after(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) return std::nullopt;
  // std::stoi skips the blank after the label and stops at the first non-digit, so "Width: 828\n"
  // gives 828; it throws if no number follows.
  return std::stoi(text.substr(at + label.size()));
}

}  // namespace

CommandResult Desktop::tool(const std::vector<std::string>& args) const {
  CommandResult result = run_command(args, Environment{{"DISPLAY", display_}}, kToolLimit);
  // EXPECT, not ASSERT: the test is marked failed, but the result is still returned and the caller
  // carries on with whatever output came.
  EXPECT_TRUE(result.finished) << args.front() << " did not finish in time";
  return result;
}

// xwininfo rather than xdotool: it also reads names stored as UTF-8 text, as
// SDL's message box stores its title. The whole tree, since a window manager
// puts the program's windows into frames of its own.
std::vector<WindowId> Desktop::windows_named(const std::string& pattern) const {
  const std::regex wanted(pattern);
  // Lines like:   0x600002 "Tessilon": ()  828x100+98+222  +98+222
  const std::regex line(R"re(^\s*(0x[0-9a-fA-F]+) "(.*)": )re");
  std::vector<WindowId> ids;
  std::istringstream lines(tool({"xwininfo", "-root", "-tree"}).out);
  std::string text;
  while (std::getline(lines, text)) {
    std::smatch match;
    // The pattern is searched for anywhere in the name, so it must carry its own anchors, as
    // "^Weston Compositor" does.
    if (!std::regex_search(text, match, line) || !std::regex_search(match[2].str(), wanted)) {
      continue;
    }
    // Base 16 lets std::stoul take the "0x" prefix itself, so "0x600002" gives 6291458.
    const WindowId id = std::stoul(match[1].str(), nullptr, 16);
    const auto g = geometry(id);
    if (g && g->viewable) ids.push_back(id);
  }
  return ids;
}

std::optional<Geometry> Desktop::geometry(WindowId window) const {
  const CommandResult info = tool({"xwininfo", "-id", std::to_string(window)});
  if (info.status != 0) return std::nullopt;
  Geometry g;
  const auto x = number_after(info.out, "Absolute upper-left X:");
  const auto y = number_after(info.out, "Absolute upper-left Y:");
  const auto w = number_after(info.out, "Width:");
  const auto h = number_after(info.out, "Height:");
  if (!x || !y || !w || !h) return std::nullopt;
  g.x = *x;
  g.y = *y;
  g.width = *w;
  g.height = *h;
  // Each matching window costs one more xwininfo run, and one whose lookup fails or lacks a field
  // is dropped as not viewable.
  g.viewable = info.out.find("Map State: IsViewable") != std::string::npos;
  return g;
}

std::string Desktop::property(WindowId window, const std::string& name) const {
  const std::string text = tool({"xprop", "-id", std::to_string(window), name}).out;
  // For `WM_NAME(STRING) = "Tessilon"` the value is `"Tessilon"`, quotes kept; text with neither
  // '=' nor ':' comes back whole, newline included.
  const std::size_t start = text.find_first_of("=:");
  if (start == std::string::npos) return text;
  std::string value = text.substr(start + 1);
  while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) value.pop_back();
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.erase(0, 1);
  return value;
}

std::optional<ScreenImage> Desktop::capture(WindowId window) const {
  const CommandResult dump = tool({"xwd", "-silent", "-id", std::to_string(window)});
  if (dump.status != 0) return std::nullopt;
  return parse_xwd(dump.out);
}

bool Desktop::save_png(WindowId window, const std::string& path) const {
  // No time stamps: the same pixels make the same file.
  return tool({"import", "-window", std::to_string(window), "-define", "png:exclude-chunk=date,time",
               "png:" + path})
             .status == 0;
}

void Desktop::key(const std::string& keysym) const { tool({"xdotool", "key", keysym}); }

void Desktop::type(const std::string& text) const { tool({"xdotool", "type", "--", text}); }

void Desktop::move_pointer(int x, int y) const {
  tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
}

void Desktop::click(int button, int count) const {
  // Button numbers are X's: 1 is the left button. Clicks in one call are 60 ms apart.
  tool({"xdotool", "click", "--repeat", std::to_string(count), "--delay", "60",
        std::to_string(button)});
}

void Desktop::press(int button) const { tool({"xdotool", "mousedown", std::to_string(button)}); }

void Desktop::release(int button) const { tool({"xdotool", "mouseup", std::to_string(button)}); }

bool Desktop::key_to(WindowId window, const std::string& keysym) const {
  return tool({"xdotool", "key", "--window", std::to_string(window), keysym}).status == 0;
}

void Desktop::xdotool(const std::vector<std::string>& chain) const {
  std::vector<std::string> args{"xdotool"};
  args.insert(args.end(), chain.begin(), chain.end());
  const CommandResult result = tool(args);
  EXPECT_EQ(result.status, 0) << "xdotool: " << result.err;
}

// xlsfonts names the fonts it finds on stdout, one a line, and says
// "unmatched" on stderr (status 0) when there is none.
bool Desktop::has_font(const std::string& pattern) const {
  const CommandResult fonts = tool({"xlsfonts", "-fn", pattern});
  return fonts.status == 0 && !fonts.out.empty();
}

}  // namespace tessilon::e2e
