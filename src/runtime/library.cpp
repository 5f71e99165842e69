#include "library.hpp"

namespace rt {

struct Library::Impl {};

Library::Library(Decoders& decoders, std::filesystem::path assetDir, double density)
    : impl_(std::make_shared<Impl>())
    , decoders_(decoders)
    , assetDir_(std::move(assetDir))
    , density_(density) {}
bool Library::load() {
    return false;
}
bool Library::hasSymbol(const std::string&) const {
    return false;
}
std::shared_ptr<MovieClip> Library::createClip(const std::string&) const {
    return nullptr;
}
DisplayObjectPtr Library::create(const std::string&) const {
    return nullptr;
}
std::shared_ptr<BitmapData> Library::bitmap(const std::string&) const {
    return nullptr;
}
std::shared_ptr<Sound> Library::sound(const std::string&) const {
    return nullptr;
}
std::shared_ptr<const ClipSymbol> Library::clipSymbol(const std::string&) const {
    return nullptr;
}
void Library::bindClass(const std::string& name, ClipFactory f) {
    factories_[name] = std::move(f);
}
bool Library::hasClass(const std::string& name) const {
    return factories_.count(name) != 0;
}
void Library::setDensity(double d) {
    density_ = d;
}
void Library::dropPixels(const std::string&) {}

} // namespace rt
