// The `path` plugin: where the front end may put its files, and joining paths.
// The one folder it resolves is the temporary folder, answered with the
// program's private temporary folder, the one the file scope writes to; any
// other directory is refused, as is the temporary folder when there is none.
// Joining touches no file: the parts are joined as POSIX paths join, a part
// that is absolute starting the path afresh.
//
//   plugin:path|resolve_directory {directory: 12}         -> the folder's path
//   plugin:path|join              {paths: [string, ...]}  -> the joined path
//
// Commands run on the calling thread (the UI thread) and answer at once.
#pragma once

#include <cstdint>

#include "platform/linux/plugin_registry.h"
#include "platform/linux/plugins/scope.h"

namespace corvane {

// The shell's number for the temporary folder, as the front end sends it.
inline constexpr uint32_t kTempDirectory = 12;

class PathPlugin {
 public:
  explicit PathPlugin(const FileScope& scope) : scope_(scope) {}

  PluginSlot slot();

 private:
  Result<std::string> resolve_directory(const CommandCall& call) const;

  const FileScope& scope_;
};

}  // namespace corvane
