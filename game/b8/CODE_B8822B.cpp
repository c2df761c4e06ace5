// Hero slot set-up: HeroIndex = CurrentSpriteSlot - 2, the slot's word
// at $0B8D = 216; with bit 0 of GameStateFlags clear the slot's frame, pose and
// collision class words are cleared and its state becomes 12, else its state
// becomes 54 and hero animation 96 starts.
//
// Bytes reconstructed from the routine's steps and return addresses.
//
// free bytes: $B8:822B $B8:8233 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B8:8230 $84 direct page, not absolute $0084 (shortest)
// stated at: $B8:8252 RTL
// stated at: $B8:8260 RTL
//
// precision: reconstructed
//
//   $B8:822B  A5 82        LDA $82
//   $B8:822D  AA           TAX
//   $B8:822E  3A           DEC A
//   $B8:822F  3A           DEC A
//   $B8:8230  85 84        STA $84
//   $B8:8232  A8           TAY
//   $B8:8233  A6 82        LDX $82
//   $B8:8235  A9 D8 00     LDA #$00D8
//   $B8:8238  9D 8D 0B     STA $0B8D,X
//   $B8:823B  AD 79 05     LDA $0579
//   $B8:823E  29 01 00     AND #$0001
//   $B8:8241  D0 10        BNE $8253
//   $B8:8243  9E 11 0D     STZ $0D11,X
//   $B8:8246  9E E5 0A     STZ $0AE5,X
//   $B8:8249  9E A1 11     STZ $11A1,X
//   $B8:824C  A9 0C 00     LDA #$000C
//   $B8:824F  9D 29 10     STA $1029,X
//   $B8:8252  6B           RTL
//   $B8:8253  A9 36 00     LDA #$0036
//   $B8:8256  9D 29 10     STA $1029,X
//   $B8:8259  A9 60 00     LDA #$0060
//   $B8:825C  22 A4 80 BE  JSL $BE:80A4
//   $B8:8260  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B8822B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B8822B_M0X0", 0xB8822B);

    KIT_BLOCK(0xB8822B, kit_cycles(kW16, kW16, {0xA5, 0xAA, 0x3A, 0x3A, 0x85, 0xA8, 0xA6, 0xA9, 0x9D, 0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8822B, 0x82))); // $B8:822B  LDA $82
    kit_tax16<kNoFlags>(cpu);                                            // $B8:822D  TAX
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:822E  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $B8:822F  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB8822B, 0x84), cpu->a);                // $B8:8230  STA $84
    kit_tay16<kNoFlags>(cpu);                                            // $B8:8232  TAY
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB8822B, 0x82))); // $B8:8233  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x00D8);                                    // $B8:8235  LDA #$00D8
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B8:8238  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B8:823B  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x0001);                                      // $B8:823E  AND #$0001
    if (kit_branch(cpu, 0xB8822B, !cpu->flag_z)) goto block_8253;        // $B8:8241  BNE $8253

    KIT_BLOCK(0xB88243, kit_cycles(kW16, kW16, {0x9E, 0x9E, 0x9E, 0xA9, 0x9D, 0x6B}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $B8:8243  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $B8:8246  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $B8:8249  STZ $11A1,X
    kit_lda16(cpu, 0x000C);                                              // $B8:824C  LDA #$000C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B8:824F  STA $1029,X
    KIT_RTL(0xB88252);                                                   // $B8:8252  RTL

block_8253:
    KIT_BLOCK(0xB88253, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0036);                                    // $B8:8253  LDA #$0036
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B8:8256  STA $1029,X
    kit_lda16(cpu, 0x0060);                                              // $B8:8259  LDA #$0060
    KIT_JSL(lbl::Player_SetAnimation, 0xB8825C);                         // $B8:825C  JSL $BE:80A4

    KIT_BLOCK(0xB88260, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB88260);                                                   // $B8:8260  RTL
}
