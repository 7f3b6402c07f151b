// Build-time tool: checks the application configuration and the capability
// set with the same readers the program uses, compresses every file of the
// front end's distribution folder with brotli, and writes one C++ source that
// carries all of it (see generated_context.h).
//
//   pack_context --config FILE --capabilities FILE --dist DIR --out FILE.cpp
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <brotli/encode.h>
#include <nlohmann/json.hpp>

#include "platform/linux/app_config.h"
#include "platform/linux/capabilities.h"
#include "platform/linux/mime_types.h"

namespace fs = std::filesystem;

namespace {

struct Args {
  std::string config, capabilities, dist, out;
};

bool read_file(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return static_cast<bool>(in) || in.eof();
}

// Octal escapes of fixed width, so no escape can swallow the next character.
void write_literal(std::ostream& out, std::string_view bytes) {
  out << '"';
  size_t column = 0;
  for (unsigned char c : bytes) {
    if (column == 40) {
      out << "\"\n    \"";
      column = 0;
    }
    char esc[5];
    std::snprintf(esc, sizeof esc, "\\%03o", c);
    out << esc;
    ++column;
  }
  out << '"';
}

bool compress(const std::string& path, const std::string& input, std::string& out) {
  const std::string_view mime = corvane::mime_type_for(path);
  const bool text = mime.substr(0, 5) == "text/" || mime == "application/json" || mime == "image/svg+xml";
  size_t size = BrotliEncoderMaxCompressedSize(input.size());
  if (size == 0) size = input.size() + 1024;
  out.assign(size, '\0');
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW,
                             text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC, input.size(),
                             reinterpret_cast<const uint8_t*>(input.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    return false;
  }
  out.resize(size);
  return true;
}

int fail(const std::string& message) {
  std::cerr << "pack_context: " << message << "\n";
  return 1;
}

bool parse_args(int argc, char** argv, Args& args) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--config") args.config = argv[i + 1];
    else if (key == "--capabilities") args.capabilities = argv[i + 1];
    else if (key == "--dist") args.dist = argv[i + 1];
    else if (key == "--out") args.out = argv[i + 1];
    else return false;
  }
  return !args.config.empty() && !args.capabilities.empty() && !args.dist.empty() && !args.out.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  if (!parse_args(argc, argv, args)) {
    return fail("usage: pack_context --config FILE --capabilities FILE --dist DIR --out FILE.cpp");
  }

  std::string config_text, capabilities_text;
  if (!read_file(args.config, config_text)) return fail("cannot read " + args.config);
  if (!read_file(args.capabilities, capabilities_text)) return fail("cannot read " + args.capabilities);
  const auto config_doc = nlohmann::json::parse(config_text, nullptr, false);
  if (config_doc.is_discarded()) return fail(args.config + ": not valid JSON");
  if (auto c = corvane::parse_app_config(config_doc); !c) return fail(args.config + ": " + c.error());
  const auto capabilities_doc = nlohmann::json::parse(capabilities_text, nullptr, false);
  if (capabilities_doc.is_discarded()) return fail(args.capabilities + ": not valid JSON");
  if (auto c = corvane::parse_capabilities(capabilities_doc); !c) {
    return fail(args.capabilities + ": " + c.error());
  }

  std::vector<fs::path> files;
  std::error_code ec;
  if (fs::is_directory(args.dist, ec)) {
    for (auto it = fs::recursive_directory_iterator(args.dist, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
      if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    if (ec) return fail("cannot list " + args.dist + ": " + ec.message());
  } else {
    std::cerr << "pack_context: warning: " << args.dist << " does not exist; no front end is embedded\n";
  }

  struct Packed {
    std::string path;
    std::string brotli;
    size_t size;
  };
  std::vector<Packed> packed;
  for (const fs::path& file : files) {
    std::string rel = fs::relative(file, args.dist).generic_string();
    Packed p{"/" + rel, {}, 0};
    std::string content;
    if (!read_file(file, content)) return fail("cannot read " + file.string());
    p.size = content.size();
    if (!compress(p.path, content, p.brotli)) return fail("cannot compress " + file.string());
    packed.push_back(std::move(p));
  }
  std::sort(packed.begin(), packed.end(), [](const Packed& a, const Packed& b) { return a.path < b.path; });

  std::ostringstream out;
  out << "// Generated by pack_context from the application configuration, the capability set\n"
         "// and the front end's distribution folder. Do not edit.\n"
         "#include \"platform/linux/generated_context.h\"\n\n"
         "namespace corvane::generated {\nnamespace {\n\n";
  const std::string config_compact = config_doc.dump();
  const std::string capabilities_compact = capabilities_doc.dump();
  out << "constexpr char kConfig[] =\n    ";
  write_literal(out, config_compact);
  out << ";\nconstexpr char kCapabilities[] =\n    ";
  write_literal(out, capabilities_compact);
  out << ";\n\n";
  for (size_t i = 0; i < packed.size(); ++i) {
    out << "constexpr char kData" << i << "[] =\n    ";
    write_literal(out, packed[i].brotli);
    out << ";\n";
  }
  if (!packed.empty()) {
    out << "\nconst EmbeddedAsset kAssets[] = {\n";
    for (size_t i = 0; i < packed.size(); ++i) {
      out << "    {";
      write_literal(out, packed[i].path);
      out << ", {kData" << i << ", sizeof(kData" << i << ") - 1}, " << packed[i].size << "u},\n";
    }
    out << "};\n";
  }
  out << "\n}  // namespace\n\n"
         "std::string_view application_config_json() { return {kConfig, sizeof(kConfig) - 1}; }\n"
         "std::string_view capabilities_json() { return {kCapabilities, sizeof(kCapabilities) - 1}; }\n"
         "std::span<const EmbeddedAsset> embedded_assets() { return "
      << (packed.empty() ? "{}" : "kAssets") << "; }\n\n}  // namespace corvane::generated\n";

  // A source the same as the one there is left alone: its unchanged time stamp
  // is what spares compiling it and linking every program that embeds it.
  const std::string text = out.str();
  std::string current;
  const bool unchanged = read_file(args.out, current) && current == text;
  if (!unchanged) {
    // Write through a temporary file so an interrupted build leaves no half source.
    const std::string tmp = args.out + ".tmp";
    {
      std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
      f << text;
      if (!f) return fail("cannot write " + tmp);
    }
    fs::rename(tmp, args.out, ec);
    if (ec) return fail("cannot write " + args.out + ": " + ec.message());
  }
  std::size_t total = 0, compressed = 0;
  for (const Packed& p : packed) {
    total += p.size;
    compressed += p.brotli.size();
  }
  std::cout << "pack_context: " << packed.size() << " assets, " << total << " bytes -> " << compressed
            << " bytes brotli" << (unchanged ? " (unchanged)" : "") << "\n";
  return 0;
}
