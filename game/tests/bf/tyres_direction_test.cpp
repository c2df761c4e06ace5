// Direction of the current sprite as seen from another one, in 16 sectors
// and in 8 octants: equal positions, the axes, the diagonals, the 2:1 lines
// where the quadrants do not mirror each other, odd differences, the
// differences of -32768, the octant equal to the sector / $2000 over a
// sample of pairs, dx and dy left in dp $76 and dp $78, and slots of the
// extra range. Entered at their own addresses, as the dispatch table does.
#include "tyres_fixture.h"
#include "wram/hitbox.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <random>

namespace {

using namespace tyres;
using namespace wram;

class DirectionTest : public TyresTest {
protected:
    void SetUp() override {
        TyresTest::SetUp();
        rom_listings({lbl::CODE_BFDAE8, lbl::CODE_BFDAEC, lbl::CODE_BFDB51});
        place(0x0C, 0x28, 0, 0);
    }
    // The current sprite in slot cur at (other + dx, other + dy).
    void place(uint16_t cur, uint16_t other, int dx, int dy, uint16_t ox = 0x4000, uint16_t oy = 0x4000) {
        cur_ = cur;
        other_ = other;
        current(cur);
        wram_word(hitbox::OtherSpriteSlot, other);
        wram_word(SpriteXPos + other, ox);
        wram_word(SpriteYPos + other, oy);
        wram_word(SpriteXPos + cur, static_cast<uint16_t>(ox + dx));
        wram_word(SpriteYPos + cur, static_cast<uint16_t>(oy + dy));
    }
    // Both routines for the placed pair: the sector value and the octant.
    std::pair<uint16_t, uint16_t> classify(int dx, int dy) {
        Outcome s = run_differential(lbl::CODE_BFDB51, by_jsr());
        Outcome o = run_differential(lbl::CODE_BFDAEC, by_jsr());
        for (const Outcome* r : {&s, &o}) {
            EXPECT_EQ(word(*r, ScratchPosition), static_cast<uint16_t>(dx));
            EXPECT_EQ(word(*r, ScratchPosition + 2), static_cast<uint16_t>(dy));
            EXPECT_EQ(r->cpu.x, cur_);
            EXPECT_EQ(r->cpu.y, other_);
            EXPECT_EQ(r->cpu.s, 0x01FF);
        }
        EXPECT_EQ(s.cpu.flag_n, s.cpu.a >= 0x8000 ? 1 : 0);
        EXPECT_EQ(s.cpu.flag_z, s.cpu.a == 0 ? 1 : 0);
        return {static_cast<uint16_t>(s.cpu.a), static_cast<uint16_t>(o.cpu.a)};
    }
    uint16_t cur_ = 0, other_ = 0;
};

TEST_F(DirectionTest, SectorsAndOctantsOfTheDocumentedCases) {
    constexpr int a = 10;
    struct Case {
        int dx, dy;
        uint16_t sector, octant;
    } cases[] = {
        {0, 0, 0x3000, 1},
        {0, a, 0x0000, 0},        {a, 0, 0x3000, 1},        {0, -a, 0x7000, 3},       {-a, 0, 0xC000, 6},
        {a, a, 0x2000, 1},        {a, -a, 0x6000, 3},       {-a, a, 0xD000, 6},       {-a, -a, 0x9000, 4},
        {2 * a, a, 0x3000, 1},    {2 * a, -a, 0x5000, 2},   {-2 * a, a, 0xC000, 6},   {-2 * a, -a, 0xA000, 5},
        {a, 2 * a, 0x1000, 0},    {a, -2 * a, 0x7000, 3},   {-a, 2 * a, 0xE000, 7},   {-a, -2 * a, 0x8000, 4},
        {5, 2, 0x3000, 1},        {5, -2, 0x4000, 2},       {5, 3, 0x2000, 1},        {5, -3, 0x5000, 2},
        {0, -32768, 0x4000, 2},   {-32768, 0, 0xE000, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        place(0x0C, 0x28, c.dx, c.dy);
        auto [sector, octant] = classify(c.dx, c.dy);
        EXPECT_EQ(sector, c.sector);
        EXPECT_EQ(octant, c.octant);
    }
}

TEST_F(DirectionTest, TheOctantIsTheSectorOverTwoThousandHex) {
    std::mt19937 rng(84);
    for (int n = 0; n < 48; ++n) {
        const uint16_t ox = static_cast<uint16_t>(rng()), oy = static_cast<uint16_t>(rng());
        // Small, large and wrapping differences alike.
        const int range = n % 3 == 0 ? 64 : n % 3 == 1 ? 4096 : 65536;
        const int dx = static_cast<int>(rng() % range) - range / 2, dy = static_cast<int>(rng() % range) - range / 2;
        SCOPED_TRACE(testing::Message() << "dx " << dx << " dy " << dy);
        place(n % 2 ? 0x40 : 0x0C, n % 2 ? 0x02 : 0x6E, dx, dy, ox, oy); // main and extra slots
        auto [sector, octant] = classify(dx, dy);
        EXPECT_EQ(sector & 0x0FFF, 0);
        EXPECT_EQ(octant, sector / 0x2000);
    }
}

TEST_F(DirectionTest, LongEntryAndTheYieldWalks) {
    Entry far = by_jsr();
    far.jsl = true;
    for (auto [dx, dy] : {std::pair{3, 9}, {4, -9}, {-4, 9}, {-9, -4}}) {
        SCOPED_TRACE(testing::Message() << "dx " << dx << " dy " << dy);
        place(0x0C, 0x28, dx, dy);
        Outcome s = run_differential(lbl::CODE_BFDB51, by_jsr());
        Outcome l = run_differential(lbl::CODE_BFDAE8, far);
        EXPECT_EQ(l.cpu.a, s.cpu.a);
        EXPECT_EQ(word(l, ScratchPosition), static_cast<uint16_t>(dx));
        EXPECT_EQ(l.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::CODE_BFDAE8, far);
        expect_every_yield_resumes(lbl::CODE_BFDAEC, by_jsr());
    }
}

} // namespace
