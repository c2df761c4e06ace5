// Records a progress mark for the current level in its EntranceFlags byte:
// mark 0 (A = 0) sets bit 0, and bit 7 when the second hero is active, and on
// the level's first finish bit 4 of ProgressEventWord; mark n sets the bit
// that 1 reaches when rotated left n times through the carry (17-bit
// rotation). Entrance 97 writes into the byte of entrance 64. The bytes are
// reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BC:B912  AA           TAX
//   $BC:B913  D0 1F        BNE $B934
//   $BC:B915  A5 3E        LDA $3E
//   $BC:B917  20 B1 BA     JSR $BAB1
//   $BC:B91A  AA           TAX
//   $BC:B91B  BD 83 05     LDA $0583,X
//   $BC:B91E  4A           LSR A
//   $BC:B91F  B0 06        BCS $B927
//   $BC:B921  A9 10 00     LDA #$0010
//   $BC:B924  0C 7D 05     TSB $057D
//   $BC:B927  AD 6F 05     LDA $056F
//   $BC:B92A  3A           DEC A
//   $BC:B92B  18           CLC
//   $BC:B92C  6A           ROR A
//   $BC:B92D  6A           ROR A
//   $BC:B92E  EB           XBA
//   $BC:B92F  09 01 00     ORA #$0001
//   $BC:B932  80 07        BRA $B93B
//   $BC:B934  A9 01 00     LDA #$0001
//   $BC:B937  2A           ROL A
//   $BC:B938  CA           DEX
//   $BC:B939  D0 FC        BNE $B937
//   $BC:B93B  48           PHA
//   $BC:B93C  A5 3E        LDA $3E
//   $BC:B93E  C9 61 00     CMP #$0061
//   $BC:B941  D0 03        BNE $B946
//   $BC:B943  A9 40 00     LDA #$0040
//   $BC:B946  20 B1 BA     JSR $BAB1
//   $BC:B949  AA           TAX
//   $BC:B94A  68           PLA
//   $BC:B94B  1D 83 05     ORA $0583,X
//   $BC:B94E  9D 83 05     STA $0583,X
//   $BC:B951  6B           RTL
#include "recomp_labels.h"
#include "wram/level_frame.h"
#include "wram/shared.h"
#include "wram/sprite_support.h"

int CODE_BCB912_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCB912_M0X0", 0xBCB912);

    KIT_BLOCK(0xBCB912, kit_cycles(kW16, kW16, {0xAA, 0xD0}));
    kit_tax16(cpu);                                                      // TAX
    if (!cpu->flag_z) {                                                  // BNE $B934
        kit_charge_branch(cpu, 0xBCB912);
        goto block_B934;
    }

    KIT_BLOCK(0xBCB915, kit_cycles(kW16, kW16, {0xA5, 0x20}));
    kit_charge_dp(cpu, 0xBCB915);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));   // LDA $3E
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB917);                                 // JSR $BAB1

    KIT_BLOCK(0xBCB91A, kit_cycles(kW16, kW16, {0xAA, 0xBD, 0x4A, 0xB0}));
    kit_tax16(cpu);                                                      // TAX
    kit_charge_page_cross(cpu, 0xBCB91A, wram::EntranceFlags, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::EntranceFlags)));  // LDA $0583,X
    kit_lsr_a16(cpu);                                                    // LSR A
    if (cpu->flag_c) {                                                   // BCS $B927
        kit_charge_branch(cpu, 0xBCB91A);
        goto block_B927;
    }

    KIT_BLOCK(0xBCB921, kit_cycles(kW16, kW16, {0xA9, 0x0C}));
    kit_lda16(cpu, 0x0010);                                              // LDA #$0010
    kit_tsb16(cpu, kit_abs(cpu, wram::ProgressEventWord));              // TSB $057D

block_B927:
    KIT_BLOCK(0xBCB927, kit_cycles(kW16, kW16, {0xAD, 0x3A, 0x18, 0x6A, 0x6A, 0xEB, 0x09, 0x80}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::ActiveHeroSelector))); // LDA $056F
    kit_dec_a16(cpu);                                                    // DEC A
    kit_clc(cpu);                                                        // CLC
    kit_ror_a16(cpu);                                                    // ROR A
    kit_ror_a16(cpu);                                                    // ROR A
    kit_xba(cpu);                                                        // XBA
    kit_ora16(cpu, 0x0001);                                              // ORA #$0001
    goto block_B93B;                                                     // BRA $B93B

block_B934:
    KIT_BLOCK(0xBCB934, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0001);                                              // LDA #$0001

block_B937:
    KIT_BLOCK(0xBCB937, kit_cycles(kW16, kW16, {0x2A, 0xCA, 0xD0}));
    kit_rol_a16(cpu);                                                    // ROL A
    kit_dex16(cpu);                                                      // DEX
    if (!cpu->flag_z) {                                                  // BNE $B937
        kit_charge_branch(cpu, 0xBCB937);
        goto block_B937;
    }

block_B93B:
    KIT_BLOCK(0xBCB93B, kit_cycles(kW16, kW16, {0x48, 0xA5, 0xC9, 0xD0}));
    kit_pha16(cpu);                                                      // PHA
    kit_charge_dp(cpu, 0xBCB93B);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));   // LDA $3E
    kit_cmp16(cpu, 0x0061);                                              // CMP #$0061
    if (!cpu->flag_z) {                                                  // BNE $B946
        kit_charge_branch(cpu, 0xBCB93B);
        goto block_B946;
    }

    KIT_BLOCK(0xBCB943, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x0040);                                              // LDA #$0040

block_B946:
    KIT_BLOCK(0xBCB946, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBAB1, 0xBCB946);                                 // JSR $BAB1

    KIT_BLOCK(0xBCB949, kit_cycles(kW16, kW16, {0xAA, 0x68, 0x1D, 0x9D, 0x6B}));
    kit_tax16(cpu);                                                      // TAX
    kit_pla16(cpu);                                                      // PLA
    kit_charge_page_cross(cpu, 0xBCB949, wram::EntranceFlags, cpu->x);
    kit_ora16(cpu, kit_rd16(cpu, kit_abs_x(cpu, wram::EntranceFlags)));  // ORA $0583,X
    kit_wr16(cpu, kit_abs_x(cpu, wram::EntranceFlags), cpu->a);         // STA $0583,X
    KIT_RTL(0xBCB951);                                                   // RTL
}
