/*
 * Builds every GLSL program of the OpenGL device from pieces: a version line, with ALPHA_TEST
 * defined for the tested variants, then the shared fragment head, one Combine function chosen by
 * combiner, and the shared tail whose main calls Combine. LinkGlProgram compiles and links a
 * source pair. BuildGlProgram also ties the samplers to texture units and caches uniform
 * locations. ChooseCombiner maps the device's pixel shader number and stage words to the combiner
 * whose program to use.
 */
#include "tessel/platform/gl/GlPrograms.h"

#include <string>

#include "tessel/Exception.h"
#include "tessel/graphics/RenderStates.h"
#include "tessel/platform/gl/GlFunctions.h"

namespace Tessel {

namespace {

// Positions arrive as the device wrote them for a renderer whose pixel
// centres lie on whole numbers; OpenGL's lie half a pixel further.
const char* const VertexShader = R"(#version 330 core
layout(location = 0) in vec4 Position;
layout(location = 1) in vec4 Diffuse;
layout(location = 2) in vec4 Secondary;
layout(location = 3) in vec2 TexCoord0;
layout(location = 4) in vec2 TexCoord1;
uniform vec2 FrameSize;
uniform int Stage1CoordinateSet;
out vec4 VDiffuse;
out vec4 VSecondary;
out vec2 VTex0;
out vec2 VTex1;
void main() {
  vec2 p = (Position.xy + 0.5) / FrameSize * 2.0 - 1.0;  // row 0 of the target is the frame's top
  gl_Position = vec4(p, 0.0, 1.0);
  VDiffuse = Diffuse;
  VSecondary = Secondary;
  VTex0 = TexCoord0;
  VTex1 = Stage1CoordinateSet == 1 ? TexCoord1 : TexCoord0;
}
)";

// Grey keeps alpha and replaces rgb with its weighted sum, so pure red becomes 0.3 in every
// channel.
const char* const FragmentHead = R"(
in vec4 VDiffuse;
in vec4 VSecondary;
in vec2 VTex0;
in vec2 VTex1;
uniform sampler2D Texture0;
uniform sampler2D Texture1;
uniform int AlphaFunction;    // 0 off, 1 =, 2 !=, 3 <, 4 <=, 5 >, 6 >=
uniform float AlphaReference; // 0..255
out vec4 FragColor;
const vec3 Luminance = vec3(0.3, 0.59, 0.11);
vec4 Grey(vec4 t) { return vec4(vec3(dot(t.rgb, Luminance)), t.a); }
)";

// Alpha is rounded to a 0..255 integer before comparing: 0.5 becomes floor(128.0) = 128. Any
// function value other than 1 to 6 passes, and the colour is clamped to 0..1 before the test.
const char* const FragmentTail = R"(
bool PassesAlphaTest(float alpha) {
  float a = floor(alpha * 255.0 + 0.5);
  switch (AlphaFunction) {
    case 1: return a == AlphaReference;
    case 2: return a != AlphaReference;
    case 3: return a < AlphaReference;
    case 4: return a <= AlphaReference;
    case 5: return a > AlphaReference;
    case 6: return a >= AlphaReference;
    default: return true;
  }
}
void main() {
  vec4 c = clamp(Combine(), 0.0, 1.0);
#ifdef ALPHA_TEST
  if (!PassesAlphaTest(c.a)) discard;
#endif
  FragColor = c;
}
)";

// Every branch defines Combine with the same signature, which FragmentTail's main calls; an
// unknown combiner falls back to the plain diffuse colour.
const char* CombineFunction(GlCombiner combiner) {
  switch (combiner) {
    case COMBINER_Diffuse: return "vec4 Combine() { return VDiffuse; }";
    case COMBINER_Modulate: return "vec4 Combine() { return texture(Texture0, VTex0) * VDiffuse; }";
    case COMBINER_LerpSecondary:
      return "vec4 Combine() { vec4 t = texture(Texture0, VTex0) * VDiffuse;"
             " return vec4(mix(t.rgb, VSecondary.rgb, VSecondary.a), t.a); }";
    case COMBINER_AddSecondary:
      return "vec4 Combine() { vec4 t = texture(Texture0, VTex0) * VDiffuse; return vec4(t.rgb + VSecondary.rgb, t.a); }";
    case COMBINER_MultiplySecondary:
      return "vec4 Combine() { vec4 t = texture(Texture0, VTex0) * VDiffuse; return vec4(t.rgb * VSecondary.rgb, t.a); }";
    case COMBINER_Grey: return "vec4 Combine() { return Grey(texture(Texture0, VTex0)) * VDiffuse; }";
    case COMBINER_GreyTinted:
      return "vec4 Combine() { vec4 g = Grey(texture(Texture0, VTex0)) * VDiffuse;"
             " return vec4(mix(g.rgb, VSecondary.rgb, VSecondary.a), g.a); }";
    case COMBINER_GreyBrightened:
      return "vec4 Combine() { vec4 g = Grey(texture(Texture0, VTex0));"
             " return vec4(g.rgb * VDiffuse.rgb + VSecondary.rgb, g.a); }";
    case COMBINER_GreyMultiplied:
      return "vec4 Combine() { vec4 g = Grey(texture(Texture0, VTex0)) * VDiffuse; return vec4(g.rgb * VSecondary.rgb, g.a); }";
    // With t1.a = 0.02, the second image takes t0's rgb, so a fade only changes alpha there.
    case COMBINER_CrossFade:
      // Where one image is (nearly) transparent it takes the other's colour,
      // so its transparent texels do not bleed into the fade.
      return "vec4 Combine() { vec4 t0 = texture(Texture0, VTex0); vec4 t1 = texture(Texture1, VTex1);"
             " vec4 second = vec4(t1.a > 0.05 ? t1.rgb : t0.rgb, t1.a);"
             " vec4 first = vec4(t0.a > 0.05 ? t0.rgb : t1.rgb, t0.a);"
             " return mix(first, second, VSecondary.a); }";
    // Colour comes from texture 0 alone; texture 1 contributes only its alpha as a multiplier.
    case COMBINER_Mask:
      return "vec4 Combine() { vec4 t0 = texture(Texture0, VTex0); return vec4(t0.rgb, t0.a * texture(Texture1, VTex1).a); }";
    default: return "vec4 Combine() { return VDiffuse; }";
  }
}

// On failure the shader is deleted and the exception carries the log, cut to 2047 characters by
// the fixed buffer.
unsigned Compile(GLenum type, const std::string& source) {
  unsigned shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw Exception(String("Shader compilation failed: ") + log);
  }
  return shader;
}

}  // namespace

// If the fragment shader fails, the compiled vertex shader is deleted before rethrowing. Deleting
// the shaders after linking only flags them, since they stay attached until the program goes; a
// failed link deletes the program.
unsigned LinkGlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
  unsigned vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  unsigned fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  unsigned program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  int ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw Exception(String("Shader linking failed: ") + log);
  }
  return program;
}

// glUseProgram is needed because glUniform1i applies to the current program, and this leaves the
// new program in use. Texture0 reads unit 0 and Texture1 reads unit 1. A uniform the compiler
// removed gets location -1, which later glUniform calls ignore.
GlProgram BuildGlProgram(GlCombiner combiner, bool alphaTested) {
  std::string version = alphaTested ? "#version 330 core\n#define ALPHA_TEST\n" : "#version 330 core\n";
  GlProgram program;
  program.Name = LinkGlProgram(VertexShader, version + FragmentHead + CombineFunction(combiner) + FragmentTail);
  glUseProgram(program.Name);
  glUniform1i(glGetUniformLocation(program.Name, "Texture0"), 0);
  glUniform1i(glGetUniformLocation(program.Name, "Texture1"), 1);
  program.FrameSize = glGetUniformLocation(program.Name, "FrameSize");
  program.AlphaFunction = glGetUniformLocation(program.Name, "AlphaFunction");
  program.AlphaReference = glGetUniformLocation(program.Name, "AlphaReference");
  program.Stage1CoordinateSet = glGetUniformLocation(program.Name, "Stage1CoordinateSet");
  return program;
}

// Pixel shaders 0 to 5 take precedence even without a texture: 4 gives COMBINER_Grey + 4, the
// cross-fade. Other shader values use the stage words, which must match exactly; any other pair
// falls back to diffuse.
GlCombiner ChooseCombiner(int shader, uint32_t stage0, uint32_t stage1, bool stage0Textured) {
  if (shader >= 0 && shader <= 5) return static_cast<GlCombiner>(COMBINER_Grey + shader);
  if (!stage0Textured) return COMBINER_Diffuse;
  if (stage0 == StageBits::LerpSecondary0 && stage1 == StageBits::LerpSecondary1) return COMBINER_LerpSecondary;
  if (stage0 == StageBits::Modulate) {
    if (stage1 == StageBits::AddSecondary) return COMBINER_AddSecondary;
    if (stage1 == StageBits::MultiplySecondary) return COMBINER_MultiplySecondary;
    return COMBINER_Modulate;
  }
  return COMBINER_Diffuse;
}

}  // namespace Tessel
