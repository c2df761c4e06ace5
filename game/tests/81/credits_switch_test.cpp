// The routines that scripts and slots name by address: the four script
// switches (the script started, the speed and when it is stored, the
// object the last one starts its script on) and the attribute flip toggle.
#include "credits_fixture.h"
#include "listing_check.h"
#include "wram/animation.h"
#include "wram/credits.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace {

using namespace credits_test;

// Runs the four script switches and the flip toggle as a script would call them, by a long call
// with X holding the slot, and checks the words they leave in the slot tables. SetUp loads the
// listings, writes one recognisable frame entry per script and stores the walker's slot, so the
// frame number found after a run tells which script started and on which slot. routine() supplies
// the common entry registers; each test seeds the slot before it runs.
constexpr uint16_t kWalker = 0x0018;

class CreditsSwitchTest : public CreditsTest {
protected:
    void SetUp() override {
        CreditsTest::SetUp();
        rom_listings({lbl::CODE_81E889, lbl::CODE_81EAAF, lbl::CODE_81EBA5, lbl::CODE_81ED81, lbl::CODE_81EE8A,
                      lbl::CODE_81D8BA, lbl::CODE_81D8CB, lbl::CODE_81D8F9, lbl::CODE_81D931});
        // Each script: one frame entry whose frame number names it.
        rom(0x81E1BC, {0x01, 0xBC, 0x00});
        rom(0x81EBAC, {0x01, 0xAC, 0x00});
        rom(0x81ED9B, {0x01, 0x9B, 0x00});
        wram_word(wram::CreditsWalkerSlot16, kWalker);
    }
    // Entered as a script's routine: by a long call, X = the slot, DB = $81.
    static Entry routine() {
        // Y holds an arbitrary marker; the toggle test expects it back unchanged.
        Entry e;
        e.jsl = true;
        e.db = 0x81;
        e.x = kSlot;
        e.y = 0xE123;
        return e;
    }
};

TEST_F(CreditsSwitchTest, FixtureHoldsTheListedBytes) {
    routine_test::expect_rom_holds_listings({"CODE_81E889", "CODE_81EAAF", "CODE_81EBA5", "CODE_81ED81", "CODE_81EE8A"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(CreditsSwitchTest, SwitchesStartTheirScriptsAndSpeeds) {
    const struct {
        const KitLabel* routine;
        uint16_t attribute, frame, speed;
    } cases[] = {
        {&lbl::CODE_81E889, 0x3000, 0x00BC, 0x0200}, {&lbl::CODE_81E889, 0x7000, 0x00BC, 0xFE00},
        {&lbl::CODE_81E889, 0xBFFF, 0x00BC, 0x0200}, {&lbl::CODE_81EAAF, 0x3000, 0x00BC, 0xFE00},
        {&lbl::CODE_81EBA5, 0x3000, 0x00AC, 0x1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine->name);
        // Only bit 14 decides the speed sign of CODE_81E889: $7000 has it and gives $FE00, while
        // $BFFF has every other bit set and still gives $0200. CODE_81EBA5 stores no speed, so the
        // seeded $1234 must survive.
        slot_word(wram::SpriteAttributes, c.attribute);
        slot_word(wram::SpriteXSpeed, 0x1234);
        Outcome o = run_differential(*c.routine, routine());
        EXPECT_EQ(slot(o, wram::SpriteFrame), c.frame);
        EXPECT_EQ(slot(o, wram::SpriteXSpeed), c.speed);
        EXPECT_EQ(slot(o, wram::AnimRate), 0x0100);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(CreditsSwitchTest, WalkerScriptStartsOnTheSlotInItsRecord) {
    Outcome o = run_differential(lbl::CODE_81ED81, routine());
    EXPECT_EQ(slot(o, wram::SpriteFrame, kWalker), 0x009B);
    // The animation number is the low word of the script's address plus nothing else: $81ED9B
    // gives $ED9B.
    EXPECT_EQ(slot(o, wram::AnimNumber, kWalker), 0xED9B);
    EXPECT_EQ(slot(o, wram::SpriteFrame), 0);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), kSlot);
    EXPECT_EQ(word(o, wram::SpawnedSpriteSlot), kWalker);
    EXPECT_EQ(o.cpu.x, kWalker);
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(CreditsSwitchTest, FlipToggleInvertsBit14Only) {
    for (uint16_t attribute : {0x3000, 0xF123}) {
        SCOPED_TRACE(attribute);
        slot_word(wram::SpriteAttributes, attribute);
        Outcome once = run_differential(lbl::CODE_81EE8A, routine());
        EXPECT_EQ(slot(once, wram::SpriteAttributes), attribute ^ 0x4000);
        EXPECT_EQ(once.cpu.a, attribute ^ 0x4000);
        // N follows the new word's bit 15: $3000 becomes $7000 with N clear, $F123 becomes $B123
        // with N set.
        EXPECT_EQ(once.cpu.flag_n, (attribute ^ 0x4000) >> 15);
        EXPECT_EQ(once.cpu.x, kSlot);
        EXPECT_EQ(once.cpu.y, 0xE123);
        // The second run continues from the first one's result, so two toggles must cancel out.
        Entry again = routine_test::continuing(once);
        again.jsl = true;
        Outcome twice = run_differential(lbl::CODE_81EE8A, again);
        EXPECT_EQ(slot(twice, wram::SpriteAttributes), attribute);
    }
}

} // namespace
