// An OpenGL ES 2 context without a display, current on the thread that made it.
#pragma once

class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    bool isReady() const { return m_ready; }

private:
    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    bool m_ready = false;
};
