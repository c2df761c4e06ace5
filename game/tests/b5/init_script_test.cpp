// The init-script interpreter and its first fifteen commands: set-field
// words, the attribute-bit commands, the calling commands (animation, hero
// animation, palette, sub-script), their block charges, their yield stops,
// command words outside the table and a very long script.
#include "init_script_fixture.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

#include "recomp_stack.h"

#include <algorithm>

namespace {

using routine_test::Entry;
using routine_test::InitScriptFixture;
using routine_test::kScript;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::YieldPoint;
using namespace routine_test; // command words

constexpr uint16_t kSlot = 8;
constexpr uint16_t kAttr0 = 0x6DA5; // flips 01, priority 2, palette 6, tile $1A5
constexpr int kRate = 6;            // master clocks per cycle, bank $B5 with FastROM

class InitScriptTest : public InitScriptFixture {
protected:
    void SetUp() override {
        InitScriptFixture::SetUp();
        wram_word(wram::SpawnedSpriteSlot, kSlot);
        wram_word(wram::SpriteAttributes + kSlot, kAttr0);
    }
    // The script run on the claimed slot through the entry at $B5:8052.
    Outcome run_script(std::initializer_list<uint16_t> words, bool yields = true) {
        script(kScript, words);
        Outcome o = run_differential(lbl::CODE_B58052, spawn());
        if (yields) expect_every_yield_resumes(lbl::CODE_B58052, spawn());
        return o;
    }
    static void expect_closed(const Outcome& o, uint16_t end_y, uint16_t end_x = 0) {
        EXPECT_FALSE(o.cpu.flag_c);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.d, 0);
        EXPECT_EQ(o.cpu.db, 0xB5);
        EXPECT_EQ(o.cpu.y, end_y);
        EXPECT_EQ(o.cpu.x, end_x);
    }
};

TEST_F(InitScriptTest, BytesAreTheListedOnes) {
    expect_rom_holds_listings(routine_test::kInitScriptLabels, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(InitScriptTest, AttributeCommandsChangeOnlyTheirBitGroup) {
    struct Case {
        const char* what;
        uint16_t cmd;
        int operand; // -1: none
        uint16_t attr;
    };
    const Case cases[] = {
        {"no flip", kNoFlip, -1, 0x2DA5},
        {"horizontal flip", kHFlip, -1, 0x6DA5},
        {"vertical flip skips a command word unread", kVFlip, kEnd, 0xADA5},
        {"both flips", kBothFlips, -1, 0xEDA5},
        {"priority 0", kPrio0, -1, 0x4DA5},
        {"priority 1", kPrio1, -1, 0x5DA5},
        {"priority 2", kPrio2, -1, 0x6DA5},
        {"priority 3", kPrio3, -1, 0x7DA5},
        {"attribute bits 0", kAttrBits, 0x0000, 0x0DA5},
        {"attribute bits from $9FFF", kAttrBits, 0x9FFF, 0x9DA5},
        {"low byte of the command word ignored", static_cast<uint16_t>(kPrio3 | 0x5A), -1, 0x7DA5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint16_t> w = {c.cmd};
        if (c.operand >= 0) w.push_back(static_cast<uint16_t>(c.operand));
        // A set-field word after the command writes the new sprite's type.
        w.insert(w.end(), {wram::SpriteType, 0x0042, kEnd});
        uint32_t a = kScript;
        for (uint16_t v : w) {
            rom_word(a, v);
            a += 2;
        }
        Outcome o = run_differential(lbl::CODE_B58052, spawn());
        expect_every_yield_resumes(lbl::CODE_B58052, spawn());
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), c.attr);
        EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0x0042);
        expect_closed(o, static_cast<uint16_t>(a - 2));
    }
}

TEST_F(InitScriptTest, SetFieldWordsAndTheEndCommands) {
    // W = 0 writes the direct-page word at the slot offset and goes on; the
    // second end command ends like the first (X = its table offset 4).
    Outcome o = run_script({0x0000, 0x1234, wram::SpriteType, 0x0017, kEnd2});
    EXPECT_EQ(word(o, kSlot), 0x1234);
    EXPECT_EQ(word(o, wram::SpriteType + kSlot), 0x0017);
    expect_closed(o, 0x9008, 4);

    Outcome only = run_script({kEnd});
    expect_closed(only, 0x9000);
    EXPECT_EQ(word(only, wram::SpawnedSpriteSlot), kSlot);
}

TEST_F(InitScriptTest, AnimationCommandKeepsTheScriptPosition) {
    stub(lbl::CODE_BE802F, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->x = 0x5555; // the callee's registers and bank are not the script's
        cpu->y = 0x6666;
        cpu->db = 0x7E;
    });
    Outcome o = run_script({kAnim, 0x0023, kEnd});
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0023);
    EXPECT_EQ(o.calls[0].y, 0x9000);
    expect_closed(o, 0x9004);
}

TEST_F(InitScriptTest, HeroAnimationRunsWithTheSlotAsCurrentAndHero) {
    wram_word(wram::SpawnedSpriteSlot, 4);
    wram_word(wram::CurrentSpriteSlot, 0x0030);
    wram_word(wram::HeroIndex, 0x0006);
    uint16_t seen82 = 0, seen84 = 0;
    stub(lbl::Player_SetAnimation, StubReturn::kRtl, [&](RecompCpu* cpu) {
        seen82 = static_cast<uint16_t>(wram[0x82] | wram[0x83] << 8);
        seen84 = static_cast<uint16_t>(wram[0x84] | wram[0x85] << 8);
        cpu->db = 0x7E;
    });
    Outcome o = run_script({kHeroAnim, 0x0011, kEnd}, false);
    ASSERT_EQ(o.calls.size(), 1u);
    EXPECT_EQ(o.calls[0].a, 0x0011);
    EXPECT_EQ(seen82, 4);
    EXPECT_EQ(seen84, 2);
    EXPECT_EQ(word(o, wram::CurrentSpriteSlot), 0x0030);
    EXPECT_EQ(word(o, wram::HeroIndex), 0x0006);
    expect_closed(o, 0x9004);
    expect_every_yield_resumes(lbl::CODE_B58052, spawn());
}

TEST_F(InitScriptTest, PaletteCommandTakesBitsElevenToNine) {
    struct Case {
        const char* what;
        uint16_t result;
        uint16_t attr;
    };
    const Case cases[] = {
        {"entry 5 with other bits set", 0xFBFF, 0x6BA5},
        {"no entry found: palette 0", 0x0000, 0x61A5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stub(lbl::CODE_BDF1F0, StubReturn::kRtl, [c](RecompCpu* cpu) {
            cpu->a = c.result;
            cpu->x = 0x0F0F;
        });
        Outcome o = run_script({kPalette, 0x0033, kEnd});
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].a, 0x0033);
        EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), c.attr);
        expect_closed(o, 0x9004);
    }
}

TEST_F(InitScriptTest, SubScriptsNestAndTheOuterScriptGoesOn) {
    script(0xB59100, {kHFlip, kSub, 0x9200, kEnd});
    script(0xB59200, {kPrio3, kEnd2});
    // The outer priority command runs after both sub-scripts have ended.
    Outcome o = run_script({kSub, 0x9100, kPrio1, kEnd});
    EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), 0x5DA5);
    expect_closed(o, 0x9006);

    // A sub-script ending through the failure exit (here named by the table
    // word of opcode $95) returns like an end command; the outer script goes on.
    rom_word(0xB58080 + 2 * 0x15, 0x80B0);
    script(0xB59300, {0x9500});
    Outcome f = run_script({kSub, 0x9300, kPrio0, kEnd});
    EXPECT_EQ(word(f, wram::SpriteAttributes + kSlot), 0x4DA5);
    expect_closed(f, 0x9006);
}

TEST_F(InitScriptTest, ReturnPointsOfTheCallingCommandsAreYieldStops) {
    stub(lbl::CODE_BE802F, StubReturn::kRtl);
    stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    stub(lbl::CODE_BDF1F0, StubReturn::kRtl);
    script(0xB59100, {kEnd});
    script(kScript, {kAnim, 1, kSub, 0x9100, kPalette, 2, kHeroAnim, 3, kEnd});
    std::vector<uint32_t> stops;
    for (const YieldPoint& p : yield_points(lbl::CODE_B58052, spawn())) stops.push_back(p.block);
    for (uint32_t want : {0xB580C8u, 0xB580E0u, 0xB58141u, 0xB581BDu, 0xB58073u, 0xB5806Eu}) {
        EXPECT_NE(std::find(stops.begin(), stops.end(), want), stops.end()) << std::hex << want;
    }
    expect_every_yield_resumes(lbl::CODE_B58052, spawn());
}

TEST_F(InitScriptTest, BlockCharges) {
    // Each command entered directly (X = its table offset, DB = $B5) runs on
    // through the step and the loop head into an end command; the charge of
    // that tail is measured from the step routine alone at the same Y. The
    // operand read at $0002,Y crosses a page for every script in ROM.
    struct Case {
        const char* what;
        const KitLabel* label;
        RecompVariant variant;
        uint16_t cmd;
        int operand;
        int cycles;
    };
    const Case cases[] = {
        {"no flip", &lbl::CODE_B580E5, CODE_B580E5_M0X0, kNoFlip, -1, 26},
        {"horizontal flip", &lbl::CODE_B580F7, CODE_B580F7_M0X0, kHFlip, -1, 29},
        {"vertical flip", &lbl::CODE_B5810C, CODE_B5810C_M0X0, kVFlip, 0, 29},
        {"both flips", &lbl::CODE_B58121, CODE_B58121_M0X0, kBothFlips, -1, 29},
        {"priority 0", &lbl::CODE_B58152, CODE_B58152_M0X0, kPrio0, -1, 26},
        {"priority 1", &lbl::CODE_B58164, CODE_B58164_M0X0, kPrio1, -1, 29},
        {"priority 2", &lbl::CODE_B58179, CODE_B58179_M0X0, kPrio2, -1, 29},
        {"priority 3", &lbl::CODE_B5818E, CODE_B5818E_M0X0, kPrio3, -1, 29},
        {"attribute bits", &lbl::CODE_B581CB, CODE_B581CB_M0X0, kAttrBits, 0, 36 + 1},
        {"end", &lbl::CODE_B580B6, CODE_B580B6_M0X0, kEnd, -1, 13},
        {"second end", &lbl::CODE_B580CF, CODE_B580CF_M0X0, kEnd2, -1, 3 + 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool ends = c.cmd == kEnd || c.cmd == kEnd2;
        if (c.operand >= 0)
            script(kScript, {c.cmd, static_cast<uint16_t>(c.operand), kEnd});
        else
            script(kScript, {c.cmd, kEnd});
        Entry e = spawn(kScript, 0xB5);
        e.x = static_cast<uint16_t>(2 * ((c.cmd >> 8) - 0x80));
        uint64_t tail = 0;
        if (!ends) {
            Outcome t = c.operand >= 0 ? run_direct(CODE_B5806A_M0X0, lbl::CODE_B5806A, e)
                                       : run_direct(CODE_B5806C_M0X0, lbl::CODE_B5806C, e);
            tail = t.clocks;
        }
        Outcome o = run_direct(c.variant, *c.label, e);
        EXPECT_EQ(o.clocks - tail, static_cast<uint64_t>(c.cycles * kRate));
    }
}

TEST_F(InitScriptTest, SubScriptCommandCharges) {
    // The sub-script command's two blocks (28 + 1 for the operand read
    // crossing a page, and 12) around a nested run that is measured alone.
    script(0xB59100, {kEnd});
    script(kScript, {kSub, 0x9100, kEnd});
    Entry e = spawn(kScript, 0xB5);
    e.x = 6;
    uint64_t tail = run_direct(CODE_B5806A_M0X0, lbl::CODE_B5806A, e).clocks;
    Entry sub = spawn(0xB59100, 0xB5);
    uint64_t nested = run_direct(CODE_B5806E_M0X0, lbl::CODE_B5806E, sub).clocks;
    Outcome o = run_direct(CODE_B580D1_M0X0, lbl::CODE_B580D1, e);
    EXPECT_EQ(o.clocks, (28 + 1 + 12) * kRate + nested + tail);
}

TEST_F(InitScriptTest, CommandWordsOutsideTheHandlersRunInTheInterpreter) {
    // Opcode $98 reads its word from the code after the table ($B5:80B0:
    // $00A9) and jumps to $B5:00A9, low WRAM; code placed there stores into
    // the attribute word (X is the table offset on entry) and jumps back to the two-byte step.
    const uint8_t code[] = {0xA6, 0x86,              // LDX $86
                            0xA9, 0x21, 0x43,        // LDA #$4321
                            0x9D, 0x69, 0x0C,        // STA $0C69,X
                            0x5C, 0x6C, 0x80, 0xB5}; // JML $B5:806C
    for (unsigned i = 0; i < sizeof code; ++i) wram_byte(0xA9 + i, code[i]);
    Outcome o = run_script({0x9800, kEnd}, false);
    EXPECT_EQ(word(o, wram::SpriteAttributes + kSlot), 0x4321);
    expect_closed(o, 0x9002);

    // A table word that names none of the handlers.
    rom_word(0xB58080 + 2 * 0x16, 0x9F00);
    rom(0xB59F00, {0xA6, 0x86,        // LDX $86
                   0xA9, 0x11, 0x11,  // LDA #$1111
                   0x9D, 0x69, 0x0C,  // STA $0C69,X
                   0x4C, 0x6C, 0x80}); // JMP $806C
    Outcome t = run_script({0x9600, kEnd});
    EXPECT_EQ(word(t, wram::SpriteAttributes + kSlot), 0x1111);
    expect_closed(t, 0x9002);
}

TEST_F(InitScriptTest, LongScriptRunsWithBoundedNativeDepth) {
    constexpr int kCommands = 3000;
    uint32_t a = kScript;
    for (int i = 0; i < kCommands; ++i) {
        rom_word(a, 0x1000);
        rom_word(a + 2, static_cast<uint16_t>(i));
        a += 4;
    }
    rom_word(a, 0x9700); // the last command: a stub that ends the run
    int depth = 0;
    stub(lbl::CODE_B583D8, StubReturn::kRtl, [&](RecompCpu*) { depth = std::max(depth, recomp_stack_true_depth()); });
    Outcome o = run_differential(lbl::CODE_B58052, spawn());
    EXPECT_EQ(word(o, 0x1000 + kSlot), kCommands - 1);
    EXPECT_EQ(o.cpu.y, static_cast<uint16_t>(a));
    // Called natively (outside a scheduler run, where the jump to the stub
    // would first unwind to the scheduler): the frames still open when the
    // last command runs stay near the kit's nesting cap.
    depth = 0;
    Outcome d = run_direct(CODE_B58052_M0X0, lbl::CODE_B58052, spawn());
    EXPECT_EQ(word(d, 0x1000 + kSlot), kCommands - 1);
    EXPECT_LE(depth, kKitNativeDepthCap + 8);
    EXPECT_GT(depth, 0);
}

} // namespace
