// Calls through the generated label descriptors: a label whose variant is not
// written yet compiles to the interpreter fallback, so any routine builds and
// links before its callees exist.
#include "doubles.h"
#include "recomp_labels.h"

#include <gtest/gtest.h>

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
    static_assert(lbl::CODE_808020.addr == 0x808020);
    if (lbl::CODE_808020.v0 == nullptr) {
        EXPECT_EQ(kit_jsr<lbl::CODE_808020>(&g_cpu, 0x809000), 0);
        ASSERT_EQ(doubles_count("interp_call"), 1);
        EXPECT_EQ(g_doubles.log[0].a, 0x808020u);
        EXPECT_EQ(g_doubles.log[0].c, 2u);
    }
    EXPECT_STREQ(lbl::I_NMI.name, "I_NMI");
    EXPECT_EQ(lbl::I_NMI.addr, 0x00A968u);
    doubles_reset();
}
