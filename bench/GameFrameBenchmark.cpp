// The real in-game frame: the largest shipped level with a house on every
// free plot along its roads, the HUD with its goals panel, and a selected
// house with its information cloud and menu, drawn by the game's own code
// through the OpenGL device. Beside it, in the same run and on the same
// target, the bare reference draws the same pixels: the quads and lines of
// that frame, recorded once, from one prepared vertex buffer with one draw
// call per run of the same texture and state. Each iteration draws one of
// each; reported are both medians and their ratio (aim: at most 1.2).
//
//   build/bench/bench_game_frame --benchmark_min_time=3
//
// With CORVANTA_FRAME_CAPTURE=<prefix> both frames are also written as
// <prefix>-game.png and <prefix>-reference.png, to see what is measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bench/BenchVertices.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/PngFile.h"
#include "game/town/Building.h"
#include "game/town/BuildingFactory.h"
#include "game/town/Map.h"
#include "tessel/platform/gl/GlFunctions.h"
#include "tessel/platform/gl/GlPrograms.h"
#include "tessel/platform/gl/GraphicsGL.h"
#include "tessel/platform/sdl/SdlPlatform.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/PixelFormat.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;
using namespace Corvanta;

namespace {

// The OpenGL device, noting what a frame asks of it while recording.
class RecordingGL : public GraphicsGL {
public:
  using GraphicsGL::GraphicsGL;

  // One draw the frame asked for while recording: the blend and colour mode that were in force at
  // that moment, and a copy of the primitives taken from the caller's array. Image comes from a
  // dynamic_cast, so it is null for lines and for any resource that is not a Bitmap.
  struct Call {
    Bitmap* Image = nullptr;  // none: untextured or lines
    int Blend = BLEND_Alpha;
    int ColorMode = COLOR_Modulate;
    bool IsLines = false;
    std::vector<Quad> Quads;
    std::vector<LineSegment> Lines;
  };

  // Each setting is noted before it is passed on, so a Call records the state that any later draw
  // in the same frame would use.
  void SetBlendMode(int mode) override {
    Blend = mode;
    GraphicsGL::SetBlendMode(mode);
  }
  void SetColorMode(int mode) override {
    ColorMode = mode;
    GraphicsGL::SetColorMode(mode);
  }
  // Records only while IsRecording, and skips empty or null arrays. The draw is always forwarded,
  // so the recorded frame is also really drawn.
  void DrawQuads(ResourceBase* image, int count, const Quad* quads) override {
    if (IsRecording && count > 0 && quads) {
      Call call{dynamic_cast<Bitmap*>(image), Blend, ColorMode, false, {quads, quads + count}, {}};
      Calls.push_back(std::move(call));
    }
    GraphicsGL::DrawQuads(image, count, quads);
  }
  void DrawLines(int count, const LineSegment* lines) override {
    // Lines are recorded with COLOR_Modulate whatever the current colour mode is, and with no
    // image.
    if (IsRecording && count > 0 && lines) Calls.push_back(Call{nullptr, Blend, COLOR_Modulate, true, {}, {lines, lines + count}});
    GraphicsGL::DrawLines(count, lines);
  }
  // These draws are only counted, not kept, so the reference frame lacks them. The "unrecorded"
  // counter shows how many there were.
  void DrawQuadsEx(int mode, ResourceBase* first, ResourceBase* second, int count, const QuadEx* quads) override {
    if (IsRecording) ++UnrecordedCalls;
    GraphicsGL::DrawQuadsEx(mode, first, second, count, quads);
  }

  // Off by default, so frames the game runs outside a recording leave Calls untouched.
  bool IsRecording = false;
  std::vector<Call> Calls;
  // The device's own settings, which it keeps from frame to frame.
  int Blend = BLEND_Alpha;
  int ColorMode = COLOR_Modulate;
  // Reset by the benchmark just before each recording.
  int UnrecordedCalls = 0;
};

// The game started straight into the level, past its fade-in.
struct RunningGame {
  SdlPlatform Platform;
  std::unique_ptr<MyGameApp> App;
  RecordingGL* Device = nullptr;
  bool IsReady = false;

  // The drivers are set with overwrite 0, so a value already in the environment wins. The user
  // folder is set with overwrite 1. All three must be in place before MyGameApp is built.
  RunningGame() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A scratch user folder: the benchmark must not touch a player's.
    setenv("TESSEL_USER_DATA_FOLDER", "/tmp/corvanta-bench-frame", 1);
    App = std::make_unique<MyGameApp>(&Platform, ShellOptions());
    App->DataFolder = CORVANTA_DATA_DIR "/";
    App->CommandLineTokens.Clear();
    for (const char* token : {"corvanta", "-nomenu", "-map", "SunsetIsles"}) App->CommandLineTokens.Add(token);
    // The factory stores the device it creates, which is the only way this struct learns it.
    App->GraphicsDeviceFactory = [this](GameAppBase& app) { return Device = new RecordingGL(&app); };
    App->Initialize();
    // Runs up to 3000 frames, sleeping 2 ms after each, until the loading gives the app a map.
    for (int i = 0; i < 3000 && !App->TheMap; ++i) {
      App->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // IsReady stays false here, and the benchmark then skips with an error.
    if (!App->TheMap || !Device) return;
    FillTheTown(*App->TheMap);
    // The fade-in passes and the HUD settles.
    for (int i = 0; i < 150; ++i) App->RunFrame();
    // If no house is found, nothing is selected, and the frame is drawn without the information
    // cloud.
    if (Building* house = FindHouseInView(*App->TheMap)) house->Select();
    for (int i = 0; i < 60; ++i) App->RunFrame();
    IsReady = true;
  }

  // A bungalow on every free plot that has a road below it.
  static void FillTheTown(Map& map) {
    // y and x are the top-left corner of a 3 x 3 footprint that fits the Playground: with Y 0 and
    // Height 10, y runs from 0 to 7. A plot qualifies when all nine squares CanBuild and at least
    // one of the three squares in row y + 3 is road.
    for (int y = map.Playground.Y; y + 3 <= map.Playground.Y + map.Playground.Height; ++y)
      for (int x = map.Playground.X; x + 3 <= map.Playground.X + map.Playground.Width; ++x) {
        bool free = true, road = false;
        // The "&& free" stops the scan at the first square that cannot be built on.
        for (int j = 0; j < 3 && free; ++j)
          for (int i = 0; i < 3 && free; ++i) free = map.GetSquare(x + i, y + j)->CanBuild;
        for (int i = 0; i < 3 && free && !road; ++i) road = map.GetSquare(x + i, y + 3)->IsRoad;
        if (free && road) map.PlaceBuilding(CreateBuilding(BDK_TwoStorey), x, y, false);
      }
  }

  // The house nearest the middle of the window.
  static Building* FindHouseInView(Map& map) {
    // Compares squared distances from the building's square, shifted by the map's offset, to the
    // point (512, 384). This avoids a square root. It returns null if no building passes the
    // filter.
    Building* nearest = nullptr;
    // Any house closer than about 31623 pixels (the square root of 1e9) beats this start value.
    float best = 1e9f;
    for (Building* building : map.Buildings) {
      if (!IsHouseKind(building->Kind) || !building->Square) continue;
      const float dx = building->Square->Position.X + map.X - 512, dy = building->Square->Position.Y + map.Y - 384;
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        nearest = building;
      }
    }
    return nearest;
  }
};

// The recorded frame straight through OpenGL.
const char* const ReferenceVertex = R"(#version 330 core
layout(location = 0) in vec2 Position;
layout(location = 1) in vec2 TexCoord;
layout(location = 2) in vec4 Color;
layout(location = 3) in vec4 Secondary;
out vec2 VTex;
out vec4 VColor;
out vec4 VSecondary;
void main() {
  gl_Position = vec4(Position / vec2(1024.0, 768.0) * 2.0 - 1.0, 0.0, 1.0);
  VTex = TexCoord; VColor = Color; VSecondary = Secondary;
}
)";
// Mode carries the recorded colour mode. Bit 0x8000 turns the texel grey by luminance. The low
// three bits pick how the secondary colour joins: 1 mixes it by its alpha, 2 adds it, 4 multiplies
// it, and any other value ignores it.
const char* const ReferenceFragment = R"(#version 330 core
in vec2 VTex;
in vec4 VColor;
in vec4 VSecondary;
uniform sampler2D Image;
uniform int Textured;
uniform int Mode;
out vec4 FragColor;
void main() {
  vec4 texel = Textured == 1 ? texture(Image, VTex) : vec4(1.0);
  if ((Mode & 0x8000) != 0) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
  vec4 colour = texel * VColor;
  int combine = Mode & 0x7;
  if (combine == 1) colour.rgb = mix(colour.rgb, VSecondary.rgb, VSecondary.a);
  else if (combine == 2) colour.rgb += VSecondary.rgb;
  else if (combine == 4) colour.rgb *= VSecondary.rgb;
  FragColor = colour;
}
)";

// What the device's state cache believes is bound stays bound.
struct SavedState {
  // The GL state the device relies on, read on construction and written back on destruction. This
  // lets the reference draw and build without the device's cache going stale.
  int Program = 0, Vao = 0, Buffer = 0, Texture = 0, ActiveTexture = 0, BlendSource = 0, BlendDestination = 0;
  int BlendEquation = 0;
  bool Blend = false, Cull = false;
  SavedState() {
    glGetIntegerv(GL_CURRENT_PROGRAM, &Program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &Vao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &Buffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &ActiveTexture);
    // The texture binding is per unit, so unit 0 is made active before its binding is read. The
    // destructor restores unit 0's texture first and the saved active unit after it.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &Texture);
    glGetIntegerv(GL_BLEND_SRC_RGB, &BlendSource);
    glGetIntegerv(GL_BLEND_DST_RGB, &BlendDestination);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &BlendEquation);
    Blend = glIsEnabled(GL_BLEND);
    Cull = glIsEnabled(GL_CULL_FACE);
  }
  ~SavedState() {
    glUseProgram(Program);
    glBindVertexArray(Vao);
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Texture);
    glActiveTexture(ActiveTexture);
    glBlendFunc(BlendSource, BlendDestination);
    glBlendEquation(BlendEquation);
    Blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    Cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  }
};

class ReferenceFrame {
public:
  // For each call, the constructor uploads its image once, scales texture coordinates from pixels
  // to 0..1, and splits each quad into two triangles by corners 0, 1, 2 and 2, 3, 0. Each line
  // becomes two vertices. SavedState covers the texture, vertex array and buffer bindings this
  // leaves behind.
  explicit ReferenceFrame(const std::vector<RecordingGL::Call>& calls) {
    SavedState saved;
    for (const RecordingGL::Call& call : calls) {
      // Texture 0 stands for "untextured" here. Draw derives the Textured uniform from that.
      const unsigned texture = call.Image ? Upload(call.Image) : 0;
      // max(1, ...) keeps a zero-sized image from dividing by zero. Example: a 256 x 128 image
      // with coordinate (64, 32) gives (0.25, 0.25).
      const float sx = call.Image ? 1.0f / static_cast<float>(std::max(1, call.Image->Width)) : 0;
      const float sy = call.Image ? 1.0f / static_cast<float>(std::max(1, call.Image->Height)) : 0;
      const int first = static_cast<int>(Vertices.size());
      if (call.IsLines) {
        for (const LineSegment& line : call.Lines) {
          Vertices.push_back({line.X1, line.Y1, 0, 0, line.Color1, 0});
          Vertices.push_back({line.X2, line.Y2, 0, 0, line.Color2, 0});
        }
      } else {
        for (const Quad& quad : call.Quads)
          for (int corner : {0, 1, 2, 2, 3, 0})
            Vertices.push_back({quad.Position[corner].X, quad.Position[corner].Y, quad.TexCoord[corner].X * sx,
                                quad.TexCoord[corner].Y * sy, quad.Diffuse, quad.Secondary});
      }
      const int count = static_cast<int>(Vertices.size()) - first;
      // A run of the same texture and states is one draw.
      if (!Runs.empty() && Runs.back().Texture == texture && Runs.back().Blend == call.Blend &&
          Runs.back().Mode == call.ColorMode && Runs.back().IsLines == call.IsLines) {
        Runs.back().Count += count;
      } else {
        Runs.push_back({texture, call.Blend, call.ColorMode, call.IsLines, first, count});
      }
    }
    // Two colour attributes go at offsets 16 and 20, matching Color and Secondary after the four
    // floats of Vertex. The shader reads them at locations 2 and 3.
    UploadBenchVertices(Vertices.data(), Vertices.size() * sizeof(Vertex), sizeof(Vertex), 2, Vao, Vbo);
    Program = LinkGlProgram(ReferenceVertex, ReferenceFragment);
    TexturedUniform = glGetUniformLocation(Program, "Textured");
    ModeUniform = glGetUniformLocation(Program, "Mode");
  }
  // The GL names are deleted under a SavedState, so the device's bindings are put back afterwards.
  ~ReferenceFrame() {
    SavedState saved;
    glDeleteProgram(Program);
    glDeleteBuffers(1, &Vbo);
    glDeleteVertexArrays(1, &Vao);
    for (const auto& [image, texture] : Textures) glDeleteTextures(1, &texture);
  }

  // Into whatever target is bound; the device's states are saved around it.
  void Draw() {
    SavedState saved;
    glUseProgram(Program);
    glBindVertexArray(Vao);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    // Clears to opaque black and then replays every run in recorded order.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Run& run : Runs) {
      // Only BLEND_Opaque and BLEND_Additive are told apart. Every other mode draws as alpha
      // blending.
      switch (run.Blend) {
        case BLEND_Opaque: glDisable(GL_BLEND); break;
        case BLEND_Additive:
          glEnable(GL_BLEND);
          glBlendFunc(GL_ONE, GL_ONE);
          break;
        default:
          glEnable(GL_BLEND);
          glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
          break;
      }
      // Runs without a texture bind 0 and set Textured to 0, so the shader uses white in place of
      // a texel.
      glBindTexture(GL_TEXTURE_2D, run.Texture);
      glUniform1i(TexturedUniform, run.Texture != 0);
      glUniform1i(ModeUniform, run.Mode);
      glDrawArrays(run.IsLines ? GL_LINES : GL_TRIANGLES, run.First, run.Count);
    }
  }

  // One draw call per run, reported as reference_draws.
  int GetDrawCount() const { return static_cast<int>(Runs.size()); }

private:
  struct Vertex {
    float X, Y, U, V;
    uint32_t Color, Secondary;
  };
  struct Run {
    unsigned Texture;
    int Blend, Mode;
    bool IsLines;
    int First, Count;
  };
  // Textures are cached by Bitmap pointer, so an image shared by many calls is uploaded once. The
  // buffer is first filled with 255, so an image with no pixel data becomes opaque white.
  // Otherwise its pixels are converted to BGRA8: a 2 x 2 image takes 16 bytes.
  unsigned Upload(Bitmap* image) {
    if (auto found = Textures.find(image); found != Textures.end()) return found->second;
    std::vector<uint8_t> pixels(static_cast<size_t>(image->Width) * image->Height * 4, 255);
    if (!image->Pixels.empty()) ConvertToBgra8(image->Format, image->Pixels.data(), image->Width, image->Height, pixels.data());
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->Width, image->Height, 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    Textures[image] = texture;
    return texture;
  }

  std::vector<Vertex> Vertices;
  std::vector<Run> Runs;
  // Owns the GL texture names, which the destructor deletes.
  std::unordered_map<Bitmap*, unsigned> Textures;
  unsigned Vao = 0, Vbo = 0, Program = 0;
  int TexturedUniform = -1, ModeUniform = -1;
};

// Takes the values by copy, because nth_element reorders them. An even count gives the upper
// middle value: {1, 2, 3, 4} gives 3. No values gives 0.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Started once for every run of the benchmark, and left to the process's
// end like the window it draws in.
RunningGame& TheGame() {
  // Built on the first call and shared by every repetition, so the long start-up is never inside
  // the timed loop.
  static RunningGame* game = new RunningGame();
  return *game;
}

void InGameFrameAgainstReference(benchmark::State& state) {
  RunningGame& game = TheGame();
  if (!game.IsReady) {
    state.SkipWithError("the game did not reach its level");
    return;
  }
  // First one frame is recorded and turned into a reference. Then each iteration draws the game's
  // frame and the reference in turn.
  RecordingGL& device = *game.Device;
  // The frame, recorded.
  device.Calls.clear();
  device.UnrecordedCalls = 0;
  device.IsRecording = true;
  // One full frame drawn by the game's own code, with every draw noted.
  game.App->Draw();
  device.IsRecording = false;
  size_t quads = 0;
  // Counts quads and line segments together, reported as primitives.
  for (const RecordingGL::Call& call : device.Calls) quads += call.Quads.size() + call.Lines.size();
  ReferenceFrame reference(device.Calls);

  // The reference is drawn between BeginFrame and EndFrame into the device's target and read back
  // before EndFrame. The game's picture comes from the app's own capture.
  if (const char* prefix = std::getenv("CORVANTA_FRAME_CAPTURE")) {
    const ScreenRect whole{0, 0, 1024, 768};
    ImageData picture;
    device.BeginFrame();
    reference.Draw();
    device.CaptureScreen(picture, whole, 1024, 768);
    device.EndFrame();
    WritePngFile(std::string(prefix) + "-reference.png", picture, nullptr);
    game.App->CaptureFrame(whole, 1024, 768, picture);
    WritePngFile(std::string(prefix) + "-game.png", picture, nullptr);
  }

  using Clock = std::chrono::steady_clock;
  std::vector<double> deviceTimes, referenceTimes;
  // BeginFrame and EndFrame for the reference fall outside its stamps. Only the game's draw goes
  // to SetIterationTime, so the benchmark's own time is the game frame's.
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    game.App->Draw();
    // glFinish waits for the GPU, so each time includes the drawing and not just its submission.
    glFinish();
    const Clock::time_point drawn = Clock::now();
    device.BeginFrame();
    const Clock::time_point begun = Clock::now();
    reference.Draw();
    glFinish();
    const Clock::time_point end = Clock::now();
    device.EndFrame();
    deviceTimes.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
    referenceTimes.push_back(std::chrono::duration<double, std::milli>(end - begun).count());
    state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
  }
  const double deviceMedian = Median(deviceTimes), referenceMedian = Median(referenceTimes);
  state.counters["device_ms"] = deviceMedian;
  state.counters["reference_ms"] = referenceMedian;
  // Guarded against a zero median. Example: 6 ms against 5 ms gives 1.2.
  state.counters["ratio"] = referenceMedian > 0 ? deviceMedian / referenceMedian : 0;
  // The calls from the one recorded frame, not from the timed iterations.
  state.counters["device_calls"] = static_cast<double>(device.Calls.size());
  state.counters["reference_draws"] = reference.GetDrawCount();
  state.counters["primitives"] = static_cast<double>(quads);
  state.counters["unrecorded"] = device.UnrecordedCalls;
}

}  // namespace

// UseManualTime makes the reported time the values given to SetIterationTime.
BENCHMARK(InGameFrameAgainstReference)->Unit(benchmark::kMillisecond)->UseManualTime();

BENCHMARK_MAIN();
