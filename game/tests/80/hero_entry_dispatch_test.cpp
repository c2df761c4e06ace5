// The per-entrance hero entry dispatch: each known HeroEntryTable target
// taken over with the dispatch's frame, an unknown target run in the
// interpreter from the jump site and returning to the caller with no stop
// while the barrier is up, the table read in bank $C0 from entrance $150,
// the active hero by ActiveHeroSelector; and the launched entry.
#include "level_flow_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace {

using namespace level_flow;
using namespace wram;

// One word per entrance, so entrance $21 reads offset $42, at $BF:FDA2. The offset carries into
// the bank: entrance $150 gives $2A0, and $BF:FD60 + $2A0 is $C0:0000.
constexpr uint32_t kHeroEntryTable = 0xBFFD60;
constexpr uint16_t kFrame = 0x0D11;
constexpr uint16_t kPose = 0x0AE5;

class HeroEntryDispatchTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        // The lookup answers in Y with the hero's slot: 4 when the selector word is 2, otherwise
        // 2. The dispatch tests therefore fix what is done with that slot, not how the lookup
        // itself treats other selectors.
        callee(lbl::Player_GetIndexOffset, StubReturn::kRts,
               [](RecompCpu* cpu) { cpu->y = wram16(cpu, 0x056F) == 2 ? 4 : 2; });
    }
    static const KitLabel* const kTargets[11];
};

const KitLabel* const HeroEntryDispatchTest::kTargets[11] = {
    &lbl::CODE_8086CF, &lbl::CODE_808725, &lbl::CODE_80877B, &lbl::CODE_808733,
    &lbl::CODE_80873F, &lbl::CODE_80874B, &lbl::CODE_808757, &lbl::CODE_808810,
    &lbl::CODE_808818, &lbl::CODE_8088E2, &lbl::CODE_808915};

TEST_F(HeroEntryDispatchTest, EveryKnownTargetTakesTheFrame) {
    // All targets answer as stubs before the first run, so a jump to the wrong one shows as a
    // wrong name in the list instead of running its code.
    for (const KitLabel* t : kTargets) callee(*t, StubReturn::kRts);
    for (const KitLabel* t : kTargets) {
        SCOPED_TRACE(t->name);
        wram_word(EntranceNumber, 0x21);
        wram_word(ActiveHeroSelector, 2);
        // Filled so that the $0080 expected below must be a full-word store by the dispatch: $7A
        // and $7C together hold the long address of the target.
        wram_word(0x7C, 0xFFFF);
        rom_word(kHeroEntryTable + 0x42, static_cast<uint16_t>(t->addr));
        Entry e = near_entry();
        e.db = 0x7E;
        Outcome o = run(lbl::CODE_8086B1, e);
        ASSERT_EQ(seen_names(), (Names{"Player_GetIndexOffset", t->name}));
        EXPECT_EQ(seen_[1].a, 0x0080);
        EXPECT_EQ(seen_[1].x, 0x0042);
        EXPECT_EQ(seen_[1].y, 4);
        EXPECT_EQ(seen_[1].db, 0x80);
        EXPECT_EQ(word(o, CurrentSpriteSlot), 4);
        EXPECT_EQ(word(o, HeroIndex), 2);
        EXPECT_EQ(word(o, 0x7A), static_cast<uint16_t>(t->addr));
        EXPECT_EQ(word(o, 0x7C), 0x0080);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroEntryDispatchTest, TableFromBankC0AndTheFirstHero) {
    callee(lbl::CODE_808915, StubReturn::kRts);
    // Entrance $14F is the last whose word lies in bank $BF. An index that wrapped within the bank
    // would read $BF:0000 here and miss the target.
    rom_word(0xC00000, 0x8915);
    for (uint16_t selector : {0, 1, 3}) {
        SCOPED_TRACE(selector);
        wram_word(EntranceNumber, 0x150);
        wram_word(ActiveHeroSelector, selector);
        Outcome o = run(lbl::CODE_8086B1, near_entry());
        EXPECT_EQ(seen_names(), (Names{"Player_GetIndexOffset", "CODE_808915"}));
        EXPECT_EQ(word(o, CurrentSpriteSlot), 2);
        EXPECT_EQ(word(o, HeroIndex), 0);
    }
}

TEST_F(HeroEntryDispatchTest, UnknownTargetRunsInTheInterpreterAndReturns) {
    // $80:C020, ROM that no listing holds: LDA #$1234; STA $1E00; RTS.
    rom(0x80C020, {0xA9, 0x34, 0x12, 0x8D, 0x00, 0x1E, 0x60});
    wram_word(EntranceNumber, 0x05);
    rom_word(kHeroEntryTable + 0x0A, 0xC020);
    Outcome o = run(lbl::CODE_8086B1, near_entry());
    EXPECT_EQ(word(o, 0x1E00), 0x1234);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.stop_pc, 0x80FF04u); // back in the caller, past its wait
    expect_every_yield_resumes(lbl::CODE_8086B1, near_entry());
}

TEST_F(HeroEntryDispatchTest, LaunchedEntry) {
    // The state $0099 left in the hero's slot is a marker: the entry has to store its $0047 after
    // this set-up, or the marker would survive.
    callee(lbl::CODE_8085B7, StubReturn::kRts, [](RecompCpu* cpu) {
        cpu->x = wram16(cpu, 0x82);
        set_wram16(cpu, 0x1029 + cpu->x, 0x0099);
    });
    // The slot is read from $82 at the time of the call, so $0032 lands on the partner only if the
    // entry has made the partner current first; its $000C must then replace it.
    callee(lbl::CODE_80855D, StubReturn::kRts,
           [](RecompCpu* cpu) { set_wram16(cpu, 0x1029 + wram16(cpu, 0x82), 0x0032); });
    for (uint16_t mount : {0, 0x0C}) {
        for (uint16_t hero : {2, 4}) {
            SCOPED_TRACE(testing::Message() << "hero " << hero << " mount " << mount);
            // Swaps the two hero slots: 2 ^ 6 is 4 and 4 ^ 6 is 2.
            const uint16_t partner = hero ^ 6;
            wram_word(CurrentSpriteSlot, hero);
            wram_word(SpritePassFlags, 0x0101);
            wram_word(HeroInputWords + hero - 2, mount);
            for (uint16_t s : {hero, partner, uint16_t{0x0C}}) {
                wram_word(kFrame + s, 0x1111);
                wram_word(kPose + s, 0x2222);
                wram_word(SpriteState + s, 0x0005);
            }
            Entry e = near_entry();
            e.tail_jump = true;
            Outcome o = run(lbl::CODE_8086CF, e);
            ASSERT_EQ(seen_names(), (Names{"CODE_8085B7", "CODE_80855D"}));
            EXPECT_EQ(seen_[0].a, 0);
            EXPECT_EQ(seen_[1].a, 0);
            EXPECT_EQ(word(o, SpritePassFlags), 8);
            EXPECT_EQ(word(o, SpriteState + hero), 0x0047);
            EXPECT_EQ(word(o, SpriteXSpeed + hero), 0);
            EXPECT_EQ(word(o, 0x0F25 + hero), 0);
            EXPECT_EQ(word(o, SpriteYSpeed + hero), 0x0C00);
            EXPECT_EQ(word(o, SpriteState + partner), 0x000C);
            for (uint16_t s : {hero, partner}) {
                EXPECT_EQ(word(o, kFrame + s), 0) << s;
                EXPECT_EQ(word(o, kPose + s), 0) << s;
            }
            // A mount word of $0C has slot $0C cleared along with the heroes' slots; with 0 there
            // is no mount and the seeded values stay. The state in slot $0C is kept either way.
            EXPECT_EQ(word(o, kFrame + 0x0C), mount ? 0 : 0x1111);
            EXPECT_EQ(word(o, kPose + 0x0C), mount ? 0 : 0x2222);
            EXPECT_EQ(word(o, SpriteState + 0x0C), 0x0005);
            // The entry ends with the partner current: launching hero 2 leaves slot 4 and index 2.
            EXPECT_EQ(word(o, CurrentSpriteSlot), partner);
            EXPECT_EQ(word(o, HeroIndex), partner - 2);
            EXPECT_EQ(o.cpu.x, partner);
            EXPECT_EQ(o.cpu.a, 0x000C);
        }
    }
}

} // namespace
