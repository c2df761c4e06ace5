// Built-in checks of the presenter back ends (--graphics-test): a synthetic
// picture through all twelve picture modes at native, 4x and fractional
// window sizes, read back and checked.
#pragma once

#include <cstdint>

struct HostSettings;

constexpr int kGraphicsTestWidth = 256;
constexpr int kGraphicsTestHeight = 224;
constexpr int kGraphicsTestModes = 12;

// The test picture: row i, column j has alpha 255, red j, green i and blue 80
// when i + j is odd, 180 when even (pixels are R << 16 | G << 8 | B).
void graphics_test_picture(uint32_t* pixels);
// Applies picture mode k (0..11) on top of the record's current values.
void graphics_test_mode_apply(HostSettings* settings, int k);

// OpenGL half: 0 on success, else 1 to 9. Prints its pass line on stdout.
int graphics_self_test_gl();
// Direct3D half: 0 on success, else 1 to 11 (10: Direct3D not selected).
// Prints its pass line on stdout.
int graphics_self_test_d3d11();
