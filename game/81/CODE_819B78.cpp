// The word at offset X of the gradient block the scene chooses: SceneMode 7:
// $81:C3DD; SceneMode 2: $81:C3DD for EntranceNumber $34, $36, $3D, $37, $84,
// $85, else $81:BBD9; any other scene mode: $81:9BC9 for EntranceNumber $2C or
// $2B, else $81:B3D5 (tests in this order). N and Z from the word.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: $81:9B78 $32 direct page, not absolute $0032 (shortest)
// free bytes: $81:9B84 $81:9B9F $3E direct page, not absolute $003E (shortest)
// extent: $81:9B78-$9BC8, the routine's stated addresses
// stated at: $81:9B78 block
// stated at: $81:9B7F block
// stated at: $81:9B84 block
// stated at: $81:9B8B block
// stated at: $81:9B90 block
// stated at: $81:9B95 block
// stated at: $81:9B9A block
// stated at: $81:9B9F block
// stated at: $81:9BA6 block
// stated at: $81:9BAB block
// stated at: $81:9BB0 block
// stated at: $81:9BB5 block
// stated at: $81:9BBA block
// stated at: $81:9BBF block
// stated at: $81:9BC4 block
// stated at: $81:9BC8 RTS
//
// precision: reconstructed
//
//   $81:9B78  A5 32        LDA $32                 // cycles 9
//   $81:9B7A  C9 07 00     CMP #$0007
//   $81:9B7D  F0 1B        BEQ $9B9A
//   $81:9B7F  C9 02 00     CMP #$0002              // cycles 5
//   $81:9B82  F0 1B        BEQ $9B9F
//   $81:9B84  A5 3E        LDA $3E                 // cycles 9
//   $81:9B86  C9 2C 00     CMP #$002C
//   $81:9B89  F0 0A        BEQ $9B95
//   $81:9B8B  C9 2B 00     CMP #$002B              // cycles 5
//   $81:9B8E  F0 05        BEQ $9B95
//   $81:9B90  BF D5 B3 81  LDA $81:B3D5,X          // cycles 12
//   $81:9B94  60           RTS
//   $81:9B95  BF C9 9B 81  LDA $81:9BC9,X          // cycles 12
//   $81:9B99  60           RTS
//   $81:9B9A  BF DD C3 81  LDA $81:C3DD,X          // cycles 12
//   $81:9B9E  60           RTS
//   $81:9B9F  A5 3E        LDA $3E                 // cycles 9
//   $81:9BA1  C9 34 00     CMP #$0034
//   $81:9BA4  F0 1E        BEQ $9BC4
//   $81:9BA6  C9 36 00     CMP #$0036              // cycles 5
//   $81:9BA9  F0 19        BEQ $9BC4
//   $81:9BAB  C9 3D 00     CMP #$003D              // cycles 5
//   $81:9BAE  F0 14        BEQ $9BC4
//   $81:9BB0  C9 37 00     CMP #$0037              // cycles 5
//   $81:9BB3  F0 0F        BEQ $9BC4
//   $81:9BB5  C9 84 00     CMP #$0084              // cycles 5
//   $81:9BB8  F0 0A        BEQ $9BC4
//   $81:9BBA  C9 85 00     CMP #$0085              // cycles 5
//   $81:9BBD  F0 05        BEQ $9BC4
//   $81:9BBF  BF D9 BB 81  LDA $81:BBD9,X          // cycles 12
//   $81:9BC3  60           RTS
//   $81:9BC4  BF DD C3 81  LDA $81:C3DD,X          // cycles 12
//   $81:9BC8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_819B78_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_819B78_M0X0", 0x819B78);

    KIT_BLOCK(0x819B78, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819B78, 0x32))); // $81:9B78  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0007);                             // $81:9B7A  CMP #$0007
    if (kit_branch(cpu, 0x819B78, cpu->flag_z)) goto block_9B9A;         // $81:9B7D  BEQ $9B9A

    KIT_BLOCK(0x819B7F, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ>(cpu, 0x0002);                                      // $81:9B7F  CMP #$0002
    if (kit_branch(cpu, 0x819B7F, cpu->flag_z)) goto block_9B9F;         // $81:9B82  BEQ $9B9F

    KIT_BLOCK(0x819B84, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819B84, 0x3E))); // $81:9B84  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x002C);                             // $81:9B86  CMP #$002C
    if (kit_branch(cpu, 0x819B84, cpu->flag_z)) goto block_9B95;         // $81:9B89  BEQ $9B95

    KIT_BLOCK(0x819B8B, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x002B);                             // $81:9B8B  CMP #$002B
    if (kit_branch(cpu, 0x819B8B, cpu->flag_z)) goto block_9B95;         // $81:9B8E  BEQ $9B95

    KIT_BLOCK(0x819B90, kit_cycles(kW16, kW16, {0xBF, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81B3D5)));            // $81:9B90  LDA $81:B3D5,X
    KIT_RTS(0x819B94);                                                   // $81:9B94  RTS

block_9B95:
    KIT_BLOCK(0x819B95, kit_cycles(kW16, kW16, {0xBF, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x819BC9)));            // $81:9B95  LDA $81:9BC9,X
    KIT_RTS(0x819B99);                                                   // $81:9B99  RTS

block_9B9A:
    KIT_BLOCK(0x819B9A, kit_cycles(kW16, kW16, {0xBF, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81C3DD)));            // $81:9B9A  LDA $81:C3DD,X
    KIT_RTS(0x819B9E);                                                   // $81:9B9E  RTS

block_9B9F:
    KIT_BLOCK(0x819B9F, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x819B9F, 0x3E))); // $81:9B9F  LDA $3E
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0034);                             // $81:9BA1  CMP #$0034
    if (kit_branch(cpu, 0x819B9F, cpu->flag_z)) goto block_9BC4;         // $81:9BA4  BEQ $9BC4

    KIT_BLOCK(0x819BA6, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0036);                             // $81:9BA6  CMP #$0036
    if (kit_branch(cpu, 0x819BA6, cpu->flag_z)) goto block_9BC4;         // $81:9BA9  BEQ $9BC4

    KIT_BLOCK(0x819BAB, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x003D);                             // $81:9BAB  CMP #$003D
    if (kit_branch(cpu, 0x819BAB, cpu->flag_z)) goto block_9BC4;         // $81:9BAE  BEQ $9BC4

    KIT_BLOCK(0x819BB0, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0037);                             // $81:9BB0  CMP #$0037
    if (kit_branch(cpu, 0x819BB0, cpu->flag_z)) goto block_9BC4;         // $81:9BB3  BEQ $9BC4

    KIT_BLOCK(0x819BB5, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0084);                             // $81:9BB5  CMP #$0084
    if (kit_branch(cpu, 0x819BB5, cpu->flag_z)) goto block_9BC4;         // $81:9BB8  BEQ $9BC4

    KIT_BLOCK(0x819BBA, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0085);                             // $81:9BBA  CMP #$0085
    if (kit_branch(cpu, 0x819BBA, cpu->flag_z)) goto block_9BC4;         // $81:9BBD  BEQ $9BC4

    KIT_BLOCK(0x819BBF, kit_cycles(kW16, kW16, {0xBF, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81BBD9)));            // $81:9BBF  LDA $81:BBD9,X
    KIT_RTS(0x819BC3);                                                   // $81:9BC3  RTS

block_9BC4:
    KIT_BLOCK(0x819BC4, kit_cycles(kW16, kW16, {0xBF, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x81C3DD)));            // $81:9BC4  LDA $81:C3DD,X
    KIT_RTS(0x819BC8);                                                   // $81:9BC8  RTS
}
