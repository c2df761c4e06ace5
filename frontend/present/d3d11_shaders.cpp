// The HLSL text of the seven passes (shader model 4.0), compiled at start-up
// by the Direct3D back end under the source name "qvr1_present". It computes
// what the GLSL text of shader_passes.cpp computes; the differences are the
// language's: Direct3D's vertex positions without a flip, fragment
// coordinates from the top, GLSL's mod written out (HLSL's fmod keeps the
// sign), and every sample taken at level 0 (one mip level everywhere).
#include "present/d3d11_presenter.h"

#include <cstring>

namespace {

// Holds the text of one vertex entry and seven pixel entries that share a constant array, three
// texture slots and two samplers. In that array u[0] and u[1] carry the size of the pass's input,
// and u[2] and u[3] the size of the target. The vertex entry makes the corners of a four-vertex
// strip from the vertex index, so a draw needs no vertex buffer. qvr1_flat and qvr1_reconstruct
// write colours in the picture's own coding, while qvr1_lines decodes them to linear light for the
// beam, downscale and blur entries, and qvr1_compose mixes three images and encodes the result
// again.
const char kHlslText[] = R"(
cbuffer Constants : register(b0) { float u[27]; };
Texture2D source : register(t0);  // slot 0 is also "lines" and "image"
Texture2D glow : register(t1);
Texture2D halo : register(t2);
SamplerState point_sampler : register(s0);
SamplerState linear_sampler : register(s1);

#define lines source
#define image source

struct VsOut {
    float4 pos : SV_Position;
    float2 uv : TEXCOORD0;
};

VsOut qvr1_vertex(uint id : SV_VertexID) {
    const float2 pos[4] = { float2(-1.0, 1.0), float2(-1.0, -1.0), float2(1.0, 1.0), float2(1.0, -1.0) };
    const float2 tex[4] = { float2(0.0, 0.0), float2(0.0, 1.0), float2(1.0, 0.0), float2(1.0, 1.0) };
    VsOut o;
    o.pos = float4(pos[id], 0.0, 1.0);
    o.uv = tex[id];
    return o;
}

static const float3 kLuma = float3(0.299, 0.587, 0.114);

float df(float3 a, float3 b) {
    float3 d = a - b;
    return 2.0 * dot(abs(d), kLuma) + 0.5 * abs(d.r - d.b);
}
bool eq(float3 a, float3 b) { return df(a, b) < 0.004; }
float gmod(float x, float y) { return x - y * floor(x / y); }

float3 srgb_decode(float3 c) {
    float3 lo = c / 12.92;
    float3 hi = pow(abs((c + 0.055) / 1.055), 2.4);
    return lerp(hi, lo, (float3)(c < 0.04045));
}
float3 srgb_encode(float3 c) {
    c = saturate(c);
    float3 lo = 12.92 * c;
    float3 hi = 1.055 * pow(c, 1.0 / 2.4) - 0.055;
    return lerp(hi, lo, (float3)(c < 0.0031308));
}

float2 in_size() { return float2(u[0], u[1]); }
float3 nearest(Texture2D t, float2 uv) { return t.SampleLevel(point_sampler, uv, 0).rgb; }
float3 bilinear(Texture2D t, float2 uv) { return t.SampleLevel(linear_sampler, uv, 0).rgb; }

// ---- pass 0: flat upscaling
float4 qvr1_flat(VsOut i) : SV_Target {
    int mode = (int)(u[4] + 0.5);
    if (mode == 0) return float4(nearest(source, i.uv), 1.0);
    if (mode == 1) return float4(bilinear(source, i.uv), 1.0);
    float2 size = in_size();
    float2 scale = max(float2(u[2], u[3]) / size, 1.0);
    float2 texel = i.uv * size - 0.5;
    float2 base = floor(texel);
    float2 fraction = texel - base;
    float2 adjusted = saturate((fraction - (0.5 - 0.5 / scale)) * scale);
    return float4(bilinear(source, (base + adjusted + 0.5) / size), 1.0);
}

// ---- pass 1: pixel-art reconstruction
float3 texel_at(float2 t) { return nearest(source, (t + 0.5) / in_size()); }

float3 undither(int mode, float3 c, float3 n, float3 s, float3 w, float3 e, float3 nw, float3 ne, float3 sw,
                float3 se) {
    if (mode < 1) return c;
    if (eq(c, nw) && eq(c, ne) && eq(c, sw) && eq(c, se) && eq(n, s) && eq(n, e) && eq(n, w) && !eq(c, n))
        return lerp(c, n, 0.5);
    if (eq(c, n) && eq(c, s) && eq(e, ne) && eq(e, se) && eq(w, nw) && eq(w, sw) && eq(e, w) && !eq(c, e))
        return lerp(c, e, 0.5);
    if (eq(c, e) && eq(c, w) && eq(n, ne) && eq(n, nw) && eq(s, se) && eq(s, sw) && eq(n, s) && !eq(c, n))
        return lerp(c, n, 0.5);
    return c;
}

float4 qvr1_reconstruct(VsOut i) : SV_Target {
    int mode = (int)(u[4] + 0.5);
    float strength = u[5];
    float softness = u[6];
    float shading = u[7];
    float2 size = in_size();
    float2 pos = i.uv * size;
    float2 t = floor(pos);
    float2 fp = pos - t;
    float2 dx = float2(fp.x < 0.5 ? -1.0 : 1.0, 0.0);
    float2 dy = float2(0.0, fp.y < 0.5 ? -1.0 : 1.0);
    float2 f = abs(fp - 0.5) + 0.5;
    float2 scale = max(float2(u[2], u[3]) / size, 1.0);
    float band = 1.0 + 2.0 * softness;
    float aa = min(scale.x, scale.y) / band;

    float3 E = texel_at(t);
    float3 F = texel_at(t + dx);
    float3 H = texel_at(t + dy);
    float3 I = texel_at(t + dx + dy);
    float3 D = texel_at(t - dx);
    float3 B = texel_at(t - dy);
    float3 A = texel_at(t - dx - dy);
    float3 C = texel_at(t + dx - dy);
    float3 G = texel_at(t - dx + dy);
    float3 F4 = texel_at(t + 2.0 * dx);
    float3 C4 = texel_at(t + 2.0 * dx - dy);
    float3 I4 = texel_at(t + 2.0 * dx + dy);
    float3 H5 = texel_at(t + 2.0 * dy);
    float3 G5 = texel_at(t - dx + 2.0 * dy);
    float3 I5 = texel_at(t + dx + 2.0 * dy);
    float3 D0 = texel_at(t - 2.0 * dx);
    float3 G0 = texel_at(t - 2.0 * dx + dy);
    float3 B1 = texel_at(t - 2.0 * dy);
    float3 C1 = texel_at(t + dx - 2.0 * dy);

    float3 e = undither(mode, E, B, H, D, F, A, C, G, I);
    float3 fc = undither(mode, F, C, I, E, F4, B, C4, H, I4);
    float3 hc = undither(mode, H, E, H5, G, I, D, F, G5, I5);
    float3 ic = undither(mode, I, F, I5, H, I4, E, F4, H5, I5);

    float2 adj = 0.5 * saturate((f - (1.0 - 0.5 * band / scale)) * scale / band);
    float3 base = lerp(lerp(e, fc, adj.x), lerp(hc, ic, adj.x), adj.y);

    if (shading > 0.0) {
        float2 g = f - 0.5;
        float3 bil = lerp(lerp(e, fc, g.x), lerp(hc, ic, g.x), g.y);
        float sim = max(df(e, fc), max(df(e, hc), df(e, ic)));
        float w = shading * (1.0 - smoothstep(0.03, 0.14, sim));
        base = lerp(base, bil, w);
    }
    if (mode < 2) return float4(base, 1.0);

    float wd1 = df(E, C) + df(E, G) + df(I, H5) + df(I, F4) + 4.0 * df(H, F);
    float wd2 = df(H, D) + df(H, I5) + df(F, I4) + df(F, B) + 4.0 * df(E, I);
    bool edge = wd1 < wd2 && !eq(E, H) && !eq(E, F) && !(eq(E, I) && eq(H, F));
    if (!edge) return float4(base, 1.0);

    float3 nc = df(E, F) <= df(E, H) ? fc : hc;
    float cov = saturate((f.x + f.y - 1.5) * aa + 0.5);
    if (mode >= 3) {
        float fg = df(F, G);
        float hcd = df(H, C);
        bool left = 2.0 * fg <= hcd && !eq(E, G) && !eq(D, G);
        bool up = fg >= 2.0 * hcd && !eq(E, C) && !eq(B, C);
        if (left) cov = max(cov, saturate((2.0 * f.x + f.y - 2.0) * aa * 0.75 + 0.5));
        if (up) cov = max(cov, saturate((f.x + 2.0 * f.y - 2.0) * aa * 0.75 + 0.5));
        if (mode >= 4) {
            bool left3 = left && 4.0 * fg <= hcd && !eq(E, G0) && !eq(D0, G0);
            bool up3 = up && fg >= 4.0 * hcd && !eq(E, C1) && !eq(B1, C1);
            if (left3) cov = max(cov, saturate((3.0 * f.x + f.y - 2.5) * aa * 0.6 + 0.5));
            if (up3) cov = max(cov, saturate((f.x + 3.0 * f.y - 2.5) * aa * 0.6 + 0.5));
        }
    }
    return float4(lerp(base, nc, cov * strength), 1.0);
}

// ---- pass 2: horizontal beam into linear light, one row per picture line
float4 qvr1_lines(VsOut i) : SV_Target {
    float2 size = in_size();
    float sx = i.uv.x * size.x;
    float row = (floor(i.uv.y * size.y) + 0.5) / size.y;
    float c = floor(sx);
    float sigma2 = 2.0 * u[8] * u[8];
    float3 sum = 0.0;
    float wsum = 0.0;
    for (int k = -2; k <= 2; ++k) {
        float col = c + (float)k;
        float d = col + 0.5 - sx;
        float w = exp(-d * d / sigma2);
        sum += w * srgb_decode(nearest(source, float2((col + 0.5) / size.x, row)));
        wsum += w;
    }
    return float4(sum / wsum, 1.0);
}

// ---- pass 3: vertical scanline beams
float4 qvr1_beam(VsOut i) : SV_Target {
    float h = u[1];
    float y = i.uv.y * h;
    float i0 = floor(y - 0.5);
    float3 sum = 0.0;
    for (int k = -1; k <= 2; ++k) {
        float line_index = i0 + (float)k;
        float d = y - (line_index + 0.5);
        float3 L = 0.0;
        if (line_index >= 0.0 && line_index <= h - 1.0)
            L = saturate(nearest(lines, float2(i.uv.x, (line_index + 0.5) / h)));
        float3 s = lerp((float3)u[9], (float3)u[10], sqrt(L));
        sum += L * exp(-d * d / (2.0 * s * s)) / (s * 2.5066283);
    }
    float fl = clamp(floor(y), 0.0, h - 1.0);
    float3 flat_line = nearest(lines, float2(i.uv.x, (fl + 0.5) / h));
    return float4(lerp(flat_line, sum, u[11]), 1.0);
}

// ---- pass 4: downscale by a box of four bilinear taps
float4 qvr1_down(VsOut i) : SV_Target {
    float2 t = 1.0 / in_size();
    float3 c = bilinear(source, i.uv + float2(-t.x, -t.y)) + bilinear(source, i.uv + float2(t.x, -t.y)) +
               bilinear(source, i.uv + float2(-t.x, t.y)) + bilinear(source, i.uv + float2(t.x, t.y));
    return float4(c * 0.25, 1.0);
}

// ---- pass 5: separable gaussian blur along (u[12], u[13])
float4 qvr1_blur(VsOut i) : SV_Target {
    float2 step_uv = float2(u[12], u[13]) / in_size();
    float3 sum = bilinear(source, i.uv);
    float wsum = 1.0;
    for (int k = 1; k <= 4; ++k) {
        float w = exp(-(float)(k * k) / 8.0);
        sum += w * (bilinear(source, i.uv + (float)k * step_uv) + bilinear(source, i.uv - (float)k * step_uv));
        wsum += 2.0 * w;
    }
    return float4(sum / wsum, 1.0);
}

// ---- pass 6: composition on the screen
float ign(float2 p) { return frac(52.9829189 * frac(0.06711056 * p.x + 0.00583715 * p.y)); }

float4 qvr1_compose(VsOut i) : SV_Target {
    float2 frag = i.pos.xy + float2(u[25], u[26]);
    float2 target = float2(u[2], u[3]);
    float2 p = i.uv * 2.0 - 1.0;
    float2 q;
    q.x = p.x * (1.0 + u[16] * p.y * p.y);
    q.y = p.y * (1.0 + u[17] * p.x * p.x);
    q *= 1.0 + max(u[16], u[17]);
    float2 s = (q + 1.0) * 0.5;

    float2 px = s * target;
    float2 e = min(px, target - px);
    float radius = u[18] * u[3];
    float inside = radius > 0.0 ? radius - length(max((float2)radius - e, 0.0)) : min(e.x, e.y);
    float edge = smoothstep(-0.5, 0.5, inside);

    float2 sc = saturate(s);
    float3 c = bilinear(image, sc) * (1.0 - u[14] - u[15]) + bilinear(glow, sc) * u[14] + bilinear(halo, sc) * u[15];

    if (u[20] > 0.0) {
        float pitch = u[21];
        float col = floor(frag.x);
        float stripe = floor(gmod(col, pitch) * 3.0 / pitch);
        float3 sel = stripe == 0.0 ? float3(1.0, 0.0, 0.0)
                   : stripe == 1.0 ? float3(0.0, 1.0, 0.0)
                   : stripe == 2.0 ? float3(0.0, 0.0, 1.0)
                                   : (float3)0.0;
        float3 pass_through = lerp((float3)1.0, sel, u[22]);
        if ((int)(u[20] + 0.5) == 2) {
            float group = floor(col / pitch);
            float shift = gmod(group, 2.0) * pitch * 0.5;
            if (gmod(floor(frag.y) + shift, pitch) < 1.0) pass_through *= 1.0 - u[22];
        }
        c = c * u[23] * pass_through;
    }

    float knee = u[24];
    float3 t = (c - knee) / (1.0 - knee);
    float3 ex = exp(-2.0 * t);
    float3 soft = knee + (1.0 - knee) * (1.0 - ex) / (1.0 + ex);
    c = lerp(soft, c, (float3)(c < knee));

    c *= edge * (1.0 - u[19] * smoothstep(0.5, 1.5, length(p)));
    float3 outc = srgb_encode(c);
    outc += (ign(frag) - ign(frag + float2(17.0, 41.0))) * 0.5 / 255.0;
    return float4(outc, 1.0);
}
)";

}  // namespace

// The pointer refers to a constant array with static storage, so it stays valid for the whole run
// and the caller must not free it.
const char* shader_text_hlsl() { return kHlslText; }
// Takes the length from the array's own size, less the terminating zero. This works because
// kHlslText is an array: declared as a pointer, sizeof would give the pointer's size, 8 - 1 = 7 on
// a 64-bit build. The line break right after the opening parenthesis of the raw string is part of
// the text and is counted.
size_t shader_text_hlsl_length() { return sizeof kHlslText - 1; }
