#include "scenes/GameStatics.hpp"

#include "diagnostics/DiagnosticsStatics.hpp"
#include "framework/FrameworkStatics.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/CoreStatics.hpp"
#include "game/screens/ScreensStatics.hpp"
#include "game/world/WorldStatics.hpp"
#include "render/RenderStatics.hpp"
#include "scenes/SceneTable.hpp"
#include "services/ServicesStatics.hpp"

void ResetGameStatics() {
    zumi::ResetSceneTableStatics();
    ResetDiagnosticsStatics();
    ResetScreensStatics();
    ResetWorldStatics();
    ResetCoreStatics();
    ResetRenderStatics();
    ResetServicesStatics();
    TemplateManager::ResetStatics();
    ResetFrameworkStatics();
}
