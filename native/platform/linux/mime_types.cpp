#include "platform/linux/mime_types.h"

#include <cctype>
#include <string>

namespace corvane {
namespace {

struct MimeEntry {
  std::string_view extension;  // lower case, without the dot
  std::string_view type;
};

constexpr MimeEntry kMimeTypes[] = {
    {"html", "text/html"},          {"htm", "text/html"},
    {"js", "text/javascript"},      {"mjs", "text/javascript"},
    {"css", "text/css"},            {"json", "application/json"},
    {"map", "application/json"},    {"webmanifest", "application/manifest+json"},
    {"svg", "image/svg+xml"},       {"png", "image/png"},
    {"jpg", "image/jpeg"},          {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},           {"webp", "image/webp"},
    {"avif", "image/avif"},         {"ico", "image/x-icon"},
    {"woff2", "font/woff2"},        {"woff", "font/woff"},
    {"ttf", "font/ttf"},            {"otf", "font/otf"},
    {"txt", "text/plain"},          {"wasm", "application/wasm"},
    {"mp3", "audio/mpeg"},          {"wav", "audio/wav"},
    {"ogg", "audio/ogg"},           {"mp4", "video/mp4"},
    {"webm", "video/webm"},         {"pdf", "application/pdf"},
    {"xml", "application/xml"},
};

}  // namespace

std::string_view mime_type_for(std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return "application/octet-stream";
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const MimeEntry& e : kMimeTypes) {
    if (e.extension == extension) return e.type;
  }
  return "application/octet-stream";
}

}  // namespace corvane
