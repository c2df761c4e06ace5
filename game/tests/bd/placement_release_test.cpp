// The placement record lookup and the two despawns that release the
// sprite's placement entry (bank $BD).
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kSlot = 2; // $15FD + 2 stays in its page

class PlacementReleaseTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::EntranceNumber, 3);
        rom_word(0xBD8000 + 2 * 3, 0xA000); // entrance 3's placement list
        stub(lbl::Sprite_Despawn, StubReturn::kRtl);
        stub(lbl::CODE_BDF488, StubReturn::kRtl);
    }
};

TEST_F(PlacementReleaseTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BDF693", "CODE_BDF6A9", "CODE_BDF6D4"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(PlacementReleaseTest, RecordAddress) {
    struct Case {
        uint16_t entrance, index, a, y;
    };
    // An entrance number with bit 15 indexes the same word; an index of
    // $2000 or more wraps (only its low 13 bits count).
    for (const Case& c : {Case{3, 0, 0x8001, 0xA000}, Case{3, 5, 0x0000, 0xA028}, Case{0x8003, 5, 0x1234, 0xA028},
                          Case{3, 0x2005, 0x00FF, 0xA028}}) {
        SCOPED_TRACE(c.index);
        wram_word(wram::EntranceNumber, c.entrance);
        wram_word(ss::PlacementIndex + kSlot, c.index);
        Entry e;
        e.db = 0xBD;
        e.x = kSlot;
        e.a = c.a;
        Outcome o = run_differential(lbl::CODE_BDF693, e);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.a, c.a);
        EXPECT_EQ(o.cpu.flag_n != 0, (c.a & 0x8000) != 0);
        EXPECT_EQ(o.cpu.flag_z != 0, c.a == 0);
        EXPECT_EQ(word(o, wram::ScratchPosition), 0xA000);
        EXPECT_EQ(run_direct(CODE_BDF693_M0X0, lbl::CODE_BDF693, e).clocks, 51u * 6u);
    }
}

TEST_F(PlacementReleaseTest, ReleaseClearsOneFlagByteAndHandsTheFrameOn) {
    struct Case {
        const KitLabel* label;
        const char* target;
    };
    for (const Case& c : {Case{&lbl::CODE_BDF6A9, "Sprite_Despawn"}, Case{&lbl::CODE_BDF6D4, "CODE_BDF488"}}) {
        SCOPED_TRACE(c.label->name);
        wram_word(ss::PlacementIndex + kSlot, 7);
        wram_byte(ss::PlacementFlags + 6, 0x11);
        wram_byte(ss::PlacementFlags + 7, 0x08);
        wram_byte(ss::PlacementFlags + 8, 0x22);
        Entry e;
        e.jsl = true;
        e.db = 0x7E;
        Outcome o = run_differential(*c.label, e);
        EXPECT_EQ(call_names(o), std::vector<std::string>{c.target});
        EXPECT_EQ(o.wram[ss::PlacementFlags + 6], 0x11);
        EXPECT_EQ(o.wram[ss::PlacementFlags + 7], 0x00);
        EXPECT_EQ(o.wram[ss::PlacementFlags + 8], 0x22);
        // At the jump: A = 0 (16-bit), X the slot, Y the index, DB the caller's,
        // dp $76 the list address.
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0);
        EXPECT_EQ(o.calls[0].x, kSlot);
        EXPECT_EQ(o.calls[0].y, 7);
        EXPECT_EQ(o.calls[0].db, 0x7E);
        EXPECT_EQ(o.calls[0].p & 0x22, 0x02); // M clear, Z set
        EXPECT_EQ(word(o, wram::ScratchPosition), 0xA000);
        expect_every_yield_resumes(*c.label, e);
    }
}

TEST_F(PlacementReleaseTest, IndexWithBit15StoresIntoRomSpace) {
    // $8000 with DB = $80: the byte goes to $80:992B, cartridge ROM, where
    // the bus drops it; the slot is freed as usual.
    wram_word(ss::PlacementIndex + kSlot, 0x8000);
    wram_byte(ss::PlacementFlags, 0x33);
    Entry e;
    e.jsl = true;
    e.db = 0x80;
    Outcome o = run_differential(lbl::CODE_BDF6A9, e);
    EXPECT_EQ(call_names(o), std::vector<std::string>{"Sprite_Despawn"});
    EXPECT_EQ(o.wram[ss::PlacementFlags], 0x33);
}

TEST_F(PlacementReleaseTest, DirectPageCharges) {
    // One cycle per direct-page operand while D's low byte is non-zero:
    // three in the lookup.
    wram_word(ss::PlacementIndex + kSlot, 1);
    wram_word(wram::EntranceNumber + 1, 3);
    Entry e;
    e.db = 0xBD;
    e.x = kSlot;
    e.d = 1;
    EXPECT_EQ(run_direct(CODE_BDF693_M0X0, lbl::CODE_BDF693, e).clocks, 54u * 6u);
}

} // namespace
