// SPDX-License-Identifier: GPL-3.0-or-later
// A new, empty folder of the test's own below the system's temporary folder,
// on Linux and Windows alike.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// The folder's path, "prefix-<random digits>"; "" when none could be made.
inline std::filesystem::path make_temp_folder(const std::string& prefix)
{
    std::random_device random;
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        const std::filesystem::path folder = parent / (prefix + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(folder, error))
            return folder;
    }
    return {};
}
