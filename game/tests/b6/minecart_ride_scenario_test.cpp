// A ridden minecart over many frames, through its main routine and riding
// state with every minecart helper running for real: it runs down a slope
// and over a crest (motion step, tilt, rolling frame, the rider placed and
// framed every frame), lands and throws its first spark at once and the
// second after the countdown, and the sparks (their body run after the
// cart, as the sprite pass does) follow it until it rolls off a cliff, when
// they vanish in that frame. The sprite ground step is a stand-in over a
// made-up track: gravity, the move by whole pixels of the speeds, and the
// snap onto the surface with its gap and attributes.
#include "routine_harness.h"
#include "wram/minecart.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using namespace wram;
using namespace wram::minecart;

constexpr uint16_t kCart = 0x0012, kHero = 0x0002;
constexpr uint16_t kSparks[2] = {0x001E, 0x0020};

uint16_t rd(const RecompCpu* cpu, uint32_t a) { return static_cast<uint16_t>(cpu->wram[a] | cpu->wram[a + 1] << 8); }
void wr(RecompCpu* cpu, uint32_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

// The track: down one pixel per two from x $0400 to $047F, a step of 48
// pixels at the crest, flat to $053F, then a cliff.
int surface(int x) {
    if (x < 0x0480) return 0x0300 - (x - 0x0400) / 2;
    if (x < 0x0540) return 0x0290;
    return 0x0100;
}

class CartRideScenarioTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        for (int i = 0; i < 18; ++i)
            rom_word(0xB69C18 + 2 * i, static_cast<uint16_t>(i == 3 ? 0x9CB0 : 0x9CB0));
        for (int i = 0; i < 14; ++i) rom(0xB6A2EE + i, {static_cast<uint8_t>(i == 2 ? 10 : 8)});
        for (int i = 0; i < 17; ++i) {
            rom(0xB6A37E + i, {static_cast<uint8_t>(i)});
            rom_word(0xB6A501 + 2 * i, 0x0100);
            rom_word(0xB6A4DF + 2 * i, 0x0000);
        }
        stub(lbl::CODE_BFFB46, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t x = rd(cpu, CurrentSpriteSlot);
            int16_t ys = static_cast<int16_t>(rd(cpu, SpriteYSpeed + x) + 0xFF90);
            if (ys < static_cast<int16_t>(0xF800)) ys = static_cast<int16_t>(0xF800);
            wr(cpu, SpriteYSpeed + x, static_cast<uint16_t>(ys));
            const int px = static_cast<int16_t>(rd(cpu, SpriteXPos + x)) + (static_cast<int16_t>(rd(cpu, SpriteXSpeed + x)) >> 8);
            int py = static_cast<int16_t>(rd(cpu, SpriteYPos + x)) + (ys >> 8);
            const int s = surface(px);
            uint16_t gap = 0;
            if (py <= s) py = s;
            else gap = static_cast<uint16_t>(s - py);
            wr(cpu, SpriteXPos + x, static_cast<uint16_t>(px));
            wr(cpu, SpriteYPos + x, static_cast<uint16_t>(py));
            wr(cpu, SpriteSurfaceDistance + x, gap);
            wr(cpu, SpriteSurface + x, px < 0x0480 ? 0x0001 : 0x0000);
            wr(cpu, 0x1491 + x, 0x0001);
            cpu->x = x;
            cpu->db = 0x81;
        });
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->y = kHero; });
        stub(lbl::CODE_BFFA4D, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->a = 0x1234; });
        for (const KitLabel* l : {&lbl::Sound_QueueSFX_Alt_Far, &lbl::Sound_QueueSFX_Far, &lbl::Sound_QueueSFX_Alt2_Far,
                                  &lbl::Anim_Advance, &lbl::CODE_BDF4EE, &lbl::CODE_BFBB05})
            stub(*l, StubReturn::kRtl);
        stub(lbl::CODE_BDF500, StubReturn::kRtl, [](RecompCpu* cpu) { wr(cpu, SpriteType + rd(cpu, CurrentSpriteSlot), 0); });
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [](RecompCpu* cpu) {
            for (uint16_t s : kSparks) {
                if (rd(cpu, SpriteType + s) == 0) {
                    wr(cpu, SpriteType + s, 0x0052);
                    wr(cpu, SpawnedSpriteSlot, s);
                    cpu->flag_c = 0;
                    cpu->db = 0xB5;
                    return;
                }
            }
            wr(cpu, SpawnedSpriteSlot, 0);
            cpu->flag_c = 1;
        });
        wram_word(CurrentSpriteSlot, kCart);
        wram_word(SpriteType + kCart, 0x0051);
        wram_word(SpriteState + kCart, 3);
        wram_word(SpriteXPos + kCart, 0x0400);
        wram_word(SpriteYPos + kCart, 0x0300);
        wram_word(SpriteYSpeed + kCart, 0xFE00);
        wram_word(TrackWord + kCart, 8);
        wram_word(0x11D5 + kCart, 8);
        wram_word(sprite_slots::GraceReload + kCart, 60);
        wram_word(sprite_slots::GraceCounter + kCart, 60);
        wram_word(FirstLink + kCart, kHero);
        wram_word(RiddenCart, kCart);
        wram_word(SpriteType + kHero, 0x0001);
        wram_word(SpriteState + kHero, kHeroRidesState);
        wram_word(SpriteFrame + kHero, 0x0001);
        wram_word(ActiveHeroSelector, 1);
        wram_word(FrameCounter, 100);
    }
    // One frame: the cart, then each live spark, as the sprite pass runs them.
    Outcome frame(const Outcome* prev, int* spawns) {
        Entry e;
        if (prev) e = routine_test::continuing(*prev);
        e.jsl = true;
        e.x = 4 * 0x51;
        e.dead_stack = true;
        Outcome o = run_translated(lbl::CODE_B69C02, e);
        *spawns = 0;
        for (const std::string& n : call_names(o)) *spawns += n == "CODE_B5802F";
        for (uint16_t s : kSparks) {
            if (word(o, SpriteType + s) == 0) continue;
            o.wram[CurrentSpriteSlot] = static_cast<uint8_t>(s);
            Entry se = routine_test::continuing(o);
            se.jsl = true;
            se.dead_stack = true;
            Outcome so = run_translated(lbl::CODE_B6A647, se);
            so.wram[CurrentSpriteSlot] = kCart;
            o = so;
        }
        return o;
    }
    static uint16_t cart(const Outcome& o, uint16_t f) { return word(o, f + kCart); }
};

TEST_F(CartRideScenarioTest, SlopeCrestLandingSparksAndTheCliff) {
    int spawns = 0;
    Outcome o = frame(nullptr, &spawns);
    bool launched = false, landed = false, second = false, gone = false;
    int landing_frame = -1;
    uint16_t max_tilt = 0;
    for (int f = 1; f < 400 && !gone; ++f) {
        const uint16_t gap_before = cart(o, SpriteSurfaceDistance);
        o = frame(&o, &spawns);
        SCOPED_TRACE(f);
        // The rider sits on the cart and is framed every frame.
        ASSERT_EQ(word(o, SpriteXPos + kHero), cart(o, SpriteXPos));
        ASSERT_EQ(word(o, SpriteYPos + kHero), cart(o, SpriteYPos));
        ASSERT_NE(word(o, SpriteFrame + kHero), 0x0001);
        EXPECT_GE(cart(o, SpriteFrame), 0x1C84);
        if (cart(o, SpriteXPos) < 0x0480 && cart(o, TrackWord) > max_tilt) max_tilt = cart(o, TrackWord);
        const uint16_t gap = cart(o, SpriteSurfaceDistance);
        if (!launched && gap != 0) {
            launched = true;
            EXPECT_EQ(spawns, 0);
            continue;
        }
        if (launched && !landed && gap == 0 && gap_before != 0) {
            landed = true;
            landing_frame = f;
            EXPECT_EQ(spawns, 1);                           // the first spark at once
            EXPECT_EQ(cart(o, 0x145D), 5);
            EXPECT_EQ(word(o, SpriteType + kSparks[0]), 0x0052);
            continue;
        }
        if (landed && !second && spawns == 1) {
            second = true;
            EXPECT_EQ(f, landing_frame + 5);                // after the countdown
            EXPECT_EQ(word(o, 0x13E9 + kSparks[1]), 0x0011);
        }
        if (landed && gap == 0) {
            // The sparks sit on the cart (offsets 0 here): x - 4, y + 6.
            EXPECT_EQ(word(o, SpriteXPos + kSparks[0]), static_cast<uint16_t>(cart(o, SpriteXPos) - 4));
            EXPECT_EQ(word(o, SpriteYPos + kSparks[0]), static_cast<uint16_t>(cart(o, SpriteYPos) + 6));
        }
        if (landed && second && gap != 0) {
            gone = true;                                    // off the cliff: both vanish this frame
            EXPECT_EQ(word(o, SpriteType + kSparks[0]), 0);
            EXPECT_EQ(word(o, SpriteType + kSparks[1]), 0);
        }
    }
    EXPECT_TRUE(launched);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(second);
    EXPECT_TRUE(gone);
    EXPECT_GT(max_tilt, 8);   // the tilt followed the slope
}

} // namespace
