// Dialogs that can draw a temporary preview of their result.
#pragma once

#include "CamUI_IPreview_SchemaRegistrant.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT IPreview {
public:
    virtual void DisplayPreview();
    virtual void StaticPreview();
    virtual void DeletePreview();
    virtual ~IPreview();
};

} // namespace Velkor::CamUI
