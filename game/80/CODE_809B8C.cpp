// Clears the five words of LevelReturnSave ($0559-$0562). The bytes are
// reconstructed from the routine's steps.
//
// free bytes: none
// extent: $80:9B8C-$9B9B, the routine's stated addresses, up to the next label Player_GetIndexOffset_Far
// stated at: $80:9B9B RTS
//
// precision: reconstructed
//
//   $80:9B8C  9C 59 05     STZ $0559
//   $80:9B8F  9C 5B 05     STZ $055B
//   $80:9B92  9C 5D 05     STZ $055D
//   $80:9B95  9C 5F 05     STZ $055F
//   $80:9B98  9C 61 05     STZ $0561
//   $80:9B9B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_809B8C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809B8C_M0X0", 0x809B8C);

    KIT_BLOCK(0x809B8C, kit_cycles(kW16, kW16, {0x9C, 0x9C, 0x9C, 0x9C, 0x9C, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x0559), 0); // $80:9B8C  STZ $0559
    kit_wr16(cpu, kit_abs(cpu, 0x055B), 0); // $80:9B8F  STZ $055B
    kit_wr16(cpu, kit_abs(cpu, 0x055D), 0); // $80:9B92  STZ $055D
    kit_wr16(cpu, kit_abs(cpu, 0x055F), 0); // $80:9B95  STZ $055F
    kit_wr16(cpu, kit_abs(cpu, 0x0561), 0); // $80:9B98  STZ $0561
    KIT_RTS(0x809B9B);                      // $80:9B9B  RTS
}
