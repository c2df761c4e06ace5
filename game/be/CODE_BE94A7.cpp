// Per-frame contact routine of a hero's animation: builds the hero's box and
// looks for an overlapping sprite of class bit 1 (value 2) outside the hero
// slots. A touched sprite whose flag word $109D has bit 1 clear receives
// event 1, the hero's action word becomes 2, a contact effect is spawned, the
// sprite-pass flags become $FFFE and CODE_BFFA68 runs. With bit 1 set the
// hero rebounds: speeds against the way it faces, state 15, collision class
// 0, event 4 for a touched sprite of class bit 2, timer raised to at least
// $10, flag bit 7 cleared and animation 8.
//
// precision: instruction
//
//   $BE:94A7  22 D5 A4 BB  JSL $BB:A4D5
//   $BE:94AB  A9 02 00     LDA #$0002
//   $BE:94AE  22 8D A5 BB  JSL $BB:A58D
//   $BE:94B2  90 32        BCC $94E6
//   $BE:94B4  A5 88        LDA $88
//   $BE:94B6  C9 06 00     CMP #$0006
//   $BE:94B9  30 2B        BMI $94E6
//   $BE:94BB  A4 88        LDY $88
//   $BE:94BD  B9 9D 10     LDA $109D,Y
//   $BE:94C0  29 02 00     AND #$0002
//   $BE:94C3  D0 22        BNE $94E7
//   $BE:94C5  A4 88        LDY $88
//   $BE:94C7  A9 01 00     LDA #$0001
//   $BE:94CA  99 95 15     STA $1595,Y
//   $BE:94CD  A4 84        LDY $84
//   $BE:94CF  A9 02 00     LDA #$0002
//   $BE:94D2  99 E5 16     STA $16E5,Y
//   $BE:94D5  A0 4B 88     LDY #$884B
//   $BE:94D8  22 2F 80 B5  JSL $B5:802F
//   $BE:94DC  A9 FE FF     LDA #$FFFE
//   $BE:94DF  8D 29 19     STA $1929
//   $BE:94E2  22 68 FA BF  JSL $BF:FA68
//   $BE:94E6  6B           RTL
//   $BE:94E7  A6 82        LDX $82
//   $BE:94E9  A9 00 03     LDA #$0300
//   $BE:94EC  9D F1 0E     STA $0EF1,X
//   $BE:94EF  A4 88        LDY $88
//   $BE:94F1  BD 89 0E     LDA $0E89,X
//   $BE:94F4  59 89 0E     EOR $0E89,Y
//   $BE:94F7  30 05        BMI $94FE
//   $BE:94F9  A9 00 02     LDA #$0200
//   $BE:94FC  80 03        BRA $9501
//   $BE:94FE  A9 80 02     LDA #$0280
//   $BE:9501  3C 69 0C     BIT $0C69,X
//   $BE:9504  70 04        BVS $950A
//   $BE:9506  49 FF FF     EOR #$FFFF
//   $BE:9509  1A           INC A
//   $BE:950A  9D 89 0E     STA $0E89,X
//   $BE:950D  9D 25 0F     STA $0F25,X
//   $BE:9510  A9 00 00     LDA #$0000
//   $BE:9513  9D A1 11     STA $11A1,X
//   $BE:9516  A9 0F 00     LDA #$000F
//   $BE:9519  9D 29 10     STA $1029,X
//   $BE:951C  A0 4B 88     LDY #$884B
//   $BE:951F  22 2F 80 B5  JSL $B5:802F
//   $BE:9523  A6 82        LDX $82
//   $BE:9525  A4 88        LDY $88
//   $BE:9527  B9 A1 11     LDA $11A1,Y
//   $BE:952A  29 04 00     AND #$0004
//   $BE:952D  F0 0A        BEQ $9539
//   $BE:952F  A9 04 00     LDA #$0004
//   $BE:9532  99 95 15     STA $1595,Y
//   $BE:9535  8A           TXA
//   $BE:9536  99 C9 15     STA $15C9,Y
//   $BE:9539  A4 84        LDY $84
//   $BE:953B  A9 00 00     LDA #$0000
//   $BE:953E  99 E5 16     STA $16E5,Y
//   $BE:9541  B9 D5 16     LDA $16D5,Y
//   $BE:9544  C9 10 00     CMP #$0010
//   $BE:9547  10 06        BPL $954F
//   $BE:9549  A9 10 00     LDA #$0010
//   $BE:954C  99 D5 16     STA $16D5,Y
//   $BE:954F  B9 99 16     LDA $1699,Y
//   $BE:9552  29 7F FF     AND #$FF7F
//   $BE:9555  99 99 16     STA $1699,Y
//   $BE:9558  A9 08 00     LDA #$0008
//   $BE:955B  22 A4 80 BE  JSL $BE:80A4
//   $BE:955F  6B           RTL
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/hitbox.h"
#include "wram/shared.h"
#include "wram/sprite_contact.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

int CODE_BE94A7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE94A7_M0X0", 0xBE94A7);

    KIT_BLOCK(0xBE94A7, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBE94A7);  // JSL $BB:A4D5

    KIT_BLOCK(0xBE94AB, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                        // LDA #$0002
    KIT_JSL(lbl::CODE_BBA58D, 0xBE94AE);           // JSL $BB:A58D

    KIT_BLOCK(0xBE94B2, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) {                            // BCC $94E6
        kit_charge_branch(cpu, 0xBE94B2);
        goto block_94E6;
    }

    KIT_BLOCK(0xBE94B4, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_charge_dp(cpu, 0xBE94B4);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x88)));  // LDA $88
    kit_cmp16(cpu, 0x0006);                            // CMP #$0006
    if (cpu->flag_n) {                                 // BMI $94E6
        kit_charge_branch(cpu, 0xBE94B4);
        goto block_94E6;
    }

    KIT_BLOCK(0xBE94BB, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xD0}));
    kit_charge_dp(cpu, 0xBE94BB);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x88)));               // LDY $88
    kit_charge_page_cross(cpu, 0xBE94BB, wram::SpriteFlagWord, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteFlagWord)));  // LDA $109D,Y
    kit_and16(cpu, 0x0002);                                          // AND #$0002
    if (!cpu->flag_z) {                                              // BNE $94E7
        kit_charge_branch(cpu, 0xBE94BB);
        goto block_94E7;
    }

    KIT_BLOCK(0xBE94C5, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xA4, 0xA9, 0x99, 0xA0, 0x22}));
    kit_charge_dp(cpu, 0xBE94C5);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x88)));                       // LDY $88
    kit_lda16(cpu, 0x0001);                                                 // LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteEvent), cpu->a);               // STA $1595,Y
    kit_charge_dp(cpu, 0xBE94C5);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));            // LDY $84
    kit_lda16(cpu, 0x0002);                                                 // LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroAction), cpu->a);                // STA $16E5,Y
    kit_ldy16(cpu, 0x884B);                                                 // LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBE94D8);                                    // JSL $B5:802F

    KIT_BLOCK(0xBE94DC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0x22}));
    kit_lda16(cpu, 0xFFFE);                                        // LDA #$FFFE
    kit_wr16(cpu, kit_abs(cpu, wram::SpritePassFlags), cpu->a);    // STA $1929
    KIT_JSL(lbl::CODE_BFFA68, 0xBE94E2);                           // JSL $BF:FA68

block_94E6:
    KIT_BLOCK(0xBE94E6, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE94E6);  // RTL

block_94E7:
    KIT_BLOCK(0xBE94E7, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA4, 0xBD, 0x59, 0x30}));
    kit_charge_dp(cpu, 0xBE94E7);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82
    kit_lda16(cpu, 0x0300);                                               // LDA #$0300
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteYSpeed), cpu->a);            // STA $0EF1,X
    kit_charge_dp(cpu, 0xBE94E7);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x88)));                     // LDY $88
    kit_charge_page_cross(cpu, 0xBE94E7, wram::SpriteXSpeed, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed)));    // LDA $0E89,X
    kit_charge_page_cross(cpu, 0xBE94E7, wram::SpriteXSpeed, cpu->y);
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXSpeed)));    // EOR $0E89,Y
    if (cpu->flag_n) {                                                    // BMI $94FE
        kit_charge_branch(cpu, 0xBE94E7);
        goto block_94FE;
    }

    KIT_BLOCK(0xBE94F9, kit_cycles(kW16, kW16, {0xA9, 0x80}));
    kit_lda16(cpu, 0x0200);  // LDA #$0200
    goto block_9501;         // BRA $9501

block_94FE:
    KIT_BLOCK(0xBE94FE, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0280);  // LDA #$0280

block_9501:
    KIT_BLOCK(0xBE9501, kit_cycles(kW16, kW16, {0x3C, 0x70}));
    kit_charge_page_cross(cpu, 0xBE9501, wram::SpriteAttributes, cpu->x);
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::SpriteAttributes)));  // BIT $0C69,X
    if (cpu->flag_v) {                                                      // BVS $950A
        kit_charge_branch(cpu, 0xBE9501);
        goto block_950A;
    }

    KIT_BLOCK(0xBE9506, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16(cpu, 0xFFFF);  // EOR #$FFFF
    kit_inc_a16(cpu);        // INC A

block_950A:
    KIT_BLOCK(0xBE950A, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA0, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXSpeed), cpu->a);         // STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteXTargetSpeed), cpu->a);   // STA $0F25,X
    kit_lda16(cpu, 0x0000);                                            // LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, wram::hitbox::CollisionClass), cpu->a);  // STA $11A1,X
    kit_lda16(cpu, 0x000F);                                            // LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteState), cpu->a);          // STA $1029,X
    kit_ldy16(cpu, 0x884B);                                            // LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBE951F);                               // JSL $B5:802F

    KIT_BLOCK(0xBE9523, kit_cycles(kW16, kW16, {0xA6, 0xA4, 0xB9, 0x29, 0xF0}));
    kit_charge_dp(cpu, 0xBE9523);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));  // LDX $82
    kit_charge_dp(cpu, 0xBE9523);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x88)));                     // LDY $88
    kit_charge_page_cross(cpu, 0xBE9523, wram::hitbox::CollisionClass, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::hitbox::CollisionClass)));  // LDA $11A1,Y
    kit_and16(cpu, 0x0004);                                                      // AND #$0004
    if (cpu->flag_z) {                                                           // BEQ $9539
        kit_charge_branch(cpu, 0xBE9523);
        goto block_9539;
    }

    KIT_BLOCK(0xBE952F, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x8A, 0x99}));
    kit_lda16(cpu, 0x0004);                                          // LDA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteEvent), cpu->a);        // STA $1595,Y
    kit_txa16(cpu);                                                  // TXA
    kit_wr16(cpu, kit_abs_y(cpu, wram::SpriteEventSource), cpu->a);  // STA $15C9,Y

block_9539:
    KIT_BLOCK(0xBE9539, kit_cycles(kW16, kW16, {0xA4, 0xA9, 0x99, 0xB9, 0xC9, 0x10}));
    kit_charge_dp(cpu, 0xBE9539);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::HeroIndex)));       // LDY $84
    kit_lda16(cpu, 0x0000);                                            // LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroAction), cpu->a);           // STA $16E5,Y
    kit_charge_page_cross(cpu, 0xBE9539, wram::HeroTimer, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroTimer)));    // LDA $16D5,Y
    kit_cmp16(cpu, 0x0010);                                            // CMP #$0010
    if (!cpu->flag_n) {                                                // BPL $954F
        kit_charge_branch(cpu, 0xBE9539);
        goto block_954F;
    }

    KIT_BLOCK(0xBE9549, kit_cycles(kW16, kW16, {0xA9, 0x99}));
    kit_lda16(cpu, 0x0010);                                    // LDA #$0010
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroTimer), cpu->a);    // STA $16D5,Y

block_954F:
    KIT_BLOCK(0xBE954F, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0xA9, 0x22}));
    kit_charge_page_cross(cpu, 0xBE954F, wram::HeroFlags, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::HeroFlags)));  // LDA $1699,Y
    kit_and16(cpu, 0xFF7F);                                          // AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, wram::HeroFlags), cpu->a);          // STA $1699,Y
    kit_lda16(cpu, 0x0008);                                          // LDA #$0008
    KIT_JSL(lbl::Player_SetAnimation, 0xBE955B);                     // JSL $BE:80A4

    KIT_BLOCK(0xBE955F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBE955F);  // RTL
}
