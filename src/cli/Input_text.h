// The text of one input of quillmend-clean: a regular file is mapped into
// memory, standard input and other files are read into a buffer.
#pragma once

#include <string>
#include <string_view>

class Input_text {
public:
    Input_text() = default;
    ~Input_text();
    Input_text(const Input_text&) = delete;
    Input_text& operator=(const Input_text&) = delete;

    // Reads path ("-": standard input); returns 0 or the errno of the failure.
    int read(const std::string& path);
    std::string_view text() const { return mapped ? std::string_view(mapped, mapped_size) : std::string_view(buffer); }

private:
    int read_descriptor(int fd);
    void release();

    const char* mapped = nullptr;
    std::size_t mapped_size = 0;
    std::string buffer;
};
