/*
 * Checks the settings record, its field table and what is derived from it: clamping, name parsing,
 * environment overrides, CRT shader figures, uniform packing and the screen filter binding. Most
 * tests start from a fresh default record, change a few fields or environment variables, call one
 * function and compare the result with exact figures. The fixture wipes the override variables and
 * the environment cache around each test, since both are process-wide. The screen filter also
 * keeps global state, which its own test resets by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "util/env.h"
#include "present/screen_filter.h"
#include "settings/settings_model.h"

namespace {

// Names that clear() unsets. A variable a test sets, or that an override load may seed, belongs
// here; left out, its value would carry over into later tests of the same process.
const char* const kOverrideVariables[] = {
    "QVR1_DISPLAY", "QVR1_CRT_PRESET", "QVR1_UPSCALER", "QVR1_SCREEN", "QVR1_RECONSTRUCT_MODE",
    "QVR1_RECONSTRUCT_STRENGTH", "QVR1_RECONSTRUCT_SOFTNESS", "QVR1_RECONSTRUCT_SHADING",
    "QVR1_WS_PIXEL_BOUNDARIES", "QVR1_WS_LIVE_SCROLL", "QVR1_WS_SCROLL_REBASE", "QVR1_WS_WALL_ADJACENCY",
    "QVR1_WS_WALL_SEAMS",
};

// Clearing before a test drops values inherited from the caller's shell; clearing after it keeps
// the test's own values from reaching the next one.
struct SettingsModelTest : ::testing::Test {
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    // Unsets the variables first and resets the cache last, so that later reads start from the
    // emptied environment. It also discards seeded values, which lets a test call it midway to
    // imitate a new run.
    static void clear() {
        for (const char* name : kOverrideVariables) env_set(name, nullptr);
        env_cache_reset();
    }
    static HostSettings defaults() {
        HostSettings s;
        settings_defaults(&s);
        return s;
    }
};

TEST_F(SettingsModelTest, TableDescribesTheRecordInOrder) {
    // One default per table row, in row order. The array is sized by the field count, so too many
    // entries fail to compile, while a missing one becomes 0 and shows up only if that row's
    // default is not 0.
    const int32_t expected_defaults[kGraphicsFieldCount] = {0,  0, 0, 3, 100, 50, 60, 0, 55, 80, 1, 30,
                                                            40, 25, 50, 3, 0, 2, 3, 1, 100, 0, 0};
    const HostSettings s = defaults();
    for (int row = 0; row < kGraphicsFieldCount; ++row) {
        const GraphicsField& f = kGraphicsFieldTable[row];
        // Ties the table to the memory layout: row n sits at byte 4n, so row 20 is at byte 80.
        // Inserting or reordering a record member without the same change in the table fails here.
        EXPECT_EQ(f.offset, static_cast<size_t>(row) * 4) << f.key;
        EXPECT_EQ(settings_field_get(&s, row), expected_defaults[row]) << f.key;
        EXPECT_GE(f.page, 1);
        EXPECT_LE(f.page, 3);
        if (f.choices) {
            // Choices are one string separated by bars, so there is one more name than there are
            // bars: "a|b|c" has two bars and three names, and needs a range of 0 to 2.
            int names = 1;
            for (const char* c = f.choices; *c; ++c) names += *c == '|';
            EXPECT_EQ(f.minimum, 0) << f.key;
            EXPECT_EQ(names, f.maximum - f.minimum + 1) << f.key;
        }
    }
    EXPECT_STREQ(kGraphicsFieldTable[7].key, "crt.preset");
    EXPECT_STREQ(kGraphicsFieldTable[22].label, "Aquatic fixes (restart)");
    // A byte comparison works here because the record is a run of 4-byte fields. It also relies on
    // earlier tests leaving the global record alone; those in this fixture change local copies.
    EXPECT_EQ(std::memcmp(&s, &g_host_settings, sizeof s), 0) << "the process record starts at the defaults";

    HostSettings t = s;
    // Writes by row number and reads by member name, proving that row 20 really is the volume.
    settings_field_set(&t, 20, 42);
    EXPECT_EQ(t.volume, 42);
    settings_field_set(&t, kGraphicsFieldCount, 7);  // outside the table: nothing
    EXPECT_EQ(settings_field_get(&t, -1), 0);
}

TEST_F(SettingsModelTest, ClampKeepsEveryFieldInItsRange) {
    struct Case {
        int row;
        int32_t stored, expected;
    };
    // Rows 16, 19 and 22 are switches: a nonzero value becomes 1, even a negative one, where a
    // plain clamp would turn -1 into 0. The others go to the nearest limit, which need not start
    // at 0: row 15 runs from 1 to 4, so 0 becomes 1.
    const Case cases[] = {
        {16, -1, 1},  {16, 7, 1},     {19, -5, 1},  {22, 2, 1},   {22, 0, 0},   {15, 0, 1},
        {15, 9, 4},   {20, -5, 0},    {20, 101, 100}, {3, 9, 4},  {10, 7, 3},   {7, -2, 0},
        {14, 500, 100}, {21, 5, 4},   {17, 3, 2},   {18, -1, 0},
    };
    for (const Case& c : cases) {
        // A new record for each case leaves one field out of range at a time.
        HostSettings s = defaults();
        settings_field_set(&s, c.row, c.stored);
        settings_clamp(&s);
        EXPECT_EQ(settings_field_get(&s, c.row), c.expected) << kGraphicsFieldTable[c.row].key << " " << c.stored;
    }
}

TEST_F(SettingsModelTest, PresetsNamesAndParsing) {
    CrtSettings block;
    crt_preset_copy_default(&block);
    // The same eight numbers as rows 7 to 14 of the default table, with the preset index first.
    // The two must change together.
    const CrtSettings living{0, 55, 80, 1, 30, 40, 25, 50};
    EXPECT_EQ(std::memcmp(&block, &living, sizeof block), 0);
    ASSERT_TRUE(crt_preset_apply(&block, 1));
    const CrtSettings studio{1, 85, 95, 1, 40, 25, 15, 0};
    EXPECT_EQ(std::memcmp(&block, &studio, sizeof block), 0);
    ASSERT_TRUE(crt_preset_apply(&block, 2));
    const CrtSettings soft{2, 35, 50, 2, 20, 60, 40, 67};
    EXPECT_EQ(std::memcmp(&block, &soft, sizeof block), 0);
    // Index 3 is "custom", which has no stored values to apply, so it is refused just like 4 and
    // -1. A refusal must leave the block as the last good preset made it.
    for (int index : {3, 4, -1}) {
        EXPECT_FALSE(crt_preset_apply(&block, index));
        EXPECT_EQ(std::memcmp(&block, &soft, sizeof block), 0);
    }

    struct Parse {
        const char* text;
        bool ok;
        int index;
    };
    // A text matches by its exact lowercase name or by a single digit in range. "03" is refused
    // although its number would be valid.
    const Parse presets[] = {{"living-room", true, 0}, {"studio", true, 1}, {"soft", true, 2}, {"custom", true, 3},
                             {"3", true, 3},           {"4", false, 0},     {"03", false, 0},  {"Studio", false, 0},
                             {"", false, 0}};
    for (const Parse& p : presets) {
        // -7 is no valid index, so a parse that reports success without storing a result fails the
        // check below.
        int index = -7;
        EXPECT_EQ(crt_preset_parse(p.text, &index), p.ok) << p.text;
        if (p.ok) {
            EXPECT_EQ(index, p.index) << p.text;
        }
    }
    const Parse masks[] = {{"none", true, 0}, {"grille", true, 1}, {"grille-coarse", true, 2}, {"slot", true, 3},
                           {"2", true, 2},    {"coarse", false, 0}, {"10", false, 0}};
    for (const Parse& p : masks) {
        int index = -7;
        EXPECT_EQ(crt_mask_parse(p.text, &index), p.ok) << p.text;
        if (p.ok) {
            EXPECT_EQ(index, p.index) << p.text;
        }
    }
    // Indexes outside the range still give a usable name: "custom" for presets, "none" for masks
    // and "flat" for displays.
    EXPECT_STREQ(crt_preset_name(1), "studio");
    EXPECT_STREQ(crt_preset_name(9), "custom");
    EXPECT_STREQ(crt_mask_name(2), "grille-coarse");
    EXPECT_STREQ(crt_mask_name(-1), "none");
    EXPECT_STREQ(display_mode_name(1), "crt");
    EXPECT_STREQ(display_mode_name(2), "flat");

    // This parser writes straight into the record, so the index is checked on failure too: 5 is
    // the value put there beforehand, and a refused text must leave it.
    const Parse displays[] = {{"flat", true, 0}, {"0", true, 0}, {"crt", true, 1}, {"tube", true, 1},
                              {"1", true, 1},    {"2", false, 5}, {"CRT", false, 5}};
    for (const Parse& p : displays) {
        HostSettings s = defaults();
        s.display = 5;
        EXPECT_EQ(display_mode_parse(p.text, &s), p.ok) << p.text;
        EXPECT_EQ(s.display, p.index) << p.text;
    }
}

TEST_F(SettingsModelTest, EnvironmentOverrides) {
    struct Case {
        const char* name;
        const char* value;
        int row;
        int32_t expected;
    };
    // Names and numbers fail differently. An unknown name leaves the field at its default of 0.
    // Numbers are read leniently and then clamped: " 17x" gives 17, "9" gives 4 for a mode that
    // ends at 4, and "strong" reads as 0, replacing the default strength of 100.
    const Case cases[] = {
        {"QVR1_DISPLAY", "tube", 0, 1},
        {"QVR1_DISPLAY", "2", 0, 0},
        {"QVR1_UPSCALER", "sharp-bilinear", 1, 3},
        {"QVR1_UPSCALER", "lanczos", 1, 0},
        {"QVR1_SCREEN", "trinitron", 2, 3},
        {"QVR1_RECONSTRUCT_MODE", "9", 3, 4},
        {"QVR1_RECONSTRUCT_MODE", "-2", 3, 0},
        {"QVR1_RECONSTRUCT_STRENGTH", "strong", 4, 0},
        {"QVR1_RECONSTRUCT_SOFTNESS", " 17x", 5, 17},
        {"QVR1_RECONSTRUCT_SHADING", "+5", 6, 5},
    };
    for (const Case& c : cases) {
        // Without this, the variable set by the previous case would still apply to the next
        // record.
        clear();
        env_set(c.name, c.value);
        HostSettings s = defaults();
        settings_apply_env_overrides(&s);
        EXPECT_EQ(settings_field_get(&s, c.row), c.expected) << c.name << "=" << c.value;
    }

    clear();
    env_set("QVR1_CRT_PRESET", "studio");
    HostSettings s = defaults();
    settings_apply_env_overrides(&s);
    const CrtSettings studio{1, 85, 95, 1, 40, 25, 15, 0};
    // The whole block is replaced, including the preset index, not just the fields that differ.
    EXPECT_EQ(std::memcmp(&s.crt, &studio, sizeof studio), 0);

    clear();
    env_set("QVR1_CRT_PRESET", "custom");
    s = defaults();
    // A glow of 77 occurs in none of the presets, so copying any of them over the block would be
    // noticed.
    s.crt.glow = 77;
    s.crt.preset = 3;
    HostSettings before = s;
    settings_apply_env_overrides(&s);
    EXPECT_EQ(std::memcmp(&s.crt, &before.crt, sizeof s.crt), 0);
}

TEST_F(SettingsModelTest, AquaticFixesSeedTheWidescreenSwitchesOnce) {
    // Set by the user before the load, so the seeding must leave it at "0" while the four unset
    // switches become "1".
    env_set("QVR1_WS_LIVE_SCROLL", "0");
    HostSettings s = defaults();
    s.aquatic_fixes = 1;
    settings_apply_env_overrides(&s);
    EXPECT_STREQ(env_value("QVR1_WS_PIXEL_BOUNDARIES"), "1");
    EXPECT_STREQ(env_value("QVR1_WS_LIVE_SCROLL"), "0");
    EXPECT_STREQ(env_value("QVR1_WS_SCROLL_REBASE"), "1");
    EXPECT_STREQ(env_value("QVR1_WS_WALL_ADJACENCY"), "1");
    EXPECT_STREQ(env_value("QVR1_WS_WALL_SEAMS"), "1");
    // The seeds are this run's own: the process environment, which the
    // programs it starts inherit, keeps the user's value and none of them.
    EXPECT_STREQ(std::getenv("QVR1_WS_LIVE_SCROLL"), "0");
    for (const char* name : {"QVR1_WS_PIXEL_BOUNDARIES", "QVR1_WS_SCROLL_REBASE", "QVR1_WS_WALL_ADJACENCY",
                             "QVR1_WS_WALL_SEAMS"})
        EXPECT_EQ(std::getenv(name), nullptr) << name;

    // A later load never overwrites what an earlier one set.
    s.aquatic_fixes = 0;
    settings_apply_env_overrides(&s);
    EXPECT_STREQ(env_value("QVR1_WS_PIXEL_BOUNDARIES"), "1");

    // With the earlier seeds and the user's value gone, the load seeds again, this time from
    // aquatic_fixes 0. The "0" read for live scroll below is therefore a seed and no longer the
    // user's setting.
    clear();
    settings_apply_env_overrides(&s);
    EXPECT_STREQ(env_value("QVR1_WS_PIXEL_BOUNDARIES"), "0");
    EXPECT_STREQ(env_value("QVR1_WS_LIVE_SCROLL"), "0");
}

TEST_F(SettingsModelTest, FormulaHelpers) {
    EXPECT_FLOAT_EQ(smooth_step(5, 7, 4.9f), 0.0f);
    EXPECT_FLOAT_EQ(smooth_step(5, 7, 6.0f), 0.5f);
    EXPECT_FLOAT_EQ(smooth_step(5, 7, 7.0f), 1.0f);
    // A quarter of the way from 3 to 5: t = 0.25, and t * t * (3 - 2t) = 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(smooth_step(3, 5, 3.5f), 0.15625f);
    // Equal edges would divide by zero in the usual formula; the result is a hard step instead,
    // already 1 at the edge itself.
    EXPECT_FLOAT_EQ(smooth_step(4, 4, 4.0f), 1.0f);
    EXPECT_FLOAT_EQ(smooth_step(4, 4, 3.9f), 0.0f);
    EXPECT_FLOAT_EQ(crt_mask_pitch(1), 3.0f);
    EXPECT_FLOAT_EQ(crt_mask_pitch(3), 6.0f);
    EXPECT_FLOAT_EQ(crt_mask_pitch(0), 0.0f);
    EXPECT_NEAR(crt_mask_gain(3, 1.0f), 3.6f, 1e-4);
    EXPECT_NEAR(crt_mask_gain(1, 1.0f), 3.0f, 1e-4);
    EXPECT_NEAR(crt_mask_gain(2, 5.0f), 3.0f, 1e-4);  // strength clamped to 1
    // No mask, or a mask of strength 0, needs no brightness compensation, so the gain is exactly
    // 1.
    EXPECT_FLOAT_EQ(crt_mask_gain(0, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(crt_mask_gain(1, 0.0f), 1.0f);
}

TEST_F(SettingsModelTest, CrtDerivationFigures) {
    CrtSettings block;
    crt_preset_copy_default(&block);
    block.mask = 3;
    block.mask_strength = 100;
    CrtShaderParams p;
    // 1792 / 256 = 7: full mask strength, slot mask gain 3.6.
    ASSERT_TRUE(crt_shader_params_derive(&block, 1792, 1120, 256, 224, &p));
    EXPECT_FLOAT_EQ(p.scale_x, 7.0f);
    EXPECT_FLOAT_EQ(p.scale_y, 5.0f);
    EXPECT_EQ(p.mask_kind, 3);
    EXPECT_FLOAT_EQ(p.mask_pitch, 6.0f);
    EXPECT_FLOAT_EQ(p.mask_strength, 1.0f);
    EXPECT_NEAR(p.mask_gain, 3.6f, 1e-4);
    EXPECT_FLOAT_EQ(p.beam_fade, 1.0f);
    // Scanlines run from 0.5 at 0 down to 0.18 at 100; the default of 55 gives 0.5 - 0.32 * 0.55 =
    // 0.324.
    EXPECT_FLOAT_EQ(p.sigma_dark, 0.5f + (0.18f - 0.5f) * 0.55f);
    EXPECT_FLOAT_EQ(p.sigma_bright, 0.5f);
    EXPECT_FLOAT_EQ(p.sigma_h, 0.6f + (0.25f - 0.6f) * 0.8f);
    EXPECT_FLOAT_EQ(p.knee, 0.9f);
    EXPECT_FLOAT_EQ(p.glow, 0.08f);
    EXPECT_FLOAT_EQ(p.halo, 0.05f);
    EXPECT_FLOAT_EQ(p.curvature_x, 0.015f);
    EXPECT_FLOAT_EQ(p.curvature_y, 0.009f);

    block.mask = 1;
    // 2048 / 256 = 8 keeps the mask at full strength while 672 / 224 = 3 turns the beam off,
    // showing that the two fades follow separate axes.
    ASSERT_TRUE(crt_shader_params_derive(&block, 2048, 672, 256, 224, &p));
    EXPECT_NEAR(p.mask_gain, 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(p.beam_fade, 0.0f);  // 3x vertical: the beam has not faded in yet

    // Below a horizontal scale of 5 the mask is off, whatever its strength.
    ASSERT_TRUE(crt_shader_params_derive(&block, 1279, 1120, 256, 224, &p));
    EXPECT_EQ(p.mask_kind, 0);
    EXPECT_FLOAT_EQ(p.mask_pitch, 0.0f);
    EXPECT_FLOAT_EQ(p.mask_strength, 0.0f);
    EXPECT_FLOAT_EQ(p.mask_gain, 1.0f);

    // Curvature 0: no corner rounding or vignette; 1: both.
    block.curvature = 0;
    ASSERT_TRUE(crt_shader_params_derive(&block, 1792, 1120, 256, 224, &p));
    EXPECT_FLOAT_EQ(p.corner_radius, 0.0f);
    EXPECT_FLOAT_EQ(p.vignette, 0.0f);
    block.curvature = 1;
    ASSERT_TRUE(crt_shader_params_derive(&block, 1792, 1120, 256, 224, &p));
    EXPECT_FLOAT_EQ(p.corner_radius, 0.015f);
    EXPECT_FLOAT_EQ(p.vignette, 0.03f);

    // Out-of-range values are clamped before deriving.
    block.scanlines = 400;
    ASSERT_TRUE(crt_shader_params_derive(&block, 1792, 1120, 256, 224, &p));
    EXPECT_FLOAT_EQ(p.sigma_dark, 0.18f);

    // Each row spoils one of the four sizes. Zero and negative sizes are refused, as the scales
    // are quotients of them.
    const int sizes[][4] = {{0, 1120, 256, 224}, {1792, 0, 256, 224}, {1792, 1120, 0, 224}, {1792, 1120, 256, -1}};
    for (const auto& z : sizes) EXPECT_FALSE(crt_shader_params_derive(&block, z[0], z[1], z[2], z[3], &p));
}

TEST_F(SettingsModelTest, UniformPackingFlatAndCrtPaths) {
    HostSettings s = defaults();
    s.upscaler = 3;
    s.reconstruct_mode = 1;
    s.strength = 40;
    ShaderUniforms u;
    // The result tells which path was packed: false for flat, true for CRT. Slots 0 to 3 hold the
    // sizes, 4 the mode, 5 to 7 percentages as fractions (40 becomes 0.4), and 8 to 26 the CRT
    // figures, which are zero on the flat path.
    EXPECT_FALSE(shader_uniforms_pack(&s, 256, 224, 1280, 960, &u));
    EXPECT_FLOAT_EQ(u.u[0], 256.0f);
    EXPECT_FLOAT_EQ(u.u[1], 224.0f);
    EXPECT_FLOAT_EQ(u.u[2], 1280.0f);
    EXPECT_FLOAT_EQ(u.u[3], 960.0f);
    EXPECT_FLOAT_EQ(u.u[4], 3.0f);  // the upscaler replaces the mode on the flat path
    EXPECT_FLOAT_EQ(u.u[5], 0.4f);
    EXPECT_FLOAT_EQ(u.u[6], 0.5f);
    EXPECT_FLOAT_EQ(u.u[7], 0.6f);
    for (int i = 8; i < 27; ++i) EXPECT_EQ(u.u[i], 0.0f) << i;
    s.upscaler = 2;
    shader_uniforms_pack(&s, 256, 224, 1280, 960, &u);
    EXPECT_FLOAT_EQ(u.u[4], 1.0f);  // the reconstruction pass keeps its mode

    struct Mask {
        int kind;
        float code;
    };
    // The shader's mask code is not the setting's number: kinds 1 and 2 share code 1, and kind 3
    // becomes code 2.
    for (const Mask m : {Mask{0, 0.0f}, Mask{1, 1.0f}, Mask{2, 1.0f}, Mask{3, 2.0f}}) {
        s.display = 1;
        s.crt.mask = m.kind;
        s.crt.mask_strength = 100;
        ASSERT_TRUE(shader_uniforms_pack(&s, 256, 224, 1792, 1120, &u));
        CrtShaderParams p;
        crt_shader_params_derive(&s.crt, 1792, 1120, 256, 224, &p);
        EXPECT_FLOAT_EQ(u.u[4], 1.0f);
        EXPECT_FLOAT_EQ(u.u[20], m.code) << m.kind;
        // Entry i belongs to slot i + 8. The literal zeros are slots 12, 13, 25 and 26, which must
        // stay 0 on this path as well.
        const float expected[] = {p.sigma_h, p.sigma_dark, p.sigma_bright, p.beam_fade, 0, 0, p.glow, p.halo,
                                  p.curvature_x, p.curvature_y, p.corner_radius, p.vignette, m.code, p.mask_pitch,
                                  p.mask_strength, p.mask_gain, p.knee, 0, 0};
        for (int i = 8; i < 27; ++i) EXPECT_FLOAT_EQ(u.u[i], expected[i - 8]) << i;
    }

    // A size of 0 falls back to the flat path even with the CRT display.
    EXPECT_FALSE(shader_uniforms_pack(&s, 256, 224, 0, 960, &u));
    EXPECT_FLOAT_EQ(u.u[4], 1.0f);  // upscaler 2 keeps reconstruct_mode 1
    // The loop above left CRT figures in these slots, so this also proves that the flat path
    // clears them rather than leaving them as they were.
    for (int i = 8; i < 27; ++i) EXPECT_EQ(u.u[i], 0.0f) << i;
}

TEST_F(SettingsModelTest, ScreenFilterBinding) {
    screen_filter_globals_reset();
    EXPECT_EQ(g_screen_filter_binding.kind, 0);
    ScreenFilterBinding b{0};
    uint32_t src[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00808080};
    uint32_t dst[4] = {};
    // Kind 0 hands back the source pointer itself, with no copy into dst; callers must present the
    // returned pointer rather than assume dst was filled.
    EXPECT_EQ(screen_filter_run(&b, src, dst, 4), src);

    // A refused kind leaves the existing binding in place.
    EXPECT_FALSE(screen_filter_bind(&b, 4));
    EXPECT_FALSE(screen_filter_bind(&b, -1));
    EXPECT_EQ(b.kind, 0);

    ASSERT_TRUE(screen_filter_bind(&b, 1));
    EXPECT_EQ(b.kind, 1);
    EXPECT_EQ(screen_filter_run(&b, src, dst, 4), dst);
    uint32_t expected[4];
    // Uses the filter that the bind above made active, so it has to run before the globals are
    // reset.
    screen_filter_apply(src, expected, 4);
    EXPECT_EQ(std::memcmp(dst, expected, sizeof dst), 0);
    // A bound filter needs somewhere to write; without a destination the result is null, not the
    // unfiltered source.
    EXPECT_EQ(screen_filter_run(&b, src, nullptr, 4), nullptr);

    // A filter that is no longer active: nothing to present but the source.
    screen_filter_globals_reset();
    EXPECT_EQ(screen_filter_run(&b, src, dst, 4), nullptr);
    // Binding kind 0 recovers from the null result, as passing the source through needs no active
    // filter.
    ASSERT_TRUE(screen_filter_bind(&b, 0));
    EXPECT_EQ(screen_filter_run(&b, src, dst, 4), src);
}

} // namespace
