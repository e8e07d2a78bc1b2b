// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's own files are: the folder of the running executable, and
// the folder of the word lists and help pages (beside the executable, else the
// installed share/quillmend folder next to it, else the data folder the build
// was made for).
#pragma once

#include <string>

std::string program_folder();
std::string word_list_folder();
