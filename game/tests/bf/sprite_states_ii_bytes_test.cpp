// The listed second half of the sprite state routines: each state entered
// as the dispatcher enters it, on each sub-state path, gives the same state
// when the interpreter runs the listed bytes as when the generated body runs,
// and resumes from each of its yields, so a caller's yield walk that resumes
// inside a state continues as the translation would have.
#include "sprite_states_ii_fixture.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace {

using namespace sprite_states_ii;
using namespace wram;
using namespace wram::sprite_states;

class SpriteStatesIiBytesTest : public SpriteStatesIiTest {
protected:
    void SetUp() override {
        SpriteStatesIiTest::SetUp();
        rom_listings({lbl::CODE_BFF6A6, lbl::CODE_BFF6AD, lbl::CODE_BFF6B9, lbl::CODE_BFF6D0, lbl::CODE_BFF719, lbl::CODE_BFF762, lbl::CODE_BFF78C, lbl::CODE_BFF798, lbl::CODE_BFF7A9, lbl::CODE_BFF7D8, lbl::CODE_BFF814, lbl::CODE_BFF846, lbl::CODE_BFF847, lbl::CODE_BFF851, lbl::CODE_BFF862, lbl::CODE_BFF86C, lbl::CODE_BFF87D, lbl::CODE_BFF88E, lbl::CODE_BFF8A3, lbl::CODE_BFF8C5, lbl::CODE_BFF8F9, lbl::CODE_BFF900, lbl::CODE_BFF919, lbl::CODE_BFF937, lbl::CODE_BFF943, lbl::CODE_BFF95D, lbl::CODE_BFF964, lbl::CODE_BFF967, lbl::CODE_BFF9A8, lbl::CODE_BFF9B4, lbl::CODE_BFF9C5});
        table(0xBFF6B5, {0xF6B9, 0xF6D0});
        table(0xBFF794, {0xF798, 0xF7A9});
        table(0xBFF7E0, {0xF87D, 0xF88E, 0xF8C5, 0xF8F9, 0xF846, 0xF847, 0xF851, 0xF862, 0xF86C});
        table(0xBFF7F2, {0x0003, 0xFFFE, 0x8000});
        table(0xBFF93F, {0xF943, 0xF95D});
        table(0xBFF9B0, {0xF9B4, 0xF9C5});
        for (int i = 0; i < 256; ++i) rom_word(0xBCBCF0 + 2 * i, static_cast<uint16_t>(((i * 37) & 0x1FF) - 0x100));
        // The callees outside this family answer as stubs on both sides.
        stub(lbl::CODE_BFF5CF, StubReturn::kRts);
        stub(lbl::CODE_BFF577, StubReturn::kRts);
        stub(lbl::CODE_BFB21F, StubReturn::kRts);
        stub(lbl::CODE_BFB18C, StubReturn::kRtl);
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        slot_word(SpriteXPos, 0x0110);
        slot_word(SpriteYPos, 0x0070);
        slot_word(SpriteXSpeed, 0xFF40);
        slot_word(SpriteYSpeed, 0x0020);
        slot_word(SpriteXTargetSpeed, 0x0180);
        slot_word(SpriteYTargetSpeed, 0xFF60);
        slot_word(TypeParam1375, 0x0100);
        slot_word(TypeParam13E9, 0x2010);
        slot_word(TypeParam1491, 0x8003);
        slot_word(TypeParam14C5, 0x1030);
        slot_word(TypeParam14F9, 0x0080);
        slot_word(SpriteCollisionFlags, 0x0003);
        wram_word(GameStateFlags, 0x1000);
        wram_word(FrameCounter, 0x0002);
    }
};

TEST_F(SpriteStatesIiBytesTest, InterpretedStepsMatchTheTranslation) {
    const struct {
        const KitLabel& label;
        uint16_t sub;
    } cases[] = {
        {lbl::CODE_BFF6AD, 0}, {lbl::CODE_BFF6AD, 1}, {lbl::CODE_BFF6A6, 0}, {lbl::CODE_BFF78C, 0},
        {lbl::CODE_BFF78C, 1}, {lbl::CODE_BFF900, 0}, {lbl::CODE_BFF900, 1}, {lbl::CODE_BFF919, 0},
        {lbl::CODE_BFF937, 0}, {lbl::CODE_BFF937, 1}, {lbl::CODE_BFF964, 0}, {lbl::CODE_BFF967, 0},
        {lbl::CODE_BFF967, 1}, {lbl::CODE_BFF9A8, 0}, {lbl::CODE_BFF9A8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label.name << " sub-state " << c.sub);
        slot_word(SpriteSubState, c.sub);
        Entry e = state_entry();
        run_differential(c.label, e);
        expect_every_yield_resumes(c.label, e);
    }
    for (uint16_t sub = 0; sub < 9; ++sub) {
        SCOPED_TRACE(testing::Message() << "leg mover sub-state " << sub);
        slot_word(SpriteSubState, sub);
        Entry e = state_entry();
        run_differential(lbl::CODE_BFF7D8, e);
        expect_every_yield_resumes(lbl::CODE_BFF7D8, e);
    }
}

} // namespace
