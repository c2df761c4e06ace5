// Shader pass pipeline shared by every presenter back end: the seven passes
// (two upscalers, five CRT stages), their GLSL texts, the pass textures and
// their sizes, the letterbox rectangle, and the two recipes that chain the
// passes for one frame. Nothing here touches a graphics API; a back end
// supplies a pass runner and the recipe driver calls it pass by pass.
#pragma once

#include "settings/host_settings.h"

constexpr int kShaderPassCount = 7;

enum ShaderPass {
    kPassFlat = 0,         // "qvr1_flat": nearest, bilinear or sharp bilinear
    kPassReconstruct = 1,  // "qvr1_reconstruct": pixel-art edge reconstruction
    kPassLines = 2,        // "qvr1_lines": horizontal beam, into linear light
    kPassBeam = 3,         // "qvr1_beam": vertical scanline beams
    kPassDown = 4,         // "qvr1_down": quarter-size box of four bilinear taps
    kPassBlur = 5,         // "qvr1_blur": separable nine-tap gaussian
    kPassCompose = 6,      // "qvr1_compose": curvature, mask, knee, vignette, dither
};

// The pass textures, in the order every back end keeps them.
enum PassTexture {
    kTexSource = 0,  // pw x ph, 8-bit BGRA, the picture as given
    kTexLines = 1,   // tw x ph, half float
    kTexImage = 2,   // tw x th, half float
    kTexGlowA = 3,   // max(tw/4,1) x max(th/4,1)
    kTexGlowB = 4,
    kTexHaloA = 5,   // max(tw/16,1) x max(th/16,1)
    kTexHaloB = 6,
};
constexpr int kPassTextureCount = 7;
constexpr int kTexWindow = -1;  // output of a pass that draws into the window

// Entry names of the seven passes, in pass order.
extern const char* const kShaderPassEntry[kShaderPassCount];

struct PresentRect {
    int x, y, width, height;
};

struct PassSize {
    int width, height;
};

// The picture rectangle inside a drawable of W x H for a picture ph lines high
// shown dw wide: full width when the height fits, else full height; centred,
// truncating. False (rectangle zeroed) when any size is 0 or less.
bool present_letterbox(int drawable_width, int drawable_height, int picture_height,
                       int display_width, PresentRect* out);

// Sizes of the seven pass textures for a picture pw x ph drawn at tw x th.
void shader_pass_texture_sizes(int pw, int ph, int tw, int th, PassSize out[kPassTextureCount]);

enum ShaderRecipe {
    kRecipeFlat = 0,         // pass 0 alone
    kRecipeReconstruct = 1,  // pass 1 alone
    kRecipeCrt = 2,          // passes 2, 3, 4, 5, 5, 4, 5, 5, 6
};

// Fills the uniform block for one frame (source pw x ph, rectangle tw x th)
// and chooses the recipe: CRT when the settings ask for it and the CRT
// parameters can be derived, otherwise the flat or reconstruct pass.
ShaderRecipe shader_recipe_prepare(const HostSettings* settings, int pw, int ph, int tw, int th,
                                   ShaderUniforms* uniforms);

// One pass of a back end: draw `pass` reading texture `input` into texture
// `output` (kTexWindow for the window) over the viewport x, y, width, height,
// with the uniform block as given. True when the pass ran.
using ShaderPassRunFn = bool (*)(void* user, int pass, int input, int output, int x, int y,
                                 int width, int height, const ShaderUniforms* uniforms);

// Runs a recipe pass by pass. Before each pass u[0], u[1] become the input
// texture's size; before each blur pass u[12], u[13] become the blur
// direction. Stops at the first failing pass. Returns the number of passes
// that ran; the recipe succeeded when that equals shader_recipe_pass_count.
int shader_recipe_run(ShaderRecipe recipe, const PresentRect& rect,
                      const PassSize sizes[kPassTextureCount], ShaderUniforms* uniforms,
                      ShaderPassRunFn run, void* user);
int shader_recipe_pass_count(ShaderRecipe recipe);

// Input filter of a pass: linear for down, blur and compose, and for the flat
// pass in any mode but nearest (u[4] != 0); nearest otherwise.
bool shader_pass_input_linear(int pass, const ShaderUniforms* uniforms);

// GLSL 3.30 core texts: the vertex stage and the fragment program of a pass
// (the common body plus a main storing that pass's result). Null for a pass
// outside 0..6.
const char* shader_vertex_text_gl();
const char* shader_fragment_text_gl(int pass);
