// Moves values of older saves to the current key names, once per save, in
// numbered batches; "System.MigrationNo" counts the batches applied.
#pragma once

#include <functional>
#include <vector>

#include "quillkit/core/BaseClass.hpp"
#include "system/SaveValue.hpp"

namespace tovemarsh {

class Migration : public quillkit::BaseClass {
public:
    Migration();

    // Runs the pending batches on the bag and returns the same bag.
    SaveBag& migrate(SaveBag& data);

private:
    void doBatch000();

    SaveBag* data_ = nullptr;
    int applied_ = 0;
    std::vector<void (Migration::*)()> batchList;
};

} // namespace tovemarsh
