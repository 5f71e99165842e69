// 2 MOTHER: the tin flower in her greenhouse and her four children.
#include "stage/rows/StageRows.hpp"

namespace tovemarsh::rows {

std::vector<StagePartData> mother() {
    return {};
}

} // namespace tovemarsh::rows
