// Completes a large marker entry at X: OamWritePointer = X, the tile word A at
// X + 2, the entry's size bit set in the OAM high table from the slot mask
// table at $B8:A01F; X = the next entry.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $B8:A023 $B8:A042 $8E direct page, not absolute $008E (shortest)
// free bytes: $B8:A025 $02 direct page, not absolute $0002 (shortest)
// stated at: $B8:A048 RTS
//
// precision: reconstructed
//
//   $B8:A023  86 8E        STX $8E
//   $B8:A025  95 02        STA $02,X
//   $B8:A027  8A           TXA
//   $B8:A028  4A           LSR A
//   $B8:A029  4A           LSR A
//   $B8:A02A  AA           TAX
//   $B8:A02B  4A           LSR A
//   $B8:A02C  4A           LSR A
//   $B8:A02D  29 1F 00     AND #$001F
//   $B8:A030  A8           TAY
//   $B8:A031  8A           TXA
//   $B8:A032  29 03 00     AND #$0003
//   $B8:A035  AA           TAX
//   $B8:A036  BD 1F A0     LDA $A01F,X
//   $B8:A039  29 AA 00     AND #$00AA
//   $B8:A03C  19 00 04     ORA $0400,Y
//   $B8:A03F  99 00 04     STA $0400,Y
//   $B8:A042  A6 8E        LDX $8E
//   $B8:A044  E8           INX
//   $B8:A045  E8           INX
//   $B8:A046  E8           INX
//   $B8:A047  E8           INX
//   $B8:A048  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8A023_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8A023_M0X0", 0xB8A023);

    KIT_BLOCK(0xB8A023, kit_cycles(kW16, kW16, {0x86, 0x95, 0x8A, 0x4A, 0x4A, 0xAA, 0x4A, 0x4A, 0x29, 0xA8, 0x8A, 0x29, 0xAA, 0xBD, 0x29, 0x19, 0x99, 0xA6, 0xE8, 0xE8, 0xE8, 0xE8, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8A023, 0x8E), cpu->x);                // $B8:A023  STX $8E
    kit_wr16(cpu, kit_dp_x_c(cpu, 0xB8A023, 0x02), cpu->a);              // $B8:A025  STA $02,X
    kit_txa16<kNoFlags>(cpu);                                            // $B8:A027  TXA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:A028  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:A029  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $B8:A02A  TAX
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B8:A02B  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $B8:A02C  LSR A
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $B8:A02D  AND #$001F
    kit_tay16<kNoFlags>(cpu);                                            // $B8:A030  TAY
    kit_txa16<kNoFlags>(cpu);                                            // $B8:A031  TXA
    kit_and16<kNoFlags>(cpu, 0x0003);                                    // $B8:A032  AND #$0003
    kit_tax16<kNoFlags>(cpu);                                            // $B8:A035  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB8A023, 0xA01F))); // $B8:A036  LDA $A01F,X
    kit_and16<kNoFlags>(cpu, 0x00AA);                                    // $B8:A039  AND #$00AA
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB8A023, 0x0400))); // $B8:A03C  ORA $0400,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0400), cpu->a);                       // $B8:A03F  STA $0400,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8A023, 0x8E))); // $B8:A042  LDX $8E
    kit_inx16<kNoFlags>(cpu);                                            // $B8:A044  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:A045  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B8:A046  INX
    kit_inx16(cpu);                                                      // $B8:A047  INX
    KIT_RTS(0xB8A048);                                                   // $B8:A048  RTS
}
