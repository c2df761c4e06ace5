// Init-script command: hero animation (operand word) on the new sprite.
// CurrentSpriteSlot and HeroIndex are saved on the stack and set to the new
// slot and the slot - 2 for Player_SetAnimation, then restored; DB is set
// back to $B5.
//
// Bytes assembled from the command's steps and its block cycles.
//
// free bytes: $B5:81A7 $B5:81AF $B5:81C2 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B5:81AA $B5:81B3 $B5:81BF $84 direct page, not absolute $0084 (shortest)
// free bytes: $B5:81AD $B5:81C4 $86 direct page, not absolute $0086 (shortest)
// stated at: $B5:81B9 JSL Player_SetAnimation
// stated at: $B5:81BD block
//
// precision: reconstructed
//
//   $B5:81A3  A9 00 00     LDA #$0000
//   $B5:81A6  5B           TCD
//   $B5:81A7  A5 82        LDA $82
//   $B5:81A9  48           PHA
//   $B5:81AA  A5 84        LDA $84
//   $B5:81AC  48           PHA
//   $B5:81AD  A5 86        LDA $86
//   $B5:81AF  85 82        STA $82
//   $B5:81B1  3A           DEC A
//   $B5:81B2  3A           DEC A
//   $B5:81B3  85 84        STA $84
//   $B5:81B5  B9 02 00     LDA $0002,Y
//   $B5:81B8  5A           PHY
//   $B5:81B9  22 A4 80 BE  JSL $BE:80A4
//   $B5:81BD  7A           PLY
//   $B5:81BE  68           PLA
//   $B5:81BF  85 84        STA $84
//   $B5:81C1  68           PLA
//   $B5:81C2  85 82        STA $82
//   $B5:81C4  A6 86        LDX $86
//   $B5:81C6  4B           PHK
//   $B5:81C7  AB           PLB
//   $B5:81C8  4C 6A 80     JMP $806A
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B581A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B581A3_M0X0", 0xB581A3);

    KIT_BLOCK(0xB581A3, kit_cycles(kW16, kW16, {0xA9, 0x5B, 0xA5, 0x48, 0xA5, 0x48, 0xA5, 0x85, 0x3A, 0x3A, 0x85, 0xB9, 0x5A, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B5:81A3  LDA #$0000
    kit_tcd<kNoFlags>(cpu);                                              // $B5:81A6  TCD
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB581A3, 0x82))); // $B5:81A7  LDA $82
    kit_pha16(cpu);                                                      // $B5:81A9  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB581A3, 0x84))); // $B5:81AA  LDA $84
    kit_pha16(cpu);                                                      // $B5:81AC  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB581A3, 0x86))); // $B5:81AD  LDA $86
    kit_wr16(cpu, kit_dp_c(cpu, 0xB581A3, 0x82), cpu->a);                // $B5:81AF  STA $82
    kit_dec_a16<kNoFlags>(cpu);                                          // $B5:81B1  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $B5:81B2  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB581A3, 0x84), cpu->a);                // $B5:81B3  STA $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB581A3, 0x0002)));  // $B5:81B5  LDA $0002,Y
    kit_phy16(cpu);                                                      // $B5:81B8  PHY
    KIT_JSL(lbl::Player_SetAnimation, 0xB581B9);                         // $B5:81B9  JSL $BE:80A4

    KIT_BLOCK(0xB581BD, kit_cycles(kW16, kW16, {0x7A, 0x68, 0x85, 0x68, 0x85, 0xA6, 0x4B, 0xAB, 0x4C}));
    kit_ply16<kNoFlags>(cpu);                                            // $B5:81BD  PLY
    kit_pla16<kNoFlags>(cpu);                                            // $B5:81BE  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB581BD, 0x84), cpu->a);                // $B5:81BF  STA $84
    kit_pla16<kNoFlags>(cpu);                                            // $B5:81C1  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xB581BD, 0x82), cpu->a);                // $B5:81C2  STA $82
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB581BD, 0x86))); // $B5:81C4  LDX $86
    kit_phk(cpu);                                                        // $B5:81C6  PHK
    kit_plb(cpu);                                                        // $B5:81C7  PLB
    KIT_JMP(lbl::CODE_B5806A, 0xB581C8);                                 // $B5:81C8  JMP $806A
}
