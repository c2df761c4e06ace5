// The spin detector's view of an interpreter record, read without waiting
// on the stores of the step that has just run (see spin_state).
#pragma once

#include "interp65816.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The spin detector's 24 bytes of the interpreter's state (a .. flag_e and
// irq_line), read in pieces that the last step's handler stored whole. A load
// that spans several of the handler's stores, still on their way to the
// cache, cannot take its bytes from the store queue and waits until they have
// reached it; a load within one store takes them at once. So the fields most
// instructions store (a, x, y, s, pc and the flags C, Z, V, N) are read one by
// one, and the fields few instructions store (d, pb and db; I and D; X, M, E
// and irq_line) in three wider loads, which wait only after such an
// instruction. The empty asm keeps the pieces apart (the compiler would merge
// adjacent loads back into wide ones).
struct SpinState {
    uint64_t w[3];
};
template <class T>
INTERP_ALWAYS_INLINE uint64_t spin_piece(const Interp65816& c, size_t offset) {
    T v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&c) + offset, sizeof v);
    uint64_t w = v;
    __asm__("" : "+r"(w));
    return w;
}
INTERP_ALWAYS_INLINE SpinState spin_state(const Interp65816& c) {
    constexpr size_t o = offsetof(Interp65816, a);
    static_assert(offsetof(Interp65816, x) == o + 2 && offsetof(Interp65816, y) == o + 4 &&
                  offsetof(Interp65816, s) == o + 6 && offsetof(Interp65816, pc) == o + 8 &&
                  offsetof(Interp65816, d) == o + 10 && offsetof(Interp65816, pb) == o + 12 &&
                  offsetof(Interp65816, db) == o + 13 && offsetof(Interp65816, flag_c) == o + 14 &&
                  offsetof(Interp65816, flag_z) == o + 15 && offsetof(Interp65816, flag_v) == o + 16 &&
                  offsetof(Interp65816, flag_n) == o + 17 && offsetof(Interp65816, flag_i) == o + 18 &&
                  offsetof(Interp65816, flag_d) == o + 19 && offsetof(Interp65816, flag_x) == o + 20 &&
                  offsetof(Interp65816, flag_m) == o + 21 && offsetof(Interp65816, flag_e) == o + 22 &&
                  offsetof(Interp65816, irq_line) == o + 23);
    SpinState st;
    st.w[0] = spin_piece<uint16_t>(c, o) | spin_piece<uint16_t>(c, o + 2) << 16 |
              spin_piece<uint16_t>(c, o + 4) << 32 | spin_piece<uint16_t>(c, o + 6) << 48;
    st.w[1] = spin_piece<uint16_t>(c, o + 8) | spin_piece<uint32_t>(c, o + 10) << 16 |
              spin_piece<uint8_t>(c, o + 14) << 48 | spin_piece<uint8_t>(c, o + 15) << 56;
    st.w[2] = spin_piece<uint8_t>(c, o + 16) | spin_piece<uint8_t>(c, o + 17) << 8 |
              spin_piece<uint16_t>(c, o + 18) << 16 | spin_piece<uint32_t>(c, o + 20) << 32;
    return st;
}

// The same pieces stored one by one into a record's 24 state bytes (no
// register work to assemble the words).
template <class T>
INTERP_ALWAYS_INLINE void spin_piece_copy(const Interp65816& c, size_t offset, uint8_t* dst) {
    T v;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&c) + offset, sizeof v);
    __asm__("" : "+r"(v));
    std::memcpy(dst + offset - offsetof(Interp65816, a), &v, sizeof v);
}
INTERP_ALWAYS_INLINE void spin_state_copy(const Interp65816& c, uint64_t* state) {
    constexpr size_t o = offsetof(Interp65816, a);
    uint8_t* dst = reinterpret_cast<uint8_t*>(state);
    spin_piece_copy<uint16_t>(c, o, dst);
    spin_piece_copy<uint16_t>(c, o + 2, dst);
    spin_piece_copy<uint16_t>(c, o + 4, dst);
    spin_piece_copy<uint16_t>(c, o + 6, dst);
    spin_piece_copy<uint16_t>(c, o + 8, dst);
    spin_piece_copy<uint32_t>(c, o + 10, dst);
    spin_piece_copy<uint8_t>(c, o + 14, dst);
    spin_piece_copy<uint8_t>(c, o + 15, dst);
    spin_piece_copy<uint8_t>(c, o + 16, dst);
    spin_piece_copy<uint8_t>(c, o + 17, dst);
    spin_piece_copy<uint16_t>(c, o + 18, dst);
    spin_piece_copy<uint32_t>(c, o + 20, dst);
}
