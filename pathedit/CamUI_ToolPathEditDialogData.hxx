// The data a tool-path editor dialog opens on: the editor builder and the
// navigator (either may be null). It owns neither; whoever made it deletes
// it after the dialog has run.
#pragma once

#include "CamUI_ToolPathEditDialogData_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class ToolPathEditDialogData : public Velkor::OM::MethodicObject {
    CAMUI_CLASS(ToolPathEditDialogData)
public:
    void InitCreate(Velkor::CamBuilder::ToolPathEditorBuilder* builder, ISubopNavigation* navigation);
    Velkor::CamBuilder::ToolPathEditorBuilder* GetBuilder() const { return m_builder; }
    ISubopNavigation* GetSubopNavigation() const { return static_cast<ISubopNavigation*>(m_subopNavigation); }
};

} // namespace Velkor::CamUI
