/*
 * Ties the widget's own image to the shared sprite swap, and routes the "ChangedLanguage" message
 * to it through a table that extends the base widget's.
 */
#include "services/Localization/BRVLocalizedImage.hpp"

#include "services/Localization/BRVLocalizedAsset.hpp"

void BRVLocalizedImage::LocalizeAsset() { BRVLocalizedAsset::LocalizeAsset(Image()); }

void BRVLocalizedImage::ChangedLanguage(const std::string&) { LocalizeAsset(); }

const eng::MessageTable& BRVLocalizedImage::messageTable() const {
    static const eng::MessageTable table(
        BVUIWidget::messageTable(),
        {
            {"ChangedLanguage", &BRVLocalizedImage::ChangedLanguage, std::string()},
        });
    return table;
}
