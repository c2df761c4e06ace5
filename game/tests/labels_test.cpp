// Calls through the generated label descriptors: a label whose variant is not
// written yet reaches a generated definition that runs it in the
// interpreter, so any routine builds and links before its callees exist.
#include "doubles.h"
#include "util/env.h"
#include "interp/interp_bridge.h"
#include "snes/cart/cart.h"
#include "diag/tier2_journal.h"
#include "recomp_labels.h"
#include "game_table.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GameLabels, CallToAnUnwrittenVariantRunsInTheInterpreter) {
    std::vector<uint8_t> wram(0x20000);
    doubles_reset();
    recomp_stack_reset();
    scheduler_reset();
    cpu_state_init(&g_cpu, wram.data());
    g_cpu.flag_e = g_cpu.flag_m = g_cpu.flag_x = 0;
    g_cpu.s = 0x01F0;
    g_cpu.pb = 0x80;
    // The dispatch-miss journal goes to a folder of the test's own, removed
    // at its end whatever the outcome.
    const ScratchFolder scratch("qvr1_tier2_game_test_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    env_set("KESTRUN_TIER2_JOURNAL", (scratch.path + "/journal.jsonl").c_str());
    interp_bridge_reset();
    tier2_reset();
    // A LoROM cartridge with an RTS at $80:81C9 for the interpreter to run.
    std::vector<uint8_t> rom(0x8000, 0);
    rom[0x01C9] = 0x60;
    CartState* cart = doubles_make_cart(kMapLorom, rom.data(), static_cast<uint32_t>(rom.size()), 0);
    doubles_bus_configure(nullptr, cart);
    static_assert(lbl::CODE_8081C9.addr == 0x8081C9);
    // The label's descriptor names a variant whether it is written or not;
    // while it is not, the generated definition hands the call to the
    // interpreter.
    ASSERT_NE(lbl::CODE_8081C9.v0, nullptr);
    bool written = false;
    for (uint32_t i = 0; i < g_recomp_game_table_count; ++i)
        if (g_recomp_game_table[i].address == 0x8081C9) written = g_recomp_game_table[i].variants[0] != nullptr;
    if (!written) {
        EXPECT_EQ(kit_jsr<lbl::CODE_8081C9>(&g_cpu, 0x809000), 0);
        ASSERT_EQ(interp_bounce_count(), 1u);
        ASSERT_EQ(tier2_record_count(), 1);
        EXPECT_EQ(tier2_record(0)->site, 0x009000u);
        EXPECT_EQ(tier2_record(0)->target, 0x0081C9u);
        EXPECT_EQ(tier2_record(0)->clean_hits, 1u);
        EXPECT_EQ(g_cpu.s, 0x01F0); // the interpreted RTS pulled the JSR's return address
    }
    EXPECT_STREQ(lbl::I_NMI.name, "I_NMI");
    EXPECT_EQ(lbl::I_NMI.addr, 0x00A968u);
    bus_reset();
    doubles_reset();
    tier2_reset();
}
