// Screen set-ups: the two routines that leave a screen (to the map set-up or
// back to the return entrance) and the level-start hero set-up.
#include "routine_harness.h"
#include "wram/level_flow.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// Reads low byte first, straight from the WRAM array, so the processor's data bank does not
// matter. The index a + 1 is computed as an int and does not wrap at $FFFF.
uint16_t wram16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }

// Fixture for the two routines that leave a screen. Both end by handing over to CODE_80E225 or
// CODE_80806F; these are stubs, so the tests can read the registers at the hand-over.
class LeaveScreenTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80E165, lbl::CODE_80E1F8, lbl::CODE_80C955});
        stub(lbl::CODE_80E225, StubReturn::kRts);
        stub(lbl::CODE_80806F, StubReturn::kRts);
        wram_word(wram::FrameCounter, 0x1234);
        // Source byte of the path-buffer copy; where the copy runs, it turns up at offset $FBE6 of
        // the same bank.
        wram_byte(0x7EFAFD, 0x5A);
        entry.tail_jump = true;
        // Values that are easy to recognise: CODE_80E165 must pass X on unchanged, while
        // CODE_80E1F8 replaces it with the entrance number.
        entry.x = 0x7777;
        entry.y = 0x3333;
    }
    Entry entry;
};

TEST_F(LeaveScreenTest, TheNewGameRoadAlwaysBuildsMapScreenZero) {
    wram_word(wram::EntranceNumber, 0x0021);
    // A non-zero table entry for this entrance: if the routine looked it up, A would arrive as 7
    // instead of 0.
    rom_word(0xBCF44B + 0x21, 0x0707);
    // The caller's bank differs from the $80 expected at the hand-over, so the routine has to set
    // it itself.
    entry.db = 0x7E;
    Outcome o = run_differential(lbl::CODE_80E165, entry);
    ASSERT_EQ(call_names(o), Names{"CODE_80E225"});
    EXPECT_EQ(o.calls[0].a, 0x0000) << "the entrance is not looked at";
    EXPECT_EQ(o.calls[0].x, 0x7777);
    EXPECT_EQ(o.calls[0].db, 0x80);
    EXPECT_EQ(o.calls[0].s, 0x01FD) << "the caller's frame is handed over";
    EXPECT_EQ(word(o, wram::FrameCounter), 0);
    EXPECT_EQ(word(o, wram::ScreenLeftFlag), 1);
    EXPECT_EQ(o.wram[0xFBE6], 0) << "no path-buffer copy on this road";
    EXPECT_EQ(console->ppu->inidisp, 0x8F) << "display off";
    expect_every_yield_resumes(lbl::CODE_80E165, entry);
}

TEST_F(LeaveScreenTest, ItStopsAfterTheDisplayOffCall) {
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80E165, entry)) stops.push_back(p.block);
    // $80E168 is the entry address plus three, the length of a JSR, so it is where execution goes
    // on once the first call has returned.
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x80E168u), stops.end());
}

// A non-zero table byte goes to the map set-up with that byte in A; zero goes to CODE_80806F with
// the return entrance in A.
TEST_F(LeaveScreenTest, TheEntranceMapDecidesTheRoad) {
    struct Case {
        uint16_t entrance;
        uint16_t table_word; // the word at $BC:F44B + entrance
        const char* target;
        uint16_t a;
    };
    // The table has one byte per entrance, so a word read also fetches the next entrance's byte:
    // entrance 5 reads $F450 with $F451, the byte of entrance 6. The high half must be dropped, so
    // $FF00 counts as zero. Entrance $0120 reads at $F44B + $0120 = $F56B.
    const Case cases[] = {
        {0x0005, 0x0003, "CODE_80E225", 0x0003},
        {0x0005, 0xFF00, "CODE_80806F", 0x0042}, // only the low byte decides
        {0x0006, 0x00FF, "CODE_80E225", 0x00FF},
        {0x0120, 0x0000, "CODE_80806F", 0x0042}, // the whole entrance number indexes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrance);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(wram::ReturnEntranceNumber, 0x0042);
        rom_word(0xBCF44B + c.entrance, c.table_word);
        Outcome o = run_differential(lbl::CODE_80E1F8, entry);
        ASSERT_EQ(call_names(o), Names{c.target});
        EXPECT_EQ(o.calls[0].a, c.a);
        EXPECT_EQ(o.calls[0].s, 0x01FD);
        // Bits 4 and 5 of P are the index and accumulator width flags; both clear means that the
        // target is entered with 16-bit registers.
        EXPECT_EQ(o.calls[0].p & 0x30, 0x00);
        const bool to_map = std::string(c.target) == "CODE_80E225";
        EXPECT_EQ(o.calls[0].x, c.entrance);
        // The return entrance becomes the current one on the way back; on the way to the map the
        // entrance number stays as it was.
        EXPECT_EQ(word(o, wram::EntranceNumber), to_map ? c.entrance : 0x0042);
        EXPECT_EQ(word(o, wram::FrameCounter), 0);
        EXPECT_EQ(word(o, wram::ScreenLeftFlag), 1) << "on every path";
        EXPECT_EQ(o.wram[0xFBE6], 0x5A) << "on both paths";
        expect_every_yield_resumes(lbl::CODE_80E1F8, entry);
    }
}

// ---- Level-start hero set-up -------------------------------------------------

class HeroSetUpTest : public routine_test::RoutineTest {
protected:
    // State at the moment an init script is called. The final WRAM could not show whether the
    // first hero was finished before the second was begun.
    struct Seen {
        uint16_t slot, b1a69, b1a6f, b1a71, b1a8d, y;
    };
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_8084BC);
        for (const KitLabel* l : {&lbl::CODE_80838C, &lbl::CODE_808503, &lbl::CODE_808521, &lbl::CODE_8086B1})
            stub(*l, StubReturn::kRts);
        // The kind of return must fit the call: routines in bank $80 are called with a two-byte
        // return address and end in RTS, those in other banks with three bytes and end in RTL. A
        // mismatch would leave the stack off by one byte.
        for (const KitLabel* l : {&lbl::CODE_B882F2, &lbl::CODE_BCB872, &lbl::CODE_B880CE}) stub(*l, StubReturn::kRtl);
        stub(lbl::CODE_B58052, StubReturn::kRtl, [this](RecompCpu* cpu) {
            seen.push_back({wram16(cpu, wram::SpawnedSpriteSlot), wram16(cpu, 0x1A69), wram16(cpu, 0x1A6F),
                            wram16(cpu, 0x1A71), wram16(cpu, 0x1A8D), cpu->y});
            cpu->db = 0xB5; // the init scripts leave their own bank
        });
        // $EEEE marks a word not written yet, which a zero could not do because $1A69 is expected
        // to become 0.
        for (uint16_t a : {0x1A69, 0x1A6F, 0x1A71, 0x1A8D}) wram_word(a, 0xEEEE);
    }
    std::vector<Seen> seen;
    Entry entry;
};

TEST_F(HeroSetUpTest, EachHeroIsSetUpBeforeTheNext) {
    Outcome o = run_differential(lbl::CODE_8084BC, entry);
    EXPECT_EQ(call_names(o), (Names{"CODE_80838C", "CODE_B58052", "CODE_808503", "CODE_808521", "CODE_B882F2",
                                    "CODE_B58052", "CODE_808503", "CODE_808521", "CODE_B882F2", "CODE_BCB872",
                                    "CODE_8086B1", "CODE_B880CE"}));
    ASSERT_EQ(seen.size(), 4u) << "two runs, two init scripts each";
    // Entries 0 and 1 come from the first run of the pair, 2 and 3 from the second.
    const Seen& first = seen[2];
    const Seen& second = seen[3];
    // Slot numbers are byte offsets into tables of words, so neighbouring slots are 2 and 4.
    EXPECT_EQ(first.slot, 2);
    EXPECT_EQ(first.y, 0x856D);
    EXPECT_EQ(first.b1a69, 0);
    EXPECT_EQ(first.b1a6f, 2);
    EXPECT_EQ(first.b1a8d, 2);
    EXPECT_EQ(first.b1a71, 0xEEEE) << "the second hero's block is not touched yet";
    EXPECT_EQ(second.slot, 4);
    EXPECT_EQ(second.y, 0x859F);
    EXPECT_EQ(second.b1a71, 4);
    // Calls 4 and 8 are the two to CODE_B882F2. The bank left by the init script is still in force
    // there; bank $B5 mirrors low WRAM, so absolute stores below $2000 reach the same bytes.
    for (size_t i : {4u, 8u}) EXPECT_EQ(o.calls[i].db, 0xB5) << "the writes go through the low-WRAM mirror";
    expect_every_yield_resumes(lbl::CODE_8084BC, entry);
}

// CODE_808503 and CODE_808521 are effect-form routines without bytes: they
// run natively, so these runs are translated only.
class HeroSetUpRealStepsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_8084BC);
        for (const KitLabel* l : {&lbl::CODE_80838C, &lbl::CODE_8086B1}) stub(*l, StubReturn::kRts);
        for (const KitLabel* l : {&lbl::CODE_B882F2, &lbl::CODE_BCB872, &lbl::CODE_B880CE, &lbl::CODE_B58052})
            stub(*l, StubReturn::kRtl);
    }
    Entry entry;
};

TEST_F(HeroSetUpRealStepsTest, PriorityAndQueueStepsRunForBothHeroes) {
    struct Case {
        uint16_t scene, queue, queue_after;
        bool priority;
    };
    // The queue index goes down by two over both heroes and wraps within 16: 1 becomes 15, 0
    // becomes 14, 5 becomes 3. Scenes 7 and 12 change the priority, scene 3 does not.
    for (const Case& c : {Case{7, 1, 15, true}, Case{12, 0, 14, true}, Case{3, 5, 3, false}}) {
        SCOPED_TRACE(c.scene);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::sprite_slots::PaletteQueueWrite, c.queue);
        // Bits 12-13 hold the sprite priority. Starting from 1 and from 3 shows that the field is
        // replaced by 2: setting bit 13 alone would leave $3123, and the low bits must survive.
        wram_word(wram::SpriteAttributes + 2, 0x1000 | 0x0123);
        wram_word(wram::SpriteAttributes + 4, 0x3000 | 0x0456);
        Outcome o = run_translated(lbl::CODE_8084BC, entry);
        EXPECT_EQ(word(o, wram::sprite_slots::PaletteQueueWrite), c.queue_after);
        EXPECT_EQ(word(o, wram::SpriteAttributes + 2), c.priority ? 0x2123 : 0x1123);
        EXPECT_EQ(word(o, wram::SpriteAttributes + 4), c.priority ? 0x2456 : 0x3456);
    }
}

} // namespace
