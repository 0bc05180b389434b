// The "Feeds and Speeds" dialog opened by class name on a milling
// operation's feeds builder, as the operation dialogs open it: surface speed
// 100, feed per tooth 0.1, spindle speed 3000, a cut feed of 600 mmpm, and
// the host's feed types (11 to 16 non-cutting, 18 and 19 cutting).
#pragma once

#include <memory>
#include <string>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/FeedsBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"
#include "operations/CamUI_Feeds.hxx"

class FeedsDialogTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        for (int index : {11, 12, 13, 14, 15, 16})
            machina::set_feedrate_type(index, PARAM_FEEDRATE_TYPE_NON_CUTTING);
        for (int index : {18, 19})
            machina::set_feedrate_type(index, PARAM_FEEDRATE_TYPE_CUTTING);
        make("Velkor::PMOP");
    }

    void TearDown() override
    {
        drop();
        HostTest::TearDown();
    }

    void make(const char* paramClass)
    {
        m_param = host_create<Velkor::PARAM>(paramClass);
        m_param->SetName("CAVITY_MILL_1");
        m_param->SetTypeName("CAVITY_MILL");
        m_builder = host_create<Velkor::CamBuilder::FeedsBuilder>("Velkor::CamBuilder::FeedsBuilder");
        m_builder->SetUpValues(m_param);
        m_builder->GetSurfaceSpeedBuilder()->SetValue(100.0);
        m_builder->GetFeedPerToothBuilder()->SetValue(0.1);
        m_builder->GetSpindleSpeedBuilder()->SetValue(3000.0);
        m_builder->GetCutFeedBuilder()->SetValue(600.0);
    }

    void drop()
    {
        m_session.reset();
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        m_builder = nullptr;
        m_param = nullptr;
    }

    // The dialog again, on a new parameter object of `paramClass`.
    Velkor::CamUI::Feeds* reopen(const char* paramClass)
    {
        drop();
        make(paramClass);
        return open();
    }

    Velkor::CamUI::Feeds* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::Feeds", m_builder);
        return dialog();
    }

    Velkor::CamUI::Feeds* dialog() const { return static_cast<Velkor::CamUI::Feeds*>(m_session->dialog()); }

    // The value widget of the field that shows a parameter index.
    Velkor::UICOMP_double* valueOf(int index) const
    {
        Velkor::CamUI::InheritableComp* field = dialog()->GetComponentByParamIndex(index);
        if (auto* number = dynamic_cast<Velkor::CamUI::InheritableDouble*>(field))
            return number->GetDoubleValue();
        auto* feed = dynamic_cast<Velkor::CamUI::InheritableFeed*>(field);
        return feed ? feed->GetDoubleValue() : nullptr;
    }

    Velkor::UICOMP_enum* unitOf(int index) const
    {
        auto* feed = dynamic_cast<Velkor::CamUI::InheritableFeed*>(dialog()->GetComponentByParamIndex(index));
        return feed ? feed->GetFeedUnit() : nullptr;
    }

    // The first widget of the dialog with that label, shown or not.
    Velkor::UICOMP* widget(const std::string& label) const { return find(m_session->tree().tree(), label); }

    // The user gives the widget a value and the host delivers its event.
    void set(Velkor::UICOMP* target, const std::string& text)
    {
        ASSERT_NE(target, nullptr);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(target, text, problem)) << problem;
        m_session->deliver(target);
    }

    void press(Velkor::UICOMP* button)
    {
        ASSERT_NE(button, nullptr);
        m_session->deliver(button);
    }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::FeedsBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;

private:
    static Velkor::UICOMP* find(const std::vector<frameset::Node>& nodes, const std::string& label)
    {
        for (const frameset::Node& node : nodes) {
            if (label == node.component->ask_label())
                return node.component;
            if (Velkor::UICOMP* found = find(node.children, label))
                return found;
        }
        return nullptr;
    }
};
