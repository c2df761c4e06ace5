// Save record builder: assembles the live game's 278-byte save record in the
// staging buffer $7E:79FC-$7E:7B11 (the record is cleared first):
//   offset 0/2     check values (XOR and sum of the words at offsets 4-$114),
//                  stored last
//   offset 4/6     the signature words $4D4F and $5353
//   offset 8       PlayerModeFlag (dp $42), low byte
//   offset 9/11    the direct-page words $46 and $48
//   offset 13      EntranceNumber (dp $3E), low byte
//   offset 14      the progress count (low byte of dp $4E after CODE_B89905)
//   offset 16-271  EntranceFlags $0583-$0682 (through the data bank)
//   offset 277     GameStateFlags ($0579), stored as a word at $7E:7B11, so
//                  its high byte lands in $7E:7B12, outside the record
// Offsets 15 and 272-276 are 0. Leaves $7A-$7C on the staging buffer and
// the check values in dp $76/$78.
//
// Described by its effect: the instruction steps are known but not the
// form of every store, so the routine yields only at its entry.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/tilemap_stream.h"

namespace CODE_B89359_ns {

constexpr uint32_t kStaging = 0x7E79FC;

KIT_EFFECT_BODY(build) {
    const uint32_t e = kf_.entry_addr;
    // Clear offsets 277 down to 0 with 8-bit stores.
    kit_charge(cpu, e, 9 + 278 * 9);
    kit_lda16(cpu, 0x0000);
    kit_sep(cpu, 0x20);
    for (int i = 0x115; i >= 0; --i) kit_wr8(cpu, kStaging + static_cast<uint32_t>(i), 0x00);
    kit_ldx16(cpu, 0xFFFF);
    kit_rep(cpu, 0x20);
    KIT_EFFECT_JSL(lbl::CODE_B89905);  // progress count into dp $4E

    kit_charge(cpu, e, 80);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::GameStateFlags))); // GameStateFlags, word
    kit_wr16(cpu, 0x7E7B11, cpu->a);
    kit_lda16(cpu, 0x0000);
    kit_wr16(cpu, 0x7E79FC, cpu->a);
    kit_wr16(cpu, 0x7E79FE, cpu->a);
    kit_lda16(cpu, 0x4D4F);
    kit_wr16(cpu, 0x7E7A00, cpu->a);
    kit_lda16(cpu, 0x5353);
    kit_wr16(cpu, 0x7E7A02, cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x46)));
    kit_wr16(cpu, 0x7E7A05, cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x48)));
    kit_wr16(cpu, 0x7E7A07, cpu->a);
    kit_sep(cpu, 0x20);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, wram::PlayerModeFlag)));
    kit_wr8(cpu, 0x7E7A04, cpu->a);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, wram::EntranceNumber)));
    kit_wr8(cpu, 0x7E7A09, cpu->a);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, wram::ScratchWords)));
    kit_wr8(cpu, 0x7E7A0A, cpu->a);
    kit_lda8(cpu, 0x00);
    kit_wr8(cpu, 0x7E7A0B, cpu->a);
    kit_wr8(cpu, 0x7E7B0C, cpu->a);
    kit_wr8(cpu, 0x7E7B0E, cpu->a);
    kit_wr8(cpu, 0x7E7B0F, cpu->a);
    kit_wr8(cpu, 0x7E7B10, cpu->a);

    // EntranceFlags into offsets 16-271, from the top down.
    kit_charge(cpu, e, 3 + 256 * 13);
    for (int i = 0xFF; i >= 0; --i) {
        uint8_t b = kit_rd8(cpu, kit_abs(cpu, static_cast<uint16_t>(0x0583 + i)));
        kit_wr8(cpu, 0x7E7A0C + static_cast<uint32_t>(i), b);
        kit_lda8(cpu, b);
    }
    kit_ldx16(cpu, 0xFFFF);
    kit_rep(cpu, 0x20);

    // Check values over the finished record, stored into offsets 0 and 2.
    kit_charge(cpu, e, 6);
    kit_lda16(cpu, 0x007E);
    kit_ldy16(cpu, 0x79FC);
    KIT_EFFECT_JSR(lbl::CODE_B896AC);
    kit_charge(cpu, e, 26);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::ScratchPosition)));
    kit_wr16(cpu, 0x7E79FC, cpu->a);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x78)));
    kit_wr16(cpu, 0x7E79FE, cpu->a);
    KIT_RTS(e);
}

} // namespace CODE_B89359_ns

int CODE_B89359_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B89359_M0X0", 0xB89359, CODE_B89359_ns::build); }
