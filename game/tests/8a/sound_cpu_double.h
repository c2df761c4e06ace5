// A sound CPU at the port level for the tests of the sound driver interface:
// it answers by read count, never by time, so the translated and the
// interpreted run of a differential test see the same answers.
//
// - Before any write it is the boot ROM: port 0 reads $AA, port 1 reads $BB
//   (after `boot_delay` reads of 0: $AA alone is not ready).
// - Port 0 echoes each new value the CPU writes there (a new stamp) after
//   `delay` more reads of port 0, unless it is silent or has echoed
//   `echo_limit` stamps already.
// - After a start message (ports 2 and 3 = $05E0 and a stamp with bit 0
//   clear) port 1 reads `ready_reply` after `delay` reads, and 0 before.
// The echo is recognised as a change of the value last written to port 0,
// once anything has been written to the ports in the run. A value the CPU
// replaces before its echo came is never seen: `noticed` lists, in order,
// the messages the stand-in took (the ports as they stood at each echo).
// messages() rebuilds the messages from the writes the stand-in received.
#pragma once

#include "routine_harness.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sound_test {

struct Message {
    uint8_t port1, port2, port3, stamp;
    bool operator==(const Message&) const = default;
};

inline void PrintTo(const Message& m, std::ostream* os) {
    char b[64];
    std::snprintf(b, sizeof b, "{p1 $%02X, p2 $%02X, p3 $%02X, p0 $%02X}", m.port1, m.port2, m.port3, m.stamp);
    *os << b;
}

// Every write to port 0 ends a message; ports 1 to 3 hold what was written
// there last (0 before any write in the run).
inline std::vector<Message> messages(const routine_test::Outcome& o) {
    uint8_t latch[4] = {};
    std::vector<Message> out;
    for (const routine_test::ApuWrite& w : o.apu_writes) {
        latch[w.port] = w.value;
        if (w.port == 0) out.push_back({latch[1], latch[2], latch[3], latch[0]});
    }
    return out;
}

// A data-byte message's sound-CPU address.
inline uint16_t address_of(const Message& m) { return static_cast<uint16_t>(m.port2 | m.port3 << 8); }

struct SoundCpu {
    // Settings.
    int delay = 1;
    int boot_delay = 0;
    bool silent = false;
    int echo_limit = -1;     // -1: no limit
    uint8_t initial0 = 0xAA; // port 0 at the start of a run
    uint8_t ready_reply = 0xFF;

    // Per run.
    uint8_t shown0 = 0, seen0 = 0;
    int countdown = 0, echoed = 0, start_reads = 0;
    std::vector<Message> noticed;

    // A start message is in the ports (its stamp may be $00).
    static bool start_sent(const uint8_t written[4]) {
        return written[2] == 0xE0 && written[3] == 0x05 && !(written[0] & 1);
    }

    uint8_t answer(int port, const uint8_t written[4], int index) {
        if (port == 0 && index == 0) {
            shown0 = initial0;
            seen0 = 0;
            countdown = 0;
            echoed = 0;
            start_reads = 0;
            noticed.clear();
        }
        if (port == 0) {
            bool stamped = (written[0] | written[1] | written[2] | written[3]) != 0;
            if (stamped && written[0] != seen0) {
                seen0 = written[0];
                countdown = delay;
            }
            if (stamped && shown0 != seen0) {
                if (countdown > 0) {
                    countdown--;
                } else if (!silent && (echo_limit < 0 || echoed < echo_limit)) {
                    shown0 = seen0;
                    echoed++;
                    noticed.push_back({written[1], written[2], written[3], written[0]});
                }
            }
            return shown0;
        }
        if (port == 1) {
            if (start_sent(written)) return start_reads++ >= delay ? ready_reply : 0x00;
            return index >= boot_delay ? 0xBB : 0x00;
        }
        return 0x00;
    }
};

} // namespace sound_test
