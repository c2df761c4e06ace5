// Diagnostic readouts of bank $B8 drawn as sprites: the hexadecimal number
// sprites (CODE_B89E7C, Camera_Update_Far), the sprite palette slot overlay
// (CODE_B89A60), the progress readout (CODE_B89D6F), the status readouts
// (CODE_B89DC6) and the centred sprite text line (CODE_B89C63, CODE_B89CAD).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/save_files.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Runs each readout against a made-up digit table and compares the sprite entries it leaves in the
// OAM buffer from $0200. Nearly all of them build on the four-digit number routine, which takes
// the value in A, the position in X and the buffer address in Y, and returns Y moved on by 16;
// expect_number checks one such number, so the tests walk the buffer in steps of 16. Most tests
// also repeat a run through the yield walk, and some compare clock counts.
class ReadoutsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Digit tiles: digit d is tile $10 + d; A keeps a high byte $01,
        // B a high byte $40.
        for (uint32_t d = 0; d < 16; ++d) rom_word(0xB89EE8 + 2 * d, static_cast<uint16_t>(0x10 + d));
        // Digits A and B get non-zero high bytes so that a table read of only the low byte, or one
        // that loses the high byte when the attributes are added, shows up as a wrong tile word.
        rom_word(0xB89EE8 + 2 * 0xA, 0x011A);
        rom_word(0xB89EE8 + 2 * 0xB, 0x401B);
    }
    // The expected word is the table's word combined with $3200: $0010 + d gives $3210 + d, $011A
    // gives $331A and $401B gives $721B.
    static uint16_t tile(int digit) {
        return digit == 0xA ? 0x331A : digit == 0xB ? 0x721B : static_cast<uint16_t>(0x3210 + digit);
    }
    // The four entries of a number at `at`: position words and tile words.
    static void expect_number(const Outcome& o, uint32_t at, uint16_t value, uint16_t pos) {
        // Digits run from the highest nibble down: for $1234, k = 1 shifts by 8 and gives 2. The
        // position word holds x in its low byte and y in its high byte, and the step of 8 is a
        // 16-bit addition, so $20F8 is followed by $2100: x wraps to 0 and the carry moves y one
        // line down.
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(word(o, at + 4 * k), static_cast<uint16_t>(pos + 8 * k));
            EXPECT_EQ(word(o, at + 4 * k + 2), tile(value >> (12 - 4 * k) & 0xF));
        }
    }
    // The registers start with distinct values, so one that a routine leaves alone can be told
    // from one it sets.
    static Entry near_entry() {
        Entry e;
        e.db = 0x80;
        e.a = 0x1111;
        e.x = 0x2222;
        e.y = 0x3333;
        return e;
    }
};

// The other tests' results mean something only if the fixture's ROM holds the routines as listed,
// so this compares the bytes first.
TEST_F(ReadoutsTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_B89E7C", "Camera_Update_Far", "CODE_B89A60", "CODE_B89D6F",
                                             "CODE_B89DC6", "CODE_B89C63", "CODE_B89CAD"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// ---- Hexadecimal number sprites ---------------------------------------------------

TEST_F(ReadoutsTest, HexadecimalNumberSprites) {
    struct Case {
        uint16_t value, pos, at;
    };
    // The three cases cover digits with high bytes in the table, a value of zero drawn with all
    // its leading zeros, and a position that carries from x into y. The last also ends exactly at
    // $0400, the end of the 512-byte main OAM table.
    for (const Case& c : {Case{0xABCD, 0x1010, 0x0300}, Case{0x0000, 0x4000, 0x0200}, Case{0x1234, 0x20F8, 0x03F0}}) {
        SCOPED_TRACE(c.value);
        for (const bool far : {false, true}) {
            Entry e = near_entry();
            e.a = c.value;
            e.x = c.pos;
            e.y = c.at;
            e.jsl = far;
            // The near and the far entry must give the same entries and registers; they differ
            // only in how the caller's frame is pushed and popped.
            Outcome o = run_differential(far ? lbl::Camera_Update_Far : lbl::CODE_B89E7C, e);
            expect_number(o, c.at, c.value, c.pos);
            EXPECT_EQ(o.cpu.y, c.at + 16);
            EXPECT_EQ(o.cpu.a, c.at + 16);
            // X is left as the table offset of the last digit, two bytes a digit: $ABCD ends with
            // $D, so X = $1A.
            EXPECT_EQ(o.cpu.x, 2 * (c.value & 0xF));
            EXPECT_EQ(word(o, 0x76), c.value);
            EXPECT_FALSE(o.cpu.flag_c);
            EXPECT_EQ(word(o, c.at + 16), 0); // nothing past the four entries
        }
    }
    Entry e = near_entry();
    e.a = 0xABCD;
    e.x = 0x1010;
    e.y = 0x0300;
    expect_every_yield_resumes(lbl::CODE_B89E7C, e);
    // The direct run measures the routine alone: 178 cycles at 6 clocks are 1068. The overlay's
    // clock test below counts these 178 again as part of its number call.
    Outcome d = run_direct(CODE_B89E7C_M0X0, lbl::CODE_B89E7C, e);
    EXPECT_EQ(d.clocks, 178 * 6ull);
}

// ---- Sprite palette slot overlay -----------------------------------------------------

TEST_F(ReadoutsTest, PaletteSlotOverlayByOamWritePointer) {
    // Ids and counts differ in each slot, so a row that mixes up its slot, or swaps id and count,
    // fails.
    for (int n = 0; n < 8; ++n) {
        wram_word(wram::sprite_slots::PaletteIds + 2 * n, static_cast<uint16_t>(0x8100 + n));
        wram_word(wram::sprite_slots::PaletteCounts + 2 * n, static_cast<uint16_t>(n));
    }
    wram_word(wram::sprite_slots::PaletteFailId, 0xBEEF);
    struct Case {
        uint16_t pointer;
        int rows;
        uint16_t after;
    };
    // A row is two numbers, 32 bytes, and the fail id adds 16: from $0200 eight rows end at $0300
    // and the pointer at $0310. From $0398 one row leads to $03B8, where no further row is begun
    // although 32 bytes would still fit; the fail id then ends at $03C8.
    for (const Case& c : {Case{0x0200, 8, 0x0310}, Case{0x0398, 1, 0x03C8}, Case{0x03B8, 0, 0x03C8},
                          Case{0x03F0, 0, 0x0400}}) {
        SCOPED_TRACE(c.pointer);
        wram_word(wram::OamWritePointer, c.pointer);
        Entry e = near_entry();
        e.jsl = true;
        Outcome o = run_differential(lbl::CODE_B89A60, e);
        uint32_t at = c.pointer;
        for (int n = 0; n < c.rows; ++n) {
            SCOPED_TRACE(n);
            // Each row lies 16 lines below the one before, as $1000 in the position word is $10 in
            // the y byte; the id is at x $10 and the count at x $38.
            expect_number(o, at, static_cast<uint16_t>(0x8100 + n), static_cast<uint16_t>(0x4010 + 0x1000 * n));
            expect_number(o, at + 16, static_cast<uint16_t>(n), static_cast<uint16_t>(0x4038 + 0x1000 * n));
            at += 32;
        }
        // The fail id is drawn even when no row was, directly after the last row written.
        expect_number(o, at, 0xBEEF, 0x7860);
        EXPECT_EQ(word(o, wram::OamWritePointer), c.after);
        EXPECT_EQ(o.cpu.y, c.after);
    }
    // This pointer takes the walk through one whole row and then through the failed room test.
    wram_word(wram::OamWritePointer, 0x0398);
    Entry e = near_entry();
    e.jsl = true;
    expect_every_yield_resumes(lbl::CODE_B89A60, e);
}

// ---- Progress readout -----------------------------------------------------------------

TEST_F(ReadoutsTest, ProgressReadout) {
    // The stub hands back $30 as the progress index, which selects both the progress byte at $0583
    // + $30 and the target at $BC:C288 + $30.
    stub(lbl::CODE_BCBAAD, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x0030; });
    struct Case {
        const char* what;
        uint16_t timer, pointer;
        uint8_t progress, target;
        bool drawn;
        uint16_t timer_after, pointer_after, third;
    };
    // The third number has the set bits below bit 7 of the progress byte in its high byte and the
    // target in its low byte: $FF with 7 gives $0707, $80 with 3 gives $0003, $05 with 0 gives
    // $0200. A negative timer stays as it is, while a timer of 0 still draws once and becomes
    // $FFFF. Without room the timer counts down all the same. Three numbers take $30 bytes, so
    // $03BC ends at $03EC.
    const Case cases[] = {
        {"timer negative", 0xFFFF, 0x0200, 0xFF, 7, false, 0xFFFF, 0x0200, 0},
        {"timer $8000", 0x8000, 0x0200, 0xFF, 7, false, 0x8000, 0x0200, 0},
        {"timer 0", 0x0000, 0x0200, 0xFF, 7, true, 0xFFFF, 0x0230, 0x0707},
        {"no room at $03C0", 0x0005, 0x03C0, 0xFF, 7, false, 0x0004, 0x03C0, 0},
        {"room at $03BC", 0x0005, 0x03BC, 0x80, 3, true, 0x0004, 0x03EC, 0x0003},
        {"target 0", 0x0001, 0x0200, 0x05, 0, true, 0x0000, 0x0230, 0x0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::ProgressReadoutTimer, c.timer);
        wram_word(wram::OamWritePointer, c.pointer);
        wram_word(wram::EntranceNumber, 0x00E5);
        wram_byte(0x0583 + 0x30, c.progress);
        // The neighbouring bytes, $FF here and $66 after the target, would leak into the third
        // number if a 16-bit read were not masked.
        wram_byte(0x0583 + 0x31, 0xFF);
        rom(0xBCC288 + 0x30, {c.target, 0x66});
        Outcome o = run_differential(lbl::CODE_B89D6F, near_entry());
        EXPECT_EQ(word(o, wram::ProgressReadoutTimer), c.timer_after);
        EXPECT_EQ(word(o, wram::OamWritePointer), c.pointer_after);
        if (c.drawn) {
            expect_number(o, c.pointer, 0x00E5, 0x38D0);
            expect_number(o, c.pointer + 16u, 0x0000, 0x2CD0);
            expect_number(o, c.pointer + 32u, c.third, 0x44D0);
            EXPECT_EQ(o.cpu.y, c.pointer_after);
            EXPECT_EQ(word(o, 0x4C), 0x30);
        } else {
            EXPECT_EQ(word(o, c.pointer), 0);
            // When nothing is drawn the index routine must not be called either, so the timer and
            // room tests come before it.
            EXPECT_TRUE(o.calls.empty());
        }
    }
    wram_word(wram::ProgressReadoutTimer, 0);
    wram_word(wram::OamWritePointer, 0x0200);
    expect_every_yield_resumes(lbl::CODE_B89D6F, near_entry());
}

// ---- Status readouts -------------------------------------------------------------------

class StatusReadoutTest : public ReadoutsTest {
protected:
    // The slot is a byte offset into tables of words, hence even.
    static constexpr uint16_t kSlot = 0x0012;
    void SetUp() override {
        ReadoutsTest::SetUp();
        // The terrain query gives three results, A and the words at $9C and $9E, each with its own
        // value so that their order on screen can be checked. It also changes DB, which lets the
        // test see that readout B leaves it changed.
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->a = 0x0123;
            cpu->wram[0x9C] = 0x44, cpu->wram[0x9D] = 0x00;
            cpu->wram[0x9E] = 0x55, cpu->wram[0x9F] = 0x00;
            cpu->db = 0x81;
        });
        // Readout A's further numbers, which the listing leaves to the
        // cartridge ($B8:9DE7-$9E16): the two numbers in a plain form.
        rom(0xB89DE7, {0xAD, 0x16, 0x05, 0xA2, 0x10, 0x20, 0x20, 0x7C, 0x9E,  // LDA $0516; LDX #$2010; JSR $9E7C
                       0xAD, 0x18, 0x05, 0xA2, 0x38, 0x20, 0x20, 0x7C, 0x9E,  // LDA $0518; LDX #$2038; JSR $9E7C
                       0x60});                                                // RTS
        wram_word(wram::sprite_slots::PaletteFailTimer, 0);
        // A pass countdown of 0 selects readout A and 1 selects readout B, so the tests here get B
        // unless they clear it.
        wram_word(wram::SpritePassCountdown, 1); // readout B
        wram_word(wram::SelectedSpriteSlot, kSlot);
        wram_word(wram::SpriteXPos + kSlot, 0x0456);
        wram_word(wram::SpriteYPos + kSlot, 0x0789);
        // Slots 1 and 3 hold ids, slot 0 a reference count; the id of slot 0
        // is never looked at.
        wram_word(0x1AD3, 0x8000);
        wram_word(0x1AD5, 0x8100);
        wram_word(0x1AD9, 0x8300);
        // The expected count is 3: slots 1 and 3 by their ids and slot 0 by its reference count,
        // which adds one although it is 2.
        wram_word(0x1AE3, 0x0002);
    }
    void selected_type(uint16_t type) { wram_word(wram::SpriteType + kSlot, type); }
};

TEST_F(StatusReadoutTest, BlinkGate) {
    selected_type(0);
    wram_word(wram::OamWritePointer, 0x0200);
    struct Case {
        uint16_t timer, frame;
        bool drawn;
        uint16_t timer_after;
    };
    // While the timer runs, the cases with even frames draw nothing and the odd one draws. The
    // gate uses the timer before its decrement: 1 on frame 2 is still hidden though the timer ends
    // at 0. With the timer at 0 the frame does not matter.
    for (const Case& c : {Case{1, 2, false, 0}, Case{1, 3, true, 0}, Case{0, 2, true, 0}, Case{120, 0, false, 119}}) {
        SCOPED_TRACE(c.timer);
        wram_word(wram::sprite_slots::PaletteFailTimer, c.timer);
        wram_word(wram::FrameCounter, c.frame);
        Outcome o = run_differential(lbl::CODE_B89DC6, near_entry());
        EXPECT_EQ(word(o, wram::sprite_slots::PaletteFailTimer), c.timer_after);
        // Type 0 draws only the count, one number of 16 bytes.
        EXPECT_EQ(word(o, wram::OamWritePointer), c.drawn ? 0x0210 : 0x0200);
    }
}

TEST_F(StatusReadoutTest, ReadoutA) {
    wram_word(wram::SpritePassCountdown, 0);
    wram_word(wram::HeroInputWords + 4, 0x0A0B);
    wram_word(wram::HeroInputWords + 6, 0x0C0D);
    wram_word(wram::OamWritePointer, 0x0250);
    for (uint16_t delay : {0x0000, 0x0005}) {
        SCOPED_TRACE(delay);
        wram_word(wram::ScannerDelay, delay);
        Outcome o = run_differential(lbl::CODE_B89DC6, near_entry());
        // Readout A writes at a fixed $03C0 and not at the OAM pointer, which is set to $0250 to
        // tell the two apart. A running scanner delay puts its number first and moves the others
        // on by 16; at a delay of 0 it is left out.
        uint32_t at = 0x03C0;
        if (delay) {
            expect_number(o, at, delay, 0xD0C0);
            at += 16;
        }
        // These two come from the short code SetUp places at $B8:9DE7. It never loads Y, and
        // relies on the number routine having moved it on.
        expect_number(o, at, 0x0A0B, 0x2010);
        expect_number(o, at + 16, 0x0C0D, 0x2038);
        EXPECT_EQ(o.cpu.y, at + 32);
        EXPECT_EQ(o.cpu.a, at + 32);
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0250); // not advanced
        EXPECT_EQ(word(o, at + 32), 0);
        expect_every_yield_resumes(lbl::CODE_B89DC6, near_entry());
    }
}

TEST_F(StatusReadoutTest, ReadoutB) {
    wram_word(wram::OamWritePointer, 0x0200);
    {
        SCOPED_TRACE("another type: the count only");
        selected_type(2);
        Outcome o = run_differential(lbl::CODE_B89DC6, near_entry());
        expect_number(o, 0x0200, 0x0003, 0xD810);
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0210);
        // For another type the routine ends right after the type test, with the slot still in X
        // and the type in A.
        EXPECT_EQ(o.cpu.x, kSlot);
        EXPECT_EQ(o.cpu.a, 2);
        EXPECT_TRUE(o.calls.empty());
    }
    {
        SCOPED_TRACE("type 3: position and terrain query");
        selected_type(3);
        Outcome o = run_differential(lbl::CODE_B89DC6, near_entry());
        expect_number(o, 0x0200, 0x0003, 0xD810);
        expect_number(o, 0x0210, 0x0456, 0x1010);
        expect_number(o, 0x0220, 0x0789, 0x1040);
        expect_number(o, 0x0230, 0x0123, 0xD840);
        expect_number(o, 0x0240, 0x0044, 0xD8B8);
        expect_number(o, 0x0250, 0x0055, 0xD8E0);
        // Six numbers of 16 bytes are $60 in all.
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0260);
        EXPECT_EQ(o.cpu.y, 0x0260);
        EXPECT_EQ(o.cpu.db, 0x81);
        ASSERT_EQ(o.calls.size(), 1u);
        // The query is made once, with the selected sprite's slot in X.
        EXPECT_EQ(o.calls[0].x, kSlot);
        expect_every_yield_resumes(lbl::CODE_B89DC6, near_entry());
    }
}

// Readout B writes no entry past $03FF: it stops at the first number that
// does not fit.
TEST_F(StatusReadoutTest, ReadoutBStopsAtTheEndOfTheTable) {
    selected_type(3);
    {
        SCOPED_TRACE("no room for the count");
        // A number from $03F8 would end at $0408, past the table, so not even its first two
        // entries are written and the pointer stays.
        wram_word(wram::OamWritePointer, 0x03F8);
        Outcome o = run_differential(lbl::CODE_B89DC6, near_entry());
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x03F8);
        for (uint32_t a = 0x03F8; a < 0x0410; ++a) EXPECT_EQ(o.wram[a], 0) << std::hex << a;
    }
    {
        SCOPED_TRACE("the sixth number skipped");
        // Five numbers of 16 bytes fill $03B0-$03FF exactly, so the pointer ends at $0400 and the
        // sixth has no room.
        wram_word(wram::OamWritePointer, 0x03B0);
        // The marker is non-zero, so that even a write of zeros just past the table would be
        // noticed.
        wram_word(0x0400, 0xA5A5);
        Outcome o = run_differential(lbl::CODE_B89DC6, near_entry());
        expect_number(o, 0x03B0, 0x0003, 0xD810);
        expect_number(o, 0x03F0, 0x0044, 0xD8B8);
        EXPECT_EQ(word(o, wram::OamWritePointer), 0x0400);
        EXPECT_EQ(word(o, 0x0400), 0xA5A5);
        for (uint32_t a = 0x0402; a < 0x0410; ++a) EXPECT_EQ(o.wram[a], 0) << std::hex << a;
    }
}

// ---- Centred sprite text line ---------------------------------------------------------

TEST_F(ReadoutsTest, CentredTextLine) {
    // Tiles: code 1 -> 5 (tile $85), code 2 blank, code 3 -> $80 (tile $100).
    rom(0xB89CC3, {0x00, 0x05, 0x00, 0x80});
    struct Case {
        const char* what;
        std::vector<uint8_t> codes;
        uint16_t start_x;
    };
    // The start is (256 - 8 * length) / 2: eight characters give 96. The shift is a logical one on
    // 16 bits, so 33 characters give -8 = $FFF8 and then $7FFC instead of -4. Blanks count in the
    // length, hence 116 for three codes.
    const Case cases[] = {
        {"empty", {}, 0x80},
        {"one character", {1}, 124},
        {"eight characters", {1, 1, 1, 1, 1, 1, 1, 1}, 96},
        {"thirty-two characters", std::vector<uint8_t>(32, 1), 0},
        {"thirty-three characters", std::vector<uint8_t>(33, 1), 0x7FFC},
        {"a blank and a second-table tile", {1, 2, 3}, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t i = 0; i < c.codes.size(); ++i) wram_byte(0x1F00 + static_cast<uint32_t>(i), c.codes[i]);
        // The terminator is written anew for each case, because the codes of a longer line before
        // it are still in memory; the last case relies on this.
        wram_byte(0x1F00 + static_cast<uint32_t>(c.codes.size()), 0xFF);
        wram_word(0x4E, 0x0040);
        wram_word(wram::OamWritePointer, 0x0200);
        Entry e = near_entry();
        e.x = 0x1F00;
        Outcome o = run_differential(lbl::CODE_B89C63, e);
        EXPECT_EQ(o.cpu.db, 0xB8);
        EXPECT_EQ(o.cpu.x, 0x1F00 + c.codes.size());
        EXPECT_EQ(word(o, 0x4C), static_cast<uint16_t>(c.start_x + 8 * c.codes.size()));
        uint32_t at = 0x0200;
        for (size_t i = 0; i < c.codes.size(); ++i) {
            SCOPED_TRACE(i);
            // A blank writes no entry but keeps its place, so x is worked out from i while at
            // moves only for drawn characters.
            if (c.codes[i] == 2) continue;
            uint16_t x = static_cast<uint16_t>(c.start_x + 8 * i);
            EXPECT_EQ(o.wram[at], x & 0xFF);
            // The high byte of x is ORed into the y byte. It is 0 for up to 32 characters, whose
            // last x is 248, and shows only in the line of 33.
            EXPECT_EQ(o.wram[at + 1], 0x40 | x >> 8);
            EXPECT_EQ(o.wram[at + 2], c.codes[i] == 3 ? 0x00 : 0x85);
            // The tile is the table's byte + $80: $05 gives $85, while $80 gives $100, whose ninth
            // bit goes to bit 0 of the attribute byte.
            EXPECT_EQ(o.wram[at + 3], c.codes[i] == 3 ? 0x31 : 0x30);
            at += 4;
        }
        EXPECT_EQ(word(o, wram::OamWritePointer), at);
        EXPECT_EQ(word(o, at), 0); // nothing past the line
    }
    Entry e = near_entry();
    e.x = 0x1F00;
    wram_byte(0x1F00, 1);
    wram_byte(0x1F01, 2);
    // Ends the line with $80 where the cases use $FF: a byte with bit 7 set is the end.
    wram_byte(0x1F02, 0x80);
    expect_every_yield_resumes(lbl::CODE_B89C63, e);
    Outcome width = run_differential(lbl::CODE_B89CAD, e);
    // The width routine adds 8 for each code, the blank included, and leaves X at the terminator.
    EXPECT_EQ(word(width, 0x4C), 16);
    EXPECT_EQ(width.cpu.x, 0x1F02);
}

// Block cycle counts, 6 clocks per cycle in bank $B8 with FastROM.
TEST_F(ReadoutsTest, ClocksFollowTheBlockCycles) {
    {
        SCOPED_TRACE("overlay without room for a row");
        // At $03B8 no row fits, so only the fail id's number is drawn and the total is 284 cycles,
        // 1704 clocks.
        wram_word(wram::OamWritePointer, 0x03B8);
        Entry e = near_entry();
        e.jsl = true;
        Outcome o = run_direct(CODE_B89A60_M0X0, lbl::CODE_B89A60, e);
        // $9A60 + taken BPL, seven room tests + taken BPL, $9B32, the number
        // (6 + 178 + 6), $9B3C.
        EXPECT_EQ(o.clocks, (11 + 1 + 7 * 8 + 16 + 190 + 10) * 6ull);
    }
    {
        SCOPED_TRACE("progress readout, timer negative");
        wram_word(wram::ProgressReadoutTimer, 0x8000);
        Outcome o = run_direct(CODE_B89D6F_M0X0, lbl::CODE_B89D6F, near_entry());
        // A negative timer lets the BPL fall through, so no cycle for a taken branch is added: 13
        // cycles, 78 clocks.
        EXPECT_EQ(o.clocks, (7 + 6) * 6ull);
    }
    {
        SCOPED_TRACE("progress readout without room");
        wram_word(wram::ProgressReadoutTimer, 0x0002);
        wram_word(wram::OamWritePointer, 0x03C0);
        Outcome o = run_direct(CODE_B89D6F_M0X0, lbl::CODE_B89D6F, near_entry());
        // $9D6F + taken BPL, $9D75 + taken BPL, $9DC1.
        EXPECT_EQ(o.clocks, (7 + 1 + 17 + 1 + 6) * 6ull);
    }
    {
        SCOPED_TRACE("empty text line");
        wram_byte(0x1F00, 0xFF);
        Entry e = near_entry();
        e.x = 0x1F00;
        Outcome o = run_direct(CODE_B89C63_M0X0, lbl::CODE_B89C63, e);
        // $9C63; width: $9CAD, $9CBA, $9CC2; $9C69, $9CA4, $9CAC; each of
        // the two reads at $0000 + X leaves page $00.
        EXPECT_EQ(o.clocks, (17 + 7 + 10 + 6 + 23 + 10 + 6 + 2) * 6ull);
    }
}

} // namespace
