// Level frame routine with a sequencer step: joypads and the pause branch;
// the camera y words ($0895, $0897) kept across scanner, sprite pass and
// camera; the vertical shake offset shifted right arithmetically by 9; OAM
// and HUD, sequencer operation 6, one extra sprite (slot offset in dp $DD)
// for the draw list, element step, hidden OAM entries; then 64 pairs of words
// of the per-line table in bank $7F from the camera x; palette effects end
// the frame. The bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $80:9A02  20 57 A2     JSR $A257
//   $80:9A05  D0 F8        BNE $99FF
//   $80:9A07  AD 95 08     LDA $0895
//   $80:9A0A  48           PHA
//   $80:9A0B  AD 97 08     LDA $0897
//   $80:9A0E  48           PHA
//   $80:9A0F  22 A2 F8 BD  JSL $BD:F8A2
//   $80:9A13  22 00 80 BF  JSL $BF:8000
//   $80:9A17  20 EC 9B     JSR $9BEC
//   $80:9A1A  68           PLA
//   $80:9A1B  8D 97 08     STA $0897
//   $80:9A1E  68           PLA
//   $80:9A1F  8D 95 08     STA $0895
//   $80:9A22  AD F7 1A     LDA $1AF7
//   $80:9A25  F0 27        BEQ $9A4E
//   $80:9A27  C9 00 80     CMP #$8000
//   $80:9A2A  6A           ROR A
//   $80:9A2B  C9 00 80     CMP #$8000
//   $80:9A2E  6A           ROR A
//   $80:9A2F  C9 00 80     CMP #$8000
//   $80:9A32  6A           ROR A
//   $80:9A33  C9 00 80     CMP #$8000
//   $80:9A36  6A           ROR A
//   $80:9A37  C9 00 80     CMP #$8000
//   $80:9A3A  6A           ROR A
//   $80:9A3B  C9 00 80     CMP #$8000
//   $80:9A3E  6A           ROR A
//   $80:9A3F  C9 00 80     CMP #$8000
//   $80:9A42  6A           ROR A
//   $80:9A43  C9 00 80     CMP #$8000
//   $80:9A46  6A           ROR A
//   $80:9A47  C9 00 80     CMP #$8000
//   $80:9A4A  6A           ROR A
//   $80:9A4B  8D F7 1A     STA $1AF7
//   $80:9A4E  20 50 A1     JSR $A150
//   $80:9A51  22 11 D3 81  JSL $81:D311
//   $80:9A55  A4 DD        LDY $DD
//   $80:9A57  F0 0A        BEQ $9A63
//   $80:9A59  A2 A0 10     LDX #$10A0
//   $80:9A5C  A9 10 0E     LDA #$0E10
//   $80:9A5F  22 72 A7 BB  JSL $BB:A772
//   $80:9A63  22 03 B5 B8  JSL $B8:B503
//   $80:9A67  20 03 A2     JSR $A203
//   $80:9A6A  F4 7F 80     PEA $807F
//   $80:9A6D  AB           PLB
//   $80:9A6E  AF 8B 08 00  LDA $00:088B
//   $80:9A72  4A           LSR A
//   $80:9A73  4A           LSR A
//   $80:9A74  85 6C        STA $6C
//   $80:9A76  4A           LSR A
//   $80:9A77  4A           LSR A
//   $80:9A78  18           CLC
//   $80:9A79  6F 8B 08 00  ADC $00:088B
//   $80:9A7D  49 FF FF     EOR #$FFFF
//   $80:9A80  85 4C        STA $4C
//   $80:9A82  A5 6C        LDA $6C
//   $80:9A84  A2 01 00     LDX #$0001
//   $80:9A87  A0 E1 01     LDY #$01E1
//   $80:9A8A  18           CLC
//   $80:9A8B  9D 00 02     STA $0200,X
//   $80:9A8E  99 00 02     STA $0200,Y
//   $80:9A91  EB           XBA
//   $80:9A92  18           CLC
//   $80:9A93  65 4C        ADC $4C
//   $80:9A95  EB           XBA
//   $80:9A96  88           DEY
//   $80:9A97  88           DEY
//   $80:9A98  88           DEY
//   $80:9A99  E8           INX
//   $80:9A9A  E8           INX
//   $80:9A9B  E8           INX
//   $80:9A9C  E0 C1 00     CPX #$00C1
//   $80:9A9F  D0 EA        BNE $9A8B
//   $80:9AA1  AB           PLB
//   $80:9AA2  4C BA AF     JMP $AFBA
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/level_frame.h"
#include "wram/tilemap_stream.h"

namespace CODE_809A02_ns {
constexpr uint16_t kCameraY = wram::CameraY, kCameraYCompanion = 0x0897;
constexpr uint32_t kCameraXLong = 0x00088B;
constexpr uint16_t kExtraSprite = 0xDD, kFillStart = 0x6C;
} // namespace CODE_809A02_ns

int CODE_809A02_M0X0(RecompCpu* cpu) {
    using namespace CODE_809A02_ns;
    KIT_PROLOGUE("CODE_809A02_M0X0", 0x809A02);

    KIT_BLOCK(0x809A02, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A257, 0x809A02); // JSR $A257

    KIT_BLOCK(0x809A05, kit_cycles(kW16, kW16, {0xD0}));
    if (!cpu->flag_z) { // BNE $99FF: paused
        kit_charge_branch(cpu, 0x809A05);
        KIT_JMP(lbl::CODE_8099FF, 0x809A05);
    }

    KIT_BLOCK(0x809A07, kit_cycles(kW16, kW16, {0xAD, 0x48, 0xAD, 0x48, 0x22}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kCameraY)));          // LDA $0895
    kit_pha16(cpu);                                                 // PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, kCameraYCompanion))); // LDA $0897
    kit_pha16(cpu);                                                 // PHA
    KIT_JSL(lbl::CODE_BDF8A2, 0x809A0F);                            // JSL $BD:F8A2

    KIT_BLOCK(0x809A13, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BF8000, 0x809A13); // JSL $BF:8000

    KIT_BLOCK(0x809A17, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_809BEC, 0x809A17); // JSR $9BEC

    KIT_BLOCK(0x809A1A, kit_cycles(kW16, kW16, {0x68, 0x8D, 0x68, 0x8D, 0xAD, 0xF0}));
    kit_pla16(cpu);                                                  // PLA
    kit_wr16(cpu, kit_abs(cpu, kCameraYCompanion), cpu->a);          // STA $0897
    kit_pla16(cpu);                                                  // PLA
    kit_wr16(cpu, kit_abs(cpu, kCameraY), cpu->a);                   // STA $0895
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ShakeOffsetY))); // LDA $1AF7
    if (cpu->flag_z) {                                               // BEQ $9A4E
        kit_charge_branch(cpu, 0x809A1A);
        goto block_9A4E;
    }

    KIT_BLOCK(0x809A27, 9 * kit_cycles(kW16, kW16, {0xC9, 0x6A}) + kit_cycles(kW16, kW16, {0x8D}));
    for (int i = 0; i < 9; ++i) {
        kit_cmp16(cpu, 0x8000); // CMP #$8000: carry = bit 15
        kit_ror_a16(cpu);       // ROR A
    }
    kit_wr16(cpu, kit_abs(cpu, wram::ShakeOffsetY), cpu->a); // STA $1AF7

block_9A4E:
    KIT_BLOCK(0x809A4E, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::OAM_BeginFrameAndDrawHUD, 0x809A4E); // JSR $A150

    KIT_BLOCK(0x809A51, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D311, 0x809A51); // JSL $81:D311

    KIT_BLOCK(0x809A55, kit_cycles(kW16, kW16, {0xA4, 0xF0}));
    kit_charge_dp(cpu, 0x809A55);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, kExtraSprite))); // LDY $DD
    if (cpu->flag_z) {                                        // BEQ $9A63
        kit_charge_branch(cpu, 0x809A55);
        goto block_9A63;
    }

    KIT_BLOCK(0x809A59, kit_cycles(kW16, kW16, {0xA2, 0xA9, 0x22}));
    kit_ldx16(cpu, 0x10A0);              // LDX #$10A0
    kit_lda16(cpu, 0x0E10);              // LDA #$0E10
    KIT_JSL(lbl::CODE_BBA772, 0x809A5F); // JSL $BB:A772

block_9A63:
    KIT_BLOCK(0x809A63, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B8B503, 0x809A63); // JSL $B8:B503

    KIT_BLOCK(0x809A67, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_80A203, 0x809A67); // JSR $A203

    KIT_BLOCK(0x809A6A, kit_cycles(kW16, kW16,
                                   {0xF4, 0xAB, 0xAF, 0x4A, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x6F, 0x49, 0x85, 0xA5, 0xA2,
                                    0xA0, 0x18}));
    kit_pea(cpu, 0x807F);                        // PEA $807F
    kit_plb(cpu);                                // PLB: bank $7F
    kit_lda16(cpu, kit_rd16(cpu, kCameraXLong)); // LDA $00:088B
    kit_lsr_a16(cpu);                            // LSR A
    kit_lsr_a16(cpu);                            // LSR A
    kit_charge_dp(cpu, 0x809A6A);
    kit_wr16(cpu, kit_dp(cpu, kFillStart), cpu->a); // STA $6C
    kit_lsr_a16(cpu);                               // LSR A
    kit_lsr_a16(cpu);                               // LSR A
    kit_clc(cpu);                                   // CLC
    kit_adc16(cpu, kit_rd16(cpu, kCameraXLong));    // ADC $00:088B
    kit_eor16(cpu, 0xFFFF);                         // EOR #$FFFF
    kit_charge_dp(cpu, 0x809A6A);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a); // STA $4C
    kit_charge_dp(cpu, 0x809A6A);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, kFillStart))); // LDA $6C
    kit_ldx16(cpu, 0x0001);                                 // LDX #$0001
    kit_ldy16(cpu, 0x01E1);                                 // LDY #$01E1
    kit_clc(cpu);                                           // CLC

block_9A8B:
    KIT_BLOCK(
        0x809A8B,
        kit_cycles(kW16, kW16, {0x9D, 0x99, 0xEB, 0x18, 0x65, 0xEB, 0x88, 0x88, 0x88, 0xE8, 0xE8, 0xE8, 0xE0, 0xD0}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0200), cpu->a); // STA $0200,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0200), cpu->a); // STA $0200,Y
    kit_xba(cpu);                                  // XBA
    kit_clc(cpu);                                  // CLC
    kit_charge_dp(cpu, 0x809A8B);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer))); // ADC $4C
    kit_xba(cpu);                                                     // XBA
    kit_dey16(cpu);                                                   // DEY
    kit_dey16(cpu);                                                   // DEY
    kit_dey16(cpu);                                                   // DEY
    kit_inx16(cpu);                                                   // INX
    kit_inx16(cpu);                                                   // INX
    kit_inx16(cpu);                                                   // INX
    kit_cpx16(cpu, 0x00C1);                                           // CPX #$00C1
    if (!cpu->flag_z) {                                               // BNE $9A8B
        kit_charge_branch(cpu, 0x809A8B);
        goto block_9A8B;
    }

    KIT_BLOCK(0x809AA1, kit_cycles(kW16, kW16, {0xAB, 0x4C}));
    kit_plb(cpu);                        // PLB: bank $80
    KIT_JMP(lbl::CODE_80AFBA, 0x809AA2); // JMP $AFBA
}
