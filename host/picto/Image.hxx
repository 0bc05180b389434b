// Host image buffers.
#pragma once

// Reads a picture file into a buffer the caller frees with SM_free; null when
// there is no readable picture. Width and height come back from the file's
// header when it carries them, else stay as passed in.
void* TIF_vq_read_image_buffer(const char* fileName, int* width, int* height);
