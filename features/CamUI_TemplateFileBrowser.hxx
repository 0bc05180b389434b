// The browse button of the "Template" group: it holds the native and the
// data-management file browser and shows the one the environment calls for,
// decided again at every call.
#pragma once

#include <string>

#include "CamUI_CreateFeatureProcess_SchemaRegistrant.hxx"
#include "features/CamUI_KestrumTemplateBrowser.hxx"
#include "features/CamUI_NativeTemplateBrowser.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class TemplateFileBrowser : public Velkor::UICOMP {
    CAMUI_CLASS(TemplateFileBrowser)
public:
    OM::UpdateResult update() override;

    virtual std::string GetValue();
    virtual void SetPresentation(int presentation);
    virtual void SetWidth(int width);
    virtual void DisableBrowseButton(bool disable);
    virtual void SetFilter(int filter);
    virtual void SetPrompt(const char* prompt);
    virtual void SetBrowserTitle(const char* title);
    virtual void SetInitialValue(const char* value);
    virtual void SetInitialDir(const char* directory);
    virtual void SetMode(int mode);
    virtual void RetainStringValue(bool retain);
    virtual void SetValue(const char* value);
    // The title goes to the native browser only (the host's own is not virtual).
    void set_title(const char* title);

    NativeTemplateBrowser* NativeBrowser() const { return m_nativeBrowser; }
    KestrumTemplateBrowser* DataManagerBrowser() const { return m_jqMgrBrowser; }
    // The browser shown now; null before init.
    Velkor::UI::Comp::FileBrowserBase* ActiveBrowser() const;

private:
    // The native browser, or null while the data manager is active.
    NativeTemplateBrowser* NativeOnly() const;
};

} // namespace Velkor::CamUI
