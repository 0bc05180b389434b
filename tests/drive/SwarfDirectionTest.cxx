// The swarf-drive direction of the variable tool axis: the arrows its form
// lays on the drive surface grid, what a pick hands the drive method, and
// the dialog opened from the variable tool axis of the surface-contour dialog.
#include "drive/SurfaceContourFixture.hxx"

#include <string>
#include <vector>

#include "artisan/ToolAxisBuilders.hxx"
#include "drive/CamUI_ToolAxisSwarfDirection.hxx"
#include "drive/CamUI_ToolAxisVariable.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "pathcalc/SurfaceGrid.hxx"
#include "pathedit/CamUI_VectorHandle.hxx"

namespace Velkor::CamUI {

namespace {

struct SwarfVector {
    double x, y, z;
    bool operator==(const SwarfVector&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SwarfVector& v)
{
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// An arrow's point and direction.
struct SwarfArrow {
    SwarfVector point;
    SwarfVector direction;
    bool operator==(const SwarfArrow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SwarfArrow& a) { return out << a.point << " " << a.direction; }

} // namespace

class SwarfDirectionTest : public SurfaceContourTest {
protected:
    // The operation drives along `drive`, with a drive-method object or without.
    Velkor::DPM* driveWith(int drive, bool withObject = true)
    {
        machina::set_operation_type(m_param, 211);
        m_contour->SetDriveMethodType(drive);
        return contora::set_drive_method(m_param, drive, withObject);
    }

    // Four drive surfaces on a grid of 2 x 2 cells from (0, 0) to (4, 2);
    // the surface of cell (1, 1), which the middle parameters (2, 1) fall in,
    // has side code `side` and is the plane through (10, 0, 0) along
    // (2, 0, 0) and (0, 0, 3); the others lie elsewhere.
    void layGrid(Velkor::DPM* drive, int side)
    {
        auto* processor = static_cast<Velkor::SurfaceGridProcessor*>(drive);
        SGRID_list_s list;
        ITP_sgrid_s grid{{}, 4, {0.0, 0.0}, {4.0, 2.0}, 2, 2};
        const int cells[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            Velkor::OM::tag_t surface = machina::geometry_item("SURFACE_" + std::to_string(i + 1));
            list.surfaces.push_back(surface);
            grid.surfaces.push_back(ITP_grid_surface_s{surface, i == 3 ? side : 1, cells[i][0], cells[i][1]});
            const double origin[3] = {-5.0 * i, 7.0, 0.0};
            const double du[3] = {0.0, 1.0, 0.0};
            const double dv[3] = {1.0, 0.0, 0.0};
            pathcalc::set_surface_frame(surface, origin, du, dv);
        }
        const double origin[3] = {10.0, 0.0, 0.0};
        const double du[3] = {2.0, 0.0, 0.0};
        const double dv[3] = {0.0, 0.0, 3.0};
        pathcalc::set_surface_frame(list.surfaces[3], origin, du, dv);
        processor->SetSurfaceList(list);
        pathcalc::set_surface_grid(processor->surface_list(), grid);
    }

    Velkor::CamBuilder::ToolAxisVariable* axisBuilder() const { return m_contour->GetToolAxisVariable(); }

    ToolAxisSwarfDirection* openDirections()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::ToolAxisSwarfDirection", axisBuilder());
        return static_cast<ToolAxisSwarfDirection*>(m_session->dialog());
    }

    static SwarfArrow arrow(ToolAxisSwarfDirection* dialog, int index)
    {
        const Velkor::Point3 p = dialog->GetArrow(index)->GetOrigin();
        const Velkor::Vector3 d = dialog->GetArrow(index)->GetDirection();
        return SwarfArrow{{p.x, p.y, p.z}, {d.x, d.y, d.z}};
    }

    // The grid direction the drive's tool-axis data holds; "none" while none was given.
    static std::string swarfDirection(Velkor::DPM* drive)
    {
        const double* direction = pathcalc::swarf_direction(pathcalc::tool_axis_display(drive));
        return direction ? standin::args(direction[0], direction[1]) : "none";
    }
};

TEST_F(SwarfDirectionTest, TheClassRegistersItsArrowsAndTheHiddenAngle)
{
    const auto* record = Velkor::OM::registry::find(std::string("Velkor::CamUI::ToolAxisSwarfDirection"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->parentName, "Velkor::CamUI::CamCiBaseComp");
    std::vector<std::string> names;
    for (const auto* entry : record->attributes)
        names.push_back(entry->attributeName);
    EXPECT_EQ(names, (std::vector<std::string>{"m_swarfDirection0", "m_swarfDirection1", "m_swarfDirection2",
                                               "m_swarfDirection3", "m_swarfTiltAngle"}));
}

// The side code of the middle surface turns the grid directions on it.
TEST_F(SwarfDirectionTest, TheArrowsStandOnTheMiddleCellAlongBothGridDirectionsEitherWay)
{
    struct Case {
        int drive;
        int side;
        SwarfVector d1;
        SwarfVector d2;
    };
    const Case cases[] = {
        {30, 1, {1, 0, 0}, {0, 0, 1}},
        {35, 2, {0, 0, 1}, {1, 0, 0}},
        {30, 3, {-1, 0, 0}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        m_session.reset();
        layGrid(driveWith(c.drive), c.side);
        ToolAxisSwarfDirection* dialog = openDirections();
        const SwarfVector p{14, 0, 3};
        const SwarfVector minus1{-c.d1.x, -c.d1.y, -c.d1.z};
        const SwarfVector minus2{-c.d2.x, -c.d2.y, -c.d2.z};
        EXPECT_EQ(arrow(dialog, 0), (SwarfArrow{p, c.d1}));
        EXPECT_EQ(arrow(dialog, 1), (SwarfArrow{p, c.d2}));
        EXPECT_EQ(arrow(dialog, 2), (SwarfArrow{p, minus1}));
        EXPECT_EQ(arrow(dialog, 3), (SwarfArrow{p, minus2}));
        EXPECT_STREQ(dialog->ask_title(), "Select Swarf Drive Direction");
        EXPECT_FALSE(dialog->GetTiltAngle()->is_visible());
    }
}

// Without a grid drive, or without drive geometry, the arrows stay at the
// origin along +Z; a pick hands its direction on only to a grid drive.
TEST_F(SwarfDirectionTest, WithoutAGridTheArrowsStayAtTheOrigin)
{
    struct Case {
        int drive;
        bool withObject;
        // No drive geometry is reported; the grid drive takes the pick.
        bool gridDrive;
    };
    const Case cases[] = {
        {100, true, false},
        {30, false, false},
        {30, true, true},
        {35, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive);
        m_session.reset();
        const std::size_t errorsBefore = standin::count("mtErrorDialog");
        const std::size_t givenBefore = standin::count("TAXDS_set_swarf_direction");
        Velkor::DPM* drive = driveWith(c.drive, c.withObject);
        ToolAxisSwarfDirection* dialog = openDirections();
        for (int index = 0; index < ToolAxisSwarfDirection::ArrowCount; ++index) {
            EXPECT_EQ(arrow(dialog, index), (SwarfArrow{{0, 0, 0}, {0, 0, 1}}));
            EXPECT_TRUE(dialog->GetArrow(index)->is_visible());
        }
        EXPECT_STREQ(dialog->ask_cue(), "Select Swarf Drive Direction");
        const auto errors = standin::calls("mtErrorDialog");
        ASSERT_EQ(errors.size() - errorsBefore, c.gridDrive ? 1u : 0u);
        if (c.gridDrive) {
            EXPECT_NE(errors.back().args.find("\"No drive geometry\""), std::string::npos) << errors.back().args;
        }
        EXPECT_TRUE(frameset::user_picks_arrow(dialog->GetArrow(0)->GetHandle()));
        EXPECT_EQ(standin::count("TAXDS_set_swarf_direction") - givenBefore, c.gridDrive ? 1u : 0u);
        if (drive) {
            EXPECT_EQ(swarfDirection(drive), c.gridDrive ? "1, 0" : "none");
        }
    }
}

TEST_F(SwarfDirectionTest, ThePickedArrowHandsItsGridDirectionToTheDrive)
{
    Velkor::DPM* drive = driveWith(30);
    layGrid(drive, 1);
    ToolAxisSwarfDirection* dialog = openDirections();
    const char* const directions[] = {"1, 0", "0, 1", "-1, 0", "0, -1"};
    for (int index = 0; index < ToolAxisSwarfDirection::ArrowCount; ++index) {
        ASSERT_TRUE(frameset::user_picks_arrow(dialog->GetArrow(index)->GetHandle()));
        EXPECT_EQ(swarfDirection(drive), directions[index]);
    }
    // The keyboard focus picks as well; the arrow that loses it hands nothing on.
    frameset::user_focuses(dialog->GetArrow(1));
    EXPECT_EQ(swarfDirection(drive), "0, 1");
    const std::size_t given = standin::calls("TAXDS_set_swarf_direction").size();
    dialog->focus_notify(dialog->GetArrow(2), false);
    dialog->keyboard_focus_notify(dialog->GetArrow(2), false);
    dialog->focus_notify(dialog->GetTiltAngle(), true);
    EXPECT_EQ(standin::calls("TAXDS_set_swarf_direction").size(), given);
}

// "Specify Swarf Direction" of the variable tool axis opens the dialog on
// that builder; a pick in it reaches the operation's drive method.
TEST_F(SwarfDirectionTest, TheVariableToolAxisOpensTheArrowsOnItsBuilder)
{
    Velkor::DPM* drive = driveWith(30);
    layGrid(drive, 1);
    axisBuilder()->SetAxisType(ToolAxisVariable::SwarfDrive);
    open({59});
    ToolAxisVariable* block = dialog()->GetToolAxisVariable();
    ASSERT_NE(block, nullptr);
    SwarfArrow shown{};
    frameset::drive_next_dialog([&shown](frameset::Session& sub) {
        auto* directions = static_cast<ToolAxisSwarfDirection*>(sub.dialog());
        shown = arrow(directions, 3);
        frameset::user_picks_arrow(directions->GetArrow(3)->GetHandle());
    });
    click(block->GetSwarfDirectionButton());
    EXPECT_EQ(shown, (SwarfArrow{{14, 0, 3}, {0, 0, -1}}));
    EXPECT_EQ(swarfDirection(drive), "0, -1");
}

} // namespace Velkor::CamUI
