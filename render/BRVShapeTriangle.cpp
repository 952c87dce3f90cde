/*
 * Builds a one-triangle mesh on an object made from a registered template. Setup creates the mesh
 * once, and every change of size or anchor then recomputes the corners and hands them to that same
 * mesh. RegisterTemplate has to run before Create can find anything to copy, unless the template
 * is registered elsewhere.
 */
#include "render/BRVShapeTriangle.hpp"

#include "eng/log.hpp"
#include "eng/resources.hpp"

BRVShapeTriangle* BRVShapeTriangle::Create() { return Create({0.5f, 0.5f}); }

BRVShapeTriangle* BRVShapeTriangle::Create(glm::vec2 anchor) {
    eng::GameObject* go = eng::resources::instantiate(kTemplatePath);
    if (!go) return nullptr; // instantiate has logged the missing template
    auto* shape = go->GetComponent<BRVShapeTriangle>();
    if (!shape) {
        eng::log::warning("BRVShapeTriangle - the template carries no shape triangle");
        eng::Destroy(go);
        return nullptr;
    }
    // Called here rather than left to Start, so the caller receives a shape that already has its
    // mesh.
    shape->Setup();
    shape->SetAnchorPoint(anchor);
    return shape;
}

void BRVShapeTriangle::RegisterTemplate() {
    if (eng::resources::hasTemplate(kTemplatePath)) return;
    eng::resources::registerTemplate(kTemplatePath, [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("BRVShapeTriangle");
        if (parent) go->transform().SetParent(parent, false);
        go->AddComponent<eng::render::MeshFilter>();
        go->AddComponent<eng::render::MeshRenderer>()->setSharedMaterial(
            std::make_shared<eng::render::Material>("Unlit/VertexColor"));
        go->AddComponent<BRVShapeTriangle>();
        return go;
    });
}

void BRVShapeTriangle::Setup() {
    // Start calls this again after Create; without the flag a second mesh would replace the first.
    if (setup) return;
    setup = true;
    meshFilter = GetComponent<eng::render::MeshFilter>();
    mesh = std::make_shared<eng::render::Mesh>();
    mesh->name = "BRVShapeTriangle";
    triangles = {0, 1, 2};
    // The normals point to -Z, the side from which the corner order 0, 1, 2 runs clockwise.
    normals.assign(3, glm::vec3(0.0f, 0.0f, -1.0f));
    BuildVertices();
}

void BRVShapeTriangle::SetAnchorPoint(glm::vec2 point) {
    anchorPoint = point;
    BuildVertices();
}

void BRVShapeTriangle::SetSize(float w, float h) {
    width = w;
    height = h;
    BuildVertices();
}

std::vector<glm::vec3> BRVShapeTriangle::Vertices() const {
    const float w = width, h = height, ax = anchorPoint.x, ay = anchorPoint.y;
    // Order is lower left, apex, lower right. A 2 x 1 box with anchor (0, 0) gives (0, 0), (1, 1),
    // (2, 0); with anchor (0.5, 0.5) it gives (-1, -0.5), (0, 0.5), (1, -0.5).
    return {
        {-w * ax, -h * ay, 0.0f}, {(0.5f - ax) * w, h * (1.0f - ay), 0.0f}, {w * (1.0f - ax), -h * ay, 0.0f}};
}

void BRVShapeTriangle::BuildVertices() {
    if (!mesh) return; // not set up yet: the set-up builds them
    mesh->setVertices(Vertices());
    mesh->setTriangles(triangles);
    mesh->setNormals(normals);
    if (meshFilter) meshFilter->setSharedMesh(mesh);
}
