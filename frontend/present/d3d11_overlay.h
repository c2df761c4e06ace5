// The UI toolkit's Vulkan renderer under the Direct3D back end (see
// d3d11_overlay.cpp). Every call runs under present_lock or on the main
// thread while nothing presents.
#pragma once

struct ImDrawData;

// Starts the renderer in the current UI context on first use (the font
// atlas goes up then). 0 while Direct3D is inactive or it cannot start.
int d3d_overlay_ready();
// Draws the UI into the back buffer (main thread, inside present_frame) and,
// while in-between frames are presented (the display thread runs), keeps a
// copy of it for them.
void d3d_overlay_render(ImDrawData* data);
// Whether d3d_overlay_render keeps that copy: set while the display thread
// presents in-between frames (through the presenter,
// presenter_set_inbetween_frames). Switching it off drops the copy.
void d3d_overlay_keep_last(int on);
// Draws the copy of the last UI (display thread), if there is one.
void d3d_overlay_render_last();
// Releases the renderer (before its device or its UI context goes).
void d3d_overlay_shutdown();
