// mossbrook-svg: draws an SVG file to PNG with the game's own rasteriser, so that a contact sheet
// or a composed room shows exactly what the atlases will hold.
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace mb;

int main(int argc, char** argv) {
    CLI::App app{"Draws an SVG file to PNG"};
    std::string in, out = "svg.png";
    int width = 0, height = 0;
    app.add_option("svg", in, "The SVG file")->required();
    app.add_option("-o,--out", out, "PNG to write");
    app.add_option("--width", width, "Width in pixels (the SVG's own by default)");
    app.add_option("--height", height, "Height in pixels (kept in proportion by default)");
    CLI11_PARSE(app, argc, argv);

    std::ifstream file(in, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", in.c_str());
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto texture = Texture::FromSvgText(text.str(), width, height);
    if (!texture) {
        std::fprintf(stderr, "%s: not an SVG the game can draw\n", in.c_str());
        return 1;
    }
    std::string error;
    if (!Png::Write(out, texture->width(), texture->height(), texture->Pixels(), error)) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
