// Writing a file so that a failure never damages the old one: the text goes
// to a temporary file beside the target, which replaces the target only after
// the stream was checked.
//
// The temporary file is named after the target with a suffix of our own, so
// that one left behind by a save that never finished (the program killed
// while writing) is known as ours: the next save of the same target removes
// it. No other file is ever touched, and only a regular file is replaced:
// where the target is, or links to, a folder, a pipe or a device, the save
// is refused before anything is written.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// The temporary file a save of `path` writes first: "<path>.orvell-save.tmp".
std::string TemporaryPathFor(std::string const& path);

// The writer fills the stream and says whether it succeeded. True when the
// target now holds the new text; on false the old file is untouched and the
// temporary file is gone. A file or link left at the temporary file's place
// is removed first; anything else there (a folder) makes the save fail.
bool WriteFileReplacing(std::string const& path, std::function<bool(std::ostream&)> const& writer);
