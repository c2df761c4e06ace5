// The layer's shader compiler: glslang's HLSL front end, linked into the
// program, turns one entry of an HLSL text into SPIR-V for Vulkan. Registers
// are moved apart so that b0, t0..t2 and s0..s1 do not share bindings:
// constant buffers keep their numbers, textures start at 10, samplers at 20.
#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>

#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "present/d3d11/d3d11_layer.h"

namespace {

// Compiles one HLSL entry into a heap-allocated SPIR-V blob. d3d_compile checks its arguments,
// picks the stage from the target, then parses, links and generates code; a failure in one of
// those three steps leaves text in the errors blob if the caller passed a place for it. Code and
// text blobs both come from make_blob, and d3d_blob_release undoes that allocation. This flag is
// the state shared between calls: it runs glslang's process-wide setup once, even when threads
// compile together.
std::once_flag g_glslang_once;

D3dBlob* make_blob(const void* data, size_t size) {
    D3dBlob* blob = new (std::nothrow) D3dBlob{nullptr, 0};
    if (!blob) return nullptr;
    // An empty blob still owns one byte, so data points at real storage while size stays 0.
    blob->data = new (std::nothrow) unsigned char[size ? size : 1];
    if (!blob->data) {
        delete blob;
        return nullptr;
    }
    if (size) std::memcpy(blob->data, data, size);
    blob->size = size;
    return blob;
}

// The extra byte is the terminating NUL, so data reads as a C string: "no code generated" has 17
// characters and gives size 18.
D3dBlob* text_blob(const std::string& text) { return make_blob(text.c_str(), text.size() + 1); }

}  // namespace

D3dResult d3d_compile(const char* source, size_t length, const char* source_name, const void* defines,
                      const void* include, const char* entry, const char* target, unsigned flags1,
                      unsigned flags2, D3dBlob** code, D3dBlob** errors) {
    (void)flags1;
    (void)flags2;
    // Cleared before the argument check, so an early return leaves null rather than a stale
    // pointer.
    if (code) *code = nullptr;
    if (errors) *errors = nullptr;
    // Macros and include handlers are refused, not ignored; source_name may be null.
    if (!source || !entry || !target || !code || defines || include) return kE_InvalidArg;
    EShLanguage stage;
    if (std::strcmp(target, "vs_4_0") == 0 || std::strcmp(target, "vs_5_0") == 0) {
        stage = EShLangVertex;
    } else if (std::strcmp(target, "ps_4_0") == 0 || std::strcmp(target, "ps_5_0") == 0) {
        stage = EShLangFragment;
    } else {
        if (errors) *errors = text_blob(std::string("unknown target ") + target);
        return kE_InvalidArg;
    }
    std::call_once(g_glslang_once, [] { glslang::InitializeProcess(); });

    glslang::TShader shader(stage);
    const char* texts[1] = {source};
    const int lengths[1] = {int(length)};
    const char* names[1] = {source_name ? source_name : "source"};
    shader.setStringsWithLengthsAndNames(texts, lengths, names, 1);
    shader.setEntryPoint("main");  // the SPIR-V entry; the HLSL function is the source entry
    shader.setSourceEntryPoint(entry);
    shader.setEnvInput(glslang::EShSourceHlsl, stage, glslang::EShClientVulkan, 100);
    shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_1);
    shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_3);
    // With these shifts t2 lands on binding 12, s1 on 21 and b0 on 0; descriptor layouts must use
    // the same numbers.
    shader.setShiftBinding(glslang::EResTexture, 10);
    shader.setShiftBinding(glslang::EResSampler, 20);
    shader.setShiftBinding(glslang::EResUbo, 0);
    const EShMessages messages = EShMessages(EShMsgSpvRules | EShMsgVulkanRules | EShMsgReadHlsl);
    if (!shader.parse(GetDefaultResources(), 100, false, messages)) {
        if (errors) *errors = text_blob(shader.getInfoLog());
        return kE_Fail;
    }
    glslang::TProgram program;
    // The program keeps a pointer to the shader. Being declared later, it is destroyed first, as
    // glslang requires.
    program.addShader(&shader);
    if (!program.link(messages) || !program.mapIO()) {
        if (errors) *errors = text_blob(program.getInfoLog());
        return kE_Fail;
    }
    std::vector<unsigned int> spirv;
    glslang::SpvOptions options;
    options.disableOptimizer = false;
    glslang::GlslangToSpv(*program.getIntermediate(stage), spirv, &options);
    if (spirv.empty()) {
        if (errors) *errors = text_blob("no code generated");
        return kE_Fail;
    }
    *code = make_blob(spirv.data(), spirv.size() * sizeof(unsigned int));
    return *code ? kD3dOk : kE_OutOfMemory;
}

void d3d_blob_release(D3dBlob* blob) {
    if (!blob) return;
    // The cast restores the type used by new[] in make_blob, since a void pointer cannot be
    // deleted.
    delete[] static_cast<unsigned char*>(blob->data);
    delete blob;
}
