/*
 * Windows versions of the host file calls. Every UTF-8 path and mode is converted to UTF-16 and
 * passed to the C runtime's wide functions, and folder names from the system are converted back to
 * UTF-8. createUniqueFile draws random names itself and relies on exclusive creation, so an
 * existing file is never opened.
 */
#include <base/platform/host_file.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <windows.h>

namespace tts { namespace engine { namespace platform {

namespace {

// `path` in UTF-16 for the wide functions; false, with errno EINVAL, when it
// is not valid UTF-8.
bool toWide(const char* path, std::wstring& out)
{
    // The first call only measures. With -1 as the length the count includes the terminating NUL,
    // so "ab" gives 3.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    out.assign(length > 0 ? length : 0, L'\0');
    if (length <= 0 || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, &out[0], length) != length)
    {
        errno = EINVAL;
        return false;
    }
    // Drops the NUL the conversion wrote; std::wstring keeps its own terminator.
    out.pop_back();
    return true;
}

void appendUtf8(const wchar_t* text, int length, String& out)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size : 0, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, &bytes[0], size, nullptr, nullptr);
    out += std::string_view(bytes);
}

}

std::FILE* openFile(const char* path, const char* mode)
{
    std::wstring widePath;
    std::wstring wideMode;
    if (!toWide(path, widePath) || !toWide(mode, wideMode))
        return nullptr;
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

bool removeFile(const char* path)
{
    std::wstring widePath;
    return toWide(path, widePath) && _wunlink(widePath.c_str()) == 0;
}

void temporaryFolder(String& out)
{
    // The folder of TMP, TEMP or USERPROFILE, with its closing backslash.
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    out = "";
    // When the path does not fit, GetTempPathW returns the size it needs, which is larger than the
    // buffer. In that case, or on failure (0), `out` stays empty.
    if (length > 0 && length <= MAX_PATH)
        appendUtf8(folder, static_cast<int>(length), out);
}

std::FILE* createUniqueFile(const String& prefix, String& path)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    // Indices run from 0 to 61: sizeof counts the trailing NUL, so the last letter sits at sizeof
    // - 2.
    std::uniform_int_distribution<std::size_t> letter(0, sizeof(kLetters) - 2);
    // A name another file already has is drawn again.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        String name(prefix, prefix.allocator());
        for (int i = 0; i < 6; ++i)
            name += static_cast<CodePoint>(kLetters[letter(random)]);
        std::wstring wideName;
        if (!toWide(name.c_str(), wideName))
            return nullptr;
        // With _O_CREAT and _O_EXCL the open fails with EEXIST when the name is taken, so an
        // existing file is never opened. The read and write permission flags leave the file usable
        // by its owner.
        const int descriptor = _wopen(wideName.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (descriptor < 0)
        {
            // Only a name clash is retried. Any other error returns at once, with errno left as
            // _wopen set it.
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        std::FILE* file = _fdopen(descriptor, "wb");
        if (!file)
        {
            const int error = errno;
            _close(descriptor);
            _wunlink(wideName.c_str());
            errno = error;
            return nullptr;
        }
        path = name;
        return file;
    }
    // After 100 clashes in a row the call gives up and reports EEXIST.
    errno = EEXIST;
    return nullptr;
}

} } }
