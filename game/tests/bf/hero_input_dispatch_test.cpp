// The four button dispatchers of the hero input (Right, A, B, Y) and the
// empty action. Each dispatcher jumps through its table of 19 words by the
// action index that Player_ProcessInput stored in $180F; the tables are the
// cartridge's, placed here by the test.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

struct Dispatcher {
    const KitLabel* label;
    uint32_t table;
    const KitLabel* targets[3]; // the table words for indexes 0, 16 and 18
};

const Dispatcher kDispatchers[] = {
    {&lbl::CODE_BFB6C5, 0xBFC1EB, {&lbl::CODE_BFB6CD, &lbl::CODE_BFB75A, &lbl::CODE_BFC192}},
    {&lbl::CODE_BFB830, 0xBFC25D, {&lbl::CODE_BFB838, &lbl::CODE_BFB838, &lbl::CODE_BFB838}},
    {&lbl::CODE_BFB8DD, 0xBFC283, {&lbl::CODE_BFB8F7, &lbl::CODE_BFBA6F, &lbl::CODE_BFBF54}},
    {&lbl::CODE_BFBC4B, 0xBFC2A9, {&lbl::CODE_BFBC6B, &lbl::CODE_BFBED1, &lbl::CODE_BFBC53}},
};
constexpr uint16_t kIndexes[] = {0, 16, 18};

class HeroInputDispatchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFB6C5, lbl::CODE_BFB830, lbl::CODE_BFB8DD, lbl::CODE_BFBC4B, lbl::CODE_BFBA39,
                      lbl::CODE_BFB6FB});
        // Every table word names the empty action unless a test says otherwise.
        for (const Dispatcher& d : kDispatchers)
            for (uint32_t i = 0; i < 19; ++i)
                rom_word(d.table + 2 * i, 0xBA39);
        entry.x = 0x0F0F;
        entry.y = 0x1234;
    }
    Entry entry;
};

TEST_F(HeroInputDispatchTest, JumpsToTheTableWordOfTheActionIndexWithTwiceTheIndex) {
    for (const Dispatcher& d : kDispatchers) {
        for (int k = 0; k < 3; ++k) {
            const uint16_t index = kIndexes[k];
            const KitLabel& target = *d.targets[k];
            SCOPED_TRACE(testing::Message() << d.label->name << " index " << index);
            rom_word(d.table + 2u * index, static_cast<uint16_t>(target.addr));
            stub(target, StubReturn::kRts);
            wram_word(wram::HeroInputSet, index);
            Outcome o = run_differential(*d.label, entry);
            EXPECT_EQ(call_names(o), Names{target.name});
            ASSERT_EQ(o.calls.size(), 1u);
            EXPECT_EQ(o.calls[0].a, 2 * index);
            EXPECT_EQ(o.calls[0].x, 2 * index);
            EXPECT_EQ(o.calls[0].y, 0x1234);
            EXPECT_EQ(o.calls[0].s, 0x01FD); // the caller's return address only
            EXPECT_EQ(o.cpu.s, 0x01FF);
            rom_word(d.table + 2u * index, 0xBA39);
        }
    }
}

TEST_F(HeroInputDispatchTest, AWordOutsideTheKnownTargetsRunsInTheInterpreter) {
    // An index above 18 reads past the table: here the word at $BF:C1EB + 40,
    // the first word of the next table, names code no table holds.
    rom(0xBFF800, {0xA9, 0x34, 0x12, 0x60}); // LDA #$1234; RTS
    for (const Dispatcher& d : kDispatchers) {
        SCOPED_TRACE(d.label->name);
        rom_word(d.table + 2 * 19, 0xF800);
        wram_word(wram::HeroInputSet, 19);
        Outcome o = run_differential(*d.label, entry);
        EXPECT_EQ(o.cpu.a, 0x1234);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*d.label, entry);
    }
}

TEST_F(HeroInputDispatchTest, EmptyActionReturnsAndTheDispatchTakesFifteenCycles) {
    wram_word(wram::HeroInputSet, 5);
    for (const Dispatcher& d : kDispatchers) {
        SCOPED_TRACE(d.label->name);
        Outcome o = run_differential(*d.label, entry);
        EXPECT_TRUE(o.calls.empty());
        EXPECT_EQ(o.cpu.a, 10);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        for (bool fast : {true, false}) {
            Entry e = entry;
            e.fastrom = fast;
            Outcome r = run_direct(d.label->v0, *d.label, e);
            EXPECT_EQ(r.result, 0);
            EXPECT_EQ(r.clocks, (15u + 6u) * (fast ? 6u : 8u)); // dispatch, then the RTS
        }
        // A passed deadline stops the dispatcher at its own address, before
        // the action index is read.
        auto points = yield_points(*d.label, entry);
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points[0].block, d.label->addr);
        expect_every_yield_resumes(*d.label, entry);
    }
    Entry e = entry;
    e.tail_jump = true;
    Outcome o = run_differential(lbl::CODE_BFBA39, e);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(run_direct(lbl::CODE_BFBA39.v0, lbl::CODE_BFBA39, e).clocks, 6u * 6u);
}

TEST_F(HeroInputDispatchTest, AnUnwindingActionReturnsThroughTheDispatcher) {
    // The Right action CODE_BFB6FB calls CODE_BFB743; a callee that drops
    // its return address makes the action return at once, straight to the
    // dispatcher's caller: the target speed is never written.
    rom_word(0xBFC1EB + 2 * 3, 0xB6FB);
    wram_word(wram::HeroInputSet, 3);
    wram_word(wram::CurrentSpriteSlot, 2);
    wram_word(wram::SpriteXTargetSpeed + 2, 0x0100);
    stub(lbl::CODE_BFB743, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    Outcome o = run_differential(lbl::CODE_BFB6C5, entry);
    EXPECT_EQ(call_names(o), Names{"CODE_BFB743"});
    EXPECT_EQ(o.wram[wram::SpriteXTargetSpeed + 2], 0x00);
    EXPECT_EQ(o.wram[wram::SpriteXTargetSpeed + 3], 0x01);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(run_direct(lbl::CODE_BFB6C5.v0, lbl::CODE_BFB6C5, entry).result, 0);
}

} // namespace
