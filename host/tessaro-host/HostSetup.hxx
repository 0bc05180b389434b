// The host state one dialog opens in: the builder its class is opened on
// (one table, keyed by class), the parameter object, the data object the
// dialog's init gets, and whatever a scenario adds. Owns every object it
// makes and deletes them, newest first, when it goes.
#pragma once

#include <string>
#include <vector>

#include "Scenario.hxx"
#include "navis/ItemList.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::OM {
class Object;
class MethodicObject;
} // namespace Velkor::OM

namespace Velkor::CamBuilder {
class OperationBuilder;
}

namespace hostprogram {

// How a dialog class is opened: on which builder, and what its init gets.
struct DialogFamily {
    const char* dialogClass;  // this class and every subclass without a line of its own
    const char* builderClass; // the builder it opens on, unless a scenario names another
    const char* builderBase;  // what a scenario's builder must be
    bool onDataObject;        // init gets a data object with the builder; else the builder itself
};

// The table's line for `dialogClass`: the line of the nearest class it derives from.
const DialogFamily* family_of(const std::string& dialogClass);
const std::vector<DialogFamily>& dialog_families();

class HostSetup {
public:
    HostSetup() = default;
    ~HostSetup();
    HostSetup(const HostSetup&) = delete;
    HostSetup& operator=(const HostSetup&) = delete;

    // Makes the host state for `dialogClass`; false, with `problem` naming
    // the scenario line, when the scenario does not fit the dialog.
    bool build(const std::string& dialogClass, const Scenario& scenario, const std::vector<CAM_item_id_s>& items,
               const std::vector<CAM_item_id_s>& available, std::string& problem);
    // What the dialog's init gets.
    Velkor::OM::MethodicObject* init_data() const { return m_initData; }

private:
    template <class T>
    T* make(const char* className);
    bool make_param(const std::string& title, const Scenario& scenario, std::string& problem);
    bool make_views(const Scenario& scenario, std::string& problem);
    void set_up_data_object(Velkor::OM::Object* builder, const std::string& title, const Scenario& scenario);
    void set_up_builder(Velkor::OM::Object* builder, const Scenario& scenario);
    void set_up_customisation(Velkor::OM::Object* builder, const Scenario& scenario);
    void set_up_geometry_builder(Velkor::CamBuilder::OperationBuilder* operation, const Scenario& scenario);
    void set_up_host(const Scenario& scenario);
    // The operation's tool path, the view replay runs in, a kinematic model (SimulationSetup.cxx).
    void set_up_simulation(Velkor::OM::Object* builder, const Scenario& scenario);

    std::vector<Velkor::OM::Object*> m_objects;
    Velkor::OM::MethodicObject* m_initData = nullptr;
    Velkor::OM::Object* m_param = nullptr;
    std::vector<CAM_item_id_s> m_items;
    std::vector<CAM_item_id_s> m_available;
    std::vector<CAM_item_id_s> m_otherItems;
    CAM_items_list_s m_list{};
    CAM_items_list_s m_otherList{};
    Velkor::UI_WIZD m_wizard;
};

} // namespace hostprogram
