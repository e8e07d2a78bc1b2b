// The desktop program's arguments are files, whatever they are called.
#include "command_line.h"
#include "gui_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Regression: a file called "-reverse" was taken by the toolkit as its
// option and opened an empty right-to-left window.
TEST(CommandLine, EveryArgumentIsAFileAndTheFirstDoubleDashEndsNothingButItself)
{
    const struct {
        std::vector<const char*> arguments;
        QStringList files;
    } cases[] = {
        {{"quillmend"}, {}},
        {{"quillmend", "-reverse"}, {"-reverse"}},
        {{"quillmend", "--", "-style"}, {"-style"}},
        {{"quillmend", "notes.txt", "--", "--"}, {"notes.txt", "--"}},
        {{"quillmend", "caf\xc3\xa9.txt"}, {QString::fromUtf8("caf\xc3\xa9.txt")}},
    };
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        EXPECT_EQ(file_arguments(int(argv.size()), argv.data()), c.files) << c.arguments.size();
    }
}

} // namespace
