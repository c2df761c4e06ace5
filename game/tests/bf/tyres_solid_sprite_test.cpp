// Sprite type $21, the moving sprite that is solid to the hero: the frame's
// order through its main, the animation rate from the vertical speed's size
// (at least $00A0), and the contact response: lifted onto the top from the
// upper half, pushed below only while $1631 is $8000..$FFF9, the centre tie
// taking the lower path, the terrain test that keeps a new y at the surface
// and puts back one below it, CurrentSpriteSlot back on every path. The
// contact test answers as a stub with the boxes it would leave; the overlap
// centre runs for real.
#include "tyres_fixture.h"
#include "wram/animation.h"
#include "wram/hitbox.h"
#include "wram/save_files.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
namespace hb = wram::hitbox;
using Names = std::vector<std::string>;

constexpr uint16_t kSprite = 0x16;
constexpr uint16_t kHero = 4;

class SolidSpriteTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr21_UnknownSprite_Main, lbl::CODE_BFDDC6, lbl::CODE_BFDDEE, lbl::CODE_B897DA});
        rom_word(0xBFDDC4, 0xDDC6); // the one-word state table
        stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BFDC08, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = touching_ ? 1 : 0;
            put(cpu, hb::OtherSpriteSlot, touching_ ? kHero : 0);
            put(cpu, hb::HighY, 200);
            put(cpu, hb::LowY, 180);
            put(cpu, hb::CandHighY, hero_top_);
            put(cpu, hb::CandLowY, hero_bottom_);
        });
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl, [this](RecompCpu* cpu) {
            query_slot_ = static_cast<uint16_t>(cpu->wram[CurrentSpriteSlot] | cpu->wram[CurrentSpriteSlot + 1] << 8);
            cpu->a = surface_;
        });
        current(kSprite);
        slot_word(SpriteType, 0x0021);
        slot_word(SpriteSubStateWord, 0x0011);
        wram_word(SpriteYPos + kHero, 1000);
        wram_word(ScratchPosition, 0x1111);
        wram_word(ScratchPosition + 2, 0x2222);
        wram_word(OverlapCentreY, 0x3333);
    }
    static void put(RecompCpu* cpu, uint16_t at, uint16_t v) {
        cpu->wram[at] = static_cast<uint8_t>(v);
        cpu->wram[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    bool touching_ = false;
    uint16_t hero_top_ = 0, hero_bottom_ = 0, surface_ = 0, query_slot_ = 0;
};

TEST_F(SolidSpriteTest, AnimationRateFollowsTheVerticalSpeed) {
    struct Case {
        uint16_t speed, rate;
    } cases[] = {{0x0000, 0x00A0}, {0x0050, 0x00A0}, {0xFFB0, 0x00A0}, {0x00A0, 0x00A0},
                 {0xFF60, 0x00A0}, {0x0123, 0x0123}, {0xFE00, 0x0200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        slot_word(SpriteYSpeed, c.speed);
        Outcome o = run_differential(lbl::QVR1_NorSpr21_UnknownSprite_Main, from_sprite_pass(0x21));
        EXPECT_EQ(slot(o, AnimRate), c.rate);
        EXPECT_EQ(call_names(o), (Names{"Player_CallStateRoutine", "Anim_Advance", "CODE_BFDC08", "CODE_BDF4EE"}));
        EXPECT_EQ(o.calls[0].a, 0x0011);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    expect_every_yield_resumes(lbl::QVR1_NorSpr21_UnknownSprite_Main, from_sprite_pass(0x21));
}

TEST_F(SolidSpriteTest, WithoutContactNothingChanges) {
    Outcome o = run_differential(lbl::CODE_BFDDEE, by_jsr());
    EXPECT_EQ(call_names(o), (Names{"CODE_BFDC08"}));
    EXPECT_EQ(word(o, SpriteYPos + kHero), 1000);
    EXPECT_EQ(word(o, ScratchPosition), 0x1111);
    EXPECT_EQ(word(o, ScratchPosition + 2), 0x2222);
    EXPECT_EQ(word(o, OverlapCentreY), 0x3333);
}

TEST_F(SolidSpriteTest, ContactMovesTheHeroToTheNearerSide) {
    // The sprite's box is 180..200 (centre 190).
    struct Case {
        const char* what;
        uint16_t top, bottom, hero_y, distance, surface;
        bool queried;
        uint16_t y, dp78;
    } cases[] = {
        {"upper half: lifted onto the top", 215, 195, 195, 0x0000, 100, true, 200, 0xFF9B},
        {"lifted whatever $1631 holds", 215, 195, 195, 0xFFF9, 100, true, 200, 0xFF9B},
        {"already on the top: y kept", 220, 200, 200, 0x0000, 100, true, 200, 0xFF9B},
        {"new y at the surface stays", 215, 195, 195, 0x0000, 200, true, 200, 0xFFFF},
        {"new y one below the surface: put back", 215, 195, 195, 0x0000, 201, true, 195, 0x0000},
        {"lower half, $1631 $FFF9: pushed below", 185, 165, 165, 0xFFF9, 100, true, 160, 0xFFC3},
        {"lower half, $1631 $8000: pushed below", 185, 165, 165, 0x8000, 100, true, 160, 0xFFC3},
        {"lower half, $1631 $FFFA: not moved", 185, 165, 165, 0xFFFA, 100, false, 165, 0x2222},
        {"lower half, $1631 $FFFF: not moved", 185, 165, 165, 0xFFFF, 100, false, 165, 0x2222},
        {"lower half, $1631 0: not moved", 185, 165, 165, 0x0000, 100, false, 165, 0x2222},
        {"lower half, $1631 $7FFF: not moved", 185, 165, 165, 0x7FFF, 100, false, 165, 0x2222},
        {"centres equal: the lower path", 210, 170, 170, 0x0000, 100, false, 170, 0x2222},
    };
    touching_ = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero_top_ = c.top;
        hero_bottom_ = c.bottom;
        surface_ = c.surface;
        query_slot_ = 0;
        wram_word(SpriteYPos + kHero, c.hero_y);
        wram_word(SpriteSurfaceDistance + kHero, c.distance);
        Outcome o = run_differential(lbl::CODE_BFDDEE, by_jsr());
        EXPECT_EQ(word(o, SpriteYPos + kHero), c.y);
        EXPECT_EQ(word(o, ScratchPosition), c.hero_y);
        EXPECT_EQ(word(o, ScratchPosition + 2), c.dp78);
        EXPECT_EQ(word(o, CurrentSpriteSlot), kSprite);
        EXPECT_EQ(call_names(o).size(), c.queried ? 2u : 1u);
        if (c.queried) {
            EXPECT_EQ(o.calls[1].x, kHero);
            EXPECT_EQ(query_slot_, kHero); // CurrentSpriteSlot is the hero's during the query
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFDDEE, by_jsr());
    }
}

} // namespace
