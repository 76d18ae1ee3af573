/*
 * Turns the argument list into AppOptions in one left-to-right pass, where each option either sets
 * a flag or consumes the argument after it. Numeric values go through ParseNumber, while paths and
 * names are stored unchecked. The first bad argument ends the pass with a message for the caller
 * to show.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {
namespace {
// Succeeds only if the whole text is one number that fits T: "60x" stops at the x, so ptr falls
// short of end. Empty text, a leading space or a plus sign fail too, and out then keeps its value
// unless a valid number came before the trailing text.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
} // namespace

std::string UsageText()
{
    return "usage: durnhold [options]\n"
           "  --headless          run without a window or audio device\n"
           "  --frames N          stop after N frames\n"
           "  --seed S            seed every random source of the run\n"
           "  --data-dir DIR      folder for profiles, preferences and logs\n"
           "  --content DIR       designer data folder (default: content)\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --input-script FILE timed input events\n"
           "  --mobile            the phone layout and touch controls, on any platform\n"
           "  --scene NAME        switch to that scene once the first one is up (developers)\n"
           "  --size WxH          window size (also the picture size of a headless run)\n";
}

// Parsing starts at index 0, so args must not hold the program name. Options before a bad one stay
// applied when this returns false, and a repeated option overwrites its earlier value.
bool ParseOptions(const std::vector<std::string>& args, AppOptions& options, std::string& message)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the value so the loop doesn't read it as an option. The next argument is
        // taken whatever it looks like, even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                message = a + " needs a value\n" + UsageText();
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            message = UsageText();
            return false;
        } else if (a == "--headless") {
            options.headless = true;
        } else if (a == "--mobile") {
            options.mobile = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is accepted, but the -1 that means no limit can only come from the default.
            if (!ParseNumber(v, options.frames) || options.frames < 0) {
                message = "--frames needs a count of frames, got " + v;
                return false;
            }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            std::uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                message = "--seed needs a whole number, got " + v;
                return false;
            }
            options.seed = seed;
        } else if (a == "--data-dir") {
            if (!value(options.dataDir)) return false;
        } else if (a == "--content") {
            if (!value(options.contentDir)) return false;
        } else if (a == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (a == "--scene") {
            if (!value(options.scene)) return false;
        } else if (a == "--input-script") {
            if (!value(options.inputScript)) return false;
        } else if (a == "--size") {
            if (!value(v)) return false;
            const auto x = v.find('x');
            // For "1280x720", x is 4 and the halves are "1280" and "720". The npos test must come
            // first, since the substr calls rely on a found x. "1280x720x2" fails because "720x2"
            // is not a whole number.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), options.width) || !ParseNumber(v.substr(x + 1), options.height)
                || options.width <= 0 || options.height <= 0) {
                message = "--size needs WIDTHxHEIGHT, got " + v;
                return false;
            }
            options.sizeGiven = true;
        } else {
            message = "unknown option " + a + "\n" + UsageText();
            return false;
        }
    }
    return true;
}

} // namespace engine
