// The geometry block's row of a turning part's or blank's spun outline: an
// option menu (how the outline is made) and "Edit", which opens the
// section-plane dialog for the options made of planes.
#pragma once

#include "CamUI_SpunOutline_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometryItems.hxx"

namespace Velkor::CamBuilder {
class SpunOutlineGeom;
}

namespace Velkor::CamUI {

class SpunOutlineGeom : public GeometryItems {
    CAMUI_CLASS(SpunOutlineGeom)
public:
    // The options of the menu, in menu order.
    static constexpr int Automatic = 0;
    static constexpr int PlanesAtAngles = 1;
    static constexpr int PlanesThroughPoints = 2;
    static constexpr int SameAsPart = 3;
    static constexpr int NoOutline = 4;
    // The outline type the builder generates for an option (0 for none).
    static int GenerationTypeOf(int option);

    void InitCreate(Velkor::CamBuilder::SpunOutlineGeom* builder);

    // -2 when the option was carried out, else the host's answer; may write
    // the builder's option back into `option`.
    virtual int ApplyOption(int& option);
    virtual int OfferPlanesAtAngles();
    virtual bool GenerateOutline(int option);

    int AskButtonActivated() override;
    void SetRowVisibility(bool visible) override;
    void SetAttachments() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void on_hijack() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::SpunOutlineGeom* GetOutlineBuilder() const;
    Velkor::UICOMP_enum* GetOptionMenu() const { return m_spunOutlineOption; }
    Velkor::UICOMP_button* GetEditButton() const { return m_spunOutlineEdit; }

private:
    bool IsPartOutline() const;
    // False, the refusal reported and the builder's option shown, when refused.
    bool StoreOption(int option);
    int StoredOption(int stored, int& option);
    int FailedGeneration(int answer, int& option);
    void ShowBuilderOption();
};

} // namespace Velkor::CamUI
