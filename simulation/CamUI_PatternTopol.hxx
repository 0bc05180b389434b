// "Pattern Topology Debug": the developers' view into a cut pattern while the
// host's pattern processor builds it.
#pragma once

#include "CamUI_PatternTopol_SchemaRegistrant.hxx"
#include "artisan/PatternDebug.hxx"
#include "frameset/UICOMP.hxx"
#include "simulation/CamUI_TPTopol.hxx"

namespace Velkor::CamUI::Debug {

class PatternTopol : public Velkor::UICOMP {
    CAMUI_CLASS(PatternTopol)
public:
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;

    TPTopol* GetRawNavigator() const { return m_patternTopol; }
    TPTopol* GetTrimNavigator() const { return m_trimPatternTopol; }

private:
    Velkor::Cam::PatternDebug* Debugging() const;
    Velkor::UICOMP_toggle* MakeToggle(const char* label, Velkor::Cam::PatternDebug::Toggle toggle);
    Velkor::UICOMP_group* MakeButtonGroup(const char* title, const char* const* labels, int count, bool pass);

    // The host's debugging object the dialog was opened on (not owned).
    Velkor::Cam::PatternDebug* m_debugging = nullptr;
};

} // namespace Velkor::CamUI::Debug
