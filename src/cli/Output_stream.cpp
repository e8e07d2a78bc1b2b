#include "Output_stream.h"

#include <cerrno>

void Output_stream::write(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() && error == 0)
        error = errno != 0 ? errno : EIO;
}

void Output_stream::write_cleaned(std::string cleaned, bool input_ended_line)
{
    if (!crlf) {
        // CR LF to LF in place: the text only shrinks.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < cleaned.size(); ++i)
            if (cleaned[i] != '\r' || i + 1 == cleaned.size() || cleaned[i + 1] != '\n')
                cleaned[kept++] = cleaned[i];
        cleaned.resize(kept);
    }
    // Paragraph spacing drops trailing blank lines; the line end keeps
    // consecutive outputs from running together.
    if (input_ended_line && (cleaned.empty() || cleaned.back() != '\n'))
        cleaned += crlf ? "\r\n" : "\n";
    write(cleaned);
}

int Output_stream::finish()
{
    if (std::fflush(file) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    if (std::ferror(file) && error == 0)
        error = EIO;
    return error;
}
