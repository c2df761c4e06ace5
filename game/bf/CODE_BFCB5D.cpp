// Table-speed waiting state of the buddy: the active hero mounts it by
// touch (the frame ends there); otherwise its y speed is the byte of the
// table at $BF:CC14 picked by the frame counter (1 on odd frames, else
// counter / 2 mod 16), as the high byte, and it moves without gravity. The
// data bank is left at $BF.
//
// stated at: $BF:CB5D JSR CODE_BFCC24
// stated at: $BF:CB60 BCC $BF:CB63
// stated at: $BF:CB62 RTL
// stated at: $BF:CB63 PHK
// stated at: $BF:CB65 LDX
// stated at: $BF:CB67 LDA
// stated at: $BF:CB69 LSR
// stated at: $BF:CB6A BCC $BF:CB6F
// stated at: $BF:CB6C LDA
// stated at: $BF:CB6F AND
// stated at: $BF:CB73 LDA
// stated at: $BF:CB79 XBA
// stated at: $BF:CB7A STA
// stated at: $BF:CB7D JSR Sprite_CycleCollisionFlags
// stated at: $BF:CB80 JSR Sprite_TerrainCollisionA
// stated at: $BF:CB83 JSL Anim_Advance
// stated at: $BF:CB87 RTL
//
// precision: instruction
//
//   $BF:CB5D  20 24 CC     JSR $CC24
//   $BF:CB60  90 01        BCC $CB63
//   $BF:CB62  6B           RTL
//   $BF:CB63  4B           PHK
//   $BF:CB64  AB           PLB
//   $BF:CB65  A6 82        LDX $82
//   $BF:CB67  A5 28        LDA $28
//   $BF:CB69  4A           LSR A
//   $BF:CB6A  90 03        BCC $CB6F
//   $BF:CB6C  A9 01 00     LDA #$0001
//   $BF:CB6F  29 0F 00     AND #$000F
//   $BF:CB72  A8           TAY
//   $BF:CB73  B9 14 CC     LDA $CC14,Y
//   $BF:CB76  29 FF 00     AND #$00FF
//   $BF:CB79  EB           XBA
//   $BF:CB7A  9D F1 0E     STA $0EF1,X
//   $BF:CB7D  20 9A A8     JSR $A89A
//   $BF:CB80  20 DA AC     JSR $ACDA
//   $BF:CB83  22 E1 80 BE  JSL $BE:80E1
//   $BF:CB87  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCB5D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCB5D_M0X0", 0xBFCB5D);

    KIT_BLOCK(0xBFCB5D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCC24, 0xBFCB5D);                                 // $BF:CB5D  JSR $CC24

    KIT_BLOCK(0xBFCB60, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBFCB60, !cpu->flag_c)) goto block_CB63;        // $BF:CB60  BCC $CB63

    KIT_BLOCK(0xBFCB62, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCB62);                                                   // $BF:CB62  RTL

block_CB63:
    KIT_BLOCK(0xBFCB63, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xA6, 0xA5, 0x4A, 0x90}));
    kit_phk(cpu);                                                        // $BF:CB63  PHK
    kit_plb<kNoFlags>(cpu);                                              // $BF:CB64  PLB
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCB63, 0x82))); // $BF:CB65  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCB63, 0x28))); // $BF:CB67  LDA $28
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:CB69  LSR A
    if (kit_branch(cpu, 0xBFCB63, !cpu->flag_c)) goto block_CB6F;        // $BF:CB6A  BCC $CB6F

    KIT_BLOCK(0xBFCB6C, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:CB6C  LDA #$0001

block_CB6F:
    KIT_BLOCK(0xBFCB6F, kit_cycles(kW16, kW16, {0x29, 0xA8, 0xB9, 0x29, 0xEB, 0x9D, 0x20}));
    kit_and16<kNoFlags>(cpu, 0x000F);                                    // $BF:CB6F  AND #$000F
    kit_tay16<kNoFlags>(cpu);                                            // $BF:CB72  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCB6F, 0xCC14))); // $BF:CB73  LDA $CC14,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $BF:CB76  AND #$00FF
    kit_xba(cpu);                                                        // $BF:CB79  XBA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:CB7A  STA $0EF1,X
    KIT_JSR(lbl::Sprite_CycleCollisionFlags, 0xBFCB7D);                  // $BF:CB7D  JSR $A89A

    KIT_BLOCK(0xBFCB80, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Sprite_TerrainCollisionA, 0xBFCB80);                    // $BF:CB80  JSR $ACDA

    KIT_BLOCK(0xBFCB83, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFCB83);                                // $BF:CB83  JSL $BE:80E1

    KIT_BLOCK(0xBFCB87, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFCB87);                                                   // $BF:CB87  RTL
}
