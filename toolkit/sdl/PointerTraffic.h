#pragma once

struct SDL_Window;

namespace toolkit {

// Keeps what the X server sends about the pointer to what the program can
// handle faster than any client can make the server send it, so that a
// flood of motion never piles up in the program's memory. The window's
// X window must be the final one (its surface made).
void LightenPointerTraffic(SDL_Window* window);

}  // namespace toolkit
