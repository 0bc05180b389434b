// The "Common Parameters" block of the hole/boss geometry dialog: where the
// thread's form and pitch come from ("Specify", "From Table", "From Tool",
// "From Model"), the thread form (the builder's 18 standard forms, then the
// thread table's own user-defined forms), the pitch and the rotation.
//
// Options and forms: options 0 to 17 are the builder's forms 0 to 17 (17
// "User-defined", the builder's own user-defined form), option 18 + i the
// table's user-defined form i, which the builder holds as form 17 with that
// name. Form changes go through the journal, also the one the block makes
// when the builder's form is not offered.
#pragma once

#include <string>
#include <vector>

#include "CamUI_HoleBossFormPitch_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "geometry/CamUI_IHoleBossListener.hxx"

namespace Velkor::CamUI {

class HoleBossFormPitch : public CamCiBaseComp, public IHoleBossListener {
    CAMUI_CLASS(HoleBossFormPitch)
public:
    virtual void SetFormFromBuilder();
    virtual void SelectFirstAvailableForm();
    virtual void InitializeThreadForms();
    virtual int ConfirmFormPitchChange();
    virtual void GetFormFromOption(int option, int* form, std::string* userDefined);
    virtual int GetOptionFromForm(int form, const std::string& userDefined);

    // IHoleBossListener
    void SetItemVisibility() override;
    void RefreshDialog() override;
    void SetThreadFormOptions() override;
    void SetItemSensitivity() override;

    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder);
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetFormPitchOptions() const { return m_formPitchOptions; }
    Velkor::UICOMP_enum* GetFormOptions() const { return m_formOptions; }
    Velkor::UICOMP_enum* GetRotationOptions() const { return m_rotationOptions; }
    Velkor::UICOMP_double* GetPitchValue() const { return m_pitchValue; }
    void SetDisplayListeners(const std::vector<Velkor::UICOMP*>& listeners);
    Velkor::UICOMP* GetDisplayListener(int index) const;

private:
    Velkor::CamBuilder::HoleBossGeom* HoleBossBuilder() const;
    // The names of the thread table's own user-defined forms for the builder's type.
    std::vector<std::string> TableUserForms() const;
    IHoleBossListener* FirstListener() const;
    void OptionChanged();
    void FormChanged();
};

} // namespace Velkor::CamUI
