// Opening the planar "Non Cutting Moves" dialog as an operation opens it: by
// class name, on the non-cutting builder of a planar milling operation, and
// acting in it as a user.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "Reach.hxx"
#include "artisan/NcmBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_OptionalInput.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "noncutting/CamUI_NcmPlanarEngRet.hxx"
#include "noncutting/CamUI_NcmPlanar.hxx"

// The choices of an option a user can choose, in order.
inline std::vector<std::string> offered_choices(const Velkor::UICOMP_enum* choices)
{
    std::vector<std::string> offered;
    for (int i = 0; i < static_cast<int>(choices->ask_choices().size()); ++i)
        if (choices->offers(i))
            offered.push_back(choices->ask_choices()[static_cast<std::size_t>(i)]);
    return offered;
}

// The names of the widgets that are shown now.
inline std::set<std::string> shown_names(const std::vector<std::pair<std::string, Velkor::UICOMP*>>& named)
{
    std::set<std::string> shown;
    for (const auto& [name, widget] : named)
        if (widget->is_visible())
            shown.insert(name);
    return shown;
}

// The None/Specify choice a user sets of an option.
inline Velkor::UICOMP_enum* option_choice(Velkor::CamUI::OptionalInput* option)
{
    return attribute_member<Velkor::UICOMP_enum*>(option, "m_enum");
}

class NcmDialogTest : public HostTest {
protected:
    // The pages of the dialog.
    enum Page { EngagePage, RetractPage, StartPointsPage, TransferPage, AvoidancePage, MorePage };

    void SetUp() override
    {
        HostTest::SetUp();
        m_param = host_create<Velkor::PARAM>("Velkor::PARAM");
        m_param->SetName("PLANAR_MILL");
        m_builder = host_create<Velkor::CamBuilder::NcmPlanarBuilder>("Velkor::CamBuilder::NcmPlanarBuilder");
        m_builder->SetParamObject(m_param);
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_builder);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    frameset::Session& open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::NcmPlanar", m_builder);
        return *m_session;
    }

    Velkor::CamUI::NcmPlanar* dialog() const
    {
        return static_cast<Velkor::CamUI::NcmPlanar*>(m_session->dialog());
    }

    // Whether a user can get at `widget` in the dialog as the host shows it now.
    bool reachable(const Velkor::UICOMP* widget) const
    {
        const hostprogram::Path path = hostprogram::path_to(m_session->tree().tree(), widget);
        return !path.empty() && hostprogram::unreachable(path).empty();
    }

    // The user gives a reachable widget the value `text`; false when it cannot.
    bool userSets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        if (!widget || !reachable(widget) || !frameset::user_sets(widget, text, problem))
            return false;
        m_session->deliver(widget);
        return true;
    }

    // The user presses a reachable button; false when it cannot.
    bool press(Velkor::UICOMP* button)
    {
        if (!button || !reachable(button))
            return false;
        m_session->deliver(button);
        return true;
    }

    // The user picks a new point of the part at `at` into a point widget of the dialog.
    Velkor::OM::tag_t userPicks(Velkor::UICOMP_point* widget, const double at[3])
    {
        const Velkor::OM::tag_t point = blocks::make_point(at, 3, true);
        widget->user_set_point(at, point);
        m_session->deliver(widget);
        return point;
    }

    // The user clicks the tab of `page`.
    bool turnTo(int page) { return userSets(dialog()->GetTabsComponent(), std::to_string(page)); }

    // The user clicks into `widget`.
    void userFocuses(Velkor::UICOMP* widget)
    {
        frameset::user_focuses(widget);
        m_session->idle();
    }

    // The picture key shown on `page`.
    std::string picture(int page) const
    {
        const char* image = dialog()->Pages()[static_cast<std::size_t>(page)].picture->GetImage();
        return image ? image : "";
    }

    Velkor::CamBuilder::NcmClearanceBuilder* clearanceBuilder() const { return m_builder->GetClearanceBuilder(); }

    Velkor::PARAM* m_param = nullptr;
    Velkor::CamBuilder::NcmPlanarBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};
