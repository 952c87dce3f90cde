// The error message dialog, in the scene "ErrorModal": shown with its slide, its localized texts
// refreshed, and its message replaced by the caller's when there is one. Depends on: BRVModal,
// ZMLocalizedScreenHelper.
#pragma once

#include <string>
#include <vector>

#include "eng/ui.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVModal.hpp"

class ZMErrorModal : public BRVModal, public ReferenceCensus {
  public:
    static constexpr const char* kSceneName = "ErrorModal";

    eng::Ref<eng::ui::Text> errorLabel; // the message text

    // Loads the modal's scene on first use, shows it with its slide and refreshes its localized labels;
    // a message that is neither null nor empty replaces the modal's own text (a loaded screen of another
    // class is shown and left as it is).
    static void Present(const char* errorMessage = nullptr);
    static void Present(const std::string& errorMessage);
    // The message text must be wired.
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    static void PresentMessage(std::string errorMessage);
    // The caller's message in the label; none gives the label back to its localized text.
    void ShowMessage(const std::string& errorMessage);
};
