// A fixture of the start-up path from the power-on sequence on: its bytes
// and those of its callees with translated bodies (so the interpreter side
// runs the same code), plain stubs for the other callees, a one-byte Mode 7
// rectangle and a ramp of Mode 7 characters.
#pragma once

#include "routine_harness.h"

#include <string>
#include <vector>

namespace routine_test {

class StartUpFixture : public RoutineTest {
protected:
    void power_on_path() {
        // The power-on sequence and the callees it reaches directly: map
        // writer, block clear, screen start with an idle loop after its wait.
        rom_listings({lbl::CODE_80BA2C, lbl::CODE_80C0B4, lbl::CODE_80C1E4, lbl::CODE_80C1C9});
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        // The Mode 7 map rectangle: one byte.
        rom(0xE9C50A, {0x01, 0x01, 0x42});
        // The Mode 7 characters: a ramp.
        for (uint32_t i = 0; i < 0x3400; i += 0x100) rom(0xEE964B + i, {static_cast<uint8_t>(i >> 8)});
        for (const KitLabel* l : {&lbl::CODE_B88261, &lbl::CODE_B88133, &lbl::CODE_B99023, &lbl::CODE_8AB1C6,
                                  &lbl::DMA_UploadToVRAM_Far})
            stub(*l, StubReturn::kRtl);
        // The bank-$80 JSR callees: their bank-$00 copies have variants, which
        // the interpreter's calls reach through the mirror while translated
        // calls interpret the bytes (the same in both banks): the fixture holds
        // their real bytes, so both runs do the same.
        rom_listings({lbl::CODE_80A8AD, lbl::CODE_80A8B4, lbl::CODE_80A912});
        stub(lbl::CODE_B8819F, StubReturn::kRtl);
        io_init(0x2115, 0x80); // VMAIN as the register reset leaves it
    }
    // The stub calls of the power-on sequence, in order.
    static std::vector<std::string> power_on_calls() {
        std::vector<std::string> calls = {"CODE_B8819F", "CODE_B88261", "CODE_B88133", "CODE_B99023", "CODE_8AB1C6"};
        calls.insert(calls.end(), 7, std::string("DMA_UploadToVRAM_Far"));
        return calls;
    }
};

} // namespace routine_test
