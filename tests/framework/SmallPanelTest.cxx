#include <cstdint>
#include <stdexcept>
#include <string>

#include "HostFixture.hxx"
#include "kernos/Registry.hxx"

#include "artisan/Builder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamBaseDialog.hxx"
#include "kernos/Error.hxx"
#include "operations/CamUI_DisplayTool.hxx"

namespace Velkor::CamUI {

namespace {

// CamBaseDialog is never instantiated itself; a dialog class derives from it.
class ApplyDialog : public CamBaseDialog {
public:
    ApplyDialog(int memoryType, void* owner) : CamBaseDialog(memoryType, owner) {}
};

// A builder whose check fails with an exception that is not a host error.
class ThrowingBuilder : public JAX_BUILDER {
public:
    ThrowingBuilder(int memoryType, void* owner) : JAX_BUILDER(memoryType, owner) {}
    void validate() override { throw std::runtime_error("disk full"); }
};

bool is_cam_base_builder(JAX_BASE_BUILDER* b)
{
    return Velkor::OM::registry::is_a(b, "Velkor::CamBuilder::CamBaseBuilder");
}

// The two builder classes each have a setter of their own, so the cast must match the real class.
// Whatever is not a CamBaseBuilder is cast to CamBuilder unchecked; a plain JAX_BUILDER must not
// be passed, and the one table that calls this leaves skip false for it.
void skip_validation(JAX_BASE_BUILDER* b)
{
    if (is_cam_base_builder(b))
        static_cast<CamBuilder::CamBaseBuilder*>(b)->SetSkipValidationOnCommit(true);
    else
        static_cast<CamBuilder::CamBuilder*>(b)->SetSkipValidationOnCommit(true);
}

// Branches as skip_validation does, so that the flag is read through the same class that was used
// to set it.
bool skips_validation(JAX_BASE_BUILDER* b)
{
    return is_cam_base_builder(b) ? static_cast<CamBuilder::CamBaseBuilder*>(b)->GetSkipValidationOnCommit()
                                  : static_cast<CamBuilder::CamBuilder*>(b)->GetSkipValidationOnCommit();
}

// The initialiser does the work: it registers the class under the name the fixture later creates
// it by. The constant itself is not read, hence maybe_unused.
const int applyDialogClass [[maybe_unused]] =
    OM::registry::add_host_class_of<ApplyDialog>("Test::ApplyDialog", "Velkor::CamUI::CamBaseDialog");
const int throwingBuilderClass [[maybe_unused]] =
    OM::registry::add_host_class_of<ThrowingBuilder>("Test::ThrowingBuilder", "Velkor::JAX_BUILDER");

} // namespace

// No TearDown deletes what panel() returns; a test that calls it ends with OM_delete_object.
class SmallPanelTest : public HostTest {
protected:
    // A concrete panel on the CamCiBaseComp base, not initialised.
    CamCiBaseComp* panel() { return create<DisplayTool>("Velkor::CamUI::DisplayTool"); }
};

TEST_F(SmallPanelTest, SetActiveImageLogsForUndoAndReplacesTheString)
{
    CamCiBaseComp* comp = panel();
    EXPECT_EQ(comp->GetActiveImage(), nullptr);

    comp->SetActiveImage("cut_pattern_zig");
    EXPECT_STREQ(comp->GetActiveImage(), "cut_pattern_zig");
    EXPECT_EQ(standin::count("OM__log"), 1u);
    // Counted once the first key is stored, so the replacement below must allocate one string and
    // free one to end at the same number.
    const std::size_t strings = OM::registry::live_strings();

    comp->SetActiveImage("cut_pattern_follow");
    EXPECT_STREQ(comp->GetActiveImage(), "cut_pattern_follow");
    EXPECT_EQ(standin::count("OM__log"), 2u);
    EXPECT_EQ(OM::registry::live_strings(), strings) << "the old key is freed";

    OM_delete_object(comp);
}

TEST_F(SmallPanelTest, SetActiveImageIsNotLoggedWhileTheObjectModelSaysSo)
{
    CamCiBaseComp* comp = panel();
    // Has to come before the setter, which logs, or does not, at the moment it is called.
    comp->SetOmFlags(0x4);
    comp->SetActiveImage("cut_pattern_zig");
    EXPECT_STREQ(comp->GetActiveImage(), "cut_pattern_zig");
    EXPECT_EQ(standin::count("OM__log"), 0u);
    // Checked on the object as well as by the recorded calls, so a log made by another route would
    // show too.
    EXPECT_EQ(OM::registry::undo_logs(comp), 0);
    OM_delete_object(comp);
}

TEST_F(SmallPanelTest, CompBuilderIsAReferenceThePanelDoesNotDelete)
{
    CamCiBaseComp* comp = panel();
    auto* builder = host_create<JAX_BUILDER>("Velkor::JAX_BUILDER");
    comp->SetCompBuilder(builder);
    EXPECT_EQ(comp->GetCompBuilder(), builder);
    EXPECT_EQ(standin::count("OM::SetReferencedObject"), 1u);

    // The panel goes first: the builder must outlive it to show that deleting the panel left it
    // alone, and then the test deletes it itself.
    OM_delete_object(comp);
    EXPECT_TRUE(OM::registry::is_live(builder));
    OM_delete_object(builder);
}

class CamBaseDialogTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        dialog = create<ApplyDialog>("Test::ApplyDialog");
    }
    void TearDown() override
    {
        // The dialog is deleted while the builder it refers to still exists. The builder is null
        // here when a test used none or has already deleted its own.
        OM_delete_object(dialog);
        if (builder)
            OM_delete_object(builder);
        HostTest::TearDown();
    }
    // The fixture remembers one builder. A test that calls this again must first detach and delete
    // the former one, or TearDown no longer knows of it.
    JAX_BASE_BUILDER* use(const char* className)
    {
        builder = host_create<JAX_BASE_BUILDER>(className);
        dialog->SetCompBuilder(builder);
        return builder;
    }

    ApplyDialog* dialog = nullptr;
    JAX_BASE_BUILDER* builder = nullptr;
};

TEST_F(CamBaseDialogTest, ValidatesTheBuilderUnlessItSkipsValidationOnCommit)
{
    struct Case {
        const char* className;
        bool skip;
        bool validated;
    };
    const Case cases[] = {
        {"Velkor::JAX_BUILDER", false, true},
        {"Velkor::CamBuilder::CamBaseBuilder", false, true},
        {"Velkor::CamBuilder::CamBaseBuilder", true, false},
        {"Velkor::CamBuilder::CamBuilder", false, true},
        {"Velkor::CamBuilder::CamBuilder", true, false},
        {"Velkor::CamBuilder::ParamBuilder", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + (c.skip ? " skipping" : ""));
        // Without the reset the second row would count two host applies where one is expected.
        standin::reset();
        JAX_BASE_BUILDER* b = use(c.className);
        if (c.skip)
            skip_validation(b);

        EXPECT_EQ(dialog->on_apply(), 0);
        EXPECT_EQ(b->validations(), c.validated ? 1 : 0);
        EXPECT_EQ(standin::count("UICOMP::on_apply"), 1u);
        if (c.skip) {
            EXPECT_TRUE(skips_validation(b)) << "apply leaves the flag for the commit";
        }
        // Detached before it is deleted, so the dialog keeps no pointer to a dead builder; the
        // member is cleared so that TearDown does not delete it a second time.
        dialog->SetCompBuilder(nullptr);
        OM_delete_object(builder);
        builder = nullptr;
    }
}

TEST_F(CamBaseDialogTest, ValidatesByDefaultAndNotWhenSwitchedOff)
{
    EXPECT_TRUE(dialog->GetValidateBuilderOnApply());
    JAX_BASE_BUILDER* b = use("Velkor::JAX_BUILDER");
    // The scripted error makes a check that ran after all visible: apply would then not simply
    // return 0 without a dialog.
    b->ScriptValidationError(1990004, "Stepover is too large");
    dialog->SetValidateBuilderOnApply(false);

    EXPECT_EQ(dialog->on_apply(), 0);
    EXPECT_EQ(b->validations(), 0);
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
}

TEST_F(CamBaseDialogTest, WithoutABuilderAppliesAsTheHostDoes)
{
    EXPECT_EQ(dialog->on_apply(), 0);
    EXPECT_EQ(standin::count("UICOMP::on_apply"), 1u);
    EXPECT_EQ(standin::count("JAX_BASE_BUILDER::validate"), 0u);
}

// The code comes back as the result of on_apply instead of as an exception, and the host's own
// apply is not reached. Compare 3520001 in the next test, which is thrown to the caller with no
// message shown.
TEST_F(CamBaseDialogTest, InputValidationErrorIsShownAndKeepsTheDialogOpen)
{
    use("Velkor::CamBuilder::CamBuilder")->ScriptValidationError(1990004, "Stepover is too large");

    EXPECT_EQ(dialog->on_apply(), 1990004);
    auto shown = standin::calls("mtErrorDialog");
    ASSERT_EQ(shown.size(), 1u);
    // The recorded arguments form one text, so title, message and both numbers are compared
    // together and in order.
    EXPECT_EQ(shown[0].args, "\"Input Validation\", \"Stepover is too large\", 1, 0");
    EXPECT_EQ(standin::count("UICOMP::on_apply"), 0u);
}

TEST_F(CamBaseDialogTest, OtherErrorsPassOnWithThisUnitsLocation)
{
    struct Case {
        const char* className;
        int code;
    };
    const Case cases[] = {{"Velkor::JAX_BUILDER", 3520001}, {"Test::ThrowingBuilder", Error::UnknownErrorCode}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        standin::reset();
        JAX_BASE_BUILDER* b = use(c.className);
        // ThrowingBuilder overrides validate and needs no script; its runtime_error is expected to
        // arrive as an Error::Exception with the unknown code.
        if (c.code != Error::UnknownErrorCode)
            b->ScriptValidationError(c.code, "Tool is missing");
        try {
            dialog->on_apply();
            // Reached only when apply returns normally. It records the failure without leaving the
            // loop, so the builder is still detached and deleted below.
            ADD_FAILURE() << "no error";
        } catch (const Error::Exception& error) {
            EXPECT_EQ(error.askCode(), c.code);
            // Guards the call to back() on an empty list. A failure leaves the test at once, and
            // TearDown then deletes the builder still held.
            ASSERT_FALSE(error.askLocations().empty());
            EXPECT_NE(error.askLocations().back().find("CamUI_CamBaseDialog.cxx"), std::string::npos);
        }
        EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
        EXPECT_EQ(standin::count("UICOMP::on_apply"), 0u);
        dialog->SetCompBuilder(nullptr);
        OM_delete_object(builder);
        builder = nullptr;
    }
}

class SideBySideTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        left = UICOMP_labelFactory::Create("Left", nullptr);
        right = UICOMP_labelFactory::Create("Right", nullptr);
        below = UICOMP_labelFactory::Create("Below", nullptr);
    }
    void TearDown() override
    {
        for (UICOMP* c : {left, right, below})
            OM_delete_object(c);
        HostTest::TearDown();
    }
    static Attachment side(UICOMP* c, Side s) { return c->ask_dialog_layout().Ask(s); }

    UICOMP* left = nullptr;
    UICOMP* right = nullptr;
    UICOMP* below = nullptr;
};

TEST_F(SideBySideTest, LeftSitsDirectlyLeftOfRightUnderBelow)
{
    SetSideBySideAttachments(left, right, below);

    EXPECT_EQ(side(right, Side::Right).mode, Attachment::Cleared);
    EXPECT_EQ(side(right, Side::Top).mode, Attachment::Attached);
    EXPECT_EQ(side(right, Side::Top).target, below);
    EXPECT_EQ(side(left, Side::Left).mode, Attachment::Cleared);
    EXPECT_EQ(side(left, Side::Right).mode, Attachment::Attached);
    EXPECT_EQ(side(left, Side::Right).target, right);
    EXPECT_EQ(side(left, Side::Top).target, below);
    // The pair is tied from one side only: left refers to right, while right's left side and
    // left's bottom stay as they were.
    EXPECT_EQ(side(left, Side::Bottom).mode, Attachment::Default);
    EXPECT_EQ(side(right, Side::Left).mode, Attachment::Default);
}

TEST_F(SideBySideTest, WithoutBelowTheTopIsCleared)
{
    SetSideBySideAttachments(left, right, nullptr);
    EXPECT_EQ(side(right, Side::Top).mode, Attachment::Cleared);
    EXPECT_EQ(side(left, Side::Top).mode, Attachment::Cleared);
    EXPECT_EQ(side(left, Side::Right).target, right);
}

TEST_F(SideBySideTest, OneMissingComponentChangesNoLayout)
{
    SetSideBySideAttachments(nullptr, right, below);
    SetSideBySideAttachments(left, nullptr, below);
    // The bottom setter is not counted here; the loop over all four sides below covers it by the
    // mode.
    for (const char* call : {"UIFW_dialog_layout::set_left_attachment", "UIFW_dialog_layout::set_right_attachment",
                             "UIFW_dialog_layout::set_top_attachment"})
        EXPECT_EQ(standin::count(call), 0u) << call;
    for (UICOMP* c : {left, right})
        for (Side s : {Side::Left, Side::Right, Side::Top, Side::Bottom})
            EXPECT_EQ(side(c, s).mode, Attachment::Default);
}

TEST_F(SmallPanelTest, ClassesRegisterAsTheirSchemasSay)
{
    struct Case {
        const char* name;
        const char* parent;
        std::uint32_t kind;
        std::uint32_t version;
        bool hostAllocates;
        // Counts what the class itself adds: CamBaseDialog has 1 although its parent CamCiBaseComp
        // has 2.
        std::size_t attributes;
    };
    const Case cases[] = {
        {"Velkor::CamUI::CamCiBaseComp", "Velkor::UICOMP", 0x1201, 0x80000002, false, 2},
        {"Velkor::CamUI::CamBaseDialog", "Velkor::CamUI::CamCiBaseComp", 0x1201, 0x80000001, false, 1},
        {"Velkor::CamUI::PictureCi", "Velkor::UICOMP", 0x1200, 0x80000004, true, 4},
        {"Velkor::CamUI::DisplayTool", "Velkor::CamUI::CamCiBaseComp", 0x1200, 0x80000002, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OM::ClassRecord* record = OM::registry::find(std::string(c.name));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->parentName, c.parent);
        EXPECT_EQ(record->schemaName, c.name);
        EXPECT_EQ(record->kind, c.kind);
        EXPECT_EQ(record->version, c.version);
        // A record without a size function belongs to a class the host does not allocate, as for
        // the two base classes in the table.
        EXPECT_EQ(record->size != nullptr, c.hostAllocates);
        EXPECT_EQ(record->attributes.size(), c.attributes);
    }
    // Needs no null check: the loop above asserted that this name is found, and a failed assert
    // would have ended the test.
    const OM::ClassRecord* dialog = OM::registry::find(std::string("Velkor::CamUI::CamBaseDialog"));
    const OM::ClassAttributeStruct* validate = dialog->attributes.at(0);
    EXPECT_STREQ(validate->attributeName, "m_validateBuilderOnApply");
    // The default is an untyped pointer, so it must be present before it is read as a bool. It
    // agrees with the true a new dialog reports.
    ASSERT_NE(validate->defaultValue, nullptr);
    EXPECT_TRUE(*static_cast<const bool*>(validate->defaultValue));
    const OM::ClassRecord* panel = OM::registry::find(std::string("Velkor::CamUI::CamCiBaseComp"));
    EXPECT_STREQ(panel->attributes.at(0)->referencedClassNames[0], "Velkor::JAX_BASE_BUILDER");
    EXPECT_EQ(panel->attributes.at(1)->attributeFlags, 0x201u);
}

} // namespace Velkor::CamUI
