// Sprite visibility mask pass CODE_BF845A: the type words of the main
// slots 3-25 saved in $1665,X, those of types without property bit 6
// cleared, the held sprite's type put back. The sprite-type table at
// $BF:8177 is cartridge data: the fixture gives every odd type bit 6.
// Player_GetIndexOffset_Far answers as a stub with the active hero's slot.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSavedType = 0x1665;  // slot words restored after the OAM pass
constexpr uint16_t kHeldType = 0x4E;     // direct page: the held sprite's type word

// Types of the fixture: slot offset s holds type s / 2 + $10 (odd every
// other slot), the hero slots, slot 0 and the extra slots types of their own.
uint16_t type_of(uint16_t slot) { return static_cast<uint16_t>(slot / 2 + 0x10); }
bool visible(uint16_t type) { return type & 1; }

class VisibilityMaskTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BF845A);
        for (uint16_t t = 0; t < 0x60; ++t) {
            rom_word(0xBF8177 + 4u * t, 0x8000);                                       // main routine
            rom_word(0xBF8179 + 4u * t, static_cast<uint16_t>(visible(t) ? 0x0047 : 0xFFBF)); // property word
        }
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->y = active_; });
        for (uint16_t s = 0; s < 0x74; s += 2) wram_word(wram::SpriteType + s, type_of(s));
        wram_word(wram::ScratchPointer, 0x1111);
        wram_word(kHeldType, 0x2222);
        entry.jsl = true;
        entry.db = 0x7E;
    }
    uint16_t active_ = 2;
    Entry entry;
};

TEST_F(VisibilityMaskTest, FixtureLeavesTheListingWhole) {
    routine_test::expect_rom_holds_listings({"CODE_BF845A"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(VisibilityMaskTest, BitNineSetChangesNothing) {
    wram_word(wram::GameStateFlags, 0x0200);
    wram_word(wram::HeroLinkedSlot, 0x0010);
    Outcome o = run_differential(lbl::CODE_BF845A, entry);
    for (uint16_t s = 0; s < 0x74; s += 2) EXPECT_EQ(word(o, wram::SpriteType + s), type_of(s)) << s;
    EXPECT_EQ(word(o, kSavedType + 6), 0);
    EXPECT_EQ(word(o, wram::ScratchPointer), 0x1111);
    EXPECT_EQ(word(o, kHeldType), 0x2222);
    EXPECT_EQ(o.cpu.db, 0x7E);
    EXPECT_TRUE(o.calls.empty());
}

TEST_F(VisibilityMaskTest, HidesTypesWithoutBitSixAndGivesTheHeldSpriteBack) {
    const struct {
        const char* name;
        uint16_t active, held; // the active hero's held-slot word
    } cases[] = {
        {"no held sprite", 2, 0x0000},
        {"held sprite of a hidden type", 2, 0x0010},
        {"held by the second hero", 4, 0x0016},
        {"held slot a hero slot", 2, 0x0004},
        {"held slot an extra slot", 2, 0x0040},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        active_ = c.active;
        wram_word(wram::GameStateFlags, 0xFDFF);
        wram_word(wram::HeroLinkedSlot + c.active - 2, c.held);
        wram_word(wram::HeroLinkedSlot + (4 - c.active), 0x0012); // the partner's word is not read
        Outcome o = run_differential(lbl::CODE_BF845A, entry);
        for (uint16_t s = 0; s < 0x74; s += 2) {
            SCOPED_TRACE(s);
            const bool covered = s >= 6 && s <= 0x32;
            const bool shown = !covered || visible(type_of(s)) || (c.held && s == c.held);
            EXPECT_EQ(word(o, wram::SpriteType + s), shown ? type_of(s) : 0);
            EXPECT_EQ(word(o, kSavedType + s), covered ? type_of(s) : 0);
        }
        EXPECT_EQ(word(o, wram::ScratchPointer), c.held);
        EXPECT_EQ(word(o, kHeldType), type_of(c.held)); // held word 0 reads slot 0's type
        EXPECT_EQ(o.cpu.db, 0xBF);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(VisibilityMaskTest, EmptySlotsStayEmptyAndYieldsResumeInTheLoop) {
    wram_word(wram::SpriteType + 0x08, 0); // type 0: hidden by its property word
    wram_word(wram::SpriteType + 0x0A, 0);
    wram_word(wram::HeroLinkedSlot, 0x000C);
    Outcome o = run_differential(lbl::CODE_BF845A, entry);
    EXPECT_EQ(word(o, wram::SpriteType + 0x08), 0);
    EXPECT_EQ(word(o, kSavedType + 0x08), 0);
    EXPECT_EQ(word(o, wram::SpriteType + 0x0C), type_of(0x0C));
    expect_every_yield_resumes(lbl::CODE_BF845A, entry);
    int loop_heads = 0; // the loop head is a stop on each of the 23 passes
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_BF845A, entry)) loop_heads += p.block == 0xBF8479;
    EXPECT_EQ(loop_heads, 23);
}

} // namespace
