// Millstone Toothrat, start: every other type-$71 sprite in the main slots 6 to $32 is freed
// (Sprite_Despawn with CurrentSpriteSlot set to it, then put back), the state word becomes 1 and
// the waiting state CODE_B6F4E0 runs in the same frame.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:F54F) fixes their length.
// free bytes: $B6:F52C-$F52D CPX $82 direct page (shortest)
// free bytes: $B6:F530-$F531 LDA $82 direct page (shortest)
// free bytes: $B6:F534-$F535 STX $82 direct page (shortest)
// free bytes: $B6:F53C-$F53D STA $82 direct page (shortest)
// free bytes: $B6:F53E INX for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:F53F INX for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:F545-$F546 LDX $82 direct page (shortest)
// free bytes: $B6:F54D-$F54E BRA $F4E0 over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:F521  A2 06 00     LDX #$0006
//   $B6:F524  BD 45 0D     LDA $0D45,X
//   $B6:F527  C9 71 00     CMP #$0071
//   $B6:F52A  D0 12        BNE $F53E
//   $B6:F52C  E4 82        CPX $82
//   $B6:F52E  F0 0E        BEQ $F53E
//   $B6:F530  A5 82        LDA $82
//   $B6:F532  48           PHA
//   $B6:F533  DA           PHX
//   $B6:F534  86 82        STX $82
//   $B6:F536  22 76 F4 BD  JSL $BD:F476
//   $B6:F53A  FA           PLX
//   $B6:F53B  68           PLA
//   $B6:F53C  85 82        STA $82
//   $B6:F53E  E8           INX
//   $B6:F53F  E8           INX
//   $B6:F540  E0 34 00     CPX #$0034
//   $B6:F543  D0 DF        BNE $F524
//   $B6:F545  A6 82        LDX $82
//   $B6:F547  A9 01 00     LDA #$0001
//   $B6:F54A  9D 29 10     STA $1029,X
//   $B6:F54D  80 91        BRA $F4E0
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F521_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F521_M0X0", 0xB6F521);

    KIT_BLOCK(0xB6F521, kit_cycles(kW16, kW16, {0xA2}));
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $B6:F521  LDX #$0006

block_F524:
    KIT_BLOCK(0xB6F524, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F524, 0x0D45))); // $B6:F524  LDA $0D45,X
    kit_cmp16<kFlagZ>(cpu, 0x0071);                                      // $B6:F527  CMP #$0071
    if (kit_branch(cpu, 0xB6F524, !cpu->flag_z)) goto block_F53E;        // $B6:F52A  BNE $F53E

    KIT_BLOCK(0xB6F52C, kit_cycles(kW16, kW16, {0xE4, 0xF0}));
    kit_cpx16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F52C, 0x82))); // $B6:F52C  CPX $82
    if (kit_branch(cpu, 0xB6F52C, cpu->flag_z)) goto block_F53E;         // $B6:F52E  BEQ $F53E

    KIT_BLOCK(0xB6F530, kit_cycles(kW16, kW16, {0xA5, 0x48, 0xDA, 0x86, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F530, 0x82)));        // $B6:F530  LDA $82
    kit_pha16(cpu);                                                      // $B6:F532  PHA
    kit_phx16(cpu);                                                      // $B6:F533  PHX
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F530, 0x82), cpu->x);                // $B6:F534  STX $82
    KIT_JSL(lbl::Sprite_Despawn, 0xB6F536);                              // $B6:F536  JSL $BD:F476

    KIT_BLOCK(0xB6F53A, kit_cycles(kW16, kW16, {0xFA, 0x68, 0x85}));
    kit_plx16<kNoFlags>(cpu);                                            // $B6:F53A  PLX
    kit_pla16<kNoFlags>(cpu);                                            // $B6:F53B  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6F53A, 0x82), cpu->a);                // $B6:F53C  STA $82

block_F53E:
    KIT_BLOCK(0xB6F53E, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0xD0}));
    kit_inx16<kNoFlags>(cpu);                                            // $B6:F53E  INX
    kit_inx16<kNoFlags>(cpu);                                            // $B6:F53F  INX
    kit_cpx16<kFlagZ | kFlagC>(cpu, 0x0034);                             // $B6:F540  CPX #$0034
    if (kit_branch(cpu, 0xB6F53E, !cpu->flag_z)) goto block_F524;        // $B6:F543  BNE $F524

    KIT_BLOCK(0xB6F545, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F545, 0x82))); // $B6:F545  LDX $82
    kit_lda16(cpu, 0x0001);                                              // $B6:F547  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:F54A  STA $1029,X
    KIT_JMP(lbl::CODE_B6F4E0, 0xB6F54D);                                 // $B6:F54D  BRA $F4E0
}
