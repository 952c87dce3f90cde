/*
 * Looks the colour mesh up once and remembers a miss too, so one added later goes unnoticed.
 */
#include "render/ColorMeshMask.hpp"

#include "render/ColorMesh.hpp"

ColorMesh* ColorMeshMask::colorMesh() {
    if (!_colorMesh && !colorMeshChecked_) {
        _colorMesh = eng::Ref<ColorMesh>(GetComponent<ColorMesh>());
        colorMeshChecked_ = true;
    }
    return _colorMesh.get();
}
