// The in-place hero entries and the entrance's extra sprite: the set-ups
// called in order on the active hero and then the partner, the partner's
// display word, DP $82 and $84 left on the partner, and the spawn on
// entrances $38 and $3B only (16-bit compares).
#include "level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace {

using namespace level_flow;
using namespace wram;

constexpr uint16_t kDisplayWord = 0x0B8D;

class InPlaceEntryTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        for (const KitLabel* l : {&lbl::CODE_8085B7, &lbl::CODE_80855D, &lbl::CODE_80852C})
            callee(*l, StubReturn::kRts, [](RecompCpu* cpu) { cpu->x = 0x5555; });
        // The partner's fixed set-up writes its own display word, which the entry overwrites.
        callee(lbl::CODE_808558, StubReturn::kRts,
               [](RecompCpu* cpu) { set_wram16(cpu, 0x0B8D + wram16(cpu, 0x82), 0x1234); });
        callee(lbl::CODE_B5804C, StubReturn::kRtl);
    }
};

TEST_F(InPlaceEntryTest, EntryKindZeroThenTheExtraSprite) {
    const struct {
        uint16_t slot, entrance;
        int script; // -1: none
    } cases[] = {{2, 0x38, 0x8DF9}, {4, 0x3B, 0x8E21}, {2, 0x0138, -1}, {2, 0x013B, -1}, {4, 0x39, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "slot " << c.slot << " entrance " << c.entrance);
        wram_word(CurrentSpriteSlot, c.slot);
        wram_word(EntranceNumber, c.entrance);
        Entry e = near_entry();
        e.tail_jump = true; // the dispatch's jump hands over its frame
        Outcome o = run(lbl::CODE_8088E2, e);
        Names calls{"CODE_8085B7", "CODE_80855D"};
        if (c.script >= 0) calls.push_back("CODE_B5804C");
        ASSERT_EQ(seen_names(), calls);
        EXPECT_EQ(seen_[0].a, 0);
        EXPECT_EQ(seen_[1].a, 0);
        if (c.script >= 0) {
            EXPECT_EQ(seen_[2].y, c.script);
        }
        EXPECT_EQ(word(o, CurrentSpriteSlot), c.slot ^ 6);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(InPlaceEntryTest, FixedSetUpsLeaveThePartnerCurrent) {
    for (uint16_t slot : {2, 4}) {
        SCOPED_TRACE(slot);
        const uint16_t partner = slot ^ 6;
        wram_word(CurrentSpriteSlot, slot);
        Outcome o = run(lbl::CODE_808915, near_entry());
        EXPECT_EQ(seen_names(), (Names{"CODE_80852C", "CODE_808558"}));
        EXPECT_EQ(word(o, CurrentSpriteSlot), partner);
        EXPECT_EQ(word(o, HeroIndex), partner - 2);
        EXPECT_EQ(word(o, kDisplayWord + partner), 0x00D8);
        EXPECT_EQ(o.cpu.x, partner);
        EXPECT_EQ(o.cpu.a, 0x00D8);
    }
}

TEST_F(InPlaceEntryTest, EveryBlockResumes) {
    wram_word(CurrentSpriteSlot, 2);
    wram_word(EntranceNumber, 0x38);
    for (const KitLabel* r : {&lbl::CODE_8088E2, &lbl::CODE_8088F8, &lbl::CODE_808915})
        expect_every_yield_resumes(*r, near_entry());
}

} // namespace
