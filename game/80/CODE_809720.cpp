// Per-entrance dispatcher, VBlank handler only: jumps to the entrance's
// VBlank handler from Level_HandlerTable ($80:C5BD, four bytes per entrance);
// the handler's RTS returns to this routine's caller.
//
// precision: instruction
//
//   $80:9720  A5 3E        LDA $3E
//   $80:9722  0A           ASL A
//   $80:9723  0A           ASL A
//   $80:9724  AA           TAX
//   $80:9725  7C BD C5     JMP ($C5BD,X)
#include "recomp_labels.h"
#include "wram_names.h"

int CODE_809720_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809720_M0X0", 0x809720);

    KIT_BLOCK(0x809720, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0x7C}));
    kit_charge_dp(cpu, 0x809720);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))); // LDA $3E
    kit_asl_a16(cpu);                                                  // ASL A
    kit_asl_a16(cpu);                                                  // ASL A
    kit_tax16(cpu);                                                    // TAX
    cpu->entry_kind = kf_.kind;
    uint16_t w = bus_read16(cpu, cpu->pb, static_cast<uint16_t>(0xC5BD + cpu->x)); // JMP ($C5BD,X)
    switch (w) {
    // The VBlank handlers.
    case 0x8C6C: KIT_JMP(lbl::CODE_808C6C, 0x809725);
    case 0x8CDC: KIT_JMP(lbl::CODE_808CDC, 0x809725);
    case 0x8D43: KIT_JMP(lbl::CODE_808D43, 0x809725);
    case 0x8DB4: KIT_JMP(lbl::CODE_808DB4, 0x809725);
    case 0x8E38: KIT_JMP(lbl::CODE_808E38, 0x809725);
    case 0x8F28: KIT_JMP(lbl::CODE_808F28, 0x809725);
    case 0x8F9C: KIT_JMP(lbl::CODE_808F9C, 0x809725);
    case 0x8FFE: KIT_JMP(lbl::CODE_808FFE, 0x809725);
    case 0x905C: KIT_JMP(lbl::CODE_80905C, 0x809725);
    case 0x90C3: KIT_JMP(lbl::CODE_8090C3, 0x809725);
    case 0x9137: KIT_JMP(lbl::CODE_809137, 0x809725);
    case 0x9196: KIT_JMP(lbl::CODE_809196, 0x809725);
    case 0x91F5: KIT_JMP(lbl::CODE_8091F5, 0x809725);
    case 0x9326: KIT_JMP(lbl::CODE_809326, 0x809725);
    case 0x93B5: KIT_JMP(lbl::CODE_8093B5, 0x809725);
    case 0x9446: KIT_JMP(lbl::CODE_809446, 0x809725);
    case 0x94CC: KIT_JMP(lbl::CODE_8094CC, 0x809725);
    case 0x9543: KIT_JMP(lbl::CODE_809543, 0x809725);
    case 0x95B6: KIT_JMP(lbl::CODE_8095B6, 0x809725);
    case 0x9604: KIT_JMP(lbl::CODE_809604, 0x809725);
    case 0x96C4: KIT_JMP(lbl::CODE_8096C4, 0x809725);
    // The frame routines.
    case 0x9728: KIT_JMP(lbl::CODE_809728, 0x809725);
    case 0x9756: KIT_JMP(lbl::CODE_809756, 0x809725);
    case 0x978C: KIT_JMP(lbl::CODE_80978C, 0x809725);
    case 0x97C1: KIT_JMP(lbl::CODE_8097C1, 0x809725);
    case 0x97EC: KIT_JMP(lbl::CODE_8097EC, 0x809725);
    case 0x9821: KIT_JMP(lbl::CODE_809821, 0x809725);
    case 0x9842: KIT_JMP(lbl::CODE_809842, 0x809725);
    case 0x986C: KIT_JMP(lbl::CODE_80986C, 0x809725);
    case 0x9897: KIT_JMP(lbl::CODE_809897, 0x809725);
    case 0x98CC: KIT_JMP(lbl::CODE_8098CC, 0x809725);
    case 0x98FC: KIT_JMP(lbl::CODE_8098FC, 0x809725);
    case 0x992F: KIT_JMP(lbl::CODE_80992F, 0x809725);
    case 0x9964: KIT_JMP(lbl::CODE_809964, 0x809725);
    case 0x9993: KIT_JMP(lbl::CODE_809993, 0x809725);
    case 0x99B7: KIT_JMP(lbl::CODE_8099B7, 0x809725);
    case 0x99DB: KIT_JMP(lbl::CODE_8099DB, 0x809725);
    case 0x9A02: KIT_JMP(lbl::CODE_809A02, 0x809725);
    case 0x9AA8: KIT_JMP(lbl::CODE_809AA8, 0x809725);
    default: KIT_JMP_OTHER(static_cast<uint32_t>(cpu->pb) << 16 | w, 0x809725);
    }
}
