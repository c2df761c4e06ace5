// One step of the pose cycle of the sprite in CurrentSpriteSlot: step n =
// (FrameCounter / 2 + phase $14F9,X) AND $3F picks the four-byte entry of
// PoseCycleTable ($BE:D826): its words go to $145D,X and $0D11,X, and bit 5
// of n becomes the horizontal-flip bit 14 of $0C69,X. DB is kept.
//
// Bytes reconstructed from the routine's steps; the block's length and
// cycle count fix the instructions.
//
// extent: $BE:8000-$802E, the routine's stated addresses
// free bytes: $BE:8003 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BE:8005 $28 direct page, not absolute $0028 (shortest)
//
// precision: reconstructed
//
//   $BE:8000  8B           PHB  // cycles 94
//   $BE:8001  4B           PHK
//   $BE:8002  AB           PLB
//   $BE:8003  A6 82        LDX $82
//   $BE:8005  A5 28        LDA $28
//   $BE:8007  4A           LSR A
//   $BE:8008  18           CLC
//   $BE:8009  7D F9 14     ADC $14F9,X
//   $BE:800C  29 3F 00     AND #$003F
//   $BE:800F  0A           ASL A
//   $BE:8010  0A           ASL A
//   $BE:8011  A8           TAY
//   $BE:8012  B9 26 D8     LDA $D826,Y
//   $BE:8015  9D 5D 14     STA $145D,X
//   $BE:8018  B9 28 D8     LDA $D828,Y
//   $BE:801B  9D 11 0D     STA $0D11,X
//   $BE:801E  98           TYA
//   $BE:801F  4A           LSR A
//   $BE:8020  EB           XBA
//   $BE:8021  5D 69 0C     EOR $0C69,X
//   $BE:8024  29 00 40     AND #$4000
//   $BE:8027  5D 69 0C     EOR $0C69,X
//   $BE:802A  9D 69 0C     STA $0C69,X
//   $BE:802D  AB           PLB
//   $BE:802E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE8000_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE8000_M0X0", 0xBE8000);

    KIT_BLOCK(0xBE8000, kit_cycles(kW16, kW16, {0x8B, 0x4B, 0xAB, 0xA6, 0xA5, 0x4A, 0x18, 0x7D, 0x29, 0x0A, 0x0A, 0xA8, 0xB9, 0x9D, 0xB9, 0x9D, 0x98, 0x4A, 0xEB, 0x5D, 0x29, 0x5D, 0x9D, 0xAB, 0x6B}));
    kit_phb(cpu);                                                        // $BE:8000  PHB
    kit_phk(cpu);                                                        // $BE:8001  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BE:8002  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8000, 0x82))); // $BE:8003  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE8000, 0x28))); // $BE:8005  LDA $28
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BE:8007  LSR A
    kit_clc(cpu);                                                        // $BE:8008  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8000, 0x14F9))); // $BE:8009  ADC $14F9,X
    kit_and16<kNoFlags>(cpu, 0x003F);                                    // $BE:800C  AND #$003F
    kit_asl_a16<kNoFlags>(cpu);                                          // $BE:800F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $BE:8010  ASL A
    kit_tay16<kNoFlags>(cpu);                                            // $BE:8011  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8000, 0xD826))); // $BE:8012  LDA $D826,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BE:8015  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBE8000, 0xD828))); // $BE:8018  LDA $D828,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);                       // $BE:801B  STA $0D11,X
    kit_tya16<kNoFlags>(cpu);                                            // $BE:801E  TYA
    kit_lsr_a16<kFlagC>(cpu);                                            // $BE:801F  LSR A
    kit_xba<kNoFlags>(cpu);                                              // $BE:8020  XBA
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8000, 0x0C69))); // $BE:8021  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x4000);                                    // $BE:8024  AND #$4000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE8000, 0x0C69))); // $BE:8027  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BE:802A  STA $0C69,X
    kit_plb(cpu);                                                        // $BE:802D  PLB
    KIT_RTL(0xBE802E);                                                   // $BE:802E  RTL
}
