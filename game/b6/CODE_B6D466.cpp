// Item display frame setter (JSR; A = an item code, X = the sprite, its ItemCode = A): DB = $B6.
// Codes below $80: Y = 2 x (2 x A + ItemCode) (6 x the code), frame = the word at ItemDisplayTable
// ($B6:F0C8) + Y; codes $80 and up: frame = code + $18DF + the carry of the comparison (code
// + $18E0), Y = 6 (record 1). y = the record's offset ($B6:F0CC + Y) + the y of the sprite in
// CurrentSpriteSlot. The record's palette id ($B6:F0CA + Y): 0 or equal to ItemPalette returns;
// otherwise ItemPalette = the id and the palette change CODE_B6D1FA is entered by a jump,
// returning to the caller. No range check; DB is left at $B6.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D4A3) fixes their
// length.
//
// precision: effect
//
//   $B6:D466  4B           PHK
//   $B6:D467  AB           PLB
//   $B6:D468  C9 80 00     CMP #$0080
//   $B6:D46B  B0 0E        BCS $D47B
//   $B6:D46D  0A           ASL A
//   $B6:D46E  7D C5 14     ADC $14C5,X
//   $B6:D471  0A           ASL A
//   $B6:D472  A8           TAY
//   $B6:D473  B9 C8 F0     LDA $F0C8,Y
//   $B6:D476  9D 11 0D     STA $0D11,X
//   $B6:D479  80 09        BRA $D484
//   $B6:D47B  69 DF 18     ADC #$18DF
//   $B6:D47E  9D 11 0D     STA $0D11,X
//   $B6:D481  A0 06 00     LDY #$0006
//   $B6:D484  B9 CC F0     LDA $F0CC,Y
//   $B6:D487  5A           PHY
//   $B6:D488  A4 82        LDY $82
//   $B6:D48A  18           CLC
//   $B6:D48B  79 C1 0B     ADC $0BC1,Y
//   $B6:D48E  9D C1 0B     STA $0BC1,X
//   $B6:D491  7A           PLY
//   $B6:D492  B9 CA F0     LDA $F0CA,Y
//   $B6:D495  F0 0B        BEQ $D4A2
//   $B6:D497  DD 5D 14     CMP $145D,X
//   $B6:D49A  F0 06        BEQ $D4A2
//   $B6:D49C  9D 5D 14     STA $145D,X
//   $B6:D49F  4C FA D1     JMP $D1FA
//   $B6:D4A2  60           RTS
#include "recomp_labels.h"
#include "minigame_ii_steps.h"
#include "wram/minigame.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6D466_ns {

using namespace minigame_ii;
using namespace wram::minigame;

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    constexpr uint16_t kTable = 0xF0C8;  // ItemDisplayTable: frame, palette id, y offset
    phk_plb(cpu, e);
    cmp_imm(cpu, e, 0x0080);
    if (branch(cpu, e, cpu->flag_c)) goto high;
    asl_a(cpu, e);
    adc_x(cpu, e, ItemCode);
    asl_a(cpu, e);
    tay(cpu, e);
    lda_y(cpu, e, kTable);
    sta_x(cpu, e, wram::SpriteFrame);
    branch(cpu, e, true);
    goto position;
high:
    adc_imm(cpu, e, 0x18DF);  // + the comparison's carry: code + $18E0
    sta_x(cpu, e, wram::SpriteFrame);
    ldy_imm(cpu, e, 0x0006);
position:
    lda_y(cpu, e, kTable + 4);
    phy(cpu, e);
    ldy_dp(cpu, e, wram::CurrentSpriteSlot);
    clc(cpu, e);
    adc_y(cpu, e, wram::SpriteYPos);
    sta_x(cpu, e, wram::SpriteYPos);
    ply(cpu, e);
    lda_y(cpu, e, kTable + 2);
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    cmp_x(cpu, e, ItemPalette);
    if (branch(cpu, e, cpu->flag_z)) MG_RTS();
    sta_x(cpu, e, ItemPalette);
    MG_JMP(lbl::CODE_B6D1FA);
}

} // namespace CODE_B6D466_ns

int CODE_B6D466_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D466_M0X0", 0xB6D466, CODE_B6D466_ns::body); }
