// The "Manufacturing Preferences" dialog: the CAM session's settings that no
// operation stores, on six or seven tab pages. It makes its own builder, the
// session's preferences, through "CAM.CAMSession"; most widgets are bound to
// the builder's properties, while the selection filters, the file choosers
// and the reset buttons go through "CAM.Preferences". The host opens it.
#pragma once

#include "CamUI_Preferences_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class Preferences;
}

namespace Velkor::CamUI {

class Preferences : public Velkor::UICOMP {
    CAMUI_CLASS(Preferences)
public:
    // Shows or hides the IPW folder settings and the file settings by the
    // builder's values and the shops environment.
    virtual void SetItemSensitivity();

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    // Non-zero (the dialog stays open) when there is no builder to apply or
    // the host's apply failed.
    int on_apply() override;

    Velkor::CamBuilder::Preferences* PreferencesBuilder() const;

    // The widgets tests and the host program look at.
    Velkor::UICOMP_tabs* GetTabControl() const { return m_tabControl; }
    Velkor::UICOMP_group* GetConfigurationPage() const { return m_tabConfiguration; }
    Velkor::UICOMP_group* GetPaletteGroup() const { return m_groupPalette; }
    Velkor::UICOMP_button* GetAddPalette() const { return m_addPalette; }
    Velkor::UICOMP_toggle* GetEnableLevelBasedIpw() const { return m_enableLevelBasedIpw; }
    Velkor::UICOMP_toggle* GetSaveIpwModel() const { return m_ipwModel; }
    Velkor::UICOMP_toggle* GetSaveLevelBasedIpw() const { return m_levelBasedIpw; }
    Velkor::UICOMP_toggle* GetUseDirectoryOfOriginalPart() const { return m_useDirectoryOriginalPart; }
    Velkor::UI::Comp::NativeFolderBrowser* GetIpwPartsFolder() const { return m_ipwPartsFolder; }
    Velkor::UICOMP_button* GetResetIpwFolder() const { return m_defaultIpwFolder; }
    Velkor::UI::Comp::NativeFileBrowser* GetConfigurationFile() const { return m_configurationFile; }
    Velkor::UICOMP_button* GetResetConfiguration() const { return m_defaultConfiguration; }
    Velkor::UI::Comp::NativeFileBrowser* GetTemplateFile() const { return m_templateFile; }
    Velkor::UICOMP_button* GetResetTemplate() const { return m_defaultTemplate; }
    // The choice of a selection kind (0 Part to 6 Surface Area Drive Geometry); null for another.
    Velkor::UICOMP_enum* GetSelectionChoice(int kind) const;

private:
    void ConfigurePages();
    void ConfigureWidgets();
    void ConfigureSelectionChoices();
    void ConfigureChoosers();
    // The page now shown and its help context.
    void FollowShownPage();
    bool ChangeSelectionFilters();
    struct FileSetting;
    FileSetting IpwFolderSetting() const;
    FileSetting ConfigurationSetting() const;
    FileSetting TemplateSetting() const;
    void ResetToDefault(const FileSetting& setting);
    void TakeChosen(const FileSetting& setting);
    void AddSetupPalette();

    // Whether the help context this dialog pushed is still on the host's stack.
    bool m_helpContextPushed = false;
};

} // namespace Velkor::CamUI
