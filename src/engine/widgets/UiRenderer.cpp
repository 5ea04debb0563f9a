/*
 * Draws the interface in a pass registered at start-up. The pass gives the canvas the screen's
 * size, paints the bars around the view, has Build() turn the sorted widgets and models into one
 * shared mesh and hands that to InterfacePicture. Draw() sends a mesh's vertices to the card in
 * one go, then draws batch by batch, in order, with a program linked for the batch's number of
 * textures. Programs, vertex array and buffer live in gl and are made anew when the context
 * changes.
 */
#include "engine/widgets/UiRenderer.h"

#include "engine/core/Faults.h"
#include "engine/render/FrameSteps.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/InterfacePicture.h"
#include "engine/widgets/UiMesh.h"
#include "engine/widgets/UiModels.h"
#include "engine/widgets/UiTexture.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <string>

namespace mb {
namespace {

// Canvas units have their origin in the middle, so dividing by half the canvas gives clip space:
// with uHalfSize (640, 360), the point (320, -180) lands at (0.5, -0.5). The canvas position also
// goes on to the fragment shader, which tests each pixel against the clip rectangle, so quads with
// different clips can share a draw.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in vec2 aMode;
uniform vec2 uHalfSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out vec2 vCanvas;
flat out vec2 vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vCanvas = aPosition;
    vMode = aMode;
    gl_Position = vec4(aPosition / uHalfSize, 0.0, 1.0);
}
)";

// Eight sampler slots; the quad's slot picks one. Effects: 0 normal, 1 glyph, 2 grey, 3 bright,
// 4 solid. SLOTS, defined before this, is how many slots the draw binds: the software renderer
// samples every slot the program names for every pixel, so a draw of fewer names fewer.
constexpr const char* FragmentShader = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in vec2 vCanvas;
flat in vec2 vMode;
uniform sampler2D uTex[8];
out vec4 outColor;
vec4 Sample(int slot) {
#if SLOTS > 1
    if (slot == 0) return texture(uTex[0], vUv);
#endif
#if SLOTS > 2
    if (slot == 1) return texture(uTex[1], vUv);
#endif
#if SLOTS > 3
    if (slot == 2) return texture(uTex[2], vUv);
#endif
#if SLOTS > 4
    if (slot == 3) return texture(uTex[3], vUv);
#endif
#if SLOTS > 5
    if (slot == 4) return texture(uTex[4], vUv);
#endif
#if SLOTS > 6
    if (slot == 5) return texture(uTex[5], vUv);
#endif
#if SLOTS > 7
    if (slot == 6) return texture(uTex[6], vUv);
#endif
    return texture(uTex[SLOTS - 1], vUv);
}
void main() {
    if (vCanvas.x < vClip.x || vCanvas.y < vClip.y || vCanvas.x > vClip.z || vCanvas.y > vClip.w) discard;
    int effect = int(vMode.y + 0.5);
    vec4 c;
    if (effect == 4) {
        c = vColor;
    } else {
        vec4 t = Sample(int(vMode.x + 0.5));
        if (effect == 1) {
            c = vec4(vColor.rgb, vColor.a * t.r);
        } else if (effect == 2) {
            float l = dot(t.rgb, vec3(0.299, 0.587, 0.114));
            c = vec4(vec3(l), t.a) * vColor;
        } else if (effect == 3) {
            c = vec4(min(t.rgb * 1.6 + 0.08, vec3(1.0)), t.a) * vColor;
        } else {
            c = t * vColor;
        }
    }
    if (c.a <= 0.0) discard;
    outColor = vec4(c.rgb * c.a, c.a);
}
)";

// The widget program for a draw that binds this many texture slots (1 to 8).
struct Program {
    GLuint id = 0;
    GLint halfSize = -1;
};

// All of it belongs to one GL context, whose number is generation. Entry n of programs binds n + 1
// textures, so a batch of three uses programs[2].
struct Gl {
    unsigned generation = ~0u;
    std::array<Program, UiMesh::MaxTexturesPerDraw> programs{};
    GLuint vao = 0;
    GLuint buffer = 0;
    int lastDraws = 0;
} gl;

UiMesh& FrameMesh() {
    static UiMesh mesh;
    return mesh;
}

// The bars above and below the view on a window taller than the view takes: the dusk of the
// screens' backdrop, so that the world drawn over the whole window ends at the view's edges with
// the interface.
constexpr Color BarColor{0.18f, 0.14f, 0.22f, 1.0f};

// In a window of 1080 by 2400 with a view 1920 high starting at y = 240, bottom is 240 and top
// 2160: two strips of 240 rows are cleared. The scissor test confines glClear to a strip and goes
// off again at the end, or later drawing would be cut to the last one.
void ClearBars() {
    const Rect view = Canvas::Viewport();
    const int width = Graphics::ScreenWidth(), height = Graphics::ScreenHeight();
    const GLint left = GLint(view.x), bottom = GLint(view.y);
    const GLint right = GLint(view.xMax() + 0.5f), top = GLint(view.yMax() + 0.5f);
    if (left <= 0 && bottom <= 0 && right >= width && top >= height) return;
    glEnable(GL_SCISSOR_TEST);
    glClearColor(BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    auto clear = [](GLint x, GLint y, GLint w, GLint h) {
        if (w <= 0 || h <= 0) return;
        glScissor(x, y, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    clear(0, 0, left, height);
    clear(right, 0, width - right, height);
    clear(0, 0, width, bottom);
    clear(0, top, width, height - top);
    glDisable(GL_SCISSOR_TEST);
}

// The lambda runs while statics are initialised, which registers the pass without a call from
// elsewhere; the bool only gives it a place to run.
const bool registration = [] {
    Graphics::AddPass(Graphics::InterfacePass, "widgets", [] {
        Canvas::SetScreen(Graphics::ScreenWidth(), Graphics::ScreenHeight());
        ClearBars();
        UiMesh& mesh = FrameMesh();
        UiRenderer::Build(mesh);
        FrameSteps::End("interface build");
        InterfacePicture::Draw(mesh);
    });
    return true;
}();

// On failure the shader is still returned: linking with it then fails too, and Link() answers 0.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Faults::Report("widgets", "UiRenderer", std::string("shader: ") + log);
    }
    return shader;
}

GLuint Link(int slots) {
    const std::string version = "#version 300 es\n#define SLOTS " + std::to_string(slots) + "\n";
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader);
    // GLSL wants the version line before everything else and SLOTS before its first use, so both
    // are put in front of the source here.
    GLuint fs = Compile(GL_FRAGMENT_SHADER, (version + FragmentShader).c_str());
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Faults::Report("widgets", "UiRenderer", "the widget shader does not link");
        glDeleteProgram(program);
        return 0;
    }
    // glUniform1i writes to the program in use. Sampler i reads texture unit i from here on, which
    // is where Draw() binds the batch's texture i.
    glUseProgram(program);
    for (int i = 0; i < slots; ++i)
        glUniform1i(glGetUniformLocation(program, ("uTex[" + std::to_string(i) + "]").c_str()), i);
    return program;
}

// The program for a draw of that many slots, linked the first time it is needed.
const Program* ProgramFor(int slots) {
    // A batch without textures counts as one slot, as the shader names at least one sampler.
    Program& program = gl.programs[size_t(std::clamp(slots, 1, UiMesh::MaxTexturesPerDraw) - 1)];
    if (!program.id) {
        program.id = Link(std::clamp(slots, 1, UiMesh::MaxTexturesPerDraw));
        if (!program.id) return nullptr;
        program.halfSize = glGetUniformLocation(program.id, "uHalfSize");
    }
    return &program;
}

bool Prepare() {
    if (gl.vao && Graphics::IsCurrent(gl.generation)) return true;
    // A new context: what the old one held is gone with it.
    gl = Gl{};
    gl.generation = Graphics::ContextGeneration();
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.buffer);
    glBindVertexArray(gl.vao);
    // glVertexAttribPointer records the buffer bound at the time, so the buffer comes before the
    // attributes.
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffer);
    auto attribute = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, color));
    attribute(3, 4, offsetof(UiVertex, clip));
    attribute(4, 2, offsetof(UiVertex, texture));
    glBindVertexArray(0);
    return true;
}

// The state the widgets draw with, set again after anything else drew between them.
void Restore() {
    Rect view = Canvas::Viewport();
    glViewport(GLint(view.x), GLint(view.y), GLsizei(view.width), GLsizei(view.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader puts out colour already multiplied by alpha, hence GL_ONE for the source: red at
    // alpha 0.5 goes out as (0.5, 0, 0, 0.5) and half of what lies beneath stays.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(gl.vao);
    // The vertex array does not remember this binding, and glBufferData in Draw() writes to it.
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffer);
}

} // namespace

void UiRenderer::Build(UiMesh& mesh) {
    mesh.Clear();
    for (const WidgetTree::Item& item : WidgetTree::Collect()) {
        // Collect() gives the items sorted from back to front, each with a model or a widget, its
        // clip and alpha already worked out from those above.
        if (item.model)
            UiModels::Insert(mesh, *item.model, item.outline);
        else
            item.widget->Fill(mesh, item.clip, item.alpha);
    }
}

int UiRenderer::LastDrawCalls() {
    return gl.lastDraws;
}

void UiRenderer::Draw(const UiMesh& mesh) {
    gl.lastDraws = 0;
    if (mesh.Batches().empty() || !Prepare()) return;
    Restore();
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.Vertices().size() * sizeof(UiVertex)),
                 mesh.Vertices().data(), GL_STREAM_DRAW);
    for (const UiMesh::Batch& batch : mesh.Batches()) {
        // The hook draws before the batch's own quads, so a model lies over earlier batches and
        // under this one. It may leave other GL state behind, hence Restore().
        if (batch.before) {
            FrameSteps::End("interface");
            batch.before();
            FrameSteps::End("interface models");
            Restore();
        }
        // Checked only after the hook, so that a batch without quads still runs it.
        if (batch.vertexCount == 0) continue;
        const Program* program = ProgramFor(int(batch.textures.size()));
        if (!program) continue;
        glUseProgram(program->id);
        const Vec2 half = Canvas::Size() * 0.5f;
        glUniform2f(program->halfSize, half.x, half.y);
        for (size_t i = 0; i < batch.textures.size(); ++i) {
            glActiveTexture(GLenum(GL_TEXTURE0 + i));
            // Bind() acts on the active unit and may upload the texture on the spot.
            batch.textures[i]->Bind();
        }
        glDrawArrays(GL_TRIANGLES, GLint(batch.firstVertex), GLsizei(batch.vertexCount));
        Graphics::CountDraw(int(batch.vertexCount / 3));
        ++gl.lastDraws;
    }
    // With no vertex array bound, later GL code cannot change this one by accident.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

} // namespace mb
