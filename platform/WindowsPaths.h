// Path rules of the Windows file system, apart from its calls.
#pragma once

#include <string>
#include <string_view>

namespace zt {

// Whether path lies in folder or below it; letters compare without case, as Windows does.
bool IsInsideFolder(std::string_view path, std::string_view folder);

} // namespace zt
