// The inline entry and return of translated routines against the rare cases
// they leave to the out-of-line paths: the call-scoped trace watching pushes
// and pops, the name a frame start leaves under the bottom of the call stack,
// depths past the stored entries, and a pending entry standing at a direct call.
#include "core_fixture.h"

#include "kit_runtime.h"
#include "tests/support/scratch_folder.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

int Watched_M0X0(RecompCpu* cpu);
int Outer_M0X0(RecompCpu* cpu);
int Deep_M0X0(RecompCpu* cpu);
int Mid_M0X0(RecompCpu* cpu);
int Named_M0X0(RecompCpu* cpu);

KIT_LABEL(Watched, 0x809000, Watched_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Outer, 0x808000, Outer_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Deep, 0x808100, Deep_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Mid, 0x808200, Mid_M0X0, nullptr, nullptr, nullptr);
KIT_LABEL(Named, 0x809100, Named_M0X0, nullptr, nullptr, nullptr);

struct Seen {
    std::string name_inside; // current function name inside Named
    int depth_inside;
    uint32_t expected;
    uint16_t entry_s;
    uint8_t kind;
    int deep_left; // recursion still to go in Deep
    std::string name_after_mid_call; // current function name in Mid after its call returned
    int depth_in_mid;
};
Seen g_seen;

int Watched_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Watched_M0X0", 0x809000);
    KIT_BLOCK(0x809000, 5);
    kit_wr8(cpu, 0x7E0010, 0xAB);
    KIT_RTS(0x809004);
}

int Outer_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Outer_M0X0", 0x808000);
    KIT_BLOCK(0x808000, 6);
    KIT_JSR(Watched, 0x808000);
    KIT_BLOCK(0x808003, 11);
    kit_wr8(cpu, 0x7E0020, 0xCD); // after the watched routine returned
    KIT_JSR(Watched, 0x808005);
    KIT_BLOCK(0x808008, 6);
    KIT_RTS(0x808008);
}

// Calls itself until deep_left runs out, then Mid.
int Deep_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Deep_M0X0", 0x808100);
    KIT_BLOCK(0x808100, 6);
    if (g_seen.deep_left-- > 0)
        KIT_JSR(Deep, 0x808100);
    else
        KIT_JSR(Mid, 0x808100);
    KIT_BLOCK(0x808103, 6);
    KIT_RTS(0x808103);
}

int Mid_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Mid_M0X0", 0x808200);
    KIT_BLOCK(0x808200, 6);
    KIT_JSR(Named, 0x808200);
    KIT_BLOCK(0x808203, 6);
    g_seen.name_after_mid_call = recomp_current_function_name();
    g_seen.depth_in_mid = recomp_stack_true_depth();
    KIT_RTS(0x808203);
}

int Named_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Named_M0X0", 0x809100);
    g_seen.name_inside = recomp_current_function_name();
    g_seen.depth_inside = recomp_stack_true_depth();
    g_seen.expected = kf_.expected;
    g_seen.entry_s = kf_.entry_s;
    g_seen.kind = kf_.kind;
    KIT_BLOCK(0x809100, 6);
    KIT_RTS(0x809100);
}

class KitFramePathsTest : public CoreTest {
protected:
    const ScratchFolder scratch{"kit_frame_paths_"}; // the trace's, of the test's own
    std::string path;
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
        kit_reset();
        g_seen = Seen{};
        g_cpu.pb = 0x80;
        g_runtime_frame.frame_counter = 1;
        path = scratch.path + "/trace.txt";
    }
    void TearDown() override {
        env_set("KESTRUN_WLOG", nullptr);
        env_set("KESTRUN_WLOG_FUNC_PREFIX", nullptr);
        CoreTest::TearDown();
    }
    std::string trace() {
        call_trace_reset(); // closes (and flushes) the file
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

} // namespace

TEST_F(KitFramePathsTest, CallScopeOpensAtTheEntryAndClosesAtTheReturn) {
    env_set("KESTRUN_WLOG", path.c_str());
    env_set("KESTRUN_WLOG_FUNC_PREFIX", "Watched");
    EXPECT_EQ(kit_jsr<Outer>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_STREQ(recomp_current_function_name(), "(none)");
    // Each call of the watched routine is one scope; the write between them
    // is outside both.
    EXPECT_EQ(trace(), "# CALL 0 Watched_M0X0 A=0000 X=0000 Y=0000 M=0 Xf=0 DB=00 PB=80\n"
                       "7E:0010=AB w1\n"
                       "# EXIT 0 A=0000 X=0000 Y=0000 M=0 Xf=0 DB=00\n"
                       "# CALL 1 Watched_M0X0 A=0000 X=0000 Y=0000 M=0 Xf=0 DB=00 PB=80\n"
                       "7E:0010=AB w1\n"
                       "# EXIT 1 A=0000 X=0000 Y=0000 M=0 Xf=0 DB=00\n");
}

TEST_F(KitFramePathsTest, FrameStartKeepsTheLastNameUntilTheStackMoves) {
    g_cpu.entry_kind = 0;
    recomp_stack_push("Last_M0X0");
    recomp_frame_watchdog_arm();
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_STREQ(recomp_current_function_name(), "Last_M0X0");
    EXPECT_EQ(kit_jsr<Named>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_seen.name_inside, "Named_M0X0");
    EXPECT_EQ(g_seen.depth_inside, 1);
    EXPECT_STREQ(recomp_current_function_name(), "(none)"); // the return emptied the stack
    // A second frame start with the stack already showing "(none)".
    recomp_frame_watchdog_arm();
    EXPECT_STREQ(recomp_current_function_name(), "(none)");
    recomp_stack_pop(); // at depth 0 only the name is reset
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitFramePathsTest, CallsPastTheStoredEntriesReturnThroughEveryFrame) {
    g_seen.deep_left = 63; // 64 frames of Deep fill the stored entries; Mid and Named lie past them
    EXPECT_EQ(kit_jsr<Deep>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_seen.deep_left, -1);
    EXPECT_EQ(g_seen.depth_inside, 66);
    EXPECT_EQ(g_seen.name_inside, "Named_M0X0"); // the name of the last push
    EXPECT_EQ(g_seen.depth_in_mid, 65);
    EXPECT_EQ(g_seen.name_after_mid_call, "Deep_M0X0"); // after a pop: the last stored entry's
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_STREQ(recomp_current_function_name(), "(none)");
    // The stack works normally again.
    EXPECT_EQ(kit_jsr<Named>(cpu(), 0x80F000), 0);
    EXPECT_EQ(g_seen.depth_inside, 1);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
}

TEST_F(KitFramePathsTest, DirectCallEntersWithItsOwnFrameWhateverPendingEntryStands) {
    // The first call reads the call trace's settings (general path), the
    // second hands its return address over (inline path).
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        recomp_set_pending_entry(0x0100, kKindJsl);
        g_seen = Seen{};
        EXPECT_EQ(kit_jsr<Named>(cpu(), 0x80A123), 0);
        EXPECT_EQ(g_seen.entry_s, 0x01EE);
        EXPECT_EQ(g_seen.kind, kKindJsr);
        EXPECT_EQ(g_seen.expected, 0x80A126u);
        EXPECT_EQ(g_cpu.s, 0x01F0);
        EXPECT_EQ(recomp_take_pending_entry(nullptr, nullptr), 0);
    }
}

TEST_F(KitFramePathsTest, CalleeYieldingAtItsEntryLeavesTheBusAsThePushesDid) {
    EXPECT_EQ(kit_jsr<Named>(cpu(), 0x80F000), 0); // reads the call trace's settings
    lle_activity_enter();
    lle_set_anchor(1, 0);
    lle_set_deadline(1);
    g_cpu.master_clock = 100;
    g_cpu.open_bus = 0;
    EXPECT_EQ(kit_jsr<Named>(cpu(), 0x80A123), kRecompYield);
    EXPECT_EQ(g_sched.yield_pc, 0x809100u);
    // The return word $A125 went to $01EF-$01F0, the low byte last.
    EXPECT_EQ(g_cpu.open_bus, 0x25);
    EXPECT_EQ(g_bus_address, 0x0001EFu);
    EXPECT_EQ(g_cpu.s, 0x01EE); // nothing pulled it back
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    EXPECT_EQ(g_kit.call_valid, 0);
}
