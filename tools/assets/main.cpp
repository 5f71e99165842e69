// tovemarsh-assetc: the asset build's one tool.
//   tovemarsh-assetc drawing SOURCE.svg --out DIR --fragment FILE [--lossless] [--density N] [--threads N]
//     (--lossless and --density set the defaults that a drawing's data-* attributes override)
//   tovemarsh-assetc clips SOURCE.toml --fragment FILE [--motions FILE]
//   tovemarsh-assetc link --out DIR [--sound FILE]... FRAGMENT...
// A bad source prints "file:line:column: error: reason" and exits with 1.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "clips.hpp"
#include "diag.hpp"
#include "drawing.hpp"
#include "link.hpp"
#include "webp.hpp"

namespace {

using namespace assetc;
using nlohmann::json;

struct Args {
    std::string command;
    std::vector<std::string> positional;
    std::string out, fragment, motions;
    std::vector<std::string> sounds;
    PieceFormat format;
    unsigned threads = 4;
};

Args parse(int argc, char** argv) {
    Args a;
    if (argc < 2) throw std::invalid_argument("no command (drawing, clips or link)");
    a.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--out")
            a.out = value();
        else if (arg == "--fragment")
            a.fragment = value();
        else if (arg == "--motions")
            a.motions = value();
        else if (arg == "--sound")
            a.sounds.push_back(value());
        else if (arg == "--lossless")
            a.format.lossless = true;
        else if (arg == "--density")
            a.format.density = std::stod(value());
        else if (arg == "--threads")
            a.threads = static_cast<unsigned>(std::stoul(value()));
        else if (arg.starts_with("--"))
            throw std::invalid_argument("unknown option " + arg);
        else
            a.positional.push_back(arg);
    }
    return a;
}

void drawing(const Args& a) {
    if (a.positional.size() != 1 || a.out.empty() || a.fragment.empty())
        throw std::invalid_argument("drawing needs one SOURCE.svg, --out and --fragment");
    const std::filesystem::path source = a.positional[0];
    auto pieces = rasteriseDrawing(source, {a.format, a.threads});
    json bitmaps = json::object();
    for (const auto& p : pieces) {
        std::string file = "bitmaps/" + p.name + ".webp";
        auto bytes = encodeWebp(p.rgba, p.pixelWidth, p.pixelHeight,
                                {p.format.lossless, p.format.quality, p.format.alphaQuality});
        if (bytes.empty())
            throw BuildError({source.string(), p.line}, "piece \"" + p.name + "\" cannot be encoded as WebP");
        writeFileIfChanged(std::filesystem::path(a.out) / file, bytes);
        bitmaps[p.name] = {{"file", file},
                           {"width", p.pixelWidth / p.format.density},
                           {"height", p.pixelHeight / p.format.density},
                           {"density", p.format.density},
                           {"x", p.x},
                           {"y", p.y},
                           {"line", p.line}};
    }
    writeFileIfChanged(a.fragment, json{{"source", source.string()}, {"bitmaps", bitmaps}}.dump(1) + "\n");
}

void clips(const Args& a) {
    if (a.positional.size() != 1 || a.fragment.empty())
        throw std::invalid_argument("clips needs one SOURCE.toml and --fragment");
    auto fragment = compileClipSource(a.positional[0], a.motions);
    writeFileIfChanged(a.fragment, fragment.dump(1) + "\n");
}

void linkAll(const Args& a) {
    if (a.out.empty()) throw std::invalid_argument("link needs --out");
    LinkInput in;
    in.outDir = a.out;
    in.sounds = a.sounds;
    for (const auto& f : a.positional)
        in.fragments.emplace_back(f);
    link(in);
}

} // namespace

// A failed run must not leave the last good fragment behind as if it were
// current; a run that makes the same fragment leaves it untouched, so that
// the build does not link again for an edit that changed only colours.
void run(const Args& a) {
    try {
        if (a.command == "drawing")
            drawing(a);
        else if (a.command == "clips")
            clips(a);
        else if (a.command == "link")
            linkAll(a);
        else
            throw std::invalid_argument("unknown command " + a.command);
    } catch (...) {
        std::error_code ec;
        if (!a.fragment.empty()) std::filesystem::remove(a.fragment, ec);
        throw;
    }
}

int main(int argc, char** argv) {
    try {
        run(parse(argc, argv));
        return 0;
    } catch (const BuildError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::invalid_argument& e) {
        std::cerr << "tovemarsh-assetc: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "tovemarsh-assetc: " << e.what() << "\n";
        return 1;
    }
}
