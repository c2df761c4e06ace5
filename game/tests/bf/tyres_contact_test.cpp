// The tyre contact routines: the contact test's box at the active hero's
// position (search order with either hero active, class bit 7, boxes that
// only share an edge, the hero's own frame ignored), the landing on the
// sprite's top with its 16-bit wrap and Y and DB as it leaves them, and the
// exemption scan (scene mode and entrance byte, first x included, x end
// excluded, lowest y included, the first record holding x decides). The
// box builders and the search run for real on hitbox records placed here.
#include "tyres_fixture.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using namespace tyres;
using namespace wram;
namespace hb = wram::hitbox;

constexpr uint16_t kTyre = 0x10;
constexpr uint16_t kHeroEvent = 0x16FD; // HeroRecord one-frame event word

class TyreContactTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        rom_listings({lbl::CODE_BFDC04, lbl::CODE_BFDC08, lbl::CODE_BFDC17, lbl::CODE_BFDC5B});
        // The tyre's frame record: 32 wide about x, 16 high below y.
        rom_word(0xBB8000, 0x9000);
        place_record(0xBB9000, {0xFFF0, 0x0000, 0x0020, 0x0010});
        // The heroes' test box: 16 wide about x, from y up to y + 32.
        place_record(0xBBA534, {0xFFF8, 0xFFE0, 0x0010, 0x0020});
        current(kTyre);
        wram_word(SpriteType + kTyre, 0x001B);
        wram_word(SpriteXPos + kTyre, 100);
        wram_word(SpriteYPos + kTyre, 200); // box x 84..116, y 184..200
        for (uint16_t h : {2, 4}) {
            wram_word(SpriteType + h, 1);
            wram_word(hb::CollisionClass + h, 0x0081);
            wram_word(SpriteXPos + h, 1000);
            wram_word(SpriteYPos + h, 1000);
        }
        wram_word(ActiveHeroSelector, 1);
    }
    void place_record(uint32_t at, std::vector<uint16_t> words) {
        for (size_t i = 0; i < words.size(); ++i) rom_word(at + 2 * static_cast<uint32_t>(i), words[i]);
    }
    void hero_at(uint16_t h, uint16_t x, uint16_t y) {
        wram_word(SpriteXPos + h, x);
        wram_word(SpriteYPos + h, y);
    }
};

TEST_F(TyreContactTest, FindsOnlyTheActiveHeroInSearchOrder) {
    struct Case {
        const char* what;
        uint16_t selector;
        bool first_touches, second_touches;
        bool contact;
        uint16_t other;
    } cases[] = {
        {"first hero active, touching", 1, true, false, true, 2},
        {"first hero active, only the second touches", 1, false, true, false, 0},
        {"second hero active, touching", 2, false, true, true, 4},
        {"second hero active, only the first touches", 2, true, false, false, 2},
        {"second hero active, both touch", 2, true, true, true, 4},
        {"nobody touches", 2, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(ActiveHeroSelector, c.selector);
        hero_at(2, c.first_touches ? 100 : 1000, 190);
        hero_at(4, c.second_touches ? 110 : 1000, 195);
        Outcome o = run_differential(lbl::CODE_BFDC08, by_jsr());
        EXPECT_EQ(o.cpu.flag_c, c.contact ? 1 : 0);
        EXPECT_EQ(word(o, hb::OtherSpriteSlot), c.other);
        EXPECT_EQ(word(o, hb::ClassMask), 0x0080);
        EXPECT_EQ(word(o, hb::Owner), kTyre);
        EXPECT_EQ(o.cpu.a, c.selector == 2 ? 4 : 2);
        EXPECT_EQ(o.cpu.y, 0xA534);
        EXPECT_EQ(word(o, hb::LowX), 84);
        EXPECT_EQ(word(o, hb::HighX), 116);
        EXPECT_EQ(word(o, hb::HighY), 200);
        EXPECT_EQ(word(o, hb::LowY), 184);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // The long entry leaves the same, by RTL.
    wram_word(ActiveHeroSelector, 2);
    hero_at(4, 110, 195);
    Entry far = by_jsr();
    far.jsl = true;
    Outcome o = run_differential(lbl::CODE_BFDC04, far);
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(word(o, hb::OtherSpriteSlot), 4);
    EXPECT_EQ(word(o, hb::CandLowY), 195);
    EXPECT_EQ(word(o, hb::CandHighY), 227);
    // A stop at the box builders' entries resumes on their own bytes, whose
    // calls push other return addresses than the effect bodies' rule.
    far.dead_stack = true;
    expect_every_yield_resumes(lbl::CODE_BFDC04, far);
}

TEST_F(TyreContactTest, EdgesClassBitAndTheHerosOwnFrame) {
    struct Case {
        const char* what;
        uint16_t x, y, cls, attr;
        bool contact;
    } cases[] = {
        {"lower edge on the tyre's top", 100, 200, 0x0080, 0, true},
        {"one above the top", 100, 201, 0x0080, 0, false},
        {"upper edge on the tyre's bottom", 100, 152, 0x0080, 0, true},
        {"one below the bottom", 100, 151, 0x0080, 0, false},
        {"right edge on the tyre's left", 76, 190, 0x0080, 0, true},
        {"one further left", 75, 190, 0x0080, 0, false},
        {"left edge on the tyre's right", 124, 190, 0x0080, 0, true},
        {"one further right", 125, 190, 0x0080, 0, false},
        {"class without bit 7", 100, 190, 0x7F7F, 0, false},
        {"mirrored in y: the box hangs below y", 100, 216, 0x0080, 0x8000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero_at(2, c.x, c.y);
        wram_word(hb::CollisionClass + 2, c.cls);
        wram_word(SpriteAttributes + 2, c.attr);
        wram_word(SpriteFrame + 2, 0x0046); // the hero's own frame plays no part
        Outcome o = run_differential(lbl::CODE_BFDC08, by_jsr());
        EXPECT_EQ(o.cpu.flag_c, c.contact ? 1 : 0);
        EXPECT_EQ(word(o, hb::OtherSpriteSlot), c.contact ? 2 : 0);
    }
    Entry e = by_jsr();
    e.dead_stack = true; // stops at the box builders' entries, as above
    expect_every_yield_resumes(lbl::CODE_BFDC08, e);
}

TEST_F(TyreContactTest, LandingPutsTheHerosBoxOnTheTop) {
    struct Case {
        uint16_t high_y, low_y, hero_y, expect_y;
    } cases[] = {
        {200, 190, 190, 200},      // 10 units deep: lifted by 10
        {200, 200, 300, 300},      // already on top: y unchanged
        {0x0005, 0xFFF0, 0xFFFE, 0x0013}, // wraps at 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero_y);
        for (uint16_t h : {2, 4}) {
            wram_word(hb::OtherSpriteSlot, h);
            wram_word(hb::HighY, c.high_y);
            wram_word(hb::CandLowY, c.low_y);
            wram_word(SpriteYPos + h, c.hero_y);
            wram_word(SpriteYSpeed + h, 0xFC00);
            wram_word(SpriteSurfaceDistance + h, 0x0040);
            wram_word(SpriteCollisionFlags + h, 0x0101);
            wram_word(kHeroEvent + h - 2, 0x8000);
            Entry e = by_jsr();
            e.y = 0x1234;
            Outcome o = run_differential(lbl::CODE_BFDC17, e);
            EXPECT_EQ(word(o, SpriteYPos + h), c.expect_y);
            EXPECT_EQ(word(o, SpriteYSpeed + h), 0xF800);
            EXPECT_EQ(word(o, SpriteSurfaceDistance + h), 0);
            EXPECT_EQ(word(o, SpriteCollisionFlags + h), 0x0111);
            EXPECT_EQ(word(o, kHeroEvent + h - 2), 0x8001);
            EXPECT_EQ(o.cpu.x, h - 2);
            EXPECT_EQ(o.cpu.a, 0x8001);
            EXPECT_EQ(o.cpu.y, 0x1234);
            EXPECT_EQ(o.cpu.db, 0xBF);
            EXPECT_EQ(o.cpu.s, 0x01FF);
            wram_word(kHeroEvent + h - 2, 0);
        }
    }
}

class TyreExemptionTest : public TyreContactTest {
protected:
    void SetUp() override {
        TyreContactTest::SetUp();
        // Records: lowest y, first x, x end; the end mark after the third.
        const uint16_t table[] = {100, 50, 60, 0, 55, 80, 0, 200, 210, 0x8000};
        for (int i = 0; i < 10; ++i) rom_word(0xBFDCA0 + 2 * i, table[i]);
        stub(lbl::CODE_BCBAAD, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->a = entrance_byte_;
            cpu->x = cpu->a;
        });
        wram_word(SceneMode, 1);
        wram_word(EntranceNumber, 0x0021);
        wram_word(hb::OtherSpriteSlot, 2);
    }
    uint16_t entrance_byte_ = 0x0007;
};

TEST_F(TyreExemptionTest, TheFirstRecordHoldingTheHerosXDecides) {
    struct Case {
        const char* what;
        uint16_t scene, byte, x, y;
        bool exempt;
        uint16_t record;
    } cases[] = {
        {"scene mode 0", 0, 7, 50, 100, false, 0},
        {"another entrance byte", 1, 6, 50, 100, false, 0},
        {"the byte's high half ignored", 1, 0xFF07, 50, 100, true, 0xDCA0},
        {"first x and lowest y included", 1, 7, 50, 100, true, 0xDCA0},
        {"below the lowest y", 1, 7, 50, 99, false, 0},
        {"the first record decides alone", 1, 7, 57, 50, false, 0},
        {"x end excluded: the next record holds it", 1, 7, 60, 50, true, 0xDCA6},
        {"the third record", 1, 7, 205, 0, true, 0xDCAC},
        {"past every record: the end mark", 1, 7, 210, 0, false, 0},
        {"left of every record", 1, 7, 49, 500, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wram_word(SceneMode, c.scene);
        entrance_byte_ = c.byte;
        wram_word(SpriteXPos + 2, c.x);
        wram_word(SpriteYPos + 2, c.y);
        Outcome o = run_differential(lbl::CODE_BFDC5B, by_jsr());
        EXPECT_EQ(o.cpu.flag_c, c.exempt ? 1 : 0);
        EXPECT_EQ(o.cpu.db, 0xBF);
        if (c.exempt) {
            EXPECT_EQ(o.cpu.x, c.record);
        }
        EXPECT_EQ(call_names(o).size(), c.scene == 1 ? 1u : 0u);
        if (c.scene == 1) {
            EXPECT_EQ(o.calls[0].a, 0x0021);
        }
    }
    wram_word(SpriteXPos + 2, 205);
    expect_every_yield_resumes(lbl::CODE_BFDC5B, by_jsr()); // the scan loop's blocks
}

TEST_F(TyreExemptionTest, AnExemptLandingChangesNoHeroWord) {
    wram_word(SpriteXPos + 2, 52);
    wram_word(SpriteYPos + 2, 150);
    wram_word(SpriteYSpeed + 2, 0xFC00);
    wram_word(hb::HighY, 200);
    wram_word(hb::CandLowY, 150);
    Entry e = by_jsr();
    e.y = 0x4321;
    Outcome o = run_differential(lbl::CODE_BFDC17, e);
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(word(o, SpriteYPos + 2), 150);
    EXPECT_EQ(word(o, SpriteYSpeed + 2), 0xFC00);
    EXPECT_EQ(word(o, SpriteCollisionFlags + 2), 0);
    EXPECT_EQ(word(o, kHeroEvent), 0);
    EXPECT_EQ(o.cpu.x, 0xDCA0);
    EXPECT_EQ(o.cpu.y, 0x4321);
    EXPECT_EQ(o.cpu.db, 0xBF);
    expect_every_yield_resumes(lbl::CODE_BFDC17, e);
    wram_word(SceneMode, 0);
    expect_every_yield_resumes(lbl::CODE_BFDC17, e);
}

} // namespace
