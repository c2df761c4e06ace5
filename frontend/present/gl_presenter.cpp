// OpenGL 3.3 core back end: context, entry points, the seven pass programs,
// the pass textures and the pass runner.
#include "present/gl_presenter.h"

#include <SDL_opengl.h>

#include <cstdio>
#include <cstring>

#include "settings/host_settings.h"

namespace {

// Every entry point the back end calls, looked up through SDL. The first 25
// are the ones the back end cannot work without beyond OpenGL 1.1; the rest
// are OpenGL 1.1 functions, looked up the same way so that nothing links
// against the system library directly.
#define QVR1_GL_FUNCTIONS(X)                                                              \
    X(GLuint, CreateShader, (GLenum))                                                     \
    X(void, ShaderSource, (GLuint, GLsizei, const GLchar* const*, const GLint*))          \
    X(void, CompileShader, (GLuint))                                                      \
    X(void, GetShaderiv, (GLuint, GLenum, GLint*))                                        \
    X(void, GetShaderInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                       \
    X(void, DeleteShader, (GLuint))                                                       \
    X(GLuint, CreateProgram, (void))                                                      \
    X(void, AttachShader, (GLuint, GLuint))                                               \
    X(void, LinkProgram, (GLuint))                                                        \
    X(void, GetProgramiv, (GLuint, GLenum, GLint*))                                       \
    X(void, GetProgramInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                      \
    X(void, DeleteProgram, (GLuint))                                                      \
    X(void, UseProgram, (GLuint))                                                         \
    X(GLint, GetUniformLocation, (GLuint, const GLchar*))                                 \
    X(void, Uniform1iv, (GLint, GLsizei, const GLint*))                                   \
    X(void, Uniform1fv, (GLint, GLsizei, const GLfloat*))                                 \
    X(void, ActiveTexture, (GLenum))                                                      \
    X(void, GenVertexArrays, (GLsizei, GLuint*))                                          \
    X(void, BindVertexArray, (GLuint))                                                    \
    X(void, DeleteVertexArrays, (GLsizei, const GLuint*))                                 \
    X(void, GenFramebuffers, (GLsizei, GLuint*))                                          \
    X(void, BindFramebuffer, (GLenum, GLuint))                                            \
    X(void, FramebufferTexture2D, (GLenum, GLenum, GLenum, GLuint, GLint))                \
    X(GLenum, CheckFramebufferStatus, (GLenum))                                           \
    X(void, DeleteFramebuffers, (GLsizei, const GLuint*))                                 \
    X(GLenum, GetError, (void))                                                           \
    X(const GLubyte*, GetString, (GLenum))                                                \
    X(void, Viewport, (GLint, GLint, GLsizei, GLsizei))                                   \
    X(void, DrawArrays, (GLenum, GLint, GLsizei))                                         \
    X(void, ReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))          \
    X(void, PixelStorei, (GLenum, GLint))                                                 \
    X(void, TexParameteri, (GLenum, GLenum, GLint))                                       \
    X(void, TexImage2D,                                                                   \
      (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*))       \
    X(void, TexSubImage2D,                                                                \
      (GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*))       \
    X(void, GenTextures, (GLsizei, GLuint*))                                              \
    X(void, DeleteTextures, (GLsizei, const GLuint*))                                     \
    X(void, BindTexture, (GLenum, GLuint))                                                \
    X(void, ClearColor, (GLfloat, GLfloat, GLfloat, GLfloat))                             \
    X(void, Clear, (GLbitfield))                                                          \
    X(void, Disable, (GLenum))

// Draws the console picture into the window with OpenGL, through a table of entry points loaded at
// run time. gl_presenter_create makes the context, loads the table and links one program per pass.
// gl_presenter_render then uploads the picture, places it in the window and has shader_recipe_run
// call back through run_recipe_pass into gl_run_pass for each step. Rendering does not swap, which
// leaves room for gl_prepare_overlay and an overlay before gl_presenter_swap. The state is global
// and unlocked, and a null g_gl.context means that no back end exists. The calls need the context
// to be current on their thread.
struct GlFunctions {
#define QVR1_GL_MEMBER(ret, name, args) ret(APIENTRY* name) args;
    QVR1_GL_FUNCTIONS(QVR1_GL_MEMBER)
#undef QVR1_GL_MEMBER
};

// Built from the same list as the members of GlFunctions, so name i belongs to slot i; a new entry
// in the list extends both.
const char* const kGlFunctionNames[] = {
#define QVR1_GL_NAME(ret, name, args) "gl" #name,
    QVR1_GL_FUNCTIONS(QVR1_GL_NAME)
#undef QVR1_GL_NAME
};
constexpr int kGlFunctionCount = int(sizeof(kGlFunctionNames) / sizeof(kGlFunctionNames[0]));
// load_functions fills the struct as if it were an array of pointers, which needs exactly one
// pointer-sized member per name and no padding.
static_assert(sizeof(GlFunctions) == kGlFunctionCount * sizeof(void*));

struct GlPresenter {
    SDL_Window* window;
    SDL_GLContext context;
    GLuint programs[kShaderPassCount];
    // A location is -1 when the linked program has no such uniform, and OpenGL ignores values set
    // at -1.
    GLint uniform_u[kShaderPassCount];
    GLint uniform_final[kShaderPassCount];
    // Stays empty, but the core profile refuses to draw without a bound vertex array.
    GLuint vertex_array;
    // A single framebuffer serves all offscreen passes; gl_run_pass attaches the output texture
    // anew each time.
    GLuint framebuffer;
    GlTexture textures[kPassTextureCount];
};

GlFunctions gl;       // held for the program's life once loaded
GlPresenter g_gl;     // zero while no back end exists
int g_top_inset;      // rows kept free above the picture

bool load_functions() {
    void** slots = reinterpret_cast<void**>(&gl);
    for (int i = 0; i < kGlFunctionCount; ++i) {
        slots[i] = SDL_GL_GetProcAddress(kGlFunctionNames[i]);
        // One missing entry fails the whole load, so a back end that was created has no null
        // slots.
        if (!slots[i]) {
            SDL_SetError("OpenGL entry point %s missing", kGlFunctionNames[i]);
            return false;
        }
    }
    return true;
}

// Reading the error also clears it, and an older error would be blamed on the current step;
// callers therefore drain the errors before they start.
bool gl_clean() { return gl.GetError() == GL_NO_ERROR; }

void drain_errors() {
    // The bound ends the loop even if the driver reports an error on every call, as can happen
    // once a context is lost.
    for (int i = 0; i < 16 && gl.GetError() != GL_NO_ERROR; ++i) {
    }
}

// Tears down whatever exists, context last.
void release_all() {
    if (!g_gl.context) return;
    // The names below belong to this context, so it must be current when they are deleted.
    SDL_GL_MakeCurrent(g_gl.window, g_gl.context);
    for (GlTexture& t : g_gl.textures) {
        // Handles that are still 0 are skipped, so this also works on a half-built back end, even
        // when the entry points failed to load and their slots are null.
        if (t.name) gl.DeleteTextures(1, &t.name);
        t = GlTexture{0, 0, 0};
    }
    for (GLuint& p : g_gl.programs) {
        if (p) gl.DeleteProgram(p);
        p = 0;
    }
    if (g_gl.vertex_array) gl.DeleteVertexArrays(1, &g_gl.vertex_array);
    if (g_gl.framebuffer) gl.DeleteFramebuffers(1, &g_gl.framebuffer);
    SDL_GL_MakeCurrent(g_gl.window, nullptr);
    SDL_GL_DeleteContext(g_gl.context);
    // Clears the context pointer too, which turns later calls into no-ops. The function table and
    // the top inset are kept.
    g_gl = GlPresenter{};
}

bool run_recipe_pass(void* user, int pass, int input, int output, int x, int y, int width,
                     int height, const ShaderUniforms* uniforms) {
    (void)user;
    // gl_run_pass writes the input size into u[0] and u[1], so each pass gets its own copy and the
    // recipe's block stays unchanged.
    ShaderUniforms u = *uniforms;
    // A null output selects the window's framebuffer.
    const GlTexture* out = output == kTexWindow ? nullptr : &g_gl.textures[output];
    return gl_run_pass(pass, &g_gl.textures[input], out, x, y, width, height, &u);
}

}  // namespace

// Call this before the window is created: SDL reads the double-buffer attribute when it picks the
// window's pixel format.
void gl_request_core_context() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

unsigned int gl_compile_shader(unsigned int kind, const char* source) {
    GLuint shader = gl.CreateShader(kind);
    if (!shader) return 0;
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint status = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (!status) {
        // Zero-filled so that it prints as an empty string if the driver writes no log; a longer
        // log is cut to fit.
        char log[4096] = {0};
        gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "Windows shader compile failure: %s\n", log);
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool gl_presenter_create(SDL_Window* window) {
    // A second call replaces the earlier back end, and a failure further down leaves none at all.
    release_all();
    if (!window) {
        SDL_SetError("no window");
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return false;
    // Recorded before the steps that can fail, so that release_all has what it needs to clean up.
    g_gl.window = window;
    g_gl.context = context;
    if (SDL_GL_MakeCurrent(window, context) != 0 || !load_functions()) {
        char saved[256];
        // release_all makes SDL calls that can overwrite the error text, so the text is copied
        // first and set again afterwards.
        std::snprintf(saved, sizeof saved, "%s", SDL_GetError());
        release_all();
        SDL_SetError("%s", saved);
        return false;
    }
    GLuint vertex = gl_compile_shader(GL_VERTEX_SHADER, shader_vertex_text_gl());
    if (!vertex) {
        release_all();
        SDL_SetError("vertex shader failed to compile");
        return false;
    }
    for (int pass = 0; pass < kShaderPassCount; ++pass) {
        GLuint fragment = gl_compile_shader(GL_FRAGMENT_SHADER, shader_fragment_text_gl(pass));
        if (!fragment) {
            gl.DeleteShader(vertex);
            release_all();
            SDL_SetError("%s failed to compile", kShaderPassEntry[pass]);
            return false;
        }
        GLuint program = gl.CreateProgram();
        gl.AttachShader(program, vertex);
        gl.AttachShader(program, fragment);
        gl.LinkProgram(program);
        // The shader is attached, so OpenGL only marks it here and frees it together with the
        // program.
        gl.DeleteShader(fragment);
        // Stored before the link check so that release_all deletes a program that failed to link.
        g_gl.programs[pass] = program;
        GLint linked = 0;
        gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char log[4096] = {0};
            gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
            std::fprintf(stderr, "Windows shader link failure: %s\n", log);
            gl.DeleteShader(vertex);
            release_all();
            SDL_SetError("%s failed to link", kShaderPassEntry[pass]);
            return false;
        }
        // Sampler values go to the program in use, so it must be selected before the units are
        // assigned.
        gl.UseProgram(program);
        static const char* const kUnit0[] = {"source", "lines", "image"};
        const GLint zero = 0, one = 1, two = 2;
        // A pass names its main input in one of three ways. The names a program lacks give
        // location -1 and are ignored, so no table per pass is needed.
        for (const char* name : kUnit0) gl.Uniform1iv(gl.GetUniformLocation(program, name), 1, &zero);
        gl.Uniform1iv(gl.GetUniformLocation(program, "glow"), 1, &one);
        gl.Uniform1iv(gl.GetUniformLocation(program, "halo"), 1, &two);
        g_gl.uniform_u[pass] = gl.GetUniformLocation(program, "u");
        g_gl.uniform_final[pass] = gl.GetUniformLocation(program, "final_pass");
    }
    // The vertex shader is shared by all the programs, so it can be released only after the last
    // one is linked.
    gl.DeleteShader(vertex);
    gl.UseProgram(0);
    gl.GenVertexArrays(1, &g_gl.vertex_array);
    gl.GenFramebuffers(1, &g_gl.framebuffer);
    // The pacing decides when frames are shown; the swap never waits.
    SDL_GL_SetSwapInterval(0);
    // Start-up may leave error flags behind, which the first checked call would otherwise report
    // as its own.
    drain_errors();
    std::fprintf(stderr, "[windows-graphics] OpenGL %s; all 7 shader passes ready\n",
                 gl_version_string());
    return true;
}

bool gl_presenter_active() { return g_gl.context != nullptr; }

bool gl_presenter_retarget(SDL_Window* window) {
    if (!g_gl.context || !window) return false;
    // The context keeps its programs and textures across the move. If the new window is refused,
    // the old one stays recorded.
    if (SDL_GL_MakeCurrent(window, g_gl.context) != 0) return false;
    g_gl.window = window;
    return true;
}

bool gl_texture_ensure(GlTexture* texture, int width, int height, bool is_source) {
    // A zero-sized texture could not serve as a render target, so each side is at least 1.
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    // The usual case from frame to frame. It returns without binding the texture, so callers must
    // bind it themselves.
    if (texture->name && texture->width == width && texture->height == height) return true;
    if (!texture->name) gl.GenTextures(1, &texture->name);
    texture->width = width;
    texture->height = height;
    gl.BindTexture(GL_TEXTURE_2D, texture->name);
    // Without clamping, filter taps past a border would pick up colour from the opposite side.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The source holds 8 bits per channel. The pass textures use half floats, which keep linear
    // light above 1.0 and fine dark steps. The null pointer reserves storage without filling it.
    gl.TexImage2D(GL_TEXTURE_2D, 0, is_source ? GL_RGBA8 : GL_RGBA16F, width, height, 0, GL_BGRA,
                  GL_UNSIGNED_BYTE, nullptr);
    if (!gl_clean()) {
        // Forget the size so the next frame tries again.
        texture->width = texture->height = 0;
        return false;
    }
    return true;
}

void gl_texture_bind(int unit, const GlTexture* texture, bool linear) {
    gl.ActiveTexture(GL_TEXTURE0 + unit);
    gl.BindTexture(GL_TEXTURE_2D, texture->name);
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    // The filter is stored in the texture, not in the unit, so it is set at every bind; one pass
    // may read a texture point by point and another blended.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool gl_run_pass(int pass, const GlTexture* input, const GlTexture* output, int x, int y,
                 int width, int height, ShaderUniforms* uniforms) {
    // A zero program means creation has not finished, so nothing is drawn.
    if (pass < 0 || pass >= kShaderPassCount || !g_gl.programs[pass]) return false;
    if (output) {
        gl.BindFramebuffer(GL_FRAMEBUFFER, g_gl.framebuffer);
        // The output must differ from the textures the pass reads, as sampling the attached
        // texture gives undefined results.
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, output->name, 0);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
    } else {
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    gl.Viewport(x, y, width, height);
    gl.UseProgram(g_gl.programs[pass]);
    // Overwrites the caller's values, so each pass sees the size of its own input whatever the
    // recipe put there.
    uniforms->u[0] = float(input->width);
    uniforms->u[1] = float(input->height);
    gl.Uniform1fv(g_gl.uniform_u[pass], 27, uniforms->u);
    // Tells the shader whether it draws to the window (1) or into a texture (0).
    const GLint final_pass = output ? 0 : 1;
    gl.Uniform1iv(g_gl.uniform_final[pass], 1, &final_pass);
    gl_texture_bind(0, input, shader_pass_input_linear(pass, uniforms));
    if (pass == kPassCompose) {
        // Composition samples two more images on units 1 and 2; they must hold this frame's
        // results before the pass runs.
        gl_texture_bind(1, &g_gl.textures[kTexGlowA], true);
        gl_texture_bind(2, &g_gl.textures[kTexHaloA], true);
        // Back to unit 0, which later texture calls expect to be active.
        gl.ActiveTexture(GL_TEXTURE0);
    }
    gl.BindVertexArray(g_gl.vertex_array);
    // No vertex attributes are set up, so the vertex shader has to supply the corners of the
    // four-vertex strip itself.
    gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    return gl_clean();
}

void gl_presenter_drawable_size(int* width, int* height) {
    *width = *height = 0;
    if (g_gl.context) SDL_GL_GetDrawableSize(g_gl.window, width, height);
}

bool gl_presenter_render(const void* pixels, int pw, int ph, int display_width,
                         const HostSettings* settings) {
    if (!g_gl.context || !pixels || pw <= 0 || ph <= 0 || !settings) return false;
    if (SDL_GL_MakeCurrent(g_gl.window, g_gl.context) != 0) return false;
    int W = 0, H = 0;
    // The size is in pixels, which can exceed the window's nominal size on a high-density display.
    // A size of zero ends the frame as a failure.
    SDL_GL_GetDrawableSize(g_gl.window, &W, &H);
    if (W <= 0 || H <= 0) return false;
    // The picture fills the rows below the inset; GL rows count from the
    // bottom, so the rectangle found in that area is already in place.
    const int area_height = g_top_inset > 0 && g_top_inset < H ? H - g_top_inset : H;
    PresentRect rect;
    // With a drawable 1080 rows high and an inset of 24, the picture is fitted into rows 0 to 1055
    // counted from the bottom, and the top 24 stay black. An inset as tall as the drawable is
    // ignored. Without a display width, the picture's own width is used.
    if (!present_letterbox(W, area_height, ph, display_width > 0 ? display_width : pw, &rect)) return false;

    drain_errors();
    // Whatever an overlay left behind must not clip or blend the passes.
    gl.Disable(GL_BLEND);
    gl.Disable(GL_SCISSOR_TEST);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Covers the whole drawable so that the clear also blackens the borders around the picture;
    // each pass sets its own viewport later.
    gl.Viewport(0, 0, W, H);
    gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT);

    gl.ActiveTexture(GL_TEXTURE0);
    GlTexture* source = &g_gl.textures[kTexSource];
    if (!gl_texture_ensure(source, pw, ph, true)) return false;
    // Needed even after gl_texture_ensure, which binds nothing when the size is unchanged.
    gl.BindTexture(GL_TEXTURE_2D, source->name);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Zero means rows are packed at the picture's width; a row length left by an overlay would
    // skew the upload.
    gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pw, ph, GL_BGRA, GL_UNSIGNED_BYTE, pixels);

    ShaderUniforms uniforms;
    ShaderRecipe recipe = shader_recipe_prepare(settings, pw, ph, rect.width, rect.height, &uniforms);
    bool ok = true;
    PassSize sizes[kPassTextureCount];
    shader_pass_texture_sizes(pw, ph, rect.width, rect.height, sizes);
    if (recipe == kRecipeCrt) {
        // Starts past the source texture, which is already sized. The other recipes leave the pass
        // textures alone.
        for (int t = kTexLines; t < kPassTextureCount && ok; ++t)
            ok = gl_texture_ensure(&g_gl.textures[t], sizes[t].width, sizes[t].height, false);
    }
    if (ok) {
        // The runner returns how many passes it ran, so a count below the recipe's own means that
        // one failed.
        int ran = shader_recipe_run(recipe, rect, sizes, &uniforms, run_recipe_pass, nullptr);
        ok = ran == shader_recipe_pass_count(recipe);
    }
    // A failed pass can leave the offscreen framebuffer bound, so the window's is selected on both
    // outcomes.
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) std::fprintf(stderr, "[windows-graphics] render pass failed\n");
    return ok;
}

// Negative values count as none; the new inset takes effect with the next render.
void gl_presenter_set_top_inset(int rows) { g_top_inset = rows > 0 ? rows : 0; }

void gl_presenter_swap() {
    if (g_gl.context) SDL_GL_SwapWindow(g_gl.window);
}

void gl_presenter_destroy() { release_all(); }

bool gl_read_pixels(int width, int height, int channels, uint8_t* out) {
    if (!g_gl.context || width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
    drain_errors();
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Packs rows without padding: 5 RGB pixels take 15 bytes, where the default alignment of 4
    // would make it 16.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    // Reads the back buffer, so call it before the swap, after which its contents are undefined.
    // Rows come bottom first, and out needs width * height * channels bytes.
    gl.ReadPixels(0, 0, width, height, channels == 3 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, out);
    return gl_clean();
}

const char* gl_renderer_string() {
    if (!g_gl.context) return "";
    const GLubyte* s = gl.GetString(GL_RENDERER);
    // The text belongs to OpenGL and must not be freed; an empty string stands for no context or a
    // failed query.
    return s ? reinterpret_cast<const char*>(s) : "";
}

const char* gl_version_string() {
    if (!g_gl.context) return "";
    const GLubyte* s = gl.GetString(GL_VERSION);
    return s ? reinterpret_cast<const char*>(s) : "";
}

void gl_prepare_overlay(int drawable_width, int drawable_height) {
    if (!g_gl.context) return;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // The last pass leaves the viewport on the picture's rectangle, which would squeeze an overlay
    // meant for the whole window.
    gl.Viewport(0, 0, drawable_width, drawable_height);
    gl.UseProgram(0);
    gl.BindVertexArray(0);
    gl.ActiveTexture(GL_TEXTURE0);
}
