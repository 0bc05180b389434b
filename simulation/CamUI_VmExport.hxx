// The "Norvik Virtual Machine" dialog: what the setup exports to the outside
// virtual-machine simulator, on the host's export builder. The library writes
// no file; on OK the builder gets the program files, checks the inputs and
// exports.
#pragma once

#include <string>
#include <vector>

#include "CamUI_VmExport_SchemaRegistrant.hxx"

#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class VmExportBuilder;
}

namespace Velkor::UI::Comp {
class NativeFileBrowser;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT VmExport : public Velkor::UICOMP {
    CAMUI_CLASS(VmExport)
public:
    void InitCreate(Velkor::OM::MethodicObject* data) { init(data); }
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int on_okay() override;

    Velkor::CamBuilder::VmExportBuilder* ExportBuilder() const;

private:
    void PopulateList();
    void UpdateList();
    Velkor::UI::Comp::NativeFileBrowser* CreateFileRow(const char* title);
    static Velkor::UICOMP* CreateRowCallback(void* dialog, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* dialog, Velkor::UICOMP* row, int index);
};

} // namespace Velkor::CamUI
