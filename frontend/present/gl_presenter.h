// OpenGL 3.3 core back end of the presenter: runs the shader pass chain on an
// SDL OpenGL context and swaps the window's buffers. Every OpenGL entry point
// is looked up through SDL_GL_GetProcAddress. Main thread only.
//
// The window must have been created with SDL_WINDOW_OPENGL after these
// attributes were set: SDL_GL_CONTEXT_MAJOR_VERSION 3, SDL_GL_CONTEXT_MINOR_VERSION 3,
// SDL_GL_CONTEXT_PROFILE_MASK SDL_GL_CONTEXT_PROFILE_CORE (gl_request_core_context).
#pragma once

#include <SDL.h>

#include <cstdint>

#include "present/shader_passes.h"

struct HostSettings;

struct GlTexture {
    unsigned int name;  // 0 until first allocated
    int width;
    int height;
};

// Sets the SDL attributes of an OpenGL 3.3 core context (before window creation).
void gl_request_core_context();

bool gl_presenter_create(SDL_Window* window);
// Uploads the picture and runs the recipe into the letterbox rectangle of the
// window's drawable. True when every pass ran (false also when nothing was
// drawn: no context, an empty drawable or a failed source texture).
bool gl_presenter_render(const void* pixels, int pw, int ph, int display_width,
                         const HostSettings* settings);
// Rows at the top of the drawable the picture leaves free (the letterbox
// is fitted into the rows below them); 0 uses the whole drawable.
void gl_presenter_set_top_inset(int rows);
void gl_presenter_swap();
void gl_presenter_destroy();
bool gl_presenter_active();

// Moves the back end, with its context, programs and pass textures, onto
// another window of the same pixel format (used where a window system keeps a
// surface at its creation size, so a size change means a new window).
bool gl_presenter_retarget(SDL_Window* window);

// Building blocks, exposed for the self-test and the tools.
unsigned int gl_compile_shader(unsigned int kind, const char* source);
bool gl_texture_ensure(GlTexture* texture, int width, int height, bool is_source);
void gl_texture_bind(int unit, const GlTexture* texture, bool linear);
bool gl_run_pass(int pass, const GlTexture* input, const GlTexture* output, int x, int y,
                 int width, int height, ShaderUniforms* uniforms);

// Drawable size of the back end's window (0 x 0 without a context).
void gl_presenter_drawable_size(int* width, int* height);
// Reads the window's back buffer, rows bottom-up as OpenGL gives them;
// channels 3 (RGB) or 4 (RGBA), rows packed without padding. True when no
// OpenGL error followed.
bool gl_read_pixels(int width, int height, int channels, uint8_t* out);
// The driver's renderer and version strings ("" without a context).
const char* gl_renderer_string();
const char* gl_version_string();
// Binds the default framebuffer with a viewport over the whole drawable, as
// an overlay expects to find it.
void gl_prepare_overlay(int drawable_width, int drawable_height);
