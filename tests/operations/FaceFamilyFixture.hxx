// The face, floor, floor-and-wall and feature milling dialogs, opened by the
// host on an operation of their kind and a builder of their class.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"

class FaceFamilyTest : public DialogTest {
protected:
    void TearDown() override
    {
        m_session.reset();
        DialogTest::TearDown();
    }

    // Later dialogs open on an operation of `paramClass` and a new builder of `builderClass`.
    template <class B>
    B* useOperation(const char* paramClass, const char* builderClass, const char* name)
    {
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        if (m_param)
            OM_delete_object(m_param);
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName(name);
        m_param->SetTypeName(name);
        auto* builder = host_create<B>(builderClass);
        builder->SetParamObject(m_param);
        // The operation's cut parameters are its milling cut parameters, as in the host.
        builder->SetCutParameters(builder->GetMillCutParameters());
        m_builder = builder;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle(name);
        m_data->SetParamObject(m_param);
        return builder;
    }

    Velkor::CamUI::Cstd* open(const char* className, std::initializer_list<int> codes)
    {
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, className);
        return static_cast<Velkor::CamUI::Cstd*>(m_session->dialog());
    }

    // The label a user reads for a component: its own, else that of the
    // first widget it holds that has one (an inheritable field's value).
    static std::string shown_label(Velkor::UICOMP* component)
    {
        if (*component->ask_label())
            return component->ask_label();
        for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(component)) {
            std::string label = shown_label(static_cast<Velkor::UICOMP*>(child));
            if (!label.empty())
                return label;
        }
        return {};
    }

    // The labels of the components the dialog places for `code`, in order.
    std::vector<std::string> placed(int code) const
    {
        auto* dialog = static_cast<Velkor::CamUI::Cstd*>(m_session->dialog());
        Velkor::UICOMP** components = nullptr;
        int count = 0;
        dialog->GetComponents(code, 0, &components, &count);
        std::vector<std::string> labels;
        for (int i = 0; i < count; ++i)
            labels.push_back(shown_label(components[i]));
        SM_free(components);
        EXPECT_EQ(dialog->GetComponentCount(code), count) << "item " << code;
        return labels;
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    std::unique_ptr<ItemList> m_items;
};
