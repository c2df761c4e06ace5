// The hero physics step and its two outer entries: the call order of each
// entry, the zone test of scene mode 5 (with and without a zone), the ground
// clears and the landing record made only in the second frame of contact,
// the highest point by bit 15 of the difference, the camera lead by speed
// and facing, and the forced yields. The collision-flag ageing and the
// level-limit stop run for real; the other services are recording stubs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kSlot = 0x0004;
constexpr uint16_t kSpeedY = 0x0EF1;
constexpr uint16_t kVerticalRope = 0x1AFD, kSwingingRope = 0x1AFF, kHeld = 0x1B01;
constexpr uint16_t kHighest = 0x1B21, kCameraLead = 0x1A69;
constexpr uint16_t kCameraLow = 0x1B23, kCameraHigh = 0x1B25;

const std::vector<std::string> kBody = {"Sprite_TerrainCollisionB", "CODE_BF870D", "CODE_BFAA82",
                                        "Anim_Advance",             "CODE_BFA44A", "CODE_BFA697"};

class HeroPhysicsStepTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8584, lbl::CODE_BF8587, lbl::CODE_BF858B, lbl::CODE_BF86DE,
                      lbl::Sprite_CycleCollisionFlags});
        stub(lbl::CODE_BFAF38, StubReturn::kRts);
        stub(lbl::CODE_BFB159, StubReturn::kRtl);
        stub(lbl::CODE_B6BB49, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = in_zone_; });
        stub(lbl::Sprite_ApplyVelocity, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts, [this](RecompCpu* cpu) {
            uint32_t flags = 0x7E0000u + wram::SpriteCollisionFlags + kSlot;
            if (ground_) kit_wr16(cpu, flags, static_cast<uint16_t>(kit_rd16(cpu, flags) | 1));
        });
        stub(lbl::CODE_BF870D, StubReturn::kRts);
        stub(lbl::CODE_BFAA82, StubReturn::kRts);
        stub(lbl::Anim_Advance, StubReturn::kRtl);
        stub(lbl::CODE_BFA44A, StubReturn::kRts);
        stub(lbl::CODE_BFA697, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 2);
        wram_word(kCameraLow, 0x0000);
        wram_word(kCameraHigh, 0x0800);
        wram_word(wram::SpriteXPos + kSlot, 0x0400);
        wram_word(wram::SpriteYPos + kSlot, 0x0180);
        wram_word(kHighest, 0x0200);
        wram_word(wram::GameStateFlags, 0x0009);
        wram_word(kVerticalRope, 0x0010);
        wram_word(kSwingingRope, 0x0012);
        wram_word(kHeld, 0x0014);
        wram_word(wram::SpriteSurfaceDistance + kSlot, 0x0006);
    }
    static Entry far() {
        Entry e;
        e.jsl = true;
        return e;
    }
    static Entry next_frame(const Outcome& o) {
        Entry e = routine_test::continuing(o);
        e.jsl = true;
        return e;
    }
    bool in_zone_ = false;
    bool ground_ = false;
};

TEST_F(HeroPhysicsStepTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_BF8584", "CODE_BF8587", "CODE_BF858B", "CODE_BF86DE"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(HeroPhysicsStepTest, EntriesAndTheZoneTestOfSceneMode5) {
    std::vector<std::string> full = {"CODE_BFAF38", "CODE_BFB159"};
    full.insert(full.end(), kBody.begin(), kBody.end());
    Outcome o = run_differential(lbl::CODE_BF8584, far());
    EXPECT_EQ(call_names(o), full);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF8584, far());
    o = run_differential(lbl::CODE_BF8587, far());
    EXPECT_EQ(call_names(o), std::vector<std::string>(full.begin() + 1, full.end()));

    wram_word(wram::SceneMode, 5);
    o = run_differential(lbl::CODE_BF858B, far());
    std::vector<std::string> no_zone = {"CODE_B6BB49"};
    no_zone.insert(no_zone.end(), kBody.begin(), kBody.end());
    EXPECT_EQ(call_names(o), no_zone);
    in_zone_ = true;
    ground_ = true; // the terrain step is skipped: bit 0 stays as the ageing left it
    o = run_differential(lbl::CODE_BF858B, far());
    std::vector<std::string> zone = {"CODE_B6BB49", "Sprite_ApplyVelocity"};
    zone.insert(zone.end(), kBody.begin() + 1, kBody.end());
    EXPECT_EQ(call_names(o), zone);
    EXPECT_EQ(word(o, kVerticalRope), 0x0010); // no ground contact: nothing cleared
    EXPECT_EQ(word(o, wram::SpriteSurfaceDistance + kSlot), 0x0006);
    expect_every_yield_resumes(lbl::CODE_BF858B, far());
}

TEST_F(HeroPhysicsStepTest, GroundClearsAndTheLandingRecordOfTheSecondFrame) {
    ground_ = true;
    wram_word(kSpeedY + kSlot, 0xFF00);
    Outcome first = run_differential(lbl::CODE_BF858B, far());
    EXPECT_EQ(word(first, wram::SpriteCollisionFlags + kSlot), 0x0001);
    for (uint16_t w : {kVerticalRope, kSwingingRope, kHeld, static_cast<uint16_t>(wram::SpriteSurfaceDistance + kSlot)})
        EXPECT_EQ(word(first, w), 0) << w;
    EXPECT_EQ(word(first, wram::GameStateFlags), 0x0009); // first frame of contact: no record
    EXPECT_EQ(word(first, kHighest), 0x0200);

    Outcome second = run_differential(lbl::CODE_BF858B, next_frame(first));
    EXPECT_EQ(word(second, wram::SpriteCollisionFlags + kSlot), 0x0101);
    EXPECT_EQ(word(second, wram::GameStateFlags), 0x0001);
    EXPECT_EQ(word(second, kHighest), 0x0180); // reset to the landing y
    expect_every_yield_resumes(lbl::CODE_BF858B, next_frame(first));

    const struct {
        const char* name;
        uint16_t flags, speed_y;
    } no_record[] = {
        {"vertical speed 0", 0x0001, 0x0000},
        {"rising", 0x0001, 0x0100},
        {"bit 4 in the previous frame", 0x0011, 0xFF00}, // ages into bits 12 and 0
    };
    for (const auto& r : no_record) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteCollisionFlags + kSlot, r.flags);
        wram_word(kSpeedY + kSlot, r.speed_y);
        Outcome o = run_differential(lbl::CODE_BF858B, far());
        EXPECT_EQ(word(o, kHeld), 0);
        EXPECT_EQ(word(o, wram::GameStateFlags), 0x0009);
        EXPECT_EQ(word(o, kHighest), 0x0200);
    }
}

TEST_F(HeroPhysicsStepTest, HighestPointByBit15OfTheDifference) {
    const struct {
        uint16_t y, highest, after;
    } rows[] = {
        {0x0180, 0x0200, 0x0200}, {0x0200, 0x0200, 0x0200}, {0x0201, 0x0200, 0x0201},
        {0x8200, 0x0100, 0x0100}, // $8100 above: bit 15 set, not raised
        {0x0100, 0x8200, 0x0100}, // $8100 below: bit 15 clear, raised
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "y " << r.y << " highest " << r.highest);
        wram_word(wram::SpriteYPos + kSlot, r.y);
        wram_word(kHighest, r.highest);
        Outcome o = run_differential(lbl::CODE_BF858B, far());
        EXPECT_EQ(word(o, kHighest), r.after);
    }
}

TEST_F(HeroPhysicsStepTest, CameraLeadBySpeedAndFacing) {
    const struct {
        const char* name;
        uint16_t speed, attributes, x, lead;
    } rows[] = {
        {"at rest facing right", 0x0000, 0x0000, 0x0400, 0x0038},
        {"at rest facing left", 0x0000, 0x4000, 0x0400, 0x0000},
        {"2 pixels right, facing right", 0x0200, 0x0000, 0x0400, 0x0044},
        {"2 pixels left, facing left", 0xFE00, 0x4000, 0x0400, 0xFFF4},
        {"speed $8000", 0x8000, 0x0000, 0x0400, 0x0338},
        {"stopped at the left limit", 0xFE00, 0x4000, 0x0011, 0x0000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        wram_word(wram::SpriteXSpeed + kSlot, r.speed);
        wram_word(wram::SpriteAttributes + kSlot, r.attributes);
        wram_word(wram::SpriteXPos + kSlot, r.x);
        Outcome o = run_differential(lbl::CODE_BF858B, far());
        EXPECT_EQ(word(o, kCameraLead), r.lead);
        EXPECT_EQ(o.cpu.a, r.lead);
        EXPECT_EQ(o.cpu.x, kSlot);
    }
}

} // namespace
