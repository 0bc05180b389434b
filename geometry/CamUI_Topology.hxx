// "Topology": the distance and angle tolerances of a geometry's topology with
// "Rebuild Topology", the material-side display options and the list of its
// shell sets, one TopologyShellSet row each, matched to the sets by place.
#pragma once

#include <string>
#include <vector>

#include "CamUI_Topology_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class Topology;
class TopologyShellSet;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class TopologyShellSet;

class Topology : public Velkor::UICOMP {
    CAMUI_CLASS(Topology)
public:
    virtual bool ConfirmShellSetDelete(Velkor::UICOMP* row);
    virtual void UpdateDeletable();
    virtual void RefreshShellList();
    virtual void RefreshShellRow(Velkor::UICOMP* row);

    void on_hijack() override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;

    // The list's callbacks: 1 keeps the row; a new row on a shell set.
    int DeleteShellSetRow(Velkor::UICOMP* row);
    Velkor::UICOMP* CreateShellSetRow(Velkor::CamBuilder::TopologyShellSet* set, std::vector<std::string>* texts);

    Velkor::CamBuilder::Topology* GetTopology() const;
    Velkor::UICOMP_list* GetShellList() const { return m_shellList; }
    Velkor::UICOMP_double* GetDistanceTolerance() const { return m_distanceTolerance; }
    Velkor::UICOMP_double* GetAngleTolerance() const { return m_angleTolerance; }
    Velkor::UICOMP_button* GetRebuild() const { return m_rebuild; }
    Velkor::UICOMP_toggle* GetDisplay() const { return m_display; }
    Velkor::UICOMP_toggle* GetRefresh() const { return m_refresh; }
    // The shell-set rows, in list order (empty places left out).
    std::vector<TopologyShellSet*> ShellRows() const;

private:
    void ShowBuilderFlags();
    void RenumberRows();
    TopologyShellSet* ChangedRow() const;
};

} // namespace Velkor::CamUI
