// Something whose owner releases it explicitly, before it is destroyed.
#pragma once

namespace quillkit {

class IFDisposable {
public:
    virtual ~IFDisposable() = default;
    virtual void dispose() = 0;
};

} // namespace quillkit
