// The main routines of the barrel letters (type $2B), the checkpoint stars
// (type $67) and sprite type $08, entered as the sprite pass enters them
// (its JSL into the dispatcher, which jumps on). The animation step, the
// window test and the slot release are stubs; the window test frees the
// slot when the fixture puts the sprite outside.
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
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 0x001A;
constexpr uint16_t kParent = 0x000E;
constexpr uint16_t kLinkWord = 0x1375;
constexpr uint16_t kParentWord = 0x1491;
constexpr uint16_t kXFraction = 0x0AB1; // not touched by the letters

class LettersAndStarsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr2B_QVBarrelLetters_Main, lbl::QVR1_NorSpr67_CheckpointStars_Main,
                      lbl::QVR1_NorSpr08_UnknownSprite_Main});
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x1234; });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) { clear_type(cpu); });
        stub(lbl::CODE_BDF421, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (outside_) clear_type(cpu);
        });
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SpriteType + kSlot, 0x002B);
        wram_word(kLinkWord + kSlot, kParent);
        wram_word(wram::SpriteXPos + kSlot, 0x0111);
        wram_word(wram::SpriteYPos + kSlot, 0x0222);
        wram_word(kXFraction + kSlot, 0x00AA);
        wram_word(wram::SpriteXPos + kParent, 0x0480);
        wram_word(wram::SpriteYPos + kParent, 0x0090);
        wram_word(kXFraction + kParent, 0x00C0);
    }
    static void clear_type(RecompCpu* cpu) {
        const uint16_t slot = static_cast<uint16_t>(kit_rd16(cpu, 0x7E0000u + wram::CurrentSpriteSlot));
        kit_wr16(cpu, 0x7E0000u + wram::SpriteType + slot, 0);
    }
    static Entry from_sprite_pass(uint8_t type) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        e.db = 0x7E;
        return e;
    }
    bool outside_ = false;
};

// The letters follow a parent of type $26 whose $1491 has bit 15 clear and
// are removed, without an animation step, once that fails; the type alone
// is tested, so a new type-$26 sprite in the parent's slot is followed.
TEST_F(LettersAndStarsTest, LettersFollowTheirParentOrLeave) {
    struct Case {
        const char* what;
        uint16_t parent_type, parent_word;
        bool follows;
    };
    const Case cases[] = {
        {"parent $26, $1491 $7FFF", 0x0026, 0x7FFF, true},
        {"parent $26, $1491 0", 0x0026, 0x0000, true},
        {"parent $26, $1491 $8000", 0x0026, 0x8000, false},
        {"parent slot freed", 0x0000, 0x0000, false},
        {"parent slot retyped $22", 0x0022, 0x0000, false},
        {"parent slot retyped $126", 0x0126, 0x0000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(wram::SpriteType + kParent, c.parent_type);
        wram_word(kParentWord + kParent, c.parent_word);
        const Entry e = from_sprite_pass(0x2B);
        Outcome o = run_differential(lbl::QVR1_NorSpr2B_QVBarrelLetters_Main, e);
        EXPECT_EQ(call_names(o), c.follows ? Names{"Anim_Advance"} : Names{"Sprite_Despawn"});
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].s, c.follows ? 0x01F9 : 0x01FC); // the JML hands the pass's frame on
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), c.follows ? 0x002B : 0);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), c.follows ? 0x0480 : 0x0111);
        EXPECT_EQ(word(o, wram::SpriteYPos + kSlot), c.follows ? 0x0090 : 0x0222);
        EXPECT_EQ(word(o, kXFraction + kSlot), 0x00AA);
        EXPECT_EQ(word(o, wram::SpriteType + kParent), c.parent_type); // the parent is not touched
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr2B_QVBarrelLetters_Main, e);
    }
}

// Frame after frame: the parent's slot is freed and a new type-$26 sprite
// takes it before the letters run; they follow the newcomer.
TEST_F(LettersAndStarsTest, LettersFollowANewParentInTheSameSlot) {
    wram_word(wram::SpriteType + kParent, 0x0026);
    Outcome first = run_differential(lbl::QVR1_NorSpr2B_QVBarrelLetters_Main, from_sprite_pass(0x2B));
    EXPECT_EQ(word(first, wram::SpriteXPos + kSlot), 0x0480);
    first.wram[wram::SpriteXPos + kParent] = 0x10; // a new sprite at x $0410
    Entry next = routine_test::continuing(first);
    next.jsl = next.tail_jump = true;
    Outcome second = run_differential(lbl::QVR1_NorSpr2B_QVBarrelLetters_Main, next);
    EXPECT_EQ(word(second, wram::SpriteXPos + kSlot), 0x0410);
    EXPECT_EQ(word(second, wram::SpriteType + kSlot), 0x002B);
}

// The stars animate, then the window test's long return goes to the pass;
// outside the window they are removed in the same frame, after the step.
// Type $08 only animates, wherever it is.
TEST_F(LettersAndStarsTest, StarsAnimateThenLeaveOutsideTheWindow) {
    wram_word(wram::SpriteType + kSlot, 0x0067);
    for (bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside" : "inside");
        outside_ = outside;
        const Entry e = from_sprite_pass(0x67);
        Outcome o = run_differential(lbl::QVR1_NorSpr67_CheckpointStars_Main, e);
        EXPECT_EQ(call_names(o), (Names{"Anim_Advance", "CODE_BDF421"}));
        ASSERT_EQ(o.calls.size(), 2u);
        EXPECT_EQ(o.calls[0].s, 0x01F9);
        EXPECT_EQ(o.calls[1].s, 0x01FC);
        EXPECT_EQ(o.calls[1].pb, 0xBD);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), outside ? 0 : 0x0067);
        EXPECT_EQ(word(o, wram::SpriteXPos + kSlot), 0x0111);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::QVR1_NorSpr67_CheckpointStars_Main, e);
    }
    wram_word(wram::SpriteType + kSlot, 0x0008);
    const Entry e = from_sprite_pass(0x08);
    Outcome o = run_differential(lbl::QVR1_NorSpr08_UnknownSprite_Main, e);
    EXPECT_EQ(call_names(o), Names{"Anim_Advance"});
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].s, 0x01FC);
    EXPECT_EQ(o.calls[0].pb, 0xBE);
    EXPECT_EQ(o.cpu.a, 0x1234);
    EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0x0008);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::QVR1_NorSpr08_UnknownSprite_Main, e);
}

} // namespace
