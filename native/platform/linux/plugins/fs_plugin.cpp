#include "platform/linux/plugins/fs_plugin.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/linux/plugins/plugin_args.h"

namespace corvane {
namespace {

using nlohmann::json;

Result<std::string> byte_list(const json& v) {
  if (!v.is_array()) return make_error(json_read::invalid_type(v, "a sequence of bytes"));
  std::string out;
  out.reserve(v.size());
  for (const json& b : v) {
    if (!b.is_number_unsigned() || b.get<uint64_t>() > 255) {
      return make_error(json_read::invalid_value(b, "a byte (0 to 255)"));
    }
    out.push_back(static_cast<char>(b.get<uint64_t>()));
  }
  return out;
}

}  // namespace

Status write_whole_file(const std::string& normal_path, std::string_view bytes, bool private_file) {
  int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
  if (private_file) flags |= O_NOFOLLOW;
  const int fd = ::open(normal_path.c_str(), flags, private_file ? 0600 : 0666);
  if (fd < 0) return make_error("cannot write " + normal_path + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return make_error("cannot write " + normal_path + ": " + std::strerror(err));
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) return make_error("cannot write " + normal_path + ": " + std::strerror(errno));
  return {};
}

Result<std::string> FsPlugin::write(const CommandCall& call, bool text) {
  const PluginArgs args(call, "fs");
  auto path = args.required<&json_read::text>("path");
  if (!path) return std::move(path).take_error();
  auto data = text ? args.required<&json_read::text>("data") : args.required<&byte_list>("data");
  if (!data) return std::move(data).take_error();
  auto allowed = scope_.check(*path);
  if (!allowed) return std::move(allowed).take_error();
  Status written = write_whole_file(*allowed, *data, scope_.in_temp_dir(*allowed));
  if (!written) return std::move(written).take_error();
  return std::string(null_reply());
}

PluginSlot FsPlugin::slot() {
  PluginSlot slot{"fs", {}, {}};
  slot.commands["write_file"] = [this](CommandCall call) { call.respond(write(call, false)); };
  slot.commands["write_text_file"] = [this](CommandCall call) { call.respond(write(call, true)); };
  return slot;
}

}  // namespace corvane
