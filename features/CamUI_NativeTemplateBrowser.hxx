// The native file browser of the template browse button: it takes a chosen
// file only when it loads as a template part that can serve feature processes.
#pragma once

#include "CamUI_CreateFeatureProcess_SchemaRegistrant.hxx"
#include "featscan/FileBrowsers.hxx"

namespace Velkor::CamUI {

class NativeTemplateBrowser : public Velkor::UI::Comp::NativeFileBrowser {
    CAMUI_CLASS(NativeTemplateBrowser)
public:
    // Only the browse button shows.
    void SetPresentation(int presentation) override;
    int IsSelectionValid(const char* file, int mode) override;
};

} // namespace Velkor::CamUI
