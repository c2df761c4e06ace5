// Fixture of the second half of the shared sprite state routines (bank $BF,
// generated from their listings): a sprite in an enemy slot, entered as the
// state-routine dispatcher enters a state (a tail jump with Y = the slot
// offset and A = X = 2 x state), the sign-extension pads that the move by
// the speeds reads, the ROM tables the routines jump through or read
// (cartridge data: each test places its own), and the recording stubs and
// the yield walks of the hero state fixture.
#pragma once

#include "hero_effect_state_fixture.h"
#include "wram/shared.h"

#include <cstdint>
#include <initializer_list>

namespace sprite_states_ii {

using hero_effect::Names;
using hero_effect::Seen;
using routine_test::word;
using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

inline constexpr uint16_t kSlot = 0x0A; // an enemy slot

class SpriteStatesIiTest : public hero_effect::HeroEffectStateTest {
protected:
    void SetUp() override {
        HeroEffectStateTest::SetUp();
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::SignExtendPads + 0, 0x0000);
        wram_word(wram::SignExtendPads + 2, 0xFF00);
        wram_word(wram::SignExtendPads + 4, 0x0000);
        wram_word(wram::SignExtendPads + 6, 0x0000);
        // The quarter-turn sine lookup (not written yet): the entry at
        // $BC:BCF0 + 2 x ((A + $40) AND $FF), X = twice the index, carry clear.
        stub(lbl::CODE_BCBCE2, StubReturn::kRts, [](RecompCpu* cpu) {
            const uint16_t index = static_cast<uint16_t>((cpu->a + 0x40) & 0xFF);
            kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0xBCBCF0 + 2u * index)));
            cpu->x = static_cast<uint16_t>(2 * index);
            cpu->flag_c = 0;
        });
    }

    // As Player_CallStateRoutine enters a state: its JMP (abs,X) under the
    // caller's JSR, Y = slot offset, A = X = 2 x state, the caller's bank.
    static Entry state_entry() {
        Entry e;
        e.tail_jump = true;
        e.y = kSlot;
        e.a = e.x = 0x0034;
        e.db = 0x80;
        return e;
    }
    // A shared step entered by JSR with X = the slot offset.
    static Entry step_entry() {
        Entry e;
        e.x = kSlot;
        e.y = 0x0F0F;
        e.a = 0x0F0F;
        return e;
    }

    void slot_word(uint16_t w, uint16_t v) { wram_word(w + kSlot, v); }
    static uint16_t slot(const Outcome& o, uint16_t w) { return word(o, w + kSlot); }
    void table(uint32_t addr24, std::initializer_list<uint16_t> words) {
        for (uint16_t w : words) {
            rom_word(addr24, w);
            addr24 += 2;
        }
    }
    Names seen_names() const {
        Names n;
        for (const Seen& s : seen_) n.push_back(s.name);
        return n;
    }
    // A recording stub that also keeps the return address (and the bank
    // byte above it) on the stack at its entry.
    void callee(const KitLabel& label, StubReturn ret, routine_test::StubBehaviour behaviour = nullptr) {
        HeroEffectStateTest::callee(label, ret, [this, behaviour](RecompCpu* cpu) {
            const uint16_t s = static_cast<uint16_t>(cpu->s);
            pushed_.resize(seen_.size());
            pushed_.back() = Pushed{static_cast<uint16_t>(cpu->wram[s + 1] | cpu->wram[s + 2] << 8), cpu->wram[s + 3]};
            if (behaviour) behaviour(cpu);
        });
    }
    uint16_t pushed(size_t call) const { return pushed_.at(call).ret; }
    uint8_t pushed_bank(size_t call) const { return pushed_.at(call).bank; }

private:
    struct Pushed {
        uint16_t ret;
        uint8_t bank;
    };
    std::vector<Pushed> pushed_;
};

} // namespace sprite_states_ii
