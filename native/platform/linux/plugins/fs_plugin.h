// The `fs` plugin: the front end writes the files the user saves. A path is
// written only when the file scope allows it: the file the user picked in the
// save dialog, or the private temporary folder and the files directly in it.
// Files in the temporary folder are created for the user alone (0600) and
// never through a link.
//
//   plugin:fs|write_file      {path, data: [byte, ...]} -> null
//   plugin:fs|write_text_file {path, data: string}      -> null (UTF-8 as sent)
//
// Commands run on the calling thread (the UI thread); writing is synchronous.
#pragma once

#include <string>
#include <string_view>

#include "common/result.h"
#include "platform/linux/plugin_registry.h"
#include "platform/linux/plugins/scope.h"

namespace corvane {

// Writes the whole of `bytes` to `normal_path`, replacing what was there.
// `private_file`: mode 0600 and no link followed at the last step.
Status write_whole_file(const std::string& normal_path, std::string_view bytes, bool private_file);

class FsPlugin {
 public:
  explicit FsPlugin(FileScope& scope) : scope_(scope) {}

  PluginSlot slot();

 private:
  Result<std::string> write(const CommandCall& call, bool text);

  FileScope& scope_;
};

}  // namespace corvane
