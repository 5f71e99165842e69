#include "system/DataIkouPop.hpp"

namespace tovemarsh {

namespace {

std::shared_ptr<DataIkouPop>& instance() {
    static std::shared_ptr<DataIkouPop> pop;
    return pop;
}

} // namespace

DataIkouPop::DataIkouPop()
    : BaseMovieClipClass("DataIkouPop") {}
DataIkouPop::~DataIkouPop() = default;

void DataIkouPop::show() {}
void DataIkouPop::close() {}
bool DataIkouPop::isShown() {
    return false;
}
void DataIkouPop::dispose() {
    instance().reset();
}

} // namespace tovemarsh
