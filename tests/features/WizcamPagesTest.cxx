// The automatic geometry selection page and the tool-path page.
#include <cstring>
#include <string>
#include <vector>

#include "WizcamFixture.hxx"
#include "features/CamUI_WizcamAutoSelectGeometry.hxx"
#include "features/CamUI_WizcamGenerate.hxx"
#include "features/CamUI_WizcamGenerateDataObject.hxx"
#include "frameset/ListBox.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

class WizcamAutoSelectGeometryTest : public WizcamTest {
protected:
    // Fills every field except the geometry type, which keeps the factory's value so that a test
    // can see the page write it.
    WizcamAutoGeomData* geometryData(const char* objectName, const char* groupLabel = "")
    {
        WizcamAutoGeomData* data = keep(WizcamAutoGeomDataFactory::Create());
        data->SetObjectName(objectName);
        data->SetGroupLabel(groupLabel);
        data->SetName("PART_GEOM");
        data->SetGeometryTypeLabel("Geometry Type");
        data->SetNameLabel("Name");
        data->SetGeometryTypeSensitivity(true);
        data->SetGeometryTypeVisibility(true);
        data->SetNameSensitivity(true);
        data->SetNameVisibility(true);
        return data;
    }

    Velkor::UICOMP* shown(const char* label) { return find_reachable(m_session->tree().tree(), label); }

    // The page's group: the one shown first inside the member.
    const frameset::Node& group() { return m_session->tree().tree()[0].children.at(0); }
};

TEST_F(WizcamAutoSelectGeometryTest, FreshDataHoldsNoGeometryKind)
{
    WizcamAutoGeomData* data = keep(WizcamAutoGeomDataFactory::Create());
    // Kinds count from 0, so -1 cannot be mistaken for the first one.
    EXPECT_EQ(data->GetGeometryType(), -1);
    EXPECT_STREQ(data->GetGroupLabel(), "");
}

struct TitleCase {
    const char* groupLabel;
    const char* title;
};

class WizcamAutoSelectGeometryTitleTest : public WizcamAutoSelectGeometryTest,
                                          public ::testing::WithParamInterface<TitleCase> {};

TEST_P(WizcamAutoSelectGeometryTitleTest, GroupLabelReplacesTheTitleVerbatim)
{
    open(stepData("Velkor::CamUI::WizcamAutoSelectGeometry", geometryData("PLANAR_1", GetParam().groupLabel)));
    // An empty label leaves the page's own title in place. The "##12" prefix in the other case
    // must come through untouched.
    EXPECT_STREQ(group().component->ask_label(), GetParam().title);
    // Fatal on a mismatch, since the next line indexes the children.
    ASSERT_EQ(group().children.size(), 3u);
    EXPECT_STREQ(group().children[0].component->ask_label(), "The active object is PLANAR_1.");
    auto* kinds = static_cast<Velkor::UICOMP_enum*>(shown("Geometry Type"));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->ask_choices(),
              (std::vector<std::string>{"Part Geometry", "Blank Geometry", "Check Geometry", "Hole Geometry"}));
}

INSTANTIATE_TEST_SUITE_P(Labels, WizcamAutoSelectGeometryTitleTest,
                         ::testing::Values(TitleCase{"", "Automatic Geometry Selection"},
                                           TitleCase{"##12Own Title", "##12Own Title"}));

TEST_F(WizcamAutoSelectGeometryTest, LongActiveObjectNameIsCutAtACharacterBoundary)
{
    // "The active object is " takes 21 bytes; 106 more fill 127, and the
    // two-byte character after them does not fit whole.
    const std::string name = std::string(106, 'A') + "\xC3\xA9" + "TAIL";
    open(stepData("Velkor::CamUI::WizcamAutoSelectGeometry", geometryData(name.c_str())));
    const std::string text = group().children[0].component->ask_label();
    // The whole text may take 128 bytes. Here 21 + 106 = 127, so only the first byte of the next
    // character would fit; the character is dropped whole, and so is everything after it.
    EXPECT_EQ(text, "The active object is " + std::string(106, 'A'));
    // One letter fewer: 21 + 105 + 2 = 128, so the two-byte character just fits and only TAIL is
    // lost.
    const std::string fits = std::string(105, 'A') + "\xC3\xA9" + "TAIL";
    WizcamAutoGeomData* data = geometryData(fits.c_str());
    // open() builds the new session before its assignment destroys the old one; the reset keeps
    // the two from existing together.
    m_session.reset();
    open(stepData("Velkor::CamUI::WizcamAutoSelectGeometry", data));
    EXPECT_EQ(std::string(group().children[0].component->ask_label()),
              "The active object is " + std::string(105, 'A') + "\xC3\xA9");
}

TEST_F(WizcamAutoSelectGeometryTest, EditsGoToTheDataObjectAtOnce)
{
    WizcamAutoGeomData* data = geometryData("PLANAR_1");
    open(stepData("Velkor::CamUI::WizcamAutoSelectGeometry", data));
    userSets(shown("Geometry Type"), "Hole Geometry");
    userSets(shown("Name"), "HOLES");
    // Hole Geometry is the fourth choice, hence index 3. Nothing is confirmed between the edits
    // and these checks, so each edit must reach the data object by itself.
    EXPECT_EQ(data->GetGeometryType(), 3);
    EXPECT_STREQ(data->GetName(), "HOLES");
}

TEST_F(WizcamAutoSelectGeometryTest, PageOnAnotherDataObjectWritesNothing)
{
    WizcamCreateObjectData* other = createData(0, "OP_1");
    // The number of undo logs serves as a write detector: taken after createData's own setters, it
    // must be the same once the opening has failed.
    const int logged = Velkor::OM::registry::undo_logs(other);
    // The session's constructor throws before m_session is assigned, so m_session stays empty and
    // TearDown has only the kept objects to delete.
    EXPECT_THROW(open(stepData("Velkor::CamUI::WizcamAutoSelectGeometry", other)), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "No dataObject given.");
    EXPECT_EQ(Velkor::OM::registry::undo_logs(other), logged);
}

class WizcamGenerateTest : public WizcamTest {
protected:
    Velkor::WIZCAM_generate_step* generateStep(std::vector<std::string> texts)
    {
        auto* step = keep(host_create<Velkor::WIZCAM_generate_step>("Velkor::WIZCAM_generate_step"));
        step->SetListItems(std::move(texts));
        return step;
    }

    // The list box, first in the page's group.
    Velkor::UICOMP_list_box* list()
    {
        // The page must be open: the path runs from the tree's first node to its first child, the
        // group, and on to that group's first child.
        const frameset::Node& group = m_session->tree().tree()[0].children.at(0);
        return static_cast<Velkor::UICOMP_list_box*>(group.children.at(0).component);
    }
};

TEST_F(WizcamGenerateTest, DataObjectCarriesTheStepAndNoMemberData)
{
    Velkor::WIZCAM_generate_step* step = generateStep({});
    WizcamGenerateDataObject* data = keep(WizcamGenerateDataObjectFactory::Create(step));
    EXPECT_EQ(data->GetWizardStep(), step);
    // The factory stores the step but does not make it the member data; a test that opens the page
    // has to set that itself.
    EXPECT_EQ(data->GetMemberDataObject(), nullptr);
    MACH__checking_level = 1;
    // The failed assertion is recorded, not thrown, so the call returns and its result goes to
    // keep like any other object.
    keep(WizcamGenerateDataObjectFactory::Create(nullptr));
    ASSERT_EQ(standin::count("ERROR_assertion_failed"), 1u);
    EXPECT_EQ(standin::calls("ERROR_assertion_failed")[0].result, "wizardStep != NULL");
}

TEST_F(WizcamGenerateTest, ListsTheStepsTextsOnceAndGeneratesOnThePress)
{
    Velkor::WIZCAM_generate_step* step = generateStep({"PLANAR_MILL: no tool path", "Tool: T1"});
    WizcamGenerateDataObject* data = keep(WizcamGenerateDataObjectFactory::Create(step));
    data->SetMemberUIclassName("Velkor::CamUI::WizcamGenerate");
    // The same step goes in twice: as the wizard step above and here as the object the page itself
    // receives.
    data->SetMemberDataObject(step);
    open(data);
    const std::vector<std::string> listed = {"PLANAR_MILL: no tool path", "Tool: T1"};
    EXPECT_EQ(list()->ask_items(), listed);
    Velkor::UICOMP* button = find_reachable(m_session->tree().tree(), "Generate Tool Path");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(static_cast<Velkor::UICOMP_button*>(button)->ask_icon(), "toolpath_generate");
    // New texts are set before the press, so a page that read the step again would show them.
    step->SetListItems({"PLANAR_MILL: generated"});
    m_session->deliver(button);
    EXPECT_EQ(step->generate_calls(), 1);
    // The old texts remain: the page read them once while opening, and the press starts the
    // generation without refreshing the list.
    EXPECT_EQ(list()->ask_items(), listed);
    EXPECT_EQ(standin::count("WIZCAM_generate_step::AskListItems"), 1u);
}

struct GenerateRefusalCase {
    bool none;
};

class WizcamGenerateRefusalTest : public WizcamGenerateTest,
                                  public ::testing::WithParamInterface<GenerateRefusalCase> {};

TEST_P(WizcamGenerateRefusalTest, RefusesAnythingButAGenerateStep)
{
    Velkor::WIZCAM_generate_step* step = generateStep({"text"});
    // The step held here is valid, yet both cases are refused: the page judges the object handed
    // to it, not the wizard step stored beside it.
    WizcamGenerateDataObject* data = keep(WizcamGenerateDataObjectFactory::Create(step));
    data->SetMemberUIclassName("Velkor::CamUI::WizcamGenerate");
    // Without a member data object the page gets the step data object itself.
    data->SetMemberDataObject(GetParam().none ? nullptr : keep(WizcamAutoGeomDataFactory::Create()));
    EXPECT_THROW(open(data), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "No WIZCAM_generate_step given.");
    // The type is checked before the texts are asked for.
    EXPECT_EQ(standin::count("WIZCAM_generate_step::AskListItems"), 0u);
}

// With true the page receives the step data object itself, with false an automatic geometry data
// object; neither is a generate step.
INSTANTIATE_TEST_SUITE_P(Objects, WizcamGenerateRefusalTest,
                         ::testing::Values(GenerateRefusalCase{true}, GenerateRefusalCase{false}));

} // namespace Velkor::CamUI
