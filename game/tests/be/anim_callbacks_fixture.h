// Fixture of the animation-script callbacks that switch, set or hold an
// animation: the animation engine with every animation number from 12 on
// running script 2, a hero in the animated slot, its mount in slot $0A.
#pragma once

#include "animation_engine_fixture.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/sprite_tables.h"

#include <vector>

namespace anim_callback_test {

using routine_test::Entry;
using routine_test::Outcome;

inline constexpr uint16_t kMount = 0x0A;  // slot offset of the ridden sprite

class AnimCallbackTest : public anim_test::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        for (unsigned n = 12; n < 0x100; ++n) rom_word(0xBE8572 + 2 * n, anim_test::kScript2);
        hero(0);
        wram_word(wram::HeroAnimation, 0xFFFF);
        wram_word(wram::HeroAnimation + 2, 0xFFFF);
        wram_word(wram::AnimNumber + anim_test::kSlot, 0xFFFF);
    }
    void hero(uint16_t index) { wram_word(wram::HeroIndex, index); }
    void mount(uint16_t type, uint16_t slot = kMount) {
        wram_word(wram::HeroInputWords, slot);
        wram_word(wram::HeroInputWords + 2, slot);
        wram_word(wram::SpriteType + slot, type);
    }
    static uint16_t at(const Outcome& o, uint16_t base, uint16_t slot) { return word(o, base + slot); }
};

} // namespace anim_callback_test
