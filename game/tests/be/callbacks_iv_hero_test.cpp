// The hero callbacks of bank $BE ($BE:88FA-$BE:8FA5): follow-up animations
// and states, the effect group beside the hero, song starts with the NMI
// switched back on, the partner release, the loss of a life or the fade to
// black, and the hold that waits for a hit event. Player_SetAnimation and
// Anim_Start run for real on the fixture's scripts (every animation from 12
// on runs script 2); CODE_BE9C96 answers as a stub that writes a state the
// tests can tell apart.
#include "anim_callbacks_fixture.h"
#include "wram/effects_records.h"
#include "wram/fades.h"
#include "wram/level_setup.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"

#include <algorithm>

namespace {

using anim_test::kSlot;
using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

constexpr uint16_t kNone = 0xFFFF;            // the fixture's animation number before a run
constexpr uint16_t kOldScript = 0x9999;       // the calling script's position
constexpr uint16_t kNewScript = anim_test::kScript2 + 3;

class HeroCallbackTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        slot_word(wram::AnimScriptPointer, kOldScript);
        slot_word(wram::SpriteState, 0x0033);
    }
    Outcome call(const KitLabel& l, uint16_t x = kSlot) {
        Entry e = script_call(x);
        return run_translated(l, e);
    }
    // The animation the hero runs after the call (kNone: not restarted, the
    // calling script's position kept).
    static void expect_animation(const Outcome& o, uint16_t hero, uint16_t first_hero_number) {
        if (first_hero_number == kNone) {
            EXPECT_EQ(slot(o, wram::AnimNumber), kNone);
            EXPECT_EQ(slot(o, wram::AnimScriptPointer), kOldScript);
            return;
        }
        EXPECT_EQ(word(o, wram::HeroAnimation + hero), first_hero_number);
        EXPECT_EQ(slot(o, wram::AnimNumber), first_hero_number + (hero ? 0x68 : 0));
        const uint16_t number = first_hero_number + (hero ? 0x68 : 0);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), number == 1 ? anim_test::kScript1 + 3 : kNewScript);
    }
};

TEST_F(HeroCallbackTest, FollowUpByTheYTargetSpeed) {
    struct Case {
        uint16_t control, y_target, hero, playing, started;
    };
    const Case cases[] = {
        {0x8000, 0x0000, 0, kNone, kNone},  // held by bit 15: nothing
        {0x8000, 0xFF00, 0, kNone, kNone},
        {0x0000, 0x0000, 0, 0x5E, 0x5E},    // 0: $5E again, even while it plays
        {0x7FFF, 0xFF00, 0, 0x5C, 0x5D},    // negative
        {0x0000, 0x8000, 0, 0x5D, kNone},   // already $5D
        {0x0000, 0x0001, 0, 0x5D, 0x5C},    // positive
        {0x0000, 0x7FFF, 0, 0x5C, kNone},   // already $5C
        {0x0000, 0xFF00, 2, 0x5D, kNone},   // the second hero's word holds the first hero's number
        {0x0000, 0x0100, 2, 0x5D, 0x5C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.control << " " << c.y_target << " hero " << c.hero);
        hero(c.hero);
        wram_word(wram::HeroAnimation + c.hero, c.playing);
        slot_word(wram::SpriteControl, c.control);
        slot_word(wram::SpriteYTargetSpeed, c.y_target);
        Outcome o = call(lbl::CODE_BE8D40);
        expect_animation(o, c.hero, c.started);
        if (c.started == kNone) {
            EXPECT_EQ(word(o, wram::HeroAnimation + c.hero), c.playing);
        }
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroCallbackTest, FollowUpByTheLeanTheFacingAndTheYTargetSpeed) {
    struct Case {
        uint16_t lean, attributes, y_target, hero, started;
    };
    const Case cases[] = {
        {0x0100, 0x0000, 0x0000, 0, 0x5F},  // positive lean, facing right
        {0xFF00, 0x4000, 0x0000, 0, 0x5F},  // negative lean, facing left
        {0x0100, 0x8000, 0x0000, 0, 0x5F},  // the vertical flip plays no part
        {0xFF00, 0x0000, 0x0100, 0, 0x5C},  // lean against the facing: by the speed
        {0x0100, 0x4000, 0xFF00, 0, 0x5D},
        {0x0100, 0xC000, 0x0000, 0, kNone},
        {0x0000, 0x4000, 0x0000, 0, kNone}, // no lean, no speed: nothing
        {0x0000, 0x0000, 0x0100, 0, 0x5C},
        {0x0000, 0x0000, 0xFF00, 2, 0x5D},  // second hero: $5D + $68
        {0x0001, 0x0000, 0x0000, 2, 0x5F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.lean << " " << c.attributes << " " << c.y_target);
        hero(c.hero);
        // The chosen animation starts again even when it already plays.
        wram_word(wram::HeroAnimation + c.hero, c.started == kNone ? 0x5C : c.started);
        slot_word(wram::sprite_states::TypeParam13E9, c.lean);
        slot_word(wram::SpriteAttributes, c.attributes);
        slot_word(wram::SpriteYTargetSpeed, c.y_target);
        Outcome o = call(lbl::CODE_BE8DA9);
        expect_animation(o, c.hero, c.started);
    }
}

TEST_F(HeroCallbackTest, TargetSpeedTowardTheFacing) {
    for (uint16_t attributes : {0x0000, 0x4000, 0x8000, 0xC000, 0xBFFF}) {
        SCOPED_TRACE(attributes);
        slot_word(wram::SpriteAttributes, attributes);
        slot_word(wram::SpriteXTargetSpeed, 0x1234);
        Outcome o = call(lbl::CODE_BE8E7A);
        EXPECT_EQ(slot(o, wram::SpriteXTargetSpeed), attributes & 0x4000 ? 0xFE00 : 0x0200);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kOldScript);
    }
}

TEST_F(HeroCallbackTest, StatesAndAnimationsSet) {
    struct Case {
        const KitLabel* routine;
        uint16_t state, animation;
    };
    const Case cases[] = {
        {&lbl::bank_BE_8E8A, 0x18, kNone}, {&lbl::bank_BE_8E91, 0x17, kNone}, {&lbl::CODE_BE8FA5, 0, 1},
        {&lbl::CODE_BE8DEF, 0x33, 0x5E},   {&lbl::CODE_BE88FA, 0x2B, 0x60},
    };
    for (uint16_t h : {0, 2}) {
        hero(h);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.routine->name << " hero " << h);
            Outcome o = call(*c.routine);
            EXPECT_EQ(slot(o, wram::SpriteState), c.state);
            expect_animation(o, h, c.animation);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

TEST_F(HeroCallbackTest, BackToStandingAndStateTwoWhenHeld) {
    stub(lbl::CODE_BE9C96, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->wram[wram::SpriteState + kSlot] = 0x00;  // as the fall-back leaves it
        cpu->x = 0x5555;                              // X is reloaded after the call
    });
    for (uint16_t control : {0x0000, 0x7FFF, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(control);
        slot_word(wram::SpriteControl, control);
        Outcome o = call(lbl::CODE_BE8CAA);
        EXPECT_EQ(call_names(o), Names{"CODE_BE9C96"});
        EXPECT_EQ(slot(o, wram::SpriteState), control & 0x8000 ? 2 : 0);
    }
}

TEST_F(HeroCallbackTest, EffectGroupBesideTheHero) {
    std::vector<std::pair<uint16_t, uint16_t>> seen;  // kind and drift of each entry
    stub(lbl::CODE_B88669, StubReturn::kRts, [&seen](RecompCpu* cpu) { seen.emplace_back(cpu->a, cpu->y); });
    wram_word(wram::sprite_slots::YReference, 0x0200);
    slot_word(wram::SpriteXPos, 0x0100);
    slot_word(wram::SpriteYPos, 0x0150);
    for (uint16_t attributes : {0x0000, 0x4000}) {
        SCOPED_TRACE(attributes);
        seen.clear();
        slot_word(wram::SpriteAttributes, attributes);
        Outcome o = call(lbl::CODE_BE8CF4);
        const int dx = attributes ? -26 : 18;
        EXPECT_EQ(word(o, 0x4E), static_cast<uint16_t>((0x0100 + dx) * 4));
        EXPECT_EQ(word(o, 0x4C), static_cast<uint16_t>((0x0200 - 18 - 0x0150) * 4));
        using P = std::pair<uint16_t, uint16_t>;
        EXPECT_EQ(seen, attributes ? (std::vector<P>{{5, 0x80F0}, {3, 0x80F2}, {2, 0x80F4}})
                                   : (std::vector<P>{{5, 0x8010}, {3, 0x800E}, {2, 0x800C}}));
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kOldScript);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

// The song starts run the real CODE_B99036 against stand-ins of the sound
// driver's transfers and command submission.
class HeroSongCallbackTest : public HeroCallbackTest {
protected:
    void SetUp() override {
        HeroCallbackTest::SetUp();
        stub(lbl::CODE_8AB40F, StubReturn::kRtl);
        stub(lbl::CODE_8AB1C6, StubReturn::kRtl);
        stub(lbl::APU_SubmitCommand, StubReturn::kRtl);
        wram_word(wram::LoadedSongNumber, 0xFFFF);
        io_init(0x4200, 0x31);
    }
};

TEST_F(HeroSongCallbackTest, SongStartThenTheNmiBackOn) {
    struct Case {
        const KitLabel* routine;
        uint16_t state, song;  // song 0: none started
    };
    const Case cases[] = {
        {&lbl::CODE_BE8917, 0x0033, 0x12}, {&lbl::CODE_BE8917, 0x0055, 0},    {&lbl::CODE_BE8917, 0x0155, 0x12},
        {&lbl::bank_BE_8B73, 0x0033, 0x19}, {&lbl::bank_BE_8B73, 0x0055, 0x19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine->name << std::hex << " state " << c.state);
        slot_word(wram::SpriteState, c.state);
        Outcome o = call(*c.routine);
        if (c.song) {
            // Exactly one write of $81, after the song start's $01.
            EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4200, 0x01}, {0x4200, 0x81}}));
            EXPECT_EQ(word(o, wram::CurrentSongNumber), c.song);
            EXPECT_EQ(word(o, wram::LoadedSongNumber), c.song);
        } else {
            EXPECT_TRUE(o.io.empty());
            EXPECT_TRUE(o.calls.empty());
        }
        EXPECT_FALSE(o.cpu.flag_m);
        EXPECT_EQ(slot(o, wram::SpriteState), c.state);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kOldScript);  // the script goes on
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // One stop only, at the entry: no yield between the $01 and the $81.
    expect_every_yield_resumes(lbl::CODE_BE8917, [] {
        Entry e = script_call();
        return e;
    }());
}

TEST_F(HeroCallbackTest, PartnerReleaseSwapsTwoAndFour) {
    std::vector<uint16_t> x_at_reset;
    stub(lbl::CODE_BE9C96, StubReturn::kRtl, [&x_at_reset](RecompCpu* cpu) { x_at_reset.push_back(cpu->x); });
    struct Case {
        uint16_t hero_slot, flags, partner_state_2, partner_state_4, flags_after;
    };
    const Case cases[] = {
        {2, 0x2001, 0x33, 2, 0x0001}, {4, 0x2001, 2, 0x33, 0x0001}, {4, 0xFFFF, 2, 0x33, 0xDFFF},
        {4, 0x0001, 2, 0x33, 0x0001}, {4, 0x2000, 0x33, 0x33, 0x2000}, {2, 0xFFFE, 0x33, 0x33, 0xFFFE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.hero_slot << " " << c.flags);
        x_at_reset.clear();
        wram_word(wram::CurrentSpriteSlot, c.hero_slot);
        wram_word(wram::SpriteState + 2, 0x33);
        wram_word(wram::SpriteState + 4, 0x33);
        wram_word(wram::GameStateFlags, c.flags);
        Outcome o = call(lbl::CODE_BE8B0A, c.hero_slot);
        EXPECT_EQ(word(o, wram::SpriteState + 2), c.partner_state_2);
        EXPECT_EQ(word(o, wram::SpriteState + 4), c.partner_state_4);
        EXPECT_EQ(word(o, wram::GameStateFlags), c.flags_after);
        EXPECT_EQ(x_at_reset, std::vector<uint16_t>{c.hero_slot});  // the hero again
        EXPECT_EQ(o.cpu.s, 0x01FF);                                 // the reset's RTL returned
    }
}

TEST_F(HeroCallbackTest, FadePathOrLifePath) {
    stub(lbl::CODE_B6A856, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x0030; });
    struct Case {
        uint16_t scene, level_flags, state;
        bool fade;
    };
    const Case cases[] = {
        {0x0C, 0x0000, 0x33, true},  {0x0D, 0x0000, 0x33, true},  {0x0C, 0xFFDF, 0x33, true},
        {0x05, 0x0020, 0x33, true},  {0x05, 0xFFFF, 0x33, true},  {0x05, 0xFFDF, 0x33, false},
        {0x0E, 0x0000, 0x33, false}, {0x010C, 0x0000, 0x33, false}, {0x0C, 0x0020, 0x55, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.scene << " " << c.level_flags << " " << c.state);
        wram_word(wram::SceneMode, c.scene);
        wram_word(wram::LevelFlags, c.level_flags);
        wram_word(wram::InidispShadow, 0x000F);
        wram_word(wram::SpritePassFlags, 0x8000);
        slot_word(wram::SpriteCountdown, 0x0011);
        slot_word(wram::SpriteState, c.state);
        Outcome o = call(lbl::bank_BE_8B31);
        const bool gated = c.state == 0x55, life = !gated && !c.fade;
        EXPECT_EQ(slot(o, wram::SpriteState), gated ? 0x55 : c.fade ? 0x44 : 0x45);
        EXPECT_EQ(o.wram[wram::InidispShadow], 0x0F);
        EXPECT_EQ(o.wram[wram::BrightnessFadeControl], c.fade ? 0x82 : 0x00);
        EXPECT_EQ(slot(o, wram::SpriteCountdown), life ? 0x60 : 0x11);
        EXPECT_EQ(word(o, wram::SpritePassFlags), life ? 1 : 0x8000);
        EXPECT_EQ(call_names(o), life ? Names{"CODE_B6A856"} : Names{});
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), kOldScript);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(HeroCallbackTest, HoldUntilAHitEvent) {
    for (uint16_t h : {0, 2}) {
        hero(h);
        for (uint16_t event : {0x0000, 0x0001, 0x8000}) {
            SCOPED_TRACE(testing::Message() << std::hex << "hero " << h << " event " << event);
            slot_word(wram::SpriteXSpeed, 0x0480);
            slot_word(wram::SpriteEvent, event);
            // Reached by the address animation data gives, in any data bank
            // that mirrors low WRAM.
            Entry e = script_call();
            e.db = 0x80;
            Outcome o = run_translated(lbl::CODE_BE8C82, e);
            EXPECT_EQ(slot(o, wram::SpriteXSpeed), 0);
            EXPECT_EQ(slot(o, wram::SpriteEvent), 0);
            expect_animation(o, h, event ? 0x62 : kNone);
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

// Through the engine's call command (translated): a callback that leaves
// the script pointer alone lets the step go on with the next entry, one
// that starts an animation ends the calling script there.
TEST_F(HeroCallbackTest, TheCallCommandGoesOnOrEndsTheScript) {
    constexpr uint16_t kCommand = 0xC400;
    struct Case {
        const KitLabel* routine;
        uint16_t state, frame, script;
    };
    const Case cases[] = {
        {&lbl::bank_BE_8E91, 0x17, 0x99, kCommand + 7},  // state $17; the frame entry after the call
        {&lbl::CODE_BE88FA, 0x2B, 0x31, kNewScript},     // state $2B; animation $60 shows its first frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine->name);
        rom(0xBE0000 | kCommand, {0x81, static_cast<uint8_t>(c.routine->addr), static_cast<uint8_t>(c.routine->addr >> 8),
                                  0xBE, 0x02, 0x99, 0x00, 0x80});
        Entry e;  // from the command dispatcher: Y at the command byte
        e.jsl = true;
        e.db = 0xBE;
        e.y = kCommand;
        e.x = 2;
        Outcome o = run_translated(lbl::CODE_BE815F, e);
        EXPECT_EQ(slot(o, wram::SpriteState), c.state);
        EXPECT_EQ(slot(o, wram::SpriteFrame), c.frame);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), c.script);
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
    // The command's yield walk stops at the callback's entry, where the
    // interpreter resumes on the callback's listed bytes (LDA #$0017;
    // STA $1029,X; RTL) and the command goes on.
    rom(0xBE0000 | kCommand, {0x81, 0x91, 0x8E, 0xBE, 0x02, 0x99, 0x00, 0x80});
    rom_listing(lbl::bank_BE_8E91);
    Entry e;
    e.jsl = true;
    e.db = 0xBE;
    e.y = kCommand;
    e.x = 2;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_BE815F, e)) stops.push_back(p.block);
    EXPECT_NE(std::find(stops.begin(), stops.end(), lbl::bank_BE_8E91.addr), stops.end());
    expect_every_yield_resumes(lbl::CODE_BE815F, e);
}

} // namespace
