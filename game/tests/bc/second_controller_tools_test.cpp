// The debugging aids of bank $BC reached only by address: the second
// controller's dispatcher CODE_BCAC92 with its selection walks and move
// handlers, the sound-effect and song selection handlers, and the camera
// shifts by the free-movement step.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using Names = std::vector<std::string>;

// These are low-WRAM addresses: the picked slot, the effect and song numbers, and the camera step.
// The line below holds button masks in the bit order of the console's joypad registers.
constexpr uint16_t kSelected = 0x1E45, kEffect = 0x1B3D, kSong = 0x1B3F, kStep = 0x1E3F;
constexpr uint16_t kL = 0x0020, kR = 0x0010, kLeft = 0x0200, kRight = 0x0100, kUp = 0x0800, kDown = 0x0400;

// Covers the pick walks, the four move handlers and the dispatcher that runs them. They share the
// picked slot at $1E45: L and R change it, then the direction handlers move whatever it names,
// provided that sprite has type 3.
class SecondControllerTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCAC92, lbl::CODE_BCADBF, lbl::CODE_BCADDB, lbl::CODE_BCADFA, lbl::CODE_BCAE14,
                      lbl::CODE_BCAE2E, lbl::CODE_BCAE48});
        // Each stub returns its own Y, distinct from the entry's $1234, so the two position calls
        // leave different register states behind.
        stub(lbl::CODE_BDF67D, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = 0x9100; });
        stub(lbl::CODE_BDF688, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = 0x9104; });
    }
    // Rewrites all 26 slots, offsets 0 to $32, so a second call drops the marks of the first. Type
    // 5 stands for any sprite the walks must pass over.
    void types(std::initializer_list<uint16_t> type3) {
        for (uint16_t s = 0; s <= 0x32; s += 2) wram_word(SpriteType + s, 0x0005);
        for (uint16_t s : type3) wram_word(SpriteType + s, 0x0003);
    }
    static Entry near() {
        Entry e;
        e.y = 0x1234;
        e.db = 0x7E;
        return e;
    }
};

TEST_F(SecondControllerTest, SelectionWalks) {
    // CODE_BCADBF steps down by 2 and goes from 0 to $32; CODE_BCADDB steps up and goes from $32
    // to 0. The start itself is examined last, on the 26th step, which is why a sole type-3 sprite
    // that is already picked stays picked, and why a lap without a match leaves the selection
    // alone.
    const struct {
        const KitLabel* walk;
        std::initializer_list<uint16_t> type3;
        uint16_t start, after;
        const char* what;
    } cases[] = {
        {&lbl::CODE_BCADBF, {}, 0x0010, 0x0010, "none: unchanged"},
        {&lbl::CODE_BCADDB, {}, 0x0010, 0x0010, "none: unchanged"},
        {&lbl::CODE_BCADBF, {0x0020}, 0x0010, 0x0020, "one: picked from any start"},
        {&lbl::CODE_BCADDB, {0x0020}, 0x0020, 0x0020, "one, already picked: stays"},
        {&lbl::CODE_BCADBF, {0x0002, 0x0032}, 0x0000, 0x0032, "from 0, previous: $32 first"},
        {&lbl::CODE_BCADDB, {0x0002, 0x0032}, 0x0000, 0x0002, "from 0, next: 2 first"},
        {&lbl::CODE_BCADBF, {0x0000}, 0x0004, 0x0000, "offset 0 can be picked"},
        {&lbl::CODE_BCADDB, {0x0000, 0x0030}, 0x0030, 0x0000, "next wraps after $32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.walk->name << ": " << c.what);
        types(c.type3);
        wram_word(kSelected, c.start);
        Outcome o = run_differential(*c.walk, near());
        EXPECT_EQ(word(o, kSelected), c.after);
        EXPECT_EQ(o.cpu.y, 0x1234);
    }
}

// From a start that is not one of the 26 offsets the console's walk never comes
// back to it: it ends where its 26th step leads (X), as a walk from a valid
// start does, on both sides (the mend at the loop's head), and a type-3 slot
// among those 26 offsets is picked.
TEST_F(SecondControllerTest, WalkFromAnInvalidStartEnds) {
    // The column named last is X after the final step. Down from $11, eight steps reach 1, the
    // ninth goes to $32 and the 26th lands on $10. Down from $100 there is no wrap: $100 - 52 =
    // $CC. Going up, $100 is over the limit at once and becomes 0, but $FFF0 counts as negative
    // and climbs seven steps to $FFFE before reaching 0 on the eighth, so the 26th is $24.
    const struct {
        const KitLabel* walk;
        uint16_t start, type3, last, after;
        const char* what;
    } cases[] = {
        {&lbl::CODE_BCADBF, 0x0011, 0, 0x0010, 0x0011, "odd start: down to 1, then the cycle from $32"},
        {&lbl::CODE_BCADDB, 0x0011, 0, 0x0010, 0x0011, "odd start: up to $33, then the cycle from 0"},
        {&lbl::CODE_BCADBF, 0x0100, 0, 0x00CC, 0x0100, "past the slots: 26 steps down"},
        {&lbl::CODE_BCADDB, 0x0100, 0, 0x0032, 0x0100, "past the slots: 0, then the whole cycle"},
        {&lbl::CODE_BCADBF, 0x0100, 0x00F0, 0x00F0, 0x00F0, "a type-3 slot at the 8th step: picked"},
        {&lbl::CODE_BCADBF, 0x0100, 0x00C0, 0x00CC, 0x0100, "a type-3 slot past the 26th step: not reached"},
        {&lbl::CODE_BCADDB, 0xFFF0, 0, 0x0024, 0xFFF0, "near the top: wraps to 0, then up the cycle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.walk->name << ": " << c.what);
        types({});
        // Walks from $100 downwards read type words beyond the real slots, so these get a known
        // type other than 3 as well. An odd offset straddles two entries and reads $0500, which is
        // no match either.
        for (uint16_t s = 0x34; s < 0x100; s += 2) wram_word(SpriteType + s, 0x0005);
        // Here 0 means that no slot has type 3, so this table can't place one at offset 0.
        if (c.type3) wram_word(SpriteType + c.type3, 0x0003);
        wram_word(kSelected, c.start);
        Outcome o = run_differential(*c.walk, near());
        EXPECT_EQ(word(o, kSelected), c.after);
        EXPECT_EQ(o.cpu.x, c.last);
        // A ends with the last type word read: 3 when the walk stopped on a match, 5 when it ran
        // out of steps.
        EXPECT_EQ(o.cpu.a, c.type3 && c.after == c.type3 ? 0x0003 : 0x0005);
    }
    // The last row left no type-3 slot, so from this odd start both walks take their full 26
    // steps, giving the resume check the longest path.
    wram_word(kSelected, 0x0011);
    for (const KitLabel* walk : {&lbl::CODE_BCADBF, &lbl::CODE_BCADDB}) {
        SCOPED_TRACE(walk->name);
        expect_every_yield_resumes(*walk, near());
    }
}

TEST_F(SecondControllerTest, MovesOnlyATypeThreeSprite) {
    // The first two handlers take x down and up by one, the last two y up and down. The edge
    // values show plain 16-bit wrapping with no clamp: 0 becomes $FFFF, and $FFFF becomes 0.
    const struct {
        const KitLabel* handler;
        uint16_t word, value, after;
        const char* record;
    } cases[] = {{&lbl::CODE_BCADFA, SpriteXPos, 0x0000, 0xFFFF, "CODE_BDF67D"},
                 {&lbl::CODE_BCAE14, SpriteXPos, 0x0100, 0x0101, "CODE_BDF67D"},
                 {&lbl::CODE_BCAE2E, SpriteYPos, 0xFFFF, 0x0000, "CODE_BDF688"},
                 {&lbl::CODE_BCAE48, SpriteYPos, 0x0080, 0x007F, "CODE_BDF688"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler->name);
        wram_word(kSelected, 0x0008);
        wram_word(c.word + 8, c.value);
        // A marker in another word of the same slot, which a move has to leave alone.
        wram_word(0x0DB9 + 8, 0x5678);
        types({0x0008});
        Outcome o = run_differential(*c.handler, near());
        EXPECT_EQ(word(o, c.word + 8), c.after);
        EXPECT_EQ(call_names(o), Names{c.record});
        EXPECT_EQ(o.calls[0].a, c.after);
        EXPECT_EQ(o.calls[0].x, 0x0008);
        EXPECT_EQ(word(o, 0x0DB9 + 8), 0x5678);
        // The same slot with type 5: the position stays, no call is made, and A still holds the
        // type that was compared.
        types({});
        Outcome none = run_differential(*c.handler, near());
        EXPECT_EQ(word(none, c.word + 8), c.value);
        EXPECT_TRUE(call_names(none).empty());
        EXPECT_EQ(none.cpu.a, 0x0005);
    }
}

TEST_F(SecondControllerTest, DispatcherOrder) {
    types({0x0006, 0x000A});
    // The selection starts on a type-5 slot between the two candidates, so the result tells the
    // order of L and R: L then R gives 6 and then $0A, while R then L would end on 6.
    wram_word(kSelected, 0x0008);
    // A distinct x in slot 6 exposes a move applied to the wrong sprite, as the recorded A would
    // then be $0040 and not 0.
    wram_word(SpriteXPos + 0x0006, 0x0040);
    // Offset 2 is the second pad's held word and offset 6 its newly pressed word. The walks answer
    // to the new presses, the moves to the held buttons.
    wram_word(JoypadState + 2, kL | kR | kLeft | kRight | kUp);
    wram_word(JoypadState + 6, kL | kR);
    Entry e = near();
    e.jsl = true;
    Outcome o = run_differential(lbl::CODE_BCAC92, e);
    // L picks 6, R then walks on from 6 to $0A; Left and Right both move $0A.
    EXPECT_EQ(word(o, kSelected), 0x000A);
    EXPECT_EQ(call_names(o), (Names{"CODE_BDF67D", "CODE_BDF67D", "CODE_BDF688"}));
    EXPECT_EQ(word(o, 0x7E), kL | kR | kLeft | kRight | kUp);
    EXPECT_EQ(word(o, 0x80), kL | kR);
    EXPECT_EQ(o.calls[1].a, 0x0000); // x back where it was
    EXPECT_EQ(o.cpu.x, 0x000A);
    // A held L does not repeat; a held direction moves the picked sprite.
    wram_word(JoypadState + 6, 0);
    wram_word(JoypadState + 2, kL | kDown);
    wram_word(SpriteYPos + 0x000A, 0x0010);
    // This run starts from the fixture's memory again, so the selection is back at 8, a type-5
    // slot, and Down has nothing to move. Had the held L walked, it would have picked 6 and Down
    // would have recorded a call.
    Outcome held = run_differential(lbl::CODE_BCAC92, e);
    EXPECT_EQ(word(held, kSelected), 0x0008);
    EXPECT_EQ(call_names(held), Names{});
}

// With a type-3 sprite picked, each held direction runs its own handler and
// no other: a button not held leaves the sprite where it is.
TEST_F(SecondControllerTest, OnlyTheHeldDirectionsMoveThePickedSprite) {
    // Up adds one to y and Down subtracts one. With two directions held, the x handler runs before
    // the y handler, and the calls column fixes that order.
    const struct {
        uint16_t held;
        uint16_t x, y;
        Names calls;
    } cases[] = {
        {0, 0x0040, 0x0010, {}},
        {kLeft, 0x003F, 0x0010, {"CODE_BDF67D"}},
        {kRight, 0x0041, 0x0010, {"CODE_BDF67D"}},
        {kUp, 0x0040, 0x0011, {"CODE_BDF688"}},
        {kDown, 0x0040, 0x000F, {"CODE_BDF688"}},
        {kL | kR, 0x0040, 0x0010, {}},
        {kLeft | kDown, 0x003F, 0x000F, {"CODE_BDF67D", "CODE_BDF688"}},
        {kRight | kUp, 0x0041, 0x0011, {"CODE_BDF67D", "CODE_BDF688"}},
    };
    Entry e = near();
    e.jsl = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "held $" << std::hex << c.held);
        types({0x0008});
        wram_word(kSelected, 0x0008);
        wram_word(SpriteXPos + 0x0008, 0x0040);
        wram_word(SpriteYPos + 0x0008, 0x0010);
        wram_word(JoypadState + 2, c.held);
        wram_word(JoypadState + 6, 0);
        Outcome o = run_differential(lbl::CODE_BCAC92, e);
        EXPECT_EQ(word(o, SpriteXPos + 0x0008), c.x);
        EXPECT_EQ(word(o, SpriteYPos + 0x0008), c.y);
        EXPECT_EQ(word(o, kSelected), 0x0008);
        EXPECT_EQ(call_names(o), c.calls);
    }
}

TEST_F(SecondControllerTest, ResumesFromEveryYield) {
    // With one type-3 slot, the new L press picks it and the held Left then moves it, so the
    // resumed run crosses both a walk and a move handler.
    types({0x0006});
    wram_word(JoypadState + 6, kL);
    wram_word(JoypadState + 2, kLeft);
    Entry e = near();
    e.jsl = true;
    expect_every_yield_resumes(lbl::CODE_BCAC92, e);
}

// ---- Sound-effect and song selection --------------------------------------------------

class SoundSelectionTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCAD2C, lbl::CODE_BCAD3E, lbl::CODE_BCAD53, lbl::CODE_BCAD76, lbl::CODE_BCAD85,
                      lbl::CODE_BCAD92, lbl::CODE_BCAD9F, lbl::CODE_BCADAF});
        stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
        // The upload stub leaves $4321 at $00:0006, a value SongStart later looks for in the song
        // table to show that the result was copied there.
        stub(lbl::CODE_B99036, StubReturn::kRtl, [](RecompCpu* cpu) { kit_wr16(cpu, 0x000006, 0x4321); });
    }
    // Bank $80 shows both low WRAM and the hardware registers, so a 16-bit address can reach the
    // selection words and $4200 alike; in bank $7E, $4200 would be ordinary RAM.
    static Entry near() {
        Entry e;
        e.db = 0x80;
        return e;
    }
};

TEST_F(SoundSelectionTest, StepsWrap) {
    // Effects run from 0 to $76 and songs from 0 to $1A; a step past either end lands on the
    // other.
    const struct {
        const KitLabel* step;
        uint16_t word, value, after;
    } cases[] = {{&lbl::CODE_BCAD85, kEffect, 0, 0x76},   {&lbl::CODE_BCAD85, kEffect, 0x76, 0x75},
                 {&lbl::CODE_BCAD9F, kEffect, 0x76, 0},   {&lbl::CODE_BCAD9F, kEffect, 0, 1},
                 {&lbl::CODE_BCAD92, kSong, 0, 0x1A},     {&lbl::CODE_BCAD92, kSong, 0x0B, 0x0A},
                 {&lbl::CODE_BCADAF, kSong, 0x1A, 0},     {&lbl::CODE_BCADAF, kSong, 0x09, 0x0A}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step->name);
        // Both words get a marker before the tested one is overwritten, so the last check can tell
        // that stepping one selection leaves the other alone.
        wram_word(kEffect, 0x0033);
        wram_word(kSong, 0x0011);
        wram_word(c.word, c.value);
        Outcome o = run_differential(*c.step, near());
        EXPECT_EQ(word(o, c.word), c.after);
        EXPECT_EQ(o.cpu.a, c.after);
        EXPECT_EQ(word(o, c.word == kEffect ? kSong : kEffect), c.word == kEffect ? 0x0011 : 0x0033);
    }
}

TEST_F(SoundSelectionTest, ATurnOfUpStepsComesBack) {
    // The counts are the sizes of the ranges, $76 + 1 = 119 and $1A + 1 = 27. Each run continues
    // from the state the previous one left, and a full turn from 0 has to end on 0. These runs use
    // the translation alone.
    for (const auto& [step, count] : {std::pair{&lbl::CODE_BCAD9F, 119}, std::pair{&lbl::CODE_BCADAF, 27}}) {
        Outcome cur = run_translated(*step, near());
        for (int i = 1; i < count; ++i) {
            Entry e = routine_test::continuing(cur);
            cur = run_translated(*step, e);
        }
        EXPECT_EQ(word(cur, step == &lbl::CODE_BCAD9F ? kEffect : kSong), 0);
    }
}

TEST_F(SoundSelectionTest, EffectRequestedTwice) {
    // Effect 0 is requested like any other number, not treated as no selection.
    wram_word(kEffect, 0);
    Outcome o = run_differential(lbl::CODE_BCAD76, near());
    EXPECT_EQ(call_names(o), (Names{"Sound_QueueSFX_Far", "Sound_QueueSFX_Far"}));
    EXPECT_EQ(o.calls[0].a, 0);
    EXPECT_EQ(o.calls[1].a, 0);
}

TEST_F(SoundSelectionTest, SongStart) {
    // Songs 0 and 26 are the ends of the range. Song 10 is passed over: no upload, no register
    // access, and its table word keeps the marker.
    for (uint16_t song : {0, 26, 10}) {
        SCOPED_TRACE(song);
        wram_word(kSong, song);
        // The table holds one word per song from $0110, so song 26 uses $0144.
        wram_word(0x0110 + 2 * song, 0xEEEE);
        Entry e = near();
        e.s = 0x1FF0; // the song table lies in page 1: keep the stack away from it
        Outcome o = run_differential(lbl::CODE_BCAD53, e);
        if (song == 10) {
            EXPECT_TRUE(call_names(o).empty());
            EXPECT_EQ(word(o, 0x0110 + 20), 0xEEEE);
            EXPECT_TRUE(o.io.empty());
        } else {
            EXPECT_EQ(call_names(o), Names{"CODE_B99036"});
            EXPECT_EQ(o.calls[0].a, song);
            EXPECT_EQ(word(o, 0x0110 + 2 * song), 0x4321);
            ASSERT_FALSE(o.io.empty());
            // The last register access writes $81 to $4200, which enables the vertical-blank
            // interrupt and automatic joypad reading, so both are on when the routine ends.
            EXPECT_EQ(o.io.back().addr, 0x4200);
            EXPECT_EQ(o.io.back().value, 0x81);
            EXPECT_EQ(o.cpu.x, 2 * song);
        }
    }
}

// These two must leave A and X as they came in.
TEST_F(SoundSelectionTest, EmptyRoutines) {
    for (const KitLabel* r : {&lbl::CODE_BCAD2C, &lbl::CODE_BCAD3E}) {
        Entry e = near();
        e.a = 0x1111;
        e.x = 0x2222;
        Outcome o = run_differential(*r, e);
        EXPECT_EQ(o.cpu.a, 0x1111);
        EXPECT_EQ(o.cpu.x, 0x2222);
    }
}

// ---- Camera shifts ----------------------------------------------------------------------

class CameraShiftTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BCAF39, lbl::CODE_BCAF50, lbl::CODE_BCAF61, lbl::CODE_BCAF7B});
    }
};

TEST_F(CameraShiftTest, FloorsAndDirections) {
    // A shift down that would pass 0 stores 0 and leaves the direction word alone (5 - 8), while
    // landing exactly on 0 still counts as a move and writes $FFFF (8 - 8). The two downward
    // shifts differ on large values: CODE_BCAF39 turns $8005 - 1 into 0, but CODE_BCAF61 keeps
    // $8000 - 1 = $7FFF. Upward shifts write 1 and have no ceiling, so $FFFF + 1 wraps to 0. A
    // step of 0 still writes the direction.
    const struct {
        const KitLabel* shift;
        uint16_t camera, step, after, dir_word, dir_after;
    } cases[] = {
        {&lbl::CODE_BCAF39, 5, 8, 0, 0x1A5B, 0x5555},      {&lbl::CODE_BCAF39, 8, 8, 0, 0x1A5B, 0xFFFF},
        {&lbl::CODE_BCAF39, 0x8005, 1, 0, 0x1A5B, 0x5555}, {&lbl::CODE_BCAF39, 0x0100, 0, 0x0100, 0x1A5B, 0xFFFF},
        {&lbl::CODE_BCAF61, 5, 8, 0, 0x0A75, 0x5555},      {&lbl::CODE_BCAF61, 0, 1, 0, 0x0A75, 0x5555},
        {&lbl::CODE_BCAF61, 0xFEF8, 1, 0xFEF7, 0x0A75, 0xFFFF}, {&lbl::CODE_BCAF61, 0x8000, 1, 0x7FFF, 0x0A75, 0xFFFF},
        {&lbl::CODE_BCAF50, 0xFFFF, 1, 0, 0x1A5B, 0x0001}, {&lbl::CODE_BCAF50, 0x0100, 0, 0x0100, 0x1A5B, 0x0001},
        {&lbl::CODE_BCAF7B, 0x7000, 8, 0x7008, 0x0A75, 0x0001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shift->name << " " << c.camera << " " << c.step);
        // Two of the routines work on the camera word at $0895 with direction word $1A5B, the
        // other two on $088B with $0A75. A new row has to pair them the same way.
        const uint16_t cam = (c.shift == &lbl::CODE_BCAF39 || c.shift == &lbl::CODE_BCAF50) ? 0x0895 : 0x088B;
        wram_word(cam, c.camera);
        wram_word(kStep, c.step);
        // $5555 is neither direction value, so finding it afterwards means the routine did not
        // write the word.
        wram_word(c.dir_word, 0x5555);
        Entry e;
        e.db = 0x80;
        e.x = 0x1111;
        Outcome o = run_differential(*c.shift, e);
        EXPECT_EQ(word(o, cam), c.after);
        EXPECT_EQ(word(o, c.dir_word), c.dir_after);
        EXPECT_EQ(o.cpu.x, 0x1111);
    }
}

} // namespace
