// Reading an outside file whole. A folder, or a path that opens but cannot be
// read, is refused like a missing file: the readers of outside files return
// their own error code for it instead of reading nothing or throwing.
#pragma once

#include <string>

// True with the file's bytes; false, with `bytes` untouched, when the path
// names no regular file or reading it fails part way.
bool ReadWholeFile(std::string const& path, std::string& bytes);
