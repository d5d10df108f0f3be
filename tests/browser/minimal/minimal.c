// The least a WebGL page can be, built with the same emscripten as the game: a context, one
// clear, one frame. The time to its first frame is what the game's first menu frame is held to.
#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

static EM_BOOL frame(double now, void* data) {
    (void)now;
    (void)data;
    glClearColor(0.05F, 0.29F, 0.2F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
    EM_ASM(window.firstFrameMs = performance.now(););
    return EM_FALSE;
}

int main(void) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#game", &attributes);
    if (context <= 0) {
        return 1;
    }
    emscripten_webgl_make_context_current(context);
    emscripten_request_animation_frame(frame, 0);
    return 0;
}
