// The joypad ports: the serial registers $4016/$4017 and the auto-read
// registers $4218-$421B. Their state lives in ConsoleState.
#pragma once

#include <cstdint>

struct ConsoleState;

// $4016 write: every write while the latch is held, and the write that
// releases it, copies the current pads.
void joypad_write_latch(ConsoleState* console, uint8_t value);
void joypad_latch_pads(ConsoleState* console);
// Port 0 is $4016, port 1 $4017; only bit 0 of the result is ever set.
uint8_t joypad_read_serial(ConsoleState* console, int port);
// Bit n moves to bit 15 - n.
uint16_t joypad_reverse_bits(uint16_t word);
uint16_t console_reverse_bits(uint16_t word);
// JOYxL for an even register address, JOYxH for an odd one.
uint8_t joypad_auto_read_byte(uint16_t pad, uint16_t addr);
