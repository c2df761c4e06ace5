// Per-entrance dispatcher, VBlank handler and frame routine: calls the
// entrance's VBlank handler from Level_HandlerTable ($80:C5BD, four bytes per
// entrance) and jumps to its frame routine, whose RTS returns to this
// routine's caller.
//
// precision: instruction
//
//   $80:9713  A5 3E        LDA $3E
//   $80:9715  0A           ASL A
//   $80:9716  0A           ASL A
//   $80:9717  AA           TAX
//   $80:9718  DA           PHX
//   $80:9719  FC BD C5     JSR ($C5BD,X)
//   $80:971C  FA           PLX
//   $80:971D  7C BF C5     JMP ($C5BF,X)
#include "recomp_labels.h"
#include "wram_names.h"

namespace {

// JSR ($C5BD,X) at $80:9719 with the handler word w: PB is the bank of the
// JSR ($80) for the call and put back afterwards, whatever the result.
int call_vblank_handler(RecompCpu* cpu, uint16_t w) {
    uint8_t saved_pb = cpu->pb;
    cpu->pb = 0x80;
    int r;
    switch (w) {
    case 0x8C6C: r = kit_jsr<lbl::CODE_808C6C>(cpu, 0x809719); break;
    case 0x8CDC: r = kit_jsr<lbl::CODE_808CDC>(cpu, 0x809719); break;
    case 0x8D43: r = kit_jsr<lbl::CODE_808D43>(cpu, 0x809719); break;
    case 0x8DB4: r = kit_jsr<lbl::CODE_808DB4>(cpu, 0x809719); break;
    case 0x8E38: r = kit_jsr<lbl::CODE_808E38>(cpu, 0x809719); break;
    case 0x8F28: r = kit_jsr<lbl::CODE_808F28>(cpu, 0x809719); break;
    case 0x8F9C: r = kit_jsr<lbl::CODE_808F9C>(cpu, 0x809719); break;
    case 0x8FFE: r = kit_jsr<lbl::CODE_808FFE>(cpu, 0x809719); break;
    case 0x905C: r = kit_jsr<lbl::CODE_80905C>(cpu, 0x809719); break;
    case 0x90C3: r = kit_jsr<lbl::CODE_8090C3>(cpu, 0x809719); break;
    case 0x9137: r = kit_jsr<lbl::CODE_809137>(cpu, 0x809719); break;
    case 0x9196: r = kit_jsr<lbl::CODE_809196>(cpu, 0x809719); break;
    case 0x91F5: r = kit_jsr<lbl::CODE_8091F5>(cpu, 0x809719); break;
    case 0x9326: r = kit_jsr<lbl::CODE_809326>(cpu, 0x809719); break;
    case 0x93B5: r = kit_jsr<lbl::CODE_8093B5>(cpu, 0x809719); break;
    case 0x9446: r = kit_jsr<lbl::CODE_809446>(cpu, 0x809719); break;
    case 0x94CC: r = kit_jsr<lbl::CODE_8094CC>(cpu, 0x809719); break;
    case 0x9543: r = kit_jsr<lbl::CODE_809543>(cpu, 0x809719); break;
    case 0x95B6: r = kit_jsr<lbl::CODE_8095B6>(cpu, 0x809719); break;
    case 0x9604: r = kit_jsr<lbl::CODE_809604>(cpu, 0x809719); break;
    case 0x96C4: r = kit_jsr<lbl::CODE_8096C4>(cpu, 0x809719); break;
    default:
        // A handler the image does not hold among the translated ones: the
        // console would run it, so the interpreter does (nothing is skipped).
        r = recomp_jsr(cpu, 0x800000u | w, 0x809719);
        break;
    }
    cpu->pb = saved_pb;
    return r;
}

} // namespace

int CODE_809713_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_809713_M0X0", 0x809713);

    KIT_BLOCK(0x809713, kit_cycles(kW16, kW16, {0xA5, 0x0A, 0x0A, 0xAA, 0xDA, 0xFC}));
    kit_charge_dp(cpu, 0x809713);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::EntranceNumber))); // LDA $3E
    kit_asl_a16(cpu);                                                  // ASL A
    kit_asl_a16(cpu);                                                  // ASL A
    kit_tax16(cpu);                                                    // TAX
    kit_phx16(cpu);                                                    // PHX
    {                                                                  // JSR ($C5BD,X)
        uint16_t w = bus_read16(cpu, cpu->pb, static_cast<uint16_t>(0xC5BD + cpu->x));
        int r_ = call_vblank_handler(cpu, w);
        KIT_RESULT_UP(r_);
    }

    KIT_BLOCK(0x80971C, kit_cycles(kW16, kW16, {0xFA, 0x7C}));
    // The index pushed before the call chooses the frame routine, whatever
    // the handler did to EntranceNumber or X.
    kit_plx16(cpu); // PLX
    cpu->entry_kind = kf_.kind;
    uint16_t f = bus_read16(cpu, cpu->pb, static_cast<uint16_t>(0xC5BF + cpu->x)); // JMP ($C5BF,X)
    switch (f) {
    case 0x9728: KIT_JMP(lbl::CODE_809728, 0x80971D);
    case 0x9756: KIT_JMP(lbl::CODE_809756, 0x80971D);
    case 0x978C: KIT_JMP(lbl::CODE_80978C, 0x80971D);
    case 0x97C1: KIT_JMP(lbl::CODE_8097C1, 0x80971D);
    case 0x97EC: KIT_JMP(lbl::CODE_8097EC, 0x80971D);
    case 0x9821: KIT_JMP(lbl::CODE_809821, 0x80971D);
    case 0x9842: KIT_JMP(lbl::CODE_809842, 0x80971D);
    case 0x986C: KIT_JMP(lbl::CODE_80986C, 0x80971D);
    case 0x9897: KIT_JMP(lbl::CODE_809897, 0x80971D);
    case 0x98CC: KIT_JMP(lbl::CODE_8098CC, 0x80971D);
    case 0x98FC: KIT_JMP(lbl::CODE_8098FC, 0x80971D);
    case 0x992F: KIT_JMP(lbl::CODE_80992F, 0x80971D);
    case 0x9964: KIT_JMP(lbl::CODE_809964, 0x80971D);
    case 0x9993: KIT_JMP(lbl::CODE_809993, 0x80971D);
    case 0x99B7: KIT_JMP(lbl::CODE_8099B7, 0x80971D);
    case 0x99DB: KIT_JMP(lbl::CODE_8099DB, 0x80971D);
    case 0x9A02: KIT_JMP(lbl::CODE_809A02, 0x80971D);
    case 0x9AA8: KIT_JMP(lbl::CODE_809AA8, 0x80971D);
    default: KIT_JMP_OTHER(static_cast<uint32_t>(cpu->pb) << 16 | f, 0x80971D);
    }
}
