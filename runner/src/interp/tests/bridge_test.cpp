// Scenarios of the interpreter bridge on a synthetic LoROM cartridge with a
// synthetic dispatch table: call hand-over and continuation, the entry
// points' results and stack repair, nested runs, scheduler runs with their
// deadline, yields, spin, WAI and interrupt stops, the step cap, pre-opcode
// hooks, the bus callbacks' time accounting and the tier-two records.
#include "interp/bridge_bus.h"
#include "bridge_fixture.h"
#include "core_fixture.h"
#include "interp/interp_hooks.h"
#include "recomp_kit.h"
#include "snes/system/console.h"

#include "tests/support/long_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/scratch_folder.h"

namespace {

struct Seen {
    int leaf_runs;
    int leaf_active;       // bridge-active flag inside the translated callee
    int leaf_anchor_level; // anchor level inside it
    uint8_t leaf_kind;
    int inner_result;      // what the nested interp_call returned inside Outer
    uint64_t block3_clock; // master clock at the third block of Three
};
Seen g_seen;

// $80:9000, three blocks; the same code as bytes below, so the interpreter
// can resume it at any block.
int Three_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Three_M0X0", 0x809000);
    KIT_BLOCK(0x809000, 10);
    cpu->a = 1;
    cpu->flag_z = cpu->flag_n = 0;
    bus_write16(cpu, 0, 0x0040, cpu->a);
    KIT_BLOCK(0x809007, 10);
    cpu->a = 2;
    bus_write16(cpu, 0, 0x0042, cpu->a);
    g_seen.block3_clock = cpu->master_clock;
    KIT_BLOCK(0x80900E, 7);
    cpu->a = 3;
    bus_write16(cpu, 0, 0x0044, cpu->a);
    KIT_RTS(0x809013);
}
const uint8_t kThreeBytes[] = {0xA9, 0x01, 0x00, 0x85, 0x40, 0x80, 0x00,  // LDA #1, STA $40, BRA
                               0xA9, 0x02, 0x00, 0x85, 0x42, 0x80, 0x00,  // LDA #2, STA $42, BRA
                               0xA9, 0x03, 0x00, 0x85, 0x44, 0x60};       // LDA #3, STA $44, RTS

// $80:9100: calls $80:8100 in the interpreter from inside a bridge run.
int Outer_M0X0(RecompCpu* cpu) {
    uint16_t entry_s = cpu->s;
    kit_push8(cpu, 0x91);
    kit_push8(cpu, 0x02);
    g_seen.inner_result = interp_call(cpu, 0x808100, 0x809100, 2, nullptr);
    cpu->s = static_cast<uint16_t>(entry_s + 2); // returns as its RTS would
    return 0;
}

// $80:9200: a callee that returns the non-local count 2.
int Unwinder_M0X0(RecompCpu*) { return 2; }

// $80:9300: an ordinary leaf.
int Leaf_M0X0(RecompCpu* cpu) {
    g_seen.leaf_kind = cpu->entry_kind;
    KIT_PROLOGUE("Leaf_M0X0", 0x809300);
    KIT_BLOCK(0x809300, 4);
    g_seen.leaf_runs++;
    g_seen.leaf_active = g_sched.bridge_active;
    g_seen.leaf_anchor_level = g_sched.anchor_level;
    KIT_RTS(0x809302);
}

// $80:9500: ends in WAI.
int Waiter_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("Waiter_M0X0", 0x809500);
    KIT_BLOCK(0x809500, 3);
    KIT_WAI(0x809502);
}

// $80:9600: registers a hook at $80:9F23 that sets A to $77 and skips the
// three-byte instruction there.
int64_t hook_a77(RecompCpu* cpu, uint32_t pc24) {
    cpu->a = 0x0077;
    return interp_redirect_pc(pc24 + 3);
}
int HookAdder_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("HookAdder_M0X0", 0x809600);
    KIT_BLOCK(0x809600, 6);
    interp_add_pre_opcode_hook(0x809F23, hook_a77);
    KIT_RTS(0x809600);
}

const RecompTableEntry kTable[] = {
    {0x809000, 0, {Three_M0X0, nullptr, nullptr, nullptr}, 0},
    {0x809100, 0, {Outer_M0X0, nullptr, nullptr, nullptr}, 0},
    {0x809200, 0, {Unwinder_M0X0, nullptr, nullptr, nullptr}, 0},
    {0x809300, 0, {Leaf_M0X0, nullptr, nullptr, nullptr}, 0},
    {0x809500, 0, {Waiter_M0X0, nullptr, nullptr, nullptr}, 0},
    {0x809600, 0, {HookAdder_M0X0, nullptr, nullptr, nullptr}, 0},
};

class BridgeTest : public CoreTest {
protected:
    CartState* cart = nullptr;
    void SetUp() override {
        CoreTest::SetUp();
        g_seen = Seen{};
        g_cpu.pb = 0x80;
        recomp_table_install(kTable, sizeof kTable / sizeof kTable[0]);
        bridge_test_isolate();
        cart = bridge_test_cart();
        code(0x809000, kThreeBytes, sizeof kThreeBytes);
    }
    void TearDown() override {
        for (const char* v : {"KESTRUN_LLE_INTERP_TARGET", "KESTRUN_LLE_APU_FLUSH_THRESH", "KESTRUN_LLE_BOUNCE"})
            env_set(v, nullptr);
        bridge_test_cleanup();
        CoreTest::TearDown();
    }
    void code(uint32_t addr24, std::initializer_list<uint8_t> bytes) { bridge_test_put(cart, addr24, bytes); }
    void code(uint32_t addr24, const uint8_t* bytes, size_t n) {
        for (size_t i = 0; i < n; ++i) bridge_test_put(cart, addr24 + static_cast<uint32_t>(i), {bytes[i]});
    }
    // The return address a JSR at $80:F000 pushes.
    void push_return() {
        kit_push8(cpu(), 0xF0);
        kit_push8(cpu(), 0x02);
    }
    // A console double on the bus (IRQ flag, APU credit, register logs).
    ConsoleState* with_console() {
        ConsoleState* con = doubles_make_console(wram.data(), cart);
        doubles_bus_configure(con, cart);
        return con;
    }
    std::string journal() {
        std::ifstream in(tier2_journal_path(tier2_game_name()));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

// ---------------------------------------------------------------------------
// Call hand-over.

TEST_F(BridgeTest, JsrHandsOverToTheTranslatedVariantAndContinuesAfterIt) {
    code(0x808000, {0x20, 0x00, 0x93, 0xE6, 0x20, 0x60}); // JSR $9300, INC $20, RTS
    code(0x809300, {0xE6, 0x24, 0x60});                   // the leaf's bytes: INC $24, RTS
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x808000, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(g_seen.leaf_runs, 1);
    EXPECT_EQ(g_seen.leaf_kind, 2);
    EXPECT_EQ(g_seen.leaf_active, 0);       // translated code runs, not the interpreter
    EXPECT_EQ(g_seen.leaf_anchor_level, 1); // called from the run at depth 1
    EXPECT_EQ(wram[0x20], 1);               // interpretation went on after the JSR
    EXPECT_EQ(wram[0x24], 0);               // the leaf's bytes were not interpreted
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(g_sched.anchor_level, 0);
    EXPECT_EQ(g_sched.anchor_depth, -1);
    EXPECT_EQ(g_sched.bridge_active, 0);

    // With M = 1 there is no M1X0 variant: the callee is interpreted and the
    // gap is recorded once, however often it is met.
    g_cpu.flag_m = 1;
    for (int i = 0; i < 2; ++i) {
        g_cpu.s = 0x01F0;
        push_return();
        EXPECT_EQ(interp_call(cpu(), 0x808000, 0x80F000, 2, nullptr), 0);
    }
    EXPECT_EQ(g_seen.leaf_runs, 1);
    EXPECT_EQ(wram[0x24], 2);
    const Tier2Record* gap = bridge_test_record(0x008000, 0x009300, kTier2CallGap);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->flag_index, 2);
    EXPECT_EQ(gap->clean_hits, 2u);

    // An interpret-only target is interpreted although it has a body.
    g_cpu.flag_m = 0;
    env_set("KESTRUN_LLE_INTERP_TARGET", "809300");
    interp_hooks_reset();
    g_cpu.s = 0x01F0;
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x808000, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(g_seen.leaf_runs, 1);
    EXPECT_EQ(wram[0x24], 3);
    EXPECT_EQ(interp_target_forced(0x009300), 1); // compared on the low 23 bits
    EXPECT_EQ(interp_target_forced(0x809301), 0);
}

TEST_F(BridgeTest, GapsAreJournalledOnceWithTheirOutcome) {
    code(0x808300, {0x6C, 0x30, 0x00});       // JMP ($0030)
    code(0x80A000, {0x20, 0x00, 0xB0, 0x60}); // JSR $B000, RTS
    code(0x80B000, {0x60});                   // RTS
    wram[0x30] = 0x00;
    wram[0x31] = 0xA0;
    EXPECT_EQ(interp_bounce(cpu(), 0x808300), 0);
    ASSERT_EQ(tier2_record_count(), 3);
    std::string j = journal();
    std::istringstream lines(j);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    // The entry point's record is written before its run, still pending.
    EXPECT_NE(first.find("\"schema\":\"kestrun tier2 discovery v1\""), std::string::npos);
    EXPECT_NE(first.find("\"rom_title\":\"unknown\",\"site_pc24\":\"0x008300\",\"target_pc24\":\"0x008300\","
                         "\"entry_mx\":\"M0X0\",\"site_kind\":\"indirect_dispatch\",\"clean_hits\":0,\"bail_hits\":0,"
                         "\"outcome_pending\":true,\"first_frame\":0,\"last_frame\":0}"),
              std::string::npos)
        << first;
    EXPECT_NE(second.find("\"site_pc24\":\"0x008300\",\"target_pc24\":\"0x00A000\",\"entry_mx\":\"M0X0\","
                          "\"site_kind\":\"goto_gap\",\"clean_hits\":1,\"bail_hits\":0,\"outcome_pending\":false"),
              std::string::npos)
        << second;
    EXPECT_NE(third.find("\"site_pc24\":\"0x00A000\",\"target_pc24\":\"0x00B000\",\"entry_mx\":\"M0X0\","
                         "\"site_kind\":\"call_gap\",\"clean_hits\":1"),
              std::string::npos)
        << third;
    // Met again: no new lines, only counts.
    EXPECT_EQ(interp_bounce(cpu(), 0x808300), 0);
    EXPECT_EQ(journal(), j);
    EXPECT_EQ(bridge_test_record(0x008300, 0x00A000, kTier2GotoGap)->clean_hits, 2u);
    EXPECT_EQ(bridge_test_record(0x008300, 0x008300, kTier2IndirectDispatch)->clean_hits, 2u);
    EXPECT_EQ(interp_bounce_count(), 2u);
}

// ---------------------------------------------------------------------------
// Results and stack repair of the entry points.

TEST_F(BridgeTest, EntryPointsRepairTheStackAfterABail) {
    // PHA, BRA back: never returns and moves S on every pass.
    code(0x80C000, {0x48, 0x80, 0xFD});
    struct Case {
        const char* entry;
        int result;
        uint16_t s;
        const char* line; // stderr line that must appear, or null
    } cases[] = {
        {"bounce", 0, static_cast<uint16_t>(0x01F0 - 1000), nullptr}, // S as the interpreter left it
        {"call", 0, 0x01F0, nullptr},                                 // S before the return address
        {"goto", 0, 0x01F6, nullptr},                                 // the given S
        {"return_to", 0, 0x01F0, nullptr},                            // S before the run
        {"call_checked", 0, 0x01E3, "[unresolved-abandon] first hit site=$80F000 frame=0 entry_s=$01E0 hrv=3"},
        {"bank_miss", 0, 0x01E2, "[unresolved-abandon] first hit site=$80C000 frame=0 entry_s=$01E0 hrv=2"},
    };
    for (const Case& c : cases) {
        recomp_stack_reset();
        g_cpu.s = 0x01F0;
        std::string e = c.entry;
        testing::internal::CaptureStderr();
        int r = -1;
        if (e == "bounce") r = interp_bounce(cpu(), 0x80C000);
        if (e == "call") {
            push_return();
            r = interp_call(cpu(), 0x80C000, 0x80F000, 2, nullptr);
        }
        if (e == "goto") r = interp_goto(cpu(), 0x80C000, 0x80F000, 0x01F6);
        if (e == "return_to") r = interp_return_to(cpu(), 0x80C000, 0x80F000, 0x01EE);
        if (e == "call_checked") r = interp_call_checked(cpu(), 0x80C000, 0x80F000, 0x01E0, 3);
        if (e == "bank_miss") r = interp_call_bank_miss(cpu(), 0x80C000, 0x01E0, 2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, c.result) << e;
        EXPECT_EQ(g_cpu.s, c.s) << e;
        EXPECT_NE(err.find("[interp_cap] entry=$80C000 last=$80C0"), std::string::npos) << e;
        EXPECT_NE(err.find("[interp_cap] head: $80C000/48 $80C001/80 $80C000/48"), std::string::npos) << e;
        if (c.line) {
            EXPECT_NE(err.find(c.line), std::string::npos) << e;
        }
    }
    EXPECT_NE(bridge_test_record(0x00C000, 0x00C000, kTier2BankMiss), nullptr);
    EXPECT_EQ(bridge_test_record(0x00F000, 0x00C000, kTier2IndirectDispatch)->bail_hits, 4u);
}

// The history of a run's first steps follows the run across the hand-over
// from the lean step loop to the general one (here at STP, the third step,
// after which the general loop's idle steps run to the cap).
TEST_F(BridgeTest, CapHistoryKeepsItsStepsAcrossTheLoopHandOver) {
    code(0x80C100, {0xEA, 0xEA, 0xDB, 0x42}); // NOP, NOP, STP; the byte after it
    recomp_stack_reset();
    g_cpu.s = 0x01F0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(interp_bounce(cpu(), 0x80C100), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[interp_cap] head: $80C100/EA $80C101/EA $80C102/DB $80C103/42 $80C103/42 $80C103/42 "
                       "$80C103/42 $80C103/42\n"),
              std::string::npos)
        << err;
}

TEST_F(BridgeTest, CleanRunsReturnTheUnwindCountOfTheFrameTheyReached) {
    code(0x80C000, {0x60});                   // RTS
    code(0x80C100, {0x68, 0x68, 0x68, 0x60}); // PLA x3, RTS: returns for the three frames
    // Three translated frames entered by JSR at S = $01F4, $01F2 and $01F0;
    // the run is made for a frame the top one called (entered at $01EE).
    auto frames = [&]() {
        recomp_stack_reset();
        g_cpu.entry_kind = 2;
        for (uint16_t s : {0x01F4, 0x01F2, 0x01F0}) {
            recomp_stack_push("Frame");
            recomp_stack_set_entry_s(s);
        }
        g_cpu.s = 0x01F0;
    };
    frames();
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x80C000, 0x80F000, 2, nullptr), 0); // back at its own entry
    frames();
    push_return();
    // S = $01F6: the outermost frame's return ends all three frames.
    EXPECT_EQ(interp_call(cpu(), 0x80C100, 0x80F000, 2, nullptr), 3);
    EXPECT_EQ(g_cpu.s, 0x01F6);
    frames();
    push_return();
    EXPECT_EQ(interp_return_to(cpu(), 0x80C100, 0x80F000, 0x01EC), 3);
    // The same return for a frame that took the top frame over by a tail
    // jump (its entry S; its own return pulled the top frame's): the top
    // frame passes the count on as it is.
    code(0x80C200, {0x68, 0x60}); // PLA, RTS
    frames();
    g_cpu.s = 0x01F2;
    EXPECT_EQ(interp_return_to(cpu(), 0x80C200, 0x80F000, 0x01F0), 2);
    EXPECT_EQ(g_cpu.s, 0x01F6);
    // No frame matches: interp_call and interp_return_to answer 1,
    // interp_call_checked 0.
    recomp_stack_reset();
    g_cpu.s = 0x01F0;
    EXPECT_EQ(interp_return_to(cpu(), 0x80C000, 0x80F000, 0x01EE), 1);
    g_cpu.s = 0x01F0;
    EXPECT_EQ(interp_call_checked(cpu(), 0x80C100, 0x80F000, 0x01E0, 2), 0);
    g_cpu.s = 0x01F0;
    EXPECT_EQ(interp_call_checked(cpu(), 0x80C000, 0x80F000, 0x01F0, 2), 0); // S = entry S + hrv
}

TEST_F(BridgeTest, NestedRunPassesANonLocalCountOn) {
    code(0x808100, {0x20, 0x00, 0x92, 0x60}); // JSR $9200 (returns 2), RTS
    code(0x808200, {0x20, 0x00, 0x91, 0x60}); // JSR $9100 (Outer), RTS
    // At depth 1 the callee's 2 ends the run with 1; S is not back at the
    // entry, and no frame matches: interp_call answers 1.
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x808100, 0x80F000, 2, nullptr), 1);
    EXPECT_EQ(g_cpu.s, 0x01EC);
    // At depth 2 (called from Outer inside a run) the run returns 4, so the
    // nested interp_call returns 2.
    g_cpu.s = 0x01F0;
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x808200, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(g_seen.inner_result, 2);
    EXPECT_EQ(g_cpu.s, 0x01F0);
    EXPECT_EQ(g_sched.nesting_depth, 0);
}

// ---------------------------------------------------------------------------
// Scheduler runs.

TEST_F(BridgeTest, DeadlineAtTheStartExecutesNothing) {
    g_cpu.master_clock = 5000;
    lle_set_deadline(5000);
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808400), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808400u);
    EXPECT_EQ(g_cpu.cycles, 0u);
    EXPECT_EQ(g_cpu.master_clock, 5000u);
    EXPECT_EQ(interp_bounce_count(), 0u); // the host's run counts no bounce
    EXPECT_EQ(g_sched.activity, 0);
}

TEST_F(BridgeTest, YieldInTheThirdBlockResumesInTheInterpreterWithTheSameResult) {
    code(0x808400, {0x20, 0x00, 0x90, 0xE6, 0x46, 0xCB}); // JSR $9000, INC $46, WAI
    struct Snapshot {
        RecompCpu cpu;
        std::vector<uint8_t> ram;
    };
    auto start = [&]() {
        std::fill(wram.begin(), wram.end(), 0);
        cpu_state_init(&g_cpu, wram.data());
        g_cpu.flag_e = g_cpu.flag_m = g_cpu.flag_x = 0;
        g_cpu.flag_i = 1;
        g_cpu.s = 0x01F0;
        g_cpu.pb = 0x80;
    };
    // Uninterrupted: the run ends at the WAI.
    start();
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808400), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808406u);
    EXPECT_EQ(interp_take_wai_stop(), 1);
    EXPECT_EQ(interp_take_wai_stop(), 0);
    Snapshot whole{g_cpu, std::vector<uint8_t>(wram.begin(), wram.begin() + 0x200)};
    ASSERT_EQ(g_seen.leaf_runs, 0);

    // The deadline falls on the third block: the routine yields there, the
    // run takes the block over and stops at it.
    start();
    uint64_t deadline = g_seen.block3_clock;
    lle_set_deadline(deadline);
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808400), 1);
    EXPECT_EQ(lle_resume_pc(), 0x80900Eu);
    EXPECT_EQ(g_sched.yield_flag, 0);
    EXPECT_EQ(interp_take_wai_stop(), 0);
    EXPECT_EQ(wram[0x42], 2);
    EXPECT_EQ(wram[0x44], 0);
    EXPECT_EQ(recomp_stack_true_depth(), 0);
    // The next frame resumes there in the interpreter and ends as the
    // uninterrupted run did.
    lle_set_deadline(0);
    EXPECT_EQ(interp_run_from_host(cpu(), lle_resume_pc()), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808406u);
    EXPECT_EQ(std::vector<uint8_t>(wram.begin(), wram.begin() + 0x200), whole.ram);
    EXPECT_EQ(g_cpu.a, whole.cpu.a);
    EXPECT_EQ(g_cpu.s, whole.cpu.s);
    EXPECT_EQ(g_cpu.p, whole.cpu.p);
    EXPECT_EQ(g_cpu.flag_z, whole.cpu.flag_z);
    EXPECT_EQ(g_cpu.flag_n, whole.cpu.flag_n);

    // Under the barrier of a routine described only by its effect nothing
    // yields at the deadline: the routine finishes and the run stops at the
    // next interpreted step instead.
    start();
    lle_set_deadline(deadline);
    lle_barrier_enter();
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808400), 1);
    lle_barrier_leave();
    EXPECT_EQ(lle_resume_pc(), 0x808403u);
    EXPECT_EQ(wram[0x44], 3);
    lle_set_deadline(0);
}

TEST_F(BridgeTest, WaiInTranslatedCodeYieldsEvenUnderTheBarrier) {
    code(0x808500, {0x20, 0x00, 0x95}); // JSR $9500
    code(0x809502, {0xE6, 0x48, 0xCB}); // after the WAI: INC $48, WAI
    lle_barrier_enter();
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808500), 1);
    lle_barrier_leave();
    EXPECT_EQ(wram[0x48], 1); // the run took the yield over at $80:9502
    EXPECT_EQ(lle_resume_pc(), 0x809505u);
    EXPECT_EQ(interp_take_wai_stop(), 1);
    // Outside a scheduler run a WAI does nothing.
    code(0x808600, {0xCB, 0xE6, 0x4A, 0x60}); // WAI, INC $4A, RTS
    g_cpu.s = 0x01F0;
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x808600, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(wram[0x4A], 1);
    EXPECT_EQ(interp_take_wai_stop(), 0);
}

TEST_F(BridgeTest, JumpToAnUntranslatedTargetUnderTheBarrierRunsItInstead) {
    code(0x80C000, {0xE6, 0x4C, 0x60}); // INC $4C, RTS
    g_sched.activity = 1;
    lle_set_anchor(1, 0);
    push_return();
    // With an anchor the hand-off yields to the run that called the code...
    EXPECT_EQ(interp_call_auto(cpu(), 0x80C000, 0x80F000, 0x01EE, 2), kRecompYield);
    EXPECT_EQ(g_sched.yield_pc, 0x80C000u);
    EXPECT_EQ(wram[0x4C], 0);
    // ...but not under the barrier: the target runs to its return.
    g_sched.yield_flag = 0;
    lle_barrier_enter();
    EXPECT_EQ(interp_call_auto(cpu(), 0x80C000, 0x80F000, 0x01EE, 2), 0);
    lle_barrier_leave();
    EXPECT_EQ(wram[0x4C], 1);
    EXPECT_EQ(g_sched.yield_flag, 0);
    EXPECT_EQ(g_cpu.s, 0x01F0);
}

TEST_F(BridgeTest, SpinStopsAtTheStepsTheRuleGives) {
    struct Case {
        const char* loop;
        std::vector<uint8_t> bytes;
        uint64_t cycles;     // executed before the stop
        uint32_t resume;
    } cases[] = {
        {"BRA to itself", {0x80, 0xFE}, 65 * 3, 0x808700},               // stops at j = 65
        {"four instructions", {0xEA, 0xEA, 0xEA, 0x80, 0xFB}, 17 * 9, 0x808700}, // j = 68
    };
    for (const Case& c : cases) {
        code(0x808700, c.bytes.data(), c.bytes.size());
        g_cpu.cycles = 0;
        EXPECT_EQ(interp_run_from_host(cpu(), 0x808700), 1) << c.loop;
        EXPECT_EQ(g_cpu.cycles, c.cycles) << c.loop;
        EXPECT_EQ(lle_resume_pc(), c.resume) << c.loop;
    }
}

TEST_F(BridgeTest, PollingAndLongLoopsAreLeftToTheDeadline) {
    std::vector<uint8_t> long_loop(70, 0xEA); // 70 NOPs, BRA back
    long_loop.push_back(0x80);
    long_loop.push_back(static_cast<uint8_t>(-72));
    struct Case {
        const char* loop;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"$4212 polling", {0xAD, 0x12, 0x42, 0x80, 0xFB}}, // LDA $4212, BRA
        {"more than 64 steps per pass", long_loop},
    };
    // The step cap counts from the last progress; with the default cap only
    // the deadline ends these loops.
    env_set("KESTRUN_INTERP_STEP_CAP", nullptr);
    interp_hooks_reset();
    for (const Case& c : cases) {
        code(0x808800, c.bytes.data(), c.bytes.size());
        g_cpu.master_clock = 0;
        lle_set_deadline(200000);
        uint64_t steps = interp_step_count();
        testing::internal::CaptureStderr();
        EXPECT_EQ(interp_run_from_host(cpu(), 0x808800), 1) << c.loop;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.loop;
        EXPECT_GE(g_cpu.master_clock, 200000u) << c.loop;
        EXPECT_GT(interp_step_count() - steps, 1000u) << c.loop;
    }
    // Progress on every pass restarts the count: a cap of 1000 does not end it.
    env_set("KESTRUN_INTERP_STEP_CAP", "1000");
    interp_hooks_reset();
    code(0x808800, {0xE6, 0x50, 0x80, 0xFC});
    g_cpu.master_clock = 0;
    uint64_t steps = interp_step_count();
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808800), 1);
    EXPECT_GT(interp_step_count() - steps, 2000u);
    lle_set_deadline(0);
    // Without progress or spin the cap ends a scheduler run (INX, BRA).
    code(0x808800, {0xE8, 0x80, 0xFD});
    g_cpu.master_clock = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808800), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[interp_cap] entry=$808800 last=$80880"), std::string::npos) << err;
    EXPECT_NE(err.find(" flag=$00\n"), std::string::npos) << err; // the byte at $00:0000
}

TEST_F(BridgeTest, InterruptRequestStopsOnlyWithIClearAndAfterTheFirstStep) {
    ConsoleState* con = with_console();
    code(0x808900, {0xEA, 0xEA, 0xEA, 0xCB}); // NOP, NOP, NOP, WAI
    con->irq_flag = 1;
    g_cpu.flag_i = 0;
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808900), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808901u); // the first step ran
    EXPECT_EQ(interp_take_wai_stop(), 0);
    g_cpu.flag_i = 1;
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808900), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808904u); // ran to the WAI
    EXPECT_EQ(interp_take_wai_stop(), 1);
    EXPECT_GT(doubles_count("console_advance_clock"), 0);
}

TEST_F(BridgeTest, FrameAbortStopsEveryRunAndTheFrameEntryResetsTheState) {
    code(0x808A00, {0xEA, 0xCB});
    lle_abort_frame();
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808A00), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808A00u);
    EXPECT_EQ(g_cpu.cycles, 0u);
    EXPECT_EQ(interp_bounce(cpu(), 0x808A00), 0);
    EXPECT_EQ(g_cpu.cycles, 0u);
    g_sched.yield_flag = 1;
    g_sched.nesting_depth = 3;
    scheduler_reset();
    EXPECT_EQ(lle_frame_aborted(), 0);
    EXPECT_EQ(g_sched.yield_flag, 0);
    EXPECT_EQ(g_sched.nesting_depth, 0);
    EXPECT_EQ(g_sched.anchor_depth, -1);
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808A00), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808A02u);
}

TEST_F(BridgeTest, StepCapOption) {
    struct Case {
        const char* value;
        int64_t cap;
    } cases[] = {{nullptr, 2000000}, {"10", 1000}, {"junk", 1000}, {"5000", 5000}};
    for (const Case& c : cases) {
        env_set("KESTRUN_INTERP_STEP_CAP", c.value);
        interp_hooks_reset();
        EXPECT_EQ(interp_diag_options().step_cap, c.cap) << (c.value ? c.value : "unset");
    }
}

TEST_F(BridgeTest, HandOverSwitchOfSchedulerRuns) {
    code(0x808B00, {0x20, 0x00, 0x93, 0xCB}); // JSR $9300, WAI
    code(0x809300, {0xE6, 0x24, 0x60});
    for (const char* v : {"0", "1"}) {
        env_set("KESTRUN_LLE_BOUNCE", v);
        interp_hooks_reset();
        g_seen.leaf_runs = 0;
        wram[0x24] = 0;
        g_cpu.s = 0x01F0;
        EXPECT_EQ(interp_run_from_host(cpu(), 0x808B00), 1);
        EXPECT_EQ(g_seen.leaf_runs, v[0] == '1' ? 1 : 0) << v;
        EXPECT_EQ(wram[0x24], v[0] == '1' ? 0 : 1) << v;
    }
    // Normal runs hand over regardless.
    g_cpu.s = 0x01F0;
    code(0x808B03, {0x60});
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x808B00, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(g_seen.leaf_runs, 2);
}

// ---------------------------------------------------------------------------
// How the step loop does its per-step work: steps credited to banks in runs,
// code bytes read through a cached code page, the APU fed in batches, and a
// stopped CPU handed from the loop that assumes instructions to the general one.

namespace {
struct NestedRunHook {
    int calls;
    uint64_t first_pace; // the APU's last pacing clock the first time it moved
    uint64_t first_pace_seen_at;
};
NestedRunHook g_hook_seen;

// Runs NOP, RTS at $82:8C00 in a nested bridge run, keeping S and the
// program bank as they were.
int64_t hook_nested_run(RecompCpu* cpu, uint32_t) {
    g_hook_seen.calls++;
    const uint16_t s = cpu->s;
    const uint8_t pb = cpu->pb;
    interp_bounce(cpu, 0x828C00);
    cpu->s = s;
    cpu->pb = pb;
    return 0;
}

int64_t hook_watch_pace(RecompCpu* cpu, uint32_t) {
    g_hook_seen.calls++;
    if (g_hook_seen.first_pace == 0 && g_io.pace_last_clock != 0) {
        g_hook_seen.first_pace = g_io.pace_last_clock;
        g_hook_seen.first_pace_seen_at = cpu->master_clock;
    }
    return 0;
}
} // namespace

TEST_F(BridgeTest, StepsAreCreditedToTheBankTheyRanIn) {
    code(0x808C00, {0x22, 0x00, 0x8C, 0x81, 0xCB}); // JSL $81:8C00, WAI
    code(0x818C00, {0xEA, 0xEA, 0x6B});             // NOP, NOP, RTL
    code(0x828C00, {0xEA, 0x60});                   // NOP, RTS (run by the hook)
    const uint64_t* bank = interp_bank_histogram();
    const uint64_t* page = interp_page_histogram();
    for (bool hooked : {false, true}) {
        interp_add_pre_opcode_hook(0x818C01, hooked ? hook_nested_run : nullptr);
        g_hook_seen = NestedRunHook{};
        const uint64_t steps = interp_step_count(), executed = interp_total_steps();
        const uint64_t b80 = bank[0x80], b81 = bank[0x81], b82 = bank[0x82];
        const uint64_t p81 = page[0x818C], p82 = page[0x828C];
        g_cpu.s = 0x01F0;
        EXPECT_EQ(interp_run_from_host(cpu(), 0x808C00), 1);
        EXPECT_EQ(lle_resume_pc(), 0x808C05u); // after the WAI
        EXPECT_EQ(g_hook_seen.calls, hooked ? 1 : 0);
        const uint64_t nested = hooked ? 2 : 0;
        EXPECT_EQ(interp_step_count() - steps, 5 + nested) << hooked;
        EXPECT_EQ(interp_total_steps() - executed, 5 + nested) << hooked;
        EXPECT_EQ(bank[0x80] - b80, 2u) << hooked; // JSL, WAI
        EXPECT_EQ(bank[0x81] - b81, 3u) << hooked; // NOP, NOP, RTL
        EXPECT_EQ(bank[0x82] - b82, nested) << hooked;
        EXPECT_EQ(page[0x818C] - p81, 3u) << hooked;
        EXPECT_EQ(page[0x828C] - p82, nested) << hooked;
        EXPECT_EQ(g_cpu.s, 0x01F0) << hooked;
    }
}

// The step watch: each step's address is looked up in the watch's bitmap
// before the step, an address whose bit is clear is handed to the callback
// (with the step before it in `last`), in the lean loops with and without
// pre-opcode hooks alike; without a watch the loops look at nothing.
namespace {
std::vector<std::pair<uint32_t, uint32_t>> g_unheld; // address, the step before
InterpStepWatch g_step_watch;
void note_unheld(uint32_t pc24) { g_unheld.push_back({pc24, g_step_watch.last}); }
} // namespace

TEST_F(BridgeTest, TheStepWatchHandsOverEveryStepOutsideItsBitmap) {
    code(0x808C00, {0x22, 0x00, 0x8C, 0x81, 0xCB}); // JSL $81:8C00, WAI
    code(0x818C00, {0xEA, 0xEA, 0x6B});             // NOP, NOP, RTL
    std::vector<uint8_t> held(1u << 21, 0);
    for (uint32_t a : {0x808C00u, 0x808C04u, 0x818C00u}) held[a >> 3] |= static_cast<uint8_t>(1u << (a & 7));
    g_step_watch = InterpStepWatch{held.data(), note_unheld, 0};
    for (bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "with a pre-opcode hook" : "without hooks");
        interp_add_pre_opcode_hook(0x828000, hooked ? hook_a77 : nullptr); // never reached
        g_interp_step_watch = &g_step_watch;
        g_unheld.clear();
        g_cpu.s = 0x01F0;
        EXPECT_EQ(interp_run_from_host(cpu(), 0x808C00), 1);
        EXPECT_EQ(g_unheld, (std::vector<std::pair<uint32_t, uint32_t>>{{0x818C01, 0x818C00}, {0x818C02, 0x818C01}}));
        EXPECT_EQ(g_step_watch.last, 0x808C04u) << "the last step, the WAI";
    }
    interp_hooks_reset();
    EXPECT_EQ(g_interp_step_watch, nullptr) << "a reset leaves no watch";
    g_unheld.clear();
    g_cpu.s = 0x01F0;
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808C00), 1);
    EXPECT_TRUE(g_unheld.empty());
}

// STP stops the CPU for good: a scheduler run ends at it and reports the stop
// once, for its owner to keep. An operand byte $DB before a loop that only
// spins is no stop.
TEST_F(BridgeTest, StpEndsASchedulerRunAndIsReportedOnce) {
    code(0x808B80, {0xDB, 0xE6, 0x4E}); // STP, INC $4E
    const uint64_t executed = interp_total_steps(), steps = interp_step_count();
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808B80), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808B81u);
    EXPECT_EQ(g_cpu.cycles, 3u);
    EXPECT_EQ(g_cpu.master_clock, 6u * 2 + 8); // one slow ROM fetch, 2 internal cycles
    EXPECT_EQ(interp_total_steps() - executed, 1u);
    EXPECT_EQ(interp_step_count() - steps, 1u);
    EXPECT_EQ(wram[0x4E], 0);
    EXPECT_EQ(interp_take_stp_stop(), 1);
    EXPECT_EQ(interp_take_stp_stop(), 0);
    EXPECT_EQ(interp_take_wai_stop(), 0);
    code(0x808B90, {0xA5, 0xDB, 0x80, 0xFE}); // LDA $DB; loop: BRA loop
    EXPECT_EQ(interp_run_from_host(cpu(), 0x808B90), 1);
    EXPECT_EQ(lle_resume_pc(), 0x808B92u);
    EXPECT_EQ(interp_take_stp_stop(), 0);
}

// Code bytes come from a cached page of ROM; a write that switches FastROM on
// changes the clocks of the very next fetch from it.
TEST_F(BridgeTest, FastRomSwitchReachesTheNextCodeFetch) {
    code(0x808D00, {0xA9, 0x01, 0x8D, 0x0D, 0x42, 0xEA, 0xEA, 0x60}); // LDA #1, STA $420D, NOP, NOP, RTS
    g_cpu.flag_m = 1;
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x808D00, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(g_io.fastrom, 1);
    EXPECT_EQ(g_cpu.cycles, 2u + 4 + 2 + 2 + 6);
    // LDA #: 2 slow fetches. STA: 3 slow fetches and a 6-clock register
    // write. Each NOP: a fast fetch and an internal cycle. RTS: a fast fetch,
    // two WRAM reads and three internal cycles.
    EXPECT_EQ(g_cpu.master_clock, 16u + (24 + 6) + 2 * (6 + 6) + (6 + 16 + 18));
}

// An instruction near the end of a cached code page (WRAM here): its operand
// bytes are read from that page where they all lie on it, and through the
// page's tests where they run onto the next page, here where pc wraps in the
// bank (to $7E:0000, while the page's first byte, $7E:E000, holds another
// bank). A NOP before it caches the page.
TEST_F(BridgeTest, OperandsAtTheEndOfACodePage) {
    const uint8_t program[] = {0xEA, 0xAF, 0x00, 0x01, 0x7F, 0x60}; // NOP, LDA $7F0100 (16-bit), RTS
    for (const uint32_t start : {0x7E1FF0u, 0x7E1FFCu, 0x7E1FFDu, 0x7E1FFFu, 0x7EFFFCu, 0x7EFFFDu, 0x7EFFFFu}) {
        std::memset(g_cpu.wram, 0, 0x20000);
        for (uint32_t i = 0; i < sizeof program; ++i) g_cpu.wram[(start - 1 + i) & 0xFFFF] = program[i];
        g_cpu.wram[0x10100] = 0x78;
        g_cpu.wram[0x10101] = 0x56;
        g_cpu.a = 0;
        g_cpu.flag_m = 0;
        g_cpu.cycles = 0;
        g_cpu.master_clock = 0;
        g_cpu.s = 0x01F0;
        recomp_stack_reset();
        push_return();
        EXPECT_EQ(interp_call(cpu(), start - 1, 0x80F000, 2, nullptr), 0) << std::hex << start;
        EXPECT_EQ(g_cpu.a, 0x5678) << std::hex << start;
        EXPECT_EQ(g_cpu.cycles, 2u + 6 + 6) << std::hex << start;
        // NOP: a fetch and an internal cycle. LDA long: four fetches and two
        // reads. RTS: a fetch, two reads and three internal cycles.
        EXPECT_EQ(g_cpu.master_clock, (8u + 6) + (4 * 8 + 16) + (8 + 16 + 18)) << std::hex << start;
    }
}

// Code in SRAM, which is neither WRAM nor plain ROM, is fetched through the
// bus like any other read.
TEST_F(BridgeTest, CodeOutsideWramAndRomIsFetchedThroughTheBus) {
    std::vector<uint8_t> rom(0x40000, 0);
    CartState* sram_cart = doubles_make_cart(kMapLorom, rom.data(), static_cast<uint32_t>(rom.size()), 0x2000);
    doubles_bus_configure(nullptr, sram_cart);
    const uint8_t program[] = {0xA9, 0x34, 0x85, 0x10, 0x60}; // LDA #$34, STA $10, RTS
    for (uint16_t i = 0; i < sizeof program; ++i) bus_write8(cpu(), 0x70, i, program[i]);
    g_cpu.flag_m = 1;
    g_cpu.master_clock = 0;
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x700000, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(wram[0x10], 0x34);
    EXPECT_EQ(g_cpu.cycles, 2u + 3 + 6);
    EXPECT_EQ(g_cpu.master_clock, 16u + 24 + (24 + 18)); // every access 8 clocks; RTS 3 internal
}

// The APU gets the pending clocks in batches of at least 4096: the batch is
// handed over at the master clock right after the step that completed it,
// and the rest when the run stops.
TEST_F(BridgeTest, ApuBatchesFollowTheStepsThatCompleteThem) {
    ConsoleState* con = with_console();
    code(0x808E00, {0xE6, 0x50, 0x80, 0xFC}); // INC $50, BRA back: 38 + 22 clocks a pass
    g_cpu.flag_m = 1;
    // The first batch: the INC of the 69th pass ends at 68 x 60 + 38 = 4118.
    // The deadline at 4500 stops the run at the end of the 75th pass.
    const uint64_t first = 68 * 60 + 38, end = 75 * 60;
    for (bool hooked : {false, true}) {
        interp_add_pre_opcode_hook(0x808E00, hooked ? hook_watch_pace : nullptr);
        g_hook_seen = NestedRunHook{};
        g_cpu.master_clock = 0;
        g_io.pace_last_clock = 0;
        con->apu_credit = 0;
        g_doubles.log.clear();
        lle_set_deadline(4500);
        EXPECT_EQ(interp_run_from_host(cpu(), 0x808E00), 1);
        lle_set_deadline(0);
        EXPECT_EQ(g_cpu.master_clock, end) << hooked;
        EXPECT_EQ(g_io.pace_last_clock, end) << hooked;
        EXPECT_EQ(g_bridge_bus.apu_pending_clocks, 0u) << hooked;
        EXPECT_EQ(doubles_count("console_apu_catch_up"), 2) << hooked;
        EXPECT_DOUBLE_EQ(con->apu_credit,
                         static_cast<double>(first) * 2136.0 / 44671.0 +
                             static_cast<double>(end - first) * 2136.0 / 44671.0)
            << hooked;
        if (hooked) {
            // Seen by the hook before the next pass's INC.
            EXPECT_EQ(g_hook_seen.first_pace, first);
            EXPECT_EQ(g_hook_seen.first_pace_seen_at, first + 22);
        }
    }
}

// ---------------------------------------------------------------------------
// Pre-opcode hooks.

namespace {
int64_t hook_a(RecompCpu*, uint32_t) { return 1; }
int64_t hook_b(RecompCpu*, uint32_t) { return 2; }
int64_t hook_skip_lda(RecompCpu* cpu, uint32_t pc24) {
    cpu->a = 0x0077;
    return interp_redirect_pc(pc24 + 3);
}
int64_t hook_to_call(RecompCpu*, uint32_t) { return interp_redirect_pc(0x809F10); }
} // namespace

TEST_F(BridgeTest, HooksAreReplacedClearedAndCapped) {
    interp_add_pre_opcode_hook(0x809EC4, hook_a);
    interp_add_pre_opcode_hook(0x009EC4, hook_b); // same key: replaces
    EXPECT_EQ(g_interp_hooks.count, 1);
    EXPECT_EQ(interp_hook_find(0x809EC4), hook_b);
    EXPECT_EQ(interp_hook_find(0x009EC4), hook_b);
    // One hook removed by its address (either mirror), the others kept.
    interp_add_pre_opcode_hook(0x809ED6, hook_a);
    interp_remove_pre_opcode_hook(0x009EC4);
    EXPECT_EQ(interp_hook_find(0x809EC4), nullptr);
    EXPECT_EQ(interp_hook_find(0x809ED6), hook_a);
    EXPECT_EQ(g_interp_hooks.count, 1);
    interp_add_pre_opcode_hook(0x809EC4, nullptr);
    EXPECT_EQ(g_interp_hooks.count, 0);
    testing::internal::CaptureStderr();
    for (uint32_t i = 0; i < 194; ++i) interp_add_pre_opcode_hook(0x808000 + i, hook_a);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_interp_hooks.count, 192);
    EXPECT_EQ(err, "[interp_bridge] pre-opcode hook table full (192); pc=$8080C0 ignored\n");
}

// Two hooks whose addresses share their low 16 bits: removing one leaves the
// other acting in a run.
TEST_F(BridgeTest, HookSharingTheLowWordOfARemovedOneStillRuns) {
    code(0x809ED6, {0xA9, 0x34, 0x12, 0x85, 0x60, 0x60}); // LDA #$1234, STA $60, RTS
    interp_add_pre_opcode_hook(0x809ED6, hook_skip_lda);
    interp_add_pre_opcode_hook(0xC09ED6, hook_a);
    interp_remove_pre_opcode_hook(0xC09ED6);
    EXPECT_EQ(interp_hook_find(0x809ED6), hook_skip_lda);
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x809ED6, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(wram[0x60], 0x77);
}

// Runs that begin with no hook registered leave the hook table's test out
// of their steps; a hook that a translated callee registers acts at its
// address later in the same run, in a normal run and in a scheduler run.
TEST_F(BridgeTest, HookRegisteredByATranslatedCalleeActsLaterInTheRun) {
    code(0x809600, {0x60});
    // JSR $9600, LDA #$1234 (the hook's), STA $60, RTS
    code(0x809F20, {0x20, 0x00, 0x96, 0xA9, 0x34, 0x12, 0x85, 0x60, 0x60});
    ASSERT_EQ(g_interp_hooks.count, 0);
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x809F20, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(wram[0x60], 0x77);

    interp_add_pre_opcode_hook(0x809F23, nullptr); // every hook removed
    ASSERT_EQ(g_interp_hooks.count, 0);
    wram[0x60] = 0;
    code(0x809F28, {0xCB}); // WAI ends the scheduler run instead of the RTS
    lle_set_deadline(g_cpu.master_clock + 100000);
    EXPECT_EQ(interp_run_from_host(cpu(), 0x809F20), 1);
    lle_set_deadline(0);
    EXPECT_EQ(g_seen.leaf_runs, 0);
    EXPECT_EQ(g_interp_hooks.count, 1);
    EXPECT_EQ(wram[0x60], 0x77);
    EXPECT_EQ(lle_resume_pc(), 0x809F29u);
}

TEST_F(BridgeTest, RedirectingHookSkipsTheInstruction) {
    code(0x809ED6, {0xA9, 0x34, 0x12, 0x85, 0x60, 0x60}); // LDA #$1234, STA $60, RTS
    interp_add_pre_opcode_hook(0x809ED6, hook_skip_lda);
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x809ED6, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(wram[0x60], 0x77);
    EXPECT_EQ(wram[0x61], 0x00);
}

// A hook that redirects onto a call: the step is classified by the opcode at
// the redirect address, so the call is handed over to the translated routine
// and interpretation continues after that call.
TEST_F(BridgeTest, RedirectOntoACallHandsItOver) {
    code(0x809F00, {0xEA, 0xEA, 0xEA, 0x60});             // NOP x3, RTS (skipped)
    code(0x809F10, {0x20, 0x00, 0x93, 0xE6, 0x62, 0x60}); // JSR $9300, INC $62, RTS
    code(0x809300, {0xE6, 0x24, 0x60});                   // the leaf's bytes
    interp_add_pre_opcode_hook(0x809F00, hook_to_call);
    push_return();
    EXPECT_EQ(interp_call(cpu(), 0x809F00, 0x80F000, 2, nullptr), 0);
    EXPECT_EQ(g_seen.leaf_runs, 1);
    EXPECT_EQ(wram[0x24], 0);
    EXPECT_EQ(wram[0x62], 1);
    EXPECT_EQ(g_cpu.s, 0x01F0);
}

// Hooks whose redirects lead to other hooks: the hook at the redirect
// address runs as for a step that began there, and so on along the chain,
// until the chain reaches an address it has been at (that address's
// instruction then runs without its hook again), an address with no hook,
// or its bound (17 hooks: the step runs at the 18th address).
namespace {
struct HookChain {
    std::vector<std::pair<uint32_t, uint32_t>> next; // hook address -> redirect address
    std::vector<uint32_t> calls;                      // the hooks called, in order
};
HookChain g_chain;
int64_t hook_chain(RecompCpu*, uint32_t pc24) {
    g_chain.calls.push_back(pc24 & 0xFFFFFF);
    for (auto [from, to] : g_chain.next)
        if (from == (pc24 & 0xFFFFFF)) return interp_redirect_pc(to);
    return 0;
}
constexpr uint32_t chain_at(int k) { return 0x80B000 + 4u * static_cast<uint32_t>(k); }
} // namespace

TEST_F(BridgeTest, ARedirectRunsTheHookThereUntilTheChainComesBack) {
    // At chain_at(k): INC $60+k, RTS.
    constexpr int kAddresses = 20;
    for (int k = 0; k < kAddresses; ++k) code(chain_at(k), {0xE6, static_cast<uint8_t>(0x60 + k), 0x60});
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> next; // hooks by index: from -> to (-1: no redirect)
        int calls;                             // hooks called
        int runs_at;                           // the index whose INC ran
    };
    std::vector<std::pair<int, int>> long_chain;
    for (int k = 0; k < kAddresses; ++k) long_chain.push_back({k, k + 1 < kAddresses ? k + 1 : -1});
    const Case cases[] = {
        {"to an address with a hook", {{0, 1}, {1, -1}}, 2, 1},
        {"to an address without a hook", {{0, 1}}, 1, 1},
        {"to its own address", {{0, 0}}, 1, 0},
        {"back to the step's address", {{0, 1}, {1, 0}}, 2, 0},
        {"the second hook to its own address", {{0, 1}, {1, 1}}, 2, 1},
        {"a cycle of two after the first", {{0, 1}, {1, 2}, {2, 1}}, 3, 1},
        {"a chain past the bound", long_chain, 17, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        interp_add_pre_opcode_hook(0, nullptr);
        g_chain = HookChain{};
        for (auto [from, to] : c.next) {
            interp_add_pre_opcode_hook(chain_at(from), hook_chain);
            if (to >= 0) g_chain.next.push_back({chain_at(from), chain_at(to)});
        }
        for (int k = 0; k < kAddresses; ++k) wram[0x60 + k] = 0;
        push_return();
        EXPECT_EQ(interp_call(cpu(), chain_at(0), 0x80F000, 2, nullptr), 0);
        std::vector<uint32_t> want; // every case's chain calls its hooks in index order
        for (int k = 0; k < c.calls; ++k) want.push_back(chain_at(k));
        EXPECT_EQ(g_chain.calls, want);
        for (int k = 0; k < kAddresses; ++k) EXPECT_EQ(wram[0x60 + k], k == c.runs_at ? 1 : 0) << "INC at index " << k;
        EXPECT_FALSE(g_interp_hooks.redirect);
    }
    interp_add_pre_opcode_hook(0, nullptr);
}

// ---------------------------------------------------------------------------
// Bus callbacks and time accounting.

TEST_F(BridgeTest, AccessClocksFollowTheMemoryMap) {
    struct Case {
        uint32_t addr;
        uint8_t fastrom;
        uint32_t clocks;
    } cases[] = {
        {0x7E1234, 0, 8}, {0x004210, 0, 6}, {0x004016, 0, 12}, {0x002140, 0, 6}, {0x000010, 0, 8},
        {0x006000, 0, 8}, {0xC00000, 0, 8}, {0xC00000, 1, 6}, {0x808000, 1, 6}, {0x008000, 1, 8},
        {0x408000, 1, 8}, {0x805000, 0, 6},
    };
    for (const Case& c : cases) {
        g_io.fastrom = c.fastrom;
        EXPECT_EQ(bridge_access_clocks(c.addr), c.clocks) << std::hex << c.addr;
    }
    g_io.fastrom = 0;
    // LDA $10 with 8-bit A and D = $0001: 4 cycles (3 + the direct-page
    // cycle), 3 accesses of 8 clocks each, one internal cycle of 6.
    code(0x80A000, {0xA5, 0x10, 0xEA});
    g_cpu.flag_m = 1;
    g_cpu.d = 0x0001;
    const uint32_t stop = 0x80A002;
    EXPECT_EQ(interp_run_until_stops(cpu(), 0x80A000, g_cpu.s, &stop, 1), 1);
    EXPECT_EQ(g_cpu.master_clock, 30u);
    EXPECT_EQ(g_cpu.cycles, 4u);
    EXPECT_EQ(g_cpu.prev_master_clock, 30u);
}

TEST_F(BridgeTest, VolatileReadsAndPairedIo) {
    with_console();
    g_cpu.flag_m = 1;
    // Two reads of $4212 with the same byte: two volatile reads, one change.
    code(0x80A100, {0xAD, 0x12, 0x42, 0xAD, 0x12, 0x42, 0xEA});
    uint32_t stop = 0x80A106;
    interp_run_until_stops(cpu(), 0x80A100, g_cpu.s, &stop, 1);
    EXPECT_EQ(g_bridge_bus.volatile_reads, 2u);
    EXPECT_EQ(g_bridge_bus.volatile_changes, 1u);
    // LDA $2140 with 16-bit A: one word access of the pair, 2 x 6 clocks.
    g_cpu.flag_m = 0;
    g_cpu.master_clock = 0;
    code(0x80A200, {0xAD, 0x40, 0x21, 0xEA});
    g_doubles.log.clear();
    stop = 0x80A203;
    interp_run_until_stops(cpu(), 0x80A200, g_cpu.s, &stop, 1);
    EXPECT_EQ(g_bridge_bus.volatile_reads, 3u);
    // The word is one access of the bus; the bridge hands the APU its clocks
    // once.
    EXPECT_EQ(doubles_count("io_read16"), 1);
    EXPECT_EQ(doubles_count("io_read"), 0);
    EXPECT_EQ(doubles_count("console_apu_catch_up"), 1);
    EXPECT_EQ(g_cpu.master_clock, 3u * 8 + 2 * 6 + 6 * (5 - 5)); // 5 cycles, 5 accesses
    // ASL $2100 with 16-bit A: read as a pair, written high byte first.
    code(0x80A300, {0x0E, 0x00, 0x21, 0xEA});
    g_doubles.log.clear();
    stop = 0x80A303;
    uint64_t writes = g_bridge_bus.write_count;
    interp_run_until_stops(cpu(), 0x80A300, g_cpu.s, &stop, 1);
    int w1 = doubles_find("io_write");
    ASSERT_GE(w1, 0);
    int w2 = doubles_find("io_write", w1 + 1);
    ASSERT_GE(w2, 0);
    EXPECT_EQ(g_doubles.log[w1].a, 0x2101u);
    EXPECT_EQ(g_doubles.log[w2].a, 0x2100u);
    EXPECT_EQ(g_bridge_bus.write_count - writes, 2u);
}

TEST_F(BridgeTest, ApuFlushCreditsTheConsoleAndTheThresholdOption) {
    ConsoleState* con = with_console();
    g_bridge_bus.apu_pending_clocks = 44671;
    g_cpu.master_clock = 777;
    bridge_apu_flush(cpu());
    EXPECT_EQ(con->apu_credit, 2136.0);
    EXPECT_EQ(g_bridge_bus.apu_pending_clocks, 0u);
    EXPECT_EQ(g_io.pace_last_clock, 777u);
    EXPECT_EQ(doubles_count("console_apu_catch_up"), 1);
    bridge_apu_flush(cpu()); // nothing pending: nothing happens
    EXPECT_EQ(doubles_count("console_apu_catch_up"), 1);
    EXPECT_EQ(bridge_apu_flush_threshold(), 4096u);
    env_set("KESTRUN_LLE_APU_FLUSH_THRESH", "-5");
    bridge_bus_reset();
    EXPECT_EQ(bridge_apu_flush_threshold(), 0u);
    env_set("KESTRUN_LLE_APU_FLUSH_THRESH", "0x100");
    bridge_bus_reset();
    EXPECT_EQ(bridge_apu_flush_threshold(), 256u);
}

// ---------------------------------------------------------------------------
// Tier-two records, journal and manifest.

TEST_F(BridgeTest, RecordsFoldTheMirrorBanks) {
    EXPECT_EQ(tier2_site(0x809000, 0x7E2000, 2, kTier2CallGap, 1), 0);
    EXPECT_EQ(tier2_site(0x009000, 0x7E2000, 2, kTier2CallGap, 1), 0);
    EXPECT_EQ(tier2_site(0x009000, 0x7E2000, 3, kTier2CallGap, 1), 1);
    EXPECT_EQ(tier2_site(0xC09000, 0x7E2000, 2, kTier2CallGap, 1), 2); // $C0 is not folded
    EXPECT_EQ(tier2_record(0)->site, 0x009000u);
    for (int i = 0; i < 600; ++i) tier2_site(0x010000 + static_cast<uint32_t>(i), 0x020000, 0, kTier2GotoGap, 1);
    EXPECT_EQ(tier2_record_count(), 603);
    EXPECT_EQ(tier2_site(0x010000 + 300, 0x020000, 0, kTier2GotoGap, 1), 303);
    EXPECT_EQ(tier2_journal_write_failures(), 0u);
}

TEST_F(BridgeTest, ManifestAndJournalPaths) {
    struct Case {
        const char* manifest;
        const char* journal;
    } cases[] = {{"out/m.json", "out/m.jsonl"}, {"x", "x.jsonl"}, {".json", ".jsonl"}};
    env_set("KESTRUN_TIER2_JOURNAL", nullptr);
    for (const Case& c : cases) {
        env_set("KESTRUN_TIER2_MANIFEST", c.manifest);
        tier2_reset();
        EXPECT_STREQ(tier2_manifest_path("Game"), c.manifest);
        EXPECT_STREQ(tier2_journal_path("Game"), c.journal);
    }
    // Beside a manifest written in place (a device, a standard stream's name
    // through a link of the user's) no journal is named: it stays off, says
    // why once, and nothing is made beside the manifest.
    const std::string tmpl = scratch_folder_make("qvr1_tier2_paths_");
    ASSERT_FALSE(tmpl.empty());
    const std::string link = std::string(tmpl) + "/to-stderr";
    ASSERT_EQ(::symlink("/dev/./stderr", link.c_str()), 0);
    for (const std::string& manifest : {std::string("/dev/null"), link}) {
        SCOPED_TRACE(manifest);
        env_set("KESTRUN_TIER2_MANIFEST", manifest.c_str());
        tier2_reset();
        testing::internal::CaptureStderr();
        EXPECT_STREQ(tier2_journal_path("Game"), "");
        EXPECT_EQ(tier2_journal_append("Game", 0x8000, 0x9000, "M1X1", "indirect_goto", 1, 1), 0);
        EXPECT_EQ(tier2_journal_append("Game", 0x8000, 0x9001, "M1X1", "indirect_goto", 1, 2), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[tier2] no dispatch-miss journal: KESTRUN_TIER2_MANIFEST " + manifest +
                      (manifest == link ? " is a standard stream's name" : " is a character device") +
                      ", written in place, and nothing is made beside it (KESTRUN_TIER2_JOURNAL names one)\n");
        EXPECT_NE(::access((manifest + ".jsonl").c_str(), F_OK), 0);
    }
    ::unlink(link.c_str());
    ::rmdir(tmpl.c_str());
    env_set("KESTRUN_TIER2_MANIFEST", nullptr);
    env_set("KESTRUN_TIER2_DIR", "/some/dir");
    tier2_reset();
    std::string m = tier2_manifest_path("My Game!");
    EXPECT_EQ(m.rfind("/some/dir/tier2_my_game__", 0), 0u) << m;
    EXPECT_NE(m.find("Z_p"), std::string::npos) << m;
    EXPECT_EQ(m.substr(m.size() - 5), ".json");
    env_set("KESTRUN_TIER2_DIR", nullptr);
    bridge_test_isolate();
}

// The manifest's and the journal's names hold at most 511 characters: a
// longer one is refused whole with its line, said once (no record tries
// again), and nothing is written under its first 511 characters.
TEST_F(BridgeTest, Tier2NamesTooLongAreRefusedWhole) {
    const std::string top = bridge_test_folder() + "/long";
    ASSERT_EQ(::mkdir(top.c_str(), 0700), 0) << top << ": " << std::strerror(errno);
    const std::string folder = long_folder(top, 480);
    ASSERT_EQ(folder.size(), 480u);
    const std::string fits = folder + "/" + std::string(511 - 481, 'm');
    const std::string manifest = folder + "/" + std::string(512 - 481, 'm');
    const std::string journal = folder + "/" + std::string(512 - 481, 'j');
    const auto left = [&] {
        std::vector<std::string> names;
        DIR* d = ::opendir(folder.c_str());
        while (dirent* e = d ? ::readdir(d) : nullptr)
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
        if (d) ::closedir(d);
        return names;
    };
    const std::string too_long = " is too long (more than 511 characters), no ";

    env_set("KESTRUN_TIER2_MANIFEST", manifest.c_str());
    env_set("KESTRUN_TIER2_JOURNAL", nullptr);
    tier2_reset();
    testing::internal::CaptureStderr();
    EXPECT_STREQ(tier2_manifest_path("Game"), "");
    EXPECT_EQ(tier2_journal_append("Game", 0x8000, 0x9000, "M1X1", "indirect_goto", 1, 1), 0);
    EXPECT_EQ(tier2_journal_append("Game", 0x8000, 0x9001, "M1X1", "indirect_goto", 1, 2), 0);
    tier2_finish("Game");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[tier2] manifest path" + too_long + "coverage manifest is written: " + manifest +
                  "\n[tier2] manifest path is too long for journal suffix\n");
    EXPECT_EQ(left(), std::vector<std::string>{});

    env_set("KESTRUN_TIER2_MANIFEST", fits.c_str());
    env_set("KESTRUN_TIER2_JOURNAL", journal.c_str());
    tier2_reset();
    testing::internal::CaptureStderr();
    EXPECT_EQ(tier2_journal_append("Game", 0x8000, 0x9000, "M1X1", "indirect_goto", 1, 1), 0);
    EXPECT_EQ(tier2_journal_append("Game", 0x8000, 0x9001, "M1X1", "indirect_goto", 1, 2), 0);
    tier2_finish("Game");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[tier2] journal path" + too_long + "dispatch-miss journal is written: " + journal + "\n");
    EXPECT_EQ(left(), std::vector<std::string>{fits.substr(folder.size() + 1)}) << "the manifest alone";

    ::unlink(fits.c_str());
    for (std::string at = folder; at.size() > top.size(); at = at.substr(0, at.rfind('/'))) ::rmdir(at.c_str());
    ::rmdir(top.c_str());
    bridge_test_isolate();
}

TEST_F(BridgeTest, EmptyManifestAndRamRoutineCensus) {
    const std::string path = bridge_test_folder() + "/manifest.json";
    tier2_write_manifest(path.c_str(), "Ti\"tle");
    EXPECT_EQ(read_file(path),
              "{\n  \"schema\": \"kestrun tier2 coverage v1\",\n  \"rom_title\": \"Ti_tle\",\n  \"total_tier_hits\": 0,\n"
              "  \"distinct_sites\": 0,\n  \"overflowed_tuples\": 0,\n  \"journal_write_failures\": 0,\n"
              "  \"discoveries\": [\n  ],\n  \"ram_routines_overflow\": 0,\n  \"ram_routines\": [\n  ]\n}\n");
    // A WRAM routine whose first RTS is its 10th byte, and one without any.
    for (int i = 0; i < 9; ++i) wram[0x2000 + i] = 0xEA;
    wram[0x2009] = 0x60;
    for (int i = 0; i < 512; ++i) wram[0x3000 + i] = 0xEA;
    tier2_outcome(0x808000, 0x7E2000, 0, kTier2CallGap, 1);
    tier2_outcome(0x808000, 0x7E3000, 0, kTier2CallGap, 1);
    wram[0x2003] = 0xE8; // rewritten before its next call
    tier2_outcome(0x808000, 0x7E2000, 0, kTier2CallGap, 1);
    tier2_write_manifest(path.c_str(), "T");
    std::string m = read_file(path);
    EXPECT_NE(m.find("{\"site_pc24\": \"0x008000\", \"target_pc24\": \"0x7E2000\", \"entry_mx\": \"M0X0\", "
                     "\"site_kind\": \"call_gap\", \"clean_hits\": 2, \"bail_hits\": 0, \"first_frame\": 0, "
                     "\"last_frame\": 0}"),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("{\"entry_pc24\":\"0x7E2000\",\"likely_len\":10,\"terminated\":true,"), std::string::npos) << m;
    EXPECT_NE(m.find("\"hits\":2,\"first_frame\":0,\"first_caller\":\"0x008000\",\"entry_mx\":\"M0X0\","
                     "\"nondeterministic\":true,\"bytes\":\"EAEAEAEAEAEAEAEAEA60\"}"),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("{\"entry_pc24\":\"0x7E3000\",\"likely_len\":512,\"terminated\":false,"), std::string::npos);
    EXPECT_NE(m.find("\"nondeterministic\":false,\"bytes\":\"" + std::string(1024 - 2, 'E').substr(0, 0)),
              std::string::npos);
    std::remove(path.c_str());
}

TEST_F(BridgeTest, ManifestIsWrittenAtExit) {
    const std::string path = bridge_test_folder() + "/exit_manifest.json";
    std::remove(path.c_str());
    code(0x80C000, {0x60});
    EXPECT_EXIT(
        {
            env_set("KESTRUN_TIER2_MANIFEST", path.c_str());
            tier2_reset();
            tier2_set_game_name("Exit Test");
            tier2_manifest_register_at_exit();
            g_cpu.s = 0x01F0;
            interp_bounce(cpu(), 0x80C000);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    std::string m = read_file(path);
    EXPECT_NE(m.find("\"rom_title\": \"Exit Test\",\n  \"total_tier_hits\": 1,\n  \"distinct_sites\": 1,"),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("\"target_pc24\": \"0x00C000\""), std::string::npos) << m;
    std::remove(path.c_str());
}
