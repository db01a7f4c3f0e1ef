#include "kit/message_box.h"

#include <gtest/gtest.h>

namespace {

// A name chosen for saving ends in its type's extension, added when the
// person typed a bare name; opening, and a dismissed panel, are left alone.
TEST(FilePanel, ASavedNameEndsInTheTypesExtension) {
    struct sCase {
        bool save;
        char const* chosen;
        char const* extension;
        char const* path;
    } const cases[] = {
        {true, "/home/a/Evening", "borvellscore", "/home/a/Evening.borvellscore"},
        {true, "/home/a/Evening 12.5", "borvellscore", "/home/a/Evening 12.5.borvellscore"},
        {true, "/home/a/Evening.borvellscore", "borvellscore", "/home/a/Evening.borvellscore"},
        {true, "/home/a/Evening.BORVELLSCORE", "borvellscore", "/home/a/Evening.BORVELLSCORE"},
        {true, "/home/a/notes", "", "/home/a/notes"},
        {true, "", "borvellscore", ""},
        {false, "/home/a/Evening", "borvellscore", "/home/a/Evening"},
    };
    for (sCase const& c : cases) {
        NScriptedMessageBoxes boxes;
        if (*c.chosen != '\0') boxes.AnswerFile(QString::fromUtf8(c.chosen));
        NFileDialogRequest request;
        request.save = c.save;
        request.extension = QString::fromLatin1(c.extension);
        EXPECT_EQ(NMessageBox::ChooseFile(request), QString::fromUtf8(c.path)) << c.chosen;
    }
}

}  // namespace
