// Sparkle burst of an item display (JSR): X = CurrentSpriteSlot; while DisplaySparkles is non-
// zero it goes down by one, and in even frames (FrameCounter bit 0 clear) a sparkle of the init
// script $B5:8C5F is spawned (CODE_B5801C; carry set: none) whose rate becomes $0300 and whose x
// and then y get a random 4 to 11 each (CODE_BFFA4D twice, x first: (word AND 7) - $FFFC). DB is
// left as the spawn leaves it. RTS.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D922) fixes their
// length.
//
// precision: effect
//
//   $B6:D8D9  A6 82        LDX $82
//   $B6:D8DB  BD ED 0D     LDA $0DED,X
//   $B6:D8DE  F0 41        BEQ $D921
//   $B6:D8E0  DE ED 0D     DEC $0DED,X
//   $B6:D8E3  A5 28        LDA $28
//   $B6:D8E5  29 01 00     AND #$0001
//   $B6:D8E8  D0 37        BNE $D921
//   $B6:D8EA  A0 5F 8C     LDY #$8C5F
//   $B6:D8ED  22 1C 80 B5  JSL $B5:801C
//   $B6:D8F1  B0 2E        BCS $D921
//   $B6:D8F3  A4 86        LDY $86
//   $B6:D8F5  A9 00 03     LDA #$0300
//   $B6:D8F8  99 39 11     STA $1139,Y
//   $B6:D8FB  A6 82        LDX $82
//   $B6:D8FD  22 4D FA BF  JSL $BF:FA4D
//   $B6:D901  29 07 00     AND #$0007
//   $B6:D904  38           SEC
//   $B6:D905  E9 FC FF     SBC #$FFFC
//   $B6:D908  18           CLC
//   $B6:D909  79 19 0B     ADC $0B19,Y
//   $B6:D90C  99 19 0B     STA $0B19,Y
//   $B6:D90F  22 4D FA BF  JSL $BF:FA4D
//   $B6:D913  29 07 00     AND #$0007
//   $B6:D916  38           SEC
//   $B6:D917  E9 FC FF     SBC #$FFFC
//   $B6:D91A  18           CLC
//   $B6:D91B  79 C1 0B     ADC $0BC1,Y
//   $B6:D91E  99 C1 0B     STA $0BC1,Y
//   $B6:D921  60           RTS
#include "recomp_labels.h"
#include "item_display_steps.h"
#include "wram/animation.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D8D9_ns {

using namespace item_display;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    lda_x(cpu, e, DisplaySparkles);
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    dec_x(cpu, e, DisplaySparkles);
    lda_dp(cpu, e, wram::FrameCounter);
    and_imm(cpu, e, 0x0001);
    if (branch(cpu, e, !cpu->flag_z)) MG_RTS();
    ldy_imm(cpu, e, 0x8C5F);
    MG_JSL(lbl::CODE_B5801C);
    if (branch(cpu, e, cpu->flag_c)) MG_RTS();
    ldy_dp(cpu, e, wram::SpawnedSpriteSlot);
    lda_imm(cpu, e, 0x0300);
    sta_y(cpu, e, wram::AnimRate);
    ldx_dp(cpu, e, wram::CurrentSpriteSlot);
    MG_JSL(lbl::CODE_BFFA4D);
    add_offset_y(cpu, e, wram::SpriteXPos);
    MG_JSL(lbl::CODE_BFFA4D);
    add_offset_y(cpu, e, wram::SpriteYPos);
    MG_RTS();
}

} // namespace CODE_B6D8D9_ns

int CODE_B6D8D9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D8D9_M0X0", 0xB6D8D9, CODE_B6D8D9_ns::body); }
