// The two random-number steps: both sequences from their seeds, the state
// after one step, the accumulator's kept high byte, the all-zero fixed point
// and the forced yields.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Seeds are written into the fixture's memory, and a run with a fresh Entry starts from them
// again. Only an Entry built by continuing carries the state on from an earlier run, so each test
// can repeat the first step after drawing a sequence.
class RandomStepTest : public routine_test::RoutineTest {
protected:
    void seed_bytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
        wram_byte(wram::RandomByteState + 0, b0);
        wram_byte(wram::RandomByteState + 1, b1);
        wram_byte(wram::RandomByteState + 2, b2);
        wram_byte(wram::RandomByteState + 3, b3);
    }
    void seed_words(uint16_t w0, uint16_t w1) {
        wram_word(wram::RandomWordState + 0, w0);
        wram_word(wram::RandomWordState + 2, w1);
    }
    // A long call (JSL), with marker values in X and Y that the tests expect back unchanged.
    static Entry far(uint16_t a = 0) {
        Entry e;
        e.jsl = true;
        e.a = a;
        e.x = 0x1111;
        e.y = 0x2222;
        return e;
    }
    // `count` calls in a row, each continuing the last; the results in A.
    std::vector<uint16_t> sequence(const KitLabel& entry, int count, uint16_t mask) {
        // The mask is 0xFF for the byte step, whose A keeps the caller's high byte, and 0xFFFF for
        // the word step. The first call stands outside the loop, so count must be at least 1.
        std::vector<uint16_t> got;
        std::vector<Outcome> runs;
        // With the room reserved, no push_back moves an Outcome that a later step continues from.
        runs.reserve(count);
        runs.push_back(run_differential(entry, far()));
        got.push_back(runs.back().cpu.a & mask);
        for (int i = 1; i < count; ++i) {
            Entry e = routine_test::continuing(runs.back());
            e.jsl = true;
            runs.push_back(run_differential(entry, e));
            got.push_back(runs.back().cpu.a & mask);
        }
        return got;
    }
};

// The expected numbers and cycles below hold only for these exact routine bytes, so a differing
// ROM fixture shows up here first.
TEST_F(RandomStepTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BFFA29", "CODE_BFFA2D", "CODE_BFFA4D", "CODE_BFFA51"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(RandomStepTest, ByteSequenceFromTheSeed) {
    seed_bytes(0x55, 0xAA, 0x65, 0x37);
    EXPECT_EQ(sequence(lbl::CODE_BFFA29, 6, 0xFF), (std::vector<uint16_t>{0x3C, 0x06, 0x0D, 0x76, 0xCF, 0xBB}));
    // Starts from the seed again, not from the sixth draw, so the low byte is once more 0x3C:
    // 0x1200 becomes 0x123C.
    Outcome o = run_differential(lbl::CODE_BFFA29, far(0x1200));
    EXPECT_EQ(o.cpu.a, 0x123C); // the high byte is kept
    EXPECT_EQ(o.cpu.flag_m, 0);  // back to 16 bits
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.x, 0x1111);
    EXPECT_EQ(o.cpu.y, 0x2222);
    // The result is stored as the new byte 0, and the seed's bytes 0 and 1 (0x55, 0xAA) have moved
    // to bytes 2 and 3.
    const uint8_t after[4] = {0x3C, 0x52, 0x55, 0xAA};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(o.wram[wram::RandomByteState + i], after[i]) << i;
    expect_every_yield_resumes(lbl::CODE_BFFA29, far(0x1200));
}

// One draw through each routine gives 0x3C and then 0x06, the first two numbers of the byte
// sequence, which shows that both advance the same state.
TEST_F(RandomStepTest, BankEightyCopyDrawsFromTheSameSequence) {
    seed_bytes(0x55, 0xAA, 0x65, 0x37);
    Entry near;
    near.a = 0;
    Outcome first = run_differential(lbl::CODE_80C219, near);
    Entry e = routine_test::continuing(first);
    e.jsl = true;
    Outcome second = run_differential(lbl::CODE_BFFA29, e);
    EXPECT_EQ(first.cpu.a & 0xFF, 0x3C);
    EXPECT_EQ(second.cpu.a & 0xFF, 0x06);
}

TEST_F(RandomStepTest, WordSequenceFromTheSeed) {
    seed_words(0x1234, 0x1234);
    EXPECT_EQ(sequence(lbl::CODE_BFFA4D, 6, 0xFFFF),
              (std::vector<uint16_t>{0x107A, 0x1078, 0x5AE4, 0x58AA, 0x5190, 0x1B05}));
    Outcome o = run_differential(lbl::CODE_BFFA4D, far());
    EXPECT_EQ(word(o, wram::RandomWordState), 0x107A);
    EXPECT_EQ(word(o, wram::RandomWordState + 2), 0x1234);
    // The step also leaves values in direct-page words $4C and $4E: here 0x2468, twice the seed
    // word 0x1234, and 0x1234 itself.
    EXPECT_EQ(word(o, 0x4C), 0x2468);
    EXPECT_EQ(word(o, 0x4E), 0x1234);
    EXPECT_EQ(o.cpu.x, 0x1111);
    EXPECT_EQ(o.cpu.y, 0x2222);
    expect_every_yield_resumes(lbl::CODE_BFFA4D, far());
}

// Nothing is seeded, so the test relies on the fixture's memory starting at zero. Shifting and
// XORing zeros gives zero again, so the generators need a nonzero seed to produce anything else.
TEST_F(RandomStepTest, ZeroStateStaysZero) {
    for (const KitLabel* l : {&lbl::CODE_BFFA29, &lbl::CODE_BFFA4D}) {
        SCOPED_TRACE(l->name);
        Outcome o = run_differential(*l, far());
        EXPECT_EQ(o.cpu.a, 0);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(o.wram[wram::RandomWordState + i], 0) << i;
    }
}

// The near entries, called with a plain Entry, must give the same first numbers as the long ones.
TEST_F(RandomStepTest, NearStepsByJsr) {
    seed_bytes(0x55, 0xAA, 0x65, 0x37);
    seed_words(0x1234, 0x1234);
    Outcome b = run_differential(lbl::CODE_BFFA2D, Entry{});
    EXPECT_EQ(b.cpu.a & 0xFF, 0x3C);
    Outcome w = run_differential(lbl::CODE_BFFA51, Entry{});
    EXPECT_EQ(w.cpu.a, 0x107A);
    // One block of 32 bytes at FastROM speed: the cycles of the listing.
    Outcome d = run_direct(CODE_BFFA2D_M0X0, lbl::CODE_BFFA2D, Entry{});
    // The sum is split by accumulator width, since 8-bit loads, stores, pushes and pulls take
    // fewer cycles. SEP (0xE2) still counts as 16-bit and REP (0xC2) as 8-bit, because each
    // changes the width only for what follows; RTS (0x60) ends the block. Each cycle is 6 clocks.
    EXPECT_EQ(d.clocks, static_cast<uint64_t>(kit_cycles(kW16, kW16, {0xE2}) +
                                              kit_cycles(kW8, kW16, {0xA5, 0x48, 0x0A, 0xA5, 0x26, 0x26, 0x45, 0x85,
                                                                     0x68, 0x85, 0x45, 0x48, 0xA5, 0x85, 0x68, 0x85,
                                                                     0xC2}) +
                                              kit_cycles(kW16, kW16, {0x60})) *
                            6u);
}

} // namespace
