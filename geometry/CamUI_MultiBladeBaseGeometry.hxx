// The member panels of a multi-blade geometry group: each picks the faces
// of one kind (hub, shroud, blade, blade blend) into its member builder,
// which the group's geometry block hands it. The panels differ only in
// their keyword, icon, help and tooltip; the blade blend also proposes
// blend faces ("Preselect").
#pragma once

#include "CamUI_MultiBladeBaseGeometry_SchemaRegistrant.hxx"
#include <vector>

#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamBuilder {
class MultiBladeBaseGeometry;
}

namespace Velkor::CamUI {

class MultiBladeBaseGeometry : public CamCiBaseComp {
    CAMUI_CLASS(MultiBladeBaseGeometry)
public:
    // The keyword of the panel's texts and the picture of its selection.
    virtual const char* AskTitleKeyWords();
    virtual const char* GetSelectionIcon();
    virtual void SetSelectionFilter();
    virtual void Preselect();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;

    Velkor::UICOMP_select_object* GetSelection() const { return m_selection; }
    Velkor::UICOMP_button* GetPreselectButton() const { return m_preselect; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    bool IsPreselectVisible() const { return m_preselectVisibility; }

protected:
    Velkor::CamBuilder::MultiBladeBaseGeometry* GetMemberBuilder() const;
    // What every kind sets up on its builder: help, preselect, tooltip.
    void InitKind(const char* helpContext, bool preselectVisible, const char* tooltip);
};

class MultiBladeHubGeometry : public MultiBladeBaseGeometry {
    CAMUI_CLASS(MultiBladeHubGeometry)
public:
    const char* AskTitleKeyWords() override { return "Hub"; }
    const char* GetSelectionIcon() override { return "geom_type_hub"; }
};

class MultiBladeShroudGeometry : public MultiBladeBaseGeometry {
    CAMUI_CLASS(MultiBladeShroudGeometry)
public:
    const char* AskTitleKeyWords() override { return "Shroud"; }
    const char* GetSelectionIcon() override { return "geom_type_shroud"; }
};

class MultiBladeBladeGeometry : public MultiBladeBaseGeometry {
    CAMUI_CLASS(MultiBladeBladeGeometry)
public:
    const char* AskTitleKeyWords() override { return "Blade"; }
    const char* GetSelectionIcon() override { return "geom_type_blade"; }
};

class MultiBladeBladeBlendGeometry : public MultiBladeBaseGeometry {
    CAMUI_CLASS(MultiBladeBladeBlendGeometry)
public:
    const char* AskTitleKeyWords() override { return "Blade Blend"; }
    const char* GetSelectionIcon() override { return "geom_type_blade_blend"; }
    // Appends the blend faces the builder proposes and does not hold yet.
    void Preselect() override;
};

// What the last gesture of `selection` selected and deselected, each list
// of tags handed to its journalled operation of `interface` as (builder,
// count, tags); an empty list calls nothing. What the builder refuses (the
// code reported), the selection takes back.
void PassSelectionGesture(Velkor::UICOMP_select_object* selection, const char* interface, Velkor::OM::Object* builder,
                          int addOperation, int removeOperation);
// Where proposed faces go: the add operation of a journalled interface, as (builder, count, tags).
struct ProposedFacesTarget {
    const char* interface;
    Velkor::OM::Object* builder;
    int addOperation;
};
// Hands the proposed faces not among `held` to the target's add operation
// and, when it takes them, inserts them into `selection`; shows how many were
// proposed and appended (a refusal is reported and appends none); frees the proposal.
void AppendProposedFaces(Velkor::UICOMP_select_object* selection, const ProposedFacesTarget& target, bool proposed,
                         int count, Velkor::OM::tag_t* faces, const std::vector<Velkor::OM::tag_t>& held);
// The face filter and options every multi-blade face selection takes.
void ConfigureMultiBladeFaceSelection(Velkor::UICOMP_select_object* selection);

} // namespace Velkor::CamUI
