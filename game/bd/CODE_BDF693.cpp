// Address of the current sprite's PlacementRecord (X = slot offset, DB =
// $BD): Y = the entrance's list address from PlacementTable ($8000 + 2 x
// EntranceNumber, also left in dp $76) + 8 x PlacementIndex; A is kept. The
// bytes are reconstructed from the routine's steps.
//
// precision: instruction
//
//   $BD:F693  48           PHA
//   $BD:F694  A5 3E        LDA $3E
//   $BD:F696  0A           ASL A
//   $BD:F697  A8           TAY
//   $BD:F698  B9 00 80     LDA $8000,Y
//   $BD:F69B  85 76        STA $76
//   $BD:F69D  BD FD 15     LDA $15FD,X
//   $BD:F6A0  0A           ASL A
//   $BD:F6A1  0A           ASL A
//   $BD:F6A2  0A           ASL A
//   $BD:F6A3  18           CLC
//   $BD:F6A4  65 76        ADC $76
//   $BD:F6A6  A8           TAY
//   $BD:F6A7  68           PLA
//   $BD:F6A8  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"

namespace ss = wram::sprite_slots;

int CODE_BDF693_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BDF693_M0X0", 0xBDF693);

    KIT_BLOCK(0xBDF693, kit_cycles(kW16, kW16, {0x48, 0xA5, 0x0A, 0xA8, 0xB9, 0x85, 0xBD, 0x0A, 0x0A, 0x0A, 0x18,
                                                0x65, 0xA8, 0x68, 0x60}));
    kit_pha16(cpu);                                                          // PHA
    kit_charge_dp(cpu, 0xBDF693);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber)));       // LDA $3E
    kit_asl_a16(cpu);                                                        // ASL A
    kit_tay16(cpu);                                                          // TAY
    kit_charge_page_cross(cpu, 0xBDF693, 0x8000, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, 0x8000)));                  // LDA $8000,Y
    kit_charge_dp(cpu, 0xBDF693);
    kit_wr16(cpu, kit_dp(cpu, wram::ScratchPosition), cpu->a);              // STA $76
    kit_charge_page_cross(cpu, 0xBDF693, ss::PlacementIndex, cpu->x);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ss::PlacementIndex)));      // LDA $15FD,X
    kit_asl_a16(cpu);                                                        // ASL A
    kit_asl_a16(cpu);                                                        // ASL A
    kit_asl_a16(cpu);                                                        // ASL A
    kit_clc(cpu);                                                            // CLC
    kit_charge_dp(cpu, 0xBDF693);
    kit_adc16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));      // ADC $76
    kit_tay16(cpu);                                                          // TAY
    kit_pla16(cpu);                                                          // PLA
    KIT_RTS(0xBDF6A8);                                                       // RTS
}
