// Mid-air lift of a hero riding a sprite of type $0A (X = CurrentSpriteSlot,
// entered by the jump action's tail jump): bit 15 of $145D is set; unless the
// hero is already in state $2C, the state becomes $2C, $145D = $800C, the
// vertical speed $0EF1 = $0400, y rises by $18 (wrapping) and CODE_BE8092
// starts hero animation $43 relative to the ridden sprite's type.
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: none
// stated at: $BF:BA3A block
// stated at: $BF:BA4B block
// stated at: $BF:BA6A JSL CODE_BE8092
// stated at: $BF:BA6E block
//
// precision: reconstructed
//
//   $BF:BA3A  BD 5D 14     LDA $145D,X
//   $BF:BA3D  09 00 80     ORA #$8000
//   $BF:BA40  9D 5D 14     STA $145D,X
//   $BF:BA43  BD 29 10     LDA $1029,X
//   $BF:BA46  C9 2C 00     CMP #$002C
//   $BF:BA49  F0 23        BEQ $BA6E
//   $BF:BA4B  A9 2C 00     LDA #$002C
//   $BF:BA4E  9D 29 10     STA $1029,X
//   $BF:BA51  A9 0C 80     LDA #$800C
//   $BF:BA54  9D 5D 14     STA $145D,X
//   $BF:BA57  A9 00 04     LDA #$0400
//   $BF:BA5A  9D F1 0E     STA $0EF1,X
//   $BF:BA5D  BD C1 0B     LDA $0BC1,X
//   $BF:BA60  18           CLC
//   $BF:BA61  69 18 00     ADC #$0018
//   $BF:BA64  9D C1 0B     STA $0BC1,X
//   $BF:BA67  A9 43 00     LDA #$0043
//   $BF:BA6A  22 92 80 BE  JSL $BE:8092
//   $BF:BA6E  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBA3A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBA3A_M0X0", 0xBFBA3A);

    KIT_BLOCK(0xBFBA3A, kit_cycles(kW16, kW16, {0xBD, 0x09, 0x9D, 0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBA3A, 0x145D))); // $BF:BA3A  LDA $145D,X
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $BF:BA3D  ORA #$8000
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:BA40  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBA3A, 0x1029))); // $BF:BA43  LDA $1029,X
    kit_cmp16(cpu, 0x002C);                                              // $BF:BA46  CMP #$002C
    if (kit_branch(cpu, 0xBFBA3A, cpu->flag_z)) goto block_BA6E;         // $BF:BA49  BEQ $BA6E

    KIT_BLOCK(0xBFBA4B, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xBD, 0x18, 0x69, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x002C);                                    // $BF:BA4B  LDA #$002C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BA4E  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x800C);                                    // $BF:BA51  LDA #$800C
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:BA54  STA $145D,X
    kit_lda16<kNoFlags>(cpu, 0x0400);                                    // $BF:BA57  LDA #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:BA5A  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBA4B, 0x0BC1))); // $BF:BA5D  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BF:BA60  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x0018);                             // $BF:BA61  ADC #$0018
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:BA64  STA $0BC1,X
    kit_lda16(cpu, 0x0043);                                              // $BF:BA67  LDA #$0043
    KIT_JSL(lbl::CODE_BE8092, 0xBFBA6A);                                 // $BF:BA6A  JSL $BE:8092

block_BA6E:
    KIT_BLOCK(0xBFBA6E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFBA6E);                                                   // $BF:BA6E  RTS
}
