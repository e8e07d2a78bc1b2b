// SPDX-License-Identifier: GPL-3.0-or-later
// A test's own settings store of the platform's kind: on Linux the SQLite
// store in the test's folder (test_store_linux.cpp), on Windows the registry
// below a key named for the test (test_store_windows.cpp).
#pragma once

#include "Registry.h"

#include <filesystem>
#include <memory>
#include <string>

// Opens the store of the test with this folder and name, made when missing: 0 or a status.
int open_test_store(const std::filesystem::path& folder, const std::string& name, std::unique_ptr<Registry>& out);

// Removes the closed store of the test with everything in it.
void remove_test_store(const std::filesystem::path& folder, const std::string& name);

// Linux: the store's file.
std::string test_store_file(const std::filesystem::path& folder);
