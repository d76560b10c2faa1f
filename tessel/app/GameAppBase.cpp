/*
 * Runs the application's life: the constructor records the executable's folder and name, the
 * desktop mode and the global TheApp, and Run drives Initialize, MainLoop and Uninitialize inside
 * one handler that logs any escaping exception, shows it in a message box and turns a zero exit
 * code into 1. Each RunFrame updates, draws and presents, then sleeps or clamps so the next
 * frame's step stays between the minimum and maximum frame times. Platform messages come in
 * through DispatchWindowMessage: WindowProcedure turns them into state changes or listener calls,
 * and whatever it declines goes to DefaultWindowProcedure. Initialize must come before any frame,
 * and ReleaseMembers tears down in a fixed order.
 */
#include "tessel/app/GameAppBase.h"

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <exception>

#include "tessel/Format.h"
#include "tessel/Log.h"
#include "tessel/Random.h"
#include "tessel/app/CommandLine.h"
#include "tessel/app/HeadlessPlatform.h"
#include "tessel/app/MessageBox.h"
#include "tessel/app/UserDataFolder.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/audio/AudioInterface.h"
#include "tessel/resources/ResourceManager.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/graphics/NullGraphicsDevice.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/widgets/WidgetManager.h"

namespace Tessel {

// Set to the most recently constructed app; the destructor clears it only if it still points at
// that app.
GameAppBase* TheApp = nullptr;
// Set by Run's handlers before their message box, so that paint messages arriving while the box is
// up are declined instead of drawing.
bool IsErrorBeingShown = false;

namespace {

// Falls back to "./" when getcwd fails; otherwise it appends a '/' if the path lacks one, so
// callers can append file names directly.
String CurrentDirectory() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof buffer)) return String("./");
  String path(buffer);
  if (path[path.GetLength() - 1] != '/') path += '/';
  return path;
}

// Frame times are whole milliseconds: 0.01 s is 10 ms, 1/30 s is 33 ms.
uint32_t ToMilliseconds(float seconds) { return seconds <= 0 ? 0 : static_cast<uint32_t>(std::lround(seconds * 1000)); }

// Keeps only the low 16 bits, read as signed: 0xFFFF becomes -1, so a position left of or above
// the client area arrives negative.
int ToClientCoordinate(int value) { return static_cast<int16_t>(value); }

}  // namespace

// A null platform gets a headless one that the app owns.
GameAppBase::GameAppBase(AppPlatform* platform) {
  if (!platform) {
    OwnedPlatform = std::make_unique<HeadlessPlatform>();
    platform = OwnedPlatform.get();
  }
  Platform = platform;
  TheApp = this;

  char path[PATH_MAX];
  // readlink does not terminate the text, so the length is used explicitly; nothing is set when it
  // fails and returns -1.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) {
    std::string_view full(path, static_cast<size_t>(length));
    size_t slash = full.rfind('/');
    // With no slash, rfind gives npos and npos + 1 wraps to 0, so the folder is empty and the file
    // is the whole text; "/opt/game/town.bin" gives "/opt/game/" and "town".
    std::string_view folder = full.substr(0, slash + 1), file = full.substr(slash + 1);
    size_t dot = file.rfind('.');
    ExecutableFolder = String(folder);
    // A dot at index 0 (".town") keeps the whole name rather than leaving it empty.
    ExecutableName = String(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
    // Relative resource paths then resolve from the executable's folder; if chdir fails, including
    // on an empty folder, the folder becomes the current directory instead.
    if (chdir(ExecutableFolder.CStr()) != 0) ExecutableFolder = CurrentDirectory();
  }
  CommandLineTokens = TokenizeProcessCommandLine();
  // Recorded after the chdir, so it is the executable's folder whenever that chdir succeeded;
  // ReleaseMembers returns here.
  StartDirectory = CurrentDirectory();
  AddOutputListener(&TheLogFile);
  DisplayMode desktop = Platform->GetDesktopMode();
  DesktopColorDepth = desktop.ColorDepth;
  DesktopWidth = desktop.Width;
  DesktopHeight = desktop.Height;
  Platform->SetFineTimerResolution(true);
}

GameAppBase::~GameAppBase() {
  if (IsInitialized) ReleaseMembers();
  RemoveOutputListener(&TheLogFile);
  if (TheApp == this) TheApp = nullptr;
}

// ---- start-up and shutdown

void GameAppBase::SystemInitialize() {
  try {
    String folder = ComputeUserDataFolder(CompanyName, ProductName);
    // The folder must exist before the log opens there, or the first run's log is lost.
    UserDataFolder = CreateFolders(folder) ? folder : String("./");
    TheLogFile.Open(UserDataFolder + ExecutableName + ".log.txt", false);
    String error = Platform->Initialize();
    if (!error.IsEmpty()) throw Exception(error);
    TheGraphicsDevice = GraphicsDeviceFactory ? GraphicsDeviceFactory(*this) : new NullGraphicsDevice(this);
  }
  TESSEL_TRACE("GameAppBase::SystemInitialize")
}

void GameAppBase::Initialize() {
  try {
    // The wall clock's milliseconds: the timer counts from boot or from the
    // process's start, nearly the same small number every run.
    SeedRand(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count()));
    // Set before SystemInitialize so that, if start-up throws part way, the destructor still calls
    // ReleaseMembers for whatever was created.
    IsInitialized = true;
    SystemInitialize();
    FrameRate = AverageFrameRate = HighestFrameRate = 0;
    // Starts far above any real rate, so the first measured window replaces it.
    LowestFrameRate = 99999;
    StatsFramesInWindow = StatsMillisecondsInWindow = StatsTotalFrames = StatsTotalMilliseconds = 0;
    // Measuring starts now, so the first window does not include the time spent in setup.
    StatsWindowStart = Now();
    TheWidgetManager = new WidgetManager(this);
    TheResourceManager = new ResourceManager(String("./"));
  }
  TESSEL_TRACE("GameAppBase::Initialize")
}

// Each pointer is nulled after delete, so a second call deletes nothing twice; the window is
// destroyed before the platform shuts down.
void GameAppBase::ReleaseMembers() {
  delete TheWidgetManager;
  TheWidgetManager = nullptr;
  // Resources tell the device and the audio they are going, so both outlive them.
  delete TheResourceManager;
  TheResourceManager = nullptr;
  delete TheGraphicsDevice;
  TheGraphicsDevice = nullptr;
  delete TheAudio;
  TheAudio = nullptr;
  Platform->DestroyMainWindow();
  WindowHandle = nullptr;
  Platform->Shutdown();
  Platform->SetFineTimerResolution(false);
  if (chdir(StartDirectory.CStr()) != 0) PrintLog("error: cannot return to '%s'\n", StartDirectory);
  IsInitialized = false;
}

// The log listener goes here; the destructor's second removal then finds nothing and returns
// early.
void GameAppBase::Uninitialize() {
  try {
    ReleaseMembers();
    RemoveOutputListener(&TheLogFile);
  }
  TESSEL_TRACE("GameAppBase::Uninitialize")
}

// Zero or negative sizes fall back to 640x480; a windowed window is centred, clamped at 0, so a
// 1920-wide window on a 1280-wide desktop starts at x = 0.
void GameAppBase::CreateMainWindow() {
  WindowPlacement placement;
  placement.Width = Width > 0 ? Width : 640;
  placement.Height = Height > 0 ? Height : 480;
  placement.FullScreen = !Windowed;
  if (Windowed) {
    placement.X = std::max(0, (DesktopWidth - placement.Width) / 2);
    placement.Y = std::max(0, (DesktopHeight - placement.Height) / 2);
  }
  placement.Title = WindowTitle;
  Platform->DestroyMainWindow();
  String error = Platform->CreateMainWindow(placement, *this);
  if (!error.IsEmpty()) throw Exception(error);
  WindowHandle = Platform->GetWindowHandle();
  RecomputeClientRect();
}

// ---- the outer handler and the loop

int GameAppBase::Run() {
  // ElapsedTime counts milliseconds from here.
  RunStartTime = Now();
  auto failed = [this](const String& text, const String& caption) {
    ShowMessageBox(text, caption);
    // An unattended run must be able to tell that it failed.
    if (ExitCode == 0) ExitCode = 1;
  };
  try {
    Initialize();
    MainLoop();
    Uninitialize();
  } catch (AssertionFailedException& e) {
    e.Print();
    failed(Format("Expression:  %s\nFile: %s\nLine: %i\n\nOccured:\n%s", e.Message, e.SourceFile, e.Line, e.Trace),
           "Assertion failed");
  } catch (Exception& e) {
    IsErrorBeingShown = true;
    e.Print();
    failed("Message:\n  " + e.Message + "\n\nOccured:\n" + e.Trace, "Unhandled exception");
  } catch (std::exception& e) {
    IsErrorBeingShown = true;
    PrintLog("error: %s\n", e.what());
    failed("Message:\n  " + String(e.what()) + "\n\nOccured:\n", "Unhandled exception");
  } catch (...) {
    IsErrorBeingShown = true;
    PrintLog("error: unknown exception\n");
    failed(String("Message:\n  unknown exception\n\nOccured:\n"), "Unhandled exception");
  }
  return ExitCode;
}

void GameAppBase::MainLoop() {
  while (!QuitRequested) RunFrame();
}

// The step measured here is the dt the next frame's Update receives. With a minimum of 1/60 s (17
// ms) and 5 ms of work, it sleeps 12 ms and the step is exactly 1/60 s; work at or above the
// maximum is clamped, so a long stall never produces a huge step.
void GameAppBase::RunFrame() {
  uint32_t start = Now();
  ElapsedTime = start - RunStartTime;
  Update(FrameStep);
  Draw();
  PresentFrame();
  uint32_t work = Now() - start;
  float minimum = Inactive ? MinFrameTimeInactive : MinFrameTimeActive;
  if (work >= ToMilliseconds(MaxFrameTime)) {
    FrameStep = MaxFrameTime;
  } else if (work < ToMilliseconds(minimum)) {
    Platform->GetClock().Sleep(ToMilliseconds(minimum) - work);
    FrameStep = minimum;
  } else {
    FrameStep = work * 0.001f;
  }
}

// A requested quit overrides any earlier exit code with 0.
void GameAppBase::Quit() {
  QuitRequested = true;
  ExitCode = 0;
}

// Messages are pumped first, so keyboard state, focus and minimised state are current before the
// widgets update. AudioPaused makes Pause and Resume happen only on a change between away and
// present, not on every frame.
void GameAppBase::Update(float dt) {
  try {
    Platform->PumpMessages(*this);
    Platform->GetKeyboardState(KeyboardState);
    UpdateFrameStatistics();
    if (TheWidgetManager) TheWidgetManager->Update(dt);
    if (TheAudio) {
      bool away = Inactive || Minimized;
      if (away && !AudioPaused) {
        TheAudio->Pause();
        AudioPaused = true;
      } else if (!away && AudioPaused) {
        TheAudio->Resume();
        AudioPaused = false;
      }
      TheAudio->Update(dt);
    }
  }
  TESSEL_TRACE("GameAppBase::Update")
}

// Rates are published once a window passes 200 ms, which also keeps the divisors nonzero: 13
// frames over 208 ms give 62.5 fps. The lowest and highest rates follow these window rates, not
// single frames.
void GameAppBase::UpdateFrameStatistics() {
  uint32_t now = Now();
  StatsFramesInWindow += 1;
  StatsMillisecondsInWindow += now - StatsWindowStart;
  StatsWindowStart = now;
  if (StatsMillisecondsInWindow > 200) {
    StatsTotalFrames += StatsFramesInWindow;
    StatsTotalMilliseconds += StatsMillisecondsInWindow;
    FrameRate = StatsFramesInWindow * 1000.0f / StatsMillisecondsInWindow;
    AverageFrameRate = StatsTotalFrames * 1000.0f / StatsTotalMilliseconds;
    StatsFramesInWindow = StatsMillisecondsInWindow = 0;
    LowestFrameRate = std::min(LowestFrameRate, FrameRate);
    HighestFrameRate = std::max(HighestFrameRate, FrameRate);
  }
}

// Skipped while minimised or during SetWindowed. InDraw is reset before an Exception is rethrown
// with this method's name appended to its trace.
void GameAppBase::Draw() {
  if (!TheGraphicsDevice || Minimized || ModeChangeInProgress) return;
  try {
    InDraw = true;
    TheGraphicsDevice->BeginFrame();
    if (TheWidgetManager) TheWidgetManager->Draw();
    TheGraphicsDevice->EndFrame();
    InDraw = false;
  } catch (Exception& e) {
    InDraw = false;
    AppendTrace(e, "GameAppBase::Draw");
    throw;
  }
}

void GameAppBase::PresentFrame() {
  if (TheGraphicsDevice) TheGraphicsDevice->Present();
}

// Renders a fresh frame into the device and captures it without presenting it.
void GameAppBase::CaptureFrame(const ScreenRect& source, int width, int height, ImageData& image) {
  if (!TheGraphicsDevice) return;
  Draw();
  TheGraphicsDevice->CaptureScreen(image, source, width, height);
}

// ModeChangeInProgress keeps Draw out while the device changes mode, and it is reset on both the
// normal and the exception path.
void GameAppBase::SetWindowed(bool windowed) {
  Windowed = windowed;
  ModeChangeInProgress = true;
  try {
    if (TheGraphicsDevice) TheGraphicsDevice->SetMode(Width, Height, &Windowed);
    if (TheWidgetManager) TheWidgetManager->SetSize(static_cast<float>(Width), static_cast<float>(Height));
  } catch (...) {
    ModeChangeInProgress = false;
    throw;
  }
  ModeChangeInProgress = false;
}

// ---- queries and registration

int GameAppBase::FindCommandLineArgument(const String& text) const {
  // Index of the first token equal to text, or -1.
  for (int i = 0; i < CommandLineTokens.GetSize(); ++i)
    if (CommandLineTokens[i] == text) return i;
  return -1;
}

// Clamping to 800 columns turns 812 into 799 and -3 into 0; with a zero-width client, x always
// ends at 0.
void GameAppBase::GetMousePosition(int& x, int& y, bool clamp) const {
  Platform->GetCursorPosition(x, y);
  if (clamp) {
    x = std::max(0, std::min(x, ClientWidth - 1));
    y = std::max(0, std::min(y, ClientHeight - 1));
  }
}

// A zero width with an image means the whole image, but only for a Bitmap; any other kind gets a
// 0x0 source. The system cursor is toggled only when switching between no image and some image,
// and only when ManageSystemCursor is set.
void GameAppBase::SetCursorImage(ResourceBase* image, float x, float y, float width, float height, float hotspotX,
                                 float hotspotY) {
  if (image && width == 0) {
    auto* bitmap = IsKindOf<Bitmap>(image) ? static_cast<Bitmap*>(image) : nullptr;
    x = y = 0;
    width = bitmap ? static_cast<float>(bitmap->GetWidth()) : 0;
    height = bitmap ? static_cast<float>(bitmap->GetHeight()) : 0;
  }
  CursorSourceX = x;
  CursorSourceY = y;
  CursorSourceWidth = width;
  CursorSourceHeight = height;
  CursorHotspotX = hotspotX;
  CursorHotspotY = hotspotY;
  if (ManageSystemCursor && image != CursorImage) {
    if (!CursorImage && image && SystemCursorVisible) {
      Platform->ShowSystemCursor(false);
      SystemCursorVisible = false;
    } else if (CursorImage && !image && !SystemCursorVisible) {
      Platform->ShowSystemCursor(true);
      SystemCursorVisible = true;
    }
  }
  CursorImage = image;
}

void GameAppBase::ClearCursorImage() { SetCursorImage(nullptr, 0, 0, 0, 0, 0, 0); }

void GameAppBase::AddInputListener(InputListener* listener) { InputListeners.Add(listener); }

// Removes the first occurrence only; Add does not reject duplicates.
void GameAppBase::RemoveInputListener(InputListener* listener) {
  int index = InputListeners.IndexOf(listener);
  if (index >= 0) InputListeners.RemoveAt(index);
}

// Registered both with the app and globally; removal touches the global list only if the app still
// holds the listener, so a second removal is harmless.
void GameAppBase::AddOutputListener(OutputListener* listener) {
  OutputListeners.Add(listener);
  Tessel::AddOutputListener(listener);
}

void GameAppBase::RemoveOutputListener(OutputListener* listener) {
  int index = OutputListeners.IndexOf(listener);
  if (index < 0) return;
  OutputListeners.RemoveAt(index);
  Tessel::RemoveOutputListener(listener);
}

// Logged before showing; the system cursor is restored so the box can be clicked even while a
// drawn cursor hides it. An installed interceptor replaces the platform box.
void GameAppBase::ShowMessageBox(const String& text, const String& caption) {
  PrintLog("%s: %s\n", caption, text);
  if (!SystemCursorVisible) {
    Platform->ShowSystemCursor(true);
    SystemCursorVisible = true;
  }
  if (MessageBoxInterceptor* interceptor = GetMessageBoxInterceptor())
    interceptor->OnMessageBox(text, caption, true);
  else
    Platform->ShowMessageBox(text, caption, true);
}

void GameAppBase::ShowMessageBoxWide(const WideString& text, const WideString& caption) {
  if (!SystemCursorVisible) {
    Platform->ShowSystemCursor(true);
    SystemCursorVisible = true;
  }
  // The platform's boxes take UTF-8; String carries the bytes unchanged.
  String utf8Text(ToUtf8(text)), utf8Caption(ToUtf8(caption));
  PrintLog("%s: %s\n", utf8Caption, utf8Text);
  if (MessageBoxInterceptor* interceptor = GetMessageBoxInterceptor())
    interceptor->OnMessageBox(utf8Text, utf8Caption, false);
  else
    Platform->ShowMessageBox(utf8Text, utf8Caption, false);
}

// With no window, the previous client rectangle is kept.
void GameAppBase::RecomputeClientRect() {
  if (!Platform->GetWindowHandle()) return;
  ClientRect rect = Platform->GetClientRect();
  ClientX = rect.X;
  ClientY = rect.Y;
  ClientWidth = rect.Width;
  ClientHeight = rect.Height;
}

// ---- the window procedure

template <typename Call>
void GameAppBase::ForEachInputListener(Call call) {
  // A listener may add or remove listeners while it runs: one removed on
  // the way (perhaps deleted) hears nothing more.
  Array<InputListener*> listeners = InputListeners;
  // Iterates over a copy, so a listener added during dispatch is not called until the next
  // message.
  for (InputListener* listener : listeners)
    if (InputListeners.IndexOf(listener) >= 0) call(listener);
}

// Returns true when the message is handled; false lets DispatchWindowMessage pass it to
// DefaultWindowProcedure.
bool GameAppBase::WindowProcedure(const WindowMessage& m) {
  int x = ToClientCoordinate(m.X), y = ToClientCoordinate(m.Y);
  switch (m.Kind) {
    case MSG_Size:
      Minimized = m.Param == SIZE_Minimized;
      // Maximising goes full screen; a window manager that reports the full
      // screen window as maximised must not toggle it back.
      if (m.Param == SIZE_Maximized && Windowed) SetWindowed(false);
      RecomputeClientRect();
      return true;
    case MSG_Move: RecomputeClientRect(); return true;
    case MSG_Paint:
      if (IsErrorBeingShown) return false;
      Draw();
      return true;
    case MSG_Close: Quit(); return true;
    case MSG_ActivateApp:
      // Param 0 means the app lost activation; RunFrame then uses the inactive minimum frame time
      // and Update pauses the audio.
      Inactive = m.Param == 0;
      if (Inactive)
        OnDeactivate();
      else
        OnActivate();
      return true;
    case MSG_KeyDown: ForEachInputListener([&](InputListener* l) { l->OnKeyDown(m.Param); }); return true;
    case MSG_KeyUp: ForEachInputListener([&](InputListener* l) { l->OnKeyUp(m.Param); }); return true;
    case MSG_Char: ForEachInputListener([&](InputListener* l) { l->OnChar(m.Param); }); return true;
    case MSG_SysKeyDown:
      // Declined here so that DefaultWindowProcedure turns Alt+F4 into a close message; Alt+Enter
      // toggles full screen.
      if (m.Param == VK_F4 || m.Param == VK_SNAPSHOT) return false;
      if (m.Param == VK_RETURN) SetWindowed(!Windowed);
      return true;  // every other Alt key is swallowed
    case MSG_MouseMove: ForEachInputListener([&](InputListener* l) { l->OnMouseMove(x, y); }); return true;
    case MSG_ButtonDown:
      // Capture keeps button-up messages coming even if the mouse is released outside the window.
      Platform->SetMouseCapture(true);
      ForEachInputListener([&](InputListener* l) { l->OnMouseDown(x, y, m.Param); });
      return true;
    case MSG_ButtonUp:
      Platform->SetMouseCapture(false);
      ForEachInputListener([&](InputListener* l) { l->OnMouseUp(x, y, m.Param); });
      return true;
    case MSG_MouseWheel: {
      // Whole notches only: 240 gives 2, -120 gives -1, and 60 gives 0.
      int notches = static_cast<int16_t>(m.Param) / 120;
      ForEachInputListener([&](InputListener* l) { l->OnMouseWheel(notches); });
      return true;
    }
    default: return false;
  }
}

// Only Alt+F4 is acted on: it is re-dispatched as MSG_Close, which calls Quit.
void GameAppBase::DefaultWindowProcedure(const WindowMessage& m) {
  if (m.Kind == MSG_SysKeyDown && m.Param == VK_F4) DispatchWindowMessage(WindowMessage{MSG_Close});
}

void GameAppBase::DispatchWindowMessage(const WindowMessage& message) {
  if (!WindowProcedure(message)) DefaultWindowProcedure(message);
}

}  // namespace Tessel
