// The mounted contact attack: which mount types search (9 with hitbox record
// 5 and mask $23, $0B with the frame's box lowered by 16 and mask $22), which
// touched sprites are hit (type $2C for mount 9, any for $0B; never a hero's
// slot or the own mount), the mount animation $3A, and the hit's words. The
// hitbox builders, the overlap search, the animation start, the sound and
// the spawn are stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kSlot = 2;
constexpr uint16_t kMountSlot = 0x0008;
constexpr uint16_t kTouched = 0x0010;

void wr(RecompCpu* cpu, uint16_t a, uint16_t v) {
    cpu->wram[a] = static_cast<uint8_t>(v);
    cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
}

class HeroMountAttackTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF90B3});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::HeroIndex, 0);
        wram_word(wram::HeroInputWords, kMountSlot);
        wram_word(0x0E89 + kSlot, 0x0180);
        wram_word(0x0EF1 + kSlot, 0xFC00);
        wram_word(0x0D45 + kTouched, 0x002C);
        wram_word(0x00AC, 0x0100);
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
        stub(lbl::CODE_BBA58D, StubReturn::kRtl, [this](RecompCpu* cpu) {
            cpu->flag_c = found_ != 0;
            wr(cpu, 0x88, found_);
        });
        stub(lbl::CODE_BE8092, StubReturn::kRtl);
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
    }
    uint16_t found_ = kTouched;
};

TEST_F(HeroMountAttackTest, DecisionsByMountAndTouchedSprite) {
    struct Case {
        uint16_t mount_type, found, touched_type, animation;
        Names calls;
    };
    const Names search9{"CODE_BBA4C8", "CODE_BBA58D"};
    const Names searchB{"Sprite_ComputeHitbox", "CODE_BBA58D"};
    const Names hit{"CODE_BFFB2B", "CODE_B5802F"};
    auto plus = [](Names a, const Names& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {0x09, kTouched, 0x2C, 0, plus(search9, hit)},
        {0x09, kTouched, 0x13, 0, plus(search9, {"CODE_BE8092"})},
        {0x09, kTouched, 0x13, 0x3A, search9},         // $3A already running
        {0x09, 0, 0x2C, 0, search9},                   // nothing touched
        {0x09, 0x0004, 0x2C, 0, search9},              // a hero's slot
        {0x09, kMountSlot, 0x2C, 0, search9},          // the own mount
        {0x0B, kTouched, 0x13, 0, plus(searchB, hit)}, // mount $0B hits anything
        {0x0B, 0, 0x13, 0, searchB},                   // nothing touched
        {0x0B, 0x0002, 0x13, 0, searchB},              // a hero's slot
        {0x0B, kMountSlot, 0x13, 0, searchB},          // the own mount
        {0x0A, kTouched, 0x2C, 0, {}},
        {0x0C, kTouched, 0x2C, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mount " << c.mount_type << " found " << c.found << " type "
                                        << c.touched_type << " animation " << c.animation);
        found_ = c.found;
        wram_word(0x0D45 + kMountSlot, c.mount_type);
        wram_word(0x0D45 + c.found, c.found == kMountSlot ? c.mount_type : c.touched_type);
        wram_word(wram::HeroAnimation, c.animation);
        Outcome o = run_differential(lbl::CODE_BF90B3, Entry{});
        EXPECT_EQ(call_names(o), c.calls);
        const bool was_hit = c.calls.size() == 4;
        if (c.mount_type == 9) { EXPECT_EQ(o.calls[0].a, 5); } // hitbox record 5
        if (c.calls.size() > 1) { EXPECT_EQ(o.calls[1].a, c.mount_type == 9 ? 0x23 : 0x22); }
        if (c.mount_type == 0x0B) { EXPECT_EQ(word(o, 0x00AC), 0x00F0); } // the lower edge 16 further down
        if (c.calls.size() == 3) { EXPECT_EQ(o.calls[2].a, 0x3A); }
        EXPECT_EQ(word(o, 0x1595 + kTouched), was_hit ? 1 : 0);
        EXPECT_EQ(word(o, 0x15C9 + kTouched), was_hit ? kSlot : 0);
        EXPECT_EQ(word(o, 0x0E89 + kTouched), was_hit ? 0x0300 : 0);
        EXPECT_EQ(word(o, 0x0F25 + kTouched), was_hit ? 0x0300 : 0);
        EXPECT_EQ(word(o, 0x0EF1 + kSlot), was_hit ? 0x0A00 : 0xFC00);
        if (was_hit) {
            EXPECT_EQ(o.calls[2].a, 0x58);
            EXPECT_EQ(o.calls[3].y, 0x884B);
            expect_every_yield_resumes(lbl::CODE_BF90B3, Entry{});
        }
        wram_word(0x0D45 + c.found, 0);
    }
}

TEST_F(HeroMountAttackTest, HitDoublesANegativeSpeedAndReadsSlotZeroWithoutAMount) {
    wram_word(0x0D45 + kMountSlot, 0x0B);
    wram_word(0x0E89 + kSlot, 0xFE80);
    Outcome o = run_differential(lbl::CODE_BF90B3, Entry{});
    EXPECT_EQ(word(o, 0x0E89 + kTouched), 0xFD00);
    EXPECT_EQ(word(o, 0x0F25 + kTouched), 0xFD00);
    // No mount: the type word of slot 0 ($0D45 itself) decides.
    wram_word(wram::HeroInputWords, 0);
    wram_word(0x0D45, 0x0009);
    o = run_differential(lbl::CODE_BF90B3, Entry{});
    EXPECT_EQ(call_names(o).front(), "CODE_BBA4C8");
}

} // namespace
