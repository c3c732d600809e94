#pragma once
// Whole text files in the local file system (UTF-8). Writes replace the file atomically, so a
// crash mid-write never leaves half a file; a failed write is logged and reported, never thrown.
#include <string>
#include <string_view>

#include "framework/core/SingletonBase.h"

namespace net::quillfen {

class IOTools : public SingletonBase<IOTools> {
public:
    // The whole content, or the empty text when the file does not exist or cannot be read (the
    // latter is logged as an error).
    std::string ReadFile(std::string_view filePath) const;

    // Creates `dirPath` with any missing parents, then makes `text` the whole content of
    // `dirPath` + "/" + `fileName`. False (and an error in the log) when that failed; the file
    // then keeps its previous content.
    bool WriteFile(std::string_view dirPath, std::string_view fileName, std::string_view text) const;

    bool IsFileExist(std::string_view filePath) const;

private:
    friend class SingletonBase<IOTools>;
    IOTools() = default;
};

}  // namespace net::quillfen
