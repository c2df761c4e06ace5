// The minigame barrel (state dispatch, start, item stepping, touch response, signal, aim, blink,
// move, roll call, restart and pick states) and the item display frame setter, against their
// reconstructed bytes; the two mends (a barrel without a display, on both sides; a list without
// an entry, on the translation alone); and one barrel over a whole round with the test as its
// controller.
#include "routine_harness.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using namespace wram::minigame;
using Names = std::vector<std::string>;

// Slots are even byte offsets added to a field's base address, so slot 0 is a real place in memory
// that a link of 0 would reach.
constexpr uint16_t kB = 0x0A;  // the barrel
constexpr uint16_t kC = 0x10;  // its controller
constexpr uint16_t kD = 0x14;  // its item display
// Indexed by 2 x the list number, so list 3's pointer is at $B6:F1EC. Item record 47 ends at
// $B6:F1E7, which makes list 1's word, at $B6:F1E8, the first one clear of the records.
constexpr uint32_t kLists = 0xB6F1E6;
// Six bytes a record, found by the item code: frame, palette and y offset, one word each. Record 3
// begins at $B6:F0DA.
constexpr uint32_t kTable = 0xB6F0C8;  // ItemDisplayTable
constexpr uint32_t kList3 = 0xB6FE00;  // ROM that no listing holds

// These two read and write a little-endian word straight in the processor's work RAM, for use
// inside the stubs, where no Outcome exists yet.
uint16_t w16(const RecompCpu* cpu, uint16_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void w16(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// Sets up one barrel linked to its controller and its item display, and runs it a frame at a time.
// barrel() starts each run from the fixture's memory, while next() goes on from an earlier
// Outcome, so a test that follows the barrel over several frames has to use next().
class MinigameBarrelTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_B6D29A, lbl::CODE_B6D2BC, lbl::CODE_B6D2E4, lbl::CODE_B6D2F9, lbl::CODE_B6D300,
                      lbl::CODE_B6D338, lbl::CODE_B6D363, lbl::CODE_B6D31E, lbl::CODE_B6D32D, lbl::CODE_B6D364,
                      lbl::CODE_B6D37F, lbl::CODE_B6D3A9, lbl::CODE_B6D3CA, lbl::CODE_B6D409, lbl::CODE_B6D421,
                      lbl::CODE_B6D428, lbl::CODE_B6D437, lbl::CODE_B6D43F, lbl::CODE_B6D466, lbl::CODE_B6D1FA});
        // State routine addresses without their bank, read at $B6:D2A4 + 2 x state; state 9's word
        // is at $B6:D2B6.
        const uint16_t states[10] = {0xD2BC, 0xD2E4, 0xD37F, 0xD3A9, 0xD3CA,
                                     0xD409, 0xD421, 0xD428, 0xD437, 0xD43F};
        for (int i = 0; i < 10; ++i) rom_word(0xB6D2A4 + 2 * i, states[i]);
        // Records: frame $0100 + n, no palette, y offset -16 (0-15 and 42; the list table
        // follows record 47).
        for (uint32_t n : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 42u}) {
            rom_word(kTable + 6 * n, static_cast<uint16_t>(0x0100 + n));
            rom_word(kTable + 6 * n + 4, 0xFFF0);
        }
        // List 3: items 3, 0, 2 and 5, then the end word.
        rom_word(kLists + 6, kList3 & 0xFFFF);
        // The high byte is the item code and the low byte its time: $0310 is item 3 with a timer
        // of $10. The cursor into a list is a byte offset, so the end word is met at cursor 8.
        const uint16_t list[5] = {0x0310, 0x0005, 0x0201, 0x0500, 0x8000};
        for (int i = 0; i < 5; ++i) rom_word(kList3 + 2 * i, list[i]);
        wram_word(wram::CurrentSpriteSlot, kB);
        for (auto [slot, type] : {std::pair{kB, 0x006D}, {kC, 0x006C}, {kD, 0x006E}})
            wram_word(wram::SpriteType + slot, static_cast<uint16_t>(type));
        // The barrel reaches its controller and its display through its own links, and the display
        // reaches the barrel through its ParentLink, from which it gets its y position.
        field(ParentLink, kC);
        field(ItemDisplayLink, kD);
        field(ParentLink, kB, kD);
        field(wram::SpriteYPos, 0x0080);
        // The frame must not be 0, because the barrel takes 0 for a blank display and would refill
        // it.
        field(wram::SpriteFrame, 0x0777, kD);
        field(BarrelList, 3);

        // Takes the first free slot from 2 to 28, links it with the barrel both ways and returns
        // carry clear; with no slot free it returns A = 0 and carry set. It fills in only the type
        // and the links, so a code, frame or position seen in a new display was written by the
        // barrel's routines.
        stub(lbl::CODE_B6D24E, StubReturn::kRts, [](RecompCpu* cpu) {  // the display's spawn
            const uint16_t p = w16(cpu, wram::CurrentSpriteSlot);
            cpu->x = p;
            for (uint16_t s = 2; s <= 28; s += 2) {
                if (w16(cpu, wram::SpriteType + s) != 0) continue;
                w16(cpu, wram::SpriteType + s, 0x006E);
                w16(cpu, ItemDisplayLink + p, s);
                w16(cpu, ParentLink + s, p);
                cpu->y = s;
                cpu->a = p;
                cpu->flag_c = 0;
                return;
            }
            cpu->a = 0;
            cpu->flag_c = 1;
        });
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->a = 0;
            cpu->flag_c = 0;
        });
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX_Alt_Far, StubReturn::kRtl);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        // The touch test answers in the carry flag. touch_ is read at each call, so a test can
        // change it between runs without a new stub.
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = touch_ ? 1 : 0; });
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) {
            // Signed 8.8 speeds into the position and its fraction word.
            const uint16_t s = w16(cpu, wram::CurrentSpriteSlot);
            for (auto [pos, frac, speed] : {std::tuple{wram::SpriteXPos, wram::SpriteXFraction, wram::SpriteXSpeed},
                                            {wram::SpriteYPos, static_cast<uint16_t>(0x0E21), wram::SpriteYSpeed}}) {
                // Position and fraction form one 32-bit number with the whole pixels on top, so a
                // carry out of the fraction moves the position. The speed is sign-extended before
                // the shift: $FFD0 is -48 and moves the sprite 3/16 of a pixel left in a frame.
                const uint32_t at = static_cast<uint32_t>(w16(cpu, pos + s)) << 16 | w16(cpu, frac + s);
                const uint32_t moved = at + (static_cast<uint32_t>(static_cast<int16_t>(w16(cpu, speed + s))) << 8);
                w16(cpu, pos + s, static_cast<uint16_t>(moved >> 16));
                w16(cpu, frac + s, static_cast<uint16_t>(moved));
            }
            cpu->x = s;
        });
        stub(lbl::CODE_BDF2D6, StubReturn::kRtl);
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x0400; });
    }
    void field(uint16_t base, uint16_t v, uint16_t slot = kB) { wram_word(base + slot, v); }
    static uint16_t field(const Outcome& o, uint16_t base, uint16_t slot = kB) { return word(o, base + slot); }
    // Y carries the barrel, and X and A the table offset 2 x state. The tests pass 0 even when
    // they run another state, because the dispatcher takes the state from the barrel's own field.
    static Entry state_entry(uint16_t state) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.y = kB;
        e.x = e.a = static_cast<uint16_t>(2 * state);
        e.dead_stack = true;
        return e;
    }
    static Entry next(const Outcome& prev) {
        Entry e = routine_test::continuing(prev);
        e.jsl = true;
        e.dead_stack = true;
        return e;
    }
    // Goes through the dispatcher, so the state field alone decides which routine runs, and
    // compares the interpreted bytes with the translation on the way.
    Outcome barrel(uint16_t state) {
        field(wram::SpriteState, state);
        return run_differential(lbl::CODE_B6D29A, state_entry(0));
    }
    static std::vector<uint16_t> sounds(const Outcome& o) {
        std::vector<uint16_t> out;
        // Both queue routines count, in the order of their calls, with A as the effect number.
        for (const auto& c : o.calls)
            if (c.target == lbl::Sound_QueueSFX_Far.addr || c.target == lbl::Sound_QueueSFX_Alt_Far.addr)
                out.push_back(c.a);
        return out;
    }
    bool touch_ = false;
};

// ---- Dispatch and start ------------------------------------------------------------------

TEST_F(MinigameBarrelTest, DispatchReachesEveryState) {
    // With the timers at 5 none runs out, so the counting states show one plain step. The item
    // timer is set in two slots because state 1 counts in the barrel and state 4 in its display.
    field(BarrelItemTimer, 5);
    field(BarrelItemTimer, 5, kD);
    field(BarrelMoveTimer, 5);
    // Signal 1 lets states 2 and 9 go on, and list 3 is what state 0 starts with.
    field(MinigameResult, 1, kC);
    field(MinigameItemList, 3, kC);
    struct Case {
        uint16_t state, after;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 3}, {3, 4}, {4, 4}, {5, 5}, {6, 6}, {7, 1}, {8, 9}, {9, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Outcome o = barrel(c.state);
        EXPECT_EQ(field(o, wram::SpriteState), c.after);
        // State 6 is the one state that touches the controller's MinigameParam. The move timer
        // goes from 5 to 4 in state 5 and is set to 15 in state 2 for the move to come.
        EXPECT_EQ(field(o, MinigameParam, kC), c.state == 6 ? 1 : 0);
        EXPECT_EQ(field(o, BarrelMoveTimer), c.state == 5 ? 4 : c.state == 2 ? 15 : c.state == 0 ? 3 : 5);
    }
    rom(0xB6FE00, {0xA9, 0x21, 0x43, 0x6B});  // LDA #$4321; RTL
    // State 6's entry now leads to the test's own code, which covers list 3's first two words; the
    // run below does not read the list. The code's RTL has to return to the dispatcher's caller
    // with A unchanged.
    rom_word(0xB6D2A4 + 2 * 6, 0xFE00);
    field(wram::SpriteState, 6);
    Outcome o = run_translated(lbl::CODE_B6D29A, state_entry(0));
    EXPECT_EQ(o.cpu.a, 0x4321);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(MinigameBarrelTest, StartTakesTheControllersWords) {
    struct Case {
        const char* name;
        uint16_t command, fourth;
        uint16_t state;
        bool spawned;
    };
    // Bit 15 in the command means a state number and not a list: $8005 gives state 5 with no
    // display and no calls. Without it the word is a list number, and a fourth child on the
    // controller gives state 7 instead of 1, with the first entry taken in both cases.
    const Case cases[] = {
        {"commanded state 5", 0x8005, 0, 5, false},
        {"list 3", 0x0003, 0, 1, true},
        {"list 3, fourth child", 0x0003, 0x0016, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field(ItemDisplayLink, 0);
        // $5555 is not a list number used here, so it shows whether the start wrote the word.
        field(BarrelList, 0x5555);
        field(BarrelItemTimer, 0);
        field(BarrelCursor, 0);
        field(MinigameItemList, c.command, kC);
        field(ChildLink4, c.fourth, kC);
        Outcome o = run_differential(lbl::CODE_B6D2BC, state_entry(0));
        EXPECT_EQ(field(o, wram::SpriteState), c.state);
        EXPECT_EQ(field(o, BarrelList), c.spawned ? 3 : 0x5555);
        if (!c.spawned) {
            EXPECT_TRUE(o.calls.empty());
            EXPECT_EQ(field(o, ItemDisplayLink), 0);
            EXPECT_EQ(field(o, BarrelItemTimer), 0);
            continue;
        }
        // The display is spawned and the timer, 0, takes list 3's first entry at once.
        EXPECT_EQ(call_names(o), (Names{"CODE_B6D24E", "Sound_QueueSFX_Far"}));
        ASSERT_GE(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].y, 0xF463);
        // The spawn takes slot 2, the first free one: kD is no longer linked, but its type still
        // marks it as taken.
        EXPECT_EQ(field(o, ItemDisplayLink), 2);
        EXPECT_EQ(field(o, ItemCode, 2), 3);
        EXPECT_EQ(field(o, BarrelItemTimer), 0x10);
        EXPECT_EQ(field(o, BarrelCursor), 2);
        EXPECT_EQ(o.cpu.db, 0xB6);
    }
}

// ---- Item stepping and touch ---------------------------------------------------------------

TEST_F(MinigameBarrelTest, ItemTimerStepsThroughTheList) {
    struct Case {
        const char* name;
        uint16_t timer, cursor;
        uint16_t after_timer, after_cursor, code;
        std::vector<uint16_t> sounds;
    };
    // Cursor and timer are set together: entry $0005 at cursor 2 gives code 0, time 5 and cursor
    // 4. The end word at cursor 8 holds no item, so the walk starts over and ends at cursor 2, as
    // if it had begun at 0.
    const Case cases[] = {
        {"timer running", 5, 0, 4, 0, 9, {}},
        {"timer 0: entry $0310", 0, 0, 0x10, 2, 3, {0x21}},
        {"code 0: no sound", 0, 2, 5, 4, 0, {}},
        {"end word: the first entry at once", 0, 8, 0x10, 2, 3, {0x21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field(BarrelItemTimer, c.timer);
        field(BarrelCursor, c.cursor);
        // No entry in list 3 has code 9, so a 9 afterwards means that no entry was taken.
        field(ItemCode, 9);
        Outcome o = barrel(1);
        EXPECT_EQ(field(o, BarrelItemTimer), c.after_timer);
        EXPECT_EQ(field(o, BarrelCursor), c.after_cursor);
        EXPECT_EQ(field(o, ItemCode), c.code);
        EXPECT_EQ(sounds(o), c.sounds);
        // A new item reaches the display in the same run: its code, the frame $0100 + code from
        // its record, and y = $0080 - $0010 = $0070, counted from the barrel.
        if (c.code != 9) {
            EXPECT_EQ(field(o, ItemCode, kD), c.code);
            EXPECT_EQ(field(o, wram::SpriteFrame, kD), 0x0100 + c.code);
            EXPECT_EQ(field(o, wram::SpriteYPos, kD), 0x0070);
        }
    }
}

TEST_F(MinigameBarrelTest, AnEntryHoldsForItsTimePlusOneRuns) {
    field(BarrelItemTimer, 0);
    Outcome o = barrel(1);  // takes $0310
    int runs = 0;
    // Sixteen runs count the timer from $10 to 0, and the 17th finds the 0 and takes the next
    // entry. The limit of 40 ends the loop if the cursor does not move.
    do {
        o = run_differential(lbl::CODE_B6D29A, next(o));
        ++runs;
    } while (field(o, BarrelCursor) == 2 && runs < 40);
    EXPECT_EQ(runs, 17);
    EXPECT_EQ(field(o, ItemCode), 0);
}

TEST_F(MinigameBarrelTest, TouchKeepsTheItemAndPlaysItsSound) {
    touch_ = true;
    struct Case {
        uint16_t code, sound;
    };
    // Items 1 to 4 have the sounds $4E + code; 0 and 5, on either side of that range, share $2F.
    const Case cases[] = {{1, 0x4F}, {2, 0x50}, {3, 0x51}, {4, 0x52}, {0, 0x2F}, {5, 0x2F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        field(ItemCode, c.code);
        // Timer 0 would bring the next entry in an untouched barrel, so the unchanged code and
        // timer show that the touch comes first and ends the item stepping.
        field(BarrelItemTimer, 0);
        Outcome o = barrel(1);
        EXPECT_EQ(call_names(o), (Names{"Sprite_ComputeHitbox", "CODE_BBA574", "CODE_B5802F", "Sound_QueueSFX_Alt_Far"}));
        ASSERT_GE(o.calls.size(), 4u);
        EXPECT_EQ(o.calls[1].a, 1);  // collision mask 1
        EXPECT_EQ(o.calls[2].y, 0x884B);
        EXPECT_EQ(o.calls[3].a, c.sound);
        EXPECT_EQ(field(o, wram::SpriteState), 2);
        EXPECT_EQ(field(o, ItemCode), c.code);
        EXPECT_EQ(field(o, BarrelItemTimer), 0);  // not decremented
    }
    // A blank display takes the next entry in the same frame, after the old item's sound.
    field(ItemCode, 2);
    // The sound goes by the item code, so it has to be chosen before the refill replaces item 2
    // with item 3.
    field(wram::SpriteFrame, 0, kD);
    Outcome o = barrel(1);
    EXPECT_EQ(sounds(o), (std::vector<uint16_t>{0x50, 0x21}));
    EXPECT_EQ(field(o, ItemCode), 3);
}

TEST_F(MinigameBarrelTest, SignalledBarrelsOnlyRefillABlankDisplay) {
    // With this signal the barrel makes no touch test and does not look at its timer: the 0 would
    // otherwise bring the next entry at once.
    field(MinigameResult, 2, kC);
    field(BarrelItemTimer, 0);
    field(ItemCode, 9);
    Outcome o = barrel(1);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(field(o, BarrelItemTimer), 0);
    EXPECT_EQ(field(o, ItemCode), 9);
    field(wram::SpriteFrame, 0, kD);
    o = barrel(1);
    EXPECT_EQ(field(o, ItemCode), 3);
    EXPECT_EQ(field(o, BarrelItemTimer), 0x10);
}

TEST_F(MinigameBarrelTest, ABarrelWithoutADisplayWritesNoDisplayWords) {
    // Mended on both sides: the game's bytes would write into slot 0.
    field(ItemDisplayLink, 0);
    field(BarrelItemTimer, 0);
    // Slot 0 gets a marker and a frame of 0. If the link of 0 were used as a slot, the marker
    // would be overwritten and the frame would look like a blank display.
    field(ItemCode, 0x1234, 0);
    field(wram::SpriteFrame, 0, 0);
    field(wram::SpriteState, 1);
    Outcome o = run_differential(lbl::CODE_B6D29A, state_entry(0));
    EXPECT_EQ(field(o, ItemCode), 3);
    EXPECT_EQ(field(o, BarrelItemTimer), 0x10);
    EXPECT_EQ(field(o, BarrelCursor), 2);
    EXPECT_EQ(sounds(o), (std::vector<uint16_t>{0x21}));
    EXPECT_EQ(field(o, ItemCode, 0), 0x1234);
    EXPECT_EQ(field(o, wram::SpriteFrame, 0), 0);
    // The blank-display check counts a missing display as not blank.
    field(MinigameResult, 1, kC);
    o = run_differential(lbl::CODE_B6D29A, state_entry(0));
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(field(o, BarrelItemTimer), 0);
}

TEST_F(MinigameBarrelTest, AListWithoutAnEntryTakesNone) {
    // Mended: the game's walk would repeat without end; the mend acts interpreted too.
    rom_word(kLists + 8, 0xFB00);  // list 4: the end word only
    rom_word(0xB6FB00, 0x8000);
    field(BarrelList, 4);
    field(BarrelCursor, 0);
    field(BarrelItemTimer, 0);
    field(ItemCode, 9);
    field(wram::SpriteState, 1);
    Outcome o = run_differential(lbl::CODE_B6D29A, state_entry(0));
    EXPECT_TRUE(o.calls.size() == 2u);  // the touch test only
    // The cursor stays at the start of the list while the timer still counts, from 0 to $FFFF and
    // then to $FFFE; the item and its frame are left as they were.
    EXPECT_EQ(field(o, BarrelCursor), 0);
    EXPECT_EQ(field(o, BarrelItemTimer), 0xFFFF);
    EXPECT_EQ(field(o, ItemCode), 9);
    EXPECT_EQ(field(o, wram::SpriteFrame, kD), 0x0777);
    o = run_translated(lbl::CODE_B6D29A, next(o));  // tries again next frame
    EXPECT_EQ(field(o, BarrelItemTimer), 0xFFFE);
    EXPECT_EQ(field(o, BarrelCursor), 0);
}

// ---- Signal, aim and blink -----------------------------------------------------------------

TEST_F(MinigameBarrelTest, AimWaitsForSignalOne) {
    field(wram::SpriteXPos, 0x0100);
    // Only signal 1 starts the move. kB is the value that a picked barrel writes into the same
    // word as its report, so it must not pass for the start.
    for (uint16_t signal : {uint16_t{0}, uint16_t{2}, kB}) {
        SCOPED_TRACE(signal);
        field(MinigameResult, signal, kC);
        field(wram::SpriteXSpeed, 0x1111);
        Outcome o = barrel(2);
        EXPECT_EQ(field(o, wram::SpriteState), 2);
        EXPECT_EQ(field(o, wram::SpriteXSpeed), 0x1111);
    }
    struct Case {
        uint16_t target, speed;
    };
    // The speed is the distance to the controller x 16, in 1/256 pixel, which the move's 16 runs
    // turn back into the full distance. From $0100 to $0150 is 80 pixels, so $0500 or 5 pixels a
    // run. The product keeps 16 bits: $0800 x 16 is $8000, which reads as negative.
    const Case cases[] = {{0x00FD, 0xFFD0}, {0x0100, 0x0000}, {0x0150, 0x0500}, {0x0900, 0x8000}};
    field(MinigameResult, 1, kC);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        field(wram::SpriteXPos, c.target, kC);
        field(wram::SpriteYSpeed, 0x2222);
        Outcome o = barrel(2);
        EXPECT_EQ(field(o, wram::SpriteXSpeed), c.speed);
        EXPECT_EQ(field(o, wram::SpriteYSpeed), 0);
        EXPECT_EQ(field(o, BarrelMoveTimer), 15);
        EXPECT_EQ(field(o, wram::SpriteState), 3);
    }
}

TEST_F(MinigameBarrelTest, BlinkPhaseOverItsSixtyFiveRuns) {
    for (bool display : {true, false}) {
        SCOPED_TRACE(display);
        field(ItemDisplayLink, display ? kD : 0);
        field(wram::SpriteFrame, 0x0123, kD);
        Outcome o = barrel(3);
        EXPECT_EQ(field(o, wram::SpriteState), 4);
        // The blink counter lives in the display's slot, or in the barrel's own when it has no
        // display.
        EXPECT_EQ(field(o, BarrelItemTimer, display ? kD : kB), 0x40);
        std::vector<int> sound_runs;
        for (int run = 1; run <= 65; ++run) {
            SCOPED_TRACE(run);
            o = run_differential(lbl::CODE_B6D29A, next(o));
            // The sign tells the sounds apart: the run number stands for effect $21, its negative
            // for another effect.
            for (uint16_t s : sounds(o)) sound_runs.push_back(s == 0x21 ? run : -run);
            if (!display) continue;
            // Eight runs blank and eight shown, beginning blank: run 1 gives 0 / 8 = 0, run 9
            // gives 8 / 8 = 1, which is odd. The counter $40 lasts 64 runs; run 65 finds it at 0,
            // shows the frame and goes on to state 5.
            const bool shown = run == 65 || ((run - 1) / 8) % 2 == 1;
            EXPECT_EQ(field(o, wram::SpriteFrame, kD), shown ? 0x0123 : 0);
            EXPECT_EQ(field(o, wram::SpriteState), run == 65 ? 5 : 4);
        }
        // With a display, $21 sounds in the last run of each shown stretch, so every 16 runs.
        // Without one the phase lasts as long but stays silent up to a single other effect in run
        // 65.
        const std::vector<int> want = display ? std::vector<int>{16, 32, 48, 64} : std::vector<int>{-65};
        EXPECT_EQ(sound_runs, want);
        EXPECT_EQ(field(o, wram::SpriteState), 5);
    }
}

// ---- Move, roll call, restart and pick -------------------------------------------------------

TEST_F(MinigameBarrelTest, MoveCarriesTheDisplaysXOnly) {
    // Timer 0 is the last run of the move: the speed is still applied, then the timer drops below
    // 0 and state 6 follows. This is why a timer of 15 gives 16 runs.
    field(BarrelMoveTimer, 0);
    field(wram::SpriteXPos, 0x0100);
    field(wram::SpriteXSpeed, 0x0200);
    field(wram::SpriteYSpeed, 0x0100);
    // The display's y position and x fraction get values of their own, so that a copy of more than
    // the x position would show.
    field(wram::SpriteYPos, 0x0055, kD);
    field(wram::SpriteXFraction, 0x4444, kD);
    Outcome o = barrel(5);
    EXPECT_EQ(field(o, wram::SpriteState), 6);
    EXPECT_EQ(field(o, BarrelMoveTimer), 0xFFFF);
    EXPECT_EQ(field(o, wram::SpriteXPos), 0x0102);
    EXPECT_EQ(field(o, wram::SpriteXPos, kD), 0x0102);
    EXPECT_EQ(field(o, wram::SpriteYPos, kD), 0x0055);
    EXPECT_EQ(field(o, wram::SpriteXFraction, kD), 0x4444);
    field(ItemDisplayLink, 0);
    // This run starts from the fixture again, where the display's x is 0, so a 0 afterwards means
    // that nothing was carried over.
    o = barrel(5);
    EXPECT_EQ(field(o, wram::SpriteXPos, kD), 0);
}

TEST_F(MinigameBarrelTest, RollCallRestartAndDetach) {
    field(MinigameParam, 0xFFFF, kC);
    Outcome o = barrel(6);
    EXPECT_EQ(field(o, MinigameParam, kC), 0);  // a plain increment, wrapping
    // State 6 does not end by itself: the barrel stays in it and adds 1 to the controller's word
    // in each run.
    EXPECT_EQ(field(o, wram::SpriteState), 6);
    field(BarrelItemReload, 0x0003);
    field(BarrelItemTimer, 0x0050);
    o = barrel(7);
    EXPECT_EQ(field(o, wram::SpriteState), 1);
    EXPECT_EQ(field(o, BarrelItemTimer), 2);  // reloaded, then counted by state 1 at once
    o = barrel(8);
    // The barrel lets go of the display, but the display's own link goes on naming the barrel.
    EXPECT_EQ(field(o, ItemDisplayLink), 0);
    EXPECT_EQ(field(o, ParentLink, kD), kB);
    EXPECT_EQ(field(o, wram::SpriteState), 9);
}

TEST_F(MinigameBarrelTest, PickReportsTheTouchedBarrel) {
    struct Case {
        const char* name;
        uint16_t signal;
        bool touch;
        uint16_t after_signal, state;
        size_t calls;
    };
    // Signal 1 is looked at before the touch: the barrel goes to state 2 without the two collision
    // calls, even when touched. Otherwise a touch stores the barrel's slot over whatever the word
    // held, so if two barrels are touched, the one that runs last is reported.
    const Case cases[] = {
        {"signal 1 and a touch", 1, true, 1, 2, 0},
        {"no touch", 0, false, 0, 9, 2},
        {"touch", 0, true, kB, 9, 2},
        {"touch over another barrel's report", 0x0C, true, kB, 9, 2},
        {"touch over signal 2", 2, true, kB, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        touch_ = c.touch;
        field(MinigameResult, c.signal, kC);
        Outcome o = barrel(9);
        EXPECT_EQ(field(o, MinigameResult, kC), c.after_signal);
        EXPECT_EQ(field(o, wram::SpriteState), c.state);
        EXPECT_EQ(o.calls.size(), c.calls);
    }
}

// ---- The frame setter ----------------------------------------------------------------------

TEST_F(MinigameBarrelTest, FrameSetterByTheItemCode) {
    rom_word(kTable + 6 + 2, 0x0000);   // record 1: no palette,
    rom_word(kTable + 6 + 4, 0x0008);   // y offset 8
    struct Case {
        uint16_t code, frame, y, offset;
    };
    // Codes 0, $0F and $2A use their own records at 6 x code, such as 42 x 6 = 252. $0080 and
    // $FFFF get the frame $18E0 + code, which wraps to $18DF for $FFFF, and take the rest from
    // record 1: hence offset 6 and y = $0080 + 8 = $0088.
    const Case cases[] = {
        {0x0000, 0x0100, 0x0070, 0},    {0x000F, 0x010F, 0x0070, 90}, {0x002A, 0x012A, 0x0070, 252},
        {0x0080, 0x1960, 0x0088, 6},    {0xFFFF, 0x18DF, 0x0088, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        field(ItemCode, c.code, kD);
        Entry e;
        e.a = c.code;
        e.x = kD;
        // A data bank other than $B6, so that the $B6 found at the end is known to be the
        // routine's doing.
        e.db = 0x80;
        e.dead_stack = true;
        Outcome o = run_differential(lbl::CODE_B6D466, e);
        EXPECT_EQ(field(o, wram::SpriteFrame, kD), c.frame);
        EXPECT_EQ(field(o, wram::SpriteYPos, kD), c.y);
        EXPECT_EQ(o.cpu.y, c.offset);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.x, kD);
        EXPECT_EQ(o.cpu.db, 0xB6);
        EXPECT_TRUE(o.calls.empty());
    }
}

TEST_F(MinigameBarrelTest, FrameSetterChangesAPaletteThatDiffers) {
    // Record 3 asks for palette $9000, and ItemPalette holds the one the display had last. Only a
    // difference brings the two palette calls, the second with the new palette in A.
    rom_word(kTable + 6 * 3 + 2, 0x9000);
    struct Case {
        uint16_t last;
        bool changed;
    };
    for (const Case& c : {Case{0x8E72, true}, Case{0x9000, false}}) {
        SCOPED_TRACE(c.last);
        field(ItemCode, 3, kD);
        field(ItemPalette, c.last, kD);
        field(wram::SpriteAttributes, 0x3A45, kD);
        Entry e;
        e.a = 3;
        e.x = kD;
        e.dead_stack = true;
        Outcome o = run_differential(lbl::CODE_B6D466, e);
        EXPECT_EQ(field(o, ItemPalette, kD), 0x9000);
        const Names want = c.changed ? Names{"CODE_BDF2D6", "CODE_BDF1F0"} : Names{};
        EXPECT_EQ(call_names(o), want);
        // Bits 9 to 11 take the $0400 that CODE_BDF1F0 returned: $3A45 without $0E00 is $3045, and
        // with $0400 it is $3445.
        EXPECT_EQ(field(o, wram::SpriteAttributes, kD), c.changed ? 0x3445 : 0x3A45);
        if (c.changed) {
            ASSERT_GE(o.calls.size(), 2u);
            EXPECT_EQ(o.calls[1].a, 0x9000);
        }
    }
}

// ---- A round over frames -------------------------------------------------------------------

TEST_F(MinigameBarrelTest, ARoundWithTheTestAsTheController) {
    // The round starts without a display and with slot kD free, so the barrel has to spawn its own
    // in state 0.
    field(ItemDisplayLink, 0);
    field(wram::SpriteType, 0, kD);
    field(MinigameItemList, 3, kC);
    field(wram::SpriteXPos, 0x0100);
    field(wram::SpriteXPos, 0x0040, kC);
    Outcome o = barrel(0);
    ASSERT_EQ(field(o, wram::SpriteState), 1);
    const uint16_t display = field(o, ItemDisplayLink);
    // barrel(0) above was frame 1. The last three counters count runs by the state they began in:
    // 4, 5 and 6.
    int frame = 1, touched_at = 0, blink_runs = 0, moves = 0, roll_calls = 0;
    bool signalled = false;
    // The limit only ends a round that hangs: with the touch in frame 20, the fifth roll call
    // leaves frame at 110.
    while (frame < 140) {
        const uint16_t state = field(o, wram::SpriteState);
        if (state == 2 && !signalled) {  // the controller raises its signal
            // Written into the Outcome, because next(o) goes on from there and would not see a
            // change made to the fixture. One byte is enough, as the signal's high byte is 0.
            o.wram[MinigameResult + kC] = 1;
            signalled = true;
        }
        // The touch lasts for this one run, so the later states cannot owe their progress to it.
        touch_ = frame == 20;
        o = run_differential(lbl::CODE_B6D29A, next(o));
        ++frame;
        if (touch_) touched_at = frame - 1;
        const uint16_t after = field(o, wram::SpriteState);
        blink_runs += state == 4;
        moves += state == 5;
        if (state == 6) {
            ++roll_calls;
            EXPECT_EQ(field(o, MinigameParam, kC), roll_calls);
        }
        if (roll_calls == 5) break;
        // Until the touch the barrel has to stay in state 1, whatever entries its list brings.
        if (state == 1 && frame < 20) {
            EXPECT_EQ(after, 1);
        }
    }
    EXPECT_EQ(touched_at, 20);
    EXPECT_TRUE(signalled);
    EXPECT_EQ(blink_runs, 65);
    EXPECT_EQ(moves, 16);
    // From $0100 to $0040 is -192 pixels. At 16 x -192 = -$0C00 that is 12 pixels left a run, so
    // 16 runs end exactly on the controller's x, and the display ends there too.
    EXPECT_EQ(field(o, wram::SpriteXPos), 0x0040);
    EXPECT_EQ(field(o, wram::SpriteXPos, display), 0x0040);
    EXPECT_EQ(roll_calls, 5);
}

TEST_F(MinigameBarrelTest, RoutinesResumeFromEveryBlock) {
    Entry e;
    e.jsl = true;
    e.dead_stack = true;
    e.y = kB;
    // Timer 0 sends state 1 into the list read, which a running timer would pass by, so its blocks
    // are among the stops.
    field(BarrelItemTimer, 0);
    for (uint16_t state : {1, 4}) {
        SCOPED_TRACE(state);
        field(wram::SpriteState, state);
        // Each state is run through the dispatcher and also entered at its own label, where Y must
        // already name the barrel.
        for (const KitLabel* l : {&lbl::CODE_B6D29A, state == 1 ? &lbl::CODE_B6D2E4 : &lbl::CODE_B6D3CA}) {
            const auto points = yield_points(*l, e);
            ASSERT_GT(points.size(), 1u); // every block is a stop
            EXPECT_EQ(points[0].block, l->addr);
            expect_every_yield_resumes(*l, e);
        }
    }
}

} // namespace
