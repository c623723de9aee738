/*
 * Compresses an RGB image to an in-memory JPEG with libjpeg, configured from JpegSettings. The
 * order of setup matters. Defaults come first, then the colour space, sampling and quality
 * overrides, and then the quantization tables are floored by minimumStep. Any APP1 marker must be
 * written after jpeg_start_compress and before the first scanline.
 */
#include "JpegEncoder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace photographs {

std::vector<std::uint8_t> EncodeJpeg(const raytracer::RgbImage& image, const JpegSettings& settings)
{
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    // libjpeg's own handler reports the fault and ends the generator.
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows this buffer itself. It is copied into the returned vector and
    // then released with free.
    jpeg_mem_dest(&compress, &buffer, &size);

    compress.image_width = static_cast<JDIMENSION>(image.width);
    compress.image_height = static_cast<JDIMENSION>(image.height);
    compress.input_components = 3;
    compress.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compress);
    jpeg_set_colorspace(&compress, JCS_YCbCr);
    compress.write_JFIF_header = FALSE;
    compress.write_Adobe_marker = FALSE;
    compress.optimize_coding = FALSE;  // keep the standard Huffman tables
    compress.restart_interval = 0;
    compress.restart_in_rows = 0;
    compress.dct_method = JDCT_ISLOW;  // exact integer DCT, same bytes everywhere
    compress.comp_info[0].h_samp_factor = settings.lumaHorizontalSampling;
    compress.comp_info[0].v_samp_factor = settings.lumaVerticalSampling;
    for (int c = 1; c < 3; ++c) {
        compress.comp_info[c].h_samp_factor = 1;
        compress.comp_info[c].v_samp_factor = 1;
    }
    // This must come after jpeg_set_defaults, which installs its own tables. Passing TRUE limits
    // the steps to the 1..255 range that baseline JPEG allows.
    jpeg_set_quality(&compress, settings.quality, TRUE);
    // Table 0 is luminance and table 1 is chrominance. With minimumStep 5, a step of 2 becomes 5
    // and a step of 10 stays 10.
    for (int t = 0; t < 2; ++t) {
        JQUANT_TBL* table = compress.quant_tbl_ptrs[t];
        for (UINT16& step : table->quantval)
            step = static_cast<UINT16>(std::max<int>(step, settings.minimumStep));
    }

    jpeg_start_compress(&compress, TRUE);
    if (!settings.app1.empty())
        jpeg_write_marker(&compress, JPEG_APP0 + 1, settings.app1.data(),
                          static_cast<unsigned int>(settings.app1.size()));
    while (compress.next_scanline < compress.image_height) {
        // The const_cast only fits libjpeg's JSAMPROW parameter type. Rows go in top to bottom,
        // one per call, until next_scanline reaches the height.
        JSAMPROW row = const_cast<JSAMPROW>(image.Row(static_cast<int>(compress.next_scanline)));
        jpeg_write_scanlines(&compress, &row, 1);
    }
    jpeg_finish_compress(&compress);
    jpeg_destroy_compress(&compress);

    std::vector<std::uint8_t> file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

}  // namespace photographs
