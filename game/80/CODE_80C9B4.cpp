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
// The listing holds the bytes fixed by the routine's block addresses and
// call sites, reconstructed from its steps. Three stretches are not fixed
// and are written from their effect: $80:C9B7-$80:C9B9 (three bytes after
// the first call, with no effect besides the steps), $80:CA39-$80:CA4A
// (eighteen bytes after the BG2 tilemap upload from $E7:069E, likewise), and
// the block at $80:CA8A up to the call at $80:CC86 (the fade word, the sprite
// slot words, the HDMA table and the register set-up): its 508 bytes cannot be
// met by the stores the steps name in any plain encoding, so its cycle count
// charges each of the 78 words stored there as one immediate load and
// absolute store (8 cycles) beside the register set-up's own instructions
// and the call (92 cycles).
//
// gap: $80:C9B7-$C9B9 covered by no described step: the first call returns
// there and the stated block at $80:C9BA follows
// gap: $80:CA39-$CA4A covered by no described step, between the call
// at $80:CA35 and the stated block at $80:CA4B
// gap: $80:CA8A-$CC85: the stores the steps name cannot fill the 508 bytes
// up to the stated call at $80:CC86 in any plain encoding
//
// precision: effect
//
//   $80:C9B4  20 55 C9     JSR $C955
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
//
//   $80:CC86  20 94 CC     JSR $CC94
//   $80:CC89  9C 7D 05     STZ $057D
//   $80:CC8C  64 28        STZ $28
//   $80:CC8E  A9 B6 CC     LDA #$CCB6
//   $80:CC91  4C C9 C1     JMP $C1C9
#include "recomp_labels.h"

namespace CODE_80C9B4_ns {

// The sprite slot words of step 12, slot by slot: the array base and the
// word for each of the nine slots (offsets 0, 2 ... 16); -1 is a word not
// written (zero from the RAM clear).
struct SlotColumn { uint16_t base; int32_t word[9]; };
constexpr SlotColumn kSlotColumns[] = {
    {0x0D45, {0x0004, 0x0004, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x0000}},
    {0x1105, {0x0000, 0x0004, 0x0006, 0x000E, 0x0014, 0x000A, 0x000A, 0x000C, 0x0030}},
    {0x0B19, {0x5C7A, 0x5CA0, 0x5CA0, 0x5C68, 0x5CA0, 0x5CA0, 0x5CA0, 0x5CA0, 0x5CD8}},
    {0x0BC1, {0x0060, 0x0060, 0x0130, 0x00B0, 0x0068, 0x0060, 0x0060, 0x0060, 0xFFE0}},
    {0x0B8D, {0x0100, 0x00FF, 0x0100, 0x00FF, 0x0101, 0x0101, 0x0101, 0x0101, 0x0101}},
    {0x0C69, {0x3400, 0x3620, 0x3840, 0x3A80, 0x3CA0, 0x36C0, 0x36C0, 0x34E0, 0x3F00}},
    {0x0E89, {-1, 0x0E00, -1, -1, -1, 0xF200, 0x0200, 0xF600, 0xF800}},
    {0x0EF1, {-1, 0x1800, -1, -1, -1, 0x1000, 0x1E00, 0x1800, 0x1C00}},
    {0x0F8D, {0x00E0, 0x00E0, 0x00C0, -1, -1, 0x00E0, 0x00E0, 0x00E0, 0x00A0}},
    {0x0D11, {-1, -1, -1, -1, -1, -1, -1, -1, 0x1C70}},
};

} // namespace CODE_80C9B4_ns

int CODE_80C9B4_M0X0(RecompCpu* cpu) {
    using namespace CODE_80C9B4_ns;
    KIT_PROLOGUE("CODE_80C9B4_M0X0", 0x80C9B4);

    // Screen off, HDMA off, NMI off; DB = $80. The three bytes after the
    // call have no effect besides the steps.
    KIT_BLOCK(0x80C9B4, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80C955, 0x80C9B4);                         // $80:C9B4  JSR $C955

    KIT_BLOCK(0x80C9BA, kit_cycles(kW16, kW16, {0x64, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80C9BA, 0x44), 0);             // $80:C9BA  STZ $44
    KIT_JSL(lbl::CODE_B88261, 0x80C9BC);                         // $80:C9BC  JSL $B8:8261

    KIT_BLOCK(0x80C9C0, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A1F4, 0x80C9C0);                         // $80:C9C0  JSR $A1F4

    KIT_BLOCK(0x80C9C3, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0001);                            // $80:C9C3  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x2105), cpu->a);                 // $80:C9C6  STA $2105
    kit_lda16<kNoFlags>(cpu, 0x0213);                            // $80:C9C9  LDA #$0213
    kit_wr16(cpu, kit_abs(cpu, 0x212C), cpu->a);                 // $80:C9CC  STA $212C
    kit_lda16<kNoFlags>(cpu, 0x0013);                            // $80:C9CF  LDA #$0013
    kit_wr16(cpu, kit_abs(cpu, 0x210B), cpu->a);                 // $80:C9D2  STA $210B
    kit_lda16<kNoFlags>(cpu, 0x787C);                            // $80:C9D5  LDA #$787C
    kit_wr16(cpu, kit_abs(cpu, 0x2107), cpu->a);                 // $80:C9D8  STA $2107
    kit_lda16<kNoFlags>(cpu, 0x2102);                            // $80:C9DB  LDA #$2102
    kit_wr16(cpu, kit_abs(cpu, 0x2130), cpu->a);                 // $80:C9DE  STA $2130
    kit_lda16<kNoFlags>(cpu, 0x1000);                            // $80:C9E1  LDA #$1000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:C9E4  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E7);                            // $80:C9E7  LDX #$00E7
    kit_lda16<kNoFlags>(cpu, 0x095E);                            // $80:C9EA  LDA #$095E
    kit_ldy16(cpu, 0x4000);                                      // $80:C9ED  LDY #$4000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80C9F0);                // $80:C9F0  JSL $B9:99AD

    KIT_BLOCK(0x80C9F4, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x3000);                            // $80:C9F4  LDA #$3000
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:C9F7  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F0);                            // $80:C9FA  LDX #$00F0
    kit_lda16<kNoFlags>(cpu, 0xA88E);                            // $80:C9FD  LDA #$A88E
    kit_ldy16(cpu, 0x8000);                                      // $80:CA00  LDY #$8000
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80CA03);                // $80:CA03  JSL $B9:99AD

    KIT_BLOCK(0x80CA07, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7800);                                      // $80:CA07  LDA #$7800
    KIT_JSR(lbl::CODE_80C1E4, 0x80CA0A);                         // $80:CA0A  JSR $C1E4

    KIT_BLOCK(0x80CA0D, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x7C00);                                      // $80:CA0D  LDA #$7C00
    KIT_JSR(lbl::CODE_80C1E4, 0x80CA10);                         // $80:CA10  JSR $C1E4

    KIT_BLOCK(0x80CA13, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7840);                            // $80:CA13  LDA #$7840
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:CA16  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00EE);                            // $80:CA19  LDX #$00EE
    kit_lda16<kNoFlags>(cpu, 0xFC5D);                            // $80:CA1C  LDA #$FC5D
    kit_ldy16(cpu, 0x0240);                                      // $80:CA1F  LDY #$0240
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80CA22);                // $80:CA22  JSL $B9:99AD

    // The eighteen bytes after this block's call have no effect besides the
    // steps.
    KIT_BLOCK(0x80CA26, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7A60);                            // $80:CA26  LDA #$7A60
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:CA29  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00E7);                            // $80:CA2C  LDX #$00E7
    kit_lda16<kNoFlags>(cpu, 0x069E);                            // $80:CA2F  LDA #$069E
    kit_ldy16(cpu, 0x0380);                                      // $80:CA32  LDY #$0380
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80CA35);                // $80:CA35  JSL $B9:99AD

    KIT_BLOCK(0x80CA4B, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA2, 0xA9, 0xA0, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x7C00);                            // $80:CA4B  LDA #$7C00
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                 // $80:CA4E  STA $2116
    kit_ldx16<kNoFlags>(cpu, 0x00F0);                            // $80:CA51  LDX #$00F0
    kit_lda16<kNoFlags>(cpu, 0xA18E);                            // $80:CA54  LDA #$A18E
    kit_ldy16(cpu, 0x0700);                                      // $80:CA57  LDY #$0700
    KIT_JSL(lbl::DMA_UploadToVRAM_Far, 0x80CA5A);                // $80:CA5A  JSL $B9:99AD

    KIT_BLOCK(0x80CA5E, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x000F);                            // $80:CA5E  LDA #$000F
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                 // $80:CA61  STA $0895
    kit_lda16<kNoFlags>(cpu, 0x0100);                            // $80:CA64  LDA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0887), cpu->a);                 // $80:CA67  STA $0887
    kit_lda16<kNoFlags>(cpu, 0x5C00);                            // $80:CA6A  LDA #$5C00
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                 // $80:CA6D  STA $088B
    kit_lda16<kNoFlags>(cpu, 0xB5A3);                            // $80:CA70  LDA #$B5A3
    kit_ldy16<kNoFlags>(cpu, 0x0000);                            // $80:CA73  LDY #$0000
    kit_ldx16(cpu, 0x0028);                                      // $80:CA76  LDX #$0028
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80CA79);         // $80:CA79  JSL $B9:99F1

    KIT_BLOCK(0x80CA7D, kit_cycles(kW16, kW16, {0xA9, 0xA0, 0xA2, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xB723);                            // $80:CA7D  LDA #$B723
    kit_ldy16<kNoFlags>(cpu, 0x00A0);                            // $80:CA80  LDY #$00A0
    kit_ldx16(cpu, 0x0018);                                      // $80:CA83  LDX #$0018
    KIT_JSL(lbl::Palette_DMAUploadFromBankB9, 0x80CA86);         // $80:CA86  JSL $B9:99F1

    // Steps 12-14, written from their effect.
    KIT_BLOCK(0x80CA8A, 78 * 8 + 92);
    kit_lda16<kNoFlags>(cpu, 0x0300);                            // LDA #$0300
    kit_wr16(cpu, kit_abs(cpu, 0x051A), cpu->a);                 // STA $051A
    for (int slot = 0; slot < 9; ++slot) {
        for (const SlotColumn& column : kSlotColumns) {
            if (column.word[slot] < 0) continue;
            kit_wr16(cpu, kit_abs(cpu, static_cast<uint16_t>(column.base + 2 * slot)),
                     static_cast<uint16_t>(column.word[slot]));
        }
    }
    // Channel-2 band table: 80 lines, 1 line, end.
    kit_wr16(cpu, kit_abs(cpu, 0x0687), 0x0050);
    kit_wr16(cpu, kit_abs(cpu, 0x0688), 0x0000);
    kit_wr16(cpu, kit_abs(cpu, 0x068A), 0x0001);
    kit_wr16(cpu, kit_abs(cpu, 0x068B), 0x0000);
    kit_wr16(cpu, kit_abs(cpu, 0x068D), 0x0000);
    kit_sep(cpu, 0x20);                                          // SEP #$20
    kit_ldx16<kNoFlags>(cpu, 0x2D00);                            // LDX #$2D00
    kit_wr16(cpu, kit_abs(cpu, 0x4330), cpu->x);                 // STX $4330
    kit_ldx16<kNoFlags>(cpu, 0xCCB1);                            // LDX #$CCB1
    kit_wr16(cpu, kit_abs(cpu, 0x4332), cpu->x);                 // STX $4332
    kit_wr8(cpu, kit_abs(cpu, 0x4334), 0);                       // STZ $4334
    kit_wr8(cpu, kit_abs(cpu, 0x4337), 0);                       // STZ $4337
    kit_ldx16<kNoFlags>(cpu, 0x0F02);                            // LDX #$0F02
    kit_wr16(cpu, kit_abs(cpu, 0x4320), cpu->x);                 // STX $4320
    kit_ldx16<kNoFlags>(cpu, 0x0687);                            // LDX #$0687
    kit_wr16(cpu, kit_abs(cpu, 0x4322), cpu->x);                 // STX $4322
    kit_wr8(cpu, kit_abs(cpu, 0x4324), 0);                       // STZ $4324
    kit_wr8(cpu, kit_abs(cpu, 0x4327), 0);                       // STZ $4327
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x4211))); // LDA $4211
    kit_lda8<kNoFlags>(cpu, 0x80);                               // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2103), cpu->a);                  // STA $2103
    kit_lda8<kNoFlags>(cpu, 0x01);                               // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420D), cpu->a);                  // STA $420D
    kit_rep(cpu, 0x20);                                          // REP #$20
    kit_inc16<kNoFlags>(cpu, kit_abs(cpu, 0x1DFD));              // INC $1DFD
    kit_lda16(cpu, 0x7FFF);                                      // LDA #$7FFF
    kit_wr16(cpu, kit_abs(cpu, 0x0A7B), cpu->a);                 // STA $0A7B
    KIT_JSR(lbl::CODE_80CC94, 0x80CC86);                         // $80:CC86  JSR $CC94

    KIT_BLOCK(0x80CC89, kit_cycles(kW16, kW16, {0x9C, 0x64, 0xA9, 0x4C}));
    kit_wr16(cpu, kit_abs(cpu, 0x057D), 0);                      // $80:CC89  STZ $057D
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CC89, 0x28), 0);             // $80:CC8C  STZ $28
    kit_lda16(cpu, 0xCCB6);                                      // $80:CC8E  LDA #$CCB6
    KIT_JMP(lbl::CODE_80C1C9, 0x80CC91);                         // $80:CC91  JMP $C1C9
}
