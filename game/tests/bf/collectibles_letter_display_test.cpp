// The letter display: the state dispatch, the start from the spawn row,
// waiting, parking, leaving and descending (CODE_BFD4AF ... CODE_BFD526),
// the flight home with the letter's record and the life for the fourth
// letter, the blink and its start delays, the fly-off and its end, the
// movement step and its easing; and a scenario of four letters collected
// in a row.
#include "collectibles_fixture.h"
#include "listing_check.h"
#include "wram/vblank_hud.h"

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace collectibles_test;

constexpr uint16_t kSlot = 0x50; // an extra slot
constexpr uint32_t kTable = 0xBFD49D;
constexpr uint16_t kLives = 0x0575;
constexpr uint16_t kLivesCountdown = 0x145D; // of the lives display, at the offset in LivesDisplaySlot

// The state numbers the routines write name these routines (the cartridge's
// table content is not fixed; this order follows the numbers they write).
const KitLabel* const kStates[9] = {&lbl::CODE_BFD4AF, &lbl::CODE_BFD4D4, &lbl::CODE_BFD4F5,
                                    &lbl::CODE_BFD50E, &lbl::CODE_BFD526, &lbl::CODE_BFD551,
                                    &lbl::CODE_BFD57B, &lbl::CODE_BFD5C6, &lbl::CODE_BFD5D3};

void put(Outcome& o, uint16_t a, uint16_t v) {
    o.wram[a] = static_cast<uint8_t>(v);
    o.wram[a + 1u] = static_cast<uint8_t>(v >> 8);
}

class LetterDisplayTest : public CollectiblesTest {
protected:
    void SetUp() override {
        CollectiblesTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr41_UnknownSprite_Main, lbl::CODE_BFD4AF, lbl::CODE_BFD4D4, lbl::CODE_BFD4F5,
                      lbl::CODE_BFD50E, lbl::CODE_BFD526, lbl::CODE_BFD551, lbl::CODE_BFD57B, lbl::CODE_BFD5C6,
                      lbl::CODE_BFD5D3, lbl::CODE_BFD5FB, lbl::CODE_BFD62B, lbl::CODE_BFD717});
        for (uint16_t n = 0; n < 9; ++n) rom_word(kTable + 2u * n, static_cast<uint16_t>(kStates[n]->addr));
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteType + kSlot, 0x0041);
        stub(lbl::CODE_BDF491, StubReturn::kRtl,
             [](RecompCpu* cpu) { wr(cpu, wram::SpriteType + rd(cpu, wram::CurrentSpriteSlot), 0); });
        stub(lbl::CODE_B6A84B, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, kLives, rd(cpu, kLives) + 1); });
        stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
        stub(lbl::CODE_BFFB3A, StubReturn::kRtl);
    }
    void display(uint16_t slot, uint16_t tile, uint16_t home, uint16_t column, uint16_t row, uint16_t counter) {
        slot_word(wram::SpriteType, slot, 0x0041);
        slot_word(wram::SpriteAttributes, slot, static_cast<uint16_t>(0x3000 | tile));
        slot_word(kWord1375, slot, home);
        slot_word(wram::SpriteXPos, slot, column);
        slot_word(wram::SpriteYPos, slot, row);
        slot_word(kWord13E9, slot, counter);
    }
    Outcome main_frame(const Outcome& prev, uint16_t slot) {
        Outcome in = prev;
        put(in, wram::CurrentSpriteSlot, slot);
        keep_.push_back(in);
        return run_translated(lbl::QVR1_NorSpr41_UnknownSprite_Main, next_frame(keep_.back(), slot));
    }
    std::deque<Outcome> keep_;
};

TEST_F(LetterDisplayTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings(
        {"QVR1_NorSpr41_UnknownSprite_Main", "CODE_BFD4AF", "CODE_BFD4D4", "CODE_BFD4F5", "CODE_BFD50E",
         "CODE_BFD526", "CODE_BFD551", "CODE_BFD57B", "CODE_BFD5C6", "CODE_BFD5D3", "CODE_BFD5FB", "CODE_BFD62B",
         "CODE_BFD717"},
        [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(LetterDisplayTest, StateDispatch) {
    for (uint16_t n = 0; n < 9; ++n) {
        SCOPED_TRACE(kStates[n]->name);
        stub(*kStates[n], StubReturn::kRtl);
        slot_word(wram::SpriteState, kSlot, n);
        Outcome o = run_differential(lbl::QVR1_NorSpr41_UnknownSprite_Main, from_sprite_pass());
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, kStates[n]->addr);
        EXPECT_EQ(o.calls[0].s, 0x01FC);
        EXPECT_EQ(o.calls[0].y, kSlot);
        EXPECT_EQ(o.calls[0].x, 2 * n);
    }
    rom(0xBFFD90, {0x6B});
    rom_word(kTable + 18, 0xFD90);
    slot_word(wram::SpriteState, kSlot, 9);
    Outcome o = run_differential(lbl::QVR1_NorSpr41_UnknownSprite_Main, from_sprite_pass());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// The spawn row limited to 0..$F0 (its bytes exchanged), state 5, and the
// flight home in the same frame (CODE_BFD551 entered with the pass's frame).
TEST_F(LetterDisplayTest, StartLimitsTheSpawnRow) {
    stub(lbl::CODE_BFD551, StubReturn::kRtl);
    const uint16_t rows[][2] = {{0x6400, 0x6400}, {0x0080, 0x0000}, {0x0001, 0xF000}, {0xFF00, 0xF000}, {0, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r[0]);
        slot_word(wram::SpriteYPos, kSlot, r[0]);
        Outcome o = run_differential(lbl::CODE_BFD4AF, from_sprite_pass(kSlot, 0));
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), r[1]);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 5);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, lbl::CODE_BFD551.addr);
        EXPECT_EQ(o.calls[0].s, 0x01FC);
    }
    rom_listing(lbl::CODE_BFD551);
    display(kSlot, 0x28, 0x1020, 0x8000, 0x6400, 8);
    Outcome o = run_differential(lbl::CODE_BFD4AF, from_sprite_pass(kSlot, 0));
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x6400 - (0x5400 >> 3)); // one step toward row $10
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 5);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFD4AF, from_sprite_pass(kSlot, 0));
}

TEST_F(LetterDisplayTest, WaitAtHome) {
    struct Case {
        uint16_t letters, timer, state, counter;
    };
    for (const Case& c : {Case{0x0010, 0, 6, 0x40}, Case{0x0013, 0x0050, 6, 0x40}, Case{0x0003, 0, 3, 0x99},
                          Case{0x0003, 0xFFFF, 1, 0x99}, Case{0x000F, 1, 1, 0x99}, Case{0x0F07, 120, 1, 0x99}}) {
        SCOPED_TRACE(testing::Message() << c.letters << " " << c.timer);
        wram_word(wram::LetterFlags, c.letters);
        wram_word(wram::LetterDisplayTimer, c.timer);
        slot_word(wram::SpriteState, kSlot, 1);
        slot_word(kWord13E9, kSlot, 0x99);
        slot_word(wram::SpriteYPos, kSlot, 0x1234);
        Outcome o = run_differential(lbl::CODE_BFD4D4, from_sprite_pass(kSlot, 1));
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.state);
        EXPECT_EQ(word(o, kWord13E9 + kSlot), c.counter);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x1234);
        expect_every_yield_resumes(lbl::CODE_BFD4D4, from_sprite_pass(kSlot, 1));
    }
}

TEST_F(LetterDisplayTest, ParkLeaveAndDescend) {
    display(kSlot, 0x28, 0x2C70, 0x1234, 0x5678, 0);
    Outcome parked = run_differential(lbl::CODE_BFD4F5, from_sprite_pass(kSlot, 2));
    EXPECT_EQ(word(parked, wram::SpriteYPos + kSlot), 0xF000);
    EXPECT_EQ(word(parked, wram::SpriteXPos + kSlot), 0x7000);
    EXPECT_EQ(word(parked, wram::SpriteState + kSlot), 4);

    // Descending from $F000 4 pixels a frame: the row equal to the home row
    // goes on to $3000, then snaps to the whole home word.
    std::vector<uint16_t> rows;
    Outcome o = parked;
    for (int n = 0; n < 16 && word(o, wram::SpriteState + kSlot) == 4; ++n) {
        o = main_frame(o, kSlot);
        rows.push_back(word(o, wram::SpriteYPos + kSlot));
    }
    EXPECT_EQ(rows, (std::vector<uint16_t>{0xF400, 0xF800, 0xFC00, 0x0000, 0x0400, 0x0800, 0x0C00, 0x1000, 0x1400,
                                           0x1800, 0x1C00, 0x2000, 0x2400, 0x2800, 0x2C00, 0x3000}));
    o = main_frame(o, kSlot);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x2C70);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 1);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x7000);

    // A home row of 128 or more: from a row near 0 the display jumps home.
    display(kSlot, 0x28, 0x9050, 0x1234, 0x0400, 0);
    Outcome far = run_differential(lbl::CODE_BFD526, from_sprite_pass(kSlot, 4));
    EXPECT_EQ(word(far, wram::SpriteYPos + kSlot), 0x9050);
    EXPECT_EQ(word(far, wram::SpriteState + kSlot), 1);
    expect_every_yield_resumes(lbl::CODE_BFD526, from_sprite_pass(kSlot, 4));

    // Leaving from $0200: kept down to $F200, freed at $EE00.
    display(kSlot, 0x28, 0x2C70, 0x1234, 0x0200, 0);
    slot_word(wram::SpriteState, kSlot, 3);
    Outcome up = run_differential(lbl::CODE_BFD50E, from_sprite_pass(kSlot, 3));
    rows.clear();
    rows.push_back(word(up, wram::SpriteYPos + kSlot));
    for (int n = 0; n < 4; ++n) {
        up = main_frame(up, kSlot);
        rows.push_back(word(up, wram::SpriteYPos + kSlot));
        if (n < 3) {
            EXPECT_EQ(word(up, wram::SpriteType + kSlot), 0x41);
        }
    }
    EXPECT_EQ(rows, (std::vector<uint16_t>{0xFE00, 0xFA00, 0xF600, 0xF200, 0xEE00}));
    EXPECT_EQ(word(up, wram::SpriteType + kSlot), 0);
    EXPECT_EQ(call_names(up), (std::vector<std::string>{"CODE_BDF491"}));
    // A row that the step leaves not negative keeps the display.
    display(kSlot, 0x28, 0x2C70, 0x1234, 0x0600, 0);
    Outcome low = run_differential(lbl::CODE_BFD50E, from_sprite_pass(kSlot, 3));
    EXPECT_EQ(word(low, wram::SpriteYPos + kSlot), 0x0200);
    EXPECT_EQ(word(low, wram::SpriteType + kSlot), 0x41);
    EXPECT_TRUE(low.calls.empty());
    slot_word(wram::SpriteYPos, kSlot, 0xF200);
    expect_every_yield_resumes(lbl::CODE_BFD50E, from_sprite_pass(kSlot, 3));
}

// The easing step of one axis, from the subtraction's A, C and Z (Y = 2).
TEST_F(LetterDisplayTest, EasingStep) {
    struct Case {
        uint16_t d, step, y;
    };
    const Case cases[] = {{0x0000, 0x0000, 1}, {0x00FF, 0x00FF, 2}, {0x0100, 0x0080, 2}, {0x0408, 0x0081, 2},
                          {0xFFFF, 0xFFFF, 2}, {0xFF00, 0xFF00, 2}, {0xFEFF, 0xFF80, 2}, {0xFBF8, 0xFF7F, 2},
                          {0x1C00, 0x0380, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Entry e;
        e.a = c.d;
        e.y = 2;
        const bool borrow = c.d >= 0x8000 && c.d != 0x1C00;
        e.flags = static_cast<uint8_t>((borrow ? 0 : 0x01) | (c.d == 0 ? 0x02 : 0) | (c.d & 0x8000 ? 0x80 : 0));
        Outcome o = run_differential(lbl::CODE_BFD62B, e);
        EXPECT_EQ(o.cpu.a, c.step);
        EXPECT_EQ(o.cpu.y, c.y);
        expect_every_yield_resumes(lbl::CODE_BFD62B, e);
    }
}

// One movement frame: both axes on the target give Y = $FFFF and N; one
// gives Y = 0; a row of $F000 moves toward $0C00 through the lower unsigned
// values ($1C00 to go, step $0380 ... see the easing), and a row whose low
// byte is not 0 still ends exactly on $0C00.
TEST_F(LetterDisplayTest, MovementStep) {
    display(kSlot, 0x28, 0x0CC0, 0xC000, 0x0C00, 0);
    Entry e;
    e.db = 0x7E;
    Outcome on = run_differential(lbl::CODE_BFD5FB, e);
    EXPECT_EQ(on.cpu.y, 0xFFFF);
    EXPECT_NE(on.cpu.flag_n, 0);
    EXPECT_EQ(word(on, wram::SpriteXPos + kSlot), 0xC000);
    EXPECT_EQ(word(on, wram::SpriteYPos + kSlot), 0x0C00);

    display(kSlot, 0x28, 0x0CC0, 0xC000, 0xF000, 0);
    Outcome one = run_differential(lbl::CODE_BFD5FB, e);
    EXPECT_EQ(one.cpu.y, 0);
    EXPECT_EQ(one.cpu.flag_n, 0);
    EXPECT_EQ(word(one, wram::SpriteYPos + kSlot), 0xD380); // $1C00 borrowed: step $E380
    expect_every_yield_resumes(lbl::CODE_BFD5FB, e);

    display(kSlot, 0x28, 0x0CC0, 0x3000, 0x4A5B, 0);
    Outcome o = run_translated(lbl::CODE_BFD5FB, e);
    for (int n = 0; n < 60 && o.cpu.y != 0xFFFF; ++n) {
        keep_.push_back(o);
        Entry next = routine_test::continuing(keep_.back());
        next.s = 0x01FF;
        o = run_translated(lbl::CODE_BFD5FB, next);
    }
    EXPECT_EQ(o.cpu.y, 0xFFFF);
    EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0xC000);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x0C00);
}

// Home: the letter recorded in the first frame that finds the display on
// its home word; the fourth letter writes the byte $90 (the byte at $0580
// kept) and adds a life. Not yet home: only the position changes.
TEST_F(LetterDisplayTest, FlightHomeRecordsTheLetter) {
    struct Case {
        const char* name;
        uint16_t letters, bit, row, letters_after, state_after;
        bool life;
    };
    const Case cases[] = {
        {"fourth letter", 0x0007, 0x0008, 0x1000, 0x0090, 1, true},
        {"fourth letter, a shown bit kept", 0x0107, 0x0008, 0x1000, 0x0190, 1, true},
        {"second letter", 0x0001, 0x0002, 0x1000, 0x0003, 1, false},
        {"not home yet", 0x0007, 0x0008, 0x3000, 0x0007, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wram_word(wram::LetterFlags, c.letters);
        display(kSlot, 0x28, 0x1020, 0x2000, c.row, c.bit);
        slot_word(wram::SpriteState, kSlot, 5);
        Outcome o = run_differential(lbl::CODE_BFD551, from_sprite_pass(kSlot, 5));
        EXPECT_EQ(word(o, wram::LetterFlags), c.letters_after);
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), c.state_after);
        EXPECT_EQ(word(o, kLives), c.life ? 1 : 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFD551, from_sprite_pass(kSlot, 5));
    }
}

// The blink over 64 frames (hidden at $F000 while the decremented counter
// has bit 3 set, shown at the whole home word otherwise), then target
// $0CC0, state 7 and the start delay 12 x (tile - $28); tile $28 also sets
// the lives display's countdown to 120, at the offset $1E25 holds, 0
// included.
TEST_F(LetterDisplayTest, BlinkThenTheStartDelay) {
    display(kSlot, 0x2E, 0x1030, 0x3000, 0x1030, 0x40);
    slot_word(wram::SpriteState, kSlot, 6);
    Outcome o = run_differential(lbl::CODE_BFD57B, from_sprite_pass(kSlot, 6));
    for (int counter = 63; counter >= 0; --counter) {
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), (counter & 8) ? 0xF000 : 0x1030) << counter;
        o = main_frame(o, kSlot);
    }
    EXPECT_EQ(word(o, kWord1375 + kSlot), 0x0CC0);
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 7);
    EXPECT_EQ(word(o, kWord13E9 + kSlot), 72);
    EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), 0x1030); // not written in that frame

    struct Case {
        uint16_t tile, delay, lives_slot;
        bool countdown;
    };
    for (const Case& c : {Case{0x28, 0, 0x60, true}, Case{0x28, 0, 0, true}, Case{0x2A, 24, 0x60, false},
                          Case{0x27, 0x7FF4, 0x60, false}, Case{0x00, 0x7E20, 0x60, false}}) {
        SCOPED_TRACE(c.tile);
        display(kSlot, c.tile, 0x1030, 0x3000, 0x1030, 0);
        wram_word(wram::LivesDisplaySlot, c.lives_slot);
        Outcome d = run_differential(lbl::CODE_BFD57B, from_sprite_pass(kSlot, 6));
        EXPECT_EQ(word(d, kWord13E9 + kSlot), c.delay);
        EXPECT_EQ(word(d, kLivesCountdown + c.lives_slot), c.countdown ? 0x78 : 0);
        expect_every_yield_resumes(lbl::CODE_BFD57B, from_sprite_pass(kSlot, 6));
    }
}

// The start delay: a counter of 0 ends in this frame (state + 1 and the
// letter's sound $4F-$52 by the tile), 1 waits one more frame.
TEST_F(LetterDisplayTest, StartDelayEndsWithTheLettersSound) {
    for (uint16_t tile : {0x28, 0x2A, 0x2C, 0x2F}) {
        SCOPED_TRACE(tile);
        display(kSlot, tile, 0x0CC0, 0x3000, 0x1030, 0);
        slot_word(wram::SpriteState, kSlot, 7);
        Outcome o = run_differential(lbl::CODE_BFD5C6, from_sprite_pass(kSlot, 7));
        EXPECT_EQ(word(o, wram::SpriteState + kSlot), 8);
        ASSERT_EQ(call_names(o), (std::vector<std::string>{"CODE_BFFB3A"}));
        EXPECT_EQ(o.calls[0].a, 0x4F + (tile - 0x28) / 2);
        EXPECT_EQ(o.calls[0].x, kSlot);
    }
    display(kSlot, 0x28, 0x0CC0, 0x3000, 0x1030, 1);
    slot_word(wram::SpriteState, kSlot, 7);
    Outcome o = run_differential(lbl::CODE_BFD5C6, from_sprite_pass(kSlot, 7));
    EXPECT_EQ(word(o, wram::SpriteState + kSlot), 7);
    EXPECT_EQ(word(o, kWord13E9 + kSlot), 0);
    EXPECT_TRUE(o.calls.empty());
    expect_every_yield_resumes(lbl::CODE_BFD5C6, from_sprite_pass(kSlot, 7));
}

// Fly-off arrival: every display frees its slot; only the one of tile $2E
// clears bit 7, the lives display's countdown and queues sound $2F.
TEST_F(LetterDisplayTest, FlyOffArrival) {
    for (uint16_t tile : {0x2C, 0x2E}) {
        SCOPED_TRACE(tile);
        wram_word(wram::LetterFlags, 0x0090);
        wram_word(wram::LivesDisplaySlot, 0x0060);
        wram_word(kLivesCountdown + 0x60, 0x0033);
        display(kSlot, tile, 0x0CC0, 0xC000, 0x0C00, 0);
        Outcome o = run_differential(lbl::CODE_BFD5D3, from_sprite_pass(kSlot, 8));
        const bool last = tile == 0x2E;
        EXPECT_EQ(call_names(o), last ? (std::vector<std::string>{"Sound_QueueSFX_Alt2_Far", "CODE_BDF491"})
                                      : (std::vector<std::string>{"CODE_BDF491"}));
        EXPECT_EQ(word(o, wram::LetterFlags), last ? 0x0010 : 0x0090);
        EXPECT_EQ(word(o, kLivesCountdown + 0x60), last ? 0 : 0x33);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0);
        if (last) {
            EXPECT_EQ(o.calls[0].a, 0x2F);
        }
        expect_every_yield_resumes(lbl::CODE_BFD5D3, from_sprite_pass(kSlot, 8));
    }
    display(kSlot, 0x2E, 0x0CC0, 0xC000, 0x1C00, 0);
    Outcome moving = run_differential(lbl::CODE_BFD5D3, from_sprite_pass(kSlot, 8));
    EXPECT_TRUE(moving.calls.empty());
    EXPECT_EQ(word(moving, wram::SpriteYPos + kSlot), 0x1A00);
}

// Four letters collected in a row: each display starts from its spawn
// position, flies home and records its bit; the fourth adds a life and
// writes $0090. Then every frame the sprite pass runs the four displays:
// they blink for 64 frames, wait 0, 24, 48 and 72 frames, fly off one after
// the other, and the $2E display's arrival ends the sequence.
TEST_F(LetterDisplayTest, ScenarioFourLettersInARow) {
    struct Letter {
        uint16_t slot, tile, bit, home;
    };
    const Letter letters[] = {{0x50, 0x28, 0x08, 0x1020}, {0x52, 0x2A, 0x04, 0x1030},
                              {0x54, 0x2C, 0x02, 0x1040}, {0x56, 0x2E, 0x01, 0x1050}};
    wram_word(wram::LetterDisplayTimer, 120);
    wram_word(wram::LivesDisplaySlot, 0x0060);
    display(0x50, 0x28, 0x1020, 0x8000, 0x6400, 0x08);
    Outcome o = run_differential(lbl::QVR1_NorSpr41_UnknownSprite_Main, from_sprite_pass());
    uint16_t expected = 0;
    for (const Letter& l : letters) {
        if (l.slot != 0x50) {
            Outcome spawn = o;
            put(spawn, wram::SpriteType + l.slot, 0x41);
            put(spawn, wram::SpriteAttributes + l.slot, l.tile);
            put(spawn, kWord1375 + l.slot, l.home);
            put(spawn, wram::SpriteXPos + l.slot, 0x8000);
            put(spawn, wram::SpriteYPos + l.slot, 0x6400);
            put(spawn, kWord13E9 + l.slot, l.bit);
            put(spawn, wram::SpriteState + l.slot, 0);
            o = main_frame(spawn, l.slot);
        }
        int frames = 1;
        while (word(o, wram::SpriteState + l.slot) != 1 && frames < 100) {
            o = main_frame(o, l.slot);
            ++frames;
        }
        expected = static_cast<uint16_t>(expected | l.bit);
        EXPECT_EQ(word(o, wram::SpriteYPos + l.slot), static_cast<uint16_t>(l.home & 0xFF00));
        EXPECT_EQ(word(o, wram::SpriteXPos + l.slot), static_cast<uint16_t>(l.home << 8));
        EXPECT_EQ(word(o, wram::LetterFlags), expected == 0x0F ? 0x0090 : expected);
        EXPECT_EQ(word(o, kLives), expected == 0x0F ? 1 : 0);
    }
    std::vector<uint16_t> freed;
    for (int frame = 0; frame < 400 && freed.size() < 4; ++frame) {
        for (const Letter& l : letters) {
            if (!word(o, wram::SpriteType + l.slot)) continue;
            o = main_frame(o, l.slot);
            if (!word(o, wram::SpriteType + l.slot)) freed.push_back(l.tile);
            if (l.tile == 0x28 && word(o, wram::SpriteState + l.slot) == 7) {
                EXPECT_EQ(word(o, kLivesCountdown + 0x60), 0x78);
            }
        }
    }
    EXPECT_EQ(freed, (std::vector<uint16_t>{0x28, 0x2A, 0x2C, 0x2E}));
    EXPECT_EQ(word(o, wram::LetterFlags), 0x0010);
    EXPECT_EQ(word(o, kLivesCountdown + 0x60), 0);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"Sound_QueueSFX_Alt2_Far", "CODE_BDF491"}));
}

} // namespace
