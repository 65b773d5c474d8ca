// The mouse pointer: hiding it through Input hides the system's pointer while a video system runs (the
// window); without one only the flag changes.
#include "platform/os/cursor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace {

TEST(Cursor, InputShowsAndHidesTheSystemPointerOnlyWhenAWindowSystemRuns) {
  platform::Input headless;
  headless.setCursorVisible(false);
  EXPECT_FALSE(headless.cursorVisible());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "nothing was started for it";

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  platform::Input windowed;
  windowed.setCursorVisible(false);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  windowed.setCursorVisible(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
