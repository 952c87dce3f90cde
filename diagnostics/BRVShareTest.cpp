/*
 * Hands the assigned picture to the share service and names that field for the reference census.
 */
#include "diagnostics/BRVShareTest.hpp"

#include "services/Share/BRVShare.hpp"

void BRVShareTest::Share() { BRVShare::ShareImage(shareImage.get(), nullptr, std::nullopt, "Share"); }

void BRVShareTest::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(shareImage), "BRVShareTest::shareImage");
}
