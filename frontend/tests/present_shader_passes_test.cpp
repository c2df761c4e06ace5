// Pass pipeline without a graphics API: letterbox rectangle, pass texture
// sizes, recipe choice, the pass sequence with its per-pass uniforms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "present/shader_passes.h"
#include "settings/settings_model.h"

namespace {

TEST(PresentLetterbox, RectangleInsideTheDrawable) {
    // tw = W, th = ph*W/dw; when th > H, th = H and tw = dw*H/ph; centred,
    // every division truncating.
    struct Row {
        // The first four values are the arguments in call order, the last four the expected
        // rectangle. For 913 x 701, 224*913/256 gives 798 rows, more than 701, so the height
        // becomes 701, the width 256*701/224 = 801 and x (913-801)/2 = 56.
        int W, H, ph, dw, x, y, w, h;
    } rows[] = {
        {256, 224, 224, 256, 0, 0, 256, 224},        // native
        {1024, 896, 224, 256, 0, 0, 1024, 896},      // 4x
        {913, 701, 224, 256, 56, 0, 801, 701},       // 798 rows would not fit
        {1920, 1080, 224, 256, 343, 0, 1234, 1080},  // wider window: bars left and right
        {1920, 1080, 224, 299, 239, 0, 1441, 1080},
        {800, 1000, 224, 256, 0, 150, 800, 700},     // narrower window: bars above and below
        {1001, 1000, 224, 256, 0, 62, 1001, 875},    // 875.875 rows, odd margin
    };
    for (const Row& r : rows) {
        PresentRect got;
        ASSERT_TRUE(present_letterbox(r.W, r.H, r.ph, r.dw, &got)) << r.W << "x" << r.H;
        EXPECT_EQ(got.x, r.x) << r.W << "x" << r.H << " dw " << r.dw;
        EXPECT_EQ(got.y, r.y) << r.W << "x" << r.H << " dw " << r.dw;
        EXPECT_EQ(got.width, r.w) << r.W << "x" << r.H << " dw " << r.dw;
        EXPECT_EQ(got.height, r.h) << r.W << "x" << r.H << " dw " << r.dw;
    }
    PresentRect got;
    // Puts a zero in each argument in turn, then tries a negative window width. A refusal must
    // also leave a width of 0 in the rectangle.
    for (auto bad : {std::vector<int>{0, 224, 224, 256}, {256, 0, 224, 256}, {256, 224, 0, 256},
                     {256, 224, 224, 0}, {-5, 224, 224, 256}}) {
        EXPECT_FALSE(present_letterbox(bad[0], bad[1], bad[2], bad[3], &got));
        EXPECT_EQ(got.width, 0);
    }
}

TEST(PresentLetterbox, TinyWindowsKeepOnePixelAndTinyPassTextures) {
    PresentRect r;
    // 224*1/342 truncates to 0 rows, so the height has to be raised to 1.
    ASSERT_TRUE(present_letterbox(1, 1, 224, 342, &r));
    EXPECT_EQ(r.width, 1);
    EXPECT_EQ(r.height, 1);
    PassSize s[kPassTextureCount];
    // A quarter and a sixteenth of 3 x 2 both truncate to 0; the glow and halo textures are held
    // at one pixel instead.
    shader_pass_texture_sizes(256, 224, 3, 2, s);
    for (int t : {kTexGlowA, kTexGlowB, kTexHaloA, kTexHaloB}) {
        EXPECT_EQ(s[t].width, 1);
        EXPECT_EQ(s[t].height, 1);
    }
    // The lines texture mixes output width with source height. Glow is a quarter of the output and
    // halo a sixteenth, truncated: 1234/4 = 308, 1080/4 = 270, 1234/16 = 77, 1080/16 = 67. The
    // glow width matching the source width of 308 is chance.
    shader_pass_texture_sizes(308, 224, 1234, 1080, s);
    EXPECT_EQ(s[kTexSource].width, 308);
    EXPECT_EQ(s[kTexLines].width, 1234);
    EXPECT_EQ(s[kTexLines].height, 224);
    EXPECT_EQ(s[kTexImage].height, 1080);
    EXPECT_EQ(s[kTexGlowA].width, 308);
    EXPECT_EQ(s[kTexGlowA].height, 270);
    EXPECT_EQ(s[kTexHaloB].width, 77);
    EXPECT_EQ(s[kTexHaloB].height, 67);
}

// What one pass was given. The uniforms change between passes, so the values are copied during the
// callback: entries 0 and 1 hold the input texture's size, 12 and 13 the blur direction.
struct Call {
    int pass, input, output, x, y, w, h;
    float u0, u1, u12, u13;
};

// Pass callback that logs and draws nothing. user must point to a std::vector<Call>, and returning
// true lets the chain go on.
bool record(void* user, int pass, int input, int output, int x, int y, int w, int h,
            const ShaderUniforms* u) {
    auto* calls = static_cast<std::vector<Call>*>(user);
    calls->push_back({pass, input, output, x, y, w, h, u->u[0], u->u[1], u->u[12], u->u[13]});
    return true;
}

TEST(PresentRecipe, CrtRecipeRunsNinePassesWithTheirInputsAndBlurDirections) {
    HostSettings s;
    settings_defaults(&s);
    s.display = 1;
    PresentRect rect;
    ASSERT_TRUE(present_letterbox(1920, 1080, 224, 256, &rect));  // 1234 x 1080 at x 343
    ShaderUniforms u;
    ASSERT_EQ(shader_recipe_prepare(&s, 256, 224, rect.width, rect.height, &u), kRecipeCrt);
    PassSize sizes[kPassTextureCount];
    shader_pass_texture_sizes(256, 224, rect.width, rect.height, sizes);
    std::vector<Call> calls;
    // ASSERT, because the loop below indexes calls[0] to calls[8].
    ASSERT_EQ(shader_recipe_run(kRecipeCrt, rect, sizes, &u, record, &calls), 9);
    const int W = rect.width, H = rect.height, gw = W / 4, gh = H / 4, hw = W / 16, hh = H / 16;
    // Rows are in running order. Each blur goes from A to B horizontally, then back to A
    // vertically, so a pass never reads the texture it writes and the result ends in A. Only blur
    // passes set the direction: the second downscale and the compose pass still show 0, 1 from the
    // blur before them. Compose alone uses the rectangle's offset, as it draws to the window.
    const Call want[9] = {
        {kPassLines, kTexSource, kTexLines, 0, 0, W, 224, 256, 224, 0, 0},
        {kPassBeam, kTexLines, kTexImage, 0, 0, W, H, float(W), 224, 0, 0},
        {kPassDown, kTexImage, kTexGlowA, 0, 0, gw, gh, float(W), float(H), 0, 0},
        {kPassBlur, kTexGlowA, kTexGlowB, 0, 0, gw, gh, float(gw), float(gh), 1, 0},
        {kPassBlur, kTexGlowB, kTexGlowA, 0, 0, gw, gh, float(gw), float(gh), 0, 1},
        {kPassDown, kTexGlowA, kTexHaloA, 0, 0, hw, hh, float(gw), float(gh), 0, 1},
        {kPassBlur, kTexHaloA, kTexHaloB, 0, 0, hw, hh, float(hw), float(hh), 1, 0},
        {kPassBlur, kTexHaloB, kTexHaloA, 0, 0, hw, hh, float(hw), float(hh), 0, 1},
        {kPassCompose, kTexImage, kTexWindow, rect.x, rect.y, W, H, float(W), float(H), 0, 1},
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].pass, want[i].pass);
        EXPECT_EQ(calls[i].input, want[i].input);
        EXPECT_EQ(calls[i].output, want[i].output);
        EXPECT_EQ(calls[i].x, want[i].x);
        EXPECT_EQ(calls[i].y, want[i].y);
        EXPECT_EQ(calls[i].w, want[i].w);
        EXPECT_EQ(calls[i].h, want[i].h);
        EXPECT_EQ(calls[i].u0, want[i].u0);
        EXPECT_EQ(calls[i].u1, want[i].u1);
        EXPECT_EQ(calls[i].u12, want[i].u12);
        EXPECT_EQ(calls[i].u13, want[i].u13);
    }
    // The per-frame entries survive the chain.
    EXPECT_EQ(u.u[2], float(W));
    EXPECT_EQ(u.u[3], float(H));
    EXPECT_FLOAT_EQ(u.u[24], 0.9f);
}

// Counts its calls in the int behind user and succeeds for the first two only.
bool fail_at_third(void* user, int, int, int, int, int, int, int, const ShaderUniforms*) {
    return ++*static_cast<int*>(user) < 3;
}

TEST(PresentRecipe, FailingPassEndsTheChain) {
    HostSettings s;
    settings_defaults(&s);
    s.display = 1;
    ShaderUniforms u;
    ASSERT_EQ(shader_recipe_prepare(&s, 256, 224, 1024, 896, &u), kRecipeCrt);
    PassSize sizes[kPassTextureCount];
    shader_pass_texture_sizes(256, 224, 1024, 896, sizes);
    int calls = 0;
    // The return value counts completed passes, so it is 2 although the callback ran three times.
    // A counter of 3 shows that nothing was tried after the failure.
    EXPECT_EQ(shader_recipe_run(kRecipeCrt, PresentRect{0, 0, 1024, 896}, sizes, &u, fail_at_third,
                                &calls),
              2);
    EXPECT_EQ(calls, 3);
}

TEST(PresentRecipe, FlatSettingsPickOnePassAndItsMode) {
    // Upscaler 2 picks the reconstruct recipe and entry 4 then carries reconstruct_mode; otherwise
    // the recipe is flat and entry 4 carries the upscaler number. In the second row the upscaler
    // is 1 and the reconstruct mode 3, and entry 4 is 1.
    struct Row {
        int display, upscaler, reconstruct_mode, pw;
        ShaderRecipe recipe;
        int pass;
        float u4;
    } rows[] = {
        {0, 0, 3, 256, kRecipeFlat, kPassFlat, 0},
        {0, 1, 3, 256, kRecipeFlat, kPassFlat, 1},
        {0, 3, 3, 256, kRecipeFlat, kPassFlat, 3},
        {0, 2, 4, 256, kRecipeReconstruct, kPassReconstruct, 4},
        {0, 2, 0, 256, kRecipeReconstruct, kPassReconstruct, 0},
        // CRT display whose parameters cannot be derived (no source width).
        {1, 2, 1, 0, kRecipeReconstruct, kPassReconstruct, 1},
        {1, 3, 1, 0, kRecipeFlat, kPassFlat, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.display << "/" << r.upscaler << "/" << r.pw);
        HostSettings s;
        settings_defaults(&s);
        s.display = r.display;
        s.upscaler = r.upscaler;
        s.reconstruct_mode = r.reconstruct_mode;
        ShaderUniforms u;
        ShaderRecipe recipe = shader_recipe_prepare(&s, r.pw, 224, 913, 701, &u);
        EXPECT_EQ(recipe, r.recipe);
        EXPECT_EQ(u.u[4], r.u4);
        // The CRT recipe fills entries in this range, such as 24. They must be zero here, also in
        // the two rows that ask for the CRT display and fall back.
        for (int i = 8; i < 27; ++i) EXPECT_EQ(u.u[i], 0.0f) << i;
        PassSize sizes[kPassTextureCount];
        // Uses a source width of 256 even for the rows where pw is 0, which is why entry 0 is
        // expected to be 256 in every row.
        shader_pass_texture_sizes(256, 224, 913, 701, sizes);
        std::vector<Call> calls;
        // The letterbox of a 256-wide picture in a 913 x 701 window, as in the
        // RectangleInsideTheDrawable table.
        PresentRect rect{56, 0, 801, 701};
        ASSERT_EQ(shader_recipe_run(recipe, rect, sizes, &u, record, &calls), 1);
        EXPECT_EQ(calls[0].pass, r.pass);
        EXPECT_EQ(calls[0].input, kTexSource);
        EXPECT_EQ(calls[0].output, kTexWindow);
        EXPECT_EQ(calls[0].x, 56);
        EXPECT_EQ(calls[0].w, 801);
        EXPECT_EQ(calls[0].u0, 256.0f);
        EXPECT_EQ(calls[0].u1, 224.0f);
    }
}

TEST(PresentRecipe, InputFilterPerPass) {
    ShaderUniforms u{};
    // Indexed by pass number with entry 4 at zero, so it must follow the order of the pass
    // constants. The loop runs to kShaderPassCount, so a new pass needs a value here or the read
    // goes past the end.
    const bool linear_nearest_mode[7] = {false, false, false, false, true, true, true};
    for (int p = 0; p < kShaderPassCount; ++p)
        EXPECT_EQ(shader_pass_input_linear(p, &u), linear_nearest_mode[p]) << p;
    // Entry 4 means different things to the two passes: a nonzero flat mode switches the flat pass
    // to linear input, while the reconstruct pass keeps nearest for the same numbers.
    for (float mode : {1.0f, 3.0f}) {
        u.u[4] = mode;
        EXPECT_TRUE(shader_pass_input_linear(kPassFlat, &u));
        EXPECT_FALSE(shader_pass_input_linear(kPassReconstruct, &u));
    }
}

TEST(PresentShaderText, EachPassProgramCallsItsEntry) {
    for (int p = 0; p < kShaderPassCount; ++p) {
        const char* text = shader_fragment_text_gl(p);
        ASSERT_NE(text, nullptr);
        // The entry table and the program texts are both indexed by pass, so this catches a text
        // paired with another pass's entry.
        std::string main_line = std::string("result = ") + kShaderPassEntry[p] + "();";
        EXPECT_NE(std::strstr(text, main_line.c_str()), nullptr) << p;
        // GLSL allows nothing but blanks and comments before #version, so the text is compared
        // from its first character; 17 is the length of the literal.
        EXPECT_EQ(std::strncmp(text, "#version 330 core", 17), 0);
    }
    // Pass numbers run from 0 to 6. Either side of that range gives null, not some default
    // program.
    EXPECT_EQ(shader_fragment_text_gl(7), nullptr);
    EXPECT_EQ(shader_fragment_text_gl(-1), nullptr);
    EXPECT_NE(std::strstr(shader_vertex_text_gl(), "final_pass"), nullptr);
}

}  // namespace
