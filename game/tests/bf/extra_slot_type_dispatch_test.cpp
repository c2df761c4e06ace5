// The extra-slot sprite type dispatch: every one of the 108 known main
// routines is reached with the pass's long-call frame and the entry contract
// (A = X = type x 4, carry = bit 14 of the type), the same ones as through
// the main-slot twin; a table word outside the list runs in the interpreter;
// a yield inside a main routine resumes there.
#include "routine_harness.h"
#include "wram/shared.h"

#include <algorithm>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::YieldPoint;

// The table has four bytes per type, and the word the dispatcher jumps through is the first of the
// entry: type $76 reads $BF:8177 + $1D8 = $BF:834F.
constexpr uint32_t kTable = 0xBF8177;

// Pairs a main routine's label with its type. The table word carries only the low 16 bits of the
// address and the jump stays in bank $BF, so a label listed here must lie in that bank or the
// target check fails.
struct MainRow {
    const KitLabel* main;
    uint16_t type;
};

// The type of each main routine is the two digits after "NorSpr" in its name.
const MainRow kMains[] = {
    {&lbl::QVR1_NorSpr00_None_Main, 0x00},
    {&lbl::QVR1_NorSpr01_BurlySimia_Main, 0x01},
    {&lbl::QVR1_NorSpr02_PipSimia_Main, 0x02},
    {&lbl::QVR1_NorSpr03_FreeMovementDebugEnemy_Main, 0x03},
    {&lbl::QVR1_NorSpr04_UnknownSprite_Main, 0x04},
    {&lbl::QVR1_NorSpr05_Grunter_Main, 0x05},
    {&lbl::QVR1_NorSpr06_Helmback_Main, 0x06},
    {&lbl::QVR1_NorSpr07_PipsHat_Main, 0x07},
    {&lbl::QVR1_NorSpr08_UnknownSprite_Main, 0x08},
    {&lbl::QVR1_NorSpr09_Hornback_Main, 0x09},
    {&lbl::QVR1_NorSpr0D_Lanternbird_Main, 0x0D},
    {&lbl::QVR1_NorSpr0E_NutThrowingBaldwing_Main, 0x0E},
    {&lbl::QVR1_NorSpr0F_SmokePuff_Main, 0x0F},
    {&lbl::QVR1_NorSpr10_BaldwingNut_Main, 0x10},
    {&lbl::QVR1_NorSpr11_UnknownSprite_Main, 0x11},
    {&lbl::QVR1_NorSpr12_UnknownSprite_Main, 0x12},
    {&lbl::QVR1_NorSpr13_UnknownSprite_Main, 0x13},
    {&lbl::QVR1_NorSpr14_BreakableWall_Main, 0x14},
    {&lbl::QVR1_NorSpr15_BananaBunch_Main, 0x15},
    {&lbl::QVR1_NorSpr16_SimiaLetter_Main, 0x16},
    {&lbl::QVR1_NorSpr17_BurstEffect_Main, 0x17},
    {&lbl::QVR1_NorSpr18_AnimalBuddyBox_Main, 0x18},
    {&lbl::QVR1_NorSpr19_Stingfly_Main, 0x19},
    {&lbl::QVR1_NorSpr1A_Snapjaw_Main, 0x1A},
    {&lbl::QVR1_NorSpr1B_HalfTire_Main, 0x1B},
    {&lbl::QVR1_NorSpr1D_RollingTire_Main, 0x1D},
    {&lbl::QVR1_NorSpr20_Spikewheel_Main, 0x20},
    {&lbl::QVR1_NorSpr21_UnknownSprite_Main, 0x21},
    {&lbl::QVR1_NorSpr22_SteelKeg_Main, 0x22},
    {&lbl::QVR1_NorSpr25_OilDrum_Main, 0x25},
    {&lbl::QVR1_NorSpr28_OilFire_Main, 0x28},
    {&lbl::QVR1_NorSpr29_Coilsnake_Main, 0x29},
    {&lbl::QVR1_NorSpr2A_BarrelPiece_Main, 0x2A},
    {&lbl::QVR1_NorSpr2B_QVBarrelLetters_Main, 0x2B},
    {&lbl::QVR1_NorSpr2C_ItemCache_Main, 0x2C},
    {&lbl::QVR1_NorSpr2D_UnknownSprite_Main, 0x2D},
    {&lbl::QVR1_NorSpr2E_FlyingRock_Main, 0x2E},
    {&lbl::QVR1_NorSpr2F_Rollshell_Main, 0x2F},
    {&lbl::QVR1_NorSpr30_VerticalRope_Main, 0x30},
    {&lbl::QVR1_NorSpr31_SwingingRope_Main, 0x31},
    {&lbl::QVR1_NorSpr32_Explosion_Main, 0x32},
    {&lbl::QVR1_NorSpr33_UnknownSprite_Main, 0x33},
    {&lbl::QVR1_NorSpr34_LifeBalloon_Main, 0x34},
    {&lbl::QVR1_NorSpr35_ExplosionSpawner_Main, 0x35},
    {&lbl::QVR1_NorSpr36_SnowflakeSpawner_Main, 0x36},
    {&lbl::QVR1_NorSpr38_BarrelCannon_Main, 0x38},
    {&lbl::QVR1_NorSpr39_SpritePlatform_Main, 0x39},
    {&lbl::QVR1_NorSpr3A_UnknownSprite_Main, 0x3A},
    {&lbl::QVR1_NorSpr3B_SmallSmokePuff_Main, 0x3B},
    {&lbl::QVR1_NorSpr3C_Sparkle_Main, 0x3C},
    {&lbl::QVR1_NorSpr3D_ElevatorLift_Main, 0x3D},
    {&lbl::QVR1_NorSpr3E_Snowflake_Main, 0x3E},
    {&lbl::QVR1_NorSpr3F_FishInQVHousePicture_Main, 0x3F},
    {&lbl::QVR1_NorSpr40_UnknownSprite_Main, 0x40},
    {&lbl::QVR1_NorSpr41_UnknownSprite_Main, 0x41},
    {&lbl::QVR1_NorSpr42_Bananas_Main, 0x42},
    {&lbl::QVR1_NorSpr43_Butterfly_Main, 0x43},
    {&lbl::QVR1_NorSpr44_UnknownSprite_Main, 0x44},
    {&lbl::QVR1_NorSpr45_AnimalBuddyToken_Main, 0x45},
    {&lbl::QVR1_NorSpr46_BlueBruiser_Main, 0x46},
    {&lbl::QVR1_NorSpr48_ElevatorLiftSpawner_Main, 0x48},
    {&lbl::QVR1_NorSpr49_UnknownSprite_Main, 0x49},
    {&lbl::QVR1_NorSpr4A_CheckpointBarrel_Main, 0x4A},
    {&lbl::QVR1_NorSpr4B_MiniBaldwing_Main, 0x4B},
    {&lbl::QVR1_NorSpr4C_EnemySpawnBarrel_Main, 0x4C},
    {&lbl::QVR1_NorSpr4D_Toothrat_Main, 0x4D},
    {&lbl::QVR1_NorSpr4E_LightningBolt_Main, 0x4E},
    {&lbl::QVR1_NorSpr4F_FlyingBaldwing_Main, 0x4F},
    {&lbl::QVR1_NorSpr50_TossmonkSimia_Main, 0x50},
    {&lbl::QVR1_NorSpr51_Minecart_Main, 0x51},
    {&lbl::QVR1_NorSpr52_MinecartSparks_Main, 0x52},
    {&lbl::QVR1_NorSpr53_Finbiter_Main, 0x53},
    {&lbl::QVR1_NorSpr54_FinbiterJr_Main, 0x54},
    {&lbl::QVR1_NorSpr55_Nipfish_Main, 0x55},
    {&lbl::QVR1_NorSpr56_Wobblejel_Main, 0x56},
    {&lbl::QVR1_NorSpr57_Eightarm_Main, 0x57},
    {&lbl::QVR1_NorSpr58_LineGuidePlatform_Main, 0x58},
    {&lbl::QVR1_NorSpr59_UnknownSprite_Main, 0x59},
    {&lbl::QVR1_NorSpr5A_CeilingLight_Main, 0x5A},
    {&lbl::QVR1_NorSpr5C_FuelCan_Main, 0x5C},
    {&lbl::QVR1_NorSpr5D_CameraObject_Main, 0x5D},
    {&lbl::QVR1_NorSpr5E_RevealedItem_Main, 0x5E},
    {&lbl::QVR1_NorSpr5F_UnknownSprite_Main, 0x5F},
    {&lbl::QVR1_NorSpr60_UnknownSprite_Main, 0x60},
    {&lbl::QVR1_NorSpr61_Shellspit_Main, 0x61},
    {&lbl::QVR1_NorSpr62_ShellspitPearl_Main, 0x62},
    {&lbl::QVR1_NorSpr63_LightSwitchBarrel_Main, 0x63},
    {&lbl::QVR1_NorSpr64_LightGimmickController_Main, 0x64},
    {&lbl::QVR1_NorSpr65_CheckpointStarSpawner_Main, 0x65},
    {&lbl::QVR1_NorSpr66_PipsStars_Main, 0x66},
    {&lbl::QVR1_NorSpr67_CheckpointStars_Main, 0x67},
    {&lbl::QVR1_NorSpr68_Boulderback_Main, 0x68},
    {&lbl::QVR1_NorSpr69_LivesCounterHUD_Main, 0x69},
    {&lbl::QVR1_NorSpr6A_ExitDoor_Main, 0x6A},
    {&lbl::QVR1_NorSpr6B_UnderwaterExitDoor_Main, 0x6B},
    {&lbl::QVR1_NorSpr6C_MinigameController_Main, 0x6C},
    {&lbl::QVR1_NorSpr6D_MinigameBarrel_Main, 0x6D},
    {&lbl::QVR1_NorSpr6E_MinigameItemDisplay_Main, 0x6E},
    {&lbl::QVR1_NorSpr6F_UnknownSprite_Main, 0x6F},
    {&lbl::QVR1_NorSpr70_CurrentWorldBoss_Main, 0x70},
    {&lbl::QVR1_NorSpr71_MillstoneToothrat_Main, 0x71},
    {&lbl::QVR1_NorSpr72_Timer_Main, 0x72},
    {&lbl::QVR1_NorSpr73_Sign_Main, 0x73},
    {&lbl::QVR1_NorSpr74_GiantBanana_Main, 0x74},
    {&lbl::QVR1_NorSpr75_UnknownSprite_Main, 0x75},
    {&lbl::QVR1_NorSpr76_LargeAnimalBuddyToken_Main, 0x76},
    {&lbl::QVR1_NorSpr77_CreditsController_Main, 0x77},
    {&lbl::QVR1_NorSpr78_GreyBruiser_Main, 0x78},
};

// Holds the dispatcher and its main-slot twin over a table filled from kMains. The mains
// themselves are not set up here: a test either calls stub_mains() or supplies the code its own
// target runs.
class ExtraSlotTypeDispatchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BF8171, lbl::CODE_BF808A});
        // $40 is one of the extra slots, which run from $34 to $72, as it would be when the pass
        // calls the dispatcher.
        wram_word(wram::CurrentSpriteSlot, 0x0040);
        // The cast drops the bank byte. Types missing from kMains, such as $0A and $0B, get no
        // word here, which leaves them free for a test to point elsewhere.
        for (const MainRow& r : kMains) entry(r.type, static_cast<uint16_t>(r.main->addr));
    }
    // Writes the first word of a four-byte entry and leaves the second alone. Type $0A lands at
    // $BF:8177 + $28 = $BF:819F.
    void entry(uint16_t type, uint16_t word) { rom_word(kTable + 4 * type, word); }
    // The stubs end in RTL because a main is entered on the pass's long-call frame and has to pop
    // all three bytes of it. A test that wants a main's own code to run must not call this, since
    // it replaces the whole list.
    void stub_mains() {
        for (const MainRow& r : kMains) stub(*r.main, StubReturn::kRtl);
    }
    // Enters as the pass does, by a long call with the type in A. Y is an arbitrary value: finding
    // it again at the main's entry shows that the dispatcher left Y unchanged.
    static Entry pass(uint16_t type) {
        Entry e;
        e.jsl = true;
        e.a = type;
        e.y = 0x1234;
        return e;
    }
};

}

// Takes each row three ways: the dispatcher run differentially, the twin run directly with the
// same target expected, and the dispatcher run directly to check its result and stack.
TEST_F(ExtraSlotTypeDispatchTest, EveryKnownMainGetsThePassFrame) {
    stub_mains();
    for (const MainRow& r : kMains) {
        SCOPED_TRACE(r.main->name);
        Outcome o = run_differential(lbl::CODE_BF8171, pass(r.type));
        // This has to be an ASSERT, because the checks below index calls[0] and would read past an
        // empty list.
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, r.main->addr);
        // For the last row, type $78, this is $01E0. The listed types are all below $4000, so the
        // 16-bit product loses nothing and the carry stays clear.
        EXPECT_EQ(o.calls[0].a, 4 * r.type);
        EXPECT_EQ(o.calls[0].x, 4 * r.type);
        EXPECT_EQ(o.calls[0].y, 0x1234);
        EXPECT_EQ(o.calls[0].p & 1, 0);      // carry: bit 14 of the type
        // $01FF less the three bytes a JSL pushes. A lower value would mean that the dispatcher
        // had called the main instead of jumping to it.
        EXPECT_EQ(o.calls[0].s, 0x01FC);     // the pass's return on the stack
        EXPECT_EQ(o.cpu.s, 0x01FF);          // the main's RTL returned to the pass
        // The main-slot twin knows the same target.
        Entry twin = pass(0);
        // The twin takes the finished table offset in X, not a type in A, so the multiplication is
        // done here: type $53 gives $014C.
        twin.x = static_cast<uint16_t>(4 * r.type);
        Outcome t = run_direct(CODE_BF808A_M0X0, lbl::CODE_BF808A, twin);
        ASSERT_EQ(t.calls.size(), 1u);
        EXPECT_EQ(t.calls[0].target, r.main->addr);
        Outcome d = run_direct(CODE_BF8171_M0X0, lbl::CODE_BF8171, pass(r.type));
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.cpu.s, 0x01FF);
    }
}

// The offset is a 16-bit product, so the top two bits of a type fall out of it and only bit 14
// leaves a trace, in the carry.
TEST_F(ExtraSlotTypeDispatchTest, HighTypesWrapAndCarryBit14) {
    stub_mains();
    struct Case {
        uint16_t type;
        uint32_t target;
        uint16_t ax;
        int carry;
    };
    // $4053 x 4 is $1014C, which is cut to $014C with the carry set. $8055 x 4 is $20154: bit 15
    // is lost and the carry stays clear. $C002 has both bits set and behaves like $4002, while
    // $0054 is the plain case.
    const Case cases[] = {
        {0x4001, lbl::QVR1_NorSpr01_BurlySimia_Main.addr, 0x0004, 1},
        {0x4053, lbl::QVR1_NorSpr53_Finbiter_Main.addr, 0x014C, 1},
        {0x0054, lbl::QVR1_NorSpr54_FinbiterJr_Main.addr, 0x0150, 0},
        {0x8055, lbl::QVR1_NorSpr55_Nipfish_Main.addr, 0x0154, 0},
        {0xC002, lbl::QVR1_NorSpr02_PipSimia_Main.addr, 0x0008, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Outcome o = run_differential(lbl::CODE_BF8171, pass(c.type));
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].target, c.target);
        EXPECT_EQ(o.calls[0].a, c.ax);
        EXPECT_EQ(o.calls[0].x, c.ax);
        EXPECT_EQ(o.calls[0].p & 1, c.carry);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(ExtraSlotTypeDispatchTest, WordsOutsideTheListRunInTheInterpreter) {
    // $FD80: bytes of no label; $8000: a translated label that is none of the
    // mains, reached through the interpreter's call.
    rom(0xBFFD80, {0xA9, 0xEF, 0xBE, 0x8D, 0x00, 0x1F, 0x6B}); // LDA #$BEEF; STA $1F00; RTL
    // Only this target is stubbed, so that reaching it is logged as a call. The code at $FD80 has
    // no label to log and shows itself through the word it stores.
    stub(lbl::CODE_BF8000, StubReturn::kRtl);
    // Neither type is in kMains, so these words replace no entry written by SetUp.
    entry(0x0A, 0xFD80);
    entry(0x0B, 0x8000);
    Outcome o = run_differential(lbl::CODE_BF8171, pass(0x0A));
    // $BEEF also proves that the bytes ran with a 16-bit A. With an 8-bit A the LDA would take
    // only $EF, and $BE would be decoded as the next opcode.
    EXPECT_EQ(o.wram[0x1F00] | o.wram[0x1F01] << 8, 0xBEEF);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    Outcome d = run_direct(CODE_BF8171_M0X0, lbl::CODE_BF8171, pass(0x0A));
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.wram[0x1F00] | d.wram[0x1F01] << 8, 0xBEEF);
    Outcome p = run_differential(lbl::CODE_BF8171, pass(0x0B));
    ASSERT_EQ(p.calls.size(), 1u);
    EXPECT_EQ(p.calls[0].target, 0xBF8000u);
    // $0B x 4: the entry contract also holds for a target outside the list.
    EXPECT_EQ(p.calls[0].a, 0x002C);
    EXPECT_EQ(p.cpu.s, 0x01FF);
}

TEST_F(ExtraSlotTypeDispatchTest, AYieldInAMainResumesInTheMain) {
    // The token main is a written routine that goes on in bank $B6.
    rom_listing(lbl::QVR1_NorSpr76_LargeAnimalBuddyToken_Main);
    // The main runs for real here and leaves bank $BF, so its continuation has to end somewhere:
    // the RTL of this stub returns to the pass.
    stub(lbl::CODE_B6FA24, StubReturn::kRtl);
    std::vector<uint32_t> stops;
    // Collects the block address of each yield point, from the dispatcher through to the main it
    // jumps to.
    for (const YieldPoint& y : yield_points(lbl::CODE_BF8171, pass(0x76))) stops.push_back(y.block);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0xBF8171u), stops.end());
    // Without this check the resume test below could pass on yields in the dispatcher alone, and
    // the main would never have been resumed.
    EXPECT_NE(std::find(stops.begin(), stops.end(), lbl::QVR1_NorSpr76_LargeAnimalBuddyToken_Main.addr), stops.end());
    expect_every_yield_resumes(lbl::CODE_BF8171, pass(0x76));
}
