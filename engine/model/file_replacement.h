// Writing a file so that a failure never damages the old one: the text goes
// to a temporary file beside the target, which replaces the target only after
// the stream was checked.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// The writer fills the stream and says whether it succeeded. True when the
// target now holds the new text; on false the old file is untouched and the
// temporary file is gone.
bool WriteFileReplacing(std::string const& path, std::function<bool(std::ostream&)> const& writer);
