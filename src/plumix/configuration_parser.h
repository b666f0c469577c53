// Turns the wire record's texts into a configuration.
#pragma once

#include "plumix/configuration.h"
#include "plumix/configuration_json.h"

namespace tallowin {

struct ConfigurationParser {
    // A bad time stamp or network fails the parse, and leaves a record without metadata. A bad content entry only keeps
    // what came before its fault.
    static bool Parse(const ConfigurationJson& json, Configuration& configuration);
    static ContentType ParseContentType(const WireText& text);
};

}  // namespace tallowin
