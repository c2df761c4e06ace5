// Assembled steps of a few hero states written by their effect, for the
// tests of their callers with blocks: the hero state dispatcher stops at a
// state's entry in its yield walk and the interpreter resumes there, on
// these bytes (the routine files give no listing). The bytes follow the
// instructions each file names; compare runs with the dead stack cleared.
#pragma once

#include <cstdint>
#include <vector>

namespace hero_effect {

struct StateBytes {
    uint32_t addr24;
    std::vector<uint8_t> bytes;
};

// CODE_BF9FE9: JSL $BE:80E1; RTL.
inline const StateBytes kAnimationOnly{0xBF9FE9, {0x22, 0xE1, 0x80, 0xBE, 0x6B}};
// CODE_BF9F5A: JSR $A44A; JSR $876C; RTL.
inline const StateBytes kTimersOnly{0xBF9F5A, {0x20, 0x4A, 0xA4, 0x20, 0x6C, 0x87, 0x6B}};
// CODE_BF9E00: JSR $A38F; BCC +1; RTL; JMP $8658.
inline const StateBytes kSlowSink{0xBF9E00, {0x20, 0x8F, 0xA3, 0x90, 0x01, 0x6B, 0x4C, 0x58, 0x86}};

inline const StateBytes* const kStates[] = {&kAnimationOnly, &kTimersOnly, &kSlowSink};

} // namespace hero_effect
