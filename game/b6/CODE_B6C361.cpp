// Knock check of the oil fire: Y = the drum's slot from the link $1375,X. The drum's hit-event
// word $1595,Y holding $0020 knocks it: event, class $11A1,Y cleared, state 1, vertical speed
// $0600, display word $00F4; the fire frees its own slot (Sprite_Despawn) and returns the carry
// set. Any other value (0 included) is left as it is and the carry is clear.
//
// Bytes reconstructed from the routine's steps; they end 2 bytes before the next label ($B6:C395),
// which stay unlisted.
// extent: $B6:C361-$C394, up to the next label CODE_B6C395
// gap: $B6:C393-$C394 before the next label: bytes the steps' forms leave over, not known
// free bytes: $B6:C361-$C362 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:C361  A6 82        LDX $82
//   $B6:C363  BC 75 13     LDY $1375,X
//   $B6:C366  B9 95 15     LDA $1595,Y
//   $B6:C369  F0 05        BEQ $C370
//   $B6:C36B  C9 20 00     CMP #$0020
//   $B6:C36E  F0 02        BEQ $C372
//   $B6:C370  18           CLC
//   $B6:C371  60           RTS
//   $B6:C372  A9 00 00     LDA #$0000
//   $B6:C375  99 95 15     STA $1595,Y
//   $B6:C378  99 A1 11     STA $11A1,Y
//   $B6:C37B  A9 01 00     LDA #$0001
//   $B6:C37E  99 29 10     STA $1029,Y
//   $B6:C381  A9 00 06     LDA #$0600
//   $B6:C384  99 F1 0E     STA $0EF1,Y
//   $B6:C387  A9 F4 00     LDA #$00F4
//   $B6:C38A  99 8D 0B     STA $0B8D,Y
//   $B6:C38D  22 76 F4 BD  JSL $BD:F476
//   $B6:C391  38           SEC
//   $B6:C392  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C361_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C361_M0X0", 0xB6C361);

    KIT_BLOCK(0xB6C361, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0xB9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C361, 0x82))); // $B6:C361  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6C361, 0x1375))); // $B6:C363  LDY $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6C361, 0x1595)));  // $B6:C366  LDA $1595,Y
    if (kit_branch(cpu, 0xB6C361, cpu->flag_z)) goto block_C370;         // $B6:C369  BEQ $C370

    KIT_BLOCK(0xB6C36B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0020);                                              // $B6:C36B  CMP #$0020
    if (kit_branch(cpu, 0xB6C36B, cpu->flag_z)) goto block_C372;         // $B6:C36E  BEQ $C372

block_C370:
    KIT_BLOCK(0xB6C370, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $B6:C370  CLC
    KIT_RTS(0xB6C371);                                                   // $B6:C371  RTS

block_C372:
    KIT_BLOCK(0xB6C372, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:C372  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $B6:C375  STA $1595,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $B6:C378  STA $11A1,Y
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:C37B  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:C37E  STA $1029,Y
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:C381  LDA #$0600
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:C384  STA $0EF1,Y
    kit_lda16(cpu, 0x00F4);                                              // $B6:C387  LDA #$00F4
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $B6:C38A  STA $0B8D,Y
    KIT_JSL(lbl::Sprite_Despawn, 0xB6C38D);                              // $B6:C38D  JSL $BD:F476

    KIT_BLOCK(0xB6C391, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $B6:C391  SEC
    KIT_RTS(0xB6C392);                                                   // $B6:C392  RTS
}
