// Hero scripts through the animation engine's call command with real
// callbacks: the short callbacks' listings give, interpreted, what their
// generated bodies give translated, on every path; and a scenario of three ticks of Anim_Advance on
// a hero script whose call command names first the mount-only switch
// CODE_BEBC97 (the hero's script goes on in the same step) and then the
// hero switch bank_BE_ACE5 (the step ends), each tick also walked through
// every yield point, the interpreter resuming inside the callbacks.
#include "anim_callbacks_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <vector>

namespace {

using anim_callback_test::kMount;
using anim_test::kSlot;
using routine_test::Entry;
using routine_test::Outcome;

constexpr uint16_t kHeroScript = 0xC600;
constexpr uint16_t kOutOfView = 0x1F30; // the window-test stub's answer

// The short callbacks run on every path below (the mount, hero, state,
// speed, spawn, sound and flag callbacks of the hero and sprite scripts).
const KitLabel* const kCallbacks[] = {
    &lbl::bank_BE_ACE5,
    &lbl::CODE_BEB4EC,
    &lbl::CODE_BEBB5F,
    &lbl::CODE_BEBC97,
    &lbl::CODE_BECE49,
    &lbl::CODE_BEBAF9,
    &lbl::bank_BE_BB00,
    &lbl::bank_BE_BB07,
    &lbl::bank_BE_AEE1,
    &lbl::bank_BE_AEE8,
    &lbl::bank_BE_B719,
    &lbl::bank_BE_BEF8,
    &lbl::bank_BE_BEF9,
    &lbl::bank_BE_C198,
    &lbl::CODE_BEBBF8,
    &lbl::bank_BE_C199,
    &lbl::CODE_BED049,
    &lbl::CODE_BEB978,
    &lbl::CODE_BEBBDB,
    &lbl::CODE_BECD9B,
    &lbl::CODE_BECFE3,
    &lbl::CODE_BED165,
    &lbl::CODE_BEAE9D,
    &lbl::bank_BE_D050,
    &lbl::bank_BE_CEB4,
    &lbl::CODE_BEB95F,
    &lbl::CODE_BEC346,
    &lbl::CODE_BEC85D,
    &lbl::bank_BE_AEEF,
    &lbl::CODE_BEB480,
    &lbl::CODE_BEB911,
    &lbl::CODE_BECFC5,
    &lbl::CODE_BECEA7,
    &lbl::CODE_BECE2C,
    &lbl::CODE_BEBC61,
    &lbl::CODE_BECD72,
    &lbl::CODE_BED1BC,
    &lbl::CODE_BEB6F8,
    &lbl::bank_BE_BC10,
    &lbl::CODE_BEBEE7,
    &lbl::bank_BE_B233,
    &lbl::bank_BE_B23C,
    &lbl::CODE_BEBA14,
    &lbl::CODE_BEC183,
    &lbl::bank_BE_BEEB,
    &lbl::CODE_BEB224,
    &lbl::bank_BE_BE1E,
    &lbl::bank_BE_AC78,
};

class AnimCallbackScriptsTest : public anim_callback_test::AnimCallbackTest {
protected:
    void SetUp() override {
        AnimCallbackTest::SetUp();
        for (const KitLabel* c : kCallbacks) rom_listing(*c);
        rom_listing(lbl::CODE_BE96FE);                     // the shake start, run for real on both sides
        for (const KitLabel* spawn : {&lbl::CODE_B5801C, &lbl::CODE_B5804C, &lbl::CODE_B5802F, &lbl::CODE_B6BB0C})
            stub(*spawn, routine_test::StubReturn::kRtl);     // the spawn entries
        for (const KitLabel* sound : {&lbl::Sound_QueueSFX_Far, &lbl::Sound_QueueSFX_Alt2_Far})
            stub(*sound, routine_test::StubReturn::kRtl);
        // The window test: carry (out of view) from bit 0 of a fixture word.
        stub(lbl::CODE_BDF7D0, routine_test::StubReturn::kRtl,
             [](RecompCpu* cpu) { cpu->flag_c = cpu->wram[kOutOfView] & 1; });
        for (uint16_t n : {0x0109, 0x0115, 0x0117, 0x0119}) rom_word(0xBE8572 + 2u * n, anim_test::kScript2); // sprite animations
        hero(2); // the second hero, in the animated slot
        mount(0x0C);
        wram_word(wram::AnimNumber + kMount, 0xFFFF);
    }
};

TEST_F(AnimCallbackScriptsTest, ListingsMatchTheGeneratedBodiesOnEveryPath) {
    // Every path of the conditional ones: the control word's bit 15, a
    // target speed or none, against or with the facing, slow or fast.
    slot_word(wram::SpriteYSpeed, 0x1234);
    wram_word(wram::SpritePassFlags, 0x0003);
    wram_word(wram::HeroAction + 2, 0x0009);
    for (const KitLabel* c : kCallbacks) {
        for (int k = 0; k < 16; ++k) {
            SCOPED_TRACE(testing::Message() << c->name << " case " << k);
            slot_word(wram::SpriteControl, k & 1 ? 0x8000 : 0x7FFF);
            slot_word(wram::SpriteXTargetSpeed, k & 2 ? 0xFF00 : 0x0000);
            slot_word(wram::SpriteAttributes, k & 4 ? 0x4000 : 0x0000);
            slot_word(wram::SpriteXSpeed, k & 8 ? 0xFFE0 : 0x0030);
            wram_word(kOutOfView, static_cast<uint16_t>(k & 1));
            slot_word(0x1491, 0x0123); // a word of the type's routines
            slot_word(wram::SpriteState, k & 2 ? 0x0004 : 0x0104);
            slot_word(wram::SpriteCollisionFlags, k & 4 ? 0x0101 : 0x0100);
            wram_word(wram::HeroFlags + 2, 0x00FF);
            Outcome o = run_differential(*c, script_call());
            EXPECT_EQ(o.cpu.s, 0x01FF);
        }
    }
}

TEST_F(AnimCallbackScriptsTest, MountSwitchGoesOnAndHeroSwitchEndsTheStep) {
    rom(0xBE0000 | kHeroScript, {0x01, 0x61, 0x00,             // frame $61, 1 tick
                                 0x81, 0x97, 0xBC, 0xBE,       // call CODE_BEBC97
                                 0x01, 0x62, 0x00,             // frame $62
                                 0x81, 0xE5, 0xAC, 0xBE,       // call bank_BE_ACE5
                                 0x01, 0x63, 0x00, 0x80});     // frame $63, restart
    slot_word(wram::AnimScriptPointer, kHeroScript);
    slot_word(wram::AnimTimer, 0x0100);
    slot_word(wram::AnimRate, 0x0100);
    slot_word(wram::AnimNumber, 0x0070);
    slot_word(wram::SpriteFrame, 0x0011);
    const struct {
        uint16_t frame, pointer, hero_anim, mount_anim;
    } ticks[] = {
        {0x0061, kHeroScript + 3, 0x0070, 0xFFFF},        // a plain frame entry
        {0x0062, kHeroScript + 10, 0x0070, 0x00C3},       // mount switched, the script went on
        {0x0031, anim_test::kScript2 + 3, 0x00BF, 0x00C3}, // hero switched: its new script's frame
    };
    Entry e = far_call();
    std::vector<Outcome> runs;
    runs.reserve(3);
    for (const auto& t : ticks) {
        SCOPED_TRACE(runs.size() + 1);
        Entry entry = runs.empty() ? e : routine_test::continuing(runs.back());
        entry.jsl = true; // each tick a long call from the sprite's main routine
        runs.push_back(run_differential(lbl::Anim_Advance, entry));
        const Outcome& o = runs.back();
        EXPECT_EQ(slot(o, wram::SpriteFrame), t.frame);
        EXPECT_EQ(slot(o, wram::AnimScriptPointer), t.pointer);
        EXPECT_EQ(slot(o, wram::AnimNumber), t.hero_anim);
        EXPECT_EQ(at(o, wram::AnimNumber, kMount), t.mount_anim);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(lbl::Anim_Advance, entry);
    }
    EXPECT_EQ(word(runs.back(), wram::HeroAnimation + 2), 0x0057);
    // The walk of the second tick stops at the mount callback's entry.
    Entry second = routine_test::continuing(runs[0]);
    second.jsl = true;
    bool at_callback = false;
    for (const routine_test::YieldPoint& p : yield_points(lbl::Anim_Advance, second))
        at_callback = at_callback || p.block == lbl::CODE_BEBC97.addr;
    EXPECT_TRUE(at_callback);
}

} // namespace
