// The root of the topology viewer's tree: one row a topology node of the
// viewed tool path (a container's row opened one level), nothing to insert,
// edit or delete.
#pragma once

#include "CamUI_TPTopolRoot_SchemaRegistrant.hxx"
#include "navis/SubopTree.hxx"

namespace Velkor::CamUI {

class TPTopolRoot : public Velkor::CamUI::SubopTreeRoot {
    CAMUI_CLASS(TPTopolRoot)
public:
    void InitCreate(Velkor::CamBuilder::SubopRootContainer* container);

    void SetUpTree(Velkor::EASYTL_tree_list* list) override;
    bool HasChildren() override;
    void FillTree(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t parent) override;
    bool QueryItem(int value) override;
    bool AllowDeleteSubops(Velkor::Cam::SubopList* subops) override;
    int AskSelectionKind() override;
    int AskDisplayKind() override;
    int AskExtensionKind() override;
    bool AskAppendMode() override;
    void Refresh() override;
};

} // namespace Velkor::CamUI
