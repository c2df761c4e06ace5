// The sprite hitbox routines of bank $BB: box computation, the two overlap
// searches, and the hitbox record and frame-definition queries, each run
// translated against its assembled bytes interpreted.
#include "hitbox_fixture.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
namespace hb = wram::hitbox;

// The tests share one pattern. Hitbox records and frame table entries go into ROM, sprites and the
// caller's box go into WRAM, and check runs one entry point and hands back the registers and
// memory it left. Looping tests call reset_wram before they place a case's sprites, so no edge or
// slot from the case before can satisfy an expectation; records written ahead of the loop survive
// that reset.
class HitboxTest : public routine_test::HitboxFixture {};

// Compares the fixture's ROM with the listed bytes of the hitbox routines. The other tests rest on
// this, since the interpreted half of a run executes those bytes.
TEST_F(HitboxTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(routine_test::kHitboxLabels, [this](uint32_t a) { return rom_byte(a); });
}

// ---- Box computation ---------------------------------------------------------

TEST_F(HitboxTest, FrameRecordBoxMirrorsByEachFlipBit) {
    // The x offset is added and the y offset subtracted, because a box reaches upward from the
    // sprite's y. Unflipped, x gives 256 + 4 = 260 and 260 + 8 = 268, and y gives 128 - 16 = 112
    // and 112 - 24 = 88. A flip bit reverses the signs on its axis: bit 14 gives 256 - 4 = 252 and
    // 252 - 8 = 244, bit 15 gives 144 and 168. The low edge stays the smaller one, so a flip also
    // swaps which edge is computed first.
    struct Case {
        const char* name;
        uint16_t attr;
        uint16_t low_x, high_x, low_y, high_y;
    };
    const Case cases[] = {
        {"unflipped", 0x0000, 260, 268, 88, 112},
        {"bit 14", 0x4000, 244, 252, 88, 112},
        {"bit 15", 0x8000, 260, 268, 144, 168},
        {"both, other bits", 0xFFFF, 244, 252, 144, 168},
    };
    // The four words are x offset, y offset, width and height.
    record(0x9000, 4, 16, 8, 24);
    frame_record(0x0011, 0x9000);  // bit 0 of the frame word is dropped
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_wram();
        sprite(6, 256, 128, c.attr, 0x0011);
        wram_word(wram::CurrentSpriteSlot, 6);
        // A, X and Y start with junk, so the slot expected in X and the record address expected in
        // Y must come from the routine itself.
        Entry e = long_entry(0x1234, 0x4321);
        e.x = 0x0040;
        Outcome o = check(lbl::Sprite_ComputeHitbox, e);
        EXPECT_EQ(word(o, hb::LowX), c.low_x);
        EXPECT_EQ(word(o, hb::HighX), c.high_x);
        EXPECT_EQ(word(o, hb::LowY), c.low_y);
        EXPECT_EQ(word(o, hb::HighY), c.high_y);
        EXPECT_EQ(word(o, hb::Owner), 6);
        EXPECT_EQ(o.cpu.x, 6);
        EXPECT_EQ(o.cpu.y, 0x9000);
        EXPECT_EQ(o.cpu.a, (c.attr & 0x8000) ? c.high_y : c.low_y);  // the last edge written
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_TRUE(o.cpu.flag_n);  // from the restored data bank
    }
}

// Here A holds a record number instead of the sprite's frame choosing the record. Records are 8
// bytes each from $A428, so number $13 is at $A428 + $98 = $A4C0. Number $2000 times 8 is $10000:
// the low word is 0, and the bit shifted out goes into the address sum, giving $A429.
TEST_F(HitboxTest, NumberedRecordBox) {
    struct Case {
        const char* name;
        uint16_t a;
        uint16_t record;
        uint16_t w0, low_x;
    };
    const Case cases[] = {
        {"record 0", 0x0000, 0xA428, 8, 108},
        {"record $13", 0x0013, 0xA4C0, 2, 102},
        {"bit 13 adds the carry", 0x2000, 0xA429, 0xFFF8, 92},  // x offset -8, wrapping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears record 0 before the case's own record is written. A run that read the base in
        // place of record $13 would then give x 100, not 102. The order matters, because the
        // case's record can be record 0 itself or overlap it.
        record(0xA428, 0, 0, 0, 0);
        record(c.record, c.w0, 0, 0, 0);
        reset_wram();
        sprite(4, 100, 50);
        wram_word(wram::CurrentSpriteSlot, 4);
        Outcome o = check(lbl::CODE_BBA4C8, long_entry(c.a));
        EXPECT_EQ(o.cpu.y, c.record);
        EXPECT_EQ(word(o, hb::LowX), c.low_x);
        EXPECT_EQ(word(o, hb::HighX), c.low_x);  // width 0
        EXPECT_EQ(word(o, hb::LowY), 50);
        EXPECT_EQ(word(o, hb::Owner), 4);
    }
}

// Edges are plain 16-bit sums without clamping: 5 + $FFF8 = $FFFD, then $FFFD + 4 wraps to 1. The
// low edge is then the larger one as an unsigned number, so edges must be compared by the sign of
// their difference.
TEST_F(HitboxTest, NegativeOffsetWraps) {
    record(0x9000, 0xFFF8, 0, 4, 0);
    frame_record(0, 0x9000);
    sprite(2, 5, 0);
    wram_word(wram::CurrentSpriteSlot, 2);
    Outcome o = check(lbl::Sprite_ComputeHitbox, long_entry());
    EXPECT_EQ(word(o, hb::LowX), 0xFFFD);
    EXPECT_EQ(word(o, hb::HighX), 1);
}

// ---- Overlap searches ----------------------------------------------------------

// A candidate record: x offset 8, y offset 4, width 16, height 32.
constexpr uint16_t kRecord = 0x9100;
// Bit 0 is clear and the table is indexed by half the frame word, so this frame's entry is at
// offset $10.
constexpr uint16_t kFrame = 0x0020;

// Adds one candidate record, reachable in two ways: through kFrame for the search that uses each
// candidate's own frame, and through Y for the search that takes the caller's record.
class OverlapSearchTest : public HitboxTest {
protected:
    void SetUp() override {
        HitboxTest::SetUp();
        record(kRecord, 8, 4, 16, 32);
        frame_record(kFrame, kRecord);
    }
    // Marks the candidate edges with a value no case produces, so an edge that was never computed
    // can be told from one computed as 0.
    void sentinels() {
        for (uint16_t a : {hb::CandLowX, hb::CandHighY, hb::CandHighX, hb::CandLowY}) wram_word(a, 0x5A5A);
    }
};

TEST_F(OverlapSearchTest, CandidateEdgesByFlipBits) {
    // x 256, y 512: x edges 264/280 (232/248 with bit 14), y edges 508/476
    // (548/516 with bit 15); the caller box covers them all.
    struct Case {
        uint16_t attr, low_x, high_x, low_y, high_y;
    };
    const Case cases[] = {{0x0000, 264, 280, 476, 508},
                          {0x4000, 232, 248, 476, 508},
                          {0x8000, 264, 280, 516, 548},
                          {0xC000, 232, 248, 516, 548}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        for (bool own_frame : {true, false}) {
            reset_wram();
            // Owner $30 lies beyond the slots searched, so no candidate is skipped as the box's
            // own sprite.
            caller_box(0, 1000, 0, 1000, 0x30);
            // For the caller-record search the sprite gets a frame other than kFrame, so the
            // expected edges can come only from the record passed in Y.
            sprite(8, 256, 512, c.attr, own_frame ? kFrame : 0x0002);
            // A carries the class mask into both searches.
            Outcome o = own_frame ? check(lbl::CODE_BBA58D, long_entry(1))
                                  : check(lbl::CODE_BBA663, long_entry(1, kRecord));
            EXPECT_TRUE(o.cpu.flag_c);
            EXPECT_EQ(word(o, hb::OtherSpriteSlot), 8);
            EXPECT_EQ(o.cpu.x, 8);
            EXPECT_EQ(o.cpu.y, kRecord);
            EXPECT_EQ(o.cpu.a, 1000);  // the caller's high y edge
            EXPECT_EQ(word(o, hb::CandLowX), c.low_x);
            EXPECT_EQ(word(o, hb::CandHighX), c.high_x);
            EXPECT_EQ(word(o, hb::CandLowY), c.low_y);
            EXPECT_EQ(word(o, hb::CandHighY), c.high_y);
            EXPECT_EQ(o.cpu.db, 0x80);
        }
    }
}

// The walk lowers its cursor by 2 before it tests a slot. Starting at $1E it therefore tests $1C
// first and 2 last, and the highest matching slot wins. Touching edges count as overlap: the
// candidate spans x 264 to 280, so a caller box starting at 280 hits and one starting at 281
// misses.
TEST_F(OverlapSearchTest, SearchCases) {
    struct Case {
        const char* name;
        uint16_t mask;
        std::vector<uint16_t> slots;  // sprites of class 1 at x 256, y 512
        uint16_t low_x, high_x;       // caller box x (y covers the candidates)
        uint16_t owner;
        bool hit;
        uint16_t found;
    };
    const Case cases[] = {
        {"mask 0", 0, {6, 0x0C}, 0, 1000, 0x30, false, 0},
        {"highest slot first", 1, {6, 0x0C}, 0, 1000, 0x30, true, 0x0C},
        {"slot $1E never counts", 1, {0x1E}, 0, 1000, 0x30, false, 0},
        {"owner skipped", 1, {6, 0x0C}, 0, 1000, 0x0C, true, 6},
        {"other class skipped", 2, {6}, 0, 1000, 0x30, false, 0},
        {"touching on the left", 1, {4}, 280, 300, 0x30, true, 4},
        {"touching on the right", 1, {4}, 200, 264, 0x30, true, 4},
        {"one pixel apart", 1, {4}, 281, 300, 0x30, false, 0},
        {"difference $8000", 1, {4}, 0, 0x8000, 0x30, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool own_frame : {true, false}) {
            SCOPED_TRACE(own_frame ? "frame record" : "caller record");
            reset_wram();
            sentinels();
            caller_box(c.low_x, c.high_x, 0, 1000, c.owner);
            for (uint16_t s : c.slots) sprite(s, 256, 512, 0, kFrame);
            Outcome o = own_frame ? check(lbl::CODE_BBA58D, long_entry(c.mask))
                                  : check(lbl::CODE_BBA663, long_entry(c.mask, kRecord));
            EXPECT_EQ(o.cpu.flag_c != 0, c.hit);
            // The found slot is the walk's cursor itself, so a miss leaves the 0 it reached after
            // slot 2.
            EXPECT_EQ(word(o, hb::OtherSpriteSlot), c.found);
            if (!c.hit) {
                EXPECT_EQ(o.cpu.x, 2);
            }
            // Mask 0 matches no class. The walk still goes down to slot 2, as X shows, but
            // computes no candidate box, so the mark stays.
            if (c.mask == 0) {
                EXPECT_EQ(word(o, hb::CandLowX), 0x5A5A);
            }
        }
    }
}

TEST_F(OverlapSearchTest, CandidateHighEdgeAt8000IsBelowTheCallerBox) {
    // Caller low x edge 0, candidate high x edge $8000: the difference $8000
    // counts as negative.
    caller_box(0, 0x7FFF, 0, 1000, 0x30);
    sprite(4, 0x7FF0, 512, 0, kFrame);  // x edges $7FF8 and $8008
    // Replaces the width of 16 from SetUp with 8, so that the high edge is exactly $7FF8 + 8 =
    // $8000. The edge is stored before it is compared, which is why it can be read after the miss.
    record(kRecord, 8, 4, 0x0008, 32);  // high x edge $8000
    Outcome o = check(lbl::CODE_BBA58D, long_entry(1));
    EXPECT_FALSE(o.cpu.flag_c);
    EXPECT_EQ(word(o, hb::CandHighX), 0x8000);
}

// The walk rejects slot $0C by x, hits slot 6 and stops there. Slots $0C and 4 would both give y
// edges 508 and 476, so 96 and 64 show that neither stored its y edges over those of the hit.
TEST_F(OverlapSearchTest, RejectedByXKeepsTheYEdgesOfAnEarlierCandidate) {
    caller_box(0, 300, 0, 1000, 0x30);
    sprite(0x0C, 5000, 512, 0, kFrame);  // rejected by x
    sprite(6, 256, 100, 0, kFrame);       // hit: y edges 96/64
    sprite(4, 256, 512, 0, kFrame);
    Outcome o = check(lbl::CODE_BBA58D, long_entry(1));
    EXPECT_EQ(word(o, hb::OtherSpriteSlot), 6);
    EXPECT_EQ(word(o, hb::CandHighY), 96);
    EXPECT_EQ(word(o, hb::CandLowY), 64);
}

// Enters the walk directly, as a caller does to look for a further overlap after a hit. The cursor
// holds the slot found last, and that slot is not tested again: from $0C the walk finds 6 although
// $0C overlaps too.
TEST_F(OverlapSearchTest, ResumedWalkFindsTheNextLowerSlot) {
    caller_box(0, 1000, 0, 1000, 0x30);
    sprite(6, 256, 512, 0, 0);
    sprite(0x0C, 256, 512, 0, 0);
    // This entry lies past the point where a search stores its mask, so the mask must already be
    // in WRAM; A is passed as 0 and does not supply it.
    wram_byte(hb::ClassMask, 1);
    struct Step {
        uint16_t cursor;
        bool hit;
        uint16_t found;
    };
    for (const Step& s : {Step{0x0C, true, 6}, Step{6, false, 0}, Step{2, false, 0}}) {
        SCOPED_TRACE(s.cursor);
        wram_word(hb::OtherSpriteSlot, s.cursor);
        Entry e = long_entry(0, kRecord);
        e.x = 0x0077;
        Outcome o = check(lbl::CODE_BBA66A, e);
        EXPECT_EQ(o.cpu.flag_c != 0, s.hit);
        EXPECT_EQ(word(o, hb::OtherSpriteSlot), s.found);
        EXPECT_EQ(o.cpu.y, kRecord);
        // Cursor 2 steps to 0 and ends the walk before X is loaded with a slot.
        if (s.cursor == 2) {
            EXPECT_EQ(o.cpu.x, 0x0077);  // nothing examined
        }
    }
}

TEST_F(OverlapSearchTest, ActiveHeroSlot) {
    struct Case {
        uint16_t selector, slot;
    };
    // Within the selector range 0-2 only 2 gives slot 4. The larger values pin the result outside
    // that range, where $8003 gives slot 6. X and Y must come back unchanged.
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 4}, Case{3, 2}, Case{0x8002, 2}, Case{0x8003, 6}}) {
        SCOPED_TRACE(c.selector);
        reset_wram();
        wram_word(wram::ActiveHeroSelector, c.selector);
        Entry e;
        e.x = 0x1111;
        e.y = 0x2222;
        Outcome o = check(lbl::CODE_BBA564, e);
        EXPECT_EQ(o.cpu.a, c.slot);
        EXPECT_EQ(o.cpu.x, 0x1111);
        EXPECT_EQ(o.cpu.y, 0x2222);
    }
}

// The walk starts at the active hero's slot but does not stop there. Carry is set only if the slot
// found is that hero's own. With selector 2, a miss on slot 4 goes on to slot 2, and a hit there
// leaves 2 as the found slot with carry clear. Callers must therefore test carry, not the found
// slot.
TEST_F(OverlapSearchTest, ActiveHeroTest) {
    struct Case {
        const char* name;
        uint16_t selector;
        bool hero2, hero4;  // which hero slots overlap the caller box
        uint16_t owner;
        bool carry;
        uint16_t found;
    };
    const Case cases[] = {
        {"first hero overlaps", 0, true, true, 0x30, true, 2},
        {"first hero, slot 4 never examined", 1, false, true, 0x30, false, 0},
        {"second hero overlaps", 2, true, true, 0x30, true, 4},
        {"second hero misses, first hits", 2, true, false, 0x30, false, 2},
        {"owner is the hero", 0, true, true, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool own_frame : {true, false}) {
            SCOPED_TRACE(own_frame ? "frame record" : "caller record");
            reset_wram();
            caller_box(0, 300, 0, 1000, c.owner);
            wram_word(wram::ActiveHeroSelector, c.selector);
            // At x 256 the hero's box spans 264 to 280, inside the caller's 0 to 300; at x 4000 it
            // is far outside.
            sprite(2, c.hero2 ? 256 : 4000, 512, 0, kFrame);
            sprite(4, c.hero4 ? 256 : 4000, 512, 0, kFrame);
            Outcome o = own_frame ? check(lbl::CODE_BBA574, long_entry(1))
                                  : check(lbl::CODE_BBA64A, long_entry(1, kRecord));
            EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
            EXPECT_EQ(word(o, hb::OtherSpriteSlot), c.found);
            // A returns the active hero's slot, whether or not the search hit.
            EXPECT_EQ(o.cpu.a, c.selector == 2 ? 4 : 2);
            EXPECT_EQ(word(o, hb::ClassMask), 1);
        }
    }
}

// ---- Record and frame-definition queries -----------------------------------------

TEST_F(HitboxTest, RecordAddressLeavesTheDataBankBB) {
    record(0x9200, 1, 2, 3, 4);
    frame_record(0x0031, 0x9200);
    sprite(8, 0, 0, 0, 0x0031);
    wram_word(wram::CurrentSpriteSlot, 8);
    Outcome o = check(lbl::CODE_BBA6EF, long_entry());
    EXPECT_EQ(o.cpu.a, 0x9200);
    EXPECT_EQ(o.cpu.y, 0x9200);
    EXPECT_EQ(o.cpu.x, 0x0018);
    EXPECT_EQ(o.cpu.db, 0xBB);
    EXPECT_TRUE(o.cpu.flag_c);  // bit 0 of the frame word
}

// Counts how many entries directly below the frame's own hold the same record address, stopping at
// the first that differs. Frame $10 has its entry at offset 8; offsets 6 and 4 match and offset 2
// differs, so the count is 2 and X ends at 8 - 2 * 3 = 2. The differing entry at frame 4 is what
// ends the walk.
TEST_F(HitboxTest, RunCountOfFramesSharingARecord) {
    // Frames 4..7 (entries 2..5 by frame word 8..20): A, A, A, B; entry 1 is C.
    frame_record(0x0004, 0x9300);
    frame_record(0x0008, 0x9400);
    frame_record(0x000C, 0x9400);
    frame_record(0x0010, 0x9400);
    frame_record(0x0014, 0x9500);
    struct Case {
        uint16_t frame, count;
    };
    for (const Case& c : {Case{0x0008, 0}, Case{0x000C, 1}, Case{0x0010, 2}, Case{0x0014, 0}}) {
        SCOPED_TRACE(c.frame);
        reset_wram();
        sprite(6, 0, 0, 0, c.frame);
        wram_word(wram::CurrentSpriteSlot, 6);
        Entry e = long_entry();
        // A bank other than $80 or $BB shows that the caller's data bank is put back, not a fixed
        // one.
        e.db = 0x7E;
        Outcome o = check(lbl::CODE_BBA6FE, e);
        EXPECT_EQ(o.cpu.a, c.count);
        EXPECT_EQ(o.cpu.y, c.count);
        EXPECT_EQ(o.cpu.x, static_cast<uint16_t>(c.frame / 2 - 2 * (c.count + 1)));
        EXPECT_EQ(o.cpu.db, 0x7E);
    }
}

// The result is byte 5 of the frame definition if byte 6 is zero, otherwise byte 6 plus byte 7
// kept to 8 bits: $C8 + $64 = $12C gives $2C. Byte 8 differs from the expected results so that
// reading too far would show.
TEST_F(HitboxTest, FirstHeroFrameTileCount) {
    struct Case {
        const char* name;
        uint32_t def;
        uint8_t b5, b6, b7, b8;
        uint16_t value;
    };
    const Case cases[] = {
        {"byte 6 zero gives byte 5", 0xC10100, 0x12, 0x00, 0x77, 0x99, 0x12},
        {"byte 6 plus byte 7", 0xC10200, 0x12, 0xC8, 0x64, 0x99, 0x2C},
        {"pointer plus Y crosses the bank", 0xC1FFFA, 0x03, 0x04, 0x05, 0x06, 0x09},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rom_word(0xBBCC9C + 0x40, static_cast<uint16_t>(c.def));
        // The pointer's bank is fetched as a word, so its high byte $AB is copied into
        // RoutinePointer + 2 but takes no part in the address.
        rom_word(0xBBCC9E + 0x40, static_cast<uint16_t>(0xAB00 | c.def >> 16));
        // Offsets carry into the bank, as an indexed long-pointer read does: byte 6 of $C1FFFA is
        // at $C20000.
        auto at = [&](uint32_t off) { return (c.def + off) & 0xFFFFFF; };
        rom(at(5), {c.b5});
        rom(at(6), {c.b6});
        rom(at(7), {c.b7});
        rom(at(8), {c.b8});
        reset_wram();
        // The frame is read from slot 2 whatever CurrentSpriteSlot holds. Unlike the hitbox table,
        // this table is indexed by the whole frame word, so X ends as $40.
        wram_word(wram::SpriteFrame + 2, 0x0040);
        wram_word(wram::CurrentSpriteSlot, 6);  // not used
        Outcome o = check(lbl::CODE_BBA71D, long_entry());
        EXPECT_EQ(o.cpu.a, c.value);
        EXPECT_EQ(o.cpu.x, 0x0040);
        EXPECT_EQ(o.cpu.y, c.b6 ? 7 : 5);
        EXPECT_EQ(word(o, wram::RoutinePointer), static_cast<uint16_t>(c.def));
        EXPECT_EQ(word(o, wram::RoutinePointer + 2), 0xAB00 | c.def >> 16);
    }
}

// Copies the sprite's record to $4C-$52 in record order, leaving the last word in A and the
// record's address in Y. The data bank is back at $80 afterwards, unlike after the address query.
TEST_F(HitboxTest, RecordCopyIntoScratchWords) {
    record(0x9600, 0x1111, 0x2222, 0x3333, 0x4444);
    frame_record(0x0006, 0x9600);
    sprite(0x0A, 0, 0, 0, 0x0006);
    wram_word(wram::CurrentSpriteSlot, 0x0A);
    Outcome o = check(lbl::CODE_BBA74D, long_entry());
    EXPECT_EQ(word(o, 0x4C), 0x1111);
    EXPECT_EQ(word(o, 0x4E), 0x2222);
    EXPECT_EQ(word(o, 0x50), 0x3333);
    EXPECT_EQ(word(o, 0x52), 0x4444);
    EXPECT_EQ(o.cpu.a, 0x4444);
    EXPECT_EQ(o.cpu.y, 0x9600);
    EXPECT_EQ(o.cpu.db, 0x80);
}

} // namespace
