// The data-management file browser of the template browse button.
#pragma once

#include "CamUI_CreateFeatureProcess_SchemaRegistrant.hxx"
#include "featscan/FileBrowsers.hxx"

namespace Velkor::CamUI {

class KestrumTemplateBrowser : public Velkor::UI::Comp::JQMgrFileBrowser {
    CAMUI_CLASS(KestrumTemplateBrowser)
public:
    // Only the browse button shows.
    void SetPresentation(int presentation) override;
};

} // namespace Velkor::CamUI
