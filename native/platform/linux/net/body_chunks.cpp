#include "platform/linux/net/body_chunks.h"

namespace corvane {

std::string data_chunk(std::string_view data) {
  std::string out;
  out.reserve(data.size() + 1);
  out.append(data);
  out.push_back('\0');
  return out;
}

std::string end_chunk() { return std::string(1, '\1'); }

std::string bytes_json(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 4 + 2);
  out.push_back('[');
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) out.push_back(',');
    out.append(std::to_string(static_cast<unsigned char>(bytes[i])));
  }
  out.push_back(']');
  return out;
}

}  // namespace corvane
