/*
 * Decodes JPEG bytes into an Image and encodes an Image to a JPEG file through libjpeg. Both
 * directions install the same error manager and set a jump point before creating the codec object;
 * any fatal error then lands in that branch, which logs, destroys the object and returns false.
 * Decoding checks the size from the header before pixel memory is allocated, then reads rows
 * straight into the image's buffer.
 */
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"

namespace eng {

namespace {

constexpr const char* kTag = "Image";

// libjpeg reports fatal errors by calling error_exit; jump back instead of exiting.
struct ErrorManager {
    // Must stay the first member: the callbacks receive a pointer to this base and cast it back to
    // the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The text is formatted before the jump, while
// the codec object still holds the error's details.
void onError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings and trace messages are dropped, so damage that libjpeg can work around does not stop a
// decode.
void onMessage(j_common_ptr, int) {}

// A progressive file may hold thousands of tiny scans, each a pass over the whole picture; real
// pictures have about ten, so a file past this cap is refused instead of stalling a frame.
constexpr int kMaxScans = 100;

void onProgress(j_common_ptr info) {
    if (!info->is_decompressor) return;
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    // input_scan_number counts the scans met so far, so scan 100 still passes and scan 101 jumps
    // to the same failure branch as a fatal error.
    if (decompress->input_scan_number > kMaxScans) {
        auto* errors = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
        std::longjmp(errors->jump, 1);
    }
}

void installErrors(jpeg_common_struct* info, ErrorManager& errors) {
    // jpeg_std_error fills in the whole table of handlers, so the two replacements have to come
    // after it.
    info->err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    errors.message[0] = '\0';
}

}  // namespace

bool ImageCodec::decodeJpeg(const uint8_t* data, size_t length, const std::string& name, Image& image) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    installErrors(reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        ENG_LOGE(kTag, "corrupt JPEG, %s (%s)", errors.message, name.c_str());
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    jpeg_progress_mgr progress{};
    progress.progress_monitor = onProgress;
    // Creating the decompressor clears the struct, so the monitor can be attached only after that;
    // it has to be in place before jpeg_start_decompress, which reads through all scans of a
    // progressive file.
    info.progress = &progress;
    jpeg_read_header(&info, TRUE);
    if (!Image::acceptsDeclaredSize(info.image_width, info.image_height, name)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // This libjpeg-turbo format writes four bytes a pixel with alpha 255, matching Image's layout
    // without a conversion pass.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    resize(image, static_cast<int>(info.output_width), static_cast<int>(info.output_height), false);
    uint8_t* out = pixels(image).data();
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out + static_cast<size_t>(info.output_scanline) * info.output_width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool ImageCodec::encodeJpeg(const Image& image, int quality, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        ENG_LOGE(kTag, "cannot write JPEG (%s)", path.c_str());
        return false;
    }
    jpeg_compress_struct info;
    ErrorManager errors;
    installErrors(reinterpret_cast<jpeg_common_struct*>(&info), errors);
    if (setjmp(errors.jump)) {
        ENG_LOGE(kTag, "cannot write JPEG, %s (%s)", errors.message, path.c_str());
        jpeg_destroy_compress(&info);
        std::fclose(file);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.getWidth());
    info.image_height = static_cast<JDIMENSION>(image.getHeight());
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so the input description must be complete before this
    // call, and the quality is set after it so that it is not overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const uint8_t* rows = image.getData();
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(rows + static_cast<size_t>(info.next_scanline) * info.image_width * 4);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only at fclose, so a full disk can first show up here and
    // has to count as a failed save.
    bool closed = std::fclose(file) == 0;
    if (!closed) ENG_LOGE(kTag, "cannot write JPEG (%s)", path.c_str());
    return closed;
}

}  // namespace eng
