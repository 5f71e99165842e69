// The file port on the machine's own file system.
#pragma once

#include <filesystem>
#include <memory>

#include "runtime/files.hpp"

namespace platform {

std::unique_ptr<rt::Files> makeLocalFiles(std::filesystem::path installDir, std::filesystem::path storageDir);

} // namespace platform
