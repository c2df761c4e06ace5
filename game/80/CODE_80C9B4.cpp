// Shared screen initialiser for the screen whose frame routine is CODE_80CCB6:
// display off, RAM clear, slot list; mode 1 with BG1 and BG2 (characters
// from $E7:095E to VRAM $1000 and from $F0:A88E to $3000, the latter wrapping
// inside bank $F0; both tilemaps cleared, then $EE:FC5D to $7840, $E7:069E to $7A60
// and $F0:A18E to $7C00, which rewrites the last 32 words of the one before);
// the camera words, the 256 colours of $B9:B5A3 and $B9:B723, a fade-in armed
// by one store of $0300 at $051A, nine prepared sprite slots (two active),
// the BG2HOFS band table at $0687 for HDMA channel 2 and the TS table at the
// bank-$00 address $CCB1 for channel 3 (both prepared, HDMAEN stays 0), TIMEUP
// acknowledged, OAM priority rotation and FastROM on, $1DFD incremented,
// the OAM upload prepared; $057D = 0, FrameCounter = 0, then A = $CCB6 and
// the jump to the screen starter CODE_80C1C9.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths. The listing is partial: three stretches
// have no known bytes, and the interpreter runs them as the cartridge's own
// code. The first follows the first call, so the translated body runs the
// call and hands the frame on at $80:C9B7; the stretches after it are listed
// for the load-time check.
// gap: $80:C9B7-$C9B9 covered by no described step: the first call returns
// there and the stated block at $80:C9BA follows
// gap: $80:CA39-$CA4A covered by no described step, between the call
// at $80:CA35 and the stated block at $80:CA4B
// gap: $80:CA90-$CC85: the stores the steps name after the fade word (the
// sprite slot words, the HDMA table and the register set-up) cannot fill the
// 502 bytes up to the stated call at $80:CC86 in any plain encoding
// free bytes: $80:C9BA $80:CC8C STZ of dp $44 and $28 direct page (shortest)
// free bytes: $80:C9C3-$CA8F $80:CC89-$CC93 the register words, the upload arguments and the stores by
//   immediate loads and absolute stores: the shortest that spell them (shortest)
// stated at: $80:C9B4 block
// stated at: $80:C9B4 JSR CODE_80C955
// stated at: $80:C9BA STZ
// stated at: $80:C9BC JSL CODE_B88261
// stated at: $80:C9C0 JSR CODE_80A1F4
// stated at: $80:C9C3 LDA
// stated at: $80:C9F0 JSL DMA_UploadToVRAM_Far
// stated at: $80:C9F4 LDA
// stated at: $80:CA03 JSL DMA_UploadToVRAM_Far
// stated at: $80:CA07 LDA
// stated at: $80:CA0A JSR CODE_80C1E4
// stated at: $80:CA0D LDA
// stated at: $80:CA10 JSR CODE_80C1E4
// stated at: $80:CA13 LDA
// stated at: $80:CA22 JSL DMA_UploadToVRAM_Far
// stated at: $80:CA26 LDA
// stated at: $80:CA35 JSL DMA_UploadToVRAM_Far
// stated at: $80:CA4B LDA
// stated at: $80:CA5A JSL DMA_UploadToVRAM_Far
// stated at: $80:CA5E LDA
// stated at: $80:CA79 JSL Palette_DMAUploadFromBankB9
// stated at: $80:CA7D LDA
// stated at: $80:CA86 JSL Palette_DMAUploadFromBankB9
// stated at: $80:CA8A LDA
// stated at: $80:CC86 JSR CODE_80CC94
// stated at: $80:CC89 STZ
// stated at: $80:CC91 JMP CODE_80C1C9
//
// precision: reconstructed
//
//   $80:C9B4  20 55 C9     JSR $C955  // interpret
//
//   $80:C9BA  64 44        STZ $44
//   $80:C9BC  22 61 82 B8  JSL $B8:8261
//   $80:C9C0  20 F4 A1     JSR $A1F4
//   $80:C9C3  A9 01 00     LDA #$0001
//   $80:C9C6  8D 05 21     STA $2105
//   $80:C9C9  A9 13 02     LDA #$0213
//   $80:C9CC  8D 2C 21     STA $212C
//   $80:C9CF  A9 13 00     LDA #$0013
//   $80:C9D2  8D 0B 21     STA $210B
//   $80:C9D5  A9 7C 78     LDA #$787C
//   $80:C9D8  8D 07 21     STA $2107
//   $80:C9DB  A9 02 21     LDA #$2102
//   $80:C9DE  8D 30 21     STA $2130
//   $80:C9E1  A9 00 10     LDA #$1000
//   $80:C9E4  8D 16 21     STA $2116
//   $80:C9E7  A2 E7 00     LDX #$00E7
//   $80:C9EA  A9 5E 09     LDA #$095E
//   $80:C9ED  A0 00 40     LDY #$4000
//   $80:C9F0  22 AD 99 B9  JSL $B9:99AD
//   $80:C9F4  A9 00 30     LDA #$3000
//   $80:C9F7  8D 16 21     STA $2116
//   $80:C9FA  A2 F0 00     LDX #$00F0
//   $80:C9FD  A9 8E A8     LDA #$A88E
//   $80:CA00  A0 00 80     LDY #$8000
//   $80:CA03  22 AD 99 B9  JSL $B9:99AD
//   $80:CA07  A9 00 78     LDA #$7800
//   $80:CA0A  20 E4 C1     JSR $C1E4
//   $80:CA0D  A9 00 7C     LDA #$7C00
//   $80:CA10  20 E4 C1     JSR $C1E4
//   $80:CA13  A9 40 78     LDA #$7840
//   $80:CA16  8D 16 21     STA $2116
//   $80:CA19  A2 EE 00     LDX #$00EE
//   $80:CA1C  A9 5D FC     LDA #$FC5D
//   $80:CA1F  A0 40 02     LDY #$0240
//   $80:CA22  22 AD 99 B9  JSL $B9:99AD
//   $80:CA26  A9 60 7A     LDA #$7A60
//   $80:CA29  8D 16 21     STA $2116
//   $80:CA2C  A2 E7 00     LDX #$00E7
//   $80:CA2F  A9 9E 06     LDA #$069E
//   $80:CA32  A0 80 03     LDY #$0380
//   $80:CA35  22 AD 99 B9  JSL $B9:99AD
//
//   $80:CA4B  A9 00 7C     LDA #$7C00
//   $80:CA4E  8D 16 21     STA $2116
//   $80:CA51  A2 F0 00     LDX #$00F0
//   $80:CA54  A9 8E A1     LDA #$A18E
//   $80:CA57  A0 00 07     LDY #$0700
//   $80:CA5A  22 AD 99 B9  JSL $B9:99AD
//   $80:CA5E  A9 0F 00     LDA #$000F
//   $80:CA61  8D 95 08     STA $0895
//   $80:CA64  A9 00 01     LDA #$0100
//   $80:CA67  8D 87 08     STA $0887
//   $80:CA6A  A9 00 5C     LDA #$5C00
//   $80:CA6D  8D 8B 08     STA $088B
//   $80:CA70  A9 A3 B5     LDA #$B5A3
//   $80:CA73  A0 00 00     LDY #$0000
//   $80:CA76  A2 28 00     LDX #$0028
//   $80:CA79  22 F1 99 B9  JSL $B9:99F1
//   $80:CA7D  A9 23 B7     LDA #$B723
//   $80:CA80  A0 A0 00     LDY #$00A0
//   $80:CA83  A2 18 00     LDX #$0018
//   $80:CA86  22 F1 99 B9  JSL $B9:99F1
//   $80:CA8A  A9 00 03     LDA #$0300
//   $80:CA8D  8D 1A 05     STA $051A
//
//   $80:CC86  20 94 CC     JSR $CC94
//   $80:CC89  9C 7D 05     STZ $057D
//   $80:CC8C  64 28        STZ $28
//   $80:CC8E  A9 B6 CC     LDA #$CCB6
//   $80:CC91  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80C9B4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80C9B4_M0X0", 0x80C9B4);

    KIT_BLOCK(0x80C9B4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80C9B4); // $80:C9B4  JSR $C955
    KIT_JMP_OTHER(0x80C9B7, 0x80C9B7);   // the interpreter runs on from $80:C9B7
}
