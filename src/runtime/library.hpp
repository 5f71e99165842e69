// The symbol library: bitmaps, clips and sounds by name, read on demand from
// the asset folder that the asset build writes, and the classes bound to clip
// symbols. A bound class is built by its factory; its base constructor places
// the clip's first-frame children before the class's own set-up runs.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "movieclip.hpp"
#include "ports.hpp"
#include "sound.hpp"

namespace rt {

class Library {
public:
    using ClipFactory =
        std::function<std::shared_ptr<MovieClip>(const Library&, std::shared_ptr<const ClipSymbol>)>;

    Library(Decoders& decoders, std::filesystem::path assetDir, double density);

    // Reads the index that the asset build wrote; false with a logged reason
    // when it is missing or damaged.
    bool load();

    bool hasSymbol(const std::string& name) const;
    // Clips, by symbol name: the bound class when one is registered, else a
    // plain clip. Null (and logged) for an unknown name.
    std::shared_ptr<MovieClip> createClip(const std::string& name) const;
    // Any placeable symbol: clip, bitmap (as a Bitmap) or shape.
    DisplayObjectPtr create(const std::string& name) const;
    // The one BitmapData of a bitmap symbol (same object at every call).
    std::shared_ptr<BitmapData> bitmap(const std::string& name) const;
    std::shared_ptr<Sound> sound(const std::string& name) const;
    std::shared_ptr<const ClipSymbol> clipSymbol(const std::string& name) const;

    // Binds a class to a symbol name (the symbol's own name or its className).
    void bindClass(const std::string& name, ClipFactory factory);
    template <class T> void bind(const std::string& name) {
        bindClass(name, [](const Library& lib, std::shared_ptr<const ClipSymbol> s) {
            return std::make_shared<T>(lib, std::move(s));
        });
    }
    bool hasClass(const std::string& name) const;

    // The density bitmaps are prepared for (screen pixels per unit).
    double density() const { return density_; }
    void setDensity(double density);
    // Drops the decoded pixels of every bitmap whose name starts with a prefix.
    void dropPixels(const std::string& prefix);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Decoders& decoders_;
    std::filesystem::path assetDir_;
    double density_;
    std::map<std::string, ClipFactory> factories_;
};

} // namespace rt
