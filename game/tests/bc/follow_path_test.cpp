// The partner's follow-path restart of bank $BC: the fill's straight path of
// sixteenths, the animation number by the active hero's state, the refill
// that keeps the newest entry, and the fill's loop stops.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

// Slots are byte offsets into word arrays; 2 and 4 differ by the bits of 6, so an exclusive or
// with 6 turns one hero's slot into the other's.
constexpr uint16_t kActive = 2;  // ActiveHeroSelector 1: the first hero's slot
constexpr uint16_t kPartner = 4;

// Sets up a path buffer with old contents and a pair of heroes, so that each test shows both what
// a restart writes and what it leaves alone.
class FollowPathTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::ActiveHeroSelector, 1);
        // State 40 is the one for which the fill records animation number 3, the value the
        // straight path test expects.
        wram_word(wram::SpriteState + kActive, 40);
        // Fills all 32 word entries with non-zero marks: a cleared status and an untouched X entry
        // can then be told from memory that was never written.
        for (uint16_t i = 0; i < 0x40; i += 2) {
            wram_word(wram::FollowPathStatus + i, 0x0101);
            wram_word(wram::FollowPathX + i, 0x7777);
        }
        // Both indices start away from the values a restart gives them, 0 and $20, so the reset is
        // visible.
        wram_word(wram::FollowPathReadIndex, 0x10);
        wram_word(wram::FollowPathWriteIndex, 0x30);
    }
    // The partner at (x, y), the active hero's last recorded point dx, dy away.
    void place(uint16_t x, uint16_t y, uint16_t dx, uint16_t dy) {
        wram_word(wram::SpriteXPos + kPartner, x);
        wram_word(wram::SpriteYPos + kPartner, y);
        // The differences may be negative; the cast wraps the sum to 16 bits, as the console's
        // addition does.
        wram_word(wram::PrevPathX + kActive, static_cast<uint16_t>(x + dx));
        wram_word(wram::PrevPathY + kActive, static_cast<uint16_t>(y + dy));
    }
    static Entry long_entry() {
        Entry e;
        e.jsl = true;
        return e;
    }
    // Entry n of the fill: start + n x d / 16, rounded down, modulo $10000.
    static uint16_t expected(uint16_t start, uint16_t d, int n) {
        // The product is cut to 16 bits and then read as signed before the shift, so a large
        // difference changes sign. The arithmetic shift rounds down: d = -1 gives -1 from entry 1
        // on, not 0.
        const int16_t sum = static_cast<int16_t>(static_cast<uint16_t>(n * d));
        return static_cast<uint16_t>(start + (sum >> 4));
    }
};

TEST_F(FollowPathTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BCB82A", "CODE_BCB864", "CODE_BCB872", "CODE_BCB895"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(FollowPathTest, StraightPathOfSixteenths) {
    struct Case {
        uint16_t x, dx, dy;
    };
    // $F777 is -2185, the smallest difference in size whose fifteenfold no longer fits a signed
    // word; 15 x 2184 = 32760 still does. The last case makes the X coordinate wrap past $FFFF.
    const Case cases[] = {{0x0400, 0, 0},      {0x0400, 1, 0xFFFF},  {0x0400, 0xFFFF, 1}, {0x0400, 16, 0xFFF0},
                          {0x0400, 0xFFF0, 16}, {0x1000, 2185, 0xF777}, {0x1000, 0xF777, 2185}, {0xFFF0, 0x20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        place(c.x, 0x0200, c.dx, c.dy);
        Outcome o = run_differential(lbl::CODE_BCB872, long_entry());
        // Entry 0 is the partner's own position and entry 15 stops one sixteenth short of the
        // hero's recorded point. Each array holds words, hence the offset 2n.
        for (int n = 0; n < 16; ++n) {
            EXPECT_EQ(word(o, wram::FollowPathX + 2 * n), expected(c.x, c.dx, n)) << n;
            EXPECT_EQ(word(o, wram::FollowPathY + 2 * n), expected(0x0200, c.dy, n)) << n;
            EXPECT_EQ(word(o, wram::FollowPathStatus + 2 * n), 0) << n;
            EXPECT_EQ(word(o, wram::FollowPathAnim + 2 * n), 3) << n;
        }
        EXPECT_EQ(word(o, wram::FollowPathX + 0x20), 0x7777); // entries $20-$3E keep their contents
        EXPECT_EQ(word(o, wram::FollowPathReadIndex), 0);
        // Sixteen entries of 2 bytes: the write index points just past the new path, and the read
        // index at its start.
        EXPECT_EQ(word(o, wram::FollowPathWriteIndex), 0x20);
        EXPECT_EQ(o.cpu.x, 0x20);
        EXPECT_EQ(o.cpu.y, kActive);
        // Zero and carry are both set, as an equal comparison leaves them when the loop's offset
        // reaches $20.
        EXPECT_TRUE(o.cpu.flag_z && o.cpu.flag_c);
    }
    // The documented values of the large differences and the wrap.
    place(0x1000, 0x0200, 2185, 0);
    // Entry 15: 15 x 2185 = 32775, which is -32761 as a signed word; a sixteenth of that rounds
    // down to -2048.
    EXPECT_EQ(word(run_translated(lbl::CODE_BCB872, long_entry()), wram::FollowPathX + 30), 0x1000 - 2048);
    place(0x1000, 0x0200, static_cast<uint16_t>(-2185), 0);
    // The mirror case: -32775 wraps to 32761, and a sixteenth rounds down to 2047, so the two
    // directions are not symmetric.
    EXPECT_EQ(word(run_translated(lbl::CODE_BCB872, long_entry()), wram::FollowPathX + 30), 0x1000 + 2047);
    place(0xFFF0, 0x0200, 0x20, 0);
    Outcome w = run_translated(lbl::CODE_BCB872, long_entry());
    // The step is 2 per entry, so entry 7 is $FFF0 + 14 and entry 8 reaches exactly 0.
    EXPECT_EQ(word(w, wram::FollowPathX + 14), 0xFFFE);
    EXPECT_EQ(word(w, wram::FollowPathX + 16), 0x0000);
    EXPECT_EQ(word(w, wram::FollowPathX + 30), 0x000E);
}

TEST_F(FollowPathTest, AnimationNumberByState) {
    place(0x0400, 0x0200, 16, 16);
    struct Case {
        const KitLabel* entry;
        uint16_t selector, state, anim;
    };
    // The two entry points differ for state 41: CODE_BCB872 records 0 and CODE_BCB864 records 2.
    // The last case makes the second hero the active one, so the slots swap roles.
    for (const Case& c : {Case{&lbl::CODE_BCB872, 1, 41, 0}, Case{&lbl::CODE_BCB872, 1, 39, 90},
                          Case{&lbl::CODE_BCB872, 1, 40, 3}, Case{&lbl::CODE_BCB864, 1, 41, 2},
                          Case{&lbl::CODE_BCB872, 2, 39, 90}}) {
        SCOPED_TRACE(testing::Message() << c.entry->name << " state " << c.state);
        const uint16_t active = c.selector == 2 ? 4 : 2;
        wram_word(wram::ActiveHeroSelector, c.selector);
        wram_word(wram::SpriteState + active, c.state);
        wram_word(wram::PrevPathX + active, 0x0410);
        wram_word(wram::PrevPathY + active, 0x0210);
        // The other hero's slot: 2 becomes 4 and 4 becomes 2.
        wram_word(wram::SpriteXPos + (active ^ 6), 0x0400);
        wram_word(wram::SpriteYPos + (active ^ 6), 0x0200);
        Outcome o = run_differential(*c.entry, long_entry());
        for (int n = 0; n < 16; ++n) EXPECT_EQ(word(o, wram::FollowPathAnim + 2 * n), c.anim) << n;
        EXPECT_EQ(o.cpu.a, c.anim);
        EXPECT_EQ(o.cpu.y, active);
        // A sixteenth of the distance 16 is 1, so entry 1 proves that the path starts from the
        // partner's slot under either selector.
        EXPECT_EQ(word(o, wram::FollowPathX + 2), 0x0401);
    }
}

TEST_F(FollowPathTest, RefillKeepsTheNewestEntry) {
    place(0x0400, 0x0200, 16, 16);
    // Write index 0: the entry at $3E is the newest.
    wram_word(wram::FollowPathWriteIndex, 0);
    // The buffer is a ring of $40 bytes, so the entry before index 0 is at $3E. Its values differ
    // from what the fill writes, which makes the copy recognisable.
    wram_word(wram::FollowPathX + 0x3E, 0x1111);
    wram_word(wram::FollowPathY + 0x3E, 0x2222);
    wram_word(wram::FollowPathStatus + 0x3E, 0x0304);
    wram_word(wram::FollowPathAnim + 0x3E, 0x0055);
    Outcome o = run_differential(lbl::CODE_BCB82A, long_entry());
    // The kept entry goes right behind the sixteen straight ones, at $20, and so remains the
    // newest; the write index then moves one entry on to $22.
    EXPECT_EQ(word(o, wram::FollowPathX + 0x20), 0x1111);
    EXPECT_EQ(word(o, wram::FollowPathY + 0x20), 0x2222);
    EXPECT_EQ(word(o, wram::FollowPathStatus + 0x20), 0x0304);
    EXPECT_EQ(word(o, wram::FollowPathAnim + 0x20), 0x0055);
    EXPECT_EQ(word(o, wram::FollowPathWriteIndex), 0x22);
    EXPECT_EQ(word(o, wram::FollowPathReadIndex), 0);
    EXPECT_EQ(o.cpu.a, 0x22);
    EXPECT_EQ(o.cpu.x, 0x20);
    EXPECT_FALSE(o.cpu.flag_z);
    EXPECT_FALSE(o.cpu.flag_n);
    EXPECT_EQ(word(o, wram::FollowPathX + 2), 0x0401);
    expect_every_yield_resumes(lbl::CODE_BCB82A, long_entry());
}

TEST_F(FollowPathTest, FillStopsAndClocks) {
    place(0x0400, 0x0200, 0xFFF0, 37);
    std::vector<uint32_t> stops;
    for (const auto& p : yield_points(lbl::CODE_BCB872, long_entry())) stops.push_back(p.block);
    // One stop per pass of the fill's loop, so a run can be interrupted between any two entries.
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 0xBCB8C2u), 16);
    expect_every_yield_resumes(lbl::CODE_BCB872, long_entry());
    expect_every_yield_resumes(lbl::CODE_BCB864, long_entry());
    // The fill alone: $B895 (75), 16 x $B8C2 (117, 15 taken), $B90B (16);
    // slots 2 and 4 cross no page.
    Entry e = long_entry();
    // The fill is entered directly, without the code before it that finds the heroes, so the
    // partner's slot, the active slot and the animation number are passed in X, Y and A.
    e.x = kPartner;
    e.y = kActive;
    e.a = 3;
    // The loop's branch costs one cycle more when taken, and the sixteenth pass falls through,
    // hence 15. The sum is 1978 cycles.
    EXPECT_EQ(run_direct(CODE_BCB895_M0X0, lbl::CODE_BCB895, e).clocks, (75u + 16 * 117 + 15 + 16) * 6u);
    // D's low byte non-zero: 7 direct-page accesses in $B895, 9 in each pass.
    e.d = 0x0100 | 0x10;
    EXPECT_EQ(run_direct(CODE_BCB895_M0X0, lbl::CODE_BCB895, e).clocks,
              (75u + 7 + 16 * (117 + 9) + 15 + 16) * 6u);
}

} // namespace
