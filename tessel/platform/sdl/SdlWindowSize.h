#pragma once
// The size the window really has on the screen, in pixels. SDL reports the
// size it asked for: a full-screen switch under an X server without a window
// manager leaves the window as it was while SDL already counts the desktop's
// size, and a frame scaled to that would be drawn enlarged and cropped. On
// X11 the server is asked; elsewhere SDL's drawable size is the truth.

struct SDL_Window;

namespace Tessel {

void GetActualWindowSize(SDL_Window* window, int& width, int& height);

}  // namespace Tessel
