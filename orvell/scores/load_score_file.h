// The opening screen's load-score command ('LScr'): a score file chosen in
// the open panel becomes the running score of a new game in its scoring
// method (duplicate or rubber), and the game's first deal starts. A file
// that is missing, or is not a whole score file, is refused with "Error
// reading from file!" and changes nothing.
#pragma once

#include "kit/message_box.h"

class CTableWindow;

// Why a score file could not be read (a code of CScoreFile::mRead), naming the file.
QString uScoreFileReadFailure(int error, QString const& path);
int uLoadScoreFile(CTableWindow& window);

// The file panel of score files, for saving (Save Score) or for loading: files
// of the extension borvellscore, listed as "Bridge Orvell score files".
NFileDialogRequest uScoreFileRequest(bool save);
