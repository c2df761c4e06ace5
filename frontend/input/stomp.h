// Stomp detector: a frame in which the player bounced off an enemy.
#pragma once

#include <cstdint>

struct StompProbe {
    int valid;
    int slot;
    int type;
    int state;
    int speed;
};

void stomp_probe_before(StompProbe* probe, const uint8_t* wram);
bool stomp_probe_after(const StompProbe* probe, const uint8_t* wram);
