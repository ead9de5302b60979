// Checks a screenshot the binary wrote: it must be a PNG of the given size that is not one
// flat colour, and any pixel named on the command line must have the given colour (within
// a small tolerance for anti-aliasing).
//
//   e2e_png_check FILE WIDTH HEIGHT [X Y RRGGBB]...
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 4 || (argc - 4) % 3 != 0) {
    std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT [X Y RRGGBB]...\n", argv[0]);
    return 2;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, argv[1])) {
    std::fprintf(stderr, "%s: not a readable PNG: %s\n", argv[1], image.message);
    return 1;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    std::fprintf(stderr, "%s: cannot decode: %s\n", argv[1], image.message);
    return 1;
  }
  const unsigned w = image.width, h = image.height;
  if (w != std::strtoul(argv[2], nullptr, 10) || h != std::strtoul(argv[3], nullptr, 10)) {
    std::fprintf(stderr, "%s: %ux%u, expected %sx%s\n", argv[1], w, h, argv[2], argv[3]);
    return 1;
  }
  bool flat = true;
  for (size_t i = 3; i < rgb.size() && flat; ++i) flat = rgb[i] == rgb[i % 3];
  if (flat) {
    std::fprintf(stderr, "%s: one flat colour #%02x%02x%02x\n", argv[1], rgb[0], rgb[1], rgb[2]);
    return 1;
  }
  int status = 0;
  for (int a = 4; a + 2 < argc; a += 3) {
    const unsigned x = std::strtoul(argv[a], nullptr, 10),
                   y = std::strtoul(argv[a + 1], nullptr, 10);
    const unsigned long want = std::strtoul(argv[a + 2], nullptr, 16);
    if (x >= w || y >= h) {
      std::fprintf(stderr, "%s: pixel %u,%u is outside the picture\n", argv[1], x, y);
      return 1;
    }
    const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
    const int wr = (want >> 16) & 0xff, wg = (want >> 8) & 0xff, wb = want & 0xff;
    if (std::abs(p[0] - wr) > 8 || std::abs(p[1] - wg) > 8 || std::abs(p[2] - wb) > 8) {
      std::fprintf(stderr, "%s: pixel %u,%u is #%02x%02x%02x, expected #%s\n", argv[1], x, y, p[0],
                   p[1], p[2], argv[a + 2]);
      status = 1;
    }
  }
  if (status == 0) std::printf("%s: %ux%u, as expected\n", argv[1], w, h);
  return status;
}
