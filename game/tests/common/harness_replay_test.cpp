// The harness's replay of the reads that follow the clock, where a fault in
// the routine would otherwise hide: the CPU's read of the counter latch
// $2137 has no byte of its own to compare (it fixes which beam position the
// later counter reads give, and those bytes come from the reference), so it
// is compared by its place in the read sequence. And a translated run that
// does not end: the yield walk stops at the clock cap, and the test fails
// at once with the cap named.
#include "routine_harness.h"

#include "bus.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// A label without a variant, where the hand-assembled bytes run.
const KitLabel& kScratch = lbl::CODE_808C6C;

// LDA $2137; LDA $213D; STA $00; LDA $213D; STA $01; RTS: the line latched,
// its low byte and its high bit stored.
constexpr uint8_t kLatchedLine[] = {0xAD, 0x37, 0x21, 0xAD, 0x3D, 0x21, 0x85, 0x00,
                                    0xAD, 0x3D, 0x21, 0x85, 0x01, 0x60};

// The native stand-in's reads, in order: each counter byte goes to $0000 on,
// in the order read; the latch's byte goes nowhere.
std::vector<uint16_t> g_reads;

int reads_natively(RecompCpu* cpu) {
    uint16_t to = 0;
    for (uint16_t reg : g_reads) {
        const uint8_t v = bus_read8(cpu, 0x80, reg);
        if (reg != 0x2137) bus_write8(cpu, 0x00, to++, v);
    }
    cpu->s = static_cast<uint16_t>(cpu->s + 2); // the caller's return address, as RTS takes it
    return 0;
}

class HarnessReplayTest : public routine_test::RoutineTest {
protected:
    Entry entry() const {
        Entry e;
        e.m8 = true;
        e.x8 = true;
        return e;
    }
    // The interpreted reference of kLatchedLine, and the native run of
    // g_reads given its bytes (the registers taken from the reference: the
    // native code does not keep them).
    Outcome reference() {
        rom(kScratch.addr, std::vector<uint8_t>(std::begin(kLatchedLine), std::end(kLatchedLine)));
        replay_clock_reads(nullptr);
        return run_interpreted(kScratch, entry());
    }
    Outcome native_given(const Outcome& ref, std::vector<uint16_t> reads) {
        g_reads = std::move(reads);
        replay_clock_reads(&ref);
        Outcome o = run_direct(reads_natively, kScratch, entry());
        o.cpu = ref.cpu;
        return o;
    }
};

// The latch's place is compared: the run that latches where the reference
// did agrees; one that drops the latch before the replayed counter reads,
// latches twice or latches between them fails, naming the first read that
// differs.
TEST_F(HarnessReplayTest, ACounterLatchDroppedAddedOrMovedFailsTheReadSequence) {
    const Outcome ref = reference();
    ASSERT_EQ(ref.clock_reads.size(), 3u);
    EXPECT_EQ(ref.clock_reads[0], (routine_test::ClockRead{0x802137, false, ref.clock_reads[0].value}));
    EXPECT_EQ(ref.clock_reads[1].addr, 0x80213Du);
    EXPECT_EQ(ref.clock_reads[2].addr, 0x80213Du);

    const Outcome same = native_given(ref, {0x2137, 0x213D, 0x213D});
    expect_same_clock_reads(ref, same, "the native run");
    expect_same_state(ref, same, "the native run, latched as the reference", false);

    struct Case {
        const char* what;
        std::vector<uint16_t> reads;
        const char* message;
    } cases[] = {
        {"the latch dropped", {0x213D, 0x213D},
         "the native run: its clock-following read 0 is of $80:213D, where the reference's read 0 is of $80:2137"},
        {"the latch doubled", {0x2137, 0x2137, 0x213D, 0x213D},
         "the native run: its clock-following read 1 is of $80:2137, where the reference's read 1 is of $80:213D"},
        {"the latch between the counter reads", {0x213D, 0x2137, 0x213D},
         "the native run: its clock-following read 0 is of $80:213D, where the reference's read 0 is of $80:2137"},
        {"the latch after them", {0x213D, 0x213D, 0x2137},
         "the native run: its clock-following read 0 is of $80:213D, where the reference's read 0 is of $80:2137"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome run = native_given(ref, c.reads);
        EXPECT_NONFATAL_FAILURE(expect_same_clock_reads(ref, run, "the native run"), c.message);
    }
}

// The latch's byte is the run's own, whatever the reference's record says;
// the counter reads after it take the reference's bytes.
TEST_F(HarnessReplayTest, TheCounterLatchGivesTheRunsOwnByte) {
    rom(kScratch.addr, {0xAD, 0x37, 0x21, 0x85, 0x02,  // LDA $2137; STA $02
                        0xAD, 0x3D, 0x21, 0x85, 0x00,  // LDA $213D; STA $00
                        0x60});
    replay_clock_reads(nullptr);
    const Outcome own = run_interpreted(kScratch, entry());
    ASSERT_EQ(own.clock_reads.size(), 2u);
    Outcome ref = own;
    ref.clock_reads[0].value = static_cast<uint8_t>(own.clock_reads[0].value ^ 0x5A);
    ref.clock_reads[1].value = static_cast<uint8_t>(own.clock_reads[1].value ^ 0xA5);
    replay_clock_reads(&ref);
    const Outcome replayed = run_interpreted(kScratch, entry());
    expect_same_clock_reads(ref, replayed, "the replayed run");
    EXPECT_EQ(replayed.wram[2], own.wram[2]) << "the latch's byte is the run's own";
    EXPECT_EQ(replayed.clock_reads[0].value, own.clock_reads[0].value);
    EXPECT_EQ(replayed.wram[0], ref.clock_reads[1].value) << "the counter's byte is the reference's";
}

// A translated run that does not end within the clock cap (the map writer
// with a picture of size 0: 256 rows of 65,536 bytes) fails with the cap
// named, and no yield walk follows it: the walks make the one run. Walked
// alone, its yield points end at the cap, with the same failure.
TEST_F(HarnessReplayTest, AYieldWalkEndsAtTheClockCap) {
    constexpr uint64_t kCap = 20000;
    clock_cap(kCap);
    const std::string cap = "the translated run did not end within " + std::to_string(kCap) + " master clocks";
    int before = runs();
    EXPECT_NONFATAL_FAILURE(expect_every_yield_resumes(lbl::CODE_80C0B4, Entry{}), cap);
    EXPECT_EQ(runs() - before, 1) << "the walk is skipped";
    before = runs();
    EXPECT_NONFATAL_FAILURE(expect_yields_resume_at(lbl::CODE_80C0B4, Entry{}, {100, 1000, 10000}), cap);
    EXPECT_EQ(runs() - before, 1) << "the stops are skipped";

    routine_test::Recorded<routine_test::YieldPoint> points;
    before = runs();
    EXPECT_NONFATAL_FAILURE(points = yield_points(lbl::CODE_80C0B4, Entry{}),
                            "CODE_80C0B4: the walk over the yield points reached the clock cap: " + cap);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(runs() - before, static_cast<int>(points.size())) << "a run for each point below the cap";
    EXPECT_LT(points.back().deadline, kCap);
}

} // namespace
