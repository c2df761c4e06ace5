// Releases both heroes (X = the hero's slot offset, as in dp $82): the
// priority mask $3000 ($2000 in scene mode 7) is stored in the attribute
// word of slot offset 0 ($0C69) and ORed into the attribute words of the
// hero's mount (when HeroInputWords names one), the hero and its partner
// (slot XOR 6), so no priority is lowered; SpritePassFlags is cleared; the
// hero gets state 0, $1631 = 0 and the downward speed $FE0C and runs its
// terrain collision. A partner in state $32 gets the state CODE_BFA02C
// chooses ($36 in scene mode 3, else 2), $1631 = 0 and the same speed, and
// the follow path is rebuilt.
//
// The block at $9952 holds the partner's two stores (STZ $1631,X; LDA
// #$FE0C; STA $0EF1,X, nine bytes) and the call of CODE_BCB872 at $9966;
// its other 11 bytes ($995B-$9965) are not known, with no effect of their
// own that the routine's description gives. The listing is partial: after
// the partner's stores the interpreter runs on from $995B through the
// cartridge's own bytes; the call and the RTS after the gap are listed for
// the load-time check. Every other byte is reconstructed from the steps and
// fits the block and call-site addresses.
// free bytes: $BF:990A-$990C TXY, DEY, DEY for the hero index (shortest)
// free bytes: $BF:9912 TAY for the mount's slot (shortest)
// free bytes: $BF:98FD $BF:9937 dp $32 and $82 direct page (shortest)
// stated at: $BF:98F7 block
// stated at: $BF:9904 block
// stated at: $BF:990A block
// stated at: $BF:9912 block
// stated at: $BF:991C block
// stated at: $BF:9934 JSR Sprite_TerrainCollisionB
// stated at: $BF:9937 block
// stated at: $BF:994E block
// stated at: $BF:994F block
// stated at: $BF:994F JSR CODE_BFA02C
// stated at: $BF:9952 block
// stated at: $BF:9966 JSL CODE_BCB872
// stated at: $BF:996A RTS
//
// precision: reconstructed
//
//   $BF:98F7  A9 00 30     LDA #$3000
//   $BF:98FA  8D 69 0C     STA $0C69
//   $BF:98FD  A5 32        LDA $32
//   $BF:98FF  C9 07 00     CMP #$0007
//   $BF:9902  D0 06        BNE $990A
//   $BF:9904  A9 00 20     LDA #$2000
//   $BF:9907  8D 69 0C     STA $0C69
//   $BF:990A  9B           TXY
//   $BF:990B  88           DEY
//   $BF:990C  88           DEY
//   $BF:990D  B9 12 05     LDA $0512,Y
//   $BF:9910  F0 0A        BEQ $991C
//   $BF:9912  A8           TAY
//   $BF:9913  B9 69 0C     LDA $0C69,Y
//   $BF:9916  0D 69 0C     ORA $0C69
//   $BF:9919  99 69 0C     STA $0C69,Y
//   $BF:991C  9C 29 19     STZ $1929
//   $BF:991F  9E 29 10     STZ $1029,X
//   $BF:9922  BD 69 0C     LDA $0C69,X
//   $BF:9925  0D 69 0C     ORA $0C69
//   $BF:9928  9D 69 0C     STA $0C69,X
//   $BF:992B  9E 31 16     STZ $1631,X
//   $BF:992E  A9 0C FE     LDA #$FE0C
//   $BF:9931  9D F1 0E     STA $0EF1,X
//   $BF:9934  20 7F FB     JSR $FB7F
//   $BF:9937  A5 82        LDA $82
//   $BF:9939  49 06 00     EOR #$0006
//   $BF:993C  AA           TAX
//   $BF:993D  BD 69 0C     LDA $0C69,X
//   $BF:9940  0D 69 0C     ORA $0C69
//   $BF:9943  9D 69 0C     STA $0C69,X
//   $BF:9946  BD 29 10     LDA $1029,X
//   $BF:9949  C9 32 00     CMP #$0032
//   $BF:994C  F0 01        BEQ $994F
//   $BF:994E  60           RTS
//   $BF:994F  20 2C A0     JSR $A02C
//   $BF:9952  9E 31 16     STZ $1631,X
//   $BF:9955  A9 0C FE     LDA #$FE0C
//   $BF:9958  9D F1 0E     STA $0EF1,X  // interpret
//
//   $BF:9966  22 72 B8 BC  JSL $BC:B872
//   $BF:996A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF98F7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF98F7_M0X0", 0xBF98F7);

    KIT_BLOCK(0xBF98F7, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA5, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, 0x3000);                                    // $BF:98F7  LDA #$3000
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $BF:98FA  STA $0C69
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF98F7, 0x32))); // $BF:98FD  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0007);                             // $BF:98FF  CMP #$0007
    if (kit_branch(cpu, 0xBF98F7, !cpu->flag_z)) goto block_990A;        // $BF:9902  BNE $990A

    KIT_BLOCK(0xBF9904, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16<kNoFlags>(cpu, 0x2000);                                    // $BF:9904  LDA #$2000
    kit_wr16(cpu, kit_abs(cpu, 0x0C69), cpu->a);                         // $BF:9907  STA $0C69

block_990A:
    KIT_BLOCK(0xBF990A, kit_cycles(kW16, kW16, {0x9B, 0x88, 0x88, 0xB9, 0xF0}));
    kit_txy16<kNoFlags>(cpu);                                            // $BF:990A  TXY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:990B  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $BF:990C  DEY
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF990A, 0x0512))); // $BF:990D  LDA $0512,Y
    if (kit_branch(cpu, 0xBF990A, cpu->flag_z)) goto block_991C;         // $BF:9910  BEQ $991C

    KIT_BLOCK(0xBF9912, kit_cycles(kW16, kW16, {0xA8, 0xB9, 0x0D, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:9912  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF9912, 0x0C69))); // $BF:9913  LDA $0C69,Y
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $BF:9916  ORA $0C69
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $BF:9919  STA $0C69,Y

block_991C:
    KIT_BLOCK(0xBF991C, kit_cycles(kW16, kW16, {0x9C, 0x9E, 0xBD, 0x0D, 0x9D, 0x9E, 0xA9, 0x9D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x1929), 0);                              // $BF:991C  STZ $1929
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BF:991F  STZ $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF991C, 0x0C69))); // $BF:9922  LDA $0C69,X
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $BF:9925  ORA $0C69
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9928  STA $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), 0);                            // $BF:992B  STZ $1631,X
    kit_lda16(cpu, 0xFE0C);                                              // $BF:992E  LDA #$FE0C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9931  STA $0EF1,X
    KIT_JSR(lbl::Sprite_TerrainCollisionB, 0xBF9934);                    // $BF:9934  JSR $FB7F

    KIT_BLOCK(0xBF9937, kit_cycles(kW16, kW16, {0xA5, 0x49, 0xAA, 0xBD, 0x0D, 0x9D, 0xBD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9937, 0x82))); // $BF:9937  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:9939  EOR #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $BF:993C  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9937, 0x0C69))); // $BF:993D  LDA $0C69,X
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0C69)));       // $BF:9940  ORA $0C69
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:9943  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9937, 0x1029))); // $BF:9946  LDA $1029,X
    kit_cmp16(cpu, 0x0032);                                              // $BF:9949  CMP #$0032
    if (kit_branch(cpu, 0xBF9937, cpu->flag_z)) goto block_994F;         // $BF:994C  BEQ $994F

    KIT_BLOCK(0xBF994E, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF994E);                                                   // $BF:994E  RTS

block_994F:
    KIT_BLOCK(0xBF994F, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFA02C, 0xBF994F);                                 // $BF:994F  JSR $A02C

    KIT_BLOCK(0xBF9952, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), 0);                            // $BF:9952  STZ $1631,X
    kit_lda16(cpu, 0xFE0C);                                              // $BF:9955  LDA #$FE0C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9958  STA $0EF1,X
    KIT_JMP_OTHER(0xBF995B, 0xBF995B);                                   // the interpreter runs on from $BF:995B
}
