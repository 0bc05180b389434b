/*
 * Shows the TIF picture named by a key in a dialog item. InitCreate settles the folder and size
 * before the key; SetImage then redraws items already on screen, while dialog_post_constructor
 * draws one made later. Both go through UpdateImage, which tries the key, then a fallback picture,
 * and otherwise leaves the item empty.
 */
#include "framework/CamUI_PictureCi.hxx"

#include <cstdio>
#include <cstring>

#include "forma/DialogItem.hxx"
#include "frameset/Dialog.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Preferences.hxx"
#include "picto/Image.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* PictureTypeGuid = "{FE69CCEB-F35C-4360-84B0-8598AC34A439}";
constexpr const char* FallbackKey = "cd_no_picture";
constexpr const char* ImagesFolder = "images";
constexpr int ShownItemsMax = 2;

// Keys come from item lists and builders; only a plain name may reach the file system.
bool IsPlainName(const char* key)
{
    // The key must not be null; BuildFileName tests that first. Two dots are refused anywhere, so
    // "a..b" fails as well as "../a".
    return std::strchr(key, '/') == nullptr && std::strchr(key, '\\') == nullptr && std::strstr(key, "..") == nullptr &&
           std::strcmp(key, ".") != 0;
}

// Empty when the auxiliary directory is unset or empty, or the folder does not fit.
void PicturesFolder(char (&folder)[PictureCi::PathSize])
{
    folder[0] = '\0';
    const char* auxiliary = ENV_translate_variable("VQII_CAM_AUXILIARY_DIR");
    // The length is tested before the copy, and `>=` keeps room for the terminator.
    if (!auxiliary || !*auxiliary || std::strlen(auxiliary) >= sizeof folder)
        return;
    std::strcpy(folder, auxiliary);
    const int size = static_cast<int>(sizeof folder);
    // With "/" as delimiter, "/aux" grows to "/aux/", "/aux/images" and "/aux/images/". A step
    // that doesn't fit drops the whole path, so no partial folder is used.
    bool fits = CFI_append_delimiter(folder, size) && std::strlen(folder) + std::strlen(ImagesFolder) < sizeof folder;
    if (fits) {
        std::strcat(folder, ImagesFolder);
        fits = CFI_append_delimiter(folder, size);
    }
    if (!fits)
        folder[0] = '\0';
}

} // namespace

void PictureCi::InitCreate(const char* key)
{
    char folder[PathSize];
    PicturesFolder(folder);
    // Without a folder the path is null, BuildFileName refuses every key and the item stays empty.
    set_m_imagePath(folder[0] ? folder : nullptr);
    set_m_width(250);
    set_m_height(200);
    SetImage(key);
    post_init();
}

void PictureCi::SetImage(const char* key)
{
    set_m_image(key);
    DLG_cb_data_s* shown[ShownItemsMax] = {};
    // With no item on screen yet the count is 0, and the stored key is drawn on construction.
    const int count = UIFW_ask_shown_items(this, shown, ShownItemsMax);
    // The stored copy: `key` may have been the string just replaced.
    for (int i = 0; i < count; ++i)
        UpdateImage(shown[i], m_image);
}

bool PictureCi::BuildFileName(const char* key, char* fileName) const
{
    if (!m_imagePath || !key || !*key || !IsPlainName(key))
        return false;
    // snprintf returns the length the full name needs, so a result of PathSize or more means it
    // was cut off. The folder already ends in a delimiter.
    const int length = std::snprintf(fileName, PathSize, "%s%s.tif", m_imagePath, key);
    return length > 0 && static_cast<std::size_t>(length) < PathSize;
}

void PictureCi::UpdateImage(DLG_cb_data_s* shown, const char* key)
{
    // Local copies, because the reader is given their addresses; the configured size stays as it
    // was.
    int width = m_width;
    int height = m_height;
    char fileName[PathSize];
    void* buffer = nullptr;
    if (BuildFileName(key, fileName))
        buffer = TIF_vq_read_image_buffer(fileName, &width, &height);
    if (!buffer) {
        const char* missing = key ? key : "";
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "%s", missing);
        if (ENV_translate_variable("PRINT_DIALOG_BITMAP_NAMES"))
            ERROR_lprintf("Manufacturing cutting/non cutting dialog: TIF image missing <%s>\n", missing);
        // The fallback comes from the same folder and also serves a null, empty or refused key.
        if (BuildFileName(FallbackKey, fileName))
            buffer = TIF_vq_read_image_buffer(fileName, &width, &height);
    }
    if (!buffer) {
        const MT_item_value none{0, 0, nullptr};
        mtSetItemValue(shown, 0, &none);
        return;
    }
    const MT_item_value empty{0, 0, nullptr};
    mtSetItemValue(shown, 0, &empty);
    const MT_item_value image{width, height, buffer};
    mtSetItemValue(shown, 0, &image);
    // The buffer, fallback or not, is this method's to free, once the item has been given it.
    SM_free(buffer);
}

// Must agree with ask_dialog_items, which fills one item under the same preference.
int PictureCi::ask_num_dialog_items() { return CP_ask_dialog_show_pics() ? 1 : 0; }

void PictureCi::ask_dialog_items(MT_item_s* items)
{
    if (!items || !CP_ask_dialog_show_pics())
        return;
    MT_initialize_item(items);
    items->type = MT_ask_component_type(PictureTypeGuid);
    mtVaAddExtendedAttributes(-2, 1, items, 18, m_width, 20, m_height, 19, 0, 0);
}

void PictureCi::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (shown)
        UpdateImage(shown, m_image);
}

} // namespace Velkor::CamUI
