// Progress readout: while the countdown $1E3B is not negative, counts it
// down and, when OamWritePointer is below $03C0, draws the entrance number,
// 0000 and (progress bits set) x 256 + target of the entrance's progress
// index as hexadecimal sprites at the right edge.
//
// Bytes assembled from the routine's steps; they fit its block addresses and
// block cycle counts.
//
// precision: instruction
//
//   $B8:9D6F  AD 3B 1E     LDA $1E3B
//   $B8:9D72  10 01        BPL $9D75
//   $B8:9D74  60           RTS
//   $B8:9D75  CE 3B 1E     DEC $1E3B
//   $B8:9D78  A4 8E        LDY $8E
//   $B8:9D7A  C0 C0 03     CPY #$03C0
//   $B8:9D7D  10 42        BPL $9DC1
//   $B8:9D7F  A5 3E        LDA $3E
//   $B8:9D81  A2 D0 38     LDX #$38D0
//   $B8:9D84  20 7C 9E     JSR $9E7C
//   $B8:9D87  A9 00 00     LDA #$0000
//   $B8:9D8A  A2 D0 2C     LDX #$2CD0
//   $B8:9D8D  20 7C 9E     JSR $9E7C
//   $B8:9D90  A5 3E        LDA $3E
//   $B8:9D92  22 AD BA BC  JSL $BC:BAAD
//   $B8:9D96  85 4C        STA $4C
//   $B8:9D98  AA           TAX
//   $B8:9D99  BD 83 05     LDA $0583,X
//   $B8:9D9C  64 4E        STZ $4E
//   $B8:9D9E  A2 07 00     LDX #$0007
//   $B8:9DA1  4A           LSR A
//   $B8:9DA2  90 02        BCC $9DA6
//   $B8:9DA4  E6 4E        INC $4E
//   $B8:9DA6  CA           DEX
//   $B8:9DA7  D0 F8        BNE $9DA1
//   $B8:9DA9  A5 4E        LDA $4E
//   $B8:9DAB  EB           XBA
//   $B8:9DAC  A6 4C        LDX $4C
//   $B8:9DAE  5F 88 C2 BC  EOR $BC:C288,X
//   $B8:9DB2  29 00 FF     AND #$FF00
//   $B8:9DB5  5F 88 C2 BC  EOR $BC:C288,X
//   $B8:9DB9  A2 D0 44     LDX #$44D0
//   $B8:9DBC  20 7C 9E     JSR $9E7C
//   $B8:9DBF  84 8E        STY $8E
//   $B8:9DC1  60           RTS
#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/level_frame.h"
#include "wram/save_files.h"
#include "wram/shared.h"
#include "wram/tilemap_stream.h"

int CODE_B89D6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B89D6F_M0X0", 0xB89D6F);

    KIT_BLOCK(0xB89D6F, kit_cycles(kW16, kW16, {0xAD, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ProgressReadoutTimer))); // LDA $1E3B
    if (!cpu->flag_n) { kit_charge_branch(cpu, 0xB89D6F); goto block_9D75; }  // BPL $9D75

    KIT_BLOCK(0xB89D74, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89D74);                                           // RTS

block_9D75:
    KIT_BLOCK(0xB89D75, kit_cycles(kW16, kW16, {0xCE, 0xA4, 0xC0, 0x10}));
    kit_dec16(cpu, kit_abs(cpu, wram::ProgressReadoutTimer));    // DEC $1E3B
    kit_charge_dp(cpu, 0xB89D75);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::OamWritePointer))); // LDY $8E
    kit_cpy16(cpu, 0x03C0);                                      // CPY #$03C0
    if (!cpu->flag_n) { kit_charge_branch(cpu, 0xB89D75); goto block_9DC1; }  // BPL $9DC1

    KIT_BLOCK(0xB89D7F, kit_cycles(kW16, kW16, {0xA5, 0xA2, 0x20}));
    kit_charge_dp(cpu, 0xB89D7F);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))); // LDA $3E
    kit_ldx16(cpu, 0x38D0);                                      // LDX #$38D0
    KIT_JSR(lbl::CODE_B89E7C, 0xB89D84);                         // JSR $9E7C

    KIT_BLOCK(0xB89D87, kit_cycles(kW16, kW16, {0xA9, 0xA2, 0x20}));
    kit_lda16(cpu, 0x0000);                                      // LDA #$0000
    kit_ldx16(cpu, 0x2CD0);                                      // LDX #$2CD0
    KIT_JSR(lbl::CODE_B89E7C, 0xB89D8D);                         // JSR $9E7C

    KIT_BLOCK(0xB89D90, kit_cycles(kW16, kW16, {0xA5, 0x22}));
    kit_charge_dp(cpu, 0xB89D90);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))); // LDA $3E
    KIT_JSL(lbl::CODE_BCBAAD, 0xB89D92);                         // JSL $BC:BAAD

    KIT_BLOCK(0xB89D96, kit_cycles(kW16, kW16, {0x85, 0xAA, 0xBD, 0x64, 0xA2}));
    kit_charge_dp(cpu, 0xB89D96);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a);    // STA $4C
    kit_tax16(cpu);                                              // TAX
    kit_charge_page_cross(cpu, 0xB89D96, wram::EntranceFlags, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::EntranceFlags))); // LDA $0583,X
    kit_charge_dp(cpu, 0xB89D96);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchWords), 0);           // STZ $4E
    kit_ldx16(cpu, 0x0007);                                      // LDX #$0007

block_9DA1:
    KIT_BLOCK(0xB89DA1, kit_cycles(kW16, kW16, {0x4A, 0x90}));
    kit_lsr_a16(cpu);                                            // LSR A
    if (!cpu->flag_c) { kit_charge_branch(cpu, 0xB89DA1); goto block_9DA6; }  // BCC $9DA6

    KIT_BLOCK(0xB89DA4, kit_cycles(kW16, kW16, {0xE6}));
    kit_charge_dp(cpu, 0xB89DA4);
    kit_inc16(cpu, kit_dp(cpu, wram::ScratchWords));             // INC $4E

block_9DA6:
    KIT_BLOCK(0xB89DA6, kit_cycles(kW16, kW16, {0xCA, 0xD0}));
    kit_dex16(cpu);                                              // DEX
    if (!cpu->flag_z) { kit_charge_branch(cpu, 0xB89DA6); goto block_9DA1; }  // BNE $9DA1

    KIT_BLOCK(0xB89DA9, kit_cycles(kW16, kW16, {0xA5, 0xEB, 0xA6, 0x5F, 0x29, 0x5F, 0xA2, 0x20}));
    kit_charge_dp(cpu, 0xB89DA9);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchWords))); // LDA $4E
    kit_xba(cpu);                                                // XBA
    kit_charge_dp(cpu, 0xB89DA9);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPointer))); // LDX $4C
    kit_eor16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCC288)));    // EOR $BC:C288,X
    kit_and16(cpu, 0xFF00);                                      // AND #$FF00
    kit_eor16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBCC288)));    // EOR $BC:C288,X
    kit_ldx16(cpu, 0x44D0);                                      // LDX #$44D0
    KIT_JSR(lbl::CODE_B89E7C, 0xB89DBC);                         // JSR $9E7C

    KIT_BLOCK(0xB89DBF, kit_cycles(kW16, kW16, {0x84}));
    kit_charge_dp(cpu, 0xB89DBF);
    kit_wr16(cpu, kit_dp(cpu, wram::OamWritePointer), cpu->y);   // STY $8E

block_9DC1:
    KIT_BLOCK(0xB89DC1, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB89DC1);                                           // RTS
}
