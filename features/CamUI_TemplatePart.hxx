// Checks a template part file before the feature process dialog offers it:
// loads it into the CAM session as a template part and tells whether it can
// serve feature processes. Every refusal is shown as "Template part error".
#pragma once

#include <string>

namespace Velkor::CamUI {

// The browse button loads with flag 1, the customer default with 0. Valid
// only with a template name in `templateName`.
bool ValidateTemplatePart(const char* fileName, std::string& templateName, int flag);
// Whether the loaded template part of `partIndex` holds a feature-based
// machining geometry object that is no feature process geometry.
bool TemplateHasFeatureGeometry(int partIndex, const char* fileName);

} // namespace Velkor::CamUI
