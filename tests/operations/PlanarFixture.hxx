// A planar operation dialog opened by the host on an item list, on a planar
// operation builder of a planar parameter object (planar milling unless a
// test names another class), with its milling cut parameters and, when a
// test asks, a non-cutting builder and a corner control builder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PlanarQueries.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

class PlanarTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        usePlanar("Velkor::PMOP_pm");
    }

    void TearDown() override
    {
        m_session.reset();
        for (Velkor::OM::Object* object : m_extra)
            OM_delete_object(object);
        DialogTest::TearDown();
    }

    // A host object that the test deletes at its end.
    template <class T>
    T* make(const char* className)
    {
        T* object = host_create<T>(className);
        m_extra.push_back(object);
        return object;
    }

    Velkor::CamBuilder::FeedsBaseBuilder* holdFeeds()
    {
        auto* feeds = make<Velkor::CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
        m_planar->SetFeedsBuilder(feeds);
        return feeds;
    }

    // Later dialogs open on a parameter object of `paramClass`.
    Velkor::CamBuilder::PlanarOperationBuilder* usePlanar(const char* paramClass)
    {
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        if (m_param)
            OM_delete_object(m_param);
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName("PLANAR_MILL_1");
        m_param->SetTypeName("PLANAR_MILL");
        m_planar = host_create<Velkor::CamBuilder::PlanarOperationBuilder>("Velkor::CamBuilder::PlanarOperationBuilder");
        m_planar->SetParamObject(m_param);
        m_builder = m_planar;
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetTitle("Planar Operation");
        m_data->SetParamObject(m_param);
        return m_planar;
    }

    Velkor::CamBuilder::NcmPlanarBuilder* holdNonCutting()
    {
        auto* nonCutting = host_create<Velkor::CamBuilder::NcmPlanarBuilder>("Velkor::CamBuilder::NcmPlanarBuilder");
        nonCutting->SetParamObject(m_param);
        m_planar->HoldNonCuttingBuilder(nonCutting);
        return nonCutting;
    }

    Velkor::CamBuilder::CornerControlBuilder* holdCornerControl()
    {
        cut()->HoldCornerControl();
        return cut()->GetCornerControlBuilder();
    }

    // Opens a dialog of `className` on an item list of `codes`.
    void openItems(std::initializer_list<int> codes, const char* className)
    {
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, className);
    }

    Velkor::CamUI::PlanarOperation* open(std::initializer_list<int> codes)
    {
        openItems(codes, "Velkor::CamUI::PlanarOperation");
        return dialog();
    }

    Velkor::CamUI::PlanarOperation* dialog() const
    {
        return static_cast<Velkor::CamUI::PlanarOperation*>(m_session->dialog());
    }

    // The user gives `widget` the value `text` and the host delivers the change.
    void userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The user presses a button of the dialog.
    void userPresses(Velkor::UICOMP* button) { m_session->deliver(button); }

    void setPattern(int pattern) { m_planar->GetCutPatternBuilder()->SetCutPattern(pattern); }

    Velkor::CamBuilder::MillCutParameters* cut() const { return m_planar->GetMillCutParameters(); }

    static bool shown(const Velkor::UICOMP* widget) { return widget && widget->is_visible(); }

    Velkor::CamBuilder::PlanarOperationBuilder* m_planar = nullptr;
    std::unique_ptr<ItemList> m_items;
    std::vector<Velkor::OM::Object*> m_extra;
};
