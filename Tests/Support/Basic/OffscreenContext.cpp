/*
 * Sets up EGL on Mesa's surfaceless platform and makes a context with a small off-screen surface
 * current. Each step needs the one before it, and a failed one leaves the object not ready instead
 * of throwing, so callers ask isReady() before they draw.
 */
#include "Tests/Support/Basic/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

OffscreenContext::OffscreenContext(int width, int height) {
    m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(m_display, nullptr, nullptr)) return;

    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // The call also succeeds when no configuration matches, so the count has to be looked at as
    // well.
    if (!eglChooseConfig(m_display, wanted, &config, 1, &found) || found == 0) return;

    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_surface = eglCreatePbufferSurface(m_display, config, size);
    m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, version);
    m_ready = m_context && eglMakeCurrent(m_display, m_surface, m_surface, m_context);
}

OffscreenContext::~OffscreenContext() {
    // A context that is still current is not really destroyed until it is let go, so this comes
    // first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context) eglDestroyContext(m_display, m_context);
    if (m_surface) eglDestroySurface(m_display, m_surface);
}
