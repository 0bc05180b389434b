// The tool-path root item of the sub-operation navigator.
#pragma once

#include "CamUI_SubopNav_SchemaRegistrant.hxx"
#include "kernos/OM.hxx"

namespace Velkor::CamBuilder {
class SubopRootContainer;
}

namespace Velkor::CamUI {

// The tree items of the navigator are the host's; the root is the one the library makes.
class ISubopTreeItem {
public:
    virtual ~ISubopTreeItem() = default;
};

class SubopToolpathRoot : public Velkor::OM::MethodicObject, public ISubopTreeItem {
    CAMUI_CLASS(SubopToolpathRoot)
public:
    Velkor::CamBuilder::SubopRootContainer* GetRootContainer() const
    {
        return static_cast<Velkor::CamBuilder::SubopRootContainer*>(m_rootContainer);
    }
};

} // namespace Velkor::CamUI

// The tool-path root of the navigator on the operation builder's root container.
Velkor::CamUI::SubopToolpathRoot* SUBOP_NAV_FACTORY_create_toolpath_root(Velkor::CamBuilder::SubopRootContainer* root);
