#include "platform/linux/net/body_chunks.h"

#include <sodium.h>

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

std::string encode_base64(std::string_view bytes) {
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating NUL
  return out;
}

std::optional<std::string> decode_base64(std::string_view text) {
  std::string out(text.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                        text.size(), nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

std::string base64_piece_json(std::string_view bytes, bool end) {
  // Base64 needs no escaping in a JSON string.
  return "{\"bytes\":\"" + encode_base64(bytes) + "\",\"end\":" + (end ? "true" : "false") + "}";
}

}  // namespace corvane
