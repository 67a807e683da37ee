// A frame of a full table in mid-hand at 1136x640, against the very same triangles drawn from one texture and one
// buffer in a single call.
#include "Benchmarks/Support/Fixture.h"
#include "Benchmarks/Support/GlCapture.h"
#include "Benchmarks/Support/Pictures.h"
#include "Platform/Engine/Director.h"
#include "Platform/Engine/Graphics/Renderer.h"
#include "Tests/Classes/Table/Screen/SeatReader.h"
#include "Tests/Support/LocalHallTest.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {
namespace {

using localhall::Action;
using localhall::Move;

constexpr double kLongestWait = 300;
// An atlas of pictures at 2 pixels a point, which the frame shows at about that size.
constexpr int kTextureSide = 1024;

// Brings a guest to a table in mid-hand, leaves the game standing there, and keeps the triangles
// of one of its frames. Both benchmarks use this one scene, which makes their times comparable.
class MidHand final : public Staged<LocalHallTest> {
public:
    MidHand() {
        options.pace = 4;
        logInAsGuest();
        // The computers refuse side shows and otherwise bet the least they can. None of them
        // folds, so the table is still full when my turn comes.
        localHall().steerComputers([](const localhall::Situation& now) {
            return now.askedForSideShow ? Action{Move::DenySideShow} : Action{Move::Bet, now.offer.least};
        });
        player.wait(1);
        player.tap(kQuickStartButton);
        player.waitFor(kTableBackground);
        // My first turn comes when the cards are dealt and the others have bet.
        player.waitUntil([this] { return !player.findAll("PACK").empty(); }, kLongestWait);
        player.wait(0.5);
        m_seated = localHall().tableOf(me().id).size();

        // The player's eyes bring the context, which is current from then on.
        player.pixels();
        // The capture spans exactly one drawFrame. Anything drawn by the calls before or after it
        // would add triangles that are not part of a single frame.
        startCapture();
        engine::Director::shared().drawFrame();
        m_vertices = stopCapture();
        player.shot("bench-table-in-mid-hand");
    }

    std::size_t seated() const { return m_seated; }
    const std::vector<CapturedVertex>& vertices() const { return m_vertices; }

private:
    std::size_t m_seated = 0;
    std::vector<CapturedVertex> m_vertices;
};

// Whichever benchmark comes first builds the scene, before its timed loop starts.
MidHand& midHand() {
    static auto* const stage = new MidHand;
    return *stage;
}

GLuint compiled(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The client's triangles, its colours and blending, from one texture and one buffer.
class BareQuads {
public:
    // Needs a current GL context, which MidHand's constructor has brought about. The vertices are
    // copied into a GL buffer, so the vector is not needed afterwards.
    explicit BareQuads(const std::vector<CapturedVertex>& vertices) : m_count(static_cast<GLsizei>(vertices.size())) {
        m_program = glCreateProgram();
        // Positions are in points, 568 by 320 for the whole frame: (568, 160) divided by (284,
        // 160) is (2, 1), and less 1 it is (1, 0), the middle of the right edge.
        glAttachShader(m_program, compiled(GL_VERTEX_SHADER, R"(
            attribute vec2 a_position;
            attribute vec4 a_color;
            attribute vec2 a_texCoord;
            varying vec4 v_color;
            varying vec2 v_texCoord;
            void main() {
                v_color = a_color;
                v_texCoord = a_texCoord;
                gl_Position = vec4(a_position / vec2(284.0, 160.0) - 1.0, 0.0, 1.0);
            })"));
        glAttachShader(m_program, compiled(GL_FRAGMENT_SHADER, R"(
            precision mediump float;
            uniform sampler2D u_texture;
            varying vec4 v_color;
            varying vec2 v_texCoord;
            void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })"));
        // These numbers are the ones draw() passes to glVertexAttribPointer, and they must be
        // bound before the link to take effect.
        glBindAttribLocation(m_program, 0, "a_position");
        glBindAttribLocation(m_program, 1, "a_color");
        glBindAttribLocation(m_program, 2, "a_texCoord");
        glLinkProgram(m_program);

        glGenBuffers(1, &m_buffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CapturedVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        // The captured frames draw from client memory, which GL reads only while no array buffer
        // is bound. A buffer left bound would turn their pointers into offsets.
        glBindBuffer(GL_ARRAY_BUFFER, 0);

        // Gradients rather than one colour, so that sampling costs what it does with pictures.
        std::vector<std::uint32_t> texels;
        texels.reserve(static_cast<std::size_t>(kTextureSide) * kTextureSide);
        for (std::uint32_t row = 0; row < kTextureSide; ++row) {
            for (std::uint32_t column = 0; column < kTextureSide; ++column) {
                // Opaque, with the row in the second byte and the column in the lowest: row 1,
                // column 258 gives 0xff000102. Each gradient starts again after 256 texels, four
                // times along a side.
                texels.push_back(0xff000000u | (row & 0xffu) << 8 | (column & 0xffu));
            }
        }
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texels.data());
    }
    // A copy would delete the same GL objects a second time.
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    ~BareQuads() {
        glDeleteTextures(1, &m_texture);
        glDeleteBuffers(1, &m_buffer);
        glDeleteProgram(m_program);
    }

    // Sets its program, texture, blending and pointers anew on each call, and unbinds the buffer
    // at the end for the client's own frames.
    void draw() const {
        glViewport(0, 0, Player::kFrameWidth, Player::kFrameHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(m_program);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glEnable(GL_BLEND);
        // This blending takes colours already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        // With a buffer bound, GL takes the pointer as a byte offset into it, hence a null base
        // plus the member's offset.
        const auto* const base = static_cast<const char*>(nullptr);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(CapturedVertex), base + offsetof(CapturedVertex, x));
        // GL_TRUE scales the bytes to the range 0 to 1, so 255 becomes 1.0.
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(CapturedVertex),
                              base + offsetof(CapturedVertex, colour));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(CapturedVertex), base + offsetof(CapturedVertex, u));
        glDrawArrays(GL_TRIANGLES, 0, m_count);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        // Without it the clock would stop once the commands were queued, not when they were done.
        // TableInMidHand ends its frames in the same way.
        glFinish();
    }

private:
    GLsizei m_count;
    GLuint m_program = 0;
    GLuint m_buffer = 0;
    GLuint m_texture = 0;
};

// Stays 0 if a filter leaves the bare run out, and x_bare is then not reported.
double g_bareSeconds = 0;

// One clock reading on each side of the whole loop, so that reading the clock adds nothing to each
// frame. The iteration count is complete only after the loop.
template <class Draw>
double secondsPerIteration(benchmark::State& state, const Draw& draw) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) draw();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / static_cast<double>(state.iterations());
}

void BareQuadsFromOneTexture(benchmark::State& state) {
    const MidHand& stage = midHand();
    if (fixtureFailed() || stage.vertices().empty()) return state.SkipWithError("the table did not come to mid-hand");
    const BareQuads bare(stage.vertices());
    // The library may call this function several times with growing iteration counts; the last
    // call's figure is the one that stays.
    g_bareSeconds = secondsPerIteration(state, [&] { bare.draw(); });
    // A quad is two triangles of three vertices: 1200 vertices are 200 quads. The client's figure
    // below counts triangles, so there it is halved.
    state.counters["quads"] = static_cast<double>(stage.vertices().size()) / 6;
}

void TableInMidHand(benchmark::State& state) {
    const MidHand& stage = midHand();
    if (fixtureFailed()) return state.SkipWithError("the table did not come to mid-hand");
    engine::Director& director = engine::Director::shared();
    const double seconds = secondsPerIteration(state, [&] {
        director.drawFrame();
        glFinish();
    });
    // Read after the loop, so these figures describe the last frame drawn.
    const engine::Renderer::Statistics& drawn = engine::Renderer::shared().lastFrame();
    state.counters["seats"] = static_cast<double>(stage.seated());
    state.counters["quads"] = drawn.triangles / 2.0;
    state.counters["batches"] = drawn.batches;
    if (g_bareSeconds > 0) state.counters["x_bare"] = seconds / g_bareSeconds;
}

// Registered first, because TableInMidHand divides by its time.
BENCHMARK(BareQuadsFromOneTexture)->Name("Frame/BareQuadsFromOneTexture")->Unit(benchmark::kMillisecond);
BENCHMARK(TableInMidHand)->Name("Frame/TableInMidHand")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
