// Sideways push of the solid-object contact (JSR; X = the active hero, both boxes in the hitbox
// scratch): hx = centre of the hero's left and right edges (kept in dp $4C), ox = the object's.
// Hero on the left (bit 15 of ox - hx clear, equal centres too): the vertical settlement
// CODE_B69676 first (carry set: done); then p = hero right - object left; p of 4 or more moves the
// hero 4 pixels left, a smaller one puts it at x - p - 1 with the fraction $FFFF; a hero not
// moving left gets X speed 0 and bit $0020 of its collision flags. Hero on the right: the same
// mirrored (x + 4, or x + p + 1 with the fraction 0; a hero moving left is stopped). RTS.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:9676) fixes their length.
// free bytes: $B6:95E8-$95E9 LDA $B2 direct page (shortest)
// free bytes: $B6:95EB-$95EC SBC $AE direct page (shortest)
// free bytes: $B6:95EF-$95F0 ADC $AE direct page (shortest)
// free bytes: $B6:95F1-$95F2 STA $4C direct page (shortest)
// free bytes: $B6:95F3-$95F4 LDA $AA direct page (shortest)
// free bytes: $B6:95F6-$95F7 SBC $A6 direct page (shortest)
// free bytes: $B6:95FA-$95FB ADC $A6 direct page (shortest)
// free bytes: $B6:95FD-$95FE SBC $4C direct page (shortest)
// free bytes: $B6:9606-$9607 LDA $B2 direct page (shortest)
// free bytes: $B6:9609-$960A SBC $A6 direct page (shortest)
// free bytes: $B6:961A-$961B BRA $962C over JMP (shortest)
// free bytes: $B6:9643-$9644 LDA $AA direct page (shortest)
// free bytes: $B6:9646-$9647 SBC $AE direct page (shortest)
// free bytes: $B6:9657-$9658 BRA $9664 over JMP (shortest)
// free bytes: $B6:9659 INC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:95E8  A5 B2        LDA $B2
//   $B6:95EA  38           SEC
//   $B6:95EB  E5 AE        SBC $AE
//   $B6:95ED  4A           LSR A
//   $B6:95EE  18           CLC
//   $B6:95EF  65 AE        ADC $AE
//   $B6:95F1  85 4C        STA $4C
//   $B6:95F3  A5 AA        LDA $AA
//   $B6:95F5  38           SEC
//   $B6:95F6  E5 A6        SBC $A6
//   $B6:95F8  4A           LSR A
//   $B6:95F9  18           CLC
//   $B6:95FA  65 A6        ADC $A6
//   $B6:95FC  38           SEC
//   $B6:95FD  E5 4C        SBC $4C
//   $B6:95FF  30 3D        BMI $963E
//   $B6:9601  20 76 96     JSR $9676
//   $B6:9604  B0 37        BCS $963D
//   $B6:9606  A5 B2        LDA $B2
//   $B6:9608  38           SEC
//   $B6:9609  E5 A6        SBC $A6
//   $B6:960B  C9 04 00     CMP #$0004
//   $B6:960E  30 0C        BMI $961C
//   $B6:9610  BD 19 0B     LDA $0B19,X
//   $B6:9613  38           SEC
//   $B6:9614  E9 04 00     SBC #$0004
//   $B6:9617  9D 19 0B     STA $0B19,X
//   $B6:961A  80 10        BRA $962C
//   $B6:961C  49 FF FF     EOR #$FFFF
//   $B6:961F  18           CLC
//   $B6:9620  7D 19 0B     ADC $0B19,X
//   $B6:9623  9D 19 0B     STA $0B19,X
//   $B6:9626  A9 FF FF     LDA #$FFFF
//   $B6:9629  9D B9 0D     STA $0DB9,X
//   $B6:962C  BD 89 0E     LDA $0E89,X
//   $B6:962F  30 0C        BMI $963D
//   $B6:9631  9E 89 0E     STZ $0E89,X
//   $B6:9634  BD A5 12     LDA $12A5,X
//   $B6:9637  09 20 00     ORA #$0020
//   $B6:963A  9D A5 12     STA $12A5,X
//   $B6:963D  60           RTS
//   $B6:963E  20 76 96     JSR $9676
//   $B6:9641  B0 32        BCS $9675
//   $B6:9643  A5 AA        LDA $AA
//   $B6:9645  38           SEC
//   $B6:9646  E5 AE        SBC $AE
//   $B6:9648  C9 04 00     CMP #$0004
//   $B6:964B  30 0C        BMI $9659
//   $B6:964D  BD 19 0B     LDA $0B19,X
//   $B6:9650  18           CLC
//   $B6:9651  69 04 00     ADC #$0004
//   $B6:9654  9D 19 0B     STA $0B19,X
//   $B6:9657  80 0B        BRA $9664
//   $B6:9659  1A           INC A
//   $B6:965A  18           CLC
//   $B6:965B  7D 19 0B     ADC $0B19,X
//   $B6:965E  9D 19 0B     STA $0B19,X
//   $B6:9661  9E B9 0D     STZ $0DB9,X
//   $B6:9664  BD 89 0E     LDA $0E89,X
//   $B6:9667  10 0C        BPL $9675
//   $B6:9669  9E 89 0E     STZ $0E89,X
//   $B6:966C  BD A5 12     LDA $12A5,X
//   $B6:966F  09 20 00     ORA #$0020
//   $B6:9672  9D A5 12     STA $12A5,X
//   $B6:9675  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B695E8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B695E8_M0X0", 0xB695E8);

    KIT_BLOCK(0xB695E8, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0x4A, 0x18, 0x65, 0x85, 0xA5, 0x38, 0xE5, 0x4A, 0x18, 0x65, 0x38, 0xE5, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695E8, 0xB2))); // $B6:95E8  LDA $B2
    kit_sec(cpu);                                                        // $B6:95EA  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695E8, 0xAE))); // $B6:95EB  SBC $AE
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:95ED  LSR A
    kit_clc(cpu);                                                        // $B6:95EE  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695E8, 0xAE))); // $B6:95EF  ADC $AE
    kit_wr16(cpu, kit_dp_c(cpu, 0xB695E8, 0x4C), cpu->a);                // $B6:95F1  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695E8, 0xAA))); // $B6:95F3  LDA $AA
    kit_sec(cpu);                                                        // $B6:95F5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695E8, 0xA6))); // $B6:95F6  SBC $A6
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:95F8  LSR A
    kit_clc(cpu);                                                        // $B6:95F9  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695E8, 0xA6))); // $B6:95FA  ADC $A6
    kit_sec(cpu);                                                        // $B6:95FC  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695E8, 0x4C)));        // $B6:95FD  SBC $4C
    if (kit_branch(cpu, 0xB695E8, cpu->flag_n)) goto block_963E;         // $B6:95FF  BMI $963E

    KIT_BLOCK(0xB69601, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69676, 0xB69601);                                 // $B6:9601  JSR $9676

    KIT_BLOCK(0xB69604, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69604, cpu->flag_c)) goto block_963D;         // $B6:9604  BCS $963D

    KIT_BLOCK(0xB69606, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69606, 0xB2))); // $B6:9606  LDA $B2
    kit_sec(cpu);                                                        // $B6:9608  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69606, 0xA6))); // $B6:9609  SBC $A6
    kit_cmp16<kFlagN>(cpu, 0x0004);                                      // $B6:960B  CMP #$0004
    if (kit_branch(cpu, 0xB69606, cpu->flag_n)) goto block_961C;         // $B6:960E  BMI $961C

    KIT_BLOCK(0xB69610, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xE9, 0x9D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69610, 0x0B19))); // $B6:9610  LDA $0B19,X
    kit_sec(cpu);                                                        // $B6:9613  SEC
    kit_sbc16(cpu, 0x0004);                                              // $B6:9614  SBC #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9617  STA $0B19,X
    goto block_962C;                                                     // $B6:961A  BRA $962C

block_961C:
    KIT_BLOCK(0xB6961C, kit_cycles(kW16, kW16, {0x49, 0x18, 0x7D, 0x9D, 0xA9, 0x9D}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:961C  EOR #$FFFF
    kit_clc(cpu);                                                        // $B6:961F  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6961C, 0x0B19))); // $B6:9620  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9623  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:9626  LDA #$FFFF
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $B6:9629  STA $0DB9,X

block_962C:
    KIT_BLOCK(0xB6962C, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6962C, 0x0E89)));  // $B6:962C  LDA $0E89,X
    if (kit_branch(cpu, 0xB6962C, cpu->flag_n)) goto block_963D;         // $B6:962F  BMI $963D

    KIT_BLOCK(0xB69631, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x09, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:9631  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69631, 0x12A5))); // $B6:9634  LDA $12A5,X
    kit_ora16(cpu, 0x0020);                                              // $B6:9637  ORA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $B6:963A  STA $12A5,X

block_963D:
    KIT_BLOCK(0xB6963D, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6963D);                                                   // $B6:963D  RTS

block_963E:
    KIT_BLOCK(0xB6963E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B69676, 0xB6963E);                                 // $B6:963E  JSR $9676

    KIT_BLOCK(0xB69641, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB69641, cpu->flag_c)) goto block_9675;         // $B6:9641  BCS $9675

    KIT_BLOCK(0xB69643, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69643, 0xAA))); // $B6:9643  LDA $AA
    kit_sec(cpu);                                                        // $B6:9645  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB69643, 0xAE))); // $B6:9646  SBC $AE
    kit_cmp16<kFlagN>(cpu, 0x0004);                                      // $B6:9648  CMP #$0004
    if (kit_branch(cpu, 0xB69643, cpu->flag_n)) goto block_9659;         // $B6:964B  BMI $9659

    KIT_BLOCK(0xB6964D, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6964D, 0x0B19))); // $B6:964D  LDA $0B19,X
    kit_clc(cpu);                                                        // $B6:9650  CLC
    kit_adc16(cpu, 0x0004);                                              // $B6:9651  ADC #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:9654  STA $0B19,X
    goto block_9664;                                                     // $B6:9657  BRA $9664

block_9659:
    KIT_BLOCK(0xB69659, kit_cycles(kW16, kW16, {0x1A, 0x18, 0x7D, 0x9D, 0x9E}));
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:9659  INC A
    kit_clc(cpu);                                                        // $B6:965A  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69659, 0x0B19))); // $B6:965B  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:965E  STA $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), 0);                            // $B6:9661  STZ $0DB9,X

block_9664:
    KIT_BLOCK(0xB69664, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69664, 0x0E89)));  // $B6:9664  LDA $0E89,X
    if (kit_branch(cpu, 0xB69664, !cpu->flag_n)) goto block_9675;        // $B6:9667  BPL $9675

    KIT_BLOCK(0xB69669, kit_cycles(kW16, kW16, {0x9E, 0xBD, 0x09, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:9669  STZ $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB69669, 0x12A5))); // $B6:966C  LDA $12A5,X
    kit_ora16(cpu, 0x0020);                                              // $B6:966F  ORA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), cpu->a);                       // $B6:9672  STA $12A5,X

block_9675:
    KIT_BLOCK(0xB69675, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB69675);                                                   // $B6:9675  RTS
}
