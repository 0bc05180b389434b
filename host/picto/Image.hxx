// Host image buffers.
#pragma once

#include <string>

// Reads a picture file into a buffer the caller frees with SM_free; null when
// there is no readable picture. Width and height come back from the file's
// header when it carries them, else stay as passed in.
void* TIF_vq_read_image_buffer(const char* fileName, int* width, int* height);

namespace picto {

#ifdef TESSARO_STANDIN
// A folder whose pictures the host holds itself: the reader answers a picture
// for every KEY.tif directly in it, as the real host's images folder has one
// for every key; "" none (only files on disk are read).
void set_held_images_folder(const std::string& folder);
// The key (file name without ".tif") of the picture the reader last answered
// in `buffer`, or null: what a dialog item given the buffer shows. The text
// lives as long as the program.
const char* image_key(const void* buffer);
#endif

} // namespace picto
