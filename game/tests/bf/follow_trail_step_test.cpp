// Follow-trail step CODE_BFC42D (the partner steps along the ring with the
// 28-pixel hysteresis on the ground and one point per call in the air) and
// the rewind to a marked point CODE_BFC5F7, then a scenario of forty
// frames: the active hero walks right, turns and walks back while
// CODE_BFC341 records each frame and the partner's state steps, and a final
// rewind cuts the ring back at the mark. CODE_BF8C8E (the facing update),
// Collision_GetSurfaceYAtPoint and Player_GetIndexOffset_Far answer as
// stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kActive = 2;
constexpr uint16_t kPartner = 4;
constexpr uint16_t kGroundY = 0x0080;

void set_word(Outcome& o, uint16_t addr, uint16_t v) {
    o.wram[addr] = static_cast<uint8_t>(v);
    o.wram[addr + 1u] = static_cast<uint8_t>(v >> 8);
}

class FollowTrailStepTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFC42D, lbl::CODE_BFC5F7, lbl::CODE_BFC341, lbl::CODE_BFC377});
        stub(lbl::CODE_BF8C8E, StubReturn::kRts);
        // The surface under the partner: its own y on the ground, 5 pixels
        // below it in the air.
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl,
             [this](RecompCpu* cpu) { cpu->a = static_cast<uint16_t>(kGroundY + (ground_ ? 0 : 5)); });
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kActive; });
        partner_slot();
        wram_word(wram::SpriteXPos + kPartner, 0x0100);
        wram_word(wram::SpriteYPos + kPartner, kGroundY);
        for (uint16_t i = 0; i < 0x40; i += 2) {
            wram_word(wram::FollowPathY + i, kGroundY);
            wram_word(wram::FollowPathStatus + i, static_cast<uint16_t>(0x0100 | i));
            wram_word(wram::FollowPathAnim + i, static_cast<uint16_t>(0x0010 + i));
        }
        wram_word(wram::FollowMark, 0xFFFF);
    }
    void partner_slot() {
        wram_word(wram::CurrentSpriteSlot, kPartner);
        wram_word(wram::HeroIndex, kPartner - 2);
    }
    bool ground_ = true;
    Entry entry;
};

TEST_F(FollowTrailStepTest, StepsByGroundDistanceAndWalkingState) {
    const struct {
        const char* name;
        uint16_t read, write, flags;
        bool ground;
        int d; // newest point's x minus the read point's x
        uint16_t read_after, flags_after, counter_after;
    } cases[] = {
        {"standing, |d| 28", 0x04, 0x0C, 0x0000, true, 28, 0x04, 0x0008, 0},
        {"standing, |d| 27", 0x04, 0x0C, 0x0000, true, -27, 0x04, 0x0000, 0},
        {"walking, |d| 28", 0x04, 0x0C, 0x0008, true, -28, 0x06, 0x000C, 3},
        {"walking, |d| 27", 0x04, 0x0C, 0x0008, true, 27, 0x04, 0x0000, 0},
        {"walking, d $8000", 0x04, 0x0C, 0x0008, true, 0x8000, 0x06, 0x000C, 3},
        {"air, walking bit kept", 0x04, 0x0C, 0x0008, false, 0, 0x06, 0x000A, 0},
        {"air, step request waits", 0x04, 0x0C, 0x0020, false, 40, 0x06, 0x0022, 0},
        {"ground, step request, d 0", 0x04, 0x0C, 0x0028, true, 0, 0x06, 0x000C, 3},
        {"on the newest point, walking", 0x0A, 0x0C, 0x0008, true, 0, 0x0A, 0x0000, 0},
        {"on the newest point, step request", 0x0A, 0x0C, 0x0020, true, 0, 0x0A, 0x0000, 0},
        {"on the newest point, air", 0x0A, 0x0C, 0x0000, false, 0, 0x0A, 0x0000, 0},
        {"read index above $3F", 0x0144, 0x0C, 0x0008, true, 40, 0x06, 0x000C, 3},
        {"read index $3E wraps", 0x3E, 0x04, 0x0008, true, 40, 0x00, 0x000C, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ground_ = c.ground;
        const uint16_t point = c.read & 0x3F, newest = (c.write - 2) & 0x3F;
        for (uint16_t i = 0; i < 0x40; i += 2) wram_word(wram::FollowPathX + i, static_cast<uint16_t>(0x0300 + i));
        wram_word(wram::FollowPathX + point, 0x0300);
        if (newest != point) wram_word(wram::FollowPathX + newest, static_cast<uint16_t>(0x0300 + c.d));
        wram_word(wram::FollowPathReadIndex, c.read);
        wram_word(wram::FollowPathWriteIndex, c.write);
        wram_word(wram::FollowFlags, c.flags);
        wram_word(wram::FollowStateWord, 0);
        Outcome o = run_differential(lbl::CODE_BFC42D, entry);
        EXPECT_EQ(word(o, wram::SpriteXPos + kPartner), 0x0300);
        EXPECT_EQ(word(o, wram::PrevPathX + kPartner), 0x0100);
        EXPECT_EQ(word(o, wram::FollowTrailAnim), 0x0010 + point);
        EXPECT_EQ(word(o, wram::HeroFollowEvent + kPartner - 2), 0x0100 | point);
        EXPECT_EQ(word(o, wram::SpriteSurfaceDistance + kPartner), c.ground ? 0 : 5);
        EXPECT_EQ(word(o, wram::ScratchPosition), static_cast<uint16_t>(c.d));
        EXPECT_EQ(call_names(o).size(), c.d ? 2u : 1u); // the facing update only when d is not 0
        EXPECT_EQ(word(o, wram::FollowPathReadIndex), c.read_after);
        EXPECT_EQ(word(o, wram::FollowFlags), c.flags_after);
        EXPECT_EQ(word(o, wram::FollowStateWord), c.counter_after);
        EXPECT_EQ(word(o, wram::FollowPathWriteIndex), c.write);
        EXPECT_EQ(o.cpu.x, kPartner);
        expect_every_yield_resumes(lbl::CODE_BFC42D, entry);
    }
}

TEST_F(FollowTrailStepTest, RewindToTheMarkedPoint) {
    const struct {
        const char* name;
        uint16_t mark, read, write;
        bool same_x, same_y;
        uint16_t write_after;
    } cases[] = {
        {"no mark", 0xFFFF, 0x04, 0x10, true, true, 0x10},
        {"same x, other y", 0x08, 0x04, 0x10, true, false, 0x10},
        {"mark on the read index", 0x04, 0x04, 0x10, true, true, 0x10},
        {"write index 0, not wrapped", 0x10, 0x04, 0x00, true, true, 0x00},
        {"mark on the newest point", 0x0E, 0x04, 0x10, true, true, 0x0E},
        {"between read and write", 0x08, 0x04, 0x10, true, true, 0x08},
        {"beyond the write index", 0x20, 0x04, 0x10, true, true, 0x10},
        {"wrapped, below the write index", 0x02, 0x30, 0x08, true, true, 0x02},
        {"wrapped, below the write index, read just past the newest", 0x02, 0x0C, 0x08, true, true, 0x02},
        {"wrapped, above the read index", 0x34, 0x30, 0x08, true, true, 0x34},
        {"wrapped, between write and read", 0x20, 0x30, 0x08, true, true, 0x08},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint16_t i = 0; i < 0x40; i += 2) {
            wram_word(wram::FollowPathX + i, static_cast<uint16_t>(0x0200 + i));
            wram_word(wram::FollowPathY + i, kGroundY);
        }
        const uint16_t newest = (c.write - 2) & 0x3F;
        if (c.mark < 0x40) {
            wram_word(wram::FollowPathX + newest, c.same_x ? static_cast<uint16_t>(0x0200 + c.mark) : 0x0FFF);
            wram_word(wram::FollowPathY + newest, c.same_y ? kGroundY : 0x0FFF);
        }
        wram_word(wram::FollowMark, c.mark);
        wram_word(wram::FollowPathReadIndex, c.read);
        wram_word(wram::FollowPathWriteIndex, c.write);
        Outcome o = run_differential(lbl::CODE_BFC5F7, entry);
        EXPECT_EQ(word(o, wram::FollowPathWriteIndex), c.write_after);
        EXPECT_EQ(word(o, wram::FollowPathReadIndex), c.read);
        EXPECT_EQ(word(o, wram::FollowMark), c.mark);
        EXPECT_EQ(o.cpu.y, c.mark);
        if (c.mark < 0x40) {
            EXPECT_EQ(o.cpu.x, newest);
        }
        expect_every_yield_resumes(lbl::CODE_BFC5F7, entry);
    }
}

TEST_F(FollowTrailStepTest, RewindStoresAStrayMarkUnchecked) {
    // Mark $40 addresses the words right after the x ring (the y ring's
    // first point and the flag ring's first point): when they match the
    // newest point in a wrapped ring, $40 becomes the write index as it is.
    for (uint16_t i = 0; i < 0x40; i += 2) wram_word(wram::FollowPathX + i, static_cast<uint16_t>(0x0200 + i));
    wram_word(wram::FollowPathX + 0x06, kGroundY);          // newest point: x = y of point 0
    wram_word(wram::FollowPathStatus, kGroundY);            // y of "point $40"
    wram_word(wram::FollowMark, 0x0040);
    wram_word(wram::FollowPathReadIndex, 0x30);
    wram_word(wram::FollowPathWriteIndex, 0x08);
    Outcome o = run_differential(lbl::CODE_BFC5F7, entry);
    EXPECT_EQ(word(o, wram::FollowPathWriteIndex), 0x0040);
}

TEST_F(FollowTrailStepTest, FortyFramesOfWalkingAndARewind) {
    // The ring holds one point, the partner's, under the read index.
    wram_word(wram::FollowPathX, 0x0100);
    wram_word(wram::FollowPathReadIndex, 0);
    wram_word(wram::FollowPathWriteIndex, 2);
    wram_word(wram::FollowFlags, 0);
    wram_word(wram::FollowStateWord, 0);
    wram_word(wram::SpriteXPos + kActive, 0x0100);
    wram_word(wram::SpriteYPos + kActive, kGroundY);
    wram_word(wram::PrevPathX + kActive, 0x0100);
    wram_word(wram::PrevPathY + kActive, kGroundY);
    wram_word(wram::SpriteState + kActive, 0x0003);
    wram_word(wram::SpriteCollisionFlags + kActive, 0x0001);
    wram_word(wram::HeroAnimation, 0x0002);

    Outcome prev = run_translated(lbl::CODE_BFC5F7, entry); // no mark: changes nothing, gives a start
    uint16_t hero_x = 0x0100, last_write = 2;
    bool wrapped = false;
    std::vector<uint16_t> reads;
    for (int frame = 1; frame <= 40; ++frame) {
        SCOPED_TRACE(frame);
        hero_x = static_cast<uint16_t>(frame <= 34 ? hero_x + 4 : hero_x - 4); // right, then back
        set_word(prev, wram::SpriteXPos + kActive, hero_x);
        if (frame == 28) set_word(prev, wram::FollowMark, 0x38); // the index this frame's point takes
        // The partner's state runs in the sprite pass, the recording at its end.
        set_word(prev, wram::CurrentSpriteSlot, kPartner);
        set_word(prev, wram::HeroIndex, kPartner - 2);
        Outcome step = run_differential(lbl::CODE_BFC42D, routine_test::continuing(prev));
        reads.push_back(word(step, wram::FollowPathReadIndex));
        Outcome rec = run_differential(lbl::CODE_BFC341, routine_test::continuing(step));
        const uint16_t w = word(rec, wram::FollowPathWriteIndex);
        EXPECT_EQ(w, (last_write + 2) & 0x3F); // one point per frame of movement
        if (w < last_write) wrapped = true;
        last_write = w;
        EXPECT_EQ(word(rec, wram::FollowPathX + ((w - 2) & 0x3F)), hero_x);
        prev = std::move(rec);
    }
    EXPECT_TRUE(wrapped);
    // Frames 1-8: the partner waits (at frame 8 it is 28 pixels behind and
    // starts walking); from frame 9 one point per frame, 32 pixels behind,
    // until the active hero, walking back from frame 35, comes within 28.
    for (int frame = 1; frame <= 40; ++frame) {
        SCOPED_TRACE(frame);
        const uint16_t want = frame <= 8 ? 0 : frame <= 35 ? static_cast<uint16_t>(2 * (frame - 8)) : 0x36;
        EXPECT_EQ(reads[frame - 1], want);
    }
    EXPECT_EQ(word(prev, wram::SpriteXPos + kPartner), 0x016C);
    EXPECT_EQ(word(prev, wram::FollowFlags) & 0x0008, 0); // standing again
    EXPECT_EQ(word(prev, wram::FollowMark), 0x38);         // the write index never reached it
    EXPECT_EQ(last_write, 0x12);
    // The hero is back on the point recorded at the mark: the rewind drops
    // the points from the mark on.
    EXPECT_EQ(word(prev, wram::FollowPathX + 0x38), hero_x);
    Outcome cut = run_differential(lbl::CODE_BFC5F7, routine_test::continuing(prev));
    EXPECT_EQ(word(cut, wram::FollowPathWriteIndex), 0x38);
    EXPECT_EQ(word(cut, wram::FollowPathReadIndex), 0x36);
}

} // namespace
