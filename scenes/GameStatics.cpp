#include "scenes/GameStatics.hpp"

#include "diagnostics/DiagnosticsStatics.hpp"
#include "framework/FrameworkStatics.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/CoreStatics.hpp"
#include "game/screens/ScreensStatics.hpp"
#include "game/world/WorldStatics.hpp"
#include "render/RenderStatics.hpp"
#include "services/ServicesStatics.hpp"

void ResetGameStatics() {
    ResetDiagnosticsStatics();
    ResetScreensStatics();
    // The template manager's pools hold world templates.
    TemplateManager::ResetStatics();
    ResetWorldStatics();
    ResetCoreStatics();
    ResetRenderStatics();
    ResetServicesStatics();
    ResetFrameworkStatics();
}
