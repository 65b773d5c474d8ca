// The window's mouse pointer, shown or hidden. Without a video system (headless runs) there is no pointer
// to change and the call does nothing; Input keeps the flag that game code and the tests read.
#pragma once

namespace platform {

// Show or hide the system's mouse pointer over the window, when one is open.
void showSystemCursor(bool visible);

}  // namespace platform
