#include "engine/widgets/UiRenderer.h"

#include "engine/core/Faults.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/UiMesh.h"
#include "engine/widgets/UiModels.h"
#include "engine/widgets/UiTexture.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTree.h"

#include <GLES3/gl3.h>
#include <string>

namespace mb {
namespace {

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
// 4 solid.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in vec2 vCanvas;
flat in vec2 vMode;
uniform sampler2D uTex[8];
out vec4 outColor;
vec4 Sample(int slot) {
    if (slot == 0) return texture(uTex[0], vUv);
    if (slot == 1) return texture(uTex[1], vUv);
    if (slot == 2) return texture(uTex[2], vUv);
    if (slot == 3) return texture(uTex[3], vUv);
    if (slot == 4) return texture(uTex[4], vUv);
    if (slot == 5) return texture(uTex[5], vUv);
    if (slot == 6) return texture(uTex[6], vUv);
    return texture(uTex[7], vUv);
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

struct Gl {
    unsigned generation = ~0u;
    GLuint program = 0;
    GLuint vao = 0;
    GLuint buffer = 0;
    GLint halfSize = -1;
    int lastDraws = 0;
} gl;

UiMesh& FrameMesh() {
    static UiMesh mesh;
    return mesh;
}

const bool registration = [] {
    Graphics::AddPass(Graphics::InterfacePass, "widgets", [] {
        Canvas::SetScreen(Graphics::ScreenWidth(), Graphics::ScreenHeight());
        UiMesh& mesh = FrameMesh();
        UiRenderer::Build(mesh);
        UiRenderer::Draw(mesh);
    });
    return true;
}();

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

bool Prepare() {
    if (gl.program && Graphics::IsCurrent(gl.generation)) return true;
    // A new context: what the old one held is gone with it.
    gl = Gl{};
    gl.generation = Graphics::ContextGeneration();
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentShader);
    gl.program = glCreateProgram();
    glAttachShader(gl.program, vs);
    glAttachShader(gl.program, fs);
    glLinkProgram(gl.program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(gl.program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Faults::Report("widgets", "UiRenderer", "the widget shader does not link");
        glDeleteProgram(gl.program);
        gl.program = 0;
        return false;
    }
    glUseProgram(gl.program);
    for (int i = 0; i < UiMesh::MaxTexturesPerDraw; ++i)
        glUniform1i(glGetUniformLocation(gl.program, ("uTex[" + std::to_string(i) + "]").c_str()), i);
    gl.halfSize = glGetUniformLocation(gl.program, "uHalfSize");
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.buffer);
    glBindVertexArray(gl.vao);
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
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(gl.program);
    Vec2 half = Canvas::Size() * 0.5f;
    glUniform2f(gl.halfSize, half.x, half.y);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffer);
}

} // namespace

void UiRenderer::Build(UiMesh& mesh) {
    mesh.Clear();
    for (const WidgetTree::Item& item : WidgetTree::Collect()) {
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
        if (batch.before) {
            batch.before();
            Restore();
        }
        if (batch.vertexCount == 0) continue;
        for (size_t i = 0; i < batch.textures.size(); ++i) {
            glActiveTexture(GLenum(GL_TEXTURE0 + i));
            batch.textures[i]->Bind();
        }
        glDrawArrays(GL_TRIANGLES, GLint(batch.firstVertex), GLsizei(batch.vertexCount));
        Graphics::CountDraw(int(batch.vertexCount / 3));
        ++gl.lastDraws;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

} // namespace mb
