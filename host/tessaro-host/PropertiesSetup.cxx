// The host state of the object-properties pages that a scenario declares:
// the CAM objects the properties dialog was opened on, whether the first
// one's name is fixed, and the template settings those objects start with;
// the families of the "General" page (on the dialog's data) and of the
// "Template Setting" block (on its builder).
#include <optional>
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/PropertiesBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"

namespace hostprogram {

namespace {

constexpr const char* PropertiesDataClass = "Velkor::PropertiesDialogData";
constexpr const char* TemplateSettingBuilderClass = "Velkor::CamBuilder::TemplateSettingBuilder";
// A properties dialog is opened on no more objects than this.
constexpr std::size_t PropertiesMostObjects = 16;

struct PropertiesScenario {
    std::vector<std::string> objects;
    bool nameFixed = false;
    std::optional<bool> templateStatus;
    std::optional<bool> propagate;
};

PropertiesScenario& properties_of(Scenario& scenario) { return scenario.part<PropertiesScenario>(); }

const ScenarioSettings propertiesScenarioSettings = {
    {"properties-object", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         PropertiesScenario& properties = properties_of(s);
         if (properties.objects.size() == PropertiesMostObjects)
             return "at most " + std::to_string(PropertiesMostObjects) + " properties objects";
         properties.objects.push_back(a.text(0));
         return std::string();
     }},
    {"properties-name-fixed", "", true, nullptr,
     [](Scenario& s, Args, int) {
         properties_of(s).nameFixed = true;
         return std::string();
     }},
    {"template-status", "b", true, TemplateSettingBuilderClass,
     [](Scenario& s, Args a, int) {
         properties_of(s).templateStatus = a.flag(0);
         return std::string();
     }},
    {"template-propagate", "b", true, TemplateSettingBuilderClass,
     [](Scenario& s, Args a, int) {
         properties_of(s).propagate = a.flag(0);
         return std::string();
     }},
};

const HostSetupSteps propertiesSetupSteps = {
    {SetupMoment::Builder, "properties",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         const PropertiesScenario& properties = scenario.part<PropertiesScenario>();
         std::vector<Velkor::OM::tag_t> tags;
         for (const std::string& name : properties.objects) {
             auto* object = host.make<Velkor::PARAM>("Velkor::PARAM");
             object->SetName(name.c_str());
             tags.push_back(OM_ask_object_tag(object));
         }
         // Without objects of its own the dialog shows the scenario's parameter object.
         if (tags.empty() && host.param())
             tags.push_back(OM_ask_object_tag(host.param()));
         if (properties.nameFixed && !tags.empty())
             artisan::set_name_fixed(tags.front(), true);
         if (Velkor::OM::registry::is_a(builder, PropertiesDataClass))
             static_cast<Velkor::PropertiesDialogData*>(builder)->SetObjects(tags);
         if (!Velkor::OM::registry::is_a(builder, TemplateSettingBuilderClass))
             return;
         auto* settings = static_cast<Velkor::CamBuilder::TemplateSettingBuilder*>(builder);
         settings->SetObjects(tags);
         if (properties.templateStatus)
             settings->SetTemplateStatus(*properties.templateStatus);
         if (properties.propagate)
             settings->SetPropagateTemplate(*properties.propagate);
     }},
};

const DialogFamilies propertiesDialogFamilies = {
    {"Velkor::CamUI::GeneralProperties", PropertiesDataClass, PropertiesDataClass, false},
    {"Velkor::CamUI::TemplateSetting", TemplateSettingBuilderClass, TemplateSettingBuilderClass, false},
};

} // namespace

} // namespace hostprogram
