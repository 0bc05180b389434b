/*
 * Shows picture components in test dialogs and checks which image files are read, in what order,
 * and what the dialog item ends up with. The component takes its folder from
 * VQII_CAM_AUXILIARY_DIR when it is created and reads nothing until a dialog shows it; then it
 * tries the key's file and, failing that, cd_no_picture. Tests therefore set the variable before
 * calling picture(), open a frameset::Dialog in an inner block and delete the component after that
 * block has closed the dialog.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "OwnFolder.hxx"

#include "forma/DialogItem.hxx"
#include "frameset/Dialog.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "kernos/Error.hxx"
#include "machina/Preferences.hxx"
#include "picto/Image.hxx"

namespace Velkor::CamUI {

namespace fs = std::filesystem;

class PictureTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        auxFolder.emplace();
        aux = auxFolder->Path();
        fs::create_directories(aux / "images");
        kernos::set_env("VQII_CAM_AUXILIARY_DIR", aux.string());
    }
    void TearDown() override
    {
        auxFolder.reset();
        HostTest::TearDown();
    }

    // A little-endian TIFF header with an optional size directory.
    void write_tiff(const std::string& key, int width = 0, int height = 0)
    {
        // The 8 at offset 4 points to the directory, which follows the 8-byte header directly. A
        // file with a size is 8 + 2 + 2 * 12 + 4 = 38 bytes long, one without a size 14.
        std::vector<unsigned char> bytes = {'I', 'I', 42, 0, 8, 0, 0, 0};
        // Low byte first, as the II mark demands: 320 is written as 0x40, 0x01.
        auto put16 = [&](unsigned v) {
            bytes.push_back(static_cast<unsigned char>(v & 0xFF));
            bytes.push_back(static_cast<unsigned char>(v >> 8));
        };
        auto entry = [&](unsigned tag, unsigned value) {
            // One 12-byte entry: the tag, type 3 for a 16-bit value, a 32-bit count of 1 and the
            // value padded to four bytes.
            put16(tag), put16(3), put16(1), put16(0), put16(value), put16(0);
        };
        // The width alone decides; a height given without a width is dropped.
        put16(width ? 2 : 0);
        if (width) {
            entry(256, static_cast<unsigned>(width));
            entry(257, static_cast<unsigned>(height));
        }
        put16(0), put16(0);
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return. A missing folder makes the write fail silently, so a key such as "sub/cut" needs
        // its folder first.
        std::ofstream(aux / "images" / (key + ".tif"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string file(const std::string& key) const { return "\"" + (aux / "images" / (key + ".tif")).string() + "\""; }

    // Names come in call order and include files that could not be read, so the list shows
    // attempts and not successes.
    static std::vector<std::string> reads()
    {
        std::vector<std::string> names;
        for (const auto& entry : standin::calls("TIF_vq_read_image_buffer"))
            names.push_back(entry.args);
        return names;
    }

    // Taking the key by value gives the factory a writable buffer. That buffer is gone once the
    // call returns, so the component has to keep its own copy. The caller deletes the component.
    static PictureCi* picture(std::string key) { return PictureCiFactory::Create(key.data()); }

    std::optional<OwnFolder> auxFolder;
    fs::path aux;
};

TEST_F(PictureTest, InitCreateSetsTheSizeFolderAndKey)
{
    PictureCi* pic = picture("cut_levels");
    EXPECT_EQ(pic->GetWidth(), 250);
    EXPECT_EQ(pic->GetHeight(), 200);
    EXPECT_EQ(std::string(pic->GetImagePath()), (aux / "images").string() + "/");
    EXPECT_STREQ(pic->GetImage(), "cut_levels");
    EXPECT_EQ(standin::count("UICOMP::post_init"), 1u);
    EXPECT_TRUE(reads().empty()) << "nothing shows it yet";
    OM_delete_object(pic);
}

TEST_F(PictureTest, ItemIsAPictureOfTheComponentsSize)
{
    PictureCi* pic = picture("cut_levels");
    pic->SetWidth(300);
    ASSERT_EQ(pic->ask_num_dialog_items(), 1);
    MT_item_s item;
    pic->ask_dialog_items(&item);
    EXPECT_EQ(item.type, MT_ask_component_type("{FE69CCEB-F35C-4360-84B0-8598AC34A439}"));
    EXPECT_EQ(item.component, nullptr);
    ASSERT_EQ(item.extendedCount, 3);
    // Pairs of a number and its value: 18 carries the width set above, 20 the unchanged default
    // height of 200.
    const long expected[3][2] = {{18, 300}, {20, 200}, {19, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(item.extended[i][0], expected[i][0]);
        EXPECT_EQ(item.extended[i][1], expected[i][1]);
    }
    OM_delete_object(pic);
}

TEST_F(PictureTest, WithPicturesSwitchedOffItTakesNoItem)
{
    machina::set_dialog_show_pics(false);
    PictureCi* pic = picture("cut_levels");
    EXPECT_EQ(pic->ask_num_dialog_items(), 0);
    {
        frameset::Dialog dialog(pic);
        EXPECT_TRUE(dialog.tree().empty());
    }
    EXPECT_TRUE(reads().empty());
    OM_delete_object(pic);
}

TEST_F(PictureTest, ShownPictureTakesItsSizeFromTheFileAndFreesTheBuffer)
{
    struct Case {
        int fileWidth, fileHeight;
        int shownWidth, shownHeight;
    };
    // A file without a size keeps what was passed to the reader.
    const Case cases[] = {{320, 240, 320, 240}, {0, 0, 250, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileWidth);
        standin::reset();
        // Has to follow the reset and precede picture(), since the component takes its folder on
        // creation.
        kernos::set_env("VQII_CAM_AUXILIARY_DIR", aux.string());
        write_tiff("cut_levels", c.fileWidth, c.fileHeight);
        PictureCi* pic = picture("cut_levels");
        // Counted with the component already made, so only memory left over from showing it, such
        // as the image buffer, would change the number.
        const std::size_t allocations = kernos::live_allocations();
        {
            frameset::Dialog dialog(pic);
            ASSERT_EQ(dialog.tree().size(), 1u);
            const MT_item_s* item = dialog.tree()[0].item;
            EXPECT_EQ(item->value.width, c.shownWidth);
            EXPECT_EQ(item->value.height, c.shownHeight);
            EXPECT_TRUE(item->hasImage);
        }
        EXPECT_EQ(reads(), std::vector<std::string>{file("cut_levels")});
        auto values = standin::calls("mtSetItemValue");
        ASSERT_EQ(values.size(), 2u);
        EXPECT_EQ(values[0].args, "0, 0, 0, \"no buffer\"") << "cleared first";
        EXPECT_EQ(values[1].args,
                  "0, " + std::to_string(c.shownWidth) + ", " + std::to_string(c.shownHeight) + ", \"buffer\"");
        EXPECT_EQ(kernos::live_allocations(), allocations);
        EXPECT_EQ(pic->GetWidth(), 250) << "the component's own size stays";
        OM_delete_object(pic);
    }
}

TEST_F(PictureTest, MissingImageFallsBackAndIsReportedOnlyWhenAsked)
{
    struct Case {
        bool printNames;
        int checkingLevel;
    };
    // The two reports are independent: the variable brings the printed line, a checking level
    // above 0 brings the note. {true, 2} expects both, {false, 0} neither.
    const Case cases[] = {{false, 0}, {true, 0}, {false, 1}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.printNames) + "/" + std::to_string(c.checkingLevel));
        standin::reset();
        kernos::set_env("VQII_CAM_AUXILIARY_DIR", aux.string());
        if (c.printNames)
            kernos::set_env("PRINT_DIALOG_BITMAP_NAMES", "1");
        MACH__checking_level = c.checkingLevel;
        write_tiff("cd_no_picture", 120, 90);
        PictureCi* pic = picture("floor_wall");
        {
            frameset::Dialog dialog(pic);
            EXPECT_EQ(dialog.tree()[0].item->value.width, 120);
            EXPECT_TRUE(dialog.tree()[0].item->hasImage);
        }
        EXPECT_EQ(reads(), (std::vector<std::string>{file("floor_wall"), file("cd_no_picture")}));
        auto printed = standin::calls("ERROR_lprintf");
        ASSERT_EQ(printed.size(), c.printNames ? 1u : 0u);
        if (c.printNames) {
            EXPECT_EQ(printed[0].result, "Manufacturing cutting/non cutting dialog: TIF image missing <floor_wall>\n");
        }
        auto notes = standin::calls("ERROR_note");
        ASSERT_EQ(notes.size(), c.checkingLevel > 0 ? 1u : 0u);
        if (c.checkingLevel > 0) {
            EXPECT_EQ(notes[0].result, "floor_wall");
        }
        OM_delete_object(pic);
    }
}

TEST_F(PictureTest, EmptyKeyReadsOnlyTheFallback)
{
    write_tiff("cd_no_picture", 120, 90);
    PictureCi* pic = picture("");
    {
        frameset::Dialog dialog(pic);
    }
    EXPECT_EQ(reads(), std::vector<std::string>{file("cd_no_picture")});
    OM_delete_object(pic);
}

TEST_F(PictureTest, WithoutAnyImageTheItemIsEmpty)
{
    PictureCi* pic = picture("floor_wall");
    {
        frameset::Dialog dialog(pic);
        const MT_item_s* item = dialog.tree()[0].item;
        EXPECT_EQ(item->value.width, 0);
        EXPECT_EQ(item->value.height, 0);
        EXPECT_FALSE(item->hasImage);
    }
    auto values = standin::calls("mtSetItemValue");
    // Only the clearing call is made; a second one would come with an image buffer, as it does for
    // a picture that was found.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].args, "0, 0, 0, \"no buffer\"");
    OM_delete_object(pic);
}

TEST_F(PictureTest, KeysThatAreNotPlainNamesAreNeverRead)
{
    write_tiff("cd_no_picture", 120, 90);
    // The files for ../secret and sub/cut are really there, so the fallback shown for these keys
    // comes from the form of the key and not from a missing file.
    fs::create_directories(aux / "images" / "sub");
    write_tiff("sub/cut");
    std::ofstream(aux / "secret.tif") << "II*";
    // cut..levels has no separator, yet two dots in a row are enough to rule it out.
    for (const char* key : {"../secret", "sub/cut", "sub\\cut", ".", "..", "cut..levels", "/etc/passwd"}) {
        SCOPED_TRACE(key);
        standin::reset();
        kernos::set_env("VQII_CAM_AUXILIARY_DIR", aux.string());
        PictureCi* pic = picture(key);
        {
            frameset::Dialog dialog(pic);
            EXPECT_EQ(dialog.tree()[0].item->value.width, 120) << "shows the fallback";
        }
        EXPECT_EQ(reads(), std::vector<std::string>{file("cd_no_picture")});
        OM_delete_object(pic);
    }
}

TEST_F(PictureTest, FileNamesThatDoNotFitAreNeverRead)
{
    // The folder leaves room for the fallback's name but not for a long key.
    const std::string longDir = "/nonexistent/" + std::string(PictureCi::PathSize - 45, 'd');
    kernos::set_env("VQII_CAM_AUXILIARY_DIR", longDir);
    const std::string folder = longDir + "/images/";
    // The folder has 13 + (PathSize - 45) + 8 = PathSize - 24 characters. The fallback's 17 bring
    // it to PathSize - 7, which fits.
    ASSERT_LT(folder.size() + std::string("cd_no_picture.tif").size(), PictureCi::PathSize);
    const std::string longKey(40, 'k');
    // 40 characters for the key and 4 for .tif give PathSize + 20, so the key's file must be
    // skipped without an attempt.
    ASSERT_GE(folder.size() + longKey.size() + 4, PictureCi::PathSize);

    PictureCi* pic = picture(longKey);
    {
        frameset::Dialog dialog(pic);
    }
    EXPECT_EQ(reads(), std::vector<std::string>{"\"" + folder + "cd_no_picture.tif\""});
    OM_delete_object(pic);
}

TEST_F(PictureTest, WithoutAPicturesFolderNothingIsRead)
{
    struct Case {
        const char* name;
        const char* value; // null: unset
    };
    // Fills PathSize on its own, before /images/ is added. It is a named string because cases
    // keeps only a pointer to its characters.
    const std::string tooLong(PictureCi::PathSize, 'd');
    const Case cases[] = {{"unset", nullptr}, {"empty", ""}, {"too long", tooLong.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        if (c.value)
            kernos::set_env("VQII_CAM_AUXILIARY_DIR", c.value);
        else
            kernos::unset_env("VQII_CAM_AUXILIARY_DIR");
        PictureCi* pic = picture("cut_levels");
        EXPECT_EQ(pic->GetImagePath(), nullptr);
        {
            frameset::Dialog dialog(pic);
            EXPECT_FALSE(dialog.tree()[0].item->hasImage);
        }
        EXPECT_TRUE(reads().empty());
        OM_delete_object(pic);
    }
}

TEST_F(PictureTest, SetImageUpdatesTheItemsThatShowThePicture)
{
    write_tiff("cut_levels", 320, 240);
    write_tiff("floor_wall", 100, 50);
    PictureCi* pic = picture("cut_levels");
    pic->SetImage("floor_wall");
    EXPECT_STREQ(pic->GetImage(), "floor_wall");
    EXPECT_TRUE(reads().empty()) << "not shown: nothing to update";
    {
        frameset::Dialog dialog(pic);
        standin::reset();
        // While a dialog shows the picture, SetImage reads the new file at once and updates the
        // item of the open dialog.
        pic->SetImage("cut_levels");
        EXPECT_EQ(dialog.tree()[0].item->value.width, 320);
        EXPECT_EQ(reads(), std::vector<std::string>{file("cut_levels")});

        // The key may be the very string it replaces.
        standin::reset();
        pic->SetImage(pic->GetImage());
        EXPECT_STREQ(pic->GetImage(), "cut_levels");
        // Setting the same key still reads the file again; it is not skipped as unchanged.
        EXPECT_EQ(reads(), std::vector<std::string>{file("cut_levels")});
    }
    OM_delete_object(pic);
}


TEST_F(PictureTest, TheTreeShowsTheKeyOfThePictureTheHostAnswered)
{
    struct Case {
        const char* name;
        bool held;            // the host holds a picture for every key of the folder
        const char* onDisk;   // a file written, or null
        const char* key;
        const char* shown;    // the picture the tree shows, then after SetImage("floor_wall")
        const char* changed;
    };
    // With a held folder each key that is looked up has a picture, but sub/cut is not looked up
    // and shows cd_no_picture instead. On disk only cut_levels exists, not even the fallback, so
    // the change to floor_wall leaves the tree with no picture.
    const Case cases[] = {
        {"held folder", true, nullptr, "cut_levels", "cut_levels", "floor_wall"},
        {"a file on disk", false, "cut_levels", "cut_levels", "cut_levels", ""},
        {"the fallback of a key not read", true, nullptr, "sub/cut", "cd_no_picture", "floor_wall"},
        {"no picture", false, nullptr, "cut_levels", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        kernos::set_env("VQII_CAM_AUXILIARY_DIR", aux.string());
        // Empties the folder, so a file written for an earlier case cannot answer for a later one.
        fs::remove_all(aux / "images");
        fs::create_directories(aux / "images");
        if (c.held)
            picto::set_held_images_folder((aux / "images").string());
        if (c.onDisk)
            write_tiff(c.onDisk);
        PictureCi* pic = picture(c.key);
        {
            frameset::Dialog dialog(pic);
            ASSERT_EQ(dialog.tree().size(), 1u);
            EXPECT_EQ(frameset::shown(dialog.tree()[0]).picture, c.shown);
            const std::string json = frameset::json(dialog.snapshot());
            // Both sides are truth values: a shown picture must appear in the JSON under its key,
            // and without one an entry with an empty name must not appear.
            EXPECT_EQ(json.find("\"picture\": \"" + std::string(c.shown) + "\"") != std::string::npos, *c.shown != 0)
                << json;
            pic->SetImage("floor_wall");
            EXPECT_EQ(frameset::shown(dialog.tree()[0]).picture, c.changed);
        }
        OM_delete_object(pic);
    }
}

} // namespace Velkor::CamUI
