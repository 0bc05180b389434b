// A dialog picture: shows the image of a picture key from the "images"
// folder of the CAM auxiliary directory.
#pragma once

#include <cstddef>

#include "CamUI_PictureCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class PictureCi : public Velkor::UICOMP {
    CAMUI_CLASS(PictureCi)
public:
    // Room for a picture's folder and for its whole file name.
    static constexpr std::size_t PathSize = 1024;

    void InitCreate(const char* key);
    void SetImage(const char* key);
    void UpdateImage(DLG_cb_data_s* shown, const char* key);

    int GetWidth() const { return m_width; }
    void SetWidth(int width) { set_m_width(width); }
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { set_m_height(height); }
    const char* GetImage() const { return m_image; }
    const char* GetImagePath() const { return m_imagePath; }
    void SetImagePath(const char* path) { set_m_imagePath(path); }

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

private:
    bool BuildFileName(const char* key, char* fileName) const;
};

} // namespace Velkor::CamUI
