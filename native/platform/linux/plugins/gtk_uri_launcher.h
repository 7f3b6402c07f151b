// Starting the user's default program for an address through GIO, without
// waiting on the UI thread. Call on the UI thread; the answer comes there too.
#pragma once

#include "platform/linux/plugins/opener_plugin.h"

namespace corvane {

void launch_default_for_uri(const std::string& uri, std::function<void(Status)> done);

}  // namespace corvane
