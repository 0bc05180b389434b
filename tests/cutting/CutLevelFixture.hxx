// The Cut Levels dialog opened by class name on a cavity-milling operation's
// cut-level builder, as the operation dialogs open it: three ranges below a
// top at ZC 50 (depths 10, 25 and 40; depths per cut 2, 5 and 5) and a
// common depth per cut of 5.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/CutLevel.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/List.hxx"
#include "cutting/CamUI_CutLevel.hxx"
#include "cutting/CamUI_RangeDefinition.hxx"
#include "cutting/CamUI_RangeHandle.hxx"
#include "cutting/CamUI_RangeList.hxx"
#include "cutting/CamUI_RangeTop.hxx"
#include "frameset/Graphics.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"

class CutLevelTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        makeOperation();
    }

    void makeOperation()
    {
        m_param = host_create<Velkor::PARAM>("Velkor::PMOP");
        m_param->SetName("CAVITY_MILL_1");
        m_param->SetTypeName("CAVITY_MILL");
        m_builder = host_create<Velkor::CamBuilder::CutLevel>("Velkor::CamBuilder::CutLevel");
        m_builder->SetParamObject(m_param);
        m_builder->SetPartTopZc(50.0);
        m_builder->AddRange(10.0, 2.0);
        m_builder->AddRange(25.0, 5.0);
        m_builder->AddRange(40.0, 5.0);
        m_builder->SetRangeTypeDirectly(Velkor::CamBuilder::CutLevel::UserDefined);
        Velkor::CamBuilder::DepthPerCut* common = m_builder->GetDepthPerCutBuilder();
        common->GetDistanceBuilder()->SetValue(5.0);
        common->KeepApplied();
    }

    void TearDown() override
    {
        dropOperation();
        HostTest::TearDown();
    }

    void dropOperation()
    {
        m_session.reset();
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        m_builder = nullptr;
        m_param = nullptr;
    }

    // The dialog opened again on a new operation as the fixture makes it.
    Velkor::CamUI::CutLevel* reopen()
    {
        dropOperation();
        makeOperation();
        return open();
    }

    Velkor::CamUI::CutLevel* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CutLevel", m_builder);
        return dialog();
    }

    Velkor::CamUI::CutLevel* dialog() const { return static_cast<Velkor::CamUI::CutLevel*>(m_session->dialog()); }
    Velkor::CamUI::RangeList* rangeList() const { return dialog()->GetRangeList(); }
    Velkor::UICOMP_list* list() const { return rangeList()->GetListComp(); }

    // The rows as the list shows them: their column texts.
    std::vector<std::vector<std::string>> shownRows() const
    {
        std::vector<std::vector<std::string>> rows;
        for (int place = 0; place < list()->ask_row_count(); ++place)
            if (list()->ask_row(place))
                rows.push_back(list()->row_texts(place));
        return rows;
    }

    // The builder's ranges: depth and depth per cut.
    std::vector<std::pair<double, double>> ranges() const
    {
        std::vector<std::pair<double, double>> held;
        for (int i = 0; i < m_builder->GetNumberOfRanges(); ++i)
            held.emplace_back(m_builder->GetRange(i)->GetRangeDepth(), m_builder->GetRange(i)->GetDepthPerCut());
        return held;
    }

    // The place of the list's row `row`, counting the rows it shows.
    int placeOf(int row) const
    {
        for (int place = 0, shown = 0; place < list()->ask_row_count(); ++place)
            if (list()->ask_row(place) && shown++ == row)
                return place;
        return -1;
    }

    Velkor::CamUI::RangeDefinition* row(int shown) const
    {
        return dynamic_cast<Velkor::CamUI::RangeDefinition*>(list()->ask_row(placeOf(shown)));
    }

    // The user gives the field `field` of row `shown` the value.
    void edit(int shown, const std::string& field, const std::string& value)
    {
        std::string problem;
        ASSERT_TRUE(list()->user_edit(placeOf(shown), field, value, problem)) << problem;
        m_session->idle();
    }

    // The user gives a widget of the dialog the value and the host delivers it.
    void set(Velkor::UICOMP* widget, const std::string& value)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, value, problem)) << problem;
        m_session->deliver(widget);
    }

    Velkor::CamUI::RangeHandle* rangeHandle() const { return rangeList()->GetRangeHandle(); }

    // The user drags the range handle of the list by `distance` along the cut-level normal and lets go.
    void dragRange(double distance)
    {
        ASSERT_TRUE(rangeHandle()->is_visible());
        frameset::user_drags(rangeHandle()->GetDragHandle(), distance, true);
        m_session->idle();
    }

    // The user types a value into item `item` of the range handle's input box.
    void typeInBox(Velkor::CamUI::RangeHandle* handle, int item, double value)
    {
        ASSERT_TRUE(frameset::user_enters_floating_item(handle->GetInputBox(), item, value));
        m_session->idle();
    }

    // The first shown host widget labelled `label` that `inside` owns, depth first.
    static Velkor::UICOMP* shownWidget(Velkor::OM::Object* inside, const std::string& label)
    {
        for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(inside)) {
            auto* widget = dynamic_cast<Velkor::UICOMP*>(child);
            if (widget && !widget->is_visible())
                continue;
            if (widget && widget->ask_label() == label && Velkor::OM::registry::find(widget->GetClassId())->hostClass)
                return widget;
            if (Velkor::UICOMP* found = shownWidget(child, label))
                return found;
        }
        return nullptr;
    }

    std::vector<std::string> cutLevelCalls() const { return journal_log::journal("CAM.CutLevel"); }
    std::string tag() const { return journal_log::tag(m_builder); }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::CutLevel* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};
