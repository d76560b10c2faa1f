/*
 * Adapts SDL2 to the engine's platform calls: starting the video subsystem, reading the desktop
 * mode, creating one OpenGL window, pumping events and answering keyboard, mouse and message-box
 * requests. The VideoInitialized flag lets InitVideo be called from several entry points while
 * starting SDL video only once, and Shutdown clears it. App is set by CreateMainWindow and
 * PumpMessages. UpdateGeometry gives Translator the app's frame size and the window's real pixel
 * size, so Translate and ToFrame map window coordinates into frame coordinates.
 */
#include "tessel/platform/sdl/SdlPlatform.h"
#include "tessel/platform/sdl/SdlWindowSize.h"

#include <cstring>

#include "tessel/app/GameAppBase.h"
#include "tessel/app/VirtualKeys.h"

namespace Tessel {

SdlPlatform::SdlPlatform() = default;

// The window is destroyed before the video subsystem that owns it is quit.
SdlPlatform::~SdlPlatform() {
  DestroyMainWindow();
  Shutdown();
}

bool SdlPlatform::InitVideo() {
  // A failed attempt leaves the flag false, so the next call tries again.
  if (!VideoInitialized) VideoInitialized = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  return VideoInitialized;
}

DisplayMode SdlPlatform::GetDesktopMode() {
  // These defaults, 32 bits at 1024 by 768, are returned when video cannot start or display 0's
  // mode cannot be read.
  DisplayMode mode{32, 1024, 768};
  SDL_DisplayMode desktop;
  if (InitVideo() && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    mode.Width = desktop.w;
    mode.Height = desktop.h;
    // A 24-bit desktop is reported as 32 bits; any other depth passes through unchanged.
    mode.ColorDepth = SDL_BITSPERPIXEL(desktop.format) == 24 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(desktop.format));
  }
  return mode;
}

// An empty String means success; otherwise the message carries SDL's error text.
String SdlPlatform::Initialize() {
  if (!InitVideo()) return String("SDL_Init() failed: ") + SDL_GetError();
  return String();
}

void SdlPlatform::Shutdown() {
  if (VideoInitialized) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  VideoInitialized = false;
}

String SdlPlatform::CreateMainWindow(const WindowPlacement& placement, GameAppBase& app) {
  // A window that already exists is destroyed first, so a second call replaces it.
  DestroyMainWindow();
  if (!InitVideo()) return String("SDL_Init() failed: ") + SDL_GetError();
  App = &app;
  // These attributes are set before SDL_CreateWindow because SDL reads them when the window is
  // made. They ask for a double-buffered OpenGL 3.3 core context with no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (placement.FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::string title = ToUtf8(placement.Title);
  // Full screen uses the desktop's mode, and the placement's position is ignored in favour of 0,0.
  Window = SDL_CreateWindow(title.c_str(), placement.FullScreen ? 0 : placement.X, placement.FullScreen ? 0 : placement.Y,
                            placement.Width, placement.Height, flags);
  if (!Window) return String("SDL_CreateWindow() failed: ") + SDL_GetError();
  SDL_SetWindowMinimumSize(Window, 320, 240);
  // Runs now that App is set, so the translator is ready before the first event arrives.
  UpdateGeometry();
  return String();
}

void SdlPlatform::DestroyMainWindow() {
  if (Window) SDL_DestroyWindow(Window);
  Window = nullptr;
}

void SdlPlatform::UpdateGeometry() {
  // Does nothing until both a window and an app exist.
  if (!Window || !App) return;
  // The mouse maps through the same letterbox the frame is drawn into.
  int w = 0, h = 0;
  GetActualWindowSize(Window, w, h);
  // A non-positive frame size falls back per axis. For example, Width 0 and Height 768 give a 640
  // by 768 frame.
  Translator.SetGeometry(App->Width > 0 ? App->Width : 640, App->Height > 0 ? App->Height : 480, w, h);
}

void SdlPlatform::PumpMessages(GameAppBase& app) {
  App = &app;
  // Refreshed on every pump so a resize that happened between pumps is picked up.
  UpdateGeometry();
  SDL_Event event;
  std::vector<WindowMessage> messages;
  while (SDL_PollEvent(&event)) {
    // The geometry is updated before the size event is translated, so this event and later mouse
    // events map through the new letterbox.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateGeometry();
    // One SDL event may yield zero or several messages, and they are dispatched in order.
    messages.clear();
    Translator.Translate(event, messages);
    for (const WindowMessage& m : messages) app.DispatchWindowMessage(m);
  }
}

void SdlPlatform::GetKeyboardState(uint8_t* state) {
  // The caller's buffer must hold 256 bytes indexed by virtual key. Each pressed scancode marks
  // both its generic key and its left- or right-specific key with 0x80, and a mapping of 0 marks
  // nothing.
  std::memset(state, 0, 256);
  int count = 0;
  const uint8_t* keys = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count; ++scancode) {
    if (!keys[scancode]) continue;
    int key = VirtualKeyFromScancode(scancode), sided = SidedVirtualKeyFromScancode(scancode);
    if (key) state[key] = 0x80;
    if (sided) state[sided] = 0x80;
  }
}

ClientRect SdlPlatform::GetClientRect() {
  ClientRect rect;
  if (!Window) return rect;
  // The position is the window's position on the screen, while the size is the game's frame size.
  SDL_GetWindowPosition(Window, &rect.X, &rect.Y);
  // The game lives in frame pixels whatever the window's size.
  rect.Width = App ? App->Width : 0;
  rect.Height = App ? App->Height : 0;
  return rect;
}

void SdlPlatform::GetCursorPosition(int& x, int& y) {
  int gx = 0, gy = 0, wx = 0, wy = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  if (Window) SDL_GetWindowPosition(Window, &wx, &wy);
  // Subtracting the window's position turns global coordinates into window-relative ones. When
  // there is no window, the offset stays 0,0.
  Translator.ToFrame(gx - wx, gy - wy, x, y);
}

void SdlPlatform::ShowSystemCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::SetMouseCapture(bool captured) { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }

// Window may be null here, and SDL then shows the box without a parent.
void SdlPlatform::ShowMessageBox(const String& text, const String& caption, bool isError) {
  // Without a display there is nobody to show it to; the log has the text.
  SDL_ShowSimpleMessageBox(isError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION, caption.CStr(), text.CStr(),
                           Window);
}

}  // namespace Tessel
