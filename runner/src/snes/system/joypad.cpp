/*
 * Serves pad state in two forms: serially, lowest bit first, from a copy taken at the latch, and
 * as bit-reversed auto-read bytes.
 */
#include "joypad.h"

#include "console.h"

void joypad_latch_pads(ConsoleState* console) {
    console->latched_pad1 = console->pad1;
    console->latched_pad2 = console->pad2;
    console->serial_index1 = 0;
    console->serial_index2 = 0;
}

void joypad_write_latch(ConsoleState* console, uint8_t value) {
    // The write that drops the latch also copies the pads, so serial reads start from their state
    // at release.
    if ((value & 1) || console->joypad_latch) joypad_latch_pads(console);
    console->joypad_latch = value & 1;
}

uint8_t joypad_read_serial(ConsoleState* console, int port) {
    if (port < 0 || port > 1) return 1;
    uint16_t live = port == 0 ? console->pad1 : console->pad2;
    if (console->joypad_latch) return live & 1;
    uint8_t* index = port == 0 ? &console->serial_index1 : &console->serial_index2;
    uint16_t latched = port == 0 ? console->latched_pad1 : console->latched_pad2;
    uint8_t i = *index;
    // After 16 bits reads give 1; the index stops at 16 and cannot wrap.
    uint8_t bit = i > 15 ? 1 : (uint8_t)((latched >> i) & 1);
    if (i < 16) *index = (uint8_t)(i + 1);
    return bit;
}

uint16_t joypad_reverse_bits(uint16_t word) {
    uint16_t out = 0;
    for (int n = 0; n < 16; n++)
        if (word & (1u << n)) out |= (uint16_t)(1u << (15 - n));
    return out;
}

uint16_t console_reverse_bits(uint16_t word) { return joypad_reverse_bits(word); }

uint8_t joypad_auto_read_byte(uint16_t pad, uint16_t addr) {
    // Pad bit 0 becomes bit 15: 0x0001 reads as 0x80 at the odd address.
    uint16_t reversed = joypad_reverse_bits(pad);
    return (addr & 1) ? (uint8_t)(reversed >> 8) : (uint8_t)reversed;
}
