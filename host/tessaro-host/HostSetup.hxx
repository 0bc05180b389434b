// The host state one dialog opens in: the builder its class is opened on
// (the dialog families, ScenarioRegistry.hxx), the parameter object, the data
// object the dialog's init gets, and whatever a scenario adds (the core
// settings here, a subsystem's in its setup step). Owns every object it makes
// and deletes them, newest first, when it goes.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "kernos/Registry.hxx"
#include "navis/ItemList.hxx"
#include "navis/Wizard.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::OM {
class Object;
class MethodicObject;
} // namespace Velkor::OM

namespace Velkor::CamBuilder {
class OperationBuilder;
}

namespace hostprogram {

// The family of `dialogClass`: the line of the nearest class it derives from.
const DialogFamily* family_of(const std::string& dialogClass);

class HostSetup {
public:
    HostSetup() = default;
    ~HostSetup();
    HostSetup(const HostSetup&) = delete;
    HostSetup& operator=(const HostSetup&) = delete;

    // Makes the host state for `dialogClass`; false, with `problem` naming
    // the scenario line, when the scenario does not fit the dialog. A state
    // that fails as the dialog opens is `opening_failure`.
    bool build(const std::string& dialogClass, const Scenario& scenario, const std::vector<CAM_item_id_s>& items,
               const std::vector<CAM_item_id_s>& available, std::string& problem);
    // Why the dialog cannot open in the state the scenario gave (its file
    // and line first), or "": the steps after the failing one did not run.
    const std::string& opening_failure() const { return m_openingFailure; }
    // What the dialog's init gets.
    Velkor::OM::MethodicObject* init_data() const { return m_initData; }
    // The class of the dialog being set up.
    const std::string& dialog_class() const { return m_dialogClass; }
    // The builder the dialog is opened on (the family's, or the scenario's
    // `builder`); null where its data object brings none (`without-builder`).
    Velkor::OM::Object* builder() const { return m_builder; }

    // For the setup steps: a host object made by class name that the setup
    // owns, and the parameter object.
    template <class T>
    T* make(const char* className)
    {
        T* object = host_create<T>(className);
        if (object)
            m_objects.push_back(object);
        return object;
    }
    // For the setup steps: an object made otherwise (a library factory's), which the setup then owns.
    void adopt(Velkor::OM::Object* object)
    {
        if (object)
            m_objects.push_back(object);
    }
    // For the setup steps: something else the host keeps while the dialog
    // runs (an interface it installs), let go after the objects.
    void keep(std::shared_ptr<void> kept) { m_kept.push_back(std::move(kept)); }
    Velkor::PARAM* param() const { return m_param; }
    // For a family whose init gets no data object of the core: a step hands the dialog's own (the setup keeps it).
    void set_init_data(Velkor::OM::MethodicObject* data) { m_initData = data; }
    // For a dialog whose init gets nothing (it makes its own builder).
    void set_no_init_data() { m_noInitData = true; }
    // The dialog's item list, for a step that makes the dialog's own data object.
    CAM_items_list_s* item_list();
    // The object-model flags the dialog object carries before its init.
    unsigned dialog_om_flags() const { return m_dialogOmFlags; }
    void set_dialog_om_flags(unsigned flags) { m_dialogOmFlags = flags; }

private:
    void run_steps(SetupMoment moment, Velkor::OM::Object* builder, const Scenario& scenario);
    bool make_param(const std::string& title, const Scenario& scenario, std::string& problem);
    bool make_views(const Scenario& scenario, std::string& problem);
    void set_up_data_object(Velkor::OM::Object* builder, const std::string& title, const Scenario& scenario);
    void set_up_builder(Velkor::OM::Object* builder, const Scenario& scenario);
    void set_up_customisation(Velkor::OM::Object* builder, const Scenario& scenario);
    void set_up_geometry_builder(Velkor::CamBuilder::OperationBuilder* operation, const Scenario& scenario);
    void set_up_host(const Scenario& scenario);

    // Declared first: it goes after everything below.
    std::vector<std::shared_ptr<void>> m_kept;
    std::vector<Velkor::OM::Object*> m_objects;
    Velkor::OM::MethodicObject* m_initData = nullptr;
    bool m_noInitData = false;
    unsigned m_dialogOmFlags = 0;
    Velkor::PARAM* m_param = nullptr;
    Velkor::OM::Object* m_builder = nullptr;
    std::string m_dialogClass;
    std::string m_openingFailure;
    std::vector<CAM_item_id_s> m_items;
    std::vector<CAM_item_id_s> m_available;
    std::vector<CAM_item_id_s> m_otherItems;
    CAM_items_list_s m_list{};
    CAM_items_list_s m_otherList{};
    Velkor::UI_WIZD m_wizard;
};

} // namespace hostprogram
