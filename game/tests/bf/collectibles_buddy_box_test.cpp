// The animal-buddy box: the state dispatch, the standing box (opened by
// any hit event, still ageing, colliding, carrying and checking in its
// opening frame), the carrying window and the landing on the box's top,
// the touch box (opened only by the active hero's overlap, and then doing
// nothing else that frame) and the two animating states.
#include "collectibles_fixture.h"
#include "listing_check.h"
#include "wram/hitbox.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"

#include <string>
#include <vector>

namespace {

using namespace collectibles_test;

constexpr uint16_t kBox = 0x22;
constexpr uint16_t kBoxX = 0x0400, kBoxY = 0x0100, kTop = kBoxY + 0x22;
constexpr uint32_t kTable = 0xBFD373;

class BuddyBoxTest : public CollectiblesTest {
protected:
    void SetUp() override {
        CollectiblesTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr18_AnimalBuddyBox_Main, lbl::CODE_BFD37B, lbl::CODE_BFD39F, lbl::CODE_BFD3B0,
                      lbl::CODE_BFD3B5, lbl::CODE_BFD3BE, lbl::CODE_BFD3F3, lbl::CODE_BFD42B});
        wram_word(wram::CurrentSpriteSlot, kBox);
        wram_word(wram::SpriteType + kBox, 0x0018);
        wram_word(wram::SpriteXPos + kBox, kBoxX);
        wram_word(wram::SpriteYPos + kBox, kBoxY);
        wram_word(wram::hitbox::CollisionClass + kBox, 0x0003);
        wram_word(wram::ActiveHeroSelector, 1);
        stub(lbl::Anim_Start, StubReturn::kRtl);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::Sound_QueueSFX, StubReturn::kRts);
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        stub(lbl::CODE_BDF4DF, StubReturn::kRtl);
        stub(lbl::CODE_BDF427, StubReturn::kRtl);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        // The overlap test finds the slot touching_ and answers carry set only
        // when it is the active hero's (2 x ActiveHeroSelector for 1 or 2).
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t sel = rd(cpu, wram::ActiveHeroSelector);
            const uint16_t hero = (sel == 1 || sel == 2) ? static_cast<uint16_t>(2 * sel) : 2;
            cpu->flag_c = touching_ != 0 && touching_ == hero;
            cpu->a = hero;
        });
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->y = hero_; });
    }
    void hero(uint16_t x, uint16_t y, uint16_t speed) {
        slot_word(wram::SpriteXPos, hero_, x);
        slot_word(wram::SpriteYPos, hero_, y);
        slot_word(wram::SpriteYSpeed, hero_, speed);
        slot_word(wram::SpriteSurfaceDistance, hero_, 0x0055);
        slot_word(wram::SpriteCollisionFlags, hero_, 0x0101);
    }
    uint16_t hero_ = 2;
    uint16_t touching_ = 0;
};

TEST_F(BuddyBoxTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"QVR1_NorSpr18_AnimalBuddyBox_Main", "CODE_BFD37B", "CODE_BFD39F",
                                             "CODE_BFD3B0", "CODE_BFD3B5", "CODE_BFD3BE", "CODE_BFD3F3",
                                             "CODE_BFD42B"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

// The four table words enter their state routines with the pass's frame,
// Y = the box and X = 2 x state; a state above 3 reads the word behind the
// table, which runs in the interpreter (here an RTL at $BF:E000).
TEST_F(BuddyBoxTest, StateDispatch) {
    const KitLabel* targets[] = {&lbl::CODE_BFD3BE, &lbl::CODE_BFD3B5, &lbl::CODE_BFD3B0, &lbl::CODE_BFD39F};
    for (uint16_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(targets[n]->name);
        stub(*targets[n], StubReturn::kRtl);
        rom_word(kTable + 2u * n, static_cast<uint16_t>(targets[n]->addr));
        slot_word(wram::SpriteState, kBox, n);
        Outcome o = run_differential(lbl::QVR1_NorSpr18_AnimalBuddyBox_Main, from_sprite_pass());
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, targets[n]->addr);
        EXPECT_EQ(o.calls[0].s, 0x01FC);
        EXPECT_EQ(o.calls[0].y, kBox);
        EXPECT_EQ(o.calls[0].x, 2 * n);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    rom(0xBFFD90, {0x6B});
    rom_word(kTable + 8, 0xFD90);
    slot_word(wram::SpriteState, kBox, 4);
    Outcome o = run_differential(lbl::QVR1_NorSpr18_AnimalBuddyBox_Main, from_sprite_pass());
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(o.cpu.x, 8);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

// Any non-zero event opens the standing box; in that frame it still ages
// its flags, collides with the ground, carries the hero and runs the
// off-screen check.
TEST_F(BuddyBoxTest, StandingBoxOpensOnAnyHitEvent) {
    for (uint16_t event : {0x0000, 0x0001, 0x0004, 0x0020, 0x0080, 0x8008}) {
        SCOPED_TRACE(event);
        slot_word(wram::SpriteEvent, kBox, event);
        hero(0x0100, 0x0300, 0x0000); // far away
        Outcome o = run_differential(lbl::CODE_BFD39F, from_sprite_pass(kBox));
        std::vector<std::string> want = {"Sprite_CycleCollisionFlags", "Sprite_TerrainCollisionB",
                                         "Player_GetIndexOffset_Far", "CODE_BDF4DF"};
        if (event) want.insert(want.begin(), {"Anim_Start", "Sound_QueueSFX"});
        EXPECT_EQ(call_names(o), want);
        if (event) {
            EXPECT_EQ(o.calls[0].a, 0x0112);
            EXPECT_EQ(o.calls[1].a, 0x0011);
        }
        EXPECT_EQ(word(o, wram::SpriteState + kBox), event ? 1 : 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + kBox), 0);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kBox), event ? 0 : 3);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (event == 1) expect_every_yield_resumes(lbl::CODE_BFD39F, from_sprite_pass(kBox));
    }
}

// The carrying window (box x - 20 < hero x <= box x + 20) for a hero moving
// down exactly at the top; both landing paths ($D417 at or left of the
// box's x, $D421 right of it) behave alike.
TEST_F(BuddyBoxTest, CarryingWindow) {
    struct Case {
        int dx;
        bool carried;
    };
    for (const Case& c : {Case{-21, false}, Case{-20, false}, Case{-19, true}, Case{0, true}, Case{1, true},
                          Case{20, true}, Case{21, false}}) {
        SCOPED_TRACE(c.dx);
        hero(static_cast<uint16_t>(kBoxX + c.dx), kTop, 0xFE00);
        Entry e;
        e.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_BFD3F3, e);
        EXPECT_EQ(word(o, wram::SpriteYSpeed + hero_), c.carried ? 0xFF00 : 0xFE00);
        EXPECT_EQ(word(o, wram::SpriteSurfaceDistance + hero_), c.carried ? 0 : 0x55);
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + hero_), c.carried ? 0x0111 : 0x0101);
        EXPECT_EQ(word(o, wram::SpriteXPos + hero_), static_cast<uint16_t>(kBoxX + c.dx));
        EXPECT_EQ(o.cpu.y, hero_);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        if (c.dx == 0 || c.dx == 1) expect_every_yield_resumes(lbl::CODE_BFD3F3, e);
    }
}

// The landing test with X = the box and Y = the hero: caught at the top and
// down to 7 below it (lifted onto it), not at 8 below (carry clear), nor
// above the top or when not moving down (carry set).
TEST_F(BuddyBoxTest, LandingDepth) {
    struct Case {
        const char* name;
        int below;
        uint16_t speed;
        bool caught, carry;
    };
    const Case cases[] = {
        {"at the top", 0, 0xFE00, true, true},   {"7 below", 7, 0xFFFF, true, true},
        {"8 below", 8, 0xFE00, false, false},    {"1 above", -1, 0xFE00, false, true},
        {"speed 0", 0, 0x0000, false, true},     {"rising", 3, 0x0100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero(kBoxX, static_cast<uint16_t>(kTop - c.below), c.speed);
        Entry e;
        e.db = 0x7E;
        e.x = kBox;
        e.y = hero_;
        Outcome o = run_differential(lbl::CODE_BFD42B, e);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(word(o, wram::SpriteYPos + hero_), c.caught ? kTop : static_cast<uint16_t>(kTop - c.below));
        EXPECT_EQ(word(o, wram::SpriteYSpeed + hero_), c.caught ? 0xFF00 : c.speed);
        EXPECT_EQ(word(o, wram::SpriteSurfaceDistance + hero_), c.caught ? 0 : 0x55);
        EXPECT_EQ(word(o, wram::SpriteCollisionFlags + hero_), c.caught ? 0x0111 : 0x0101);
        expect_every_yield_resumes(lbl::CODE_BFD42B, e);
    }
}

// The touch box opens only when the overlap test finds the active hero;
// in its opening frame it neither ages, moves nor checks the screen.
TEST_F(BuddyBoxTest, TouchBoxOpensOnlyForTheActiveHero) {
    struct Case {
        uint16_t selector, touching;
        bool opens;
    };
    for (const Case& c : {Case{1, 0, false}, Case{1, 2, true}, Case{2, 2, false}, Case{2, 4, true},
                          Case{1, 0x30, false}}) {
        SCOPED_TRACE(testing::Message() << "selector " << c.selector << " touching " << c.touching);
        wram_word(wram::ActiveHeroSelector, c.selector);
        touching_ = c.touching;
        Outcome o = run_differential(lbl::CODE_BFD3BE, from_sprite_pass(kBox, 3));
        const std::vector<std::string> open = {"Sprite_ComputeHitbox", "CODE_BBA574", "Anim_Start", "Sound_QueueSFX"};
        const std::vector<std::string> closed = {"Sprite_ComputeHitbox", "CODE_BBA574", "Sprite_CycleCollisionFlags",
                                                 "Sprite_TerrainCollisionA", "CODE_BDF4DF"};
        EXPECT_EQ(call_names(o), c.opens ? open : closed);
        EXPECT_EQ(o.calls[1].a, 1); // contact mask
        EXPECT_EQ(word(o, wram::SpriteState + kBox), c.opens ? 1 : 0);
        EXPECT_EQ(word(o, wram::hitbox::CollisionClass + kBox), c.opens ? 0 : 3);
        if (c.opens) {
            EXPECT_EQ(o.cpu.flag_c, 0);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFD3BE, from_sprite_pass(kBox, 3));
    }
}

TEST_F(BuddyBoxTest, AnimatingStates) {
    Outcome a = run_differential(lbl::CODE_BFD3B0, from_sprite_pass(kBox, 1));
    EXPECT_EQ(call_names(a), (std::vector<std::string>{"Anim_Advance"}));
    EXPECT_EQ(a.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFD3B0, from_sprite_pass(kBox, 1));
    Outcome b = run_differential(lbl::CODE_BFD3B5, from_sprite_pass(kBox, 2));
    EXPECT_EQ(call_names(b), (std::vector<std::string>{"Anim_Advance", "CODE_BDF427"}));
    EXPECT_EQ(b.calls[1].s, 0x01F9);
    EXPECT_EQ(b.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BFD3B5, from_sprite_pass(kBox, 2));
}

} // namespace
