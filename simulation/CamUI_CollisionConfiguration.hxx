// The "Specify Collision Pairs" dialog: the machine's collision pairs, one
// row a pair builder that the collision configuration builder holds.
#pragma once

#include "CamUI_CollisionConfiguration_SchemaRegistrant.hxx"

#include <string>
#include <vector>

#include "artisan/SimulationOptionsBuilder.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CollisionPair;

class CollisionConfiguration : public Velkor::UICOMP {
    CAMUI_CLASS(CollisionConfiguration)
public:
    // Fills the list from the stored pairs.
    virtual void LoadPairs();

    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    void focus(bool on) override;
    void focus_notify(Velkor::OM::Object* object, bool gained) override;
    void cascade_destroy() override;
    const char* ask_help_context() override;

    Velkor::CamBuilder::CollisionConfigurationBuilder* Builder() const;

private:
    CollisionPair* CreateRow(Velkor::CamBuilder::CollisionPairBuilder* builder);
    Velkor::CamBuilder::CollisionPairBuilder* CreatePairBuilder(int position, int* code);
    void SetRowTexts(CollisionPair* row, const char* no);
    void StartEmptyRow();
    void RefreshRow(Velkor::OM::Object* object);
    void UpdateAddButton();
    static Velkor::UICOMP* CreateRowCallback(void* owner, std::vector<std::string>* texts);
    static void DeleteRowCallback(void* owner, Velkor::UICOMP* row, int index);
};

} // namespace Velkor::CamUI
