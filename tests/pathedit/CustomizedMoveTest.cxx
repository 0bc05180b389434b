// The customised move page base: rows of the parameters the move builder
// declares, the page's dialog items by the builder's item codes, each row's
// journalled write, where the tool starts, the dynamic tool display, and a
// page left without a builder.
#include "JournalLog.hxx"
#include "MovePageFixture.hxx"
#include "Probes.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/Ude.hxx"
#include "blocks/Selectors.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/CommandStep.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/Cutter.hxx"
#include "navis/ToolDisplay.hxx"
#include "machina/Operation.hxx"
#include "machina/OperationMsys.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "testsupport/CamUI_CustomizedMoveTestPage.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

using Declare = std::function<void(Velkor::CamBuilder::MoveBuilder*)>;

// The text is stored as the string value whatever the type, and its meaning depends on that type:
// the marker of a group, the chosen option, or the words that a label row shows. The parameter is
// returned so that a caller can chain the setter for a number, a flag or the options.
Velkor::CamBuilder::UdeParameter* Declared(Velkor::CamBuilder::MoveBuilder* builder, char type, const char* name,
                                           const char* label, const char* text = "")
{
    Velkor::CamBuilder::UdeParameter* parameter = builder->AddParameter(name, label, type);
    parameter->SetStringValue(text);
    return parameter;
}

// A row as the test reads it: kind, label, then what sets it apart.
std::string RowText(const CustomizedMove* page, int row)
{
    // The row must lie below GetRowCount, since the widget is used further down without a null
    // test.
    Velkor::UICOMP* widget = page->GetRowWidget(row);
    std::string text;
    // The text depends on the widget's class, so a row made with the wrong kind of widget fails
    // the comparison even when its label and value are right.
    if (auto* group = dynamic_cast<Velkor::UICOMP_group*>(widget)) {
        text = "group " + std::string(group->ask_label()) + (group->ask_expanded() ? "" : " closed") + " [";
        // Members are listed by label and one level deep, so a group inside a group appears by its
        // name alone, as in "group Outer [A;Inner;]". Its own members are read from its own row.
        for (Velkor::UICOMP* member : group->ask_members())
            text += std::string(member->ask_label()) + ";";
        text += "]";
    } else if (auto* toggle = dynamic_cast<Velkor::UICOMP_toggle*>(widget)) {
        text = std::string(page->IsRowActiveToggle(row) ? "active " : "toggle ") + widget->ask_label() +
               (toggle->ask_value() ? "=on" : "=off");
    } else if (auto* choice = dynamic_cast<Velkor::UICOMP_enum*>(widget)) {
        // The number is the position of the option, counted from 0, not its text.
        text = "option " + std::string(widget->ask_label()) + "=" + std::to_string(choice->ask_value());
    } else if (dynamic_cast<Velkor::UICOMP_label*>(widget)) {
        text = "label " + std::string(widget->ask_label());
    } else if (auto* integer = dynamic_cast<Velkor::UICOMP_integer*>(widget)) {
        text = "integer " + std::string(widget->ask_label()) + "=" + std::to_string(integer->ask_value());
    } else if (auto* real = dynamic_cast<Velkor::UICOMP_double*>(widget)) {
        // The value is cut to a whole number to keep the expected text short, so 2.0 reads "=2".
        // Fractions have to be checked elsewhere.
        text = "double " + std::string(widget->ask_label()) + "=" + std::to_string(static_cast<int>(real->ask_value()));
    } else if (auto* field = dynamic_cast<Velkor::UICOMP_string*>(widget)) {
        text = "string " + std::string(widget->ask_label()) + "=" + field->ask_value();
    } else if (dynamic_cast<Velkor::UICOMP_point*>(widget)) {
        text = "point " + std::string(widget->ask_label());
    } else if (dynamic_cast<Velkor::UICOMP_vector*>(widget)) {
        text = "vector " + std::string(widget->ask_label());
    }
    // Both endings are added for any kind of row, in this order. A row that can be changed and
    // lies outside a group has neither.
    if (!widget->is_sensitive())
        text += " insensitive";
    if (page->IsRowGroupMember(row))
        text += " (member)";
    return text;
}

} // namespace

class CustomizedMoveTest : public MovePageTestBase {
protected:
    // The function given here runs on the move builders as they are made, so parameters, item
    // codes and feed type are in place before the page reads them. With the default, nothing is
    // declared.
    CustomizedMoveTestPage* open_page(const Declare& declare = nullptr)
    {
        artisan::declare_move_builders(declare);
        ItemList list{};
        open(list, "Velkor::CamUI::CustomizedMoveTestPage");
        // The cast is unchecked and relies on the class name passed to open just above.
        return static_cast<CustomizedMoveTestPage*>(m_session->dialog());
    }

    std::vector<std::string> rows(const CustomizedMove* page) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < page->GetRowCount(); ++row)
            texts.push_back(RowText(page, row));
        return texts;
    }
};

TEST_F(CustomizedMoveTest, EachDeclaredParameterListGivesItsRowsAndDialogItems)
{
    // Eight bytes over the 132 that a number's label can hold, in single-byte characters, so the
    // expected cut is exactly at byte 132.
    const std::string longLabel(140, 'L');
    // The 132nd byte is the first of a two-byte character.
    const std::string splitLabel = std::string(131, 'L') + "\xc3\xa9tude";
    // `rows` holds the page's rows in order, group members included, while `placed` holds what the
    // dialog lays out itself. A member of a group is missing from `placed` because its group shows
    // it.
    struct Case {
        const char* what;
        Declare declare;
        std::vector<std::string> rows;
        std::vector<std::string> placed;
    };
    const std::vector<Case> cases = {
        {"no parameters and no item codes", [](auto*) {}, {}, {}},
        {"the Motion group and one row of each type",
         [](Velkor::CamBuilder::MoveBuilder* b) {
             // Two item codes are given, but the expected items contain one Motion group, placed
             // ahead of the rows.
             b->SetDialogItemCodes({4293, 4295});
             Declared(b, 'i', "count", "Count")->SetIntegerValue(3);
             Declared(b, 'd', "depth", "Depth")->SetDoubleValue(2.0);
             Declared(b, 's', "text", "Text", "abc");
             Declared(b, 'p', "point", "Point");
             Declared(b, 'v', "vector", "Vector");
             Velkor::CamBuilder::UdeParameter* mode = Declared(b, 'o', "mode", "Mode", "Up");
             // The value "Up" matches both the first and the last option, and the row shows 2, so
             // the last match counts.
             mode->SetOptions({"Up", "Down", "Up"});
             Declared(b, 'b', "flag", "Flag")->SetBooleanValue(true);
             // A label row shows the parameter's text, "Read me", and not its label "Note".
             Declared(b, 'l', "note", "Note", "Read me");
             // A type that the page does not know gives no row: nine parameters are declared and
             // eight rows are expected.
             Declared(b, 'x', "odd", "Odd");
         },
         {"integer Count=3", "double Depth=2", "string Text=abc", "point Point", "vector Vector", "option Mode=2",
          "toggle Flag=on", "label Read me"},
         {"Motion", "Count", "Depth", "Text", "Point", "Vector", "Mode", "Flag", "Read me"}},
        {"optional parameters, active and not",
         [](Velkor::CamBuilder::MoveBuilder* b) {
             // An optional parameter takes two rows, the switch first and the value after it. The
             // switch has the same label with a space at the end, "On " before "On".
             Velkor::CamBuilder::UdeParameter* on = Declared(b, 'd', "on", "On");
             on->SetOptional(true);
             Velkor::CamBuilder::UdeParameter* off = Declared(b, 'i', "off", "Off");
             off->SetOptional(true);
             // An inactive parameter still gets both rows, but its switch is off and its value
             // cannot be changed.
             off->SetActive(false);
         },
         {"active On =on", "double On=0", "active Off =off", "integer Off=0 insensitive"},
         {"On ", "On", "Off ", "Off"}},
        {"nested groups",
         [](Velkor::CamBuilder::MoveBuilder* b) {
             // Markers are read without regard to case: "START_OPEN" and "start_closed" both begin
             // a group, the first one expanded and the second one closed.
             Declared(b, 'g', "outer", "Outer", "START_OPEN");
             Declared(b, 'i', "a", "A");
             Declared(b, 'g', "inner", "Inner", "start_closed");
             Declared(b, 'b', "b", "B");
             // The text here is the group's label, "Inner", and it ends the group just as "end"
             // does two lines... in the next declaration. End markers give no row, so seven
             // parameters make five rows.
             Declared(b, 'g', "innerEnd", "Inner", "Inner");
             Declared(b, 'g', "outerEnd", "Outer", "end");
             Declared(b, 'i', "c", "C");
         },
         {"group Outer [A;Inner;]", "integer A=0 (member)", "group Inner closed [B;] (member)",
          "toggle B=off (member)", "integer C=0"},
         {"Outer", "C"}},
        {"a group never closed",
         [](Velkor::CamBuilder::MoveBuilder* b) {
             // Without an end marker the group stays empty. The parameter after it becomes an
             // ordinary row, not a member, and is placed next to the group.
             Declared(b, 'g', "open", "Open", "START_CLOSED");
             Declared(b, 'i', "a", "A");
         },
         {"group Open closed []", "integer A=0"},
         {"Open", "A"}},
        {"an end marker with no group open, and a marker that is none",
         [](Velkor::CamBuilder::MoveBuilder* b) {
             // Neither parameter gives a row: an end with no group open is passed over, and so is
             // a text that is no marker. The integer after them is not affected.
             Declared(b, 'g', "stray", "Stray", "END");
             Declared(b, 'g', "other", "Other", "MIDDLE");
             Declared(b, 'i', "a", "A");
         },
         {"integer A=0"},
         {"A"}},
        {"an option matching none, and labels over 132 bytes",
         [&longLabel](Velkor::CamBuilder::MoveBuilder* b) {
             // "Sideways" is not among the options, so the row falls back to the first one, index
             // 0.
             Declared(b, 'o', "mode", "Mode", "Sideways")->SetOptions({"Up", "Down"});
             Declared(b, 'i', "long", longLabel.c_str());
             Declared(b, 'd', "longer", longLabel.c_str());
             // The limit of 132 bytes holds for the labels of numbers. The same label on a string
             // row keeps its 140 bytes.
             Declared(b, 's', "text", longLabel.c_str(), "t");
         },
         {"option Mode=0", "integer " + longLabel.substr(0, 132) + "=0", "double " + longLabel.substr(0, 132) + "=0",
          "string " + longLabel + "=t"},
         {"Mode", longLabel.substr(0, 132), longLabel.substr(0, 132), longLabel}},
        {"a number's label cut inside a character",
         [&splitLabel](Velkor::CamBuilder::MoveBuilder* b) {
             // Cutting at 132 would keep the first byte of the two-byte character and break it, so
             // the whole character is dropped and 131 bytes remain.
             Declared(b, 'i', "count", splitLabel.c_str());
             // The four-byte character fills bytes 130 to 133. Three of them would fit within 132,
             // but the cut goes back to where the character starts, which leaves 129.
             Declared(b, 'd', "depth", (splitLabel.substr(0, 129) + "\xf0\x9f\x94\xa9").c_str());
         },
         {"integer " + splitLabel.substr(0, 131) + "=0", "double " + splitLabel.substr(0, 129) + "=0"},
         {splitLabel.substr(0, 131), splitLabel.substr(0, 129)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomizedMoveTestPage* page = open_page(c.declare);
        ASSERT_NE(page_builder(), nullptr);
        EXPECT_EQ(rows(page), c.rows);
        // The dialog places the Motion group where its code stands, then each row outside a group.
        const int count = page->ask_num_dialog_items();
        std::vector<MT_item_s> items(static_cast<std::size_t>(count));
        page->ask_dialog_items(items.data());
        std::vector<std::string> placed;
        for (const MT_item_s& item : items)
            placed.push_back(static_cast<Velkor::UICOMP*>(item.component)->ask_label());
        EXPECT_EQ(placed, c.placed);
        // The page is closed before the next case declares its builders, so each case begins with
        // a page and builders of its own.
        m_session.reset();
    }
}

TEST_F(CustomizedMoveTest, RowsOfEachParameterNameTheirParameter)
{
    CustomizedMoveTestPage* page = open_page([](Velkor::CamBuilder::MoveBuilder* b) {
        Declared(b, 'g', "box", "Box", "START_OPEN");
        Declared(b, 'd', "depth", "Depth")->SetOptional(true);
        Declared(b, 'g', "boxEnd", "Box", "END");
    });
    // Three parameters and three rows, but they do not pair up: the group has row 0, "depth" has
    // its switch in row 1 and its value in row 2, and the end marker has none.
    ASSERT_EQ(page->GetRowCount(), 3);
    EXPECT_EQ(page->GetRowParameter(0), 0);
    EXPECT_STREQ(page->GetRowParameterName(1), "depth");
    EXPECT_TRUE(page->IsRowActiveToggle(1));
    // Rows 1 and 2 both lead to parameter 1, so a row number cannot be used as a parameter number
    // once there is an optional parameter.
    EXPECT_EQ(page->GetRowParameter(2), 1);
    EXPECT_FALSE(page->IsRowActiveToggle(2));
    EXPECT_TRUE(page->IsRowGroupMember(2));
}

TEST_F(CustomizedMoveTest, EachRowsEventWritesItsParameterThroughItsSetter)
{
    CustomizedMoveTestPage* page = open_page([](Velkor::CamBuilder::MoveBuilder* b) {
        Declared(b, 'i', "count", "Count");
        Declared(b, 'd', "depth", "Depth");
        Declared(b, 's', "text", "Text");
        Declared(b, 'p', "point", "Point");
        Declared(b, 'v', "vector", "Vector");
        Declared(b, 'o', "mode", "Mode", "Up")->SetOptions({"Up", "Down"});
        Declared(b, 'b', "flag", "Flag");
        Declared(b, 'l', "note", "Note", "Read me");
    });
    Velkor::CamBuilder::MoveBuilder* builder = page_builder();
    const double at[3] = {1, 2, 3};
    // The values are set on the widgets first and reach the parameters when the loop below
    // delivers each row's event.
    static_cast<Velkor::UICOMP_integer*>(page->GetRowWidget(0))->set_value(7);
    static_cast<Velkor::UICOMP_double*>(page->GetRowWidget(1))->set_value(2.5);
    static_cast<Velkor::UICOMP_string*>(page->GetRowWidget(2))->set_value("xyz");
    // The point and the vector carry a tag besides their coordinates, 41 and 42, and it is this
    // tag that the journal shows as written.
    static_cast<Velkor::UICOMP_point*>(page->GetRowWidget(3))->user_set_point(at, 41);
    static_cast<Velkor::UICOMP_vector*>(page->GetRowWidget(4))->user_set_direction(at, 42);
    static_cast<Velkor::UICOMP_enum*>(page->GetRowWidget(5))->set_value(1);
    static_cast<Velkor::UICOMP_toggle*>(page->GetRowWidget(6))->set_value(true);
    for (int row = 0; row < page->GetRowCount(); ++row)
        m_session->deliver(page->GetRowWidget(row));
    auto tagOf = [&](const char* name) { return journal_log::tag(builder->FindParameter(name)); };
    // Eight rows are delivered and seven writes expected, because the label has no value to write.
    // The option row holds index 1 but writes the text "Down".
    EXPECT_EQ(journal_log::journal("CAM.UdeParameter"),
              (std::vector<std::string>{
                  "CAM.UdeParameter 6 (" + tagOf("count") + ", 7)", "CAM.UdeParameter 8 (" + tagOf("depth") + ", 2.5)",
                  "CAM.UdeParameter 20 (" + tagOf("text") + ", \"xyz\")",
                  "CAM.UdeParameter 16 (" + tagOf("point") + ", 41)", "CAM.UdeParameter 18 (" + tagOf("vector") + ", 42)",
                  "CAM.UdeParameter 22 (" + tagOf("mode") + ", \"Down\")",
                  "CAM.UdeParameter 12 (" + tagOf("flag") + ", true)"}));
    // The label row is counted here too, so it looks its parameter up although it writes nothing.
    EXPECT_EQ(journal_log::journal("CAM.MoveBuilder 15").size(), 8u) << "each row looks its parameter up by name";
    // Only the beginning of the entry is compared, as the rest of it is of no interest here.
    EXPECT_EQ(journal_log::journal("CAM.MoveBuilder 15").front().rfind("CAM.MoveBuilder 15 (" + journal_log::tag(builder) + ", \"count\"", 0), 0u);
    EXPECT_EQ(builder->FindParameter("count")->GetIntegerValue(), 7);
    EXPECT_STREQ(builder->FindParameter("mode")->GetStringValue(), "Down");
}

// A value its parameter refuses: the row shows what the parameter holds and
// the refusal is reported once.
TEST_F(CustomizedMoveTest, ARefusedOrRaisedParameterValueLeavesTheRowShowingTheParameters)
{
    CustomizedMoveTestPage* page = open_page([](Velkor::CamBuilder::MoveBuilder* b) {
        Declared(b, 'i', "count", "Count");
        Declared(b, 'd', "depth", "Depth");
        Declared(b, 's', "text", "Text");
        Declared(b, 'o', "mode", "Mode", "Up")->SetOptions({"Up", "Down"});
        Declared(b, 'b', "flag", "Flag");
        Declared(b, 'd', "lead", "Lead")->SetOptional(true);
    });
    // Each case names a row, the number of the setter that its event calls, a change and a way to
    // read the widget back. The numbers are those seen in the journal of the test before; "lead"
    // is optional, so row 5 is its switch and row 6 its value.
    const struct {
        int row;
        int operation;
        std::function<void(Velkor::UICOMP*)> change;
        std::function<std::string(Velkor::UICOMP*)> shown;
    } cases[] = {
        {0, 6, [](Velkor::UICOMP* w) { static_cast<Velkor::UICOMP_integer*>(w)->set_value(7); },
         [](Velkor::UICOMP* w) { return std::to_string(static_cast<Velkor::UICOMP_integer*>(w)->ask_value()); }},
        {1, 8, [](Velkor::UICOMP* w) { static_cast<Velkor::UICOMP_double*>(w)->set_value(2.5); },
         [](Velkor::UICOMP* w) { return std::to_string(static_cast<Velkor::UICOMP_double*>(w)->ask_value()); }},
        {2, 20, [](Velkor::UICOMP* w) { static_cast<Velkor::UICOMP_string*>(w)->set_value("xyz"); },
         [](Velkor::UICOMP* w) { return std::string(static_cast<Velkor::UICOMP_string*>(w)->ask_value()); }},
        {3, 22, [](Velkor::UICOMP* w) { static_cast<Velkor::UICOMP_enum*>(w)->set_value(1); },
         [](Velkor::UICOMP* w) { return std::to_string(static_cast<Velkor::UICOMP_enum*>(w)->ask_value()); }},
        {4, 12, [](Velkor::UICOMP* w) { static_cast<Velkor::UICOMP_toggle*>(w)->set_value(true); },
         [](Velkor::UICOMP* w) { return std::to_string(static_cast<Velkor::UICOMP_toggle*>(w)->ask_value()); }},
        {5, 4, [](Velkor::UICOMP* w) { static_cast<Velkor::UICOMP_toggle*>(w)->set_value(false); },
         [](Velkor::UICOMP* w) { return std::to_string(static_cast<Velkor::UICOMP_toggle*>(w)->ask_value()); }},
    };
    // Raised, the same, and the error goes on to the host, which reports it.
    for (const scribe::Refusal how : {scribe::Refusal::Raise, scribe::Refusal::Answer})
        for (const auto& c : cases) {
            SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
            Velkor::UICOMP* widget = page->GetRowWidget(c.row);
            // What the widget shows before the change is what the parameter holds, so it is the
            // value expected back after the refusal.
            const std::string held = c.shown(widget);
            // The refusal is set for a single call, so it meets the write of this row and is used
            // up before the next case.
            scribe::refuse("CAM.UdeParameter", c.operation, 5, 1, how);
            const std::size_t reported = standin::count("UIFW::error");
            c.change(widget);
            if (how == scribe::Refusal::Raise)
                EXPECT_THROW(m_session->deliver(widget), Velkor::Error::Exception) << "row " << c.row;
            else
                m_session->deliver(widget);
            EXPECT_EQ(c.shown(widget), held) << "row " << c.row;
            // A refusal that is answered is reported by the page itself, once. A raised error
            // leaves the page through deliver, so the page must not report it as well.
            EXPECT_EQ(standin::count("UIFW::error"), reported + (how == scribe::Refusal::Answer ? 1 : 0))
                << "row " << c.row;
        }
    // The last case tried to switch "lead" off. As that was refused, its value row has to stay
    // open to input.
    EXPECT_TRUE(page->GetRowWidget(6)->is_sensitive()) << "the refused switch leaves the value as it was";
}

TEST_F(CustomizedMoveTest, SwitchingAnOptionalParameterWritesItsActiveFlagAndFreesItsValue)
{
    CustomizedMoveTestPage* page = open_page([](Velkor::CamBuilder::MoveBuilder* b) {
        Velkor::CamBuilder::UdeParameter* depth = Declared(b, 'd', "depth", "Depth");
        depth->SetOptional(true);
        depth->SetActive(false);
    });
    auto* toggle = static_cast<Velkor::UICOMP_toggle*>(page->GetRowWidget(0));
    // The parameter starts inactive, so the value is locked until the switch has been delivered.
    EXPECT_FALSE(page->GetRowWidget(1)->is_sensitive());
    toggle->set_value(true);
    m_session->deliver(toggle);
    EXPECT_TRUE(page->GetRowWidget(1)->is_sensitive());
    EXPECT_TRUE(page_builder()->FindParameter("depth")->IsActive());
    toggle->set_value(false);
    m_session->deliver(toggle);
    EXPECT_FALSE(page->GetRowWidget(1)->is_sensitive());
    const std::string tag = journal_log::tag(page_builder()->FindParameter("depth"));
    // One write for each delivery, in order. The parameter is switched through its active flag
    // alone, and no setter of its value is called.
    EXPECT_EQ(journal_log::journal("CAM.UdeParameter"),
              (std::vector<std::string>{"CAM.UdeParameter 4 (" + tag + ", true)",
                                        "CAM.UdeParameter 4 (" + tag + ", false)"}));
}

// Any feed type but the custom one opens with the feed rate and its unit hidden.
TEST_F(CustomizedMoveTest, OtherFeedTypesOpenWithoutTheCustomFeed)
{
    // Feed type 1 is the custom one, as the next test shows, so the values on both sides of it are
    // tried.
    for (int feedType : {0, 2}) {
        SCOPED_TRACE(feedType);
        CustomizedMoveTestPage* page = open_page([feedType](Velkor::CamBuilder::MoveBuilder* b) {
            b->SetDialogItemCodes({4295});
            b->SetFeedType(feedType);
        });
        EXPECT_FALSE(attribute_member<Velkor::UICOMP_double*>(page, "m_feedRate")->is_visible());
        EXPECT_FALSE(attribute_member<Velkor::UICOMP*>(page, "m_feedUnit")->is_visible());
        m_session.reset();
    }
}

TEST_F(CustomizedMoveTest, TheMotionGroupWritesTheBuilderAndShowsTheCustomFeedOnlyForACustomFeedType)
{
    CustomizedMoveTestPage* page = open_page([](Velkor::CamBuilder::MoveBuilder* b) {
        b->SetDialogItemCodes({4295});
        b->SetFeedType(1);
    });
    auto* group = attribute_member<Velkor::UICOMP_group*>(page, "m_motionGroup");
    EXPECT_FALSE(group->ask_expanded());
    EXPECT_TRUE(attribute_member<Velkor::UICOMP_double*>(page, "m_feedRate")->is_visible());
    EXPECT_TRUE(attribute_member<Velkor::UICOMP*>(page, "m_feedUnit")->is_visible());
    auto* motion = attribute_member<Velkor::UICOMP_enum*>(page, "m_motionType");
    // The list counts from 0 and the builder from 1: choosing index 4 writes 5, as the journal
    // shows.
    motion->set_value(4);
    m_session->deliver(motion);
    EXPECT_EQ(journal_log::journal("CAM.MoveBuilder 4"),
              (std::vector<std::string>{"CAM.MoveBuilder 4 (" + journal_log::tag(page_builder()) + ", 5)"}));
}

TEST_F(CustomizedMoveTest, TheInitialFrameComesFromTheProcessorElseTheMachineCoordinateSystem)
{
    const double origin[3] = {1, 2, 3};
    // The rows are the X, Y and Z axes. X points along (0, 1, 0) and Z stays (0, 0, 1), a quarter
    // turn about Z, so an X axis taken from here cannot be mistaken for the default one.
    const double rows[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    machina::set_msys(m_operation, origin, rows);
    CustomizedMoveTestPage* page = open_page();
    Velkor::Point3 position;
    Velkor::Vector3 axis;
    // Filled with nines so that the zeros expected below prove the reference was written. From the
    // processor it comes back as a zero vector, meaning no reference axis.
    Velkor::Vector3 reference{9, 9, 9};
    ASSERT_TRUE(page->GetInitialFrame(m_command, &position, &axis, &reference));
    EXPECT_EQ(position.x, 10.0) << "where the first move ends";
    EXPECT_EQ(axis.z, 1.0);
    EXPECT_EQ(reference.x, 0.0);
    EXPECT_EQ(reference.y, 0.0);
    // The processor's answer was enough, so the operation is not even asked for its coordinate
    // system.
    EXPECT_EQ(standin::count("OPR_get_msys"), 0u);

    // Nothing comes before the first move: the machine coordinate system.
    m_container->SetCurrentSubop(m_moves[0]);
    ASSERT_TRUE(page->GetInitialFrame(m_command, &position, &axis, &reference));
    EXPECT_EQ(position.y, 2.0);
    EXPECT_EQ(axis.z, 1.0);
    EXPECT_EQ(reference.y, 1.0) << "the X axis of the machine coordinate system";

    // Neither: false, and the outputs stay.
    auto* bare = host_create<Velkor::OPR>("Velkor::OPR");
    m_container->SetOperation(bare);
    position = Velkor::Point3{7, 7, 7};
    EXPECT_FALSE(page->GetInitialFrame(m_command, &position, &axis, &reference));
    EXPECT_EQ(position.x, 7.0);
    EXPECT_FALSE(page->GetInitialFrame(nullptr, &position, &axis, &reference));
    // The container gets its own operation back before the bare one is deleted.
    m_container->SetOperation(m_operation);
    OM_delete_object(bare);
}

TEST_F(CustomizedMoveTest, ANewMovesToolDisplayWaitsHiddenWhereTheMoveStarts)
{
    auto* tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
    // The tool has to be in the container before the page opens, because the page makes its tool
    // display while it is being set up.
    m_container->SetTool(tool);
    CustomizedMoveTestPage* page = open_page();
    ToolDisplayDynamic* display = page->GetDynamicDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->is_visible());
    EXPECT_TRUE(display->GetManipulator()->is_visible());
    double origin[3];
    display->GetManipulatorOrigin(origin);
    // The same X as in the test of the initial frame: the place where the move before the new one
    // ends.
    EXPECT_EQ(origin[0], 10.0);
    EXPECT_TRUE(attribute_member<bool>(display, "m_hideToolOnDeactivate"));
    EXPECT_EQ(attribute_member<ToolDisplay*>(page, "m_toolDisplay"), nullptr);

    // Placed with a reference axis perpendicular to the tool axis, the manipulator turns to it.
    const Velkor::Point3 point{0, 0, 5};
    const Velkor::Vector3 z{0, 0, 1};
    const Velkor::Vector3 y{0, 1, 0};
    // The dot product with Z is 1, so this axis is not perpendicular to the tool axis, while Y,
    // with 0, is.
    const Velkor::Vector3 slanted{0, 1, 1};
    CustomizedMove::PlaceToolDisplay(display, &point, &z, &slanted);
    double rows[9];
    display->GetManipulator()->ask_orientation(rows);
    EXPECT_NEAR(rows[0], 1.0, 1e-9) << "a reference axis that is not perpendicular counts for none";
    CustomizedMove::PlaceToolDisplay(display, &point, &z, &y);
    display->GetManipulator()->ask_orientation(rows);
    // With Y as the reference, the first row becomes (0, 1, 0), so its second element is 1.
    EXPECT_NEAR(rows[1], 1.0, 1e-9) << "X along the reference axis";
    CustomizedMove::ShowToolDisplay(display, true, false);
    EXPECT_TRUE(display->is_visible());
    // The page and its display use the tool, so the session ends before the tool is deleted.
    m_session.reset();
    OM_delete_object(tool);
}

TEST_F(CustomizedMoveTest, AnEditedMovesToolDisplayShowsAtTheMove)
{
    auto* tool = host_create<Velkor::CUTTER>("Velkor::CUTTER");
    m_container->SetTool(tool);
    // The command now edits an existing move instead of making one. That is the difference from
    // the test before, and it is why the display is visible at once.
    use_command(m_moves[1]);
    CustomizedMoveTestPage* page = open_page();
    ASSERT_NE(page->GetDynamicDisplay(), nullptr);
    EXPECT_TRUE(page->GetDynamicDisplay()->is_visible());
    m_session.reset();
    OM_delete_object(tool);
}

TEST_F(CustomizedMoveTest, APageWhoseBuilderIsRefusedShowsItsMotionGroupAloneAndWritesNothing)
{
    // The collection refuses to make the builder, so the declared "count" has no parameter behind
    // it and the page shows no row for it.
    standin::script_answer("move collection", 1);
    CustomizedMoveTestPage* page = open_page([](Velkor::CamBuilder::MoveBuilder* b) {
        b->SetDialogItemCodes({4293});
        Declared(b, 'i', "count", "Count");
    });
    EXPECT_EQ(page_builder(), nullptr);
    EXPECT_EQ(page->ask_num_dialog_items(), 1);
    EXPECT_NE(tree().find("Velkor::UICOMP_group \"Motion\""), std::string::npos);
    EXPECT_EQ(page->GetRowCount(), 0);
    auto* motion = attribute_member<Velkor::UICOMP_enum*>(page, "m_motionType");
    motion->set_value(4);
    // The event is still delivered to the page, which has to cope with a null builder, and the
    // journal stays empty.
    m_session->deliver(motion);
    EXPECT_TRUE(journal_log::journal("CAM.MoveBuilder").empty());
    EXPECT_TRUE(journal_log::journal("CAM.UdeParameter").empty());
}

TEST_F(CustomizedMoveTest, ADataObjectWithoutAMoveCommandLeavesThePageWithoutBuilder)
{
    // A data object on another builder: silent while the host checks nothing, reported when it does.
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    auto* data = CstdBuilderDataObjectFactory::Create(other);
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        // The level is global to the process, so it is changed for the opening of the page alone
        // and put back before anything is checked.
        const int saved = MACH__checking_level;
        MACH__checking_level = level;
        const std::size_t reported = standin::count("ERROR_assertion_failed");
        frameset::Session session("Velkor::CamUI::CustomizedMoveTestPage", data);
        MACH__checking_level = saved;
        auto* page = static_cast<CustomizedMoveTestPage*>(session.dialog());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetBuilder(), nullptr);
        EXPECT_EQ(attribute_member<Velkor::OM::MethodicObject*>(page, "m_processor"), nullptr);
        EXPECT_EQ(page->ask_num_dialog_items(), 1);
        EXPECT_EQ(page->update(), Velkor::OM::UpdateNotHandled);
        // Both directions are checked: at level 0 nothing may be reported, at level 1 something
        // must be.
        EXPECT_EQ(standin::count("ERROR_assertion_failed") > reported, level > 0);
        EXPECT_EQ(page->InitToolDisplay(data, nullptr, nullptr), nullptr);
    }
    // The session is local to the loop body and has ended by now, so nothing uses the data object
    // or its builder any more.
    OM_delete_object(data);
    OM_delete_object(other);
}

TEST_F(CustomizedMoveTest, ThePageActsOnItsManipulatorOnlyWhileNoCommandStepRuns)
{
    CustomizedMoveTestPage* page = open_page();
    EXPECT_FALSE(page->IsCommandStepActive());
    frameset::set_command_step(true);
    EXPECT_TRUE(page->IsCommandStepActive());
    // The flag is global, so clearing it both checks the way back and leaves no running step for
    // later tests.
    frameset::set_command_step(false);
    EXPECT_FALSE(page->IsCommandStepActive());
}

} // namespace Velkor::CamUI
