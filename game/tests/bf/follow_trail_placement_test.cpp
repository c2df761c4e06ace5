// Follow-trail placement CODE_BFC501: the partner is put on the point under
// the read index and measured against the newest point. CODE_BF8C8E (the
// facing update) answers as a stub.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Slot numbers are byte offsets into word tables. The hero tables start at slot 2, so the
// partner's hero words are at kPartner - 2.
constexpr uint16_t kPartner = 4;

// Sets up a full ring of distinct points with the partner standing away from all of them, so a
// test only has to choose the read index.
class FollowTrailPlacementTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_BFC501);
        // This one returns by RTS: it is a near call within the bank, and an RTL would pop one
        // byte too many.
        stub(lbl::CODE_BF8C8E, StubReturn::kRts);
        wram_word(wram::CurrentSpriteSlot, kPartner);
        wram_word(wram::HeroIndex, kPartner - 2);
        wram_word(wram::SpriteXPos + kPartner, 0x0100);
        wram_word(wram::SpriteYPos + kPartner, 0x0080);
        // The ring has 32 words, indexed by byte offset from 0 to $3E. Point $04, for example, is
        // x $0220, y $0092, status $0104, animation $0014.
        for (uint16_t i = 0; i < 0x40; i += 2) { // points 16 pixels apart, rising by 1
            wram_word(wram::FollowPathX + i, static_cast<uint16_t>(0x0200 + 8 * i));
            wram_word(wram::FollowPathY + i, static_cast<uint16_t>(0x0090 + i / 2));
            wram_word(wram::FollowPathStatus + i, static_cast<uint16_t>(0x0100 | i));
            wram_word(wram::FollowPathAnim + i, static_cast<uint16_t>(0x0010 + i));
        }
        // The write index names the next free point, so the newest one is at $0A, with x $0250.
        wram_word(wram::FollowPathWriteIndex, 0x000C);
    }
    Entry entry;
};

TEST_F(FollowTrailPlacementTest, PlacesOnTheReadPointAndMeasuresToTheNewest) {
    struct Case {
        uint16_t read;  // as stored, high bits included
        uint16_t point; // the masked index
        bool facing;    // CODE_BF8C8E called (d not 0)
    };
    // The distances to the newest point are $30, $20 and 0. $0146 is masked with $3F to $06, and
    // $0A is the newest point itself, so there is nothing to face.
    for (const Case& c : {Case{0x0004, 0x04, true}, Case{0x0146, 0x06, true}, Case{0x000A, 0x0A, false}}) {
        SCOPED_TRACE(testing::Message() << "read index " << c.read);
        wram_word(wram::FollowPathReadIndex, c.read);
        Outcome o = run_differential(lbl::CODE_BFC501, entry);
        const uint16_t x = static_cast<uint16_t>(0x0200 + 8 * c.point);
        EXPECT_EQ(word(o, wram::PrevPathX + kPartner), 0x0100);
        EXPECT_EQ(word(o, wram::PrevPathY + kPartner), 0x0080);
        EXPECT_EQ(word(o, wram::SpriteXPos + kPartner), x);
        EXPECT_EQ(word(o, wram::SpriteYPos + kPartner), 0x0090 + c.point / 2);
        EXPECT_EQ(word(o, wram::FollowTrailAnim), 0x0010 + c.point);
        EXPECT_EQ(word(o, wram::HeroFollowEvent + kPartner - 2), 0x0100 | c.point);
        EXPECT_EQ(word(o, wram::ScratchPosition), static_cast<uint16_t>(0x0200 + 8 * 0x0A - x)); // d to the newest point
        // The stored value keeps its high bits too: $0146 is masked for the lookup but not written
        // back.
        EXPECT_EQ(word(o, wram::FollowPathReadIndex), c.read);                  // never moves here
        EXPECT_EQ(o.calls.size(), c.facing ? 1u : 0u);
        EXPECT_EQ(o.cpu.x, kPartner);
        expect_every_yield_resumes(lbl::CODE_BFC501, entry);
    }
}

TEST_F(FollowTrailPlacementTest, RepeatedPlacementStaysOnThePoint) {
    wram_word(wram::FollowPathReadIndex, 0x0004);
    Outcome first = run_differential(lbl::CODE_BFC501, entry);
    // Goes on from the memory the first run left, where the partner already stands on point $04. A
    // run from the fixture's own memory would find it at $0100 again.
    Outcome second = run_translated(lbl::CODE_BFC501, routine_test::continuing(first));
    EXPECT_EQ(word(second, wram::SpriteXPos + kPartner), 0x0220);
    EXPECT_EQ(word(second, wram::PrevPathX + kPartner), 0x0220); // the point itself now
    EXPECT_EQ(word(second, wram::FollowPathReadIndex), 0x0004);
}

} // namespace
