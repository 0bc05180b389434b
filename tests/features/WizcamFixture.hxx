// A page of the host wizard opened as the host opens it: a WizcamBaseStep on
// a step data object whose member is the page, each data object made through
// its factory and filled through its setters, every field shown and
// sensitive. The user's edits are delivered to the open step.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "features/CamUI_WizcamAutoGeomData.hxx"
#include "features/CamUI_WizcamBaseStep.hxx"
#include "features/CamUI_WizcamBaseStepDataObject.hxx"
#include "features/CamUI_WizcamCreateObjectData.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "machina/SetupViews.hxx"
#include "navis/GroupEdit.hxx"
#include "navis/WizardSteps.hxx"

namespace Velkor::CamUI {

class WizcamTest : public HostTest {
protected:
    void TearDown() override
    {
        m_session.reset();
        for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object)
            OM_delete_object(*object);
        HostTest::TearDown();
    }

    template <class T>
    T* keep(T* object)
    {
        m_objects.push_back(object);
        return object;
    }

    WizcamBaseStepDataObject* stepData(const char* memberClass, Velkor::OM::MethodicObject* memberData)
    {
        WizcamBaseStepDataObject* data = keep(WizcamBaseStepDataObjectFactory::Create());
        data->SetHelpLabel("Help");
        data->SetHelpIcon("help");
        data->SetHelpURL("wizard/page.html");
        data->SetMemberUIclassName(memberClass);
        data->SetMemberDataObject(memberData);
        return data;
    }

    // Every field shown and sensitive, the parent menus labelled by their kind.
    WizcamCreateObjectData* createData(int type, const char* name, const char* part = "MILL")
    {
        WizcamCreateObjectData* data = keep(WizcamCreateObjectDataFactory::Create());
        data->SetType(type);
        data->SetName(name);
        data->SetTemplatePart(part);
        data->SetTypeLabel("Type");
        data->SetSubtypeLabel("Subtype");
        data->SetNameLabel("Name");
        data->SetTypeSensitivity(true);
        data->SetTypeVisibility(true);
        data->SetSubtypeSensitivity(true);
        data->SetSubtypeVisibility(true);
        data->SetNameSensitivity(true);
        data->SetNameVisibility(true);
        const char* const labels[] = {"Program", "Tool", "Geometry", "Method"};
        for (int kind = 0; kind < WizcamCreateObjectData::GroupCount; ++kind) {
            data->SetParentLabel(kind, labels[kind]);
            data->SetParentSensitivity(kind, true);
            data->SetParentVisibility(kind, true);
        }
        return data;
    }

    frameset::Session& open(WizcamBaseStepDataObject* data)
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::WizcamBaseStep", data);
        return *m_session;
    }

    WizcamBaseStep* step() const { return static_cast<WizcamBaseStep*>(m_session->dialog()); }
    Velkor::UICOMP* member() const { return step()->Member(); }

    // A group of the object type's class, valid as a parent under its class root.
    Velkor::PARAM* validParent(int type, const char* name)
    {
        const int classId = WizcamCreateObjectData::ClassIdOfType(type);
        Velkor::PARAM* root = UI_PARAM_ask_class_root(classId);
        if (!root) {
            root = machina::make_object(OM_ask_class_name(classId), "ROOT");
            navis::set_class_root(classId, root);
        }
        Velkor::PARAM* group = machina::make_object(OM_ask_class_name(classId), name);
        navis::add_valid_parent(root, group);
        return group;
    }

    // The user gives the widget a value; the host delivers the event.
    void userSets(Velkor::UICOMP* widget, const std::string& value)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, value, problem)) << problem;
        m_session->deliver(widget);
    }

    std::unique_ptr<frameset::Session> m_session;
    std::vector<Velkor::OM::Object*> m_objects;
};

} // namespace Velkor::CamUI
