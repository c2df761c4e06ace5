// The enemy hit-event test and the contact tests with their far entries:
// CODE_BFC6CD/CODE_BFC6C9, CODE_BFC6F2/CODE_BFC6EE, CODE_BFC70F/CODE_BFC703,
// CODE_BFC707, CODE_BFC713, CODE_BFC76A/CODE_BFC766, CODE_BFC75A and the
// contact handler CODE_BFC745/CODE_BFC756. The hitbox builders, the overlap
// search, the hit sound and the spawn answer as stubs.
#include "routine_harness.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_tables.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

constexpr uint16_t kEnemy = 0x0010; // the current sprite's slot

// The stubs capture the fixture and read touched, difference and spawn_fails when they are called,
// so a test steers the next run by setting these members first. Hero words are seeded apart from
// them, through hero(), and must be in place before the run because the contact rules read them
// after the overlap search.
class EnemyContactHelpersTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFC6C9, lbl::CODE_BFC6CD, lbl::CODE_BFC6EE, lbl::CODE_BFC6F2, lbl::CODE_BFC703,
                      lbl::CODE_BFC707, lbl::CODE_BFC70F, lbl::CODE_BFC713, lbl::CODE_BFC745, lbl::CODE_BFC756,
                      lbl::CODE_BFC75A, lbl::CODE_BFC766, lbl::CODE_BFC76A});
        // Leaves marker values in A and Y. Finding $0777 in A after a hit shows that nothing later
        // in the routine reloads it.
        stub(lbl::CODE_BFFA85, StubReturn::kRtl, [](RecompCpu* cpu) {
            cpu->a = 0x0777;
            cpu->y = 0x0666;
        });
        stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl, [](RecompCpu* cpu) { set(cpu, wram::hitbox::Owner, kEnemy); });
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl, [](RecompCpu* cpu) { set(cpu, wram::hitbox::Owner, kEnemy); });
        // The overlap search: the touched slot (0 = none) and the hero's
        // bottom edge `top - difference` below the sprite's top edge.
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            set(cpu, wram::hitbox::ClassMask, cpu->a);
            set(cpu, wram::hitbox::HighY, 0x0100);
            set(cpu, wram::hitbox::CandLowY, static_cast<uint16_t>(0x0100 - difference));
            set(cpu, wram::hitbox::OtherSpriteSlot, touched);
            cpu->flag_c = touched != 0 ? 1 : 0;
        });
        // Success returns carry clear, yet the tests expect carry set for a contact whether or not
        // the spawn worked. The contact handler must therefore set its own result and not pass on
        // the spawn's carry.
        stub(lbl::CODE_B5802F, StubReturn::kRtl, [this](RecompCpu* cpu) {
            if (spawn_fails) {
                cpu->a = 0;
                cpu->flag_c = 1;
            } else {
                cpu->a = 0x0030;
                cpu->flag_c = 0;
            }
        });
        wram_word(wram::CurrentSpriteSlot, kEnemy);
        // X and Y start with marker values. The tests expect the slot from CurrentSpriteSlot, so a
        // routine that trusted the caller's X would work on $5A5A.
        entry.x = 0x5A5A;
        entry.y = 0xA5A5;
    }
    static void set(RecompCpu* cpu, uint16_t a, uint16_t v) {
        cpu->wram[a] = static_cast<uint8_t>(v);
        cpu->wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
    // The hero in slot `slot`: flag word, animation and collision flags.
    void hero(uint16_t slot, uint16_t flags, uint16_t anim, uint16_t ground) {
        // The hero tables hold one word per hero from slot 2 on, hence the - 2: slot 2 uses offset
        // 0 and slot 4 offset 2. The sprite tables are indexed by the slot itself. Slot 0 would
        // write below the hero tables, so pass only 2 or 4.
        wram_word(wram::HeroFlags + slot - 2, flags);
        wram_word(wram::HeroAnimation + slot - 2, anim);
        wram_word(wram::SpriteCollisionFlags + slot, ground);
        wram_word(wram::SpriteEvent + slot, 0x0040); // a pending event, replaced on contact
    }
    Entry entry;
    uint16_t touched = 0;
    // Lies above the margin of 10, so by default a touch is not taken as coming from above.
    uint16_t difference = 20;
    bool spawn_fails = false;
};

TEST_F(EnemyContactHelpersTest, HitEventTestReportsOnlyOneAndTwenty) {
    struct Case {
        uint16_t event;
        bool hit;
    };
    // The whole word has to match: $8001 is no hit although its low byte is 1, and $0004 is none
    // either.
    for (const Case& c : {Case{0x0000, false}, Case{0x0001, true}, Case{0x0020, true}, Case{0x0004, false},
                          Case{0x8001, false}, Case{0x8008, false}}) {
        SCOPED_TRACE(testing::Message() << "event " << c.event);
        wram_word(wram::SpriteEvent + kEnemy, c.event);
        for (bool far : {false, true}) {
            Entry e = entry;
            e.jsl = far;
            Outcome o = run_differential(far ? lbl::CODE_BFC6C9 : lbl::CODE_BFC6CD, e);
            EXPECT_EQ(word(o, wram::SpriteEvent + kEnemy), 0);
            EXPECT_EQ(o.cpu.flag_c, c.hit ? 1 : 0);
            // The hit sound is the only call expected, and it is made on a hit alone.
            EXPECT_EQ(o.calls.size(), c.hit ? 1u : 0u);
            if (!c.hit) {
                EXPECT_EQ(o.cpu.a, c.event); // the discarded value
                EXPECT_EQ(o.cpu.x, kEnemy);
            } else {
                EXPECT_EQ(o.cpu.a, 0x0777);
            }
        }
        expect_every_yield_resumes(lbl::CODE_BFC6CD, entry);
    }
}

// The guarded test through CODE_BFC70F, CODE_BFC703 (far) and CODE_BFC707
// (box from record A): the tail transfers CODE_BFC70F -> CODE_BFC713 ->
// CODE_BFC745 / CODE_BFC75A end in the caller's frame.
TEST_F(EnemyContactHelpersTest, GuardedContactTable) {
    struct Case {
        const char* name;
        uint16_t slot, flags, anim, ground, difference;
        bool contact;
    };
    // Flag bit 7 and animation $17 rule out contact even on the ground with a difference of 20.
    // Animation $16 needs a difference of at least 10 even on the ground: 9 fails, 10 passes.
    // Otherwise both ground bits ($0101) give contact at any difference, even 0, while one bit or
    // none falls back on the margin, as the $0001 row with 9 and the $0100 row with 10 show.
    const Case cases[] = {
        {"no overlap", 0, 0, 0x01, 0x0101, 20, false},
        {"flag bit 7 on the ground", 2, 0x0080, 0x01, 0x0101, 20, false},
        {"animation $17 on the ground", 4, 0, 0x17, 0x0101, 20, false},
        {"animation $16, from above", 2, 0, 0x16, 0x0101, 9, false},
        {"animation $16, from the side", 4, 0, 0x16, 0x0101, 10, true},
        {"on the ground, edges equal", 4, 0x0004, 0x03, 0x0101, 0, true},
        {"ground this frame only, 9", 2, 0, 0x03, 0x0001, 9, false},
        {"ground before only, 10", 2, 0, 0x03, 0x0100, 10, true},
        {"airborne, edges equal", 4, 0, 0x03, 0x0000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        touched = c.slot;
        difference = c.difference;
        // Both heroes get the same words, so a mix-up between them shows in which event word is
        // replaced, not in the carry.
        hero(2, c.flags, c.anim, c.ground);
        hero(4, c.flags, c.anim, c.ground);
        for (const KitLabel* lp : {&lbl::CODE_BFC70F, &lbl::CODE_BFC703, &lbl::CODE_BFC707}) {
            const KitLabel& label = *lp;
            Entry e = entry;
            // CODE_BFC70F is the one near entry of the three; the others return long and must be
            // entered by a JSL.
            e.jsl = lp != &lbl::CODE_BFC70F;
            e.a = 0x0011;
            Outcome o = run_differential(label, e);
            EXPECT_EQ(o.cpu.flag_c, c.contact ? 1 : 0);
            EXPECT_EQ(word(o, wram::hitbox::OtherSpriteSlot), c.slot);
            // The search is asked for class 1 although the routine was entered with $0011 in A.
            // The entry value goes to the box builder, the first call, and A is loaded anew before
            // the search.
            EXPECT_EQ(word(o, wram::hitbox::ClassMask), 1);
            if (c.slot != 0) {
                EXPECT_EQ(word(o, wram::SpriteEvent + c.slot), c.contact ? 1 : 0x0040);
            }
            // The last call tells the outcomes apart: a refused contact stops after the overlap
            // search, an accepted one goes on to the spawn.
            EXPECT_EQ(call_names(o).back(), c.contact ? "CODE_B5802F" : "CODE_BBA574");
            EXPECT_EQ(call_names(o).front(), lp == &lbl::CODE_BFC707 ? "CODE_BBA4C8" : "Sprite_ComputeHitbox");
            EXPECT_EQ(o.calls.front().a, 0x0011);
            if (c.contact) {
                // Y carries the address of the effect's initialisation script into the spawn.
                EXPECT_EQ(o.calls.back().y, 0x884B);
            }
        }
        expect_every_yield_resumes(lbl::CODE_BFC70F, entry);
        expect_every_yield_resumes(lbl::CODE_BFC713, entry);
    }
}

TEST_F(EnemyContactHelpersTest, PlainContactTestsAndTheFailedSpawn) {
    struct Case {
        const char* name;
        uint16_t slot, anim, difference;
        bool spawn_fails;
        bool plain, from_above_rule; // results of CODE_BFC6F2 and CODE_BFC76A
    };
    // CODE_BFC6F2 takes each overlap as contact. CODE_BFC76A adds the margin for animation $17
    // alone: 9 is refused, 10 accepted. Animation $16 passes here at difference 0, unlike in the
    // guarded test. A failed spawn does not cancel the contact.
    const Case cases[] = {
        {"no overlap", 0, 0x01, 20, false, false, false},
        {"touch", 2, 0x01, 0, false, true, true},
        {"touch, no free slot", 4, 0x01, 0, true, true, true},
        {"animation $16", 2, 0x16, 0, false, true, true},
        {"animation $17 from above", 4, 0x17, 9, false, true, false},
        {"animation $17 difference 10", 4, 0x17, 10, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        touched = c.slot;
        difference = c.difference;
        spawn_fails = c.spawn_fails;
        hero(2, 0x0080, c.anim, 0x0000); // flag bit 7 and the ground bits play no part here
        hero(4, 0x0080, c.anim, 0x0000);
        for (const KitLabel* lp : {&lbl::CODE_BFC6F2, &lbl::CODE_BFC6EE, &lbl::CODE_BFC76A, &lbl::CODE_BFC766}) {
            const KitLabel& label = *lp;
            const bool contact = lp == &lbl::CODE_BFC6F2 || lp == &lbl::CODE_BFC6EE ? c.plain : c.from_above_rule;
            Entry e = entry;
            e.jsl = lp == &lbl::CODE_BFC6EE || lp == &lbl::CODE_BFC766;
            // The rows without contact must still return carry clear, so the caller's carry cannot
            // pass for a result.
            e.flags = 0x01; // carry set on entry
            Outcome o = run_differential(label, e);
            EXPECT_EQ(o.cpu.flag_c, contact ? 1 : 0);
            if (c.slot != 0) {
                EXPECT_EQ(word(o, wram::SpriteEvent + c.slot), contact ? 1 : 0x0040);
            }
            EXPECT_EQ(call_names(o).back(), contact ? "CODE_B5802F" : "CODE_BBA574");
            if (contact && c.spawn_fails) {
                // The spawn's 0 in A reaches the caller, while carry still reports the contact.
                EXPECT_EQ(o.cpu.a, 0);
            }
        }
        expect_every_yield_resumes(lbl::CODE_BFC76A, entry);
        expect_every_yield_resumes(lbl::CODE_BFC6F2, entry);
    }
}

TEST_F(EnemyContactHelpersTest, FromAboveMarginAndTheHandler) {
    touched = 4;
    hero(4, 0, 0x01, 0);
    // CODE_BFC75A is entered past the overlap search, so the test writes the three hitbox words
    // itself. A difference of 9 puts CandLowY at $02F7 and is refused; 10 gives $02F6 and is
    // accepted. $0200 has a low byte of 0, so it passes only if the full word is compared.
    for (uint16_t d : {uint16_t{10}, uint16_t{9}, uint16_t{0}, uint16_t{0x0200}}) {
        SCOPED_TRACE(testing::Message() << "difference " << d);
        wram_word(wram::hitbox::HighY, 0x0300);
        wram_word(wram::hitbox::CandLowY, static_cast<uint16_t>(0x0300 - d));
        wram_word(wram::hitbox::OtherSpriteSlot, 4);
        Outcome o = run_differential(lbl::CODE_BFC75A, entry);
        EXPECT_EQ(o.cpu.flag_c, d >= 10 ? 1 : 0);
        EXPECT_EQ(word(o, wram::SpriteEvent + 4), d >= 10 ? 1 : 0x0040);
        expect_every_yield_resumes(lbl::CODE_BFC75A, entry);
    }
    wram_word(wram::hitbox::OtherSpriteSlot, 2);
    hero(2, 0, 0x01, 0);
    // With the spawn failing, the handler must still mark the hero and return carry set, from the
    // near and the far entry alike.
    spawn_fails = true;
    for (bool far : {false, true}) {
        Entry e = entry;
        e.jsl = far;
        Outcome o = run_differential(far ? lbl::CODE_BFC756 : lbl::CODE_BFC745, e);
        EXPECT_EQ(o.cpu.flag_c, 1);
        EXPECT_EQ(word(o, wram::SpriteEvent + 2), 1);
        // Slot 4 was seeded with a pending event above and must keep it, since only the touched
        // slot 2 may be marked.
        EXPECT_EQ(word(o, wram::SpriteEvent + 4), 0x0040);
        ASSERT_EQ(o.calls.size(), 1u);
        EXPECT_EQ(o.calls[0].y, 0x884B);
    }
}

} // namespace
