#include <base/file/sqlite_uri.h>

namespace tts { namespace engine {

namespace {

bool isKeptAsIs(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_'
        || c == '~' || c == '/';
}

}

std::string immutableDatabaseUri(std::string_view path)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    // An absolute POSIX path gets an empty authority ("file:///..."), so that
    // a path starting with "//" is not read as a host name.
    std::string uri = !path.empty() && path.front() == '/' ? "file://" : "file:";
    for (const char c : path)
    {
        if (isKeptAsIs(c))
        {
            uri += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        uri += '%';
        uri += kHexDigits[byte >> 4];
        uri += kHexDigits[byte & 0x0F];
    }
    uri += "?immutable=1";
    return uri;
}

} }
