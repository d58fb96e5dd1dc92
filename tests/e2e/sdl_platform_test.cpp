// The real window's operations that the viewer calls, on a private X server:
// controls by name, the holders' pictures, shows and the window operation.
#include "platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <set>

#include "assets/frame_records.h"
#include "platform/picture/bmp_rle8.h"
#include "platform/sdl/program_exit.h"
#include "tests/e2e/process.h"
#include "tests/e2e/work_dir.h"
#include "tests/e2e/x_server.h"
#include "viewer/tessilon_description.h"

namespace tessilon {
namespace {

class SdlPlatformOnXvfb : public testing::Test {
 protected:
  // server_ is declared before platform_, so it starts first and is destroyed last. This process's
  // environment is pointed at the server's display before SdlPlatform is built, so the platform
  // opens that display.
  SdlPlatformOnXvfb() : server_(e2e::work_dir_for_test() + "/xvfb.log") {
    e2e::apply_to_this_process(e2e::on_display(server_.display()));
    platform_ = std::make_unique<SdlPlatform>(kTessilonDescription, frame_record);
  }

  // The run-time error an operation raises, if it raises one.
  template <typename Operation>
  std::optional<RuntimeError> error_of(Operation operation) {
    // Only sdl::ErrorRaised is turned into a value; any other exception passes on, and an
    // operation that returns gives nullopt.
    try {
      operation();
    } catch (const sdl::ErrorRaised& raised) {
      return raised.error;
    }
    return std::nullopt;
  }

  e2e::XServer server_;
  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlPlatformOnXvfb, GivesTheControlsByNameAndRaisesAnErrorForAnyOtherName) {
  const Control box = platform_->control("Picture1");
  std::set<int> ids{box.id};
  for (int holder = 1; holder <= kFrameHolderCount; ++holder) {
    ids.insert(platform_->control(holder_name(holder)).id);
  }
  // 37 counts the box plus each holder; any two controls sharing an id would make the set smaller.
  EXPECT_EQ(ids.size(), 37u) << "every control is a different one";
  EXPECT_EQ(ids.count(Control{}.id), 0u) << "no control looks like an unset one";

  // Names just outside the holders' range, with a leading zero, in another case, without a number,
  // with a trailing space, another box, and the program's name: each must raise kUnknownControl
  // with the name in its description.
  for (const char* name : {"Image0", "Image37", "Image01", "image1", "Image", "Image1 ", "Picture2",
                           "", "Tessilon"}) {
    const auto error = error_of([&] { platform_->control(name); });
    ASSERT_TRUE(error.has_value()) << '"' << name << '"';
    EXPECT_EQ(error->number, ErrorNumber::kUnknownControl);
    EXPECT_NE(error->description.find(name), std::string::npos) << error->message();
  }
}

TEST_F(SdlPlatformOnXvfb, HoldersShareTheirDecodedPictureAndOnlyTheBoxShowsOne) {
  const PictureRef first = platform_->picture_of(platform_->control("Image18"));
  ASSERT_NE(first, nullptr);
  // Pointer equality: the second lookup must give the same decoded picture, not a new one.
  EXPECT_EQ(platform_->picture_of(platform_->control("Image18")), first) << "shared, not copied";
  // The reference is decoded straight from holder 18's frame record.
  const Picture expected = read_picture_record(frame_record(18));
  EXPECT_EQ(first->pixels, expected.pixels);
  EXPECT_EQ(first->palette, expected.palette);
  EXPECT_NE(platform_->picture_of(platform_->control("Image19")), first);

  const Control box = platform_->control("Picture1");
  EXPECT_EQ(platform_->show_picture(box, first), kResultOk);
  EXPECT_EQ(platform_->show_picture(box, first), kResultOk) << "the same picture again";
  EXPECT_EQ(platform_->show_picture(box, nullptr), kResultOk) << "no picture: the background";
  // Neither a holder nor a default Control is a box: show_picture reports failure through its
  // result, not an exception.
  EXPECT_TRUE(failed(platform_->show_picture(platform_->control("Image1"), first)));
  EXPECT_TRUE(failed(platform_->show_picture(Control{}, first)));

  // picture_of on the box raises an error instead of returning nullptr.
  const auto error = error_of([&] { platform_->picture_of(box); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->number, ErrorNumber::kUnknownControl);
}

TEST_F(SdlPlatformOnXvfb, HidingTheWindowSucceedsAndTheEndsLeaveByTheirOwnWays) {
  EXPECT_EQ(platform_->hide_window(), kResultOk);
  // end_now leaves by throwing sdl::ProgramEnd; raise_error leaves by ErrorRaised carrying the
  // same message.
  EXPECT_THROW(platform_->end_now(), sdl::ProgramEnd);
  const RuntimeError raised{ErrorNumber::kFloatingPoint, "Picture1", "floating-point error"};
  const auto error = error_of([&] { platform_->raise_error(raised); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message(), raised.message());
}

}  // namespace
}  // namespace tessilon
