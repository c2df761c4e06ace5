#include "framegen_colour.h"

uint32_t row_pixel_colour(const LineRecord*, bool, uint16_t, uint16_t) { return 0; }

uint32_t set_pixel_colour(const CaptureSet*, int32_t, int32_t, int32_t, uint16_t) { return 0; }
