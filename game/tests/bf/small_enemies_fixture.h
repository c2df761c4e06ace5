// Fixture of the small enemies and effects of bank $BF (written by their
// effect): a sprite in a main slot, entered as the type dispatch enters a
// main (its JMP (abs,X) under the sprite pass's JSL) or as a main's table
// jump enters a state routine (Y = the slot, X = twice the state); the
// state tables and other cartridge data each test places itself; the
// recording stubs and the yield-policy walk of the effect-form fixture;
// stand-ins for the contact search that the contact tests run on.
#pragma once

#include "hero_effect_state_fixture.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"

#include <cstdint>
#include <initializer_list>

namespace small_enemies {

using hero_effect::Names;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using routine_test::word;

inline constexpr uint16_t kSlot = 0x0C; // a main slot
inline constexpr uint16_t kHero = 0x02; // the first hero's slot

class SmallEnemiesTest : public hero_effect::HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SignExtendPads + 0, 0x0000);
        wram_word(wram::SignExtendPads + 2, 0xFF00);
        wram_word(wram::SignExtendPads + 4, 0x0000);
        wram_word(wram::SignExtendPads + 6, 0x0000);
    }

    // As the type dispatch enters a main: A = X = 4 x type, under the JSL.
    static Entry main_entry(uint16_t type) {
        Entry e;
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        e.y = 0x0F0F;
        e.db = 0x80;
        return e;
    }
    // As a main's table jump enters a state routine.
    static Entry state_entry(uint16_t state) {
        Entry e = main_entry(0);
        e.a = e.x = static_cast<uint16_t>(2 * state);
        e.y = kSlot;
        return e;
    }
    // A main continued in the next frame from the previous run.
    static Entry next_frame(const Outcome& previous, uint16_t type) {
        Entry e = routine_test::continuing(previous);
        e.jsl = true;
        e.tail_jump = true;
        e.a = e.x = static_cast<uint16_t>(4 * type);
        return e;
    }

    Names seen_names() const {
        Names n;
        for (const hero_effect::Seen& s : seen_) n.push_back(s.name);
        return n;
    }
    void slot_word(uint16_t w, uint16_t v) { wram_word(w + kSlot, v); }
    static uint16_t slot(const Outcome& o, uint16_t w) { return word(o, w + kSlot); }
    static void set_slot(Outcome& o, uint16_t w, uint16_t v) {
        o.wram[w + kSlot] = static_cast<uint8_t>(v);
        o.wram[w + kSlot + 1] = static_cast<uint8_t>(v >> 8);
    }
    void table(uint32_t addr24, std::initializer_list<uint16_t> words) {
        for (uint16_t w : words) {
            rom_word(addr24, w);
            addr24 += 2;
        }
    }
    // A table word naming no routine: bytes the interpreter runs (LDA
    // #$BEEF; STA $1F00; RTL), found by the mark they leave.
    void unknown_target(uint32_t table24) {
        rom(0xBFFD80, {0xA9, 0xEF, 0xBE, 0x8D, 0x00, 0x1F, 0x6B});
        rom_word(table24, 0xFD80);
    }
    static bool ran_unknown_target(const Outcome& o) { return word(o, 0x1F00) == 0xBEEF; }

    // The box stand-ins of the contact tests: the sprite's own box upper
    // edge $A8, and the overlap search with the active hero found (hero in
    // slot 2, lower edge $B4) or not.
    void contact_search(bool found, uint16_t sprite_top, uint16_t hero_bottom) {
        callee(lbl::Sprite_ComputeHitbox, StubReturn::kRtl, [sprite_top](RecompCpu* cpu) {
            kit_wr16(cpu, wram::hitbox::HighY, sprite_top);
            kit_ldx16(cpu, static_cast<uint16_t>(cpu->wram[0x82] | cpu->wram[0x83] << 8));
        });
        callee(lbl::CODE_BBA574, StubReturn::kRtl, [found, hero_bottom](RecompCpu* cpu) {
            cpu->flag_c = found ? 1 : 0;
            if (!found) return;
            kit_wr16(cpu, wram::hitbox::OtherSpriteSlot, kHero);
            kit_wr16(cpu, wram::hitbox::CandLowY, hero_bottom);
        });
    }
};

} // namespace small_enemies
