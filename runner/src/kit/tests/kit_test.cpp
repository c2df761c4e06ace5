// Synthetic translated routines written with the kit: every return rule, tail
// calls, non-local returns, yields, clock charges, WAI, RTI, void aliases,
// routines described only by effect and the native nesting cap.
#include "interp/tests/bridge_fixture.h"
#include "core_fixture.h"

#include "kit_runtime.h"

namespace {

struct Marks {
    int leaf_runs;
    int after_call; // set by code after a call returned normally
    int landing_runs;
    uint32_t effect_leaf_expected;
    uint8_t pb_inside;
};
Marks g_marks;

int Leaf_M0X0(RecompCpu* cpu);
int Caller_M0X0(RecompCpu* cpu);
int PullOwn_M0X0(RecompCpu* cpu);
int Caller2_M0X0(RecompCpu* cpu);
int PullTwo_M0X0(RecompCpu* cpu);
int Caller3_M0X0(RecompCpu* cpu);
int Grand_M0X0(RecompCpu* cpu);
int Jumper_M0X0(RecompCpu* cpu);
int Target_M0X0(RecompCpu* cpu);
int Rewriter_M0X0(RecompCpu* cpu);
int RwJumper_M0X0(RecompCpu* cpu);
int RwReturner_M0X0(RecompCpu* cpu);
int Landing_M0X0(RecompCpu* cpu);
int PushTwoRts_M0X0(RecompCpu* cpu);
int PushOneRtl_M0X0(RecompCpu* cpu);
int Inner_M0X0(RecompCpu* cpu);
int Mid_M0X0(RecompCpu* cpu);
int Outer_M0X0(RecompCpu* cpu);
int JumpToNoBody_M0X0(RecompCpu* cpu);
int Dispatcher_M0X0(RecompCpu* cpu);
int SelfJump_M0X0(RecompCpu* cpu);
int Waiter_M0X0(RecompCpu* cpu);
int Irq_M0X0(RecompCpu* cpu);
int LongLeaf_M0X0(RecompCpu* cpu);
int JslCaller_M0X0(RecompCpu* cpu);
int Effect_M0X0(RecompCpu* cpu);
int EffectLeaf_M0X0(RecompCpu* cpu);
int Leaky_M0X0(RecompCpu* cpu);
int CrossAnchor_M0X0(RecompCpu* cpu);

KIT_LABEL(Leaf, 0x809000, Leaf_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Caller, 0x808000, Caller_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(PullOwn, 0x809100, PullOwn_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Caller2, 0x808100, Caller2_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(PullTwo, 0x809200, PullTwo_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Caller3, 0x808300, Caller3_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Grand, 0x808200, Grand_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Jumper, 0x808400, Jumper_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Target, 0x808500, Target_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Rewriter, 0x808600, Rewriter_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(RwJumper, 0x808610, RwJumper_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(RwReturner, 0x808620, RwReturner_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(PushTwoRts, 0x808700, PushTwoRts_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(PushOneRtl, 0x808800, PushOneRtl_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Inner, 0x809300, Inner_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Mid, 0x808900, Mid_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Outer, 0x808A00, Outer_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(NoBody, 0x80C000, nullptr, nullptr, nullptr, nullptr);
KIT_LABEL(JumpToNoBody, 0x808B00, JumpToNoBody_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Dispatcher, 0x808C00, Dispatcher_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(SelfJump, 0x808D00, SelfJump_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Waiter, 0x808E00, Waiter_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Irq, 0x00A990, Irq_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(LongLeaf, 0xB88000, LongLeaf_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(JslCaller, 0x808F00, JslCaller_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Effect, 0x80D000, Effect_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(EffectLeaf, 0x809400, EffectLeaf_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Leaky, 0x809500, Leaky_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(CrossAnchor, 0x809600, CrossAnchor_M0X0, nullptr, nullptr, nullptr);

// Records what its entry left on the bus and the return address it expects.
struct EntryProbe {
    uint8_t open_bus;
    uint32_t bus_address;
    uint32_t expected;
};
EntryProbe g_probe;
int Probe_M0X0(RecompCpu* cpu);
KIT_LABEL(Probe, 0xB89700, Probe_M0X0, nullptr, nullptr, nullptr);
int Probe_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Probe_M0X0", 0xB89700);
    g_probe = EntryProbe{cpu->open_bus, g_bus_address, kf_.expected};
    KIT_BLOCK(0xB89700, 4);
    if (cpu->entry_kind == kKindJsl) KIT_RTL(0xB89700);
    KIT_RTS(0xB89700);
}

int Leaf_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Leaf_M0X0", 0x809000);
    KIT_BLOCK(0x809000, 10);
    g_marks.leaf_runs++;
    KIT_RTS(0x809005);
}

int Caller_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Caller_M0X0", 0x808000);
    KIT_BLOCK(0x808000, 6);
    KIT_JSR(Leaf, 0x808003);
    KIT_BLOCK(0x808006, 2);
    g_marks.after_call++;
    KIT_RTS(0x808008);
}

// Pulls its own return address, so its RTS returns on behalf of its caller.
int PullOwn_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("PullOwn_M0X0", 0x809100);
    KIT_BLOCK(0x809100, 9);
    kit_pull8(cpu);
    kit_pull8(cpu);
    KIT_RTS(0x809102);
}

int Caller2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Caller2_M0X0", 0x808100);
    KIT_BLOCK(0x808100, 6);
    KIT_JSR(PullOwn, 0x808100);
    KIT_BLOCK(0x808103, 2);
    g_marks.after_call++;
    KIT_RTS(0x808103);
}

// Pulls two return addresses: returns on behalf of its caller's caller.
int PullTwo_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("PullTwo_M0X0", 0x809200);
    KIT_BLOCK(0x809200, 14);
    for (int i = 0; i < 4; ++i) kit_pull8(cpu);
    KIT_RTS(0x809204);
}

int Caller3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Caller3_M0X0", 0x808300);
    KIT_BLOCK(0x808300, 6);
    KIT_JSR(PullTwo, 0x808300);
    g_marks.after_call++;
    KIT_RTS(0x808303);
}

int Grand_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Grand_M0X0", 0x808200);
    KIT_BLOCK(0x808200, 6);
    KIT_JSR(Caller3, 0x808200);
    g_marks.after_call += 10;
    KIT_RTS(0x808203);
}

// Pushes a byte and jumps; the target pulls it and returns with RTS.
int Jumper_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Jumper_M0X0", 0x808400);
    KIT_BLOCK(0x808400, 6);
    kit_push8(cpu, 0x55);
    KIT_JMP(Target, 0x808402);
}

int Target_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Target_M0X0", 0x808500);
    KIT_BLOCK(0x808500, 6);
    kit_pull8(cpu);
    g_marks.after_call = kf_.entry_s;
    KIT_RTS(0x808501);
}

// Rewrites its return address on the stack to the address held in WRAM $0000.
int Rewriter_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Rewriter_M0X0", 0x808600);
    KIT_BLOCK(0x808600, 10);
    uint16_t to = static_cast<uint16_t>(bus_read16(cpu, 0x7E, 0x0000) - 1);
    bus_write16(cpu, 0, static_cast<uint16_t>(kf_.entry_s + 1), to);
    KIT_RTS(0x808608);
}

// Rewrites its return address as Rewriter does, then jumps to RwReturner,
// whose RTS meets the rewritten address.
int RwJumper_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("RwJumper_M0X0", 0x808610);
    KIT_BLOCK(0x808610, 10);
    uint16_t to = static_cast<uint16_t>(bus_read16(cpu, 0x7E, 0x0000) - 1);
    bus_write16(cpu, 0, static_cast<uint16_t>(kf_.entry_s + 1), to);
    KIT_JMP(RwReturner, 0x808618);
}

int RwReturner_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("RwReturner_M0X0", 0x808620);
    KIT_BLOCK(0x808620, 6);
    KIT_RTS(0x808620);
}

// Callers whose callee's return goes on in the interpreter: RwCaller calls
// Rewriter, NbCaller calls code without a body ($80:C000); each marks WRAM $12
// when the call returns to it, and its grand caller marks $14. Their bytes
// (the test's) let the interpreter run the same program alone.
int RwCaller_M0X0(RecompCpu* cpu);
int NbCaller_M0X0(RecompCpu* cpu);
int RwGrand_M0X0(RecompCpu* cpu);
int NbGrand_M0X0(RecompCpu* cpu);
KIT_LABEL(RwCaller, 0x808640, RwCaller_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(NbCaller, 0x808660, NbCaller_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(RwGrand, 0x808680, RwGrand_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(NbGrand, 0x8086A0, NbGrand_M0X0, nullptr, nullptr, nullptr);

void mark(RecompCpu* cpu, uint16_t dp) {
    bus_write8(cpu, 0, dp, static_cast<uint8_t>(bus_read8(cpu, 0, dp) + 1));
}

int RwCaller_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("RwCaller_M0X0", 0x808640);
    KIT_BLOCK(0x808640, 6);
    KIT_JSR(Rewriter, 0x808640);
    KIT_BLOCK(0x808643, 13);
    mark(cpu, 0x12);
    KIT_RTS(0x808645);
}

int NbCaller_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("NbCaller_M0X0", 0x808660);
    KIT_BLOCK(0x808660, 6);
    KIT_JSR(NoBody, 0x808660);
    KIT_BLOCK(0x808663, 13);
    mark(cpu, 0x12);
    KIT_RTS(0x808665);
}

int RwGrand_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("RwGrand_M0X0", 0x808680);
    KIT_BLOCK(0x808680, 6);
    KIT_JSR(RwCaller, 0x808680);
    KIT_BLOCK(0x808683, 13);
    mark(cpu, 0x14);
    KIT_RTS(0x808685);
}

int NbGrand_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("NbGrand_M0X0", 0x8086A0);
    KIT_BLOCK(0x8086A0, 6);
    KIT_JSR(NbCaller, 0x8086A0);
    KIT_BLOCK(0x8086A3, 13);
    mark(cpu, 0x14);
    KIT_RTS(0x8086A5);
}

int Landing_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Landing_M0X0", 0x80B000);
    KIT_BLOCK(0x80B000, 2);
    g_marks.landing_runs++;
    g_marks.pb_inside = cpu->pb;
    KIT_WAI(0x80B001); // ends the routine (0 outside the scheduler)
}

// Pushes a return address of its own (WRAM $0000 - 1) and returns to it.
int PushTwoRts_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("PushTwoRts_M0X0", 0x808700);
    KIT_BLOCK(0x808700, 8);
    uint16_t to = static_cast<uint16_t>(bus_read16(cpu, 0x7E, 0x0000) - 1);
    kit_push8(cpu, static_cast<uint8_t>(to >> 8));
    kit_push8(cpu, static_cast<uint8_t>(to));
    KIT_RTS(0x808704);
}

// Pushes one byte and returns with RTL: S ends above the entry S.
int PushOneRtl_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("PushOneRtl_M0X0", 0x808800);
    KIT_BLOCK(0x808800, 8);
    kit_push8(cpu, 0x12);
    KIT_RTL(0x808801);
}

int Inner_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Inner_M0X0", 0x809300);
    KIT_BLOCK(0x809300, 20);
    KIT_BLOCK(0x809310, 20);
    g_marks.leaf_runs++;
    KIT_RTS(0x809312);
}

int Mid_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Mid_M0X0", 0x808900);
    KIT_BLOCK(0x808900, 6);
    KIT_JSR(Inner, 0x808900);
    g_marks.after_call++;
    KIT_RTS(0x808903);
}

int Outer_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Outer_M0X0", 0x808A00);
    KIT_BLOCK(0x808A00, 6);
    KIT_JSL(Mid, 0x808A00);
    g_marks.after_call++;
    KIT_RTS(0x808A04);
}

int JumpToNoBody_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("JumpToNoBody_M0X0", 0x808B00);
    KIT_BLOCK(0x808B00, 3);
    KIT_JMP(NoBody, 0x808B00);
}

// JMP (abs,X) over known targets; anything else goes to the interpreter.
int Dispatcher_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Dispatcher_M0X0", 0x808C00);
    KIT_BLOCK(0x808C00, 9);
    switch (cpu->x) {
    case 0: KIT_JMP(Target, 0x808C03);
    default: KIT_JMP_OTHER(0x80E000 + cpu->x, 0x808C03);
    }
}

int SelfJump_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("SelfJump_M0X0", 0x808D00);
    KIT_BLOCK(0x808D00, 3);
    KIT_JMP(SelfJump, 0x808D00);
}

int Waiter_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Waiter_M0X0", 0x808E00);
    KIT_BLOCK(0x808E00, 3);
    KIT_WAI(0x808E01);
}

int Irq_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Irq_M0X0", 0x00A990);
    KIT_BLOCK(0x00A990, 7);
    KIT_RTI();
}

int LongLeaf_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("LongLeaf_M0X0", 0xB88000);
    KIT_BLOCK(0xB88000, 4);
    g_marks.pb_inside = cpu->pb;
    KIT_RTL(0xB88000);
}

int JslCaller_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("JslCaller_M0X0", 0x808F00);
    KIT_BLOCK(0x808F00, 8);
    KIT_JSL(LongLeaf, 0x808F00);
    g_marks.after_call++;
    KIT_RTS(0x808F04);
}

int EffectLeaf_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("EffectLeaf_M0X0", 0x809400);
    KIT_BLOCK(0x809400, 4);
    g_marks.effect_leaf_expected = kf_.expected;
    KIT_RTS(0x809402);
}

KIT_EFFECT_BODY(effect_body) {
    kit_charge(cpu, kf_.entry_addr, 40);
    KIT_EFFECT_JSR(EffectLeaf);
    g_marks.after_call++;
    KIT_RTS(kf_.entry_addr);
}

int Effect_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "Effect_M0X0", 0x80D000, effect_body); }

int Leaky_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Leaky_M0X0", 0x809500);
    KIT_BLOCK(0x809500, 2);
    recomp_stack_pop();
    return 1;
}

// Called from a bridge run (anchor at its frame): returns past its own
// frame into the interpreted caller's caller.
int CrossAnchor_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CrossAnchor_M0X0", 0x809600);
    KIT_BLOCK(0x809600, 2);
    kit_pull8(cpu);
    kit_pull8(cpu);
    KIT_RTS(0x809602);
}

int Spinner_M0X0(RecompCpu* cpu);
int SelfCall_M0X0(RecompCpu* cpu);
KIT_LABEL(Spinner, 0x809700, Spinner_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(SelfCall, 0x809800, SelfCall_M0X0, nullptr, nullptr, nullptr);

// A loop that never ends by itself (BRA to its own block).
int Spinner_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Spinner_M0X0", 0x809700);
    for (;;) KIT_BLOCK(0x809700, 3);
}

// Calls itself with JSR until the nesting cap sends the call to the interpreter.
int SelfCall_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("SelfCall_M0X0", 0x809800);
    KIT_BLOCK(0x809800, 6);
    KIT_JSR(SelfCall, 0x809800);
    KIT_RTS(0x809803);
}

int Tables_M0X0(RecompCpu* cpu);
int EntryYielder_M0X0(RecompCpu* cpu);
int Polling_M0X0(RecompCpu* cpu);
KIT_LABEL(Tables, 0x808C80, Tables_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(EntryYielder, 0x809880, EntryYielder_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Polling, 0x80D100, Polling_M0X0, nullptr, nullptr, nullptr);

// JSR ($E100,X), then JMP ($E200,X).
int Tables_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Tables_M0X0", 0x808C80);
    KIT_BLOCK(0x808C80, 8);
    KIT_JSR_TABLE(0x808C80, 0xE100, Leaf, Caller);
    KIT_BLOCK(0x808C83, 6);
    g_marks.after_call++;
    KIT_JMP_TABLE(0x808C83, 0xE200, Leaf);
}

int EntryYielder_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("EntryYielder_M0X0", 0x809880);
    KIT_YIELD_AT_ENTRY_IF_SCHEDULED();
    KIT_BLOCK(0x809880, 2);
    g_marks.leaf_runs++;
    KIT_RTS(0x809880);
}

// An effect body polling for ever, one block at its own address per pass;
// the fifth pass raises the frame abort.
KIT_EFFECT_BODY(polling_body) {
    for (;;) {
        KIT_BLOCK(kf_.entry_addr, 6);
        if (++g_marks.landing_runs == 5) lle_abort_frame();
    }
}

int Polling_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "Polling_M0X0", 0x80D100, polling_body); }

int g_host_hook_calls;
RecompCpu* g_host_hook_cpu;

// Host calls of this test's own, at made-up sites.
KitHostHook g_test_hook{0x80E000};
KitHostHook g_test_other_hook{0x80E004};
KitHostValue g_test_value{0x80E008};
KitHostCombine g_test_combine{0x80E00C};

int Landing_entry(RecompCpu* cpu) { return Landing_M0X0(cpu); }

const RecompTableEntry kKitTable[] = {
    {0x80B000, 0, {Landing_entry, nullptr, nullptr, nullptr}, 0},
    {0x80C000, 0, {nullptr, nullptr, nullptr, nullptr}, 0},
};

class KitTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        kit_reset();
        g_marks = Marks{};
        g_cpu.pb = 0x80;
        recomp_table_install(kKitTable, 2);
        bridge_test_isolate();
        cart = bridge_test_cart();
    }
    void TearDown() override {
        bridge_test_cleanup();
        CoreTest::TearDown();
    }
    CartState* cart = nullptr;
    // Code at a LoROM address, run by the interpreter bridge.
    void code(uint32_t addr24, std::initializer_list<uint8_t> bytes) { bridge_test_put(cart, addr24, bytes); }
    // A scheduler run that called into translated code (anchor level 1).
    void under_scheduler(uint64_t deadline) {
        lle_activity_enter();
        lle_set_anchor(1, 0);
        lle_set_deadline(deadline);
    }
    void set_return_target(uint16_t addr) { bus_write16(cpu(), 0x7E, 0x0000, addr); }
};

// The cycle helper reproduces the stated block totals.
static_assert(kit_cycles(kW16, kW16, {0x8D, 0x98, 0x8D, 0xA9, 0x8D, 0x8D, 0x9C, 0xA9, 0xA2, 0x9D, 0xA2, 0x9D,
                                      0x20}) == 57); // $80:9E36
static_assert(kit_cycles(kW16, kW16, {0x84, 0x5A, 0xB9, 0x48, 0xA9, 0x99, 0x99, 0xA9, 0x8D, 0x20}) ==
              46); // $80:9E5B
static_assert(kit_cycles(kW16, kW16, {0x68, 0xA4, 0x99, 0xAD, 0x8D, 0xAD, 0x8D, 0xAD, 0x8D, 0x9C, 0x7A,
                                      0x20}) == 61); // $80:9E74
static_assert(kit_op_cycles(kW8, kW8, 0xA9) == 2 && kit_op_cycles(kW16, kW8, 0xA9) == 3);
static_assert(kit_op_cycles(kW16, kW16, 0xEE) == 8 && kit_op_cycles(kW8, kW16, 0xEE) == 6); // INC abs
static_assert(kit_op_cycles(kW16, kW8, 0xA2) == 2 && kit_op_cycles(kW8, kW16, 0xA2) == 3);  // LDX # by X
static_assert(kit_op_cycles(kW16, kW16, 0x9D) == 6); // STA abs,X: no indexed-store cycle

} // namespace

TEST_F(KitTest, OrdinaryJsrAndRts) {
    EXPECT_EQ(kit_jsr<Caller>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.leaf_runs, 1);
    EXPECT_EQ(g_marks.after_call, 1);
    EXPECT_EQ(g_cpu.s, 0x01F0); // the return pulled the test's own JSR return address
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_STREQ(recomp_current_function_name(), "(none)");
    EXPECT_EQ(g_cpu.cycles, 18u);
    EXPECT_TRUE(g_doubles.log.empty());
}

TEST_F(KitTest, JslAndRtlKeepTheProgramBank) {
    EXPECT_EQ(kit_jsr<JslCaller>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.pb_inside, 0xB8);
    EXPECT_EQ(g_cpu.pb, 0x80);
    EXPECT_EQ(g_marks.after_call, 1);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(wram[0x01EE], 0x80); // JSL pushed the caller's bank
}

TEST_F(KitTest, NonLocalReturnsByOneAndTwoFrames) {
    EXPECT_EQ(kit_jsr<Caller2>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.after_call, 0); // the caller did not run on
    EXPECT_EQ(g_cpu.s, 0x01F0);       // as if the caller had returned
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_EQ(kit_jsr<Grand>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.after_call, 0);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    // Seen from inside: the callee's result is the unwind count.
    g_cpu.s = 0x01F0;
    kit_push8(cpu(), 0x80);
    kit_push8(cpu(), 0x02);                   // grandparent's frame
    recomp_stack_push("G");
    recomp_stack_set_entry_s(0x01EE);
    kit_push8(cpu(), 0x80);
    kit_push8(cpu(), 0x05);
    recomp_stack_push("C");
    recomp_stack_set_entry_s(0x01EC);
    EXPECT_EQ(kit_jsr<PullTwo>(cpu(), 0x809000), 2);
}

TEST_F(KitTest, TailCallReturnsAgainstTheJumpersFrame) {
    EXPECT_EQ(kit_jsr<Jumper>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.after_call, 0x01EE); // the target's frame is the jumper's
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_TRUE(g_doubles.log.empty());
    EXPECT_EQ(recomp_take_pending_entry(nullptr, nullptr), 0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitTest, RewrittenReturnAddresses) {
    // The return address rewritten on the stack, met by the rewriter's own
    // RTS or by the RTS of the routine it then jumps to (the target takes
    // over the jumper's frame and what it expects).
    struct Case {
        const char* what;
        int (*routine)(RecompCpu*, uint32_t);
        uint32_t rts_site;
    } cases[] = {
        {"its own return", kit_jsr<Rewriter>, 0x008608},
        {"the return of the routine it jumps to", kit_jsr<RwJumper>, 0x008620},
    };
    code(0x80A000, {0xE6, 0x10, 0x60});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram[0x10] = 0;
        g_marks.landing_runs = 0;
        const uint64_t bounces = interp_bounce_count();
        // Rule 1: the rewritten address has no body: the interpreter
        // continues there (INC $10, RTS). Its RTS returns past the run on
        // behalf of the test's own caller, which has no frame here: one frame
        // further up.
        g_cpu.s = 0x01F0;
        set_return_target(0xA000);
        EXPECT_EQ(c.routine(cpu(), 0x80F000), 1);
        EXPECT_EQ(wram[0x10], 1);
        const Tier2Record* rec = bridge_test_record(c.rts_site, 0x00A000, kTier2IndirectDispatch);
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->clean_hits, 1u);
        EXPECT_EQ(interp_bounce_count(), bounces + 1);
        // Rule 7: it has a body: the dispatch table runs it as a jump.
        g_cpu.s = 0x01F0;
        set_return_target(0xB000);
        EXPECT_EQ(c.routine(cpu(), 0x80F000), 0);
        EXPECT_EQ(g_marks.landing_runs, 1);
        EXPECT_EQ(g_marks.pb_inside, 0x80);
        EXPECT_EQ(interp_bounce_count(), bounces + 1);
        EXPECT_EQ(recomp_stack_true_depth(), 0);
    }
}

TEST_F(KitTest, InterpretedReturnsForOuterFramesEndThoseFrames) {
    // The callee's return goes on in the interpreter, at a rewritten return
    // address without a body (rule 1) or as a call to code without a body;
    // that code returns for the caller, or for the grand caller as well. The
    // frames it returned for do not go on after their calls: the translated
    // run ends as the interpreter's run of the same bytes does.
    code(0x808600, {0xAF, 0x00, 0x00, 0x7E, 0x3A, 0x83, 0x01, 0x60}); // LDA $7E0000, DEC A, STA $01,S, RTS
    code(0x808640, {0x20, 0x00, 0x86, 0xE6, 0x12, 0x60});             // JSR $8600, INC $12, RTS
    code(0x808660, {0x20, 0x00, 0xC0, 0xE6, 0x12, 0x60});             // JSR $C000, INC $12, RTS
    code(0x808680, {0x20, 0x40, 0x86, 0xE6, 0x14, 0x60});             // JSR $8640, INC $14, RTS
    code(0x8086A0, {0x20, 0x60, 0x86, 0xE6, 0x14, 0x60});             // JSR $8660, INC $14, RTS
    struct Case {
        const char* what;
        int (*translated)(RecompCpu*, uint32_t);
        uint32_t grand, at;
        std::vector<uint8_t> bytes;
        uint8_t grand_went_on;
    } cases[] = {
        {"rewritten, returns for the caller", kit_jsr<RwGrand>, 0x808680, 0x80A000, {0xE6, 0x10, 0x60}, 1},
        {"rewritten, returns for the grand caller", kit_jsr<RwGrand>, 0x808680, 0x80A000, {0xE6, 0x10, 0x68, 0x60}, 0},
        {"called, returns for the caller", kit_jsr<NbGrand>, 0x8086A0, 0x80C000, {0xE6, 0x10, 0x68, 0x60}, 1},
        {"called, returns for the grand caller", kit_jsr<NbGrand>, 0x8086A0, 0x80C000,
         {0xE6, 0x10, 0x68, 0x68, 0x60}, 0},
    };
    struct End {
        int result;
        uint16_t s;
        uint8_t m10, m12, m14;
    };
    auto start = [&]() {
        std::fill(wram.begin(), wram.begin() + 0x200, 0);
        recomp_stack_reset();
        g_cpu.s = 0x01F0;
        set_return_target(0xA000);
    };
    auto end = [&](int result) { return End{result, g_cpu.s, wram[0x10], wram[0x12], wram[0x14]}; };
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.bytes.size(); ++i) code(c.at + static_cast<uint32_t>(i), {c.bytes[i]});
        // The interpreter alone, called by the test's JSR at $80:F000.
        start();
        kit_push8(cpu(), 0xF0);
        kit_push8(cpu(), 0x02);
        uint32_t back = 0;
        End alone = end(interp_call(cpu(), c.grand, 0x80F000, 2, &back));
        EXPECT_EQ(back, 0x80F003u) << c.what;
        EXPECT_EQ(alone.m14, c.grand_went_on) << c.what;
        start();
        End run = end(c.translated(cpu(), 0x80F000));
        EXPECT_EQ(run.result, alone.result) << c.what;
        EXPECT_EQ(run.s, alone.s) << c.what;
        EXPECT_EQ(run.m10, alone.m10) << c.what;
        EXPECT_EQ(run.m12, alone.m12) << c.what;
        EXPECT_EQ(run.m14, alone.m14) << c.what;
        EXPECT_EQ(recomp_stack_true_depth(), 0) << c.what;
    }
}

TEST_F(KitTest, ReturnsBelowAndAboveTheEntryS) {
    // Rule 6: S0 below the entry S, S back at the entry S, no body at the
    // target. The target spins (BRA to itself), so the run bails and the
    // goto leaves S as the return would have: entry S + 2.
    code(0x80A123, {0x80, 0xFE});
    set_return_target(0xA123);
    testing::internal::CaptureStderr();
    EXPECT_EQ(kit_jsr<PushTwoRts>(cpu(), 0x80F000), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[interp_cap] entry=$80A123"), std::string::npos);
    EXPECT_EQ(g_cpu.s, 0x01EE + 2);
    const Tier2Record* rec = bridge_test_record(0x008704, 0x00A123, kTier2IndirectDispatch);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->bail_hits, 1u);
    // Same with a body: through the dispatch table (rule 7).
    g_cpu.s = 0x01F0;
    set_return_target(0xB000);
    EXPECT_EQ(kit_jsr<PushTwoRts>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.landing_runs, 1);
    // Rule 5: S0 below the entry S and S ends above it: the interpreter
    // continues at the address the RTL pulled ($F0:0213 from the bytes on
    // the stack), here zero bytes that never return, so the run bails and S
    // goes back to where the RTL left it.
    g_cpu.s = 0x01F0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(kit_jsr<PushOneRtl>(cpu(), 0x80F000), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(bridge_test_record(0x008801, 0xF00213, kTier2IndirectDispatch), nullptr);
    EXPECT_EQ(g_cpu.s, 0x01F0);
}

TEST_F(KitTest, ReturnCrossingTheAnchorYields) {
    g_sched.activity = 1;
    g_sched.bridge_running = 1;
    g_sched.bridge_exit_s = 0x01F0;
    lle_set_anchor(1, 0);
    kit_push8(cpu(), 0x80);
    kit_push8(cpu(), 0x41); // interpreted caller's caller returns to $80:8042
    EXPECT_EQ(kit_jsr<CrossAnchor>(cpu(), 0x80F000), kRecompYield);
    EXPECT_EQ(g_sched.yield_flag, 1);
    EXPECT_EQ(g_sched.yield_pc, 0x808042u);
}

// A block names its own bank; code that runs from the ROM's mirror (entered
// through bank $00) resumes there, so the interpreter keeps the CPU's PB.
TEST_F(KitTest, YieldResumesInTheMirrorBankTheCodeRunsIn) {
    const struct {
        uint8_t pb;
        uint32_t pc24, resume;
    } cases[] = {
        {0x00, 0x80DC94, 0x00DC94}, // the mirror of a bank-$80 block
        {0x80, 0x80DC94, 0x80DC94}, // its own bank
        {0x01, 0x80DC94, 0x80DC94}, // another bank altogether: the block's
        {0x00, 0x801234, 0x801234}, // below $8000 no ROM is mirrored
        {0x40, 0xC08000, 0x408000},
        {0x7E, 0xFE8000, 0xFE8000}, // WRAM's banks mirror nothing
    };
    for (const auto& c : cases) {
        g_cpu.pb = c.pb;
        EXPECT_EQ(lle_yield(cpu(), c.pc24), kRecompYield);
        EXPECT_EQ(g_sched.yield_pc, c.resume) << std::hex << "PB $" << int(c.pb) << " block $" << c.pc24;
    }
}

TEST_F(KitTest, YieldShrinksByOnePerFrameAndSkipsTheBlocksCycles) {
    under_scheduler(200); // passed inside Inner's first block (clock 96 to 256)
    g_cpu.cycles = 0;
    int r = kit_jsr<Outer>(cpu(), 0x80F000);
    EXPECT_EQ(r, kRecompYield - 2);
    EXPECT_EQ(g_sched.yield_flag, 1);
    EXPECT_EQ(g_sched.yield_pc, 0x809310u);
    EXPECT_EQ(g_sched.yield_level, 1);
    EXPECT_EQ(g_cpu.cycles, 6u + 6 + 20); // the second block of Inner was not counted
    EXPECT_EQ(g_marks.leaf_runs, 0);
    EXPECT_EQ(g_marks.after_call, 0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    // Without an anchor (called from the host, not from a bridge run) nothing yields.
    g_sched.yield_flag = 0;
    lle_set_anchor(0, -1);
    g_cpu.s = 0x01F0;
    EXPECT_EQ(kit_jsr<Outer>(cpu(), 0x80F000), 0);
}

TEST_F(KitTest, FrameAbortUnwindsEveryFrame) {
    lle_abort_frame();
    int r = kit_jsr<Outer>(cpu(), 0x80F000);
    EXPECT_GT(r, 0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_EQ(g_marks.after_call, 0);
    EXPECT_EQ(g_sched.yield_pc, 0x808A00u); // the entry of the first routine
}

TEST_F(KitTest, ClockChargesFastAndSlowRom) {
    struct Case {
        uint32_t block;
        uint32_t cycles;
        uint8_t fastrom;
        uint64_t clocks;
    } cases[] = {{0x809E5B, 46, 1, 276}, {0x809E5B, 46, 0, 368}, {0x00A968, 9, 1, 72}, {0x00A968, 9, 0, 72}};
    for (const Case& c : cases) {
        g_io.fastrom = c.fastrom;
        g_cpu.master_clock = 1000;
        ASSERT_TRUE(kit_block(cpu(), c.block, c.cycles));
        EXPECT_EQ(g_cpu.master_clock, 1000 + c.clocks);
        EXPECT_EQ(g_cpu.prev_master_clock, 1000u);
    }
    // The FastROM flag (the system bus keeps bit 0 of $420D there) switches
    // the rate for the next block.
    g_io.fastrom = 1;
    EXPECT_EQ(kit_clock_factor(0x808000), 6u);
    g_io.fastrom = 0;
    EXPECT_EQ(kit_clock_factor(0x808000), 8u);
    // Conditional cycles: page crossing of LDA $0E89,Y, direct page with D low byte.
    g_cpu.cycles = 0;
    kit_charge_page_cross(cpu(), 0x809E5B, 0x0E89, 118);
    EXPECT_EQ(g_cpu.cycles, 0u);
    kit_charge_page_cross(cpu(), 0x809E5B, 0x0E89, 119);
    EXPECT_EQ(g_cpu.cycles, 1u);
    kit_charge_page_cross(cpu(), 0x809E5B, 0x0E89, 65399);
    EXPECT_EQ(g_cpu.cycles, 1u);
    g_cpu.d = 0x0100;
    kit_charge_dp(cpu(), 0x809E5B);
    EXPECT_EQ(g_cpu.cycles, 1u);
    g_cpu.d = 0x0101;
    kit_charge_dp(cpu(), 0x809E5B);
    kit_charge_branch(cpu(), 0x809E5B);
    EXPECT_EQ(g_cpu.cycles, 3u);
}

TEST_F(KitTest, TailJumpFallbackLeavesNoPendingEntry) {
    // The target never returns: the bridge bails and the abandoned handler's
    // repair reports the jumper's entry S and frame kind, and restores S.
    code(0x80C000, {0x80, 0xFE});
    testing::internal::CaptureStderr();
    EXPECT_EQ(kit_jsr<JumpToNoBody>(cpu(), 0x80F000), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[unresolved-abandon] first hit site=$808B00 frame=0 entry_s=$01EE hrv=2"), std::string::npos);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_NE(bridge_test_record(0x008B00, 0x00C000, kTier2IndirectDispatch), nullptr);
    EXPECT_EQ(recomp_take_pending_entry(nullptr, nullptr), 0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitTest, KnownTargetIndirectJump) {
    code(0x80E004, {0xE6, 0x14, 0x60}); // INC $14, RTS
    code(0x808500, {0xE6, 0x16, 0x60}); // INC $16, RTS
    g_cpu.x = 0;
    kit_push8(cpu(), 0x00); // balanced for Target's pull
    EXPECT_EQ(kit_jsr<Dispatcher>(cpu(), 0x80F000), 0);
    EXPECT_EQ(interp_bounce_count(), 0u);
    g_cpu.s = 0x01F0;
    g_cpu.x = 4;
    EXPECT_EQ(kit_jsr<Dispatcher>(cpu(), 0x80F000), 0);
    EXPECT_EQ(wram[0x14], 1);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_NE(bridge_test_record(0x008C03, 0x00E004, kTier2IndirectDispatch), nullptr);
    // A target with no variant for the widths goes to the interpreter too.
    g_cpu.x = 0;
    g_cpu.flag_m = 1;
    kit_push8(cpu(), 0x80);
    kit_push8(cpu(), 0x00);
    g_cpu.entry_kind = 2;
    EXPECT_EQ(Dispatcher_M0X0(cpu()), 0);
    EXPECT_EQ(wram[0x16], 1);
    const Tier2Record* rec = bridge_test_record(0x008C03, 0x008500, kTier2IndirectDispatch);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->flag_index, 2); // M1X0
    EXPECT_EQ(interp_bounce_count(), 2u);
}

TEST_F(KitTest, TableCallsAndJumpsCallTheListedLabelsAndInterpretAnyOtherWord) {
    code(0x80E100, {0x00, 0x90, 0x10, 0xE0}); // $9000 (Leaf), $E010
    code(0x80E200, {0x00, 0x90, 0x20, 0xE0}); // $9000 (Leaf), $E020
    code(0x80E010, {0xE6, 0x14, 0x60});       // INC $14, RTS
    code(0x80E020, {0xE6, 0x16, 0x60});       // INC $16, RTS
    // Words of listed labels: both transfers are native.
    g_cpu.x = 0;
    EXPECT_EQ(kit_jsr<Tables>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.leaf_runs, 2);
    EXPECT_EQ(g_marks.after_call, 1);
    EXPECT_EQ(interp_bounce_count(), 0u);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    // Other words: the interpreter runs the code they point at.
    g_cpu.x = 2;
    EXPECT_EQ(kit_jsr<Tables>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.leaf_runs, 2);
    EXPECT_EQ(g_marks.after_call, 2);
    EXPECT_EQ(wram[0x14], 1);
    EXPECT_EQ(wram[0x16], 1);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(g_cpu.pb, 0x80);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitTest, ProgramBankWordWrapsWithinTheBank) {
    code(0x80FFFF, {0x34});
    wram[0x0000] = 0x12; // $80:0000 is low WRAM
    EXPECT_EQ(kit_rd16_pb(cpu(), 0xFFFF), 0x1234);
    code(0x80E100, {0xCD, 0xAB});
    EXPECT_EQ(kit_rd16_pb(cpu(), 0xE100), 0xABCD);
}

TEST_F(KitTest, YieldAtEntryOnlyUnderTheScheduler) {
    EXPECT_EQ(kit_jsr<EntryYielder>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.leaf_runs, 1);
    under_scheduler(UINT64_MAX); // no deadline near
    EXPECT_EQ(kit_jsr<EntryYielder>(cpu(), 0x80F000), kRecompYield);
    EXPECT_EQ(g_sched.yield_pc, 0x809880u);
    EXPECT_EQ(g_marks.leaf_runs, 1);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitTest, AFrameAbortEndsALoopInsideAnEffectBody) {
    under_scheduler(1); // the deadline has passed, but the barrier holds it off
    g_cpu.master_clock = 0;
    EXPECT_EQ(kit_jsr<Polling>(cpu(), 0x80F000), kRecompYield);
    EXPECT_EQ(g_marks.landing_runs, 5);
    EXPECT_EQ(g_sched.barrier, 0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    lle_abort_clear();
}

TEST_F(KitTest, HostHooksCallTheFunctionBehindTheirOwnCallOnly) {
    g_host_hook_calls = 0;
    EXPECT_EQ(g_test_hook.site, 0x80E000u);
    kit_host_hook(cpu(), g_test_hook); // none: nothing happens
    kit_host_hook_set(g_test_hook, [](RecompCpu* c) {
        ++g_host_hook_calls;
        g_host_hook_cpu = c;
    });
    EXPECT_NE(kit_host_hook_get(g_test_hook), nullptr);
    kit_host_hook(cpu(), g_test_hook);
    kit_host_hook(cpu(), g_test_other_hook); // another call: not this function
    EXPECT_EQ(g_host_hook_calls, 1);
    EXPECT_EQ(g_host_hook_cpu, cpu());
    kit_host_hook_set(g_test_hook, nullptr);
    kit_host_hook(cpu(), g_test_hook);
    EXPECT_EQ(g_host_hook_calls, 1);
}

// Without a function a value call answers the value passed and a combine
// the routine's own result; with one, the host's answer from the operands.
TEST_F(KitTest, HostValuesAndCombinesGiveTheStockAnswerUntilTheHostFillsThem) {
    EXPECT_EQ(kit_host_value(cpu(), g_test_value, 0x0120), 0x0120);
    EXPECT_FALSE(kit_host_combine_set_up(g_test_combine));
    EXPECT_EQ(kit_host_combine(cpu(), g_test_combine, 1, 2, 3, 0x00FF), 0x00FF);

    kit_host_value_set(g_test_value, [](RecompCpu* c, uint16_t v) {
        g_host_hook_cpu = c;
        return static_cast<uint16_t>(v + 0x40);
    });
    kit_host_combine_set(g_test_combine, [](RecompCpu*, uint16_t a, uint16_t b, uint16_t c) {
        return static_cast<uint16_t>(a << 8 | b << 4 | c);
    });
    g_host_hook_cpu = nullptr;
    EXPECT_EQ(kit_host_value(cpu(), g_test_value, 0x0120), 0x0160);
    EXPECT_EQ(g_host_hook_cpu, cpu());
    EXPECT_TRUE(kit_host_combine_set_up(g_test_combine));
    EXPECT_EQ(kit_host_combine(cpu(), g_test_combine, 1, 2, 3, 0x00FF), 0x0123);

    kit_host_value_set(g_test_value, nullptr);
    kit_host_combine_set(g_test_combine, nullptr);
    EXPECT_EQ(kit_host_value(cpu(), g_test_value, 0x0120), 0x0120);
    EXPECT_EQ(kit_host_combine(cpu(), g_test_combine, 1, 2, 3, 0x00FF), 0x00FF);
}

TEST_F(KitTest, CallWithoutAVariantForTheWidthsRunsInTheInterpreter) {
    // The routines' code as the interpreter sees it: Caller = JSR $9000, RTS;
    // Leaf = INC $18, RTS.
    code(0x808000, {0x20, 0x00, 0x90, 0x60});
    code(0x809000, {0xE6, 0x18, 0x60});
    g_cpu.flag_m = 1;
    g_cpu.flag_x = 1;
    // Caller has no M1X1 variant: the call runs in the interpreter, and so
    // does its JSR to Leaf (no M1X1 variant either: a call gap).
    EXPECT_EQ(kit_jsr<Caller>(cpu(), 0x80F000), 0);
    EXPECT_EQ(wram[0x18], 1);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_NE(bridge_test_record(0x00F000, 0x008000, kTier2IndirectDispatch), nullptr);
    const Tier2Record* gap = bridge_test_record(0x008000, 0x009000, kTier2CallGap);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->flag_index, 3);
    // Inside its M0X0 body (entered anyway), the JSR to Leaf does the same.
    g_cpu.s = 0x01F0;
    kit_push8(cpu(), 0x80);
    kit_push8(cpu(), 0x00);
    g_cpu.entry_kind = 2;
    EXPECT_EQ(Caller_M0X0(cpu()), 0);
    EXPECT_EQ(wram[0x18], 2);
    EXPECT_NE(bridge_test_record(0x008003, 0x009000, kTier2IndirectDispatch), nullptr); // pb:target of the JSR
    EXPECT_EQ(g_marks.after_call, 1);
    EXPECT_EQ(g_cpu.s, 0x01F0);
}

TEST_F(KitTest, NestingCapContinuesInTheInterpreter) {
    code(0x808D00, {0x60}); // RTS
    EXPECT_EQ(kit_jsr<SelfJump>(cpu(), 0x80F000), 0);
    // A jump to its own site: recorded with the address the first
    // interpreted instruction reached (the RTS's return address).
    EXPECT_NE(bridge_test_record(0x008D00, 0x00F003, kTier2IndirectGoto), nullptr);
    EXPECT_EQ(interp_bounce_count(), 1u);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_EQ(g_cpu.cycles, 3u * kKitNativeDepthCap + 6); // and the interpreted RTS
}

TEST_F(KitTest, WaiYieldsUnderTheSchedulerBarrierOrNot) {
    EXPECT_EQ(kit_jsr<Waiter>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_sched.yield_flag, 0);
    lle_activity_enter();
    lle_barrier_enter();
    EXPECT_EQ(kit_jsr<Waiter>(cpu(), 0x80F000), kRecompYield);
    EXPECT_EQ(g_sched.yield_pc, 0x808E01u);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitTest, RtiPullsTheFourByteFrameInEveryMode) {
    for (uint8_t e : {0, 1}) {
        g_cpu.s = 0x01F0;
        g_cpu.flag_e = e;
        kit_push8(cpu(), 0x00);
        kit_push8(cpu(), 0x80);
        kit_push8(cpu(), 0x10);
        kit_push8(cpu(), 0x83); // P: N, Z, C
        g_cpu.entry_kind = 0;
        EXPECT_EQ(Irq_M0X0(cpu()), 0);
        EXPECT_EQ(g_cpu.s, 0x01F0);
        EXPECT_EQ(g_cpu.flag_n, 1);
        EXPECT_EQ(g_cpu.flag_z, 1);
        EXPECT_EQ(g_cpu.flag_c, 1);
        // M and X come from the pulled byte in native mode; emulation mode
        // keeps them set, as the interpreter's RTI does.
        EXPECT_EQ(g_cpu.flag_m, e);
        EXPECT_EQ(g_cpu.flag_x, e);
    }
}

// The block move of the generated bodies stops between two of its bytes at
// the deadline, with the move's state in A, X and Y; run again (as the
// interpreter resumes the instruction) it finishes the move.
TEST_F(KitTest, BlockMoveStopsInsideItselfAtTheDeadline) {
    for (int i = 0; i < 10; ++i) wram[0x0600 + i] = static_cast<uint8_t>(0xA0 + i);
    g_io.fastrom = 1;
    g_cpu.flag_x = 0;
    g_cpu.master_clock = 0;
    g_cpu.cycles = 0;
    g_cpu.a = 9; // ten bytes
    g_cpu.x = 0x0600;
    g_cpu.y = 0x0700;
    under_scheduler(3 * 42); // reached as the fourth byte's 7 cycles are charged
    EXPECT_FALSE(kit_block_move_yielding(cpu(), 0x80B0C9, 0x7E, 0x7E, +1));
    EXPECT_EQ(g_cpu.a, 5);
    EXPECT_EQ(g_cpu.x, 0x0604);
    EXPECT_EQ(g_cpu.y, 0x0704);
    EXPECT_EQ(g_cpu.db, 0x7E);
    EXPECT_EQ(g_cpu.cycles, 3u * 7);
    EXPECT_EQ(wram[0x0703], 0xA3);
    EXPECT_EQ(wram[0x0704], 0x00);
    // The deadline never stops the last byte: nothing is left to resume.
    g_cpu.master_clock = 0;
    lle_set_deadline(9 * 42);
    EXPECT_TRUE(kit_block_move_yielding(cpu(), 0x80B0C9, 0x7E, 0x7E, +1));
    EXPECT_EQ(g_cpu.a, 0xFFFF);
    EXPECT_EQ(g_cpu.x, 0x060A);
    EXPECT_EQ(wram[0x0709], 0xA9);
    EXPECT_EQ(g_cpu.cycles, 3u * 7 + 5 * 7);
    // Without a deadline the move runs whole, backwards as well.
    lle_set_deadline(0);
    g_cpu.a = 1;
    g_cpu.x = 0x0609;
    g_cpu.y = 0x0801;
    EXPECT_TRUE(kit_block_move_yielding(cpu(), 0x80B0C9, 0x7E, 0x7E, -1));
    EXPECT_EQ(wram[0x0800], 0xA8);
    EXPECT_EQ(wram[0x0801], 0xA9);
    EXPECT_EQ(g_cpu.x, 0x0607);
}

TEST_F(KitTest, EffectOnlyRoutineRaisesTheBarrierAndPushesByTheRule) {
    under_scheduler(1); // the deadline has long passed
    g_cpu.master_clock = 0;
    // Yields at its entry like any routine.
    g_cpu.master_clock = 10;
    EXPECT_EQ(kit_jsr<Effect>(cpu(), 0x80F000), kRecompYield);
    EXPECT_EQ(g_sched.yield_pc, 0x80D000u);
    // Entered before the deadline: nothing nested yields although it passes.
    g_sched.yield_flag = 0;
    g_cpu.s = 0x01F0;
    g_cpu.master_clock = 0;
    EXPECT_EQ(kit_jsr<Effect>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_marks.after_call, 1);
    EXPECT_EQ(g_marks.effect_leaf_expected, 0x80D000u + 3); // pushed entry + 2, returns to + 3
    EXPECT_EQ(g_sched.barrier, 0);
    EXPECT_EQ(g_sched.yield_flag, 0);
}

TEST_F(KitTest, VoidAlias) {
    code(0x80C000, {0xE6, 0x1A, 0x60}); // INC $1A, RTS
    kit_void_alias(cpu(), NoBody); // no variant: the interpreter runs the label
    EXPECT_EQ(wram[0x1A], 1);
    EXPECT_NE(bridge_test_record(0x00C000, 0x00C000, kTier2IndirectDispatch), nullptr);
    kit_void_alias(cpu(), Leaf);
    EXPECT_EQ(g_marks.leaf_runs, 1);
    EXPECT_DEATH(kit_void_alias(cpu(), Leaky), "\\[recomp\\] non-local-return SKIP_1 leaked past void alias Leaky");
}

TEST_F(KitTest, UnpackAndPackP) {
    g_cpu.p = 0xA5;
    tu_unpack_p(cpu());
    EXPECT_EQ(g_cpu.flag_n, 1);
    EXPECT_EQ(g_cpu.flag_m, 1);
    EXPECT_EQ(g_cpu.flag_i, 1);
    EXPECT_EQ(g_cpu.flag_c, 1);
    EXPECT_EQ(g_cpu.flag_x, 0);
    g_cpu.p = 0;
    tu_pack_p(cpu());
    EXPECT_EQ(g_cpu.p, 0xA5);
    g_cpu.a = 0x1234;
    tu_set_a(cpu(), 0xFF);
    EXPECT_EQ(g_cpu.a, 0x12FF);
    g_cpu.flag_x = 1;
    tu_set_x(cpu(), 0x1234);
    EXPECT_EQ(g_cpu.x, 0x34);
}

TEST_F(KitTest, ReturnsUnderAnAnchorContinueInTheInterpreter) {
    // Called from a bridge run whose frames share the anchor's entry S: the
    // return yields, so the run that called the routine continues at the
    // return address itself.
    struct Case {
        const char* rule;
        int (*variant)(RecompCpu*);
        uint16_t target;
    } cases[] = {
        {"S0 above the entry S (3c)", PullOwn_M0X0, 0x8042},
        {"S back at the entry S (4)", PushTwoRts_M0X0, 0xB000},
    };
    for (const Case& c : cases) {
        recomp_stack_reset();
        g_sched.yield_flag = 0;
        g_cpu.s = 0x01F0;
        g_sched.activity = 1;
        lle_set_anchor(1, 0);
        set_return_target(c.target);
        kit_push8(cpu(), 0x80);
        kit_push8(cpu(), 0x41); // the interpreted caller's own return address
        kit_push8(cpu(), 0x80);
        kit_push8(cpu(), 0x02); // pushed by the bridge's JSR
        g_cpu.entry_kind = 2;
        EXPECT_EQ(c.variant(cpu()), kRecompYield) << c.rule;
        EXPECT_EQ(g_sched.yield_flag, 1) << c.rule;
        EXPECT_EQ(g_sched.yield_pc, 0x800000u | c.target) << c.rule;
        EXPECT_EQ(interp_bounce_count(), 0u) << c.rule;
        EXPECT_EQ(recomp_stack_true_depth(), 0) << c.rule;
    }
}

TEST_F(KitTest, FrameWatchdogCutsARunawayLoopThroughItsReturns) {
    g_runtime_frame.frame_counter = 5;
    recomp_frame_watchdog_arm();
    g_fake_ms += 6000; // the frame is already too long; the 10000th tick notices
    testing::internal::CaptureStderr();
    int r = kit_jsr<Outer>(cpu(), 0x80F000); // Outer -> Mid -> Inner, nothing wrong there
    EXPECT_EQ(r, 0);
    EXPECT_EQ(kit_jsr<Spinner>(cpu(), 0x80F000), kRecompYield); // cut off, not jumped out of
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("=== WATCHDOG: Frame 5 exceeded 6.0s ==="), std::string::npos);
    EXPECT_NE(err.find("  [0] Spinner_M0X0"), std::string::npos);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_EQ(lle_frame_aborted(), 1);
    recomp_frame_watchdog_arm(); // the next frame starts clean
    EXPECT_EQ(lle_frame_aborted(), 0);
}

TEST_F(KitTest, NestingCapOfCalls) {
    code(0x809800, {0x60}); // RTS
    EXPECT_EQ(kit_jsr<SelfCall>(cpu(), 0x80F000), 0);
    EXPECT_EQ(interp_bounce_count(), 1u);
    EXPECT_NE(bridge_test_record(0x009800, 0x009800, kTier2IndirectDispatch), nullptr);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitTest, HandedReturnAddressMatchesTheStackReadAndNeverOutlivesTheEntry) {
    // A direct call hands the callee its return address; the entry leaves the
    // bus as reading it back would. Compared with an entry that reads it.
    for (uint8_t kind : {kKindJsr, kKindJsl}) {
        SCOPED_TRACE(kind);
        g_cpu.s = 0x01F0;
        g_cpu.pb = 0x80;
        EXPECT_EQ(kind == kKindJsr ? kit_jsr<Probe>(cpu(), 0x80A123) : kit_jsl<Probe>(cpu(), 0x80A123), 0);
        EntryProbe handed = g_probe;
        EXPECT_EQ(handed.expected, kind == kKindJsr ? 0x80A126u : 0x80A127u);
        EXPECT_EQ(g_kit.call_valid, 0);
        // The same frame pushed by hand and entered without a handoff.
        g_cpu.s = 0x01F0;
        if (kind == kKindJsl) kit_push8(cpu(), 0x80);
        kit_push16(cpu(), kind == kKindJsr ? 0xA125 : 0xA126);
        g_cpu.entry_kind = kind;
        if (kind == kKindJsl) g_cpu.pb = 0xB8;
        g_probe = EntryProbe{};
        EXPECT_EQ(Probe_M0X0(cpu()), 0);
        EXPECT_EQ(g_probe.expected, handed.expected);
        EXPECT_EQ(g_probe.open_bus, handed.open_bus);
        EXPECT_EQ(g_probe.bus_address, handed.bus_address);
    }
    // A callee that yields at its entry takes the handoff all the same.
    under_scheduler(1);
    g_cpu.s = 0x01F0;
    g_cpu.pb = 0x80;
    EXPECT_EQ(kit_jsr<Probe>(cpu(), 0x80A123), kRecompYield);
    EXPECT_EQ(g_kit.call_valid, 0);
}

namespace {

// A partial listing whose flow runs through a gap: STZ $20 at $80:A700, the
// three bytes $A702-$A704 that it does not list, then its block at $A705
// (INC $22, RTS). A second routine at $A740 runs on through its gap into the
// label GapEnd at $A780, which counts its runs.
int Gapped_M0X0(RecompCpu* cpu);
int GappedInto_M0X0(RecompCpu* cpu);
int GapEnd_M0X0(RecompCpu* cpu);
KIT_LABEL(Gapped, 0x80A700, Gapped_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(GappedInto, 0x80A740, GappedInto_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(GapEnd, 0x80A780, GapEnd_M0X0, nullptr, nullptr, nullptr);

int Gapped_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Gapped_M0X0", 0x80A700);
    KIT_BLOCK(0x80A700, kit_cycles(kW16, kW16, {0x64}));
    kit_wr16(cpu, kit_dp(cpu, 0x20), 0);
    KIT_INTERPRET_GAP(0x80A702, 0x80A705, 0, block_A705);
block_A705:
    KIT_BLOCK(0x80A705, kit_cycles(kW16, kW16, {0xE6, 0x60}));
    g_marks.after_call++;
    kit_inc16(cpu, kit_dp(cpu, 0x22));
    KIT_RTS(0x80A707);
}

int GappedInto_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("GappedInto_M0X0", 0x80A740);
    KIT_BLOCK(0x80A740, kit_cycles(kW16, kW16, {0x64}));
    kit_wr16(cpu, kit_dp(cpu, 0x20), 0);
    KIT_INTERPRET_GAP_INTO(0x80A742, GapEnd);
}

int GapEnd_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("GapEnd_M0X0", 0x80A780);
    KIT_BLOCK(0x80A780, kit_cycles(kW16, kW16, {0x60}));
    g_marks.leaf_runs++;
    KIT_RTS(0x80A780);
}

} // namespace

// The interpreter runs the gap's bytes and hands the frame back at the listed
// block when it arrives there with the widths the block was made for; a gap
// that leaves the widths changed, or returns itself, ends the routine in the
// interpreter.
TEST_F(KitTest, AGapRunsInTheInterpreterAndHandsTheFrameBack) {
    const struct {
        const char* what;
        std::vector<uint8_t> gap;
        bool back;       // the translation went on at $A705
        uint8_t w22, w24; // the low bytes of $22 and $24 after
        bool m8;
    } cases[] = {
        {"hands back", {0xE6, 0x24, 0xEA}, true, 1, 1, false},                 // INC $24, NOP
        {"other widths: the interpreter goes on", {0xE2, 0x20, 0xEA}, false, 1, 0, true}, // SEP #$20, NOP
        {"returns from the gap", {0x60, 0xEA, 0xEA}, false, 0, 0, false},        // RTS
    };
    code(0x80A705, {0xE6, 0x22, 0x60}); // the listed block's bytes: INC $22, RTS
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t k = 0; k < 3; ++k) code(0x80A702 + k, {c.gap[k]});
        g_marks = Marks{};
        wram[0x20] = 0x55;
        wram[0x22] = wram[0x24] = 0;
        g_cpu.s = 0x01F0;
        g_cpu.flag_m = g_cpu.flag_x = 0;
        tu_pack_p(cpu());
        EXPECT_EQ(kit_jsr<Gapped>(cpu(), 0x80F000), 0);
        EXPECT_EQ(wram[0x20], 0);
        EXPECT_EQ(g_marks.after_call, c.back ? 1 : 0);
        EXPECT_EQ(wram[0x22], c.w22);
        EXPECT_EQ(wram[0x24], c.w24);
        EXPECT_EQ(g_cpu.flag_m != 0, c.m8);
        EXPECT_EQ(g_cpu.s, 0x01F0);
        EXPECT_EQ(recomp_stack_true_depth(), 0);
    }
}

// Under the scheduler the gap runs to the hand-back without a yield; the
// block after it is the next yield point. A gap that runs on into a label
// hands the frame to it by a tail jump.
TEST_F(KitTest, AGapYieldsAtTheBlockItHandsBackToAndRunsOnIntoALabel) {
    code(0x80A702, {0xE6, 0x24, 0xEA});
    code(0x80A705, {0xE6, 0x22, 0x60});
    g_cpu.master_clock = 0;
    under_scheduler(1); // passed once the entry block is charged
    EXPECT_EQ(kit_jsr<Gapped>(cpu(), 0x80F000), kRecompYield);
    EXPECT_EQ(g_sched.yield_pc, 0x80A705u);
    EXPECT_EQ(wram[0x24], 1) << "the gap ran before the yield";
    EXPECT_EQ(wram[0x22], 0);
    EXPECT_EQ(g_marks.after_call, 0);
    g_sched.yield_flag = 0;
    lle_set_deadline(0);

    code(0x80A742, {0xE6, 0x26, 0xEA, 0xEA}); // INC $26, then NOPs up to $A746 ...
    code(0x80A746, {0x4C, 0x80, 0xA7});       // ... and JMP $A780
    g_cpu.s = 0x01F0;
    EXPECT_EQ(kit_jsr<GappedInto>(cpu(), 0x80F000), 0);
    EXPECT_EQ(wram[0x26], 1);
    EXPECT_EQ(g_marks.leaf_runs, 1) << "the label's translation took the frame";
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}
