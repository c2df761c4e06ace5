// A minecart over many frames, through its main routine: it stands ready,
// the active hero boards it, it rides with the rolling sound, comes down on
// the last stretch of track, rolls past the camera's right side, starts the
// fade-out and hands over to the level exit once the brightness is 0. The
// brightness fade itself (the per-frame palette effects) is played by the
// test between frames: one step down every second frame from $820F.
#include "minecart_fixture.h"

namespace {

using namespace minecart_test;
using namespace wram;
using namespace wram::minecart;
using routine_test::word;

class CartScenarioTest : public MinecartTest {
protected:
    void SetUp() override {
        MinecartTest::SetUp();
        // The link step links the boarding hero as the first rider.
        stub(lbl::CODE_B69F6F, StubReturn::kRts, [](RecompCpu* cpu) {
            wr16(cpu, FirstLink + rd16(cpu, CurrentSpriteSlot), cpu->y);
            cpu->a = 1;
        });
        // The move by the speeds (the rolling step's only motion here).
        stub(lbl::Sprite_ApplyVelocity_Map, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t x = rd16(cpu, CurrentSpriteSlot);
            wr16(cpu, SpriteXPos + x,
                 static_cast<uint16_t>(rd16(cpu, SpriteXPos + x) + (rd16(cpu, SpriteXSpeed + x) >> 8)));
            cpu->x = x;
        });
        wram_word(SpriteXPos + kCart, 0x0040);
        wram_word(sprite_slots::CameraX, 0x0000);
        wram_word(InidispShadow, 0x000F);
    }
    Outcome frame(const Outcome& prev) { return run_translated(lbl::CODE_B69C02, next(prev)); }
};

TEST_F(CartScenarioTest, ReadyBoardedRidesAndEndsAtTheLevelExit) {
    Outcome o = run_translated(lbl::CODE_B69C02, main_entry());
    EXPECT_EQ(slot(o, SpriteState), 1);
    EXPECT_EQ(slot(o, hitbox::CollisionClass), 8);
    o = frame(o);                               // nobody near
    EXPECT_EQ(slot(o, SpriteState), 1);
    contact_ = true;
    o = frame(o);                               // the hero lands on it
    contact_ = false;
    EXPECT_EQ(slot(o, SpriteState), 3);
    EXPECT_EQ(word(o, SpriteState + kHero), kHeroRidesState);
    EXPECT_EQ(slot(o, FirstLink), kHero);
    EXPECT_EQ(word(o, RiddenCart), kCart);
    // The rolling sound comes with the boarding, and not again while riding.
    EXPECT_EQ(count(o, "Sound_QueueSFX_Alt_Far"), 1);
    int sounds = 0;
    for (int i = 0; i < 4; ++i) {
        o = frame(o);
        sounds += count(o, "Sound_QueueSFX_Alt_Far");
        EXPECT_EQ(slot(o, SpriteState), 3);
    }
    EXPECT_EQ(sounds, 0);
    EXPECT_EQ(word(o, RollingSound), kRollingSfx);
    // The last stretch of the track (state 12) once it is on the ground.
    set(o, SpriteState + kCart, 12);
    height_ = 2;
    o = frame(o);
    EXPECT_EQ(slot(o, SpriteState), 12);
    height_ = 0;
    o = frame(o);
    EXPECT_EQ(slot(o, SpriteState), 13);
    // It rolls at two pixels per frame until 240 pixels right of the camera.
    set(o, SpriteXSpeed + kCart, 0x0200);
    int rolled = 0;
    while (slot(o, SpriteState) == 13 && rolled < 100) {
        o = frame(o);
        ++rolled;
    }
    EXPECT_EQ(rolled, (0xF0 - 0x40) / 2);
    EXPECT_EQ(slot(o, SpriteState), 14);
    EXPECT_EQ(word(o, InidispShadow), 0x820F);
    // The fade: the exit comes in the frame that sees brightness 0.
    int frames = 0;
    bool exited = false;
    while (!exited && frames < 100) {
        if (frames % 2 == 1 && (o.wram[InidispShadow] & 0x0F) != 0) --o.wram[InidispShadow];
        const uint8_t brightness = o.wram[InidispShadow] & 0x0F;
        o = frame(o);
        ++frames;
        exited = count(o, "Level_HandleExit") == 1;
        EXPECT_EQ(exited, brightness == 0) << frames;
    }
    EXPECT_TRUE(exited);
    EXPECT_EQ(frames, 30);  // 15 steps, one every second frame
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
