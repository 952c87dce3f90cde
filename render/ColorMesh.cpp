/*
 * Each override hands its whole colour buffer to the mesh.
 */
#include "render/ColorMesh.hpp"

void Color32Mesh::assignBuffer() { mesh->setColors32(colors); }
void ColorMesh::assignBuffer() { mesh->setColors(colors); }
void ColorTangentMesh::assignBuffer() { mesh->setTangents(tangents); }
