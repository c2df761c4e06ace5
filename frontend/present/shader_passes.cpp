// Shader pass pipeline: GLSL texts, pass texture sizes, letterbox rectangle
// and the recipe driver.
#include "present/shader_passes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "settings/settings_model.h"

// Supplies what a presenter back end needs to draw one frame: the picture rectangle, the pass
// texture sizes, the GLSL texts and the order of the draws. The rectangle from present_letterbox
// gives the tw and th that size the textures, and shader_recipe_prepare fills the uniform block
// and picks a recipe. shader_recipe_run then walks that recipe, rewriting a few floats of the
// shared block before it hands each pass to the back end's callback. The names below become the
// function called by each generated main, so their order must match the ShaderPass values and the
// functions in the GLSL body.
const char* const kShaderPassEntry[kShaderPassCount] = {
    "qvr1_flat", "qvr1_reconstruct", "qvr1_lines", "qvr1_beam",
    "qvr1_down", "qvr1_blur",        "qvr1_compose",
};

// Tries full width first and falls back to full height. With a 1920x1080 drawable, 224 lines and
// display width 299, the height would be 224*1920/299 = 1438, which is too tall; so the height
// becomes 1080, the width 299*1080/224 = 1441, and x is (1920-1441)/2 = 239 with y 0.
bool present_letterbox(int drawable_width, int drawable_height, int picture_height,
                       int display_width, PresentRect* out) {
    *out = PresentRect{0, 0, 0, 0};
    // Both divisors below, display_width and picture_height, are ruled out as zero here. The
    // rectangle is already zeroed, so a refused call never leaves old values in it.
    if (drawable_width <= 0 || drawable_height <= 0 || picture_height <= 0 || display_width <= 0)
        return false;
    int64_t tw = drawable_width;
    // The cast comes before the multiplication so that the product is formed in 64 bits; two large
    // int sizes could overflow otherwise.
    int64_t th = int64_t(picture_height) * drawable_width / display_width;
    if (th > drawable_height) {
        th = drawable_height;
        // This can round to 0 as well: a picture 1000 lines high shown 1 wide in a 500x500
        // drawable gives 1*500/1000 = 0, which the clamp below raises to 1.
        tw = int64_t(display_width) * drawable_height / picture_height;
    }
    // A display width far wider than the picture can round the height to 0;
    // keep at least one pixel so every pass has a target.
    tw = std::clamp<int64_t>(tw, 1, drawable_width);
    th = std::clamp<int64_t>(th, 1, drawable_height);
    // After the clamps both sizes lie between 1 and the drawable's own size, so the narrowing to
    // int loses nothing and the offsets below cannot be negative.
    out->width = int(tw);
    out->height = int(th);
    out->x = int((drawable_width - tw) / 2);
    out->y = int((drawable_height - th) / 2);
    return true;
}

// Writes all seven entries, so out needs room for kPassTextureCount sizes. A 1441x1080 rectangle
// gives glow textures of 360x270 and halo textures of 90x67, the divisions truncating.
void shader_pass_texture_sizes(int pw, int ph, int tw, int th, PassSize out[kPassTextureCount]) {
    out[kTexSource] = {pw, ph};
    // Only the width is scaled at this stage. qvr1_beam takes this texture's height as the number
    // of picture lines and places one beam per row, so the height must stay ph.
    out[kTexLines] = {tw, ph};
    out[kTexImage] = {tw, th};
    // A and B must match in size because the two blur draws go from A to B and back. The floor of
    // 1 matters for tiny rectangles: 3/4 is 0, and the shaders divide by the input size.
    out[kTexGlowA] = out[kTexGlowB] = {std::max(tw / 4, 1), std::max(th / 4, 1)};
    out[kTexHaloA] = out[kTexHaloB] = {std::max(tw / 16, 1), std::max(th / 16, 1)};
}

// The pack call runs first whatever the outcome, because its result decides between CRT and the
// single-pass recipes, and those passes read their parameters from the same block. When it returns
// false, settings is read directly and must not be null.
ShaderRecipe shader_recipe_prepare(const HostSettings* settings, int pw, int ph, int tw, int th,
                                   ShaderUniforms* uniforms) {
    if (shader_uniforms_pack(settings, pw, ph, tw, th, uniforms)) return kRecipeCrt;
    // Upscaler values other than 2 share the flat pass, which tells its modes apart by u[4].
    return settings->upscaler == 2 ? kRecipeReconstruct : kRecipeFlat;
}

// The 9 must equal the number of entries in kCrtSteps, since shader_recipe_run loops by this
// count: a smaller number would drop the final compose draw, a larger one would read past the
// table.
int shader_recipe_pass_count(ShaderRecipe recipe) { return recipe == kRecipeCrt ? 9 : 1; }

bool shader_pass_input_linear(int pass, const ShaderUniforms* uniforms) {
    // The down pass needs linear filtering for its result: at an exact 4:1 reduction each of its
    // four taps falls on a corner shared by four texels, so together they average a 4x4 block. The
    // line and beam passes sample at texel centres and do not need it.
    if (pass == kPassDown || pass == kPassBlur || pass == kPassCompose) return true;
    // qvr1_flat runs the same code for modes 0 and 1, so this filter choice is the only thing that
    // separates nearest from bilinear. uniforms is read for the flat pass alone.
    return pass == kPassFlat && uniforms->u[4] != 0.0f;
}

namespace {

// One draw of a recipe. input and output are PassTexture values; input also indexes the size
// table, so it can never be kTexWindow. No step may read the texture it writes, which is why each
// blur pair alternates between A and B.
struct RecipeStep {
    int pass;
    int input;
    int output;   // kTexWindow: the letterbox rectangle of the window
    int blur;     // 0 none, 1 horizontal (1, 0), 2 vertical (0, 1)
};

// The CRT recipe: nine draws, six of them into quarter and sixteenth sizes.
constexpr RecipeStep kCrtSteps[] = {
    {kPassLines, kTexSource, kTexLines, 0},  {kPassBeam, kTexLines, kTexImage, 0},
    {kPassDown, kTexImage, kTexGlowA, 0},    {kPassBlur, kTexGlowA, kTexGlowB, 1},
    {kPassBlur, kTexGlowB, kTexGlowA, 2},    {kPassDown, kTexGlowA, kTexHaloA, 0},
    {kPassBlur, kTexHaloA, kTexHaloB, 1},    {kPassBlur, kTexHaloB, kTexHaloA, 2},
    {kPassCompose, kTexImage, kTexWindow, 0},
};

}  // namespace

// The callback is told only one input per pass. For compose that is kTexImage, so the back end
// must itself bind the glow and halo textures to units 1 and 2; their finished contents are in
// kTexGlowA and kTexHaloA, where the second blur of each pair ends. The uniform block is changed
// in place and keeps the last pass's values on return.
int shader_recipe_run(ShaderRecipe recipe, const PresentRect& rect,
                      const PassSize sizes[kPassTextureCount], ShaderUniforms* uniforms,
                      ShaderPassRunFn run, void* user) {
    // Any recipe other than reconstruct gets the flat pass here; the CRT recipe ignores this step.
    RecipeStep single[1] = {{recipe == kRecipeReconstruct ? kPassReconstruct : kPassFlat,
                             kTexSource, kTexWindow, 0}};
    const RecipeStep* steps = recipe == kRecipeCrt ? kCrtSteps : single;
    int count = shader_recipe_pass_count(recipe);
    for (int i = 0; i < count; ++i) {
        const RecipeStep& s = steps[i];
        // Steps with blur 0 leave the previous direction in place, which does no harm because only
        // qvr1_blur reads u[12] and u[13].
        if (s.blur == 1) {
            uniforms->u[12] = 1.0f;
            uniforms->u[13] = 0.0f;
        } else if (s.blur == 2) {
            uniforms->u[12] = 0.0f;
            uniforms->u[13] = 1.0f;
        }
        // The shaders turn texel steps into texture coordinates with this size, so it must follow
        // the input and not the output: blurring a 360x270 glow texture horizontally steps by
        // 1/360.
        uniforms->u[0] = float(sizes[s.input].width);
        uniforms->u[1] = float(sizes[s.input].height);
        int x = 0, y = 0, w, h;
        // kTexWindow is -1, so it has to be caught before output is used as an index. Off-screen
        // passes cover their whole texture from 0, 0.
        if (s.output == kTexWindow) {
            x = rect.x;
            y = rect.y;
            w = rect.width;
            h = rect.height;
        } else {
            w = sizes[s.output].width;
            h = sizes[s.output].height;
        }
        // i counts the passes already finished, so a failure in the third draw returns 2. Stopping
        // matters because later passes would read a texture that was not drawn this frame.
        if (!run(user, s.pass, s.input, s.output, x, y, w, h, uniforms)) return i;
    }
    return count;
}

// ---------------------------------------------------------------------------
// GLSL texts

namespace {

// The positions run bottom left, top left, bottom right, top right, so the draw must be a triangle
// strip of four vertices. The back end sets final_pass to 1 only for a pass into the window;
// flipping an off-screen pass would turn the picture upside down for the next one.
const char kVertexText[] = R"(#version 330 core
// Full-screen strip from the vertex index alone: no vertex buffer.
uniform int final_pass;
out vec2 v_uv;
void main() {
    vec2 pos[4] = vec2[4](vec2(-1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, -1.0), vec2(1.0, 1.0));
    vec2 tex[4] = vec2[4](vec2(0.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 0.0), vec2(1.0, 1.0));
    vec2 t = tex[gl_VertexID];
    // Texture row 0 is the picture's top line; the window's row 0 is its bottom.
    if (final_pass == 1) t.y = 1.0 - t.y;
    v_uv = t;
    gl_Position = vec4(pos[gl_VertexID], 0.0, 1.0);
}
)";

// Shared by all passes; source, lines and image all use unit 0, where the pass's input goes.
// qvr1_lines decodes sRGB to linear light and qvr1_compose encodes it again, so everything between
// them works on linear values. In the sharp bilinear branch of qvr1_flat, a scale of 4 blends only
// the middle quarter between two texel centres: fraction 0.25 gives (0.25-0.375)*4, clamped to 0,
// while 0.5 gives 0.5.
const char kFragmentBody[] = R"(#version 330 core
uniform float u[27];
uniform sampler2D source;  // unit 0
uniform sampler2D lines;   // unit 0
uniform sampler2D image;   // unit 0
uniform sampler2D glow;    // unit 1
uniform sampler2D halo;    // unit 2
in vec2 v_uv;
out vec4 result;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);

float df(vec3 a, vec3 b) {
    vec3 d = a - b;
    return 2.0 * dot(abs(d), kLuma) + 0.5 * abs(d.r - d.b);
}
bool eq(vec3 a, vec3 b) { return df(a, b) < 0.004; }

vec3 srgb_decode(vec3 c) {
    vec3 lo = c / 12.92;
    vec3 hi = pow((c + 0.055) / 1.055, vec3(2.4));
    return mix(hi, lo, vec3(lessThan(c, vec3(0.04045))));
}
vec3 srgb_encode(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 lo = 12.92 * c;
    vec3 hi = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;
    return mix(hi, lo, vec3(lessThan(c, vec3(0.0031308))));
}

vec2 in_size() { return vec2(u[0], u[1]); }

// ---- pass 0: flat upscaling
vec4 qvr1_flat() {
    int mode = int(u[4] + 0.5);
    if (mode == 0 || mode == 1) return vec4(texture(source, v_uv).rgb, 1.0);
    vec2 size = in_size();
    vec2 scale = max(vec2(u[2], u[3]) / size, vec2(1.0));
    vec2 texel = v_uv * size - 0.5;
    vec2 base = floor(texel);
    vec2 fraction = texel - base;
    vec2 adjusted = clamp((fraction - (0.5 - 0.5 / scale)) * scale, 0.0, 1.0);
    return vec4(texture(source, (base + adjusted + 0.5) / size).rgb, 1.0);
}

// ---- pass 1: pixel-art reconstruction
vec3 texel_at(vec2 t) { return texture(source, (t + 0.5) / in_size()).rgb; }

vec3 undither(int mode, vec3 c, vec3 n, vec3 s, vec3 w, vec3 e, vec3 nw, vec3 ne, vec3 sw, vec3 se) {
    if (mode < 1) return c;
    if (eq(c, nw) && eq(c, ne) && eq(c, sw) && eq(c, se) && eq(n, s) && eq(n, e) && eq(n, w) &&
        !eq(c, n))
        return mix(c, n, 0.5);
    if (eq(c, n) && eq(c, s) && eq(e, ne) && eq(e, se) && eq(w, nw) && eq(w, sw) && eq(e, w) &&
        !eq(c, e))
        return mix(c, e, 0.5);
    if (eq(c, e) && eq(c, w) && eq(n, ne) && eq(n, nw) && eq(s, se) && eq(s, sw) && eq(n, s) &&
        !eq(c, n))
        return mix(c, n, 0.5);
    return c;
}

vec4 qvr1_reconstruct() {
    int mode = int(u[4] + 0.5);
    float strength = u[5];
    float softness = u[6];
    float shading = u[7];
    vec2 size = in_size();
    vec2 pos = v_uv * size;
    vec2 t = floor(pos);
    vec2 fp = pos - t;
    vec2 dx = vec2(fp.x < 0.5 ? -1.0 : 1.0, 0.0);
    vec2 dy = vec2(0.0, fp.y < 0.5 ? -1.0 : 1.0);
    vec2 f = abs(fp - 0.5) + 0.5;
    vec2 scale = max(vec2(u[2], u[3]) / size, vec2(1.0));
    float band = 1.0 + 2.0 * softness;
    float aa = min(scale.x, scale.y) / band;

    vec3 E = texel_at(t);
    vec3 F = texel_at(t + dx);
    vec3 H = texel_at(t + dy);
    vec3 I = texel_at(t + dx + dy);
    vec3 D = texel_at(t - dx);
    vec3 B = texel_at(t - dy);
    vec3 A = texel_at(t - dx - dy);
    vec3 C = texel_at(t + dx - dy);
    vec3 G = texel_at(t - dx + dy);
    vec3 F4 = texel_at(t + 2.0 * dx);
    vec3 C4 = texel_at(t + 2.0 * dx - dy);
    vec3 I4 = texel_at(t + 2.0 * dx + dy);
    vec3 H5 = texel_at(t + 2.0 * dy);
    vec3 G5 = texel_at(t - dx + 2.0 * dy);
    vec3 I5 = texel_at(t + dx + 2.0 * dy);
    vec3 D0 = texel_at(t - 2.0 * dx);
    vec3 G0 = texel_at(t - 2.0 * dx + dy);
    vec3 B1 = texel_at(t - 2.0 * dy);
    vec3 C1 = texel_at(t + dx - 2.0 * dy);

    vec3 e = undither(mode, E, B, H, D, F, A, C, G, I);
    vec3 fc = undither(mode, F, C, I, E, F4, B, C4, H, I4);
    vec3 hc = undither(mode, H, E, H5, G, I, D, F, G5, I5);
    vec3 ic = undither(mode, I, F, I5, H, I4, E, F4, H5, I5);

    vec2 adj = 0.5 * clamp((f - (1.0 - 0.5 * band / scale)) * scale / band, 0.0, 1.0);
    vec3 base = mix(mix(e, fc, adj.x), mix(hc, ic, adj.x), adj.y);

    if (shading > 0.0) {
        vec2 g = f - 0.5;
        vec3 bil = mix(mix(e, fc, g.x), mix(hc, ic, g.x), g.y);
        float sim = max(df(e, fc), max(df(e, hc), df(e, ic)));
        float w = shading * (1.0 - smoothstep(0.03, 0.14, sim));
        base = mix(base, bil, w);
    }
    if (mode < 2) return vec4(base, 1.0);

    float wd1 = df(E, C) + df(E, G) + df(I, H5) + df(I, F4) + 4.0 * df(H, F);
    float wd2 = df(H, D) + df(H, I5) + df(F, I4) + df(F, B) + 4.0 * df(E, I);
    bool edge = wd1 < wd2 && !eq(E, H) && !eq(E, F) && !(eq(E, I) && eq(H, F));
    if (!edge) return vec4(base, 1.0);

    vec3 nc = df(E, F) <= df(E, H) ? fc : hc;
    float cov = clamp((f.x + f.y - 1.5) * aa + 0.5, 0.0, 1.0);
    if (mode >= 3) {
        float fg = df(F, G);
        float hcd = df(H, C);
        bool left = 2.0 * fg <= hcd && !eq(E, G) && !eq(D, G);
        bool up = fg >= 2.0 * hcd && !eq(E, C) && !eq(B, C);
        if (left) cov = max(cov, clamp((2.0 * f.x + f.y - 2.0) * aa * 0.75 + 0.5, 0.0, 1.0));
        if (up) cov = max(cov, clamp((f.x + 2.0 * f.y - 2.0) * aa * 0.75 + 0.5, 0.0, 1.0));
        if (mode >= 4) {
            bool left3 = left && 4.0 * fg <= hcd && !eq(E, G0) && !eq(D0, G0);
            bool up3 = up && fg >= 4.0 * hcd && !eq(E, C1) && !eq(B1, C1);
            if (left3) cov = max(cov, clamp((3.0 * f.x + f.y - 2.5) * aa * 0.6 + 0.5, 0.0, 1.0));
            if (up3) cov = max(cov, clamp((f.x + 3.0 * f.y - 2.5) * aa * 0.6 + 0.5, 0.0, 1.0));
        }
    }
    return vec4(mix(base, nc, cov * strength), 1.0);
}

// ---- pass 2: horizontal beam into linear light, one row per picture line
vec4 qvr1_lines() {
    vec2 size = in_size();
    float sx = v_uv.x * size.x;
    float row = (floor(v_uv.y * size.y) + 0.5) / size.y;
    float c = floor(sx);
    float sigma2 = 2.0 * u[8] * u[8];
    vec3 sum = vec3(0.0);
    float wsum = 0.0;
    for (int k = -2; k <= 2; ++k) {
        float col = c + float(k);
        float d = col + 0.5 - sx;
        float w = exp(-d * d / sigma2);
        sum += w * srgb_decode(texture(source, vec2((col + 0.5) / size.x, row)).rgb);
        wsum += w;
    }
    return vec4(sum / wsum, 1.0);
}

// ---- pass 3: vertical scanline beams
vec4 qvr1_beam() {
    float h = u[1];
    float y = v_uv.y * h;
    float i0 = floor(y - 0.5);
    vec3 sum = vec3(0.0);
    for (int k = -1; k <= 2; ++k) {
        float i = i0 + float(k);
        float d = y - (i + 0.5);
        vec3 L = vec3(0.0);
        if (i >= 0.0 && i <= h - 1.0)
            L = clamp(texture(lines, vec2(v_uv.x, (i + 0.5) / h)).rgb, 0.0, 1.0);
        vec3 s = mix(vec3(u[9]), vec3(u[10]), sqrt(L));
        sum += L * exp(-d * d / (2.0 * s * s)) / (s * 2.5066283);
    }
    float fl = clamp(floor(y), 0.0, h - 1.0);
    vec3 flat_line = texture(lines, vec2(v_uv.x, (fl + 0.5) / h)).rgb;
    return vec4(mix(flat_line, sum, u[11]), 1.0);
}

// ---- pass 4: downscale by a box of four bilinear taps
vec4 qvr1_down() {
    vec2 t = 1.0 / in_size();
    vec3 c = texture(source, v_uv + vec2(-t.x, -t.y)).rgb + texture(source, v_uv + vec2(t.x, -t.y)).rgb +
             texture(source, v_uv + vec2(-t.x, t.y)).rgb + texture(source, v_uv + vec2(t.x, t.y)).rgb;
    return vec4(c * 0.25, 1.0);
}

// ---- pass 5: separable gaussian blur along (u[12], u[13])
vec4 qvr1_blur() {
    vec2 step_uv = vec2(u[12], u[13]) / in_size();
    vec3 sum = texture(source, v_uv).rgb;
    float wsum = 1.0;
    for (int k = 1; k <= 4; ++k) {
        float w = exp(-float(k * k) / 8.0);
        sum += w * (texture(source, v_uv + float(k) * step_uv).rgb +
                    texture(source, v_uv - float(k) * step_uv).rgb);
        wsum += 2.0 * w;
    }
    return vec4(sum / wsum, 1.0);
}

// ---- pass 6: composition on the screen
float ign(vec2 p) { return fract(52.9829189 * fract(0.06711056 * p.x + 0.00583715 * p.y)); }

vec4 qvr1_compose() {
    vec2 frag = gl_FragCoord.xy + vec2(u[25], u[26]);
    vec2 target = vec2(u[2], u[3]);
    vec2 p = v_uv * 2.0 - 1.0;
    vec2 q;
    q.x = p.x * (1.0 + u[16] * p.y * p.y);
    q.y = p.y * (1.0 + u[17] * p.x * p.x);
    q *= 1.0 + max(u[16], u[17]);
    vec2 s = (q + 1.0) * 0.5;

    vec2 px = s * target;
    vec2 e = min(px, target - px);
    float radius = u[18] * u[3];
    float inside = radius > 0.0 ? radius - length(max(vec2(radius) - e, vec2(0.0))) : min(e.x, e.y);
    float edge = smoothstep(-0.5, 0.5, inside);

    vec2 sc = clamp(s, 0.0, 1.0);
    vec3 c = texture(image, sc).rgb * (1.0 - u[14] - u[15]) + texture(glow, sc).rgb * u[14] +
             texture(halo, sc).rgb * u[15];

    if (u[20] > 0.0) {
        float pitch = u[21];
        float col = floor(frag.x);
        float stripe = floor(mod(col, pitch) * 3.0 / pitch);
        vec3 sel = stripe == 0.0 ? vec3(1.0, 0.0, 0.0)
                 : stripe == 1.0 ? vec3(0.0, 1.0, 0.0)
                 : stripe == 2.0 ? vec3(0.0, 0.0, 1.0)
                                 : vec3(0.0);
        vec3 pass_through = mix(vec3(1.0), sel, u[22]);
        if (int(u[20] + 0.5) == 2) {
            float group = floor(col / pitch);
            float shift = mod(group, 2.0) * pitch * 0.5;
            if (mod(floor(frag.y) + shift, pitch) < 1.0) pass_through *= 1.0 - u[22];
        }
        c = c * u[23] * pass_through;
    }

    float knee = u[24];
    vec3 t = (c - knee) / (1.0 - knee);
    vec3 ex = exp(-2.0 * t);
    vec3 soft = knee + (1.0 - knee) * (1.0 - ex) / (1.0 + ex);
    c = mix(soft, c, vec3(lessThan(c, vec3(knee))));

    c *= edge * (1.0 - u[19] * smoothstep(0.5, 1.5, length(p)));
    vec3 outc = srgb_encode(c);
    outc += (ign(frag) - ign(frag + vec2(17.0, 41.0))) * 0.5 / 255.0;
    return vec4(outc, 1.0);
}
)";

// pass indexes the name table unchecked and must be 0 to 6. main goes last because GLSL needs a
// function declared before it is called.
std::string build_fragment(int pass) {
    std::string text = kFragmentBody;
    text += "void main() { result = ";
    text += kShaderPassEntry[pass];
    text += "(); }\n";
    return text;
}

}  // namespace

const char* shader_vertex_text_gl() { return kVertexText; }

const char* shader_fragment_text_gl(int pass) {
    // All seven texts are built on the first call, whatever pass it asks for, and live until the
    // program ends, so returned pointers stay valid and must not be freed. A new pass needs its
    // own entry here: a missing one would still compile and yield an empty text.
    static const std::string texts[kShaderPassCount] = {
        build_fragment(0), build_fragment(1), build_fragment(2), build_fragment(3),
        build_fragment(4), build_fragment(5), build_fragment(6),
    };
    if (pass < 0 || pass >= kShaderPassCount) return nullptr;
    return texts[pass].c_str();
}
