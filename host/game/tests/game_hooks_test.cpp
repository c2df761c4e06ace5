#include "game_fixture.h"

#include "util/env.h"
#include "game_hooks.h"
#include "host_calls.h"
#include "interp/interp65816.h"
#include "interp/interp_hooks.h"
#include "margin_proxy.h"
#include "prefetch_guard.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "util/runtime_util.h"
#include "interp/scheduler.h"
#include "ws_geometry.h"

#include <vector>

#include <cstdlib>

namespace {

// Reset code: optionally native mode, S = $01FF, NMITIMEN = nmitimen, then a
// loop counting in $0010. The NMI routine counts in $0012 and keeps its
// entry S in $0020.
std::vector<uint8_t> counting_image(bool native, uint8_t nmitimen) {
    std::vector<uint8_t> reset = {
        native ? uint8_t{0x18} : uint8_t{0xEA}, // CLC / NOP
        native ? uint8_t{0xFB} : uint8_t{0xEA}, // XCE / NOP
        0xC2, 0x30,                             // REP #$30
        0xA2, 0xFF, 0x01,                       // LDX #$01FF
        0x9A,                                   // TXS
        0xE2, 0x20,                             // SEP #$20
        0xA9, nmitimen,                         // LDA #nmitimen
        0x8D, 0x00, 0x42,                       // STA $4200
        0xC2, 0x20,                             // REP #$20
        0xE6, 0x10,                             // $8011: INC $10
        0x80, 0xFC,                             // BRA $8011
    };
    std::vector<uint8_t> nmi = {
        0xE6, 0x12, // INC $12
        0xBA,       // TSX
        0x86, 0x20, // STX $20
        0x40,       // RTI
    };
    return game_test_image({{0x8000, reset}, {0xA968, nmi}});
}

uint16_t wram16(uint32_t at) { return static_cast<uint16_t>(runtime_wram()[at] | runtime_wram()[at + 1] << 8); }

TEST(GameHooksTable, FieldsAndNames) {
    const GameHooks* h = game_hooks_get();
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->name, "qvr1");
    EXPECT_STREQ(h->state_slot_prefix, "qvr1s");
    EXPECT_EQ(h->after_rom_load, &game_init_hook);
    EXPECT_EQ(h->frame_entry, &game_frame_hook);
    EXPECT_NE(h->post_frame, nullptr);
    EXPECT_NE(h->snapshot_save, nullptr);
    EXPECT_NE(h->snapshot_load, nullptr);
    EXPECT_NE(h->after_state_load, nullptr);
    for (uint8_t b : h->reserved) EXPECT_EQ(b, 0);
}

TEST(GameMusicCueTest, TheCueAndPlayWordsComeFromTheGamesWram) {
    std::vector<uint8_t> wram(0x20000, 0);
    wram[0x0521] = 0x1B;
    wram[0x0522] = 0x00;
    wram[0x051D] = 0x01;
    wram[0x051E] = 0x80;
    const GameMusicCue c = game_music_cue(wram.data());
    EXPECT_EQ(c.cue, 0x001B);
    EXPECT_EQ(c.play, 0x8001);
}

// The activation windows' margin and width follow the wide picture: margin
// 43 with view offset 0 gives 75 and 406, view offset +10 gives 65, margin 26
// gives 58 and 372; widescreen off, the values passed.
TEST(GameHooksValues, ActivationWindowValuesFollowTheWidePicture) {
    ws_geometry_reset();
    EXPECT_EQ(ws_screen_x_adjust_value(nullptr, 32), 32);
    EXPECT_EQ(ws_screen_x_adjust_right_value(nullptr, 320), 320);
    ws_set_widescreen(true);
    ws_set_scene_wide(true);
    EXPECT_EQ(ws_screen_x_adjust_value(nullptr, 32), 75);
    EXPECT_EQ(ws_screen_x_adjust_right_value(nullptr, 320), 406);
    ws_set_view_offset(10);
    EXPECT_EQ(ws_screen_x_adjust_value(nullptr, 32), 65);
    ws_set_aspect(1);
    ws_set_scene_wide(true);
    EXPECT_EQ(ws_screen_x_adjust_value(nullptr, 32), 58);
    EXPECT_EQ(ws_screen_x_adjust_right_value(nullptr, 320), 372);
    ws_geometry_reset();
}

struct GameFrameHookTest : GameHostTest {};

TEST_F(GameFrameHookTest, LoadingInstallsTheRoutinesHostHooksThePreOpcodeHooksAndThePeaSwitch) {
    EXPECT_FALSE(interp_pea_c2ae_clears_y());
    EXPECT_EQ(kit_host_hook_get(host_call::margin_proxies_inject), nullptr);
    EXPECT_EQ(interp_diag_options().wlog_target, 0u) << "the runtime knows no game address";
    boot(counting_image(true, 0));
    EXPECT_TRUE(interp_pea_c2ae_clears_y());
    EXPECT_EQ(interp_diag_options().wlog_target, 0xBB8CB5u);
    // The sprite pass of the translated screens reaches the margin proxies.
    EXPECT_EQ(kit_host_hook_get(host_call::margin_proxies_inject), &margin_proxies_inject);
    EXPECT_EQ(kit_host_hook_get(host_call::margin_proxies_restore), &margin_proxies_restore);
    EXPECT_EQ(kit_host_hook_get(host_call::stream_column_select), &ws_column_select_hook);
    EXPECT_EQ(kit_host_hook_get(host_call::obj_size_bit), &ws_obj_size_bit_hook);
    EXPECT_EQ(kit_host_value_get(host_call::stream_shift_begin), &ws_shift_begin_value);
    EXPECT_EQ(kit_host_value_get(host_call::stream_shift_end), &ws_shift_end_value);
    EXPECT_EQ(kit_host_value_get(host_call::stream_shift_active), &ws_shift_active_value);
    EXPECT_EQ(kit_host_value_get(host_call::stream_wide_spawn_fixup), &ws_wide_spawn_fixup_value);
    EXPECT_EQ(kit_host_value_get(host_call::stream_backstep), &ws_backstep_value);
    EXPECT_EQ(kit_host_value_get(host_call::stream_column_count), &ws_column_count_value);
    EXPECT_EQ(kit_host_value_get(host_call::screen_x_adjust), &ws_screen_x_adjust_value);
    EXPECT_EQ(kit_host_value_get(host_call::screen_x_adjust_right), &ws_screen_x_adjust_right_value);
    EXPECT_EQ(kit_host_value_get(host_call::x_to_wide), &ws_x_to_wide_value);
    EXPECT_EQ(kit_host_value_get(host_call::x_right_edge), &ws_x_right_edge_value);
    EXPECT_EQ(kit_host_value_get(host_call::prefetch_begin), &prefetch_begin_value);
    EXPECT_EQ(kit_host_hook_get(host_call::prefetch_end), &prefetch_transaction_end);
    EXPECT_EQ(kit_host_value_get(host_call::x_rebase), &ws_x_rebase_value);
    EXPECT_EQ(kit_host_combine_get(host_call::ws_oam_high_merge), &ws_oam_high_merge_combine);
    EXPECT_EQ(kit_host_combine_get(host_call::ws_oam_high_merge2), &ws_oam_high_merge2_combine);
    // Without the wide view every window value is the console's.
    EXPECT_EQ(ws_screen_x_adjust_value(nullptr, 32), 32);
    EXPECT_EQ(ws_screen_x_adjust_right_value(nullptr, 320), 320);
    EXPECT_EQ(ws_x_to_wide_value(nullptr, 0x30), 0x30);
    EXPECT_EQ(ws_x_right_edge_value(nullptr, 0x160), 0x160);
    EXPECT_EQ(prefetch_begin_value(nullptr, 0), 0);
    const struct {
        uint32_t address;
        InterpPreOpcodeHook hook;
    } expected[] = {
        {0x809EC4, ws_backstep_preop_hook},
        {0x809ED6, ws_column_count_preop_hook},
        {0x80C56E, ws_backstep_preop_hook},
        {0x80C57D, ws_column_count_preop_hook},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(interp_hook_find(e.address), e.hook) << std::hex << e.address;
        EXPECT_EQ(interp_hook_find(e.address & 0x7FFFFF), e.hook) << "bank mirror " << std::hex << e.address;
    }
    EXPECT_EQ(interp_hook_find(0x809EC5), nullptr);
}

TEST_F(GameFrameHookTest, FramesEnterNmiAndResumeWithAFourByteFrameInBothModes) {
    for (bool native : {true, false}) {
        SCOPED_TRACE(native ? "native" : "emulation");
        boot(counting_image(native, 0x80));
        game_frame_hook();
        EXPECT_EQ(wram16(0x12), 0) << "the first frame starts at the reset entry";
        uint16_t count = runtime_wram()[0x10];
        for (int frame = 1; frame <= 4; ++frame) {
            game_frame_hook();
            EXPECT_EQ(runtime_wram()[0x12], frame) << "one NMI per frame";
            EXPECT_EQ(runtime_wram()[0x20], 0xFB) << "entry S: four bytes below $01FF";
            EXPECT_EQ(g_cpu.s, 0x01FF) << "the RTI pulled what the frame pushed";
            // The pushed frame: bank, high, low, P from $01FF down.
            EXPECT_EQ(runtime_wram()[0x1FF], 0x00);
            EXPECT_EQ(runtime_wram()[0x1FE], 0x80);
            const uint8_t low = runtime_wram()[0x1FD];
            EXPECT_TRUE(low == 0x11 || low == 0x13) << int(low);
            EXPECT_NE(runtime_wram()[0x10], count) << "the main loop resumed";
            count = runtime_wram()[0x10];
            const uint32_t pc = game_resume_pc();
            EXPECT_TRUE(pc == 0x008011 || pc == 0x008013) << std::hex << pc;
            EXPECT_EQ(game_is_running(), 1u);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(GameFrameHookTest, WithNmiDisabledTheFrameResumesWithoutPushing) {
    boot(counting_image(true, 0x00));
    for (int frame = 0; frame < 3; ++frame) {
        game_frame_hook();
        EXPECT_EQ(wram16(0x12), 0);
        EXPECT_EQ(g_cpu.s, 0x01FF);
        EXPECT_EQ(runtime_wram()[0x1FD], 0) << "nothing was pushed";
    }
}

TEST_F(GameFrameHookTest, DeadlinesAdvanceByWholeFramesAndCatchUp) {
    // CLC, XCE, then WAI in a loop: every run goes idle at once.
    boot(game_test_image({{0x8000, {0x18, 0xFB, 0xCB, 0x80, 0xFD}}}));
    ASSERT_EQ(g_cpu.master_clock, 0u);
    EXPECT_EQ(game_frame_hook(), 2 * kGameFrameClocks);
    EXPECT_EQ(g_cpu.master_clock, kGameFrameClocks) << "the idle frame's clock reaches its deadline";
    EXPECT_EQ(game_frame_state()->deadline, 2 * kGameFrameClocks);
    EXPECT_EQ(game_frame_hook(), 3 * kGameFrameClocks);
    EXPECT_EQ(g_cpu.master_clock, 2 * kGameFrameClocks);

    // The clock ran past several deadlines (a long run or a state load).
    g_cpu.master_clock = 4 * kGameFrameClocks + 5;
    EXPECT_EQ(game_frame_hook(), 6 * kGameFrameClocks);
    EXPECT_EQ(g_cpu.master_clock, 5 * kGameFrameClocks);
    EXPECT_EQ(game_resume_pc() & 0xFFFF, 0x8003u);
}

TEST_F(GameFrameHookTest, ADeadlineFarFromTheClockLastsOneFrame) {
    // A state file can carry any deadline: one far ahead of the clock must
    // not make a frame run that long, and one far behind catches up at once.
    boot(game_test_image({{0x8000, {0x18, 0xFB, 0xCB, 0x80, 0xFD}}}));
    game_frame_hook();
    const uint64_t start = g_cpu.master_clock;
    game_frame_state()->deadline = start + 64000 * kGameFrameClocks;
    EXPECT_EQ(game_frame_hook(), start + 2 * kGameFrameClocks);
    EXPECT_EQ(g_cpu.master_clock, start + kGameFrameClocks);

    // Behind: whole frames in the old deadline's phase.
    const uint64_t now = g_cpu.master_clock;
    game_frame_state()->deadline = 5;
    const uint64_t next = 5 + ((now - 5) / kGameFrameClocks + 1) * kGameFrameClocks;
    EXPECT_EQ(game_frame_hook(), next + kGameFrameClocks);
    EXPECT_GE(g_cpu.master_clock, next);
}

TEST_F(GameFrameHookTest, AFrameCutOffByTheWatchdogKeepsResumeAddressAndDeadline) {
    boot(counting_image(true, 0x00));
    game_frame_hook();
    const uint32_t resume = game_resume_pc();
    const uint64_t deadline = game_frame_state()->deadline;
    lle_abort_frame();
    EXPECT_EQ(game_frame_hook(), deadline);
    EXPECT_EQ(game_resume_pc(), resume);
    EXPECT_EQ(game_frame_state()->deadline, deadline);
    scheduler_reset();
    // The next frame runs on and its deadline moves past the clock.
    const uint64_t next = game_frame_hook();
    EXPECT_GT(next, g_cpu.master_clock);
    EXPECT_EQ(next % kGameFrameClocks, 0u);
}

TEST_F(GameFrameHookTest, StreamingCodeRunsThroughTheHookedInstructions) {
    // At the hooked addresses: SBC #$0100 and LDA #$0020. The stock stream
    // extension keeps the game's own values.
    const std::vector<uint8_t> reset = {
        0x18, 0xFB, 0xC2, 0x30,   // CLC, XCE, REP #$30
        0xA9, 0x00, 0x05,         // LDA #$0500
        0x38,                     // SEC
        0x4C, 0xC4, 0x9E,         // JMP $9EC4
    };
    const std::vector<uint8_t> stream = {
        0xE9, 0x00, 0x01,         // $9EC4: SBC #$0100
        0x8D, 0x30, 0x00,         // STA $0030
        0x4C, 0xD6, 0x9E,         // JMP $9ED6
    };
    const std::vector<uint8_t> count = {
        0xA9, 0x20, 0x00,         // $9ED6: LDA #$0020
        0x8D, 0x32, 0x00,         // STA $0032
        0xCB, 0x80, 0xFD,         // WAI, BRA
    };
    boot(game_test_image({{0x8000, reset}, {0x9EC4, stream}, {0x9ED6, count}}));
    game_frame_hook();
    EXPECT_EQ(wram16(0x30), 0x0400);
    EXPECT_EQ(wram16(0x32), 0x0020);

    // Called directly, the hooks change nothing while widening is off.
    RecompCpu cpu = g_cpu;
    cpu.a = 0x1234;
    EXPECT_EQ(ws_backstep_preop_hook(&cpu, 0x80C56E), 0);
    EXPECT_EQ(ws_column_count_preop_hook(&cpu, 0x80C57D), 0);
    EXPECT_EQ(cpu.a, 0x1234);
    EXPECT_EQ(g_interp_hooks.redirect, 0);
}

TEST_F(GameFrameHookTest, StreamingCodeTakesTheWidenedValuesWhenWideningIsAllowed) {
    // Both level-view set-ups in the interpreter: SBC #$0100 and LDA #$0020
    // at $9EC4/$9ED6, SBC #$0108 and LDA #$0021 at $C56E/$C57D.
    const std::vector<uint8_t> reset = {
        0x18, 0xFB, 0xC2, 0x30,   // CLC, XCE, REP #$30
        0xA9, 0x00, 0x05,         // LDA #$0500
        0x38,                     // SEC
        0x4C, 0xC4, 0x9E,         // JMP $9EC4
    };
    const std::vector<uint8_t> first = {
        0xE9, 0x00, 0x01,         // $9EC4: SBC #$0100
        0x8D, 0x40, 0x00,         // STA $0040
        0x4C, 0xD6, 0x9E,         // JMP $9ED6
    };
    const std::vector<uint8_t> first_count = {
        0xA9, 0x20, 0x00,         // $9ED6: LDA #$0020
        0x8D, 0x42, 0x00,         // STA $0042
        0xA9, 0x00, 0x06,         // LDA #$0600
        0x38,                     // SEC
        0x4C, 0x6E, 0xC5,         // JMP $C56E
    };
    const std::vector<uint8_t> second = {
        0xE9, 0x08, 0x01,         // $C56E: SBC #$0108
        0x8D, 0x44, 0x00,         // STA $0044
        0x4C, 0x7D, 0xC5,         // JMP $C57D
    };
    const std::vector<uint8_t> second_count = {
        0xA9, 0x21, 0x00,         // $C57D: LDA #$0021
        0x8D, 0x46, 0x00,         // STA $0046
        0xCB, 0x80, 0xFD,         // WAI, BRA
    };
    boot(game_test_image({{0x8000, reset}, {0x9EC4, first}, {0x9ED6, first_count}, {0xC56E, second},
                          {0xC57D, second_count}}));
    ws_set_widescreen(true);
    env_set("QVR1_ENABLE_EXPERIMENTAL_CARTRIDGE_WIDENING", "1");
    game_frame_hook();
    env_set("QVR1_ENABLE_EXPERIMENTAL_CARTRIDGE_WIDENING", nullptr);
    EXPECT_EQ(wram16(0x40), 0x0500 - 368);
    EXPECT_EQ(wram16(0x42), 46);
    EXPECT_EQ(wram16(0x44), 0x0600 - 376);
    EXPECT_EQ(wram16(0x46), 47);
}

// The cartridge enables NMI and the H/V timer IRQ ($4200 = $B1) with an IRQ
// handler that only returns, and counts in its main loop with interrupts on.
TEST_F(GameFrameHookTest, APendingTimerIrqDoesNotCutFramesShort) {
    size_t length = 0;
    uint8_t* cart = read_whole_file(QVR1_HOST_IRQ_CART, &length);
    ASSERT_NE(cart, nullptr);
    ASSERT_EQ(length, 0x8000u);
    std::vector<uint8_t> rom(cart, cart + length);
    std::free(cart);
    ASSERT_EQ(rom[0x7FB0], 0xB1);

    auto loop_counts = [&](uint8_t nmitimen) {
        rom[0x7FB0] = nmitimen;
        boot(rom);
        std::vector<uint32_t> counts;
        game_frame_hook();
        for (int frame = 1; frame <= 4; ++frame) {
            const uint16_t before = wram16(0x10);
            game_frame_hook();
            counts.push_back(static_cast<uint16_t>(wram16(0x10) - before));
            EXPECT_EQ(wram16(0x12), frame) << "NMI once per frame";
            EXPECT_EQ(g_cpu.s, 0x01FF);
        }
        TearDown();
        SetUp();
        return counts;
    };
    const std::vector<uint32_t> plain = loop_counts(0x81);
    const std::vector<uint32_t> timer = loop_counts(0xB1);
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_GT(plain[i], 1000u);
        EXPECT_GE(timer[i] * 10, plain[i] * 9) << "frame " << i + 1;
    }
}

} // namespace
