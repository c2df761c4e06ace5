// Walking frame of the walk-and-hop state. The hop timer's high byte ($13EA)
// counts down by subtracting $0100 from $13E9; when the difference has bit 15
// set (a high byte of 0 or $81-$FF) nothing is stored and the sprite hops:
// y speed from $1375, sub-state 2, animation $EC (the data bank is $BF after
// it). Otherwise a target x speed of 0 (a wall cleared it) negates the
// walking speed $145D into $145D and the target. Every frame ends with the
// motion tail (light gravity, x-speed approach, flag ageing, terrain
// collision B).
//
// Bytes reconstructed from the routine's steps; its block addresses and
// call sites fix their length.
//
// free bytes: $BF:F397 $BF:F3B0 BRA, not JMP (shortest)
// stated at: $BF:F36B block
// stated at: $BF:F374 block
// stated at: $BF:F37C block
// stated at: $BF:F37C JSR CODE_BFB142
// stated at: $BF:F37F JSL CODE_BFB18C
// stated at: $BF:F383 JSR Sprite_CycleCollisionFlags
// stated at: $BF:F386 JSR Sprite_TerrainCollisionB
// stated at: $BF:F389 RTS
// stated at: $BF:F38A block
// stated at: $BF:F399 block
// stated at: $BF:F3A8 JSL Anim_Start
// stated at: $BF:F3AC block
// stated at: $BF:F3AF PLB
//
// precision: reconstructed
//
//   $BF:F36B  B9 E9 13     LDA $13E9,Y
//   $BF:F36E  38           SEC
//   $BF:F36F  E9 00 01     SBC #$0100
//   $BF:F372  30 25        BMI $F399
//   $BF:F374  99 E9 13     STA $13E9,Y
//   $BF:F377  B9 25 0F     LDA $0F25,Y
//   $BF:F37A  F0 0E        BEQ $F38A
//   $BF:F37C  20 42 B1     JSR $B142
//   $BF:F37F  22 8C B1 BF  JSL $BF:B18C
//   $BF:F383  20 9A A8     JSR $A89A
//   $BF:F386  20 7F FB     JSR $FB7F
//   $BF:F389  60           RTS
//   $BF:F38A  B9 5D 14     LDA $145D,Y
//   $BF:F38D  49 FF FF     EOR #$FFFF
//   $BF:F390  1A           INC A
//   $BF:F391  99 5D 14     STA $145D,Y
//   $BF:F394  99 25 0F     STA $0F25,Y
//   $BF:F397  80 E3        BRA $F37C
//   $BF:F399  B9 75 13     LDA $1375,Y
//   $BF:F39C  99 F1 0E     STA $0EF1,Y
//   $BF:F39F  BB           TYX
//   $BF:F3A0  FE 61 15     INC $1561,X
//   $BF:F3A3  5A           PHY
//   $BF:F3A4  DA           PHX
//   $BF:F3A5  A9 EC 00     LDA #$00EC
//   $BF:F3A8  22 AF 80 BE  JSL $BE:80AF
//   $BF:F3AC  7A           PLY
//   $BF:F3AD  FA           PLX
//   $BF:F3AE  4B           PHK
//   $BF:F3AF  AB           PLB
//   $BF:F3B0  80 CA        BRA $F37C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFF36B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFF36B_M0X0", 0xBFF36B);

    KIT_BLOCK(0xBFF36B, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xE9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF36B, 0x13E9))); // $BF:F36B  LDA $13E9,Y
    kit_sec(cpu);                                                        // $BF:F36E  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, 0x0100);                    // $BF:F36F  SBC #$0100
    if (kit_branch(cpu, 0xBFF36B, cpu->flag_n)) goto block_F399;         // $BF:F372  BMI $F399

    KIT_BLOCK(0xBFF374, kit_cycles(kW16, kW16, {0x99, 0xB9, 0xF0}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BF:F374  STA $13E9,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF374, 0x0F25)));  // $BF:F377  LDA $0F25,Y
    if (kit_branch(cpu, 0xBFF374, cpu->flag_z)) goto block_F38A;         // $BF:F37A  BEQ $F38A

block_F37C:
    KIT_BLOCK(0xBFF37C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFB142, 0xBFF37C);                                 // $BF:F37C  JSR $B142

    KIT_BLOCK(0xBFF37F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFB18C, 0xBFF37F);                                 // $BF:F37F  JSL $BF:B18C

    KIT_BLOCK(0xBFF383, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFF383);                  // $BF:F383  JSR $A89A

    KIT_BLOCK(0xBFF386, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBFF386);                    // $BF:F386  JSR $FB7F

    KIT_BLOCK(0xBFF389, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFF389);                                                   // $BF:F389  RTS

block_F38A:
    KIT_BLOCK(0xBFF38A, kit_cycles(kW16, kW16, {0xB9, 0x49, 0x1A, 0x99, 0x99, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF38A, 0x145D))); // $BF:F38A  LDA $145D,Y
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:F38D  EOR #$FFFF
    kit_inc_a16(cpu);                                                    // $BF:F390  INC A
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:F391  STA $145D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:F394  STA $0F25,Y
    goto block_F37C;                                                     // $BF:F397  BRA $F37C

block_F399:
    KIT_BLOCK(0xBFF399, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xFE, 0x5A, 0xDA, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFF399, 0x1375))); // $BF:F399  LDA $1375,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BF:F39C  STA $0EF1,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:F39F  TYX
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $BF:F3A0  INC $1561,X
    kit_phy16(cpu);                                                      // $BF:F3A3  PHY
    kit_phx16(cpu);                                                      // $BF:F3A4  PHX
    kit_lda16(cpu, 0x00EC);                                              // $BF:F3A5  LDA #$00EC
    KIT_JSL(lbl::Anim_Start, 0xBFF3A8);                                  // $BF:F3A8  JSL $BE:80AF

    KIT_BLOCK(0xBFF3AC, kit_cycles(kW16, kW16, {0x7A, 0xFA, 0x4B, 0xAB, 0x80}));
    kit_ply16<kNoFlags>(cpu);                                            // $BF:F3AC  PLY
    kit_plx16<kNoFlags>(cpu);                                            // $BF:F3AD  PLX
    kit_phk(cpu);                                                        // $BF:F3AE  PHK
    kit_plb(cpu);                                                        // $BF:F3AF  PLB
    goto block_F37C;                                                     // $BF:F3B0  BRA $F37C
}
