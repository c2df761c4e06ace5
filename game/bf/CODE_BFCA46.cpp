// The released partner hero's jump toward the active hero (CurrentSpriteSlot
// = the partner P, HeroIndex = its index i, the active hero H = P XOR 6):
// SpawnedSpriteSlot = H; the start point $16B9/$16BD,i = the partner's x
// and y, $16CD,i = 0; speeds $0E89/$0EF1 = 0; frame count $1375 = 32; the
// distance $0F25/$0F8D = H's x and y minus P's (16-bit, wrapping); $145D
// and $13E9 = $0600; the target $1491/$14C5 = H's x and y.
// extent: $BF:CA46-$CA9F, the routine's stated addresses
// stated at: $BF:CA46 LDA
// stated at: $BF:CA9F RTS
//
// precision: instruction
//
//   $BF:CA46  A5 82        LDA $82
//   $BF:CA48  49 06 00     EOR #$0006
//   $BF:CA4B  85 86        STA $86
//   $BF:CA4D  A6 82        LDX $82
//   $BF:CA4F  A4 84        LDY $84
//   $BF:CA51  BD 19 0B     LDA $0B19,X
//   $BF:CA54  99 B9 16     STA $16B9,Y
//   $BF:CA57  BD C1 0B     LDA $0BC1,X
//   $BF:CA5A  99 BD 16     STA $16BD,Y
//   $BF:CA5D  A9 00 00     LDA #$0000
//   $BF:CA60  99 CD 16     STA $16CD,Y
//   $BF:CA63  9E 89 0E     STZ $0E89,X
//   $BF:CA66  9E F1 0E     STZ $0EF1,X
//   $BF:CA69  A9 20 00     LDA #$0020
//   $BF:CA6C  9D 75 13     STA $1375,X
//   $BF:CA6F  A4 86        LDY $86
//   $BF:CA71  B9 19 0B     LDA $0B19,Y
//   $BF:CA74  38           SEC
//   $BF:CA75  FD 19 0B     SBC $0B19,X
//   $BF:CA78  9D 25 0F     STA $0F25,X
//   $BF:CA7B  B9 C1 0B     LDA $0BC1,Y
//   $BF:CA7E  38           SEC
//   $BF:CA7F  FD C1 0B     SBC $0BC1,X
//   $BF:CA82  9D 8D 0F     STA $0F8D,X
//   $BF:CA85  A9 00 06     LDA #$0600
//   $BF:CA88  9D 5D 14     STA $145D,X
//   $BF:CA8B  9D E9 13     STA $13E9,X
//   $BF:CA8E  8A           TXA
//   $BF:CA8F  49 06 00     EOR #$0006
//   $BF:CA92  A8           TAY
//   $BF:CA93  B9 19 0B     LDA $0B19,Y
//   $BF:CA96  9D 91 14     STA $1491,X
//   $BF:CA99  B9 C1 0B     LDA $0BC1,Y
//   $BF:CA9C  9D C5 14     STA $14C5,X
//   $BF:CA9F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCA46_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCA46_M0X0", 0xBFCA46);

    KIT_BLOCK(0xBFCA46, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x85, 0xA6, 0xA4, 0xBD, 0x99, 0xBD, 0x99, 0xA9, 0x99, 0x9E, 0x9E, 0xA9, 0x9D, 0xA4, 0xB9, 0x38, 0xFD, 0x9D, 0xB9, 0x38, 0xFD, 0x9D, 0xA9, 0x9D, 0x9D, 0x8A, 0x49, 0xA8, 0xB9, 0x9D, 0xB9, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCA46, 0x82))); // $BF:CA46  LDA $82
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:CA48  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFCA46, 0x86), cpu->a);                // $BF:CA4B  STA $86
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCA46, 0x82))); // $BF:CA4D  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCA46, 0x84))); // $BF:CA4F  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCA46, 0x0B19))); // $BF:CA51  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16B9), cpu->a);                       // $BF:CA54  STA $16B9,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCA46, 0x0BC1))); // $BF:CA57  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x16BD), cpu->a);                       // $BF:CA5A  STA $16BD,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:CA5D  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16CD), cpu->a);                       // $BF:CA60  STA $16CD,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:CA63  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:CA66  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BF:CA69  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:CA6C  STA $1375,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCA46, 0x86))); // $BF:CA6F  LDY $86
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCA46, 0x0B19))); // $BF:CA71  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:CA74  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCA46, 0x0B19))); // $BF:CA75  SBC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:CA78  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCA46, 0x0BC1))); // $BF:CA7B  LDA $0BC1,Y
    kit_sec(cpu);                                                        // $BF:CA7E  SEC
    kit_sbc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCA46, 0x0BC1))); // $BF:CA7F  SBC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $BF:CA82  STA $0F8D,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:CA85  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $BF:CA88  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:CA8B  STA $13E9,X
    kit_txa16<kNoFlags>(cpu);                                            // $BF:CA8E  TXA
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:CA8F  EOR #$0006
    kit_tay16<kNoFlags>(cpu);                                            // $BF:CA92  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCA46, 0x0B19))); // $BF:CA93  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x1491), cpu->a);                       // $BF:CA96  STA $1491,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCA46, 0x0BC1)));  // $BF:CA99  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $BF:CA9C  STA $14C5,X
    KIT_RTS(0xBFCA9F);                                                   // $BF:CA9F  RTS
}
