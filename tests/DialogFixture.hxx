// Opening a dialog of the library as the host does, on an item list.
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/Builder.hxx"
#include "frameset/Session.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"

// A dialog item list owned by a test.
class ItemList {
public:
    ItemList(std::initializer_list<std::pair<int, const char*>> entries)
    {
        for (const auto& [code, title] : entries)
            add(code, title);
    }

    void add(int code, const char* title = "")
    {
        CAM_item_id_s item{};
        item.code = code;
        std::strncpy(item.title, title, sizeof(item.title) - 1);
        m_items.push_back(item);
    }

    CAM_items_list_s* get()
    {
        m_list = CAM_items_list_s{m_items.data(), static_cast<std::int32_t>(m_items.size())};
        return &m_list;
    }

    std::vector<CAM_item_id_s>& items() { return m_items; }

private:
    std::vector<CAM_item_id_s> m_items;
    CAM_items_list_s m_list{};
};

inline Velkor::UICOMP* find_reachable(const std::vector<frameset::Node>& nodes, const std::string& label)
{
    for (const frameset::Node& node : nodes) {
        if (!node.component->is_visible() || !node.component->is_sensitive())
            continue;
        if (node.children.empty() && label == node.component->ask_label())
            return node.component;
        if (Velkor::UICOMP* found = find_reachable(node.children, label))
            return found;
    }
    return nullptr;
}

// The node of a shown dialog that shows `component`, or null.
inline const frameset::Node* node_showing(const std::vector<frameset::Node>& nodes, const Velkor::UICOMP* component)
{
    for (const frameset::Node& node : nodes) {
        if (node.component == component)
            return &node;
        if (const frameset::Node* found = node_showing(node.children, component))
            return found;
    }
    return nullptr;
}

// The first choice labelled `label` in a shown dialog, or null.
inline Velkor::UICOMP_enum* choice_labelled(const std::vector<frameset::Node>& nodes, const std::string& label)
{
    for (const frameset::Node& node : nodes) {
        auto* choice = dynamic_cast<Velkor::UICOMP_enum*>(node.component);
        if (choice && label == choice->ask_label())
            return choice;
        if (Velkor::UICOMP_enum* found = choice_labelled(node.children, label))
            return found;
    }
    return nullptr;
}

// The picture the first picture item of the tree shows, or "" without one.
inline std::string shown_picture(const std::vector<frameset::Node>& nodes)
{
    for (const frameset::Node& node : nodes) {
        if (Velkor::CamUI::IsA(node.component, Velkor::CamUI::PictureCiClassId))
            return static_cast<Velkor::CamUI::PictureCi*>(node.component)->GetImage();
        if (std::string found = shown_picture(node.children); !found.empty())
            return found;
    }
    return "";
}

class DialogTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Test Dialog");
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    // Opens later dialogs on a parameter object and a builder of class B for it.
    template <class B>
    B* useParameterObject(const char* builderClass, const char* name, const char* typeName, const char* title,
                          const char* paramClass = "Velkor::PARAM")
    {
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        if (m_param)
            OM_delete_object(m_param);
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName(name);
        m_param->SetTypeName(typeName);
        auto* builder = host_create<B>(builderClass);
        builder->SetParamObject(m_param);
        m_builder = builder;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle(title);
        m_data->SetParamObject(m_param);
        return builder;
    }

    frameset::Session& open(ItemList& list, const char* className = "Velkor::CamUI::TestDialog", unsigned omFlags = 0)
    {
        m_data->SetItemList(list.get());
        m_session = std::make_unique<frameset::Session>(className, m_data, omFlags);
        return *m_session;
    }

    std::string tree() const { return m_session->tree().text(); }

    // The widget labelled `label` that a user can reach in the open dialog:
    // shown, and it and everything holding it visible and sensitive.
    Velkor::UICOMP* reachable(const std::string& label) const
    {
        return find_reachable(m_session->tree().tree(), label);
    }

    // The user presses the button labelled `label`; false when it cannot be reached.
    bool press(const std::string& label)
    {
        Velkor::UICOMP* widget = reachable(label);
        if (!widget)
            return false;
        m_session->deliver(widget);
        return true;
    }

    // The user presses OK while `builder` fails validation: true when the
    // dialog refuses, shows "Input Validation" and stays open.
    bool okRefusedByValidation(Velkor::JAX_BASE_BUILDER* builder)
    {
        builder->ScriptValidationError(1990001, "Not valid.");
        const std::size_t shown = standin::count("mtErrorDialog");
        const bool closed = m_session->ok();
        builder->ScriptValidationError(0, "");
        return !closed && standin::count("mtErrorDialog") == shown + 1 &&
               standin::calls("mtErrorDialog").back().args.find("\"Input Validation\"") != std::string::npos;
    }

    Velkor::CamBuilder::CamBuilder* m_builder = nullptr;
    Velkor::CamUI::CstdBuilderDataObject* m_data = nullptr;
    Velkor::PARAM* m_param = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};
