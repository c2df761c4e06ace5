// The 32 long-jump main entries of the sprite types whose behaviour lives in
// bank $B6 ($BF:8363-$BF:83DF): each changes only the program bank and hands
// the sprite pass's long-call frame on, so the behaviour returns straight to
// the pass.
#include "listing_check.h"
#include "routine_harness.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubCall;
using routine_test::StubReturn;

// Checks a contiguous run of jump entries in three steps: where they lie in ROM, what each hands
// to its body, and whether the type dispatcher gets there through them. All three walk the same
// table of entry, body and type, so a new row is covered by each of them. SetUp must first load
// the listings, fill the type table and stub the bodies, because the runs execute the entries and
// dispatchers from that ROM and end in the stubs.
struct TypeEntry {
    const KitLabel* entry;
    const KitLabel* body;
    uint8_t type;
};

// The rows follow the entries' ROM addresses, not the type numbers. The address test derives each
// expected address from the row's index, so a row that is moved, inserted or left out makes it
// fail for the rows behind it.
const TypeEntry kEntries[] = {
    {&lbl::QVR1_NorSpr76_LargeAnimalBuddyToken_Main, &lbl::CODE_B6FA24, 0x76},
    {&lbl::QVR1_NorSpr74_GiantBanana_Main, &lbl::CODE_B6FBA6, 0x74},
    {&lbl::QVR1_NorSpr72_Timer_Main, &lbl::CODE_B6F82F, 0x72},
    {&lbl::QVR1_NorSpr4A_CheckpointBarrel_Main, &lbl::CODE_B6F696, 0x4A},
    {&lbl::QVR1_NorSpr0D_Lanternbird_Main, &lbl::CODE_B6F581, 0x0D},
    {&lbl::QVR1_NorSpr70_CurrentWorldBoss_Main, &lbl::CODE_B6D922, 0x70},
    {&lbl::QVR1_NorSpr6F_UnknownSprite_Main, &lbl::CODE_B6F340, 0x6F},
    {&lbl::QVR1_NorSpr6C_MinigameController_Main, &lbl::CODE_B6C6E8, 0x6C},
    {&lbl::QVR1_NorSpr6D_MinigameBarrel_Main, &lbl::CODE_B6D29A, 0x6D},
    {&lbl::QVR1_NorSpr6E_MinigameItemDisplay_Main, &lbl::CODE_B6D4A3, 0x6E},
    {&lbl::QVR1_NorSpr14_BreakableWall_Main, &lbl::CODE_B6C4CF, 0x14},
    {&lbl::QVR1_NorSpr6B_UnderwaterExitDoor_Main, &lbl::CODE_B6C3C1, 0x6B},
    {&lbl::QVR1_NorSpr6A_ExitDoor_Main, &lbl::CODE_B6C425, 0x6A},
    {&lbl::QVR1_NorSpr28_OilFire_Main, &lbl::CODE_B6C2D4, 0x28},
    {&lbl::QVR1_NorSpr25_OilDrum_Main, &lbl::CODE_B6C299, 0x25},
    {&lbl::QVR1_NorSpr68_Boulderback_Main, &lbl::CODE_B6C233, 0x68},
    {&lbl::QVR1_NorSpr2E_FlyingRock_Main, &lbl::CODE_B6C212, 0x2E},
    {&lbl::QVR1_NorSpr2A_BarrelPiece_Main, &lbl::CODE_B6C212, 0x2A},
    {&lbl::QVR1_NorSpr43_Butterfly_Main, &lbl::CODE_B6C12D, 0x43},
    {&lbl::QVR1_NorSpr69_LivesCounterHUD_Main, &lbl::CODE_B6A880, 0x69},
    {&lbl::QVR1_NorSpr65_CheckpointStarSpawner_Main, &lbl::CODE_B6C0A6, 0x65},
    {&lbl::QVR1_NorSpr64_LightGimmickController_Main, &lbl::CODE_B6BE28, 0x64},
    {&lbl::QVR1_NorSpr63_LightSwitchBarrel_Main, &lbl::CODE_B6BFC2, 0x63},
    {&lbl::QVR1_NorSpr62_ShellspitPearl_Main, &lbl::CODE_B6B087, 0x62},
    {&lbl::QVR1_NorSpr61_Shellspit_Main, &lbl::CODE_B6BD26, 0x61},
    {&lbl::QVR1_NorSpr3F_FishInQVHousePicture_Main, &lbl::CODE_B6A929, 0x3F},
    {&lbl::QVR1_NorSpr5F_UnknownSprite_Main, &lbl::CODE_B6BCEB, 0x5F},
    {&lbl::QVR1_NorSpr60_UnknownSprite_Main, &lbl::CODE_B6BD0D, 0x60},
    {&lbl::QVR1_NorSpr5E_RevealedItem_Main, &lbl::CODE_B6BC48, 0x5E},
    {&lbl::QVR1_NorSpr5D_CameraObject_Main, &lbl::CODE_B6BBDB, 0x5D},
    {&lbl::QVR1_NorSpr5C_FuelCan_Main, &lbl::CODE_B6B054, 0x5C},
    {&lbl::QVR1_NorSpr0E_NutThrowingBaldwing_Main, &lbl::CODE_B6BA97, 0x0E},
};

class SpriteTypeEntriesTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // Both dispatcher entries are loaded because the tests enter at each: CODE_BF8087 takes
        // the type in A, CODE_BF808A takes X = 4 x type.
        rom_listings({lbl::CODE_BF8087, lbl::CODE_BF808A});
        for (const TypeEntry& t : kEntries)
            rom_listing(*t.entry);
        // Type numbers pick the table slots, so row order doesn't matter here: type $76 goes to
        // $BF8177 + $1D8 = $BF834F. The body shared by $2E and $2A is stubbed twice with the same
        // answer.
        for (const TypeEntry& t : kEntries) {
            rom_word(0xBF8177 + 4u * t.type, static_cast<uint16_t>(t.entry->addr));
            // The behaviour's result: a value of its own in A, then RTL.
            stub(*t.body, StubReturn::kRtl, [](RecompCpu* cpu) { kit_lda16(cpu, 0x8421); });
        }
    }
    // As the sprite pass reaches a main routine: by JSL into the dispatch.
    static Entry from_sprite_pass() {
        Entry e;
        e.jsl = true;
        // A, X and Y get three different values so that a swapped or overwritten register shows up
        // at the body. The dispatch tests replace A or X with the type or its index.
        e.a = 0x1111;
        e.x = 0x2222;
        e.y = 0x3333;
        e.db = 0x7E;
        e.flags = 0x03; // C and Z
        return e;
    }
};

TEST_F(SpriteTypeEntriesTest, EntriesAreFourBytesApartAndTheFixtureHoldsThem) {
    // The last row, i = 31, must lie at $BF8363 + $7C = $BF83DF. The name is printed on failure,
    // as the loop has no SCOPED_TRACE.
    for (size_t i = 0; i < std::size(kEntries); ++i)
        EXPECT_EQ(kEntries[i].entry->addr, 0xBF8363u + 4u * i) << kEntries[i].entry->name;
    routine_test::expect_rom_holds_listings({"CODE_BF8087", "CODE_BF808A"}, [this](uint32_t a) { return rom_byte(a); });
    for (const TypeEntry& t : kEntries)
        routine_test::expect_rom_holds_listings({t.entry->name}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(SpriteTypeEntriesTest, EachEntryChangesOnlyTheProgramBankAndPassesTheResultOn) {
    for (const TypeEntry& t : kEntries) {
        SCOPED_TRACE(t.entry->name);
        Entry e = from_sprite_pass();
        e.tail_jump = true; // reached by the type table's jump
        Outcome o = run_differential(*t.entry, e);
        // Guards the calls[0] below; on failure the test ends here and the remaining rows are
        // skipped.
        ASSERT_EQ(o.calls.size(), 1u);
        const StubCall& c = o.calls[0];
        EXPECT_EQ(c.target, t.body->addr);
        EXPECT_EQ(c.pb, 0xB6);
        EXPECT_EQ(c.a, 0x1111);
        EXPECT_EQ(c.x, 0x2222);
        EXPECT_EQ(c.y, 0x3333);
        EXPECT_EQ(c.db, 0x7E);
        EXPECT_EQ(c.p & 0x03, 0x03);
        EXPECT_EQ(c.s, 0x01FC); // the sprite pass's JSL frame only
        // Differs from the $1111 passed in, so A must have been set by the stubbed body and kept
        // through its RTL.
        EXPECT_EQ(o.cpu.a, 0x8421);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.pb, 0xBF);
        // The same entry run straight through its v0 function. The scheduler is not switched on in
        // e, and the expected result is then 0.
        Outcome d = run_direct(t.entry->v0, *t.entry, e);
        EXPECT_EQ(d.result, 0);
        expect_every_yield_resumes(*t.entry, e);
    }
}

TEST_F(SpriteTypeEntriesTest, TypeDispatchReachesTheBehaviourThroughTheEntry) {
    for (const TypeEntry& t : kEntries) {
        SCOPED_TRACE(t.entry->name);
        Entry e = from_sprite_pass();
        // CODE_BF8087 takes the unscaled type in A; the $2222 left in X must be replaced by the
        // dispatcher itself.
        e.a = t.type;
        Outcome o = run_differential(lbl::CODE_BF8087, e);
        EXPECT_EQ(call_names(o), std::vector<std::string>{t.body->name});
        // The name comparison above is an EXPECT and lets the test go on after a mismatch, so the
        // count is asserted before calls[0] is read.
        ASSERT_EQ(o.calls.size(), 1u);
        // The index the dispatcher worked out is still in X at the body: type $76 arrives with
        // $01D8.
        EXPECT_EQ(o.calls[0].x, 4 * t.type);
        EXPECT_EQ(o.calls[0].s, 0x01FC);
        EXPECT_EQ(o.cpu.a, 0x8421);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // Types $2E and $2A share their behaviour.
    EXPECT_EQ(lbl::QVR1_NorSpr2E_FlyingRock_Main.addr + 4, lbl::QVR1_NorSpr2A_BarrelPiece_Main.addr);
    // Entered at CODE_BF808A, past the scaling, so X holds the finished index: $A8 for type $2A
    // and $B8 for type $2E. The two go through different table slots and different entries and
    // must still end in one body.
    Entry e = from_sprite_pass();
    e.x = 4 * 0x2A;
    Outcome a = run_differential(lbl::CODE_BF808A, e);
    e.x = 4 * 0x2E;
    Outcome b = run_differential(lbl::CODE_BF808A, e);
    EXPECT_EQ(call_names(a), std::vector<std::string>{"CODE_B6C212"});
    EXPECT_EQ(call_names(b), std::vector<std::string>{"CODE_B6C212"});
}

} // namespace
