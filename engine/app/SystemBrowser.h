#pragma once
// Opens a web page in the system's browser. Only a whole https address is accepted (no spaces, control
// characters or quotes), and it is handed to the platform's opener as one argument, never through a shell.
// A headless run opens nothing and logs the address instead.
#include <string_view>

namespace engine {

class SystemBrowser {
public:
    // Whether the address may be opened: "https://" followed by a host and nothing a shell or an opener
    // could split.
    static bool IsAllowed(std::string_view url);
    // False, with an error line, for a refused address or an opener that failed.
    static bool Open(std::string_view url);
};

} // namespace engine
