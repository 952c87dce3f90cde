/*
 * Keeps the sky's gradient and writes it into the quad's vertex colours. topColor and bottomColor
 * hold the target as soon as a change begins, while gradientColors holds what is shown at the
 * moment. Timed changes run on a single timer that ends in OnColorTransitionComplete, and the
 * flash is counted down in Update. Colour changes also pass a score colour to the heads-up
 * display. The in-game subclass drives this from the game manager's events.
 */
#include "game/world/QXBackground.hpp"

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVColor.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/world/WorldScreens.hpp"

// The lookup happens once, even when it fails, so the warning appears a single time and a mesh
// assigned later is not picked up.
eng::render::Mesh* QXBackground::mesh() {
    if (!meshLooked_) {
        meshLooked_ = true;
        if (auto* mf = GetComponent<eng::render::MeshFilter>()) mesh_ = mf->mesh();
        if (!mesh_) eng::log::warning("QXBackground - no sky mesh on " + gameObject().name);
    }
    return mesh_.get();
}

void QXBackground::Start() {
    if (auto* r = GetComponent<eng::render::Renderer>())
        if (auto m = r->material()) m->setMainColor(glm::vec4(1.0f));
    WriteColors(topColor, bottomColor);
}

void QXBackground::OnDestroy() {
    // The timer's callbacks use this object, so a running transition must be stopped before the
    // object goes away.
    if (themeChangeTransitionTimer) themeChangeTransitionTimer->Invalidate();
}

void QXBackground::ApplyToMesh() {
    eng::render::Mesh* m = mesh();
    if (!m) return;
    std::vector<eng::Color> c(static_cast<std::size_t>(m->vertexCount()), glm::vec4(1.0f));
    for (std::size_t i = 0; i < c.size() && i < gradientColors.size(); ++i)
        c[i] = gradientColors[i];
    m->setColors(std::move(c));
}

void QXBackground::WriteColors(const glm::vec4& top, const glm::vec4& bottom) {
    gradientColors = {bottom, top, bottom, top};
    ApplyToMesh();
}

const ZMGameBackgroundColorTheme* QXBackground::CurrentColorTheme() const {
    if (colorThemes.empty()) {
        eng::log::error("CurrentColorTheme is null!");
        return nullptr;
    }
    const int n = static_cast<int>(colorThemes.size());
    // The double modulo also brings negative indices into range: with 3 themes, -1 gives (-1 + 3)
    // % 3 = 2, and 4 gives 1.
    return &colorThemes[static_cast<std::size_t>(((themeIndex % n) + n) % n)];
}

void QXBackground::SetNewColors(const ZMGameBackgroundColorTheme& theme, float duration) {
    SetNewColors(theme.top, theme.bottom, theme.score, duration);
}

void QXBackground::SetNewColors(const glm::vec4& newTop, const glm::vec4& newBottom,
                                const glm::vec4& newScore, float duration) {
    // The old colours are saved before the members take the new targets, because the timed blend
    // needs both ends.
    const glm::vec4 oldTop = topColor, oldBottom = bottomColor, oldScore = scoreColor;
    topColor = newTop;
    bottomColor = newBottom;
    targetScoreColor = newScore;
    if (duration <= 0.0f) {
        WriteColors(newTop, newBottom);
        if (IGameUIScreen* ui = GameUI()) ui->SetScoreColor(newScore, newBottom);
        return;
    }
    if (themeChangeTransitionTimer) themeChangeTransitionTimer->Invalidate();
    // The callback runs after this method has returned, so it holds the blend's ends by value.
    BRVTimer::Reuse(
        themeChangeTransitionTimer, duration, [this](BRVTimer&) { OnColorTransitionComplete(); },
        [this, oldTop, oldBottom, oldScore, newTop, newBottom, newScore](BRVTimer& t) {
            const float p = t.Progress();
            const glm::vec4 bottom = BRVColor::Lerp(oldBottom, newBottom, p);
            WriteColors(BRVColor::Lerp(oldTop, newTop, p), bottom);
            if (IGameUIScreen* ui = GameUI())
                ui->SetScoreColor(BRVColor::Lerp(oldScore, newScore, p), bottom);
        },
        std::nullopt, false, this);
}

// Writes the exact targets, whatever progress the last tick reached. The sky is finished before
// the checks below, so a missing display or a visible end screen holds back only the score colour.
void QXBackground::OnColorTransitionComplete() {
    WriteColors(topColor, bottomColor);
    IGameUIScreen* ui = GameUI();
    if (!ui) {
        eng::log::error("Cannot set score scolor on game ui because game ui doesn't exist");
        return;
    }
    if (BRVUI::IsScreenImplementingVisible<IEndScreenOverlay>()) {
        eng::log::info("Game over screen visible - dont set score color");
        return;
    }
    // The second colour is halfway between black and the score colour: white gives a mid grey of
    // 0.5.
    ui->SetScoreColor(targetScoreColor,
                      BRVColor::Lerp(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), targetScoreColor, 0.5f));
}

void QXBackground::SetThemeWithIndex(int newThemeIndex) {
    if (newThemeIndex < 0 || newThemeIndex >= static_cast<int>(colorThemes.size())) {
        eng::log::error("QXBackground - no colour theme " + std::to_string(newThemeIndex));
        return;
    }
    SetNewColors(colorThemes[static_cast<std::size_t>(newThemeIndex)], 0.8f);
}

void QXBackground::HandleOnThemeChange() {
    // themeIndex does not move during a storm, so the list continues afterwards from where it
    // stood.
    if (isStorm) return;
    const int n = static_cast<int>(colorThemes.size());
    if (n == 0) {
        eng::log::error("CurrentColorTheme is null!");
        return;
    }
    themeIndex = (themeIndex + n + 1) % n;
    SetThemeWithIndex(themeIndex);
}

void QXBackground::Flash() {
    flashTimer = flashDuration;
    // The transition is finished first because its ticks write the same gradient as the flash.
    // Dropping the timer keeps a second flash from completing it again.
    if (themeChangeTransitionTimer) {
        themeChangeTransitionTimer->Invalidate();
        themeChangeTransitionTimer.reset();
        OnColorTransitionComplete();
    }
}

void QXBackground::Reset() {
    themeIndex = 0;
    isStorm = false;
    if (const ZMGameBackgroundColorTheme* t = CurrentColorTheme()) SetNewColors(*t, 0.0f);
}

void QXBackground::SetStorm(bool storm) {
    // The old flag is tested before it is overwritten, so repeating "on" does not restart the
    // blend. Turning the storm off changes no colours; the storm's stay until new ones are set.
    if (storm && !isStorm) SetNewColors(stormTop, stormBottom, stormScore, 0.8f);
    isStorm = storm;
}

glm::vec4 QXBackground::GetScoreColorWithIndex(int index) const {
    const int n = static_cast<int>(ScoreColors.size());
    if (n == 0) return {1.0f, 0.0f, 1.0f, 1.0f};
    return ScoreColors[static_cast<std::size_t>((((index + n) % n) + n) % n)];
}

IGameUIScreen* QXBackground::GameUI() {
    // The cached screen is used while it still exists and has the interface; otherwise it is
    // looked up again.
    if (auto* ui = dynamic_cast<IGameUIScreen*>(gameUI.get())) return ui;
    if (BRVScreen* screen = BRVUI::GetScreenImplementing<IGameUIScreen>()) {
        gameUI = eng::Ref<BRVScreen>(screen);
        return dynamic_cast<IGameUIScreen*>(screen);
    }
    eng::log::error("ZMGameUIScreen not loaded, cannot use with QXBackground now");
    return nullptr;
}

void QXBackground::Update() {
    if (flashTimer <= 0.0f) return;
    flashTimer -= eng::time::deltaTime();
    // With a 0.4 s flash, 0.1 s in leaves 0.3 on the timer and a progress of 0.25, so a black top
    // shows as 0.75 grey. Once the timer falls below zero the exact top colour is written, and
    // later frames return early.
    const glm::vec4 top =
        flashTimer < 0.0f ? topColor : BRVColor::Lerp(glm::vec4(1.0f), topColor, FlashProgress());
    // Entries 1 and 3 are written next, so the gradient must already have four, even if no colours
    // were written before.
    if (gradientColors.size() < 4) gradientColors = {bottomColor, topColor, bottomColor, topColor};
    gradientColors[1] = gradientColors[3] = top;
    ApplyToMesh();
}

void QXGameBackground::Awake() {
    // The handlers hold a reference they test on each event, not a bare pointer, so an event
    // arriving after this sky is gone does nothing.
    eng::Ref<QXGameBackground> self(this);
    lightningListener_ = eng::subscribe(QXGameManager::OnLightningStrike, [self] {
        if (auto* b = self.get()) b->Flash();
    });
    themeListener_ = eng::subscribe(QXGameManager::OnThemeChange, [self] {
        if (auto* b = self.get()) b->HandleOnThemeChange();
    });
}

void QXGameBackground::OnDestroy() {
    lightningListener_.reset();
    themeListener_.reset();
    // The base version must still be called, as it stops the transition timer.
    QXBackground::OnDestroy();
}
