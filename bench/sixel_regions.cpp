// The sixel images of a terminal's byte stream, for the terminal benchmark
// (bench/terminal_bench/sixel.py), read by the tests' own decoder: for each
// image, its bytes and the screen region it paints, as that region of the
// terminal's pixels stands once it is painted (every image before it
// painted too), in a PPM picture for img2sixel to encode.
//   tolvanex-bench-sixel-regions CELL_WIDTH CELL_HEIGHT DIR < STREAM
// prints one line an image: BYTES DIR/image-N.ppm
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "support/sixel_decoder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CELL_WIDTH CELL_HEIGHT DIR < STREAM\n", argv[0]);
        return 2;
    }
    int cell_width = std::stoi(argv[1]), cell_height = std::stoi(argv[2]);
    std::string stream((std::istreambuf_iterator<char>(std::cin)),
                       std::istreambuf_iterator<char>());
    std::vector<tvx::testing::SixelPicture> pictures = tvx::testing::sixel_pictures(stream);
    // the terminal's pixels as registers (-1 where no image painted), and
    // the registers' colours as set last
    int width = 0, height = 0;
    for (const tvx::testing::SixelPicture& picture : pictures) {
        width = std::max(width, picture.col * cell_width + picture.width);
        height = std::max(height, picture.row * cell_height + picture.height);
    }
    std::vector<int> screen(static_cast<std::size_t>(width) * height, -1);
    std::array<std::array<int, 3>, 256> palette{};
    for (std::size_t n = 0; n < pictures.size(); ++n) {
        const tvx::testing::SixelPicture& picture = pictures[n];
        for (int r = 0; r < 256; ++r)
            if (picture.defined[r]) palette[r] = picture.rgb[r];
        int left = picture.col * cell_width, top = picture.row * cell_height;
        std::string path = std::string(argv[3]) + "/image-" + std::to_string(n) + ".ppm";
        std::ofstream ppm(path, std::ios::binary);
        ppm << "P6\n" << picture.width << " " << picture.height << "\n255\n";
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                int& pixel = screen[static_cast<std::size_t>(top + y) * width + left + x];
                if (picture.at(x, y) >= 0) pixel = picture.at(x, y);
                for (int k = 0; k < 3; ++k) {
                    int percent = pixel < 0 ? 0 : palette[pixel][k];
                    ppm.put(static_cast<char>(std::lround(percent * 255.0 / 100)));
                }
            }
        }
        std::printf("%zu %s\n", picture.bytes, path.c_str());
    }
    return 0;
}
