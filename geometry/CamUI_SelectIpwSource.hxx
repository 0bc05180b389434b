// "IPW Source": chooses the part, then the operation or geometry group in
// it, whose in-process workpiece the blank copies.
#pragma once

#include "CamUI_SelectIpwSource_SchemaRegistrant.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class BlankIpwBuilder;
}

namespace Velkor::CamUI {

class SelectIpwSource : public Velkor::UICOMP {
    CAMUI_CLASS(SelectIpwSource)
public:
    virtual bool IsValidSource(Velkor::OM::tag_t object);
    virtual void SourceOptionChanged();
    virtual void FillSourceOptions();
    virtual bool SelectSourceOption(Velkor::OM::tag_t part);
    virtual void SelectCurrentSource(Velkor::OM::tag_t part);
    // The texts are SM_alloc copies the caller frees, as is the array.
    virtual void AskSourceOptions(int* count, char*** texts);
    virtual void FillTree(Velkor::OM::Object* root);
    virtual void AddTreeNode(Velkor::OM::Object* object, Velkor::EASYTL_node_t parent, bool* hasValid);
    virtual void AddParamNode(Velkor::OM::Object* object, Velkor::EASYTL_node_t parent, bool* valid);

    bool okay() override;
    int on_apply() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    Velkor::UICOMP_enum* GetSourceFrom() const { return m_sourceFrom; }
    Velkor::UICOMP_tree_control* GetSourceList() const { return m_sourceList; }
    Velkor::EASYTL_app* GetTreeApp() const { return m_treeApp; }

private:
    Velkor::CamBuilder::BlankIpwBuilder* IpwBuilder() const;
    // "Browse...": the part file the user chose, loaded and fit to be a
    // source (0: cancelled or refused, which the user was told).
    Velkor::OM::tag_t BrowsePart(Velkor::CamBuilder::BlankIpwBuilder* builder);
};

} // namespace Velkor::CamUI
