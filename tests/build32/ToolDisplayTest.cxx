#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "legacy/CamUI_MillToolDisplay.hxx"
#include "legacy/CamUI_TurnToolDisplay.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

namespace {

// What a display holds and hands the host, read through its own protected
// getters, without a cast to a type the display is not.
struct ToolDisplayInside : ToolDisplay {
    // A protected member may be named through the derived struct, yet the pointer has the type of
    // the class that declares the getter, so it can be applied to a plain ToolDisplay pointer.
    static constexpr auto Cutter = &ToolDisplayInside::GetCutter;
    static constexpr auto DeletesCutter = &ToolDisplayInside::GetDeleteCutter;
    static constexpr auto Data = &ToolDisplayInside::GetToolDspData;
    static constexpr auto Drawing = &ToolDisplayInside::GetUiTool;
};

class LegacyToolDisplayTest : public HostTest {
protected:
    // Each tool is recorded for TearDown, so a test never deletes one itself. Doing so would
    // delete it twice.
    Velkor::CUTTER* MakeCutter(int type)
    {
        auto* cutter = host_create<Velkor::CUTTER>("Velkor::CUTTER");
        cutter->SetType(type);
        m_cutters.push_back(cutter);
        return cutter;
    }

    // The tools are deleted while the host fixture is still up, and only then does the base tear
    // down. Displays must be gone by now, since they may still point at these tools.
    void TearDown() override
    {
        for (Velkor::CUTTER* cutter : m_cutters)
            OM_delete_object(cutter);
        HostTest::TearDown();
    }

    // Returns the logged argument strings as copies in call order, so a result kept by a test
    // stays valid after the log is reset.
    static std::vector<std::string> Calls(const std::string& name)
    {
        std::vector<std::string> out;
        for (const standin::LogEntry& entry : standin::calls(name))
            out.push_back(entry.args);
        return out;
    }

    std::vector<Velkor::CUTTER*> m_cutters;
};

} // namespace

// Modes 5 and 6 need a tool: without one they fall back to 4, while lower modes pass unchanged.
// Speeds are held to the range 1 to 10, so 0 becomes 1, 200 and 11 become 10, and 7 stays.
TEST_F(LegacyToolDisplayTest, SpeedAndModeWithAndWithoutCutter)
{
    struct Case {
        bool withCutter;
        int mode;
        unsigned char speed;
        int wantMode;
        unsigned char wantSpeed;
    };
    const Case cases[] = {
        {true, 5, 0, 5, 1},  {true, 6, 200, 6, 10}, {true, 3, 7, 3, 7},
        {false, 5, 0, 4, 1}, {false, 6, 11, 4, 10}, {false, 2, 10, 2, 10},
    };
    // Declared outside the loop because displays made from a record keep its address rather than a
    // copy.
    TOOL_s record{};
    for (const Case& c : cases) {
        ToolDisplay* display = c.withCutter
                                   ? static_cast<ToolDisplay*>(MillToolDisplayFactory::Create(MakeCutter(1), c.mode))
                                   : MillToolDisplayFactory::Create(&record, c.mode);
        SCOPED_TRACE(std::to_string(c.withCutter) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(display->GetDisplayMode(), c.wantMode);
        // Made from a tool it starts at the fastest speed; from a record, as constructed.
        EXPECT_EQ(display->GetSpeed(), c.withCutter ? 10 : 0);
        display->SetSpeed(c.speed);
        EXPECT_EQ(display->GetSpeed(), c.wantSpeed);
        // A later change of mode follows the same rule.
        display->SetDisplayMode(c.mode);
        EXPECT_EQ(display->GetDisplayMode(), c.wantMode);
        OM_delete_object(display);
    }
}

// The corrected place is the position minus the offset, after the offset is turned from +Z onto
// the tool axis. With axis +X the offset (0, 0, 2) becomes (2, 0, 0), so x goes from 10 to 8. With
// axis -Z the offset (1, 2, 3) is reversed and gives 11, 22, 33. A turning display subtracts the
// offset as it stands, so z goes from 30 to 28.
TEST_F(LegacyToolDisplayTest, CorrectedPositionOverAxesAndOffsets)
{
    // Makes the tilted axis a unit vector, as 0.5 + 0.5 = 1.
    const double s = std::sqrt(0.5);
    struct Case {
        const char* name;
        bool turning;
        Velkor::Vector3 axis;
        Velkor::Vector3 offset;
        Velkor::Point3 want;
    };
    const Velkor::Point3 at{10.0, 20.0, 30.0};
    const Case cases[] = {
        {"no offset, tilted", false, {s, 0.0, s}, {0.0, 0.0, 0.0}, {10.0, 20.0, 30.0}},
        {"offset along +Z", false, {0.0, 0.0, 1.0}, {1.0, 2.0, 3.0}, {9.0, 18.0, 27.0}},
        {"offset along -Z", false, {0.0, 0.0, -1.0}, {1.0, 2.0, 3.0}, {11.0, 22.0, 33.0}},
        {"offset turned onto X", false, {1.0, 0.0, 0.0}, {0.0, 0.0, 2.0}, {8.0, 20.0, 30.0}},
        {"offset turned onto Y", false, {0.0, 1.0, 0.0}, {0.0, 0.0, 2.0}, {10.0, 18.0, 30.0}},
        {"turning ignores the axis", true, {1.0, 0.0, 0.0}, {0.0, 0.0, 2.0}, {10.0, 20.0, 28.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast gives both branches the base pointer type, which the conditional needs when the
        // two factories return different classes.
        ToolDisplay* display = c.turning ? static_cast<ToolDisplay*>(TurnToolDisplayFactory::Create(MakeCutter(3), 2))
                                         : MillToolDisplayFactory::Create(MakeCutter(1), 2);
        display->SetPosition(at);
        display->SetToolAxis(c.axis);
        display->SetToolOffset(c.offset);
        const Velkor::Point3 got = display->GetCorrectedPosition();
        // The rotation is done in floating point, so the result is compared within a tolerance.
        EXPECT_NEAR(got.x, c.want.x, 1e-9);
        EXPECT_NEAR(got.y, c.want.y, 1e-9);
        EXPECT_NEAR(got.z, c.want.z, 1e-9);
        // The host draws at the corrected place.
        standin::reset();
        display->Display();
        // Must be an assertion that stops the test, because the next check indexes the first
        // entry.
        ASSERT_EQ(Calls("UI_CUTTER_display").size(), 1u);
        EXPECT_NE(Calls("UI_CUTTER_display")[0].find("at " + standin::args(c.want.x, c.want.y, c.want.z)),
                  std::string::npos)
            << Calls("UI_CUTTER_display")[0];
        OM_delete_object(display);
    }
}

// A display sets a mode on two host objects, its display data and its drawing, with separate
// numbers. Mode 1 becomes 4 for both and mode 2 becomes 1. In mode 4 the flag decides: when set
// both get 3, when clear the display data gets 2 and the drawing still 3. A null object mode means
// the display data must get no call at all, as in modes 5 and 6.
TEST_F(LegacyToolDisplayTest, DrawsThroughTheHostModes)
{
    struct Case {
        int mode;
        unsigned char flag;
        const char* objectMode;
        const char* drawingMode;
    };
    const Case cases[] = {
        {1, 1, "4", "4"}, {2, 1, "1", "1"},     {3, 1, "2", "2"},     {4, 1, "3", "3"},
        {4, 0, "2", "3"}, {5, 1, nullptr, "5"}, {6, 1, nullptr, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The flag belongs to the host and outlasts the display, so every case sets it anew before
        // creating one.
        machina::set_display_data_flag(c.flag);
        ToolDisplay* display = MillToolDisplayFactory::Create(MakeCutter(1), c.mode);
        standin::reset();
        display->Display();
        const std::vector<std::string> objectModes = Calls("TLDSP_set_mode");
        if (c.objectMode) {
            ASSERT_EQ(objectModes.size(), 1u);
            EXPECT_EQ(objectModes[0], "ptr, " + std::string(c.objectMode));
        } else {
            EXPECT_TRUE(objectModes.empty());
        }
        EXPECT_EQ(Calls("UI_CUTTER_set_mode"), std::vector<std::string>{"ptr, " + std::string(c.drawingMode)});
        standin::reset();
        // Hiding is done by drawing once more in mode 0, hence one display call is expected here
        // too.
        display->UnDisplay();
        EXPECT_EQ(Calls("UI_CUTTER_set_mode"), std::vector<std::string>{"ptr, 0"});
        EXPECT_EQ(Calls("UI_CUTTER_display").size(), 1u);
        OM_delete_object(display);
    }
}

// Move animates from the stored place to the given one but does not store the new place, so a
// later Display draws at (1, 2, 3) again.
TEST_F(LegacyToolDisplayTest, MoveAnimatesAndKeepsTheStoredPlace)
{
    MillToolDisplay* display = MillToolDisplayFactory::Create(MakeCutter(1), 5);
    // A display made from a tool starts at speed 10, so 4 in the log proves that the set speed is
    // the one used.
    display->SetSpeed(4);
    display->Display(Velkor::Point3{1.0, 2.0, 3.0});
    standin::reset();
    display->Move(Velkor::Point3{7.0, 8.0, 9.0});
    EXPECT_EQ(Calls("UI_CUTTER_animate_move"),
              std::vector<std::string>{"ptr, from " + standin::args(1.0, 2.0, 3.0) + " to " +
                                       standin::args(7.0, 8.0, 9.0) + ", speed 4, shaded 1, at " +
                                       standin::args(7.0, 8.0, 9.0)});
    const Velkor::Point3 still = display->GetPosition();
    EXPECT_EQ(still.x, 1.0);
    EXPECT_EQ(still.z, 3.0);
    standin::reset();
    display->Display();
    EXPECT_NE(Calls("UI_CUTTER_display")[0].find("at " + standin::args(1.0, 2.0, 3.0)), std::string::npos);
    OM_delete_object(display);
}

// In these cases a copy is made only for type 2 with status 0 and a second value other than zero.
// The copy has parameters 1181 and 1182 set to 0 and is what gets drawn. Otherwise the display
// uses the tool itself and must not delete it.
TEST_F(LegacyToolDisplayTest, CornerParametersDrawFromACopyDeletedWithTheDisplay)
{
    struct Case {
        int type;
        double first;
        double second;
        int status;
        bool copies;
    };
    const Case cases[] = {
        {2, 0.5, 0.25, 0, true},
        {2, 0.5, 0.25, 1, false},
        {2, 0.5, 0.0, 0, false},
        {1, 0.5, 0.25, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.status));
        Velkor::CUTTER* cutter = MakeCutter(c.type);
        PARAM_set_double(cutter, 1181, c.first);
        PARAM_set_double(cutter, 1182, c.second);
        machina::set_param_status(cutter, 1181, c.status);
        machina::set_param_status(cutter, 1182, c.status);
        // Counted after the tool is made, so returning to this number proves two things: a copy
        // went with the display, and a tool that was not copied survived.
        const std::size_t before = OM::registry::live_objects();
        ToolDisplay* display = MillToolDisplayFactory::Create(cutter, 2);
        EXPECT_EQ((display->*ToolDisplayInside::DeletesCutter)(), c.copies);
        EXPECT_EQ((display->*ToolDisplayInside::Cutter)() != cutter, c.copies);
        if (c.copies) {
            EXPECT_EQ(PARAM_ask_double((display->*ToolDisplayInside::Cutter)(), 1181), 0.0);
            EXPECT_EQ(PARAM_ask_double((display->*ToolDisplayInside::Cutter)(), 1182), 0.0);
        }
        // The tool handed in is untouched.
        EXPECT_EQ(PARAM_ask_double(cutter, 1181), c.first);
        OM_delete_object(display);
        EXPECT_EQ(OM::registry::live_objects(), before);
        EXPECT_EQ(machina::live_tool_display_objects(), 0);
    }
}

// For a record the holder setting comes from its own field, and the display data points at the
// record itself, so the record has to outlive the display.
TEST_F(LegacyToolDisplayTest, LegacyRecordsGiveTheirHolderAndShape)
{
    for (bool turning : {false, true}) {
        for (int holder : {0, 1}) {
            SCOPED_TRACE(std::to_string(turning) + " holder " + std::to_string(holder));
            TOOL_s record{};
            record.holder = holder;
            standin::reset();
            ToolDisplay* display = turning ? static_cast<ToolDisplay*>(TurnToolDisplayFactory::Create(&record, 2))
                                           : MillToolDisplayFactory::Create(&record, 2);
            EXPECT_EQ(Calls("TLDSP_create").size(), 1u);
            EXPECT_NE(Calls("TLDSP_create")[0].find("holder " + std::to_string(holder)), std::string::npos);
            // No tool to ask.
            EXPECT_TRUE(Calls("CUTTER_has_holder").empty());
            ASSERT_NE((display->*ToolDisplayInside::Data)(), nullptr);
            EXPECT_EQ((display->*ToolDisplayInside::Data)()->shape, &record);
            OM_delete_object(display);
        }
    }
}

// A null source still gives a usable display object, but one with no drawing, and every operation
// on it must return without reaching the host.
TEST_F(LegacyToolDisplayTest, ANullToolOrRecordDrawsNothing)
{
    for (bool record : {false, true}) {
        SCOPED_TRACE(record);
        // The casts choose between the tool and record overloads, which a bare nullptr could not
        // do.
        ToolDisplay* display = record ? MillToolDisplayFactory::Create(static_cast<TOOL_s*>(nullptr), 2)
                                      : MillToolDisplayFactory::Create(static_cast<Velkor::CUTTER*>(nullptr), 2);
        ASSERT_NE(display, nullptr);
        EXPECT_EQ((display->*ToolDisplayInside::Drawing)(), nullptr);
        display->Display(Velkor::Point3{1.0, 1.0, 1.0});
        display->UnDisplay();
        display->Move(Velkor::Point3{2.0, 2.0, 2.0});
        display->PrepareAnimation();
        display->CleanupAnimation();
        display->SetColor(3);
        for (const char* call : {"UI_CUTTER_display", "UI_CUTTER_set_mode", "UI_CUTTER_animate_move", "TLDSP_set_mode"})
            EXPECT_TRUE(Calls(call).empty()) << call;
        OM_delete_object(display);
    }
}

// The qualified calls bypass virtual dispatch, so the base bodies run even though the object is a
// mill display with overrides of its own.
TEST_F(LegacyToolDisplayTest, TheBaseRaisesItsAbstractOperations)
{
    MillToolDisplay* display = MillToolDisplayFactory::Create(MakeCutter(1), 2);
    struct Case {
        const char* text;
        // Lambdas without captures convert to this plain function pointer.
        void (*call)(ToolDisplay*);
    };
    const Case cases[] = {
        {"ToolDisplay::CreateToolDisplayObjects", [](ToolDisplay* d) { d->ToolDisplay::CreateToolDisplayObjects(); }},
        {"ToolDisplay::CreateToolShape", [](ToolDisplay* d) { d->ToolDisplay::CreateToolShape(); }},
        {"ToolDisplay::GetCorrectedPosition", [](ToolDisplay* d) { d->ToolDisplay::GetCorrectedPosition(); }},
    };
    for (const Case& c : cases) {
        try {
            c.call(display);
            // Without this a base operation that simply returned would pass unnoticed.
            ADD_FAILURE() << c.text << " returned";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 580203);
            EXPECT_NE(std::string(error.what()).find(std::string("Attempt to invoke abstract method ") + c.text),
                      std::string::npos);
        }
    }
    OM_delete_object(display);
}

} // namespace Velkor::CamUI
