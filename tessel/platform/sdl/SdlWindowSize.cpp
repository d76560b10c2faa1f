/*
 * Reports a window's on-screen size in pixels. A null window gives 0 by 0; otherwise SDL's
 * drawable size is used, replaced in X11 builds by the X server's answer when the window is an X11
 * one and the server reports a positive size.
 */
#include "tessel/platform/sdl/SdlWindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace Tessel {

void GetActualWindowSize(SDL_Window* window, int& width, int& height) {
  width = height = 0;
  if (!window) return;
  SDL_GL_GetDrawableSize(window, &width, &height);
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version field filled in before it is called.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) && attributes.width > 0 &&
        attributes.height > 0) {
      width = attributes.width;
      height = attributes.height;
    }
  }
#endif
}

}  // namespace Tessel
