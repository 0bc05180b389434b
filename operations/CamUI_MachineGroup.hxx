// The machine tool group dialog: the root group of a setup's machine view.
// It retrieves a machine, tools or devices from the libraries, edits the
// tool mounting, shows the tool change time and rapid feed, and updates the
// operation navigator after a change of the machine. A host that cannot
// replace the machine in place gets "Machine Selection" instead.
#pragma once

#include "CamUI_MachineGroup_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamBuilder {
class MachineGroupBuilder;
}

namespace Velkor::CamUI {

class MachineGroup : public Cstd {
    CAMUI_CLASS(MachineGroup)
public:
    enum Item : int {
        ReplaceMachineItem = 5000,
        RetrievePocketsItem = 5001,
        RetrieveToolsItem = 5002,
        RetrieveDevicesItem = 5003,
        EditMountingItem = 5004,
        TimesItem = 5005,
    };
    static constexpr int NcCollectionOperation = 39;
    static constexpr int InspectionCollectionOperation = 8;
    static constexpr const char* MachineGroupInterface = "CAM.MachineGroupBuilder";
    static constexpr int UpdateNavigatorOperation = 3;
    static constexpr int CheckOperation = 143;
    static constexpr int ShowsTimesOperation = 155;
    // The tool classes an inspection application retrieves.
    static constexpr const char* InspectionToolClasses = "TOOL;SOLID;PROBE";

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::MachineGroupBuilder* GetMachineGroupBuilder() const;

    Velkor::UICOMP_button* GetReplaceMachine() const { return m_replaceMachine; }
    Velkor::UICOMP_toggle* GetRetrievePockets() const { return m_retrievePockets; }
    Velkor::UICOMP_button* GetRetrieveTools() const { return m_retrieveTools; }
    Velkor::UICOMP_button* GetRetrieveDevices() const { return m_retrieveDevices; }
    Velkor::UICOMP_button* GetEditMounting() const { return m_editMounting; }
    InheritableDouble* GetToolChange() const { return m_toolChange; }
    InheritableFeed* GetRapidFeed() const { return m_rapidFeed; }
    Velkor::UICOMP_button* GetUpdateNavigator() const { return m_updateNavigator; }

private:
    LayerComponents MachineComponents(int code) const;
    void RetrieveMachine();
    Velkor::OM::UpdateResult EditToolMounting();
    Velkor::OM::UpdateResult UpdateNavigator();
};

} // namespace Velkor::CamUI
