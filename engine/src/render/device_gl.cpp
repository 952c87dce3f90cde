// The GL 3.3 core drawing device (through libepoxy): cached meshes and textures by version, one
// streaming buffer for batched geometry, render textures as framebuffers, read-back with glReadPixels.
#include <SDL.h>

#include <array>
#include <cstddef>
#include <map>

#include "eng/log.hpp"
#include "eng/window.hpp"
#include "render/gl_programs.hpp"
#include "render/render_internal.hpp"

namespace eng::render {
namespace {

// GL names of 0 mean that nothing has been created yet; version is the mesh version last uploaded,
// which drawMesh compares with the mesh's own.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    std::vector<std::pair<int, int>> ranges; // per submesh: first index, count
};
// fbo and depth stay 0 for plain textures. The size starts at 0 by 0, so the first use of a
// texture with a real size counts as a resize and sets everything up.
struct GpuTexture {
    GLuint tex = 0, fbo = 0, depth = 0;
    std::uint64_t version = 0;
    int w = 0, h = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
};

// Records the GpuVertex layout in the bound vertex array, reading from the bound GL_ARRAY_BUFFER,
// so both must be bound before the call. Locations 0 to 4 are position, normal, tangent, colour
// and uv, and the shaders must use the same numbers. Colour bytes are normalised: 255 arrives as
// 1.0.
void vertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, tangent)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
}

GLenum primitive(MeshTopology t) {
    switch (t) {
    case MeshTopology::Lines:
        return GL_LINES;
    case MeshTopology::LineStrip:
        return GL_LINE_STRIP;
    case MeshTopology::Points:
        return GL_POINTS;
    default:
        return GL_TRIANGLES;
    }
}

class GLDevice final : public Device {
  public:
    // Builds the five built-in programs first and gives up on the first failure, before any buffer
    // exists.
    bool start() {
        for (int i = 0; i < 5; ++i)
            if (!programs_[static_cast<std::size_t>(i)].build(i)) return false;
        glGenVertexArrays(1, &streamVao_);
        glGenBuffers(1, &streamVbo_);
        glGenBuffers(1, &streamIbo_);
        glBindVertexArray(streamVao_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
        // The index buffer binding is stored in the vertex array, so it has to be made while
        // streamVao_ is bound; drawStream relies on it and never binds the index buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
        vertexLayout();
        glBindVertexArray(0);
        glFrontFace(GL_CW); // our front faces run clockwise
        glCullFace(GL_BACK);
        return true;
    }

    ~GLDevice() override {
        if (!SDL_GL_GetCurrentContext()) return; // the context went first: the driver freed everything
        for (auto& [id, m] : meshes_)
            freeMesh(m);
        for (auto& [id, t] : textures_)
            freeTexture(t);
        for (auto& p : programs_)
            p.destroy();
        for (auto& [n, p] : custom_)
            p.destroy();
        glDeleteBuffers(1, &streamVbo_);
        glDeleteBuffers(1, &streamIbo_);
        glDeleteVertexArrays(1, &streamVao_);
    }

    DeviceKind kind() const override { return DeviceKind::GL; }

    void beginFrame(int w, int h) override {
        screenW_ = w, screenH_ = h;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The target is bound first, because the clear below acts on whichever framebuffer is bound.
    // The pass is copied, since later draws read its matrices, lights and viewport.
    void beginPass(const PassInfo& p) override {
        pass_ = p;
        bindTarget(p.target);
        const auto vx = static_cast<GLint>(p.viewport.x), vy = static_cast<GLint>(p.viewport.y);
        const auto vw = static_cast<GLsizei>(p.viewport.width), vh = static_cast<GLsizei>(p.viewport.height);
        glViewport(vx, vy, vw, vh);
        // glClear ignores the viewport but obeys the scissor, so the scissor is what keeps a
        // camera with a partial rect from wiping the rest of the target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        GLbitfield bits = 0;
        if (p.clear == CameraClearFlags::SolidColor || p.clear == CameraClearFlags::Skybox) {
            glClearColor(p.clearColor.r, p.clearColor.g, p.clearColor.b, p.clearColor.a);
            bits |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
        } else if (p.clear == CameraClearFlags::Depth) {
            bits |= GL_DEPTH_BUFFER_BIT;
        }
        // glClear also obeys the depth mask. If the last draw was transparent the mask is still
        // off and depth would not be cleared, so it is switched on here and the cached value
        // follows.
        if (bits & GL_DEPTH_BUFFER_BIT) glDepthMask(GL_TRUE), depthWrite_ = 1;
        if (bits) glClear(bits);
        // Less-or-equal lets a later draw at the same depth show over an earlier one. Disabling
        // the test also stops depth writes, whatever the mask says.
        if (p.depthTest)
            glEnable(GL_DEPTH_TEST), glDepthFunc(GL_LEQUAL);
        else
            glDisable(GL_DEPTH_TEST);
        // A new serial makes useProgram send the view-projection matrix and lights again, even if
        // the same program stays in use.
        passSerial_++;
    }

    // The program must be in use before any uniform is set, as glUniform calls act on the current
    // one. A program with id 0 makes the draw a silent no-op.
    void draw(const DrawCall& c) override {
        const Shader& sh = c.material->shader();
        gl::Program& prog = programFor(sh);
        if (!prog.id) return;
        useProgram(prog);
        applyState(*c.material, sh);
        setUniforms(prog, c);
        if (sh.program >= 5) setProperties(prog, sh, *c.material);
        // Comes after setProperties, which disturbs texture unit 0; in the other order the main
        // texture could be replaced by a property's texture. A texture in the draw call takes
        // precedence over the material's.
        bindTexture(c.texture ? c.texture : c.material->mainTexture().get());
        setClip(c.clip);
        if (c.mesh)
            drawMesh(c);
        else
            drawStream(c);
    }

    // Reads a block of the given render texture, or of the window's back buffer when src is null.
    // Rows come bottom first, as GL counts y upwards. A block that sticks out fails and leaves out
    // untouched: x = 790 with w = 20 on a target 800 wide returns false.
    bool readPixels(const RenderTexture* src, int x, int y, int w, int h,
                    std::vector<Color32>& out) override {
        const int tw = src ? src->width() : screenW_, th = src ? src->height() : screenH_;
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > tw || y + h > th) return false;
        if (src) {
            auto it = textures_.find(src->id());
            // A render texture gets its framebuffer on its first use in textureFor, so one that
            // was never drawn to or sampled has nothing to read.
            if (it == textures_.end() || !it->second.fbo) return false;
            glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo);
        } else {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadBuffer(GL_BACK);
        }
        out.resize(static_cast<std::size_t>(w) * h);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        // Puts the read binding back on the current pass's framebuffer.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, boundFbo_);
        return glGetError() == GL_NO_ERROR;
    }

    void endFrame() override { window::present(); }

    void release(ResourceKind kind, std::uint32_t id) override {
        if (kind == ResourceKind::Mesh) {
            if (auto it = meshes_.find(id); it != meshes_.end()) freeMesh(it->second), meshes_.erase(it);
        } else if (auto it = textures_.find(id); it != textures_.end()) {
            // GL may hand a deleted name out again. With the old value kept, bindTexture could
            // take a new texture of the same name for one already bound and skip the bind.
            if (lastTexture_ == it->second.tex) lastTexture_ = 0;
            freeTexture(it->second), textures_.erase(it);
        }
    }

  private:
    // Numbers below 5 index the built-in array; others are registered shaders, built when first
    // drawn. current_ may point into custom_, which works because inserting into a std::map does
    // not move its existing entries.
    gl::Program& programFor(const Shader& sh) {
        if (sh.program < 5) return programs_[static_cast<std::size_t>(sh.program)];
        gl::Program& p = custom_[sh.program];
        if (!p.tried) {
            p.build(sh);
            current_ = nullptr; // building left its program in use
        }
        return p;
    }

    // A registered shader's uniforms from the material's named properties (or their defaults);
    // its textures on units 1, 2, ... (the main texture keeps unit 0).
    void setProperties(const gl::Program& p, const Shader& sh, const Material& m) {
        if (p.cameraPos >= 0) glUniform3fv(p.cameraPos, 1, &pass_.cameraPos[0]);
        // The unit advances for each texture property handled, whatever its location, so the
        // numbering follows property order: the second texture property lands on unit 2.
        int unit = 1;
        for (std::size_t i = 0; i < sh.properties.size() && i < p.properties.size(); ++i) {
            const ShaderProperty& prop = sh.properties[i];
            const GLint loc = p.properties[i];
            if (prop.kind == ShaderProperty::Kind::Texture) {
                const std::shared_ptr<Texture> t = m.GetTexture(prop.name);
                const Texture* tex = t ? t.get() : whiteTexture().get();
                // Must run before the unit is selected: textureFor switches to unit 0 itself, to
                // bind and perhaps upload. Unset textures read as white.
                const GLuint name = textureFor(*tex).tex;
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit++));
                glBindTexture(GL_TEXTURE_2D, name);
                glActiveTexture(GL_TEXTURE0);
                lastTexture_ = 0; // unit 0 now holds this texture too: bind the main one again
                if (i < p.propertyST.size() && p.propertyST[i] >= 0) {
                    const glm::vec2 sc = m.GetTextureScale(prop.name), of = m.GetTextureOffset(prop.name);
                    glUniform4f(p.propertyST[i], sc.x, sc.y, of.x, of.y);
                }
                continue;
            }
            if (loc < 0) continue;
            if (prop.kind == ShaderProperty::Kind::Float)
                glUniform1f(loc, m.GetFloat(prop.name));
            else {
                const glm::vec4 v = m.GetVector(prop.name);
                glUniform4fv(loc, 1, &v[0]);
            }
        }
    }

    // Pass-wide uniforms belong to the program, not to the context, so they are sent on each
    // program switch and on the first use in a pass. Consecutive draws with one program in one
    // pass return at once.
    void useProgram(gl::Program& p) {
        if (current_ == &p && programSerial_ == passSerial_) return;
        glUseProgram(p.id);
        current_ = &p;
        programSerial_ = passSerial_;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &pass_.viewProj[0][0]);
        // Shaders without a light count uniform skip the block. All four light slots are sent each
        // time; the count tells the shader how many to use.
        if (p.lightCount >= 0) {
            const LightSet& L = pass_.lights;
            glUniform4fv(p.ambient, 1, &L.ambient[0]);
            glUniform1i(p.lightCount, L.count);
            glUniform4fv(p.lightPos, 4, &L.position[0][0]);
            glUniform4fv(p.lightColor, 4, &L.color[0][0]);
        }
    }

    // Touches GL only where the wanted state differs from the cached one. Any code that changes
    // blending, depth mask or culling elsewhere must update the cache too, as beginPass does for
    // the mask, or a later draw will skip a change it needs.
    void applyState(const Material& m, const Shader& sh) {
        const BlendMode b = m.blend();
        if (b != blend_) {
            if (b == BlendMode::Opaque)
                glDisable(GL_BLEND);
            else
                glEnable(GL_BLEND);
            // Alpha gets its own factors so that a target keeps its coverage: drawing alpha 0.5
            // over 1.0 gives 0.5 + 1.0 * 0.5 = 1.0, where the colour factors would give 0.25 + 0.5
            // = 0.75.
            if (b == BlendMode::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            if (b == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            blend_ = b;
        }
        // Blended or transparent surfaces are still tested against depth when the pass tests it,
        // but do not write it, so they cannot hide what is drawn behind them later.
        const int write = (b == BlendMode::Opaque && !m.transparent()) ? 1 : 0;
        if (write != depthWrite_) glDepthMask(write ? GL_TRUE : GL_FALSE), depthWrite_ = write;
        const int cull = sh.cull ? 1 : 0;
        if (cull != cull_) {
            if (cull)
                glEnable(GL_CULL_FACE);
            else
                glDisable(GL_CULL_FACE);
            cull_ = cull;
        }
    }

    void setUniforms(const gl::Program& p, const DrawCall& c) {
        glUniformMatrix4fv(p.model, 1, GL_FALSE, &c.model[0][0]);
        if (p.normalMatrix >= 0) {
            // The inverse transpose keeps normals perpendicular under uneven scale: a model
            // stretched by 2 along x scales the normal's x by 0.5. The result is not unit length
            // in general.
            const glm::mat3 nm = glm::mat3(glm::transpose(glm::inverse(c.model)));
            glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, &nm[0][0]);
        }
        static const int tint = propertyToID("_TintColor"), mainTex = propertyToID("_MainTex");
        // Program 3 takes its colour from _TintColor; the others use the material's main colour.
        const Color col =
            c.material->shader().program == 3 ? c.material->GetColor(tint) : c.material->color();
        glUniform4fv(p.color, 1, &col[0]);
        const glm::vec2 sc = c.material->GetTextureScale(mainTex), of = c.material->GetTextureOffset(mainTex);
        glUniform4f(p.mainST, sc.x, sc.y, of.x, of.y);
    }

    // Sets the scissor to the overlap of clip and viewport; a clip without width or height means
    // no clipping. In a viewport 800 wide from 0, a clip at x = 700 of width 200 leaves 100
    // pixels, and one at x = 900 leaves a width of 0, so nothing shows. Running for each draw
    // keeps one draw's clip from leaking into the next.
    void setClip(const Rect& clip) {
        const Rect& v = pass_.viewport;
        Rect r = v;
        if (clip.width > 0 && clip.height > 0) {
            const float x0 = std::max(v.x, clip.x), y0 = std::max(v.y, clip.y);
            const float x1 = std::min(v.x + v.width, clip.x + clip.width),
                        y1 = std::min(v.y + v.height, clip.y + clip.height);
            r = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
                  static_cast<GLsizei>(r.height));
    }

    // The first draw of a mesh creates an empty entry, which upload then fills; later draws upload
    // only after the version changes. A submesh number out of range draws nothing.
    void drawMesh(const DrawCall& c) {
        GpuMesh& g = meshes_[c.mesh->id()];
        if (g.version != c.mesh->version()) upload(*c.mesh, g);
        if (c.submesh < 0 || c.submesh >= static_cast<int>(g.ranges.size())) return;
        const auto [first, count] = g.ranges[static_cast<std::size_t>(c.submesh)];
        if (count == 0) return;
        glBindVertexArray(g.vao);
        // With a bound index buffer the last argument is an offset in bytes, not a pointer: a
        // submesh starting at index 6 begins at byte 24.
        glDrawElements(primitive(c.topology), count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    }

    void drawStream(const DrawCall& c) {
        if (c.vertexCount <= 0 || c.indexCount <= 0) return;
        glBindVertexArray(streamVao_);
        // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array,
        // and upload may have left a mesh's buffer bound.
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
        // Respecifying the whole store for each draw lets the driver hand out fresh memory instead
        // of waiting for queued draws that still read the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.vertexCount * sizeof(GpuVertex)), c.vertices,
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(c.indexCount * sizeof(std::uint32_t)),
                     c.indices, GL_STREAM_DRAW);
        glDrawElements(primitive(c.topology), c.indexCount, GL_UNSIGNED_INT, nullptr);
    }

    // Packs the mesh's separate arrays into one interleaved vertex buffer and all its submeshes
    // into one index buffer. The GL objects are made once; later uploads replace only their
    // contents.
    void upload(const Mesh& m, GpuMesh& g) {
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ibo);
            glBindVertexArray(g.vao);
            glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
            vertexLayout();
        }
        std::vector<GpuVertex> v(static_cast<std::size_t>(m.vertexCount()));
        const auto &pos = m.vertices(), &nor = m.normals();
        const auto& tan = m.tangents();
        const auto& uv = m.uv();
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i].pos = pos[i];
            // Normals, tangents and uvs may be missing or shorter than the positions; vertices
            // beyond their end keep GpuVertex's initial values.
            if (i < nor.size()) v[i].normal = nor[i];
            if (i < tan.size()) v[i].tangent = tan[i];
            if (i < uv.size()) v[i].uv = uv[i];
            v[i].color = m.colorAt(i);
        }
        std::vector<std::uint32_t> idx;
        g.ranges.clear();
        for (int s = 0; s < m.subMeshCount(); ++s) {
            const auto& si = m.GetIndices(s);
            // Records where each submesh starts in the joined list: submeshes of 6 and 3 indices
            // give (0, 6) and (6, 3). The indices need no offset, as all submeshes share the same
            // vertices.
            g.ranges.emplace_back(static_cast<int>(idx.size()), static_cast<int>(si.size()));
            idx.insert(idx.end(), si.begin(), si.end());
        }
        // On a repeat upload another vertex array may be bound. Binding this one first makes the
        // index upload below go to this mesh's buffer and not, say, the streaming one.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(GpuVertex)), v.data(),
                     GL_DYNAMIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)),
                     idx.data(), GL_DYNAMIC_DRAW);
        g.version = m.version();
    }

    // Brings the GL copy up to date and leaves it bound on unit 0, with lastTexture_ set to match.
    // Callers depend on that side effect: bindTexture calls it for nothing else, and setProperties
    // has to undo it.
    GpuTexture& textureFor(const Texture& t) {
        GpuTexture& g = textures_[t.id()];
        const bool resized = g.w != t.width() || g.h != t.height();
        if (!g.tex) glGenTextures(1, &g.tex);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, g.tex);
        lastTexture_ = g.tex;
        if (t.isRenderTarget()) {
            // Render targets ignore the version, because their pixels come from drawing; only a
            // new size or a missing framebuffer sets them up again.
            if (resized || !g.fbo) makeTarget(static_cast<const RenderTexture&>(t), g);
        } else if (resized || g.version != t.version()) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t.GetPixels32().data());
            g.version = t.version(), g.w = t.width(), g.h = t.height();
        }
        // The resize case makes sure a new texture gets its parameters even when they equal the
        // cached defaults. GL's own default minifying filter expects mipmaps, and with only level
        // 0 loaded the texture would be incomplete.
        if (g.filter != t.filterMode || g.wrap != t.wrapMode || resized) {
            const GLint f = t.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
            const GLint w = t.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
            g.filter = t.filterMode, g.wrap = t.wrapMode;
        }
        return g;
    }

    // Expects g.tex to be bound already, as textureFor does. The null pixel pointer reserves
    // storage with undefined contents, so a target should be cleared before its pixels are relied
    // on.
    void makeTarget(const RenderTexture& t, GpuTexture& g) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        g.w = t.width(), g.h = t.height();
        if (!g.fbo) glGenFramebuffers(1, &g.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.tex, 0);
        if (t.depthBits() > 0) {
            if (!g.depth) glGenRenderbuffers(1, &g.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width(), t.height());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log::error("render: render texture '" + t.name + "' is not a complete framebuffer");
        // A target can be set up in the middle of a pass, when a material samples it for the first
        // time, so the pass's own framebuffer is bound again.
        glBindFramebuffer(GL_FRAMEBUFFER, boundFbo_);
    }

    void bindTarget(const RenderTexture* t) {
        GLuint fbo = 0;
        // Comes before the bind because it may create the framebuffer, and makeTarget ends by
        // binding the previous one.
        if (t) fbo = textureFor(*t).fbo;
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        boundFbo_ = fbo;
    }

    void bindTexture(const Texture* t) {
        static const std::shared_ptr<Texture> white = whiteTexture();
        if (!t) t = white.get();
        auto it = textures_.find(t->id());
        // The bind is skipped only if this texture is the last one bound on unit 0 and its pixels,
        // filter and wrap mode are unchanged. Anything else, render targets included, goes through
        // textureFor.
        if (it != textures_.end() && it->second.tex == lastTexture_ && it->second.version == t->version() &&
            !t->isRenderTarget() && it->second.filter == t->filterMode && it->second.wrap == t->wrapMode)
            return;
        textureFor(*t);
    }

    static void freeMesh(GpuMesh& m) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    static void freeTexture(GpuTexture& t) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        glDeleteTextures(1, &t.tex);
    }

    std::array<gl::Program, 5> programs_{};
    std::map<int, gl::Program> custom_; // registered shaders by program number
    // lastTexture_ is the name known to be on unit 0, with 0 meaning unknown, so that the next
    // draw binds again. boundFbo_ is the current pass's framebuffer, which makeTarget and
    // readPixels restore.
    GLuint streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0, boundFbo_ = 0, lastTexture_ = 0;
    std::map<std::uint32_t, GpuMesh> meshes_;
    std::map<std::uint32_t, GpuTexture> textures_;
    PassInfo pass_;
    gl::Program* current_ = nullptr;
    // The serials start out different, so no program can look current before its first use.
    std::uint64_t passSerial_ = 0, programSerial_ = ~0ull;
    BlendMode blend_ = BlendMode::Opaque;
    // -1 matches neither 0 nor 1, so the first draw sets the cull state whatever the context had;
    // the depth mask is likewise unknown until a clear or a draw sets it.
    int depthWrite_ = -1, cull_ = -1;
    int screenW_ = 0, screenH_ = 0;
};

} // namespace

// Needs a current GL context on the calling thread and gives null without one, for a version below
// 3.3 or if a program fails to build. epoxy_gl_version returns ten times the major version plus
// the minor, so 3.2 reads as 32 and is refused.
std::unique_ptr<Device> makeGLDevice() {
    if (!SDL_GL_GetCurrentContext()) return nullptr;
    if (epoxy_gl_version() < 33) {
        log::error("render: GL 3.3 is needed, the context gives " + std::to_string(epoxy_gl_version()));
        return nullptr;
    }
    auto d = std::make_unique<GLDevice>();
    if (!d->start()) return nullptr;
    // Makes the context agree with blend_, which starts as Opaque; applyState would otherwise see
    // no difference on a first opaque draw and leave blending as it was.
    glDisable(GL_BLEND);
    return d;
}

} // namespace eng::render
