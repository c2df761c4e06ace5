// The steel keg's world for its tests: every routine of the keg's first
// share from its listing (with the placement routine CODE_BFCCDB, the
// family's and the heroes' animation starts CODE_BE8044 and
// Player_SetAnimation and the gravity step they use),
// the state table, and stubs for everything else: the later keg routines
// from $BF:D0DD on (hit tests, rolling and carrying steps, rider placement,
// spawns), the animation, physics, terrain, hitbox, window and sound
// services. The stubs answer as the fixture's members say at run time, so
// a test sets a member and runs.
#pragma once

#include "routine_harness.h"
#include "listing_check.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

#include <cstdint>
#include <string>
#include <vector>

namespace steel_keg {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;
using Names = std::vector<std::string>;

constexpr uint16_t kKeg = 0x0012;       // the keg's slot offset
constexpr uint16_t kLink = 0x1375;      // slot word: the carrier's slot offset
constexpr uint16_t kLinkX = 0x13E9;     // slot words: the offsets from it
constexpr uint16_t kLinkY = 0x145D;
constexpr uint16_t kWord1491 = 0x1491;  // slot word read by the later states
constexpr uint16_t kCountdown = 0x14C5; // slot word: the throw countdown
constexpr uint16_t kDisplay = 0x0B8D;   // slot word: display word of the drawing pass
constexpr uint16_t kArcX = 0x0F8D;      // the partner's vertical distance of its jump

// The state table as the fixture's cartridge holds it (the cartridge's own
// order is its data): the state values the event routines write select the
// routines that continue those states.
constexpr uint16_t kTable[10] = {0xCEB2, 0xCEC6, 0xCF53, 0xD09E, 0xD0DD,
                                 0xCEBF, 0xD10C, 0xD14E, 0xD11F, 0xD164};

class SteelKegTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::QVR1_NorSpr22_SteelKeg_Main, lbl::CODE_BFCEB2, lbl::CODE_BFCEBF, lbl::CODE_BFCEC6,
                      lbl::CODE_BFCEDD, lbl::CODE_BFCF08, lbl::CODE_BFCF0A, lbl::CODE_BFCF19, lbl::CODE_BFCF1D,
                      lbl::CODE_BFCF32, lbl::CODE_BFCF39, lbl::CODE_BFCF42, lbl::CODE_BFCF53, lbl::CODE_BFD044,
                      lbl::CODE_BFD04A, lbl::CODE_BFD06E, lbl::CODE_BFD08B, lbl::CODE_BFD08F, lbl::CODE_BFD09E,
                      lbl::CODE_BFC9CA, lbl::CODE_BFCA46, lbl::CODE_BFCD16, lbl::CODE_BFCD72, lbl::CODE_BFCCDB,
                      lbl::CODE_BFB12B, lbl::CODE_BE8044, lbl::Player_SetAnimation});
        for (int i = 0; i < 10; ++i) rom_word(0xBFCE9E + 2 * i, kTable[i]);
        // The nine bytes of CODE_BFCEDD that no description gives: NOPs stand
        // in for them on the interpreted side.
        rom(0xBFCEF2, {0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA});

        // The later keg routines.
        for (const KitLabel* l : {&lbl::CODE_BFD0DD, &lbl::CODE_BFD10C, &lbl::CODE_BFD11F, &lbl::CODE_BFD14E,
                                  &lbl::CODE_BFD164})
            stub(*l, StubReturn::kRtl);
        stub(lbl::CODE_BFD2B3, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_; });
        stub(lbl::CODE_BFD2B0, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_; });
        stub(lbl::CODE_BFD2AB, StubReturn::kRts, [this](RecompCpu* cpu) { cpu->flag_c = hit_; });
        stub(lbl::CODE_BFD30D, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = hit_;
            if (hit_) set(cpu, wram::SpriteEvent + hero_slot_, 0x0020);
            cpu->x = 0x3333;
        });
        stub(lbl::CODE_BFD1EA, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = bounce_;
            cpu->x = kKeg;
        });
        stub(lbl::CODE_BFD1C3, StubReturn::kRts, [this](RecompCpu* cpu) {
            cpu->flag_c = turn_;
            if (turn_) set(cpu, wram::SpriteAttributes + kKeg, get(cpu, wram::SpriteAttributes + kKeg) ^ 0x4000);
            cpu->x = kKeg;
        });
        stub(lbl::CODE_BFD221, StubReturn::kRts);
        // The rider placement as its description gives it (Y = the hero).
        stub(lbl::CODE_BFD195, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t h = cpu->y;
            const uint16_t ka = get(cpu, wram::SpriteAttributes + kKeg), ha = get(cpu, wram::SpriteAttributes + h);
            set(cpu, wram::SpriteAttributes + h, static_cast<uint16_t>(((ka ^ ha) & 0x4000) ^ ha));
            set(cpu, wram::SpriteYPos + h, static_cast<uint16_t>(get(cpu, wram::SpriteYPos + kKeg) + 0x10));
            for (uint16_t f : {wram::SpriteCollisionFlags, wram::SpriteXTargetSpeed, wram::SpriteXSpeed})
                set(cpu, f + h, get(cpu, f + kKeg));
            cpu->x = kKeg;
        });
        stub(lbl::CODE_BFD283, StubReturn::kRts);
        stub(lbl::CODE_BFD298, StubReturn::kRts);

        // Animation, physics and terrain.
        // The family's animation start runs for real (base + type - $22);
        // the engine's start answers.
        stub(lbl::Anim_Start, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x4444, cpu->y = 0x4545; });
        stub(lbl::Anim_Advance, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->x = 0x6666, cpu->db = 0xBE; });
        stub(lbl::CODE_BFB18C, StubReturn::kRtl);
        stub(lbl::Sprite_CycleCollisionFlags, StubReturn::kRts);
        stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
        stub(lbl::CODE_BFA575, StubReturn::kRts);
        stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl,
             [this](RecompCpu* cpu) { kit_lda16(cpu, surface_); });

        // Hitboxes and overlaps: the hero contact finds hero_slot_ when
        // contact_ is set and it is the active hero.
        stub(lbl::CODE_BBA4C8, StubReturn::kRtl);
        stub(lbl::CODE_BBA574, StubReturn::kRtl, [this](RecompCpu* cpu) {
            const uint16_t sel = get(cpu, wram::ActiveHeroSelector);
            const uint16_t active = sel == 1 || sel == 2 ? static_cast<uint16_t>(2 * sel) : 2;
            set(cpu, wram::hitbox::OtherSpriteSlot, contact_ ? hero_slot_ : 0);
            cpu->flag_c = contact_ && hero_slot_ == active;
        });

        // Windows, removal, spawns, sounds.
        stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
        stub(lbl::CODE_BDF435, StubReturn::kRtl);
        stub(lbl::CODE_BDF415, StubReturn::kRtl);
        stub(lbl::CODE_BDF7D0, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = outside_; });
        stub(lbl::Sprite_Despawn, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t k = get(cpu, wram::CurrentSpriteSlot);
            set(cpu, wram::SpriteType + k, 0);
        });
        stub(lbl::CODE_BCBC37, StubReturn::kRtl);
        stub(lbl::CODE_BE96FA, StubReturn::kRtl);
        stub(lbl::CODE_B58000, StubReturn::kRtl, [this](RecompCpu* cpu) { cpu->flag_c = spawn_fails_; });
        stub(lbl::Sound_QueueSFX, StubReturn::kRts);
        stub(lbl::CODE_BFFB2B, StubReturn::kRts);
        stub(lbl::Player_GetIndexOffset_Far, StubReturn::kRtl, [](RecompCpu* cpu) {
            const uint16_t sel = get(cpu, wram::ActiveHeroSelector);
            cpu->y = sel == 1 || sel == 2 ? static_cast<uint16_t>(2 * sel) : 2;
        });

        // The keg: a steel keg in slot $12, carried by the first hero.
        wram_word(wram::CurrentSpriteSlot, kKeg);
        wram_word(wram::ActiveHeroSelector, 1);
        wram_word(wram::SpriteType + kKeg, 0x22);
        wram_word(wram::SpriteXPos + kKeg, 0x0480);
        wram_word(wram::SpriteYPos + kKeg, 0x0120);
        wram_word(wram::SpriteXSpeed + kKeg, 0x0180);
        wram_word(wram::SpriteXTargetSpeed + kKeg, 0x0200);
        wram_word(wram::SpriteYSpeed + kKeg, 0xFF00);
        wram_word(wram::SpriteAttributes + kKeg, 0x3A10);
        wram_word(wram::SpriteCollisionFlags + kKeg, 0x0101);
        wram_word(wram::hitbox::CollisionClass + kKeg, 0x0071);
        wram_word(kLink + kKeg, 0x0002);
        wram_word(kLinkX + kKeg, 0x0010);
        wram_word(kLinkY + kKeg, 0x0008);
        wram_word(kCountdown + kKeg, 0x0005);
        wram_word(kWord1491 + kKeg, 0x1234);
        wram_word(kDisplay + kKeg, 0x00E0);
        wram_word(wram::HeroLinkedSlot, kKeg);
        // The heroes.
        wram_word(wram::SpriteXPos + 2, 0x0470);
        wram_word(wram::SpriteYPos + 2, 0x0118);
        wram_word(wram::SpriteAttributes + 2, 0x4200);
        wram_word(wram::SpriteCollisionFlags + 2, 0x0001);
        wram_word(wram::SpriteXPos + 4, 0x0400);
        wram_word(wram::SpriteYPos + 4, 0x0100);
    }

    // As the sprite pass enters a main routine: its JSL into the type
    // dispatcher, which jumps on with X = 4 x type.
    static Entry from_sprite_pass(uint16_t type = 0x22) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        e.y = 0x4321;
        e.db = 0x7E;
        return e;
    }
    // A state routine entered by a jump on the pass's JSL frame.
    static Entry state_entry() {
        Entry e = from_sprite_pass();
        e.x = e.a = 0x0004;
        e.y = kKeg;
        return e;
    }
    void state(uint16_t value) { wram_word(wram::SpriteState + kKeg, value); }
    // A run of the main routine with the keg in the given state.
    Outcome frame(uint16_t state_value, bool walk = true) {
        state(state_value);
        const Entry e = from_sprite_pass(type_);
        Outcome o = run_differential(lbl::QVR1_NorSpr22_SteelKeg_Main, e);
        EXPECT_EQ(o.cpu.s, 0x01FF); // the final RTL went back to the pass
        if (walk) expect_every_yield_resumes(lbl::QVR1_NorSpr22_SteelKeg_Main, e);
        return o;
    }
    void type(uint16_t t) {
        type_ = t;
        wram_word(wram::SpriteType + kKeg, t);
    }

    static uint16_t get(RecompCpu* cpu, uint16_t a) { return kit_rd16(cpu, 0x7E0000u + a); }
    static void set(RecompCpu* cpu, uint16_t a, uint16_t v) { kit_wr16(cpu, 0x7E0000u + a, v); }

    // What the stubs answer.
    bool hit_ = false;           // the hit tests (CODE_BFD2B3, CODE_BFD2B0, CODE_BFD2AB, CODE_BFD30D)
    bool bounce_ = false;        // CODE_BFD1EA
    bool turn_ = false;          // CODE_BFD1C3
    bool contact_ = false;       // CODE_BBA574 finds hero_slot_
    uint16_t hero_slot_ = 2;
    bool outside_ = false;       // CODE_BDF7D0
    bool spawn_fails_ = false;   // CODE_B58000
    uint16_t surface_ = 0x0100;  // Collision_GetSurfaceYAtPoint
    uint16_t type_ = 0x22;
};

// The A values the stubs of a label were called with, in order.
inline std::vector<uint16_t> a_of(const Outcome& o, const KitLabel& l) {
    std::vector<uint16_t> r;
    for (const auto& c : o.calls)
        if (c.target == l.addr) r.push_back(c.a);
    return r;
}

} // namespace steel_keg
